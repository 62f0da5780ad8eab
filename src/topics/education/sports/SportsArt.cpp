/*
 * Composes the sports page's picture from plain coloured fields and one glyph or drawn shape per
 * item. The fields come first, a grey one for the whole page and then a ground for each of the 30
 * cells, and the items are entered on top by number. The numbers are written out and not taken
 * from the Item enum, so a change in the enum's order must be carried into both the ground table
 * and the item list.
 */
#include "content/TopicArt.h"

namespace tam::content {

namespace {

// Each small scene's ground, by sport.
const QColor kGrass(120, 185, 90), kWater(90, 160, 215), kIce(215, 235, 245), kHall(235, 225, 200),
    kTarmac(175, 175, 180), kSky(180, 215, 245), kWood(215, 170, 110), kSnow(250, 250, 252),
    kTrack(205, 95, 70), kClay(215, 140, 90);

}  // namespace

SceneArt sportsArt() {
    SceneArt a;
    // Indexed by item number, ten to a line, although the page itself has six to a row.
    const QColor grounds[30] = {
        kGrass,  kSky,   kHall,  kTarmac, kGrass,  kGrass, kWater, kGrass, kWater, kHall,
        kTarmac, kHall,  kGrass, kClay,   kTarmac, kSnow,  kHall,  kGrass, kWater, kHall,
        kGrass,  kWater, kIce,   kWood,   kGrass,  kIce,   kSky,   kTrack, kGrass, kHall,
    };
    a.fields.push_back({0, 0, 13935, 9999, QColor(160, 160, 165)});
    // The ground is its cell less a border of 30 on each side, which lets the grey show as a
    // 60-wide gap between neighbours. Item 8 lies in column 2, row 1: left 25 + 4640 + 30 = 4695,
    // top 40 + 1840 + 30 = 1910. It reaches 90 beyond the item's hot spot at the sides and 80
    // above and below.
    for (int i = 0; i < 30; ++i)
        a.fields.push_back(
            {25 + (i % 6) * 2320 + 30, 40 + (i / 6) * 1840 + 30, 2260, 1780, grounds[i]});
    // Most entries are emoji written as UTF-8 bytes; judo, karate and windsurfing name painters of
    // the shape table.
    a.items = {
        {0, glyph("\xE2\x9A\xBE")},                  // baseball
        {1, glyph("\xF0\x9F\xA7\x97")},              // climbing
        {2, shape("judo throw")},                    // judo: a throw
        {3, glyph("\xF0\x9F\x9B\xB9")},              // skateboarding
        {4, glyph("\xF0\x9F\x8F\xB8")},              // badminton
        {5, glyph("\xF0\x9F\x8F\x89")},              // rugby
        {6, glyph("\xF0\x9F\xA4\xBF")},              // diving
        {7, glyph("\xE2\x9A\xBD\xF0\x9F\xA5\x85")},  // football and its goal
        {8, glyph("\xF0\x9F\x9B\xB6")},              // canoeing
        {9, glyph("\xF0\x9F\xA4\xBA")},              // fencing
        {10, glyph("\xF0\x9F\x9B\xBC")},             // roller-skating
        {11, glyph("\xF0\x9F\xA4\xB8")},             // gymnastics
        {12, glyph("\xF0\x9F\x8F\x8F")},             // cricket
        {13, glyph("\xF0\x9F\x8E\xBE")},             // tennis
        {14, glyph("\xF0\x9F\x9A\xB4")},             // cycling
        {15, glyph("\xE2\x9B\xB7\xEF\xB8\x8F")},     // skiing
        {16, glyph("\xF0\x9F\x8F\x93")},             // table tennis
        {17, glyph("\xF0\x9F\x8F\x91")},             // hockey
        {18, glyph("\xE2\x9B\xB5")},                 // sailing
        {19, shape("karate kick")},                  // karate: a kick
        {20, glyph("\xF0\x9F\x8F\x87")},             // horse-riding
        {21, glyph("\xF0\x9F\x8F\x8A")},             // swimming
        {22, glyph("\xF0\x9F\x8F\x92")},             // ice hockey
        {23, glyph("\xF0\x9F\x8F\x80")},             // basketball
        {24, glyph("\xF0\x9F\x8F\xB9")},             // archery
        {25, glyph("\xE2\x9B\xB8\xEF\xB8\x8F")},     // ice-skating
        {26, shape("windsurfer", QColor(230, 80, 60))},
        {27, glyph("\xF0\x9F\x8F\x83")},              // athletics: running on the track
        {28, glyph("\xF0\x9F\x8F\x8C\xEF\xB8\x8F")},  // golf
        {29, glyph("\xF0\x9F\xA5\x8A")},              // boxing
    };
    return a;
}

}  // namespace tam::content
