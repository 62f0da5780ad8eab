#include "content/TopicArt.h"

namespace tam::content {

SceneArt zooArt() {
    SceneArt a;
    a.fields = {
        {0, 0, 13935, 1500, QColor(170, 215, 245)},     // the sky
        {0, 1500, 13935, 1400, QColor(225, 200, 130)},  // the plain
        {0, 2900, 13935, 1900, QColor(120, 185, 90)},   // the grass
        {0, 4800, 13935, 200, QColor(150, 140, 130)},   // the pool's edge
        {0, 5000, 13935, 1700, QColor(90, 160, 215)},   // the pool
        {0, 6700, 13935, 200, QColor(150, 140, 130)},
        {0, 6900, 13935, 3099, QColor(210, 195, 165)},  // the path to the entrance
    };
    a.items = {
        {0, shape("giraffe", QColor(235, 185, 90))},
        {1, glyph("🐻")},
        {2, glyph("🦓")},
        {3, glyph("🐪")},
        {4, glyph("🐊")},
        {5, glyph("🐺")},
        {6, shape("walrus", QColor(150, 100, 70))},
        {7, glyph("🐘")},
        {8, glyph("🐅")},
        {9, shape("flamingo", QColor(245, 130, 170))},
        {10, glyph("🐍")},
        {11, glyph("🦊")},
        {12, glyph("🦭")},
        {13, glyph("🦏")},
        {14, glyph("🐻\u200D❄\uFE0F")},
        {15, shape("kangaroo", QColor(190, 120, 70))},
        {16, glyph("🐆")},
        {17, glyph("🐼")},
        {18, glyph("🦛")},
        {19, glyph("🐒")},
        {20, shape("pelican", QColor(250, 250, 250))},
        {21, glyph("🐬")},
        {22, shape("ostrich", QColor(35, 35, 35))},
        {23, glyph("🐧")},
        {24, glyph("🦁")},
        {25, shape("zoo gate", QColor(60, 120, 60))},
    };
    return a;
}

}  // namespace tam::content
