#include "content/TopicArt.h"

namespace tam::content {

SceneArt transportArt() {
    SceneArt a;
    a.fields = {
        {0, 0, 13935, 3300, QColor(150, 200, 245)},      // the sky
        {0, 3300, 9300, 1400, QColor(120, 180, 90)},     // the fields
        {9300, 3300, 4635, 1400, QColor(70, 130, 210)},  // the river
        {0, 4700, 13935, 1300, QColor(110, 110, 115)},   // the road
        {0, 6000, 13935, 900, QColor(150, 145, 140)},    // the tram street
        {0, 6900, 13935, 1000, QColor(95, 75, 60)},      // the underground
        {0, 7900, 4200, 2099, QColor(185, 185, 180)},    // the helipad and the pavement
        {4200, 7900, 5400, 2099, QColor(165, 130, 95)},  // the railway
        {9600, 7900, 4335, 2099, QColor(50, 105, 185)},  // the harbour
    };
    a.items = {
        {0, glyph("\xF0\x9F\x9A\xB2")},                                  // bicycle
        {1, glyph("\xF0\x9F\x9A\x8A")},                                  // tram
        {2, glyph("\xF0\x9F\x9A\x8C")},                                  // bus
        {3, glyph("\xF0\x9F\x9A\xA3")},                                  // rowing boat
        {4, glyph("\xF0\x9F\x9A\x87\xF0\x9F\x9A\x83\xF0\x9F\x9A\x83")},  // metro and its cars
        {5, glyph("\xF0\x9F\x9B\xB8")},                                  // flying saucer
        {6, glyph("\xF0\x9F\x9A\x95")},                                  // taxi
        {7, glyph("\xF0\x9F\x8F\x8D\xEF\xB8\x8F")},                      // motorcycle
        {8, glyph("\xF0\x9F\x9A\x99")},                                  // recreational vehicle
        {9, glyph("\xF0\x9F\x9A\x80")},                                  // rocket
        {10, glyph("\xF0\x9F\x9A\x97")},                                 // car
        {11, glyph("\xF0\x9F\x9A\x8D")},                                 // oncoming bus
        {13, glyph("\xF0\x9F\x8F\x87")},                                 // horse rider
        {15, glyph("\xF0\x9F\x9B\xB5")},                                 // motor scooter
        {16, glyph("\xF0\x9F\x9A\x90")},                                 // minibus
        {17, glyph("\xF0\x9F\x9A\x81")},                                 // helicopter
        {18, glyph("\xE2\x9C\x88\xEF\xB8\x8F")},                         // aeroplane
        {19, glyph("\xF0\x9F\x9B\xB4")},                                 // kick scooter
        {20, glyph("\xF0\x9F\x9A\xA2")},                                 // ship
        {21, glyph("\xF0\x9F\x9A\x86\xF0\x9F\x9A\x83\xF0\x9F\x9A\x83\xF0\x9F\x9A\x83")},  // train
        {22, glyph("\xF0\x9F\x9A\xB6")},                                                  // walker
    };
    return a;
}

}  // namespace tam::content
