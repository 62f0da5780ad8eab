#include "content/TopicArt.h"

namespace tam::content {

namespace {

const char* const kGravestone = "🪦";
const char* const kPump = "⛽";
const char* const kBags = "🛍\uFE0F";

const QColor kPaving(190, 190, 190);
const QColor kTarmac(85, 85, 90);
const QColor kGrass(125, 180, 90);
const QColor kStone(165, 160, 150);
const QColor kBrick(170, 90, 70);

// The British street: drives on the left, zebra crossing with its beacons.
SceneArt street() {
    SceneArt a;
    a.fields = {
        {0, 0, 13935, 2700, QColor(170, 210, 240)},      // the sky
        {8300, 1500, 5635, 1200, QColor(130, 180, 95)},  // the hill
        {0, 2100, 3400, 2700, kGrass},                   // the churchyard
        {3400, 2700, 10535, 1700, QColor(205, 195, 175)},
        {3400, 4400, 10535, 600, kPaving},
        {0, 4800, 3400, 200, kPaving},
        {0, 5000, 13935, 2000, kTarmac},  // the street
        {0, 7000, 13935, 600, kPaving},
        {0, 7600, 13935, 1550, kGrass},     // the park
        {9800, 7000, 1000, 2150, kTarmac},  // the side road
        {0, 9150, 13935, 849, QColor(105, 150, 80)},
    };
    a.items = {
        {0, shape("road")},
        {1, shape("block of flats", QColor(200, 150, 120))},
        {2, shape("hotel", QColor(235, 225, 200))},
        {3, shape("cafe", QColor(230, 200, 150))},
        {4, shape("filling station", QColor(30, 120, 60))},
        {5, glyph("🏰")},
        {6, shape("tents", QColor(240, 130, 40))},
        {7, shape("gravestones", kStone)},
        {8, shape("paving", kPaving)},
        {9, shape("zebra")},
        {10, shape("lorry box", QColor(235, 130, 40))},
        {11, shape("van", QColor(245, 245, 245))},
        {12, shape("fire engine", QColor(210, 30, 30))},
        {13, shape("ambulance", QColor(250, 250, 245))},
        {14, shape("person:woman:walk:left:top=#d04a6a:hair=#5a3a20")},
        {15, glyph(kPump)},
        {16, shape("traffic lights")},
        {17, shape("street lamp", QColor(50, 60, 70))},
        {18, shape("bus stop", QColor(220, 30, 30))},
        {19, shape("pram", QColor(40, 50, 120))},
        {20, shape("drain", QColor(40, 40, 45))},
        {21, shape("playground", QColor(235, 215, 150))},
        {22, glyph(kBags)},
        {23, shape("wheel")},
        {24, shape("church nave", kStone)},
        {25, shape("flight of steps", QColor(200, 195, 185))},
        {26, shape("grass", kGrass)},
    };
    a.aliases = {
        {27, shape("path", QColor(215, 200, 160))},
        {29, shape("cab right", QColor(40, 90, 180))},
        {30, shape("window")},
        {41, shape("canopy", QColor(150, 30, 40))},
        {42, shape("awning", QColor(200, 40, 40))},
        {43, glyph("☕")},
        {44, shape("fuel price sign", QColor(30, 120, 60))},
        {45, shape("gravestones", kStone)},
        {62, shape("beacon", QColor(250, 160, 20))},
        {63, shape("beacon", QColor(250, 160, 20))},
        {64, shape("zebra")},
        {69, shape("window")},
        {72, shape("ladder", QColor(210, 210, 215))},
        {73, shape("cab left", QColor(210, 30, 30))},
        {74, shape("blue light", QColor(40, 90, 250))},
        {75, shape("hose reel", QColor(210, 30, 30))},
        {77, shape("cross", QColor(40, 160, 70))},
        {78, shape("window")},
        {79, shape("blue light", QColor(40, 90, 250))},
        {80, shape("person:man:walk:right:top=#3a7a3a:bottom=#303848")},
        {81, shape("person:boy:walk:left:top=#e0a020")},
        {82, glyph(kPump)},
        {83, shape("traffic lights")},
        {84, shape("street lamp", QColor(50, 60, 70))},
        {85, shape("bus shelter", QColor(60, 60, 70))},
        {86, glyph(kBags)},
        {90, shape("church tower", kStone.darker(105))},
        {98, shape("spire", QColor(90, 100, 110))},
        {99, shape("flight of steps", QColor(200, 195, 185))},
        {101, shape("church roof", QColor(110, 70, 60))},
        {102, shape("church door", QColor(120, 70, 40))},
        {103, shape("tower clock")},
    };
    for (int h = 46; h <= 61; ++h) a.aliases[h] = shape("paving", kPaving);
    for (int h : {87, 88, 89, 91, 92, 93, 94, 95, 96, 97}) a.aliases[h] = shape("wheel");
    for (int h : {28, 31, 32, 37}) a.aliases[h] = shape("wall", kStone);
    for (int h : {33, 34, 35, 36, 38, 39}) a.aliases[h] = shape("wall", kBrick);

    // The street, the side road, the pavements and the park's grass are the ground the
    // town stands on.
    a.grounds = {0, 40, 26, 8};
    // The steps are one flight across both their hot spots.
    for (int spot : {25, 99}) a.frames[spot] = QRect(8150, 7600, 1450, 1550);
    for (int h = 46; h <= 61; ++h) a.grounds.insert(h);

    // Without Christian words the church's place is part of the graveyard, a tree where
    // its tower stood.
    a.withoutChristian = {
        {24, shape("gravestones", kStone)},
        {102, glyph(kGravestone)},
        {90, glyph("🌳")},
        {98, ItemArt{}},
        {101, ItemArt{}},
        {103, ItemArt{}},
    };
    return a;
}

}  // namespace

SceneArt townArt() {
    return street();
}

// The American street: the same places, with a crosswalk, walk signals and a yellow centre
// line, and American-coloured trucks.
SceneArt townUsaArt() {
    SceneArt a = street();
    a.items[0] = shape("road us");
    a.items[9] = shape("crosswalk ladder");
    a.aliases[64] = shape("crosswalk ladder");
    a.aliases[62] = shape("walk signal");
    a.aliases[63] = shape("walk signal");
    a.items[10] = shape("lorry box", QColor(215, 215, 220));
    a.aliases[29] = shape("cab right", QColor(200, 40, 40));
    a.items[18] = shape("bus stop", QColor(30, 90, 200));
    return a;
}

}  // namespace tam::content
