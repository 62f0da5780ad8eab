#include "content/TopicArt.h"
#include "topics/outandabout/restaurant/Restaurant.h"

namespace tam::content {

// The restaurant: drinks on the shelves at the left, desserts and jars in the cabinet at the
// right, dinner and breakfast on two tables, snacks on a stand and a front table.
SceneArt restaurantArt() {
    using namespace restaurant;
    SceneArt a;
    const QColor plank(140, 90, 50);
    a.fields = {
        {0, 0, 13935, 5000, QColor(245, 230, 200)},      // the wall
        {0, 5000, 13935, 4999, QColor(165, 115, 75)},    // the floor
        {6200, 700, 1400, 2300, QColor(180, 215, 240)},  // a window
        {0, 3620, 6200, 1380, QColor(120, 70, 40)},      // the bar under the shelves
        {300, 1900, 5600, 120, plank},                   // the shelves
        {300, 3500, 5600, 120, plank},
        {7700, 800, 5800, 2820, QColor(220, 232, 238)},  // the glass cabinet
        {7700, 1900, 5800, 120, plank},
        {7700, 3500, 5800, 120, plank},
        {7700, 3620, 5800, 1380, QColor(150, 100, 60)},   // the cupboard below it
        {300, 5500, 5100, 2100, QColor(215, 95, 85)},     // the dinner table's cloth
        {8600, 5500, 5100, 2100, QColor(250, 232, 170)},  // the breakfast table's cloth
        {5600, 5300, 2700, 1200, QColor(200, 160, 110)},  // the snack stand
        {5000, 7850, 3900, 900, QColor(110, 160, 200)},   // the front table's cloth
    };
    a.items = {
        {Beef, glyph("🥩")},
        {Yogurt, shape("tub", QColor(230, 120, 160))},
        {Beer, glyph("🍺")},
        {Sandwiches, glyph("🥪")},
        {Wine, shape("red wine", QColor(150, 20, 40))},
        {Bread, glyph("🍞")},
        {MineralWater, shape("bottle", QColor(150, 200, 235))},
        {Cheese, glyph("🧀")},
        {Butter, glyph("🧈")},
        {Tea, shape("cup of tea", QColor(175, 85, 15))},
        {Soup, glyph("🥣")},
        {Cake, glyph("🍰")},
        {Sausages, shape("sausages", QColor(170, 90, 60))},
        {Champagne, shape("champagne", QColor(245, 225, 140))},
        {Roll, shape("roll", QColor(215, 160, 90))},
        {Coffee, glyph("☕")},
        {Chicken, glyph("🍗")},
        {Chips, glyph("🍟")},
        {Rice, glyph("🍚")},
        {PorkChop, shape("pork chop on a plate", QColor(200, 140, 95))},
        {FruitPie, glyph("🥧")},
        {Milk, glyph("🥛")},
        {CocaCola, shape("cola", QColor(220, 20, 30))},
        {Jam, shape("jar", QColor(190, 30, 50))},
        {Lemonade, shape("lemonade", QColor(250, 245, 190))},
        {Crisps, shape("crisps", QColor(230, 60, 50))},
        {BoiledEgg, shape("egg cup", QColor(240, 200, 60))},
        {OrangeJuice, shape("glass", QColor(250, 150, 30))},
        {IceCream, shape("ice cream sundae", QColor(250, 170, 190))},
        {Eggs, shape("egg box", QColor(250, 245, 235))},
        {Biscuits, glyph("🍪")},
        {Toast, shape("toast", QColor(220, 160, 80))},
        {Ham, shape("ham joint", QColor(240, 150, 160))},
        {Fish, shape("fish on a plate", QColor(200, 150, 90))},
        {Honey, shape("honey pot", QColor(230, 160, 40))},
        {FriedEgg, glyph("🍳")},
    };
    // American English: mineral water in a plastic bottle, cherry soda for lemonade.
    a.americanItems = {
        {MineralWater, shape("bottle", QColor(70, 140, 220))},
        {Lemonade, shape("cherry soda can", QColor(150, 20, 40))},
    };
    a.spots = restaurantQuizFrames();
    return a;
}

// The writing scene: a waiter and a cook either side of the place where the dish is shown.
SceneArt restaurantWritingArt(bool american) {
    SceneArt a;
    a.fields = {
        {0, 0, 13935, 6000, american ? QColor(225, 235, 215) : QColor(240, 220, 190)},  // wall
        {0, 6000, 13935, 3999, QColor(160, 110, 70)},                                   // floor
        {4700, 5990, 4500, 700, QColor(250, 250, 245)},  // the counter under the dish
        {4700, 6690, 4500, 1500, QColor(130, 80, 45)},
    };
    a.spots = {
        {0, 1300, 2600, 2800, 5400},   // the waiter
        {1, 10000, 2600, 2800, 5400},  // the cook
        {2, 600, 600, 1200, 1200},     // a lamp
        {3, 12200, 600, 1200, 1200},
        {4, 5200, 900, 3600, 1900},  // knife, fork and spoon above the dish
    };
    a.items = {
        {0, glyph("🤵")},
        {1, glyph("🧑\u200D🍳")},
        {2, glyph("💡")},
        {3, glyph("💡")},
        {4, glyph("🍴🥄")},
    };
    return a;
}

}  // namespace tam::content
