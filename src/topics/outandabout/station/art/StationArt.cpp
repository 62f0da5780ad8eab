#include "content/TopicArt.h"

namespace tam::content {

// The station: its building along the back, the platform with its people and the train at
// the front, on the track.
SceneArt stationArt() {
    SceneArt a;
    a.fields = {
        {0, 0, 13935, 2700, QColor(225, 200, 165)},     // the station's wall
        {0, 2700, 13935, 4600, QColor(190, 190, 185)},  // the platform
        {0, 7150, 13935, 150, QColor(245, 210, 40)},    // its yellow edge
        {0, 7300, 13935, 2699, QColor(110, 100, 90)},   // the track bed
    };
    const QColor uniform(30, 50, 100);
    a.items = {
        {0, shape("waiting room", QColor(120, 90, 60))},
        {1, shape("buffet", QColor(200, 40, 40))},
        {2, shape("lockers", QColor(90, 140, 190))},
        {3, shape("toilets", QColor(120, 150, 120))},
        {4, shape("signal", QColor(30, 30, 30))},
        {5, shape("passenger train", QColor(40, 110, 180))},
        {6, shape("track", QColor(110, 100, 90))},
        {8, shape("ticket gate", QColor(220, 40, 40))},
        // The collector holds up the ticket he checks.
        {9, shape("person:man:stand:hat=#1e3264:bottom=#1e2850:rhand=1.136,0.425", uniform)},
        {10, shape("timetable", QColor(25, 25, 30))},
        {11, shape("kiosk", QColor(40, 120, 60))},
        {12, shape("ticket office", QColor(140, 100, 60))},
        // The porter in his uniform pushes the loaded trolley by its handle.
        {13, shape("porter", QColor(130, 25, 45))},
        {14, glyph("🧳")},  // suitcase
        {15, glyph("🎒")},  // rucksack
        {16, shape("drinks machine", QColor(200, 30, 40))},
        {17, shape("ticket machine", QColor(170, 175, 185))},
        {18, glyph("🦽")},  // wheelchair
        {19, shape("person:man:back:hair=#3c2814:bottom=#33334d", QColor(110, 130, 70))},
        {20, shape("person:man:walk:right:hair=#1e1e1e:bottom=#2d3c5a", QColor(200, 120, 40))},
        {21, shape("luggage trolley", QColor(120, 125, 135))},
        {22, shape("ticket", QColor(250, 150, 40))},
    };
    a.aliases = {
        {23, shape("ticket", QColor(250, 150, 40))},
        {30, shape("ticket gate", QColor(220, 40, 40))},
        {31, glyph("🧳")},
        {32, shape("person:woman:stand:hair=#c89632", QColor(160, 60, 140))},
        // The children hold the other two tickets.
        {33, shape("person:boy:stand:lhand=0.1,0.63", QColor(80, 110, 160))},
        {34, shape("person:girl:stand:lhand=0.1,0.613", QColor(230, 90, 90))},
        {35, shape("person:woman:back:hair=#5a3214", QColor(60, 140, 140))},
        {36, shape("person:oldman:back", QColor(130, 110, 90))},
        {37, shape("ticket", QColor(250, 150, 40))},
    };
    a.grounds = {7};
    return a;
}

}  // namespace tam::content
