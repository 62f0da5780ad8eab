/*
 * Fills one SceneArt value with background rectangles, numbered pictures and a second numbered
 * list of further parts and repeats. Nothing is painted here: a picture is either a named shape,
 * with its colour, or a glyph given as text. Entries hold no position, so the number is what
 * identifies the thing a picture belongs to.
 */
#include "content/TopicArt.h"

namespace tam::content {

SceneArt kitchenArt() {
    SceneArt a;
    // Left, top, width, height. The wall ends at 4935 but the floor starts at 4920, so they
    // overlap by 15 units and leave no gap.
    a.fields = {
        {0, 0, 13935, 4935, QColor(245, 235, 200)},     // the wall
        {0, 4920, 13935, 5079, QColor(190, 150, 110)},  // the floor
        {0, 3225, 9735, 300, QColor(150, 150, 155)},    // the worktop
    };
    const QColor wood(200, 160, 110), white(240, 240, 245), darkWood(160, 110, 60);
    // Numbers run from 2 to 36 without 6. Each entry states its own number, so the gap doesn't
    // shift the later ones.
    a.items = {
        {2, shape("fridge", white)},
        {3, shape("table", darkWood)},
        {4, shape("cooker", white)},
        {5, shape("cupboards", wood)},
        {7, shape("washing machine", white)},
        {8, shape("shelves", QColor(150, 100, 60))},
        {9, glyph("\xF0\x9F\x91\xA9")},
        {10, glyph("\xF0\x9F\xAA\x91")},
        {11, shape("notice board", QColor(190, 140, 90))},
        {12, shape("microwave", QColor(220, 220, 220))},
        {13, glyph("\xF0\x9F\xAB\x96")},
        {14, shape("kettle", QColor(190, 190, 200))},
        {15, glyph("\xF0\x9F\x91\xA7")},
        {16, glyph("\xF0\x9F\x91\xA6")},
        {17, shape("stool", QColor(170, 120, 70))},
        {18, glyph("\xE2\x98\x95\xE2\x98\x95\xE2\x98\x95")},
        {19, glyph("\xF0\x9F\x93\x85")},
        {20, shape("ironing board", QColor(90, 130, 220))},
        {21, shape("sink", QColor(200, 205, 215))},
        {22, glyph("\xF0\x9F\x9A\xB0")},
        {23, glyph("\xF0\x9F\xA5\x9B")},
        {24, shape("jug", QColor(120, 170, 230))},
        {25, shape("drawer", wood)},
        {26, glyph("\xF0\x9F\x97\x91\xEF\xB8\x8F")},
        {27, shape("towel", QColor(220, 60, 60))},
        {28, shape("broom", QColor(220, 180, 60))},
        {29, shape("vacuum cleaner", QColor(200, 40, 40))},
        {30, glyph("\xF0\x9F\x8D\x8A")},
        {31, glyph("\xE2\x9A\x96\xEF\xB8\x8F")},
        {32, glyph("\xF0\x9F\xA5\x95\xF0\x9F\xA5\xA6")},
        {33, glyph("\xF0\x9F\xA5\xA3")},
        {34, glyph("\xF0\x9F\x8D\xB2")},
        {35, glyph("\xF0\x9F\x8D\xB3")},
        {36, shape("iron", QColor(230, 230, 240))},
    };
    // The legs share darkWood with table 3. Entries 45, 62, 63 and 64 repeat the glyphs of 10, 32,
    // 34 and 35; change both together.
    a.aliases = {
        {40, shape("leg", darkWood)},
        {41, shape("leg", darkWood)},
        {42, shape("leg", darkWood)},
        {43, shape("leg", darkWood)},
        {44, shape("box", QColor(200, 200, 200))},  // the cooker's hood
        {45, glyph("\xF0\x9F\xAA\x91")},            // the second chair
        {62, glyph("\xF0\x9F\xA5\x95\xF0\x9F\xA5\xA6")},
        {63, glyph("\xF0\x9F\x8D\xB2")},
        {64, glyph("\xF0\x9F\x8D\xB3")},
    };
    return a;
}

}  // namespace tam::content
