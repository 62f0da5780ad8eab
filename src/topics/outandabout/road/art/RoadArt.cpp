#include "content/TopicArt.h"

namespace tam::content {

namespace {

ItemArt sign(const char* spec, const char* glyph = "") {
    return ItemArt{QString::fromUtf8(glyph), QStringLiteral("sign:") + QString::fromLatin1(spec),
                   QColor()};
}

}  // namespace

// The signs stand over a countryside of sky, fields and a road; the American picture shows
// its own signs in place of the two British ones and its warning signs as yellow diamonds.
SceneArt roadArt() {
    SceneArt a;
    a.fields = {
        {0, 0, 13935, 4200, QColor(175, 210, 240)},     // the sky
        {0, 4200, 13935, 5799, QColor(120, 175, 90)},   // the fields
        {0, 8200, 13935, 1000, QColor(110, 110, 115)},  // the road
        {0, 8660, 13935, 80, QColor(250, 250, 250)},    // its middle line
    };
    a.items = {
        {0, sign("blue:left")},
        {1, sign("blue:up")},
        {2, sign("blue:right")},
        {3, sign("noentry")},
        {4, sign("warning", "🧒🧒")},
        {5, sign("end")},
        {6, sign("red:leftturn/")},
        {7, sign("red:uturn/")},
        {8, sign("red:rightturn/")},
        {9, sign("red", "🚗🚙")},
        {10, sign("red:30")},
        {11, sign("red/", "🚲")},
        {12, sign("restriction/")},
        {13, sign("red:P/")},  // a P struck through: no parking, unlike no waiting or no stopping
        {14, sign("warning", "🦌")},
        {15, sign("warning:bends")},
        {16, sign("warning:cross")},
        {17, sign("warning:hill")},
        {18, sign("warning", "🚂")},
        {19, sign("warning", "👷")},
        {20, sign("warning", "🧓👴")},
        {21, sign("square", "🚶")},
        {22, sign("square:P")},
        {23, sign("square", "🏫")},
        {24, sign("warning", "🚦")},
        {25, sign("warning", "🪨")},
        {26, sign("warning:tunnel")},
        {27, sign("warning:twoway")},
        {28, sign("blue:roundabout")},
        {29, sign("square:deadend")},
        {30, sign("square", "⛽")},
        {31, sign("white", "📷")},
        {32, sign("square:oneway")},
        {33, sign("square:junction")},
        {34, sign("brown", "⛺")},
        {35, sign("brown", "🧺")},
        {36, sign("square:motorway/")},
        {37, sign("stop")},
        {38, sign("giveway")},
        {39, sign("green", "🧺")},
        {40, sign("green", "🏕\uFE0F")},
        {41, sign("green:motorway/")},
    };
    a.britishOnly = {35, 36};
    a.americanOnly = {39, 40, 41};
    a.americanItems = {
        {4, sign("diamond", "🧒🧒")},
        {14, sign("diamond", "🦌")},
        {15, sign("diamond:bends")},
        {16, sign("diamond:cross")},
        {17, sign("diamond:hill")},
        {18, sign("diamond", "🚂")},
        {19, sign("diamond", "👷")},
        {20, sign("diamond", "🧓👴")},
        {24, sign("diamond", "🚦")},
        {25, sign("diamond", "🪨")},
        {26, sign("diamond:tunnel")},
        {27, sign("diamond:twoway")},
        {33, sign("green:junction")},
    };
    return a;
}

}  // namespace tam::content
