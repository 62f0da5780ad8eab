#include "content/TopicArt.h"

namespace tam::content {

namespace {

// Each small scene's ground, by sport.
const QColor kGrass(120, 185, 90), kWater(90, 160, 215), kIce(215, 235, 245), kHall(235, 225, 200),
    kTarmac(175, 175, 180), kSky(180, 215, 245), kWood(215, 170, 110), kSnow(250, 250, 252),
    kTrack(205, 95, 70), kClay(215, 140, 90);

// Each small scene: its ground with the sport's picture on it.
ItemArt scene(const char* utf8, const QColor& ground) {
    return ItemArt{QString::fromUtf8(utf8), QStringLiteral("sports ground"), ground};
}
ItemArt drawn(const char* name, const QColor& ground) {
    return ItemArt{QString(), QString::fromLatin1(name), ground};
}

}  // namespace

SceneArt sportsArt() {
    SceneArt a;
    a.fields.push_back({0, 0, 13935, 9999, QColor(160, 160, 165)});
    a.items = {
        {0, scene("\xE2\x9A\xBE", kGrass)},                   // baseball
        {1, scene("\xF0\x9F\xA7\x97", kSky)},                 // climbing
        {2, drawn("judo throw", kHall)},                      // judo: a throw
        {3, scene("\xF0\x9F\x9B\xB9", kTarmac)},              // skateboarding
        {4, scene("\xF0\x9F\x8F\xB8", kGrass)},               // badminton
        {5, scene("\xF0\x9F\x8F\x89", kGrass)},               // rugby
        {6, scene("\xF0\x9F\xA4\xBF", kWater)},               // diving
        {7, scene("\xE2\x9A\xBD\xF0\x9F\xA5\x85", kGrass)},   // football and its goal
        {8, scene("\xF0\x9F\x9B\xB6", kWater)},               // canoeing
        {9, scene("\xF0\x9F\xA4\xBA", kHall)},                // fencing
        {10, scene("\xF0\x9F\x9B\xBC", kTarmac)},             // roller-skating
        {11, scene("\xF0\x9F\xA4\xB8", kHall)},               // gymnastics
        {12, scene("\xF0\x9F\x8F\x8F", kGrass)},              // cricket
        {13, scene("\xF0\x9F\x8E\xBE", kClay)},               // tennis
        {14, scene("\xF0\x9F\x9A\xB4", kTarmac)},             // cycling
        {15, scene("\xE2\x9B\xB7\xEF\xB8\x8F", kSnow)},       // skiing
        {16, scene("\xF0\x9F\x8F\x93", kHall)},               // table tennis
        {17, scene("\xF0\x9F\x8F\x91", kGrass)},              // hockey
        {18, scene("\xE2\x9B\xB5", kWater)},                  // sailing
        {19, drawn("karate kick", kHall)},                    // karate: a kick
        {20, scene("\xF0\x9F\x8F\x87", kGrass)},              // horse-riding
        {21, scene("\xF0\x9F\x8F\x8A", kWater)},              // swimming
        {22, scene("\xF0\x9F\x8F\x92", kIce)},                // ice hockey
        {23, scene("\xF0\x9F\x8F\x80", kWood)},               // basketball
        {24, scene("\xF0\x9F\x8F\xB9", kGrass)},              // archery
        {25, scene("\xE2\x9B\xB8\xEF\xB8\x8F", kIce)},        // ice-skating
        {26, drawn("windsurfer", kSky)},                      // windsurfing: a sail
        {27, scene("\xF0\x9F\x8F\x83", kTrack)},              // athletics: running on the track
        {28, scene("\xF0\x9F\x8F\x8C\xEF\xB8\x8F", kGrass)},  // golf
        {29, scene("\xF0\x9F\xA5\x8A", kHall)},               // boxing
    };
    return a;
}

}  // namespace tam::content
