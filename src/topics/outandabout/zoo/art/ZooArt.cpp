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
        {1, glyph("\xF0\x9F\x90\xBB")},
        {2, glyph("\xF0\x9F\xA6\x93")},
        {3, glyph("\xF0\x9F\x90\xAA")},
        {4, glyph("\xF0\x9F\x90\x8A")},
        {5, glyph("\xF0\x9F\x90\xBA")},
        {6, shape("walrus", QColor(150, 100, 70))},
        {7, glyph("\xF0\x9F\x90\x98")},
        {8, glyph("\xF0\x9F\x90\x85")},
        {9, shape("flamingo", QColor(245, 130, 170))},
        {10, glyph("\xF0\x9F\x90\x8D")},
        {11, glyph("\xF0\x9F\xA6\x8A")},
        {12, glyph("\xF0\x9F\xA6\xAD")},
        {13, glyph("\xF0\x9F\xA6\x8F")},
        {14, glyph("\xF0\x9F\x90\xBB\xE2\x80\x8D\xE2\x9D\x84\xEF\xB8\x8F")},
        {15, shape("kangaroo", QColor(190, 120, 70))},
        {16, glyph("\xF0\x9F\x90\x86")},
        {17, glyph("\xF0\x9F\x90\xBC")},
        {18, glyph("\xF0\x9F\xA6\x9B")},
        {19, glyph("\xF0\x9F\x90\x92")},
        {20, shape("pelican", QColor(250, 250, 250))},
        {21, glyph("\xF0\x9F\x90\xAC")},
        {22, shape("ostrich", QColor(35, 35, 35))},
        {23, glyph("\xF0\x9F\x90\xA7")},
        {24, glyph("\xF0\x9F\xA6\x81")},
        {25, shape("zoo gate", QColor(60, 120, 60))},
    };
    return a;
}

}  // namespace tam::content
