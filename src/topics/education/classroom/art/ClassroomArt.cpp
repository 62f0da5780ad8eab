#include "content/TopicArt.h"

namespace tam::content {

SceneArt classroomArt() {
    SceneArt a;
    const QColor wood(200, 160, 110), darkWood(150, 100, 55), white(250, 250, 252);
    a.fields = {
        {0, 0, 13935, 4800, QColor(215, 230, 205)},     // the wall
        {0, 4800, 13935, 5199, QColor(175, 135, 95)},   // the floor
        {300, 900, 2400, 3000, QColor(170, 215, 250)},  // the window's panes
    };
    const ItemArt desk = shape("school desk", wood);
    const ItemArt board = shape("whiteboard", white);
    const ItemArt sheet = shape("sheet of paper", white);
    a.items = {
        {2, board},
        {3, desk},
        {4, glyph("🗺\uFE0F")},
        {5, glyph("🗄\uFE0F")},
        {6, glyph("📚📚")},
        {7, glyph("🔊")},
        {8, shape("box", darkWood)},
        {9, shape("globe on stand", darkWood)},
        {10, board},
        {13, glyph("📦")},
        {14, shape("coloured pencils")},
        {15, shape("scissors", QColor(220, 50, 50))},
        {16, glyph("🗑\uFE0F")},
        {17, shape("teacher with pointer", QColor(60, 110, 170))},
        {18, shape("exercise book", QColor(60, 150, 90))},
        {19, sheet},
        {21, shape("pupil girl", QColor(220, 70, 70))},
        {22, shape("pencil case", QColor(230, 120, 40))},
        {23, shape("pencil sharpener", QColor(60, 120, 220))},
        {24, glyph("✏\uFE0F")},
        {25, shape("pen", QColor(40, 70, 190))},
        {26, shape("ruler", QColor(250, 215, 80))},
        {27, shape("rubber", QColor(250, 170, 190))},
        {28, glyph("🎒")},
        {29, shape("blind", QColor(235, 225, 200))},
        {30, shape("window ledge", white)},
        {31, shape("school chair", QColor(230, 120, 50))},
    };
    a.aliases = {
        {10, board},
        {53, shape("box", QColor(170, 170, 180))},  // the board's tray
        {54, board},
        {57, shape("table", darkWood)},  // the teacher's desk
        {32, shape("school chair", QColor(230, 120, 50))},
        {33, shape("window ledge", white)},
        {34, shape("window ledge", white)},
        {35, sheet},
        {58, sheet},
        {59, sheet},
        {52, shape("globe on stand", darkWood)},
        // The other pupils, each drawn whole from the body's hot spot.
        {62, shape("pupil boy", QColor(70, 120, 210))},
        {65, shape("pupil fair girl", QColor(70, 170, 90))},
        {68, shape("pupil fair boy", QColor(230, 170, 50))},
        {71, shape("pupil girl", QColor(150, 80, 180))},
        {74, shape("pupil boy", QColor(70, 160, 170))},
    };
    for (int d = 43; d <= 49; ++d) a.aliases[d] = desk;
    a.grounds = {0, 1, 40, 41, 42};
    a.decor = {{QRect(0, 4800, 13935, 5199), shape("floorboards", QColor(175, 135, 95))}};
    // The window ledge whole under the window, standing out past it at both ends; the globe
    // whole on its stand.
    for (int spot : {30, 33, 34}) a.frames[spot] = QRect(150, 3500, 2700, 650);
    for (int spot : {9, 52}) a.frames[spot] = QRect(12650, 1650, 850, 1000);
    // The teacher whole across head, body, legs and pointer; each pupil across head, body and
    // writing arm, above the desk.
    a.frames[17] = QRect(9000, 1000, 2400, 3800);
    const struct {
        int body, column, deskTop;
    } pupils[] = {{21, 0, 7900}, {62, 1, 7900}, {65, 2, 7900},
                  {68, 0, 6000}, {71, 1, 6000}, {74, 3, 6000}};
    const int deskLeft[4] = {600, 4000, 7400, 10800};
    for (const auto& p : pupils)
        a.frames[p.body] = QRect(deskLeft[p.column] + 750, p.deskTop - 1300, 1600, 1400);
    return a;
}

}  // namespace tam::content
