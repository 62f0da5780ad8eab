/*
 * Builds the transport scene from two lists: flat coloured bands for the ground, and one picture
 * for each numbered item, either an emoji glyph or a named shape. Items carry the enum numbers
 * that the hot spots in Transport.cpp also use, which ties a picture to its place.
 */
#include "content/TopicArt.h"
#include "topics/outandabout/transport/Transport.h"

namespace tam::content {

using namespace transport;

SceneArt transportArt() {
    SceneArt a;
    // The bands tile without gaps, such as 2600 + 7000 + 4335 = 13935 along the bottom. The hot
    // spots stand inside them, so move both together.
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
    // Numbers 12 and 14 get no entry. The vehicle names given to shape() match the keys of
    // transportShapes() exactly.
    a.items = {
        {Bike, shape("bicycle", QColor(30, 140, 80))},
        {Tram, glyph("🚊")},
        {Bus, shape("double-decker bus", QColor(210, 30, 35))},
        {RowingBoat, glyph("🚣")},
        {Underground, glyph("🚇🚃🚃")},  // metro and its cars
        {FlyingSaucer, glyph("🛸")},
        {Taxi, glyph("🚕")},
        {Motorbike, glyph("🏍\uFE0F")},  // motorcycle
        {Caravanette, shape("caravanette", QColor(245, 240, 225))},
        {Spaceship, glyph("🚀")},  // rocket
        {Car, glyph("🚗")},
        {Coach, shape("coach", QColor(235, 235, 240))},
        {OnHorseback, glyph("🏇")},  // horse rider
        {Moped, glyph("🛵")},        // motor scooter
        {Minibus, shape("minibus", QColor(250, 215, 60))},
        {Helicopter, shape("helicopter", QColor(250, 200, 40))},
        {Aeroplane, glyph("✈\uFE0F")},
        {Scooter, shape("kick scooter", QColor(40, 110, 210))},
        {Ship, glyph("🚢")},
        {Train, glyph("🚆🚃🚃🚃")},
        {OnFoot, shape("person:man:walk:right:top=#c04830:bottom=#344060")},
    };
    return a;
}

}  // namespace tam::content
