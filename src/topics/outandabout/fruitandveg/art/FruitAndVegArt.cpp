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
        {0, glyph("🍎")},                  // apple
        {1, glyph("🍐")},                  // pear
        {2, glyph("🍑")},                  // peach
        {3, glyph("🍌🍌")},  // bananas
        {4, glyph("🍋")},                  // lemon
        {5, glyph("🍊")},                  // orange
        {6, shape("raspberries", QColor(210, 30, 70))},
        {7, glyph("🍒")},  // cherries
        {8, shape("plum", QColor(110, 40, 120))},
        {9, glyph("🍓🍓")},   // strawberries
        {10, glyph("🍍")},                  // pineapple
        {11, glyph("🍇")},                  // grapes
        {12, glyph("🍈")},                  // melon
        {13, glyph("🥒")},                  // cucumber
        {14, glyph("🍅")},                  // tomato
        {15, glyph("🫛🫛")},  // peas in their pods
        {16, glyph("🥔🥔")},  // potatoes
        {17, shape("carrots", QColor(240, 130, 30))},
        {18, shape("grapefruit", QColor(245, 200, 60))},
        {19, glyph("🥬")},  // lettuce
        {20, shape("beetroot", QColor(130, 20, 50))},
        {21, glyph("🧄")},  // garlic
        {22, shape("cauliflower", QColor(248, 245, 230))},
        {23, shape("cabbage", QColor(120, 170, 120))},
        {24, glyph("🫑🫑")},  // peppers
        {25, glyph("🫘")},                  // beans
        {26, glyph("🧅🧅")},  // onions
        {27, shape("celery", QColor(175, 215, 130))},
        {28, glyph("🥦")},  // broccoli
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
