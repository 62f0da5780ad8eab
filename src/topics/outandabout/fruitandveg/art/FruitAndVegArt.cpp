#include "content/TopicArt.h"
#include "topics/outandabout/fruitandveg/FruitAndVeg.h"

namespace tam::content {

using namespace fruitandveg;

// A greengrocer's: the fruit on two wooden shelves against the wall, the vegetables in crates
// on the floor below.
SceneArt fruitAndVegArt() {
    SceneArt a;
    a.fields = {
        {0, 0, 13935, 3300, QColor(245, 235, 205)},     // the wall
        {0, 1600, 13935, 120, QColor(150, 100, 55)},    // the upper shelf
        {0, 3200, 13935, 140, QColor(150, 100, 55)},    // the lower shelf
        {0, 3340, 13935, 6659, QColor(195, 160, 110)},  // the crates' wooden floor
        {0, 4800, 13935, 80, QColor(160, 120, 75)},    {0, 6450, 13935, 80, QColor(160, 120, 75)},
        {0, 8800, 13935, 1199, QColor(170, 165, 155)},  // the shop floor
    };
    a.items = {
        {Apple, glyph("🍎")},
        {Pear, glyph("🍐")},
        {Peach, glyph("🍑")},
        {Bananas, glyph("🍌🍌")},
        {Lemon, glyph("🍋")},
        {Orange, glyph("🍊")},
        {Raspberries, shape("raspberries", QColor(210, 30, 70))},
        {Cherries, glyph("🍒")},
        {Plum, shape("plum", QColor(110, 40, 120))},
        {Strawberries, glyph("🍓🍓")},
        {Pineapple, glyph("🍍")},
        {Grapes, glyph("🍇")},
        {Melon, glyph("🍈")},
        {Cucumber, glyph("🥒")},
        {Tomato, glyph("🍅")},
        {Peas, glyph("🫛🫛")},  // peas in their pods
        {Potatoes, glyph("🥔🥔")},
        {Carrots, shape("carrots", QColor(240, 130, 30))},
        {Grapefruit, shape("grapefruit", QColor(245, 200, 60))},
        {Lettuce, glyph("🥬")},
        {Beetroot, shape("beetroot", QColor(130, 20, 50))},
        {Garlic, glyph("🧄")},
        {Cauliflower, shape("cauliflower", QColor(248, 245, 230))},
        {Cabbage, shape("cabbage", QColor(120, 170, 120))},
        {Peppers, glyph("🫑🫑")},
        {Beans, glyph("🫘")},
        {Onions, glyph("🧅🧅")},
        {Celery, shape("celery", QColor(175, 215, 130))},
        {Broccoli, glyph("🥦")},
        {Leeks, shape("leeks", QColor(40, 120, 50))},
        {Mushrooms, shape("mushrooms", QColor(165, 120, 80))},
    };
    a.aliases = {
        {CarrotTops, shape("loose carrots", QColor(240, 130, 30))},
        {CeleryLeaves, shape("celery leaves", QColor(60, 140, 50))},
        {BananaStalk, shape("hanging bananas", QColor(130, 140, 60))},
    };
    // The American scene has raisins where the British one has a grapefruit.
    a.americanItems = {{Grapefruit, shape("raisins", QColor(80, 40, 45))}};
    return a;
}

}  // namespace tam::content
