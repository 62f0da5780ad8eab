#include "content/TopicArt.h"

namespace tam::content {

SceneArt transportArt() {
    SceneArt a;
    a.fields = {
        {0, 0, 13935, 2500, QColor(150, 200, 245)},      // the sky
        {0, 2500, 9300, 1400, QColor(120, 180, 90)},     // the fields
        {9300, 2500, 4635, 1400, QColor(70, 130, 210)},  // the river
        {0, 3900, 13935, 1400, QColor(110, 110, 115)},   // the road
        {0, 5300, 13935, 1050, QColor(150, 145, 140)},   // the tram street
        {0, 6350, 13935, 1050, QColor(95, 75, 60)},      // the underground
        {0, 7400, 2600, 2599, QColor(185, 185, 180)},    // the pavement
        {2600, 7400, 7000, 2599, QColor(165, 130, 95)},  // the railway
        {9600, 7400, 4335, 2599, QColor(50, 105, 185)},  // the harbour
    };
    a.items = {
        {0, shape("bicycle", QColor(30, 140, 80))},
        {1, glyph("🚊")},  // tram
        {2, shape("double-decker bus", QColor(210, 30, 35))},
        {3, glyph("🚣")},                                  // rowing boat
        {4, glyph("🚇🚃🚃")},  // metro and its cars
        {5, glyph("🛸")},                                  // flying saucer
        {6, glyph("🚕")},                                  // taxi
        {7, glyph("🏍\uFE0F")},                      // motorcycle
        {8, shape("caravanette", QColor(245, 240, 225))},
        {9, glyph("🚀")},   // rocket
        {10, glyph("🚗")},  // car
        {11, shape("coach", QColor(235, 235, 240))},
        {13, glyph("🏇")},  // horse rider
        {15, glyph("🛵")},  // motor scooter
        {16, shape("minibus", QColor(250, 215, 60))},
        {17, shape("helicopter", QColor(250, 200, 40))},
        {18, glyph("✈\uFE0F")},  // aeroplane
        {19, shape("kick scooter", QColor(40, 110, 210))},
        {20, glyph("🚢")},                                                  // ship
        {21, glyph("🚆🚃🚃🚃")},  // train
        {22, shape("person:man:walk:right:top=#c04830:bottom=#344060")},
    };
    return a;
}

}  // namespace tam::content
