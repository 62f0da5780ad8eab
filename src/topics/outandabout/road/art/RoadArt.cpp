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
        {4, sign("warning", "\xF0\x9F\xA7\x92\xF0\x9F\xA7\x92")},
        {5, sign("end")},
        {6, sign("red:leftturn/")},
        {7, sign("red:uturn/")},
        {8, sign("red:rightturn/")},
        {9, sign("red", "\xF0\x9F\x9A\x97\xF0\x9F\x9A\x99")},
        {10, sign("red:30")},
        {11, sign("red/", "\xF0\x9F\x9A\xB2")},
        {12, sign("restriction/")},
        {13, sign("red:P/")},  // a P struck through: no parking, unlike no waiting or no stopping
        {14, sign("warning", "\xF0\x9F\xA6\x8C")},
        {15, sign("warning:bends")},
        {16, sign("warning:cross")},
        {17, sign("warning:hill")},
        {18, sign("warning", "\xF0\x9F\x9A\x82")},
        {19, sign("warning", "\xF0\x9F\x91\xB7")},
        {20, sign("warning", "\xF0\x9F\xA7\x93\xF0\x9F\x91\xB4")},
        {21, sign("square", "\xF0\x9F\x9A\xB6")},
        {22, sign("square:P")},
        {23, sign("square", "\xF0\x9F\x8F\xAB")},
        {24, sign("warning", "\xF0\x9F\x9A\xA6")},
        {25, sign("warning", "\xF0\x9F\xAA\xA8")},
        {26, sign("warning:tunnel")},
        {27, sign("warning:twoway")},
        {28, sign("blue:roundabout")},
        {29, sign("square:deadend")},
        {30, sign("square", "\xE2\x9B\xBD")},
        {31, sign("white", "\xF0\x9F\x93\xB7")},
        {32, sign("square:oneway")},
        {33, sign("square:junction")},
        {34, sign("brown", "\xE2\x9B\xBA")},
        {35, sign("brown", "\xF0\x9F\xA7\xBA")},
        {36, sign("square:motorway/")},
        {37, sign("stop")},
        {38, sign("giveway")},
        {39, sign("green", "\xF0\x9F\xA7\xBA")},
        {40, sign("green", "\xF0\x9F\x8F\x95\xEF\xB8\x8F")},
        {41, sign("green:motorway/")},
    };
    a.britishOnly = {35, 36};
    a.americanOnly = {39, 40, 41};
    a.americanItems = {
        {4, sign("diamond", "\xF0\x9F\xA7\x92\xF0\x9F\xA7\x92")},
        {14, sign("diamond", "\xF0\x9F\xA6\x8C")},
        {15, sign("diamond:bends")},
        {16, sign("diamond:cross")},
        {17, sign("diamond:hill")},
        {18, sign("diamond", "\xF0\x9F\x9A\x82")},
        {19, sign("diamond", "\xF0\x9F\x91\xB7")},
        {20, sign("diamond", "\xF0\x9F\xA7\x93\xF0\x9F\x91\xB4")},
        {24, sign("diamond", "\xF0\x9F\x9A\xA6")},
        {25, sign("diamond", "\xF0\x9F\xAA\xA8")},
        {26, sign("diamond:tunnel")},
        {27, sign("diamond:twoway")},
        {33, sign("green:junction")},
    };
    return a;
}

}  // namespace tam::content
