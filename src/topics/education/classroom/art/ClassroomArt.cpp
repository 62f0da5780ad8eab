/*
 * Describes how the classroom is drawn, with the names from Classroom.h as keys. Items and extra
 * spots each get a glyph or a named shape, and frames give some of them a larger rectangle than
 * their own hot spot, so that a thing split into several spots is drawn as one picture. The desk
 * positions are repeated here as numbers and must agree with those used for the hot spots in
 * Classroom.cpp.
 */
#include "content/TopicArt.h"
#include "topics/education/classroom/Classroom.h"

namespace tam::content {

SceneArt classroomArt() {
    using namespace classroom;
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
    // Names such as "school desk" or "pupil girl" are keys in the table from classroomShapes(), so
    // a shape renamed there has to be renamed here too.
    a.items = {
        {Whiteboard, board},
        {Desk, desk},
        {Map, glyph("🗺\uFE0F")},
        {FilingCabinet, glyph("🗄\uFE0F")},
        {Books, glyph("📚📚")},
        {Loudspeaker, glyph("🔊")},
        {Shelf, shape("box", darkWood)},
        {Globe, shape("globe on stand", darkWood)},
        {WhiteboardBehindMap, board},
        {Box, glyph("📦")},
        {ColouredPencils, shape("coloured pencils")},
        {Scissors, shape("scissors", QColor(220, 50, 50))},
        {Bin, glyph("🗑\uFE0F")},
        {Teacher, shape("teacher with pointer", QColor(60, 110, 170))},
        {ExerciseBook, shape("exercise book", QColor(60, 150, 90))},
        {SheetOfPaper, sheet},
        {Pupil, shape("pupil girl", QColor(220, 70, 70))},
        {PencilCase, shape("pencil case", QColor(230, 120, 40))},
        {PencilSharpener, shape("pencil sharpener", QColor(60, 120, 220))},
        {Pencil, glyph("✏\uFE0F")},
        {Pen, shape("pen", QColor(40, 70, 190))},
        {Ruler, shape("ruler", QColor(250, 215, 80))},
        {Rubber, shape("rubber", QColor(250, 170, 190))},
        {Schoolbag, glyph("🎒")},
        {VenetianBlind, shape("blind", QColor(235, 225, 200))},
        {WindowLedge, shape("window ledge", white)},
        {Chair, shape("school chair", QColor(230, 120, 50))},
    };
    // The heads and arms of the pupils, and the teacher's head, hand and legs, have no entry,
    // because the shape set for the body already shows them.
    a.aliases = {
        {WhiteboardBehindMap, board},
        {WhiteboardTray, shape("box", QColor(170, 170, 180))},  // the board's tray
        {WhiteboardLeft, board},
        {TeacherDesk, shape("table", darkWood)},  // the teacher's desk
        {BackChair, shape("school chair", QColor(230, 120, 50))},
        {LedgeLeftEnd, shape("window ledge", white)},
        {LedgeRightEnd, shape("window ledge", white)},
        {SheetOnBackDesk1, sheet},
        {SheetOnFrontDesk4, sheet},
        {SheetOnBackDesk2, sheet},
        {GlobeStand, shape("globe on stand", darkWood)},
        // The other pupils, each drawn whole from the body's hot spot.
        {Pupil2, shape("pupil boy", QColor(70, 120, 210))},
        {Pupil3, shape("pupil fair girl", QColor(70, 170, 90))},
        {Pupil4, shape("pupil fair boy", QColor(230, 170, 50))},
        {Pupil5, shape("pupil girl", QColor(150, 80, 180))},
        {Pupil6, shape("pupil boy", QColor(70, 160, 170))},
    };
    // Relies on BackDesk1 to FrontDesk4 being numbered without a break; an enumerator put between
    // them would be drawn as a desk.
    for (int d = BackDesk1; d <= FrontDesk4; ++d) a.aliases[d] = desk;
    // These five have no art in items or aliases; the fields and the floorboards show them.
    a.grounds = {Wall, Floor, FloorBetweenFrontDesks, FloorBetweenRows, FloorBetweenBackDesks};
    a.decor = {{QRect(0, 4800, 13935, 5199), shape("floorboards", QColor(175, 135, 95))}};
    // The window ledge whole under the window, standing out past it at both ends; the globe
    // whole on its stand.
    const QRect ledge(150, 3500, 2700, 650), globe(12650, 1650, 850, 1000);
    // The ends span 150 to 600 and 2400 to 2850, so the shared frame is 2700 wide.
    a.frames[WindowLedge] = a.frames[LedgeLeftEnd] = a.frames[LedgeRightEnd] = ledge;
    // Globe covers 1650 to 2400 and GlobeStand 2250 to 2650, which together make the height of
    // 1000.
    a.frames[Globe] = a.frames[GlobeStand] = globe;
    // The teacher whole across head, body, legs and pointer; each pupil across head, body and
    // writing arm, above the desk.
    a.frames[Teacher] = QRect(9000, 1000, 2400, 3800);
    // Columns and desk tops repeat the pupil() calls in make(): 7900 is kFrontTop and 6000 is
    // kBackTop, which are local to that file.
    const struct {
        int body, column, deskTop;
    } pupils[] = {{Pupil, 0, 7900},  {Pupil2, 1, 7900}, {Pupil3, 2, 7900},
                  {Pupil4, 0, 6000}, {Pupil5, 1, 6000}, {Pupil6, 3, 6000}};
    const int deskLeft[4] = {600, 4000, 7400, 10800};
    // The offsets 750 and 1300 are those of the body's left edge and the head's top in the hot
    // spots, and 750 + 1600 = 2350 is the arm's right edge. The first pupil's frame runs from
    // 1350, 6600 to 2950, 8000, which is 100 below the desk's top.
    for (const auto& p : pupils)
        a.frames[p.body] = QRect(deskLeft[p.column] + 750, p.deskTop - 1300, 1600, 1400);
    return a;
}

}  // namespace tam::content
