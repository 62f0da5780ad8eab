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
        {1, glyph("\xF0\x9F\x9A\x8A")},  // tram
        {2, shape("double-decker bus", QColor(210, 30, 35))},
        {3, glyph("\xF0\x9F\x9A\xA3")},                                  // rowing boat
        {4, glyph("\xF0\x9F\x9A\x87\xF0\x9F\x9A\x83\xF0\x9F\x9A\x83")},  // metro and its cars
        {5, glyph("\xF0\x9F\x9B\xB8")},                                  // flying saucer
        {6, glyph("\xF0\x9F\x9A\x95")},                                  // taxi
        {7, glyph("\xF0\x9F\x8F\x8D\xEF\xB8\x8F")},                      // motorcycle
        {8, shape("caravanette", QColor(245, 240, 225))},
        {9, glyph("\xF0\x9F\x9A\x80")},   // rocket
        {10, glyph("\xF0\x9F\x9A\x97")},  // car
        {11, shape("coach", QColor(235, 235, 240))},
        {13, glyph("\xF0\x9F\x8F\x87")},  // horse rider
        {15, glyph("\xF0\x9F\x9B\xB5")},  // motor scooter
        {16, shape("minibus", QColor(250, 215, 60))},
        {17, shape("helicopter", QColor(250, 200, 40))},
        {18, glyph("\xE2\x9C\x88\xEF\xB8\x8F")},  // aeroplane
        {19, shape("kick scooter", QColor(40, 110, 210))},
        {20, glyph("\xF0\x9F\x9A\xA2")},                                                  // ship
        {21, glyph("\xF0\x9F\x9A\x86\xF0\x9F\x9A\x83\xF0\x9F\x9A\x83\xF0\x9F\x9A\x83")},  // train
        {22, shape("person:man:walk:right:top=#c04830:bottom=#344060")},
    };
    return a;
}

}  // namespace tam::content
