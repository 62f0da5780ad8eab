#include "content/TopicArt.h"

namespace tam::content {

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
        {0, glyph("\xF0\x9F\x8D\x8E")},                  // apple
        {1, glyph("\xF0\x9F\x8D\x90")},                  // pear
        {2, glyph("\xF0\x9F\x8D\x91")},                  // peach
        {3, glyph("\xF0\x9F\x8D\x8C\xF0\x9F\x8D\x8C")},  // bananas
        {4, glyph("\xF0\x9F\x8D\x8B")},                  // lemon
        {5, glyph("\xF0\x9F\x8D\x8A")},                  // orange
        {6, shape("raspberries", QColor(210, 30, 70))},
        {7, glyph("\xF0\x9F\x8D\x92")},  // cherries
        {8, shape("plum", QColor(110, 40, 120))},
        {9, glyph("\xF0\x9F\x8D\x93\xF0\x9F\x8D\x93")},   // strawberries
        {10, glyph("\xF0\x9F\x8D\x8D")},                  // pineapple
        {11, glyph("\xF0\x9F\x8D\x87")},                  // grapes
        {12, glyph("\xF0\x9F\x8D\x88")},                  // melon
        {13, glyph("\xF0\x9F\xA5\x92")},                  // cucumber
        {14, glyph("\xF0\x9F\x8D\x85")},                  // tomato
        {15, glyph("\xF0\x9F\xAB\x9B\xF0\x9F\xAB\x9B")},  // peas in their pods
        {16, glyph("\xF0\x9F\xA5\x94\xF0\x9F\xA5\x94")},  // potatoes
        {17, shape("carrots", QColor(240, 130, 30))},
        {18, shape("grapefruit", QColor(245, 200, 60))},
        {19, glyph("\xF0\x9F\xA5\xAC")},  // lettuce
        {20, shape("beetroot", QColor(130, 20, 50))},
        {21, glyph("\xF0\x9F\xA7\x84")},  // garlic
        {22, shape("cauliflower", QColor(248, 245, 230))},
        {23, shape("cabbage", QColor(120, 170, 120))},
        {24, glyph("\xF0\x9F\xAB\x91\xF0\x9F\xAB\x91")},  // peppers
        {25, glyph("\xF0\x9F\xAB\x98")},                  // beans
        {26, glyph("\xF0\x9F\xA7\x85\xF0\x9F\xA7\x85")},  // onions
        {27, shape("celery", QColor(175, 215, 130))},
        {28, glyph("\xF0\x9F\xA5\xA6")},  // broccoli
        {29, shape("leeks", QColor(40, 120, 50))},
        {30, shape("mushrooms", QColor(165, 120, 80))},
    };
    a.aliases = {
        {40, shape("loose carrots", QColor(240, 130, 30))},
        {42, shape("celery leaves", QColor(60, 140, 50))},
        {43, shape("hanging bananas", QColor(130, 140, 60))},
    };
    // The American scene has raisins where the British one has a grapefruit.
    a.americanItems = {{18, shape("raisins", QColor(80, 40, 45))}};
    return a;
}

}  // namespace tam::content
