/*
 * Describes how the road sign scene is drawn: coloured bands for the landscape, one drawing per
 * sign, and the changes for American English. Each sign is a text spec with an optional glyph,
 * keyed by the same Item numbers that the topic's hot spots use. roadArt() gives the full British
 * and American set first, then says which signs belong to one variety and which shared signs look
 * different in American English.
 */
#include "content/TopicArt.h"
#include "topics/outandabout/road/Road.h"

namespace tam::content {

namespace {

using namespace road;

// The spec names the sign's face, with an optional inner drawing after a colon: sign("red:P/")
// gives "sign:red:P/" and no glyph, while sign("warning", "🦌") gives "sign:warning" with the deer
// as its glyph. Glyphs need UTF-8; the specs are plain ASCII, so Latin-1 is enough.
ItemArt sign(const char* spec, const char* glyph = "") {
    return ItemArt{QString::fromUtf8(glyph), QStringLiteral("sign:") + QString::fromLatin1(spec),
                   QColor()};
}

}  // namespace

// The signs stand over a countryside of sky, fields and a road; the American picture shows
// its own signs in place of the two British ones and its warning signs as yellow diamonds.
SceneArt roadArt() {
    SceneArt a;
    // The bands overlap, so each comes after what it lies on. The road spans 8200 to 9200, and its
    // line, 8660 to 8740, is centred on 8700.
    a.fields = {
        {0, 0, 13935, 4200, QColor(175, 210, 240)},     // the sky
        {0, 4200, 13935, 5799, QColor(120, 175, 90)},   // the fields
        {0, 8200, 13935, 1000, QColor(110, 110, 115)},  // the road
        {0, 8660, 13935, 80, QColor(250, 250, 250)},    // its middle line
    };
    a.items = {
        {TurnLeft, sign("blue:left")},
        {GoStraightAhead, sign("blue:up")},
        {TurnRight, sign("blue:right")},
        {NoEntry, sign("noentry")},
        {SchoolCrossing, sign("warning", "🧒🧒")},
        {EndOfSpeedLimit, sign("end")},
        {NoLeftTurn, sign("red:leftturn/")},
        {NoUTurns, sign("red:uturn/")},
        {NoRightTurn, sign("red:rightturn/")},
        {NoOvertaking, sign("red", "🚗🚙")},
        {SpeedLimit, sign("red:30")},
        {NoBicycles, sign("red/", "🚲")},
        {NoWaiting, sign("restriction/")},
        // A P struck through: no parking, unlike no waiting or no stopping.
        {NoParking, sign("red:P/")},
        {WildAnimals, sign("warning", "🦌")},
        {Bends, sign("warning:bends")},
        {Crossroads, sign("warning:cross")},
        {SteepHill, sign("warning:hill")},
        {LevelCrossing, sign("warning", "🚂")},
        {RoadWorks, sign("warning", "👷")},
        {OldPeople, sign("warning", "🧓👴")},
        {PedestrianCrossing, sign("square", "🚶")},
        {Parking, sign("square:P")},
        {School, sign("square", "🏫")},
        {TrafficLights, sign("warning", "🚦")},
        {FallingRocks, sign("warning", "🪨")},
        {Tunnel, sign("warning:tunnel")},
        {TwoWayTraffic, sign("warning:twoway")},
        {Roundabout, sign("blue:roundabout")},
        {DeadEnd, sign("square:deadend")},
        {ServiceStation, sign("square", "⛽")},
        {SpeedCameras, sign("white", "📷")},
        {OneWayStreet, sign("square:oneway")},
        {MotorwayJunction, sign("square:junction")},
        {Campsite, sign("brown", "⛺")},
        {PicnicArea, sign("brown", "🧺")},
        {EndOfMotorway, sign("square:motorway/")},
        {Stop, sign("stop")},
        {GiveWay, sign("giveway")},
        {AmericanPicnicArea, sign("green", "🧺")},
        {Campground, sign("green", "🏕\uFE0F")},
        {EndOfFreeway, sign("green:motorway/")},
    };
    // These two lists must agree with britishOnly() and americanOnly() in Road.cpp, which decide
    // what the pointer can use.
    a.britishOnly = {PicnicArea, EndOfMotorway};
    a.americanOnly = {AmericanPicnicArea, Campground, EndOfFreeway};
    // Each entry is a complete drawing, so the glyph or inner drawing is repeated: "warning:bends"
    // becomes "diamond:bends". All twelve "warning" signs above have a "diamond" here, and a new
    // one needs its own entry too.
    a.americanItems = {
        {SchoolCrossing, sign("diamond", "🧒🧒")},
        {WildAnimals, sign("diamond", "🦌")},
        {Bends, sign("diamond:bends")},
        {Crossroads, sign("diamond:cross")},
        {SteepHill, sign("diamond:hill")},
        {LevelCrossing, sign("diamond", "🚂")},
        {RoadWorks, sign("diamond", "👷")},
        {OldPeople, sign("diamond", "🧓👴")},
        {TrafficLights, sign("diamond", "🚦")},
        {FallingRocks, sign("diamond", "🪨")},
        {Tunnel, sign("diamond:tunnel")},
        {TwoWayTraffic, sign("diamond:twoway")},
        {MotorwayJunction, sign("green:junction")},
    };
    return a;
}

}  // namespace tam::content
