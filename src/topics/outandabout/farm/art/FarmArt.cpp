#include "content/TopicArt.h"

namespace tam::content {

namespace {

const QColor kSky(160, 205, 245);
const QColor kGrass(120, 185, 80);
const QColor kRed(180, 45, 35);
const QColor kWood(165, 120, 70);
const QColor kStone(160, 155, 145);
const QColor kMud(120, 85, 50);
const QColor kLeaves(60, 130, 50);

const char* const kDuck = "🦆";
const char* const kGoose = "🪿";
const char* const kCow = "🐄";
const char* const kCockerel = "🐓";

}  // namespace

SceneArt farmArt() {
    SceneArt a;
    a.fields = {
        {0, 0, 13935, 3100, kSky},
        {0, 3100, 13935, 6899, kGrass},
    };
    a.items = {
        {1, shape("barn", kRed)},
        {2, shape("windmill", QColor(235, 225, 205))},
        {3, glyph("🚜")},
        {4, glyph("🐎")},
        {5, shape("gate", kWood)},
        {6, glyph(kCow)},
        {7, shape("donkey", QColor(150, 145, 140))},
        {8, glyph("🐖")},
        {9, shape("pond", QColor(80, 140, 210))},
        {10, glyph(kDuck)},
        {11, glyph("🐔🐔🐔")},
        {12, shape("scarecrow", QColor(70, 90, 160))},
        {13, shape("field", QColor(150, 110, 70))},
        {14, shape("wall", kStone)},
        {15, glyph("🐐")},
        {16, glyph(kCockerel)},
        {17, glyph("☀\uFE0F")},
        {18, shape("cloud", QColor(252, 252, 255))},
        {19, shape("fence", kWood)},
        {20, glyph("🐑🐑")},
        {21, glyph(kGoose)},
        {22, glyph("🦃")},
        {23, shape("person:man:stand:top=#3a5fa0:bottom=#3a5fa0:hat=#d8b050:beard")},
        {24, shape("haystack", QColor(225, 190, 80))},
        {25, glyph("🐤🐤")},
        {26, glyph("🛖🛖🛖")},
        {27, shape("bush", kLeaves)},
        {28, shape("mud", kMud)},
        {29, shape("grass", kGrass)},
    };
    a.aliases = {
        {30, shape("hills", QColor(105, 160, 95))},
        {31, glyph("🌳")},
        {32, shape("mud", QColor(140, 110, 70))},
        {33, glyph("🪨")},
        {40, shape("lean-to", kRed)},
        {41, shape("barn", kRed.darker(115))},
        {44, glyph(kDuck)},
        {45, glyph(kDuck)},
        {46, shape("wall", kStone)},
        {47, shape("wall", kStone)},
        {48, shape("wall", kStone)},
        {49, shape("wall", kStone)},
        {50, shape("wall", kStone)},
        {51, shape("wall", kStone)},
        {52, shape("wall", kStone)},
        {53, shape("wall", kStone)},
        {54, shape("wall", kStone)},
        {43, shape("gate", kWood)},
        {55, shape("bush", kLeaves)},
        {56, shape("fence", kWood)},
        {57, glyph(kGoose)},
        {58, glyph(kCockerel)},
        {60, glyph(kCow)},
        {61, shape("cloud", QColor(252, 252, 255))},
        {63, shape("mud", kMud)},
    };
    // The sky and the grass are the ground everything stands on; the donkey is drawn whole
    // with its tail.
    a.grounds = {0, 29};
    a.frames[7] = QRect(700, 5200, 1700, 1200);
    return a;
}

}  // namespace tam::content
