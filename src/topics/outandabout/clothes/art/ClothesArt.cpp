#include "content/TopicArt.h"
#include "topics/outandabout/clothes/Clothes.h"

namespace tam::content {

// The shop: three rails of hanging clothes, two shelves and a low one by the floor.
SceneArt clothesArt() {
    using namespace clothes;
    SceneArt a;
    a.fields = {
        {0, 0, 13935, 7880, QColor(235, 225, 215)},     // the wall
        {0, 7880, 13935, 2119, QColor(185, 145, 105)},  // the floor
    };
    // The rails over the hangers and the shelves under the folded things and the shoes.
    const QColor steel(150, 150, 160);
    const QColor wood(150, 105, 65);
    for (int top : {120, 1680, 3240})
        a.decor.push_back({QRect(60, top + 10, 13815, 45), shape("box", steel)});
    for (int top : {6180, 7740}) a.decor.push_back({QRect(60, top, 13815, 90), shape("box", wood)});
    a.decor.push_back({QRect(3300, 9090, 7000, 90), shape("box", wood)});

    a.items = {
        {Shirt, shape("shirt", QColor(200, 225, 250))},
        {Jacket, shape("jacket", QColor(150, 110, 70))},
        {Scarf, glyph("🧣")},
        {Apron, shape("apron", QColor(250, 250, 245))},
        {Anorak, shape("anorak", QColor(230, 90, 40))},
        {Belt, shape("belt", QColor(110, 70, 40))},
        {Handbag, glyph("👜")},
        {Bikini, glyph("👙")},
        {Skirt, shape("skirt", QColor(200, 60, 110))},
        {Trousers, shape("trousers", QColor(120, 120, 125))},
        {Coat, glyph("🧥")},
        {Cardigan, shape("cardigan", QColor(90, 160, 90))},
        {Cap, glyph("🧢")},
        {BowTie, shape("bow tie", QColor(200, 30, 40))},
        {Blouse, glyph("👚")},
        {Jeans, glyph("👖")},
        {SwimmingCostume, glyph("🩱")},
        {Watch, glyph("⌚")},
        {Hat, glyph("👒")},
        {Tie, shape("tie", QColor(40, 70, 160))},
        {TShirt, glyph("👕")},
        {Gloves, glyph("🧤")},
        {Waistcoat, shape("waistcoat", QColor(70, 70, 80))},
        {Trainers, shape("pair of trainers")},
        {Suit, shape("suit", QColor(45, 50, 75))},
        {Jersey, shape("jersey", QColor(40, 60, 130))},
        {Socks, glyph("🧦")},
        {Pyjamas, shape("pyjamas", QColor(170, 200, 240))},
        {Nightdress, shape("nightdress", QColor(250, 200, 220))},
        {DressingGown, shape("dressing-gown", QColor(130, 30, 60))},
        {Slippers, shape("slippers", QColor(90, 130, 200))},
        {Boots, shape("pair of boots")},
        {Shoes, shape("pair of shoes")},
        {Pants, glyph("🩲")},
        {Bra, shape("bra", QColor(240, 150, 180))},
        {Tights, shape("tights", QColor(60, 50, 55))},
        {Sandals, shape("pair of sandals")},
        {Dress, shape("long dress", QColor(40, 100, 200))},
        {Sunglasses, glyph("🕶\uFE0F")},
        {Shorts, glyph("🩳")},
    };
    // Each thing is drawn over its whole place. The dress's two hot spots, one above the other
    // on the rails, each show a whole dress (bodice, sleeves and skirt), in two colours.
    for (const auto& [item, art] : a.items) {
        const HotSpot h = clothesPlace(item);
        a.frames[item] = QRect(h.left, h.top, h.width, h.height);
    }
    a.frames.erase(Dress);
    a.items[DressSkirt] =
        shape("long dress", QColor(200, 70, 120));  // hot spot 11: no item of its own
    return a;
}

}  // namespace tam::content
