#include "content/TopicArt.h"
#include "topics/outandabout/clothes/Clothes.h"

namespace tam::content {

// The shop: three rails of hanging clothes, two shelves and a low one by the floor.
SceneArt clothesArt() {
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
        {0, shape("shirt", QColor(200, 225, 250))},
        {1, shape("jacket", QColor(150, 110, 70))},
        {2, glyph("🧣")},
        {3, shape("apron", QColor(250, 250, 245))},
        {4, shape("anorak", QColor(230, 90, 40))},
        {5, shape("belt", QColor(110, 70, 40))},
        {6, glyph("👜")},
        {7, glyph("👙")},
        {8, shape("skirt", QColor(200, 60, 110))},
        {9, shape("trousers", QColor(120, 120, 125))},
        {10, glyph("🧥")},
        {12, shape("cardigan", QColor(90, 160, 90))},
        {13, glyph("🧢")},
        {14, shape("bow tie", QColor(200, 30, 40))},
        {15, glyph("👚")},
        {16, glyph("👖")},
        {17, glyph("🩱")},
        {18, glyph("⌚")},
        {19, glyph("👒")},
        {20, shape("tie", QColor(40, 70, 160))},
        {21, glyph("👕")},
        {22, glyph("🧤")},
        {23, shape("waistcoat", QColor(70, 70, 80))},
        {24, shape("pair of trainers")},
        {25, shape("suit", QColor(45, 50, 75))},
        {26, shape("jersey", QColor(40, 60, 130))},
        {27, glyph("🧦")},
        {28, shape("pyjamas", QColor(170, 200, 240))},
        {29, shape("nightdress", QColor(250, 200, 220))},
        {30, shape("dressing-gown", QColor(130, 30, 60))},
        {31, shape("slippers", QColor(90, 130, 200))},
        {32, shape("pair of boots")},
        {33, shape("pair of shoes")},
        {34, glyph("🩲")},
        {35, shape("bra", QColor(240, 150, 180))},
        {36, shape("tights", QColor(60, 50, 55))},
        {37, shape("pair of sandals")},
        {38, shape("long dress", QColor(40, 100, 200))},
        {39, glyph("🕶\uFE0F")},
        {40, glyph("🩳")},
    };
    // Each thing is drawn over its whole place. The dress's two hot spots, one above the other
    // on the rails, each show a whole dress (bodice, sleeves and skirt), in two colours.
    for (const auto& [item, art] : a.items) {
        const HotSpot h = clothesPlace(item);
        a.frames[item] = QRect(h.left, h.top, h.width, h.height);
    }
    a.frames.erase(38);
    a.items[11] = shape("long dress", QColor(200, 70, 120));  // hot spot 11: no item of its own
    return a;
}

}  // namespace tam::content
