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
        {0, scene("⚾", kGrass)},                   // baseball
        {1, scene("🧗", kSky)},                 // climbing
        {2, drawn("judo throw", kHall)},                      // judo: a throw
        {3, scene("🛹", kTarmac)},              // skateboarding
        {4, scene("🏸", kGrass)},               // badminton
        {5, scene("🏉", kGrass)},               // rugby
        {6, scene("🤿", kWater)},               // diving
        {7, scene("⚽🥅", kGrass)},   // football and its goal
        {8, scene("🛶", kWater)},               // canoeing
        {9, scene("🤺", kHall)},                // fencing
        {10, scene("🛼", kTarmac)},             // roller-skating
        {11, scene("🤸", kHall)},               // gymnastics
        {12, scene("🏏", kGrass)},              // cricket
        {13, scene("🎾", kClay)},               // tennis
        {14, scene("🚴", kTarmac)},             // cycling
        {15, scene("⛷\uFE0F", kSnow)},       // skiing
        {16, scene("🏓", kHall)},               // table tennis
        {17, scene("🏑", kGrass)},              // hockey
        {18, scene("⛵", kWater)},                  // sailing
        {19, drawn("karate kick", kHall)},                    // karate: a kick
        {20, scene("🏇", kGrass)},              // horse-riding
        {21, scene("🏊", kWater)},              // swimming
        {22, scene("🏒", kIce)},                // ice hockey
        {23, scene("🏀", kWood)},               // basketball
        {24, scene("🏹", kGrass)},              // archery
        {25, scene("⛸\uFE0F", kIce)},        // ice-skating
        {26, drawn("windsurfer", kSky)},                      // windsurfing: a sail
        {27, scene("🏃", kTrack)},              // athletics: running on the track
        {28, scene("🏌\uFE0F", kGrass)},  // golf
        {29, scene("🥊", kHall)},               // boxing
    };
    return a;
}

}  // namespace tam::content
