/*
 * Describes how the classroom is drawn, using plain item and spot numbers as keys. Large coloured
 * rectangles give the background, one table gives the art of the items, and a second gives the art
 * of the extra spots. The numbers are those of the enums in Classroom.h, so renumbering there has
 * to be repeated here by hand.
 */
#include "content/TopicArt.h"

namespace tam::content {

SceneArt classroomArt() {
    SceneArt a;
    const QColor wood(200, 160, 110), darkWood(150, 100, 55), white(250, 250, 252);
    // The floor starts at 4800, where the wall ends, and reaches 9999. The window ends at 900 +
    // 3000 = 3900, the top of the WindowLedge hot spot.
    a.fields = {
        {0, 0, 13935, 4800, QColor(215, 230, 205)},     // the wall
        {0, 4800, 13935, 5199, QColor(175, 135, 95)},   // the floor
        {300, 900, 2400, 3000, QColor(170, 215, 250)},  // the window's panes
    };
    const ItemArt desk = shape("table", wood);
    const ItemArt board = shape("whiteboard", white);
    const ItemArt sheet = glyph("\xF0\x9F\x93\x84");
    // Wall and floor (0 and 1) have no entry because the fields above paint them; 11, 12 and 20
    // are not items.
    a.items = {
        {2, board},
        {3, desk},
        {4, glyph("\xF0\x9F\x97\xBA\xEF\xB8\x8F")},
        {5, glyph("\xF0\x9F\x97\x84\xEF\xB8\x8F")},
        {6, glyph("\xF0\x9F\x93\x9A\xF0\x9F\x93\x9A")},
        {7, glyph("\xF0\x9F\x94\x8A")},
        {8, shape("shelves", darkWood)},
        {9, glyph("\xF0\x9F\x8C\x8D")},
        {10, board},
        {13, glyph("\xF0\x9F\x93\xA6")},
        {14, glyph("\xF0\x9F\x96\x8D\xEF\xB8\x8F\xF0\x9F\x96\x8D\xEF\xB8\x8F")},
        {15, glyph("\xE2\x9C\x82\xEF\xB8\x8F")},
        {16, glyph("\xF0\x9F\x97\x91\xEF\xB8\x8F")},
        {17, glyph("\xF0\x9F\xA7\x91\xE2\x80\x8D\xF0\x9F\x8F\xAB")},
        {18, glyph("\xF0\x9F\x93\x93")},
        {19, sheet},
        {21, shape("box", QColor(220, 70, 70))},  // the pupil's jumper
        {22, glyph("\xF0\x9F\x91\x9D")},
        {23, shape("box", QColor(60, 120, 220))},
        {24, glyph("\xE2\x9C\x8F\xEF\xB8\x8F")},
        {25, glyph("\xF0\x9F\x96\x8A\xEF\xB8\x8F")},
        {26, glyph("\xF0\x9F\x93\x8F")},
        {27, shape("box", QColor(250, 170, 190))},
        {28, glyph("\xF0\x9F\x8E\x92")},
        {29, shape("blind", QColor(235, 225, 200))},
        {30, shape("box", white)},
        {31, glyph("\xF0\x9F\xAA\x91")},
    };
    // The pupils: a girl's or a boy's head, a jumper and a hand on the desk.
    const ItemArt boy = glyph("\xF0\x9F\x91\xA6"), girl = glyph("\xF0\x9F\x91\xA7");
    const ItemArt hand = shape("box", QColor(240, 200, 165));
    // Pupils 2 to 6 take three numbers each: body, head, arm. The second pupil, for example, has
    // the body at 62, the head at 63 and the hand at 64. The first has only head and hand here (60
    // and 61), since that body is item 21 above.
    a.aliases = {
        {10, board},
        {53, shape("box", QColor(170, 170, 180))},  // the board's tray
        {54, board},
        {57, shape("table", darkWood)},  // the teacher's desk
        {32, glyph("\xF0\x9F\xAA\x91")},
        {33, shape("box", white)},
        {34, shape("box", white)},
        {35, sheet},
        {58, sheet},
        {59, sheet},
        {52, shape("leg", darkWood)},             // the globe's stand
        {56, shape("leg", QColor(60, 70, 110))},  // the teacher's legs
        {55, shape("leg", QColor(120, 80, 40))},  // the teacher's pointer
        {60, girl},
        {61, hand},
        {63, boy},
        {62, shape("box", QColor(70, 120, 210))},
        {64, hand},
        {66, girl},
        {65, shape("box", QColor(70, 170, 90))},
        {67, hand},
        {69, boy},
        {68, shape("box", QColor(230, 170, 50))},
        {70, hand},
        {72, girl},
        {71, shape("box", QColor(150, 80, 180))},
        {73, hand},
        {75, boy},
        {74, shape("box", QColor(70, 160, 170))},
        {76, hand},
    };
    // These are the four back desks and front desks 2 to 4; the first front desk is item 3. The
    // loop must follow the assignment above, which replaces the whole table.
    for (int d = 43; d <= 49; ++d) a.aliases[d] = desk;
    return a;
}

}  // namespace tam::content
