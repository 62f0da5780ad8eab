/*
 * Gives each sport one picture that carries its own ground, so the page itself needs a single grey
 * field. scene() puts emoji on the shared "sports ground" shape, while drawn() names a shape that
 * paints ground and figures together. Both pass the ground colour along, and the names must match
 * entries of sportsShapes().
 */
#include "content/TopicArt.h"
#include "topics/education/sports/Sports.h"

namespace tam::content {

namespace {

// Each small scene's ground, by sport.
const QColor kGrass(120, 185, 90), kWater(90, 160, 215), kIce(215, 235, 245), kHall(235, 225, 200),
    kTarmac(175, 175, 180), kSky(180, 215, 245), kWood(215, 170, 110), kSnow(250, 250, 252),
    kTrack(205, 95, 70), kClay(215, 140, 90);

// Each small scene: its ground with the sport's picture on it.
ItemArt scene(const char* utf8, const QColor& ground) {
    // The text is decoded as UTF-8 because the callers pass emoji; "sports ground" is the shape
    // behind it, tinted with the colour.
    return ItemArt{QString::fromUtf8(utf8), QStringLiteral("sports ground"), ground};
}
ItemArt drawn(const char* name, const QColor& ground) {
    // The text stays empty: the judo, karate and windsurfing painters call plate() themselves with
    // this colour and then draw the figures.
    return ItemArt{QString(), QString::fromLatin1(name), ground};
}

}  // namespace

SceneArt sportsArt() {
    using namespace sports;
    SceneArt a;
    a.fields.push_back({0, 0, 13935, 9999, QColor(160, 160, 165)});
    // Keyed by the enum's names, so an entry stays with its sport if the numbers change.
    a.items = {
        {Baseball, scene("⚾", kGrass)},
        {Climbing, scene("🧗", kSky)},
        {Judo, drawn("judo throw", kHall)},  // a throw
        {Skateboarding, scene("🛹", kTarmac)},
        {Badminton, scene("🏸", kGrass)},
        {Rugby, scene("🏉", kGrass)},
        {Diving, scene("🤿", kWater)},
        {Football, scene("⚽🥅", kGrass)},  // the ball and its goal
        {Canoeing, scene("🛶", kWater)},
        {Fencing, scene("🤺", kHall)},
        {RollerSkating, scene("🛼", kTarmac)},
        {Gymnastics, scene("🤸", kHall)},
        {Cricket, scene("🏏", kGrass)},
        {Tennis, scene("🎾", kClay)},
        {Cycling, scene("🚴", kTarmac)},
        {Skiing, scene("⛷\uFE0F", kSnow)},
        {TableTennis, scene("🏓", kHall)},
        {Hockey, scene("🏑", kGrass)},
        {Sailing, scene("⛵", kWater)},
        {Karate, drawn("karate kick", kHall)},  // a kick
        {HorseRiding, scene("🏇", kGrass)},
        {Swimming, scene("🏊", kWater)},
        {IceHockey, scene("🏒", kIce)},
        {Basketball, scene("🏀", kWood)},
        {Archery, scene("🏹", kGrass)},
        {IceSkating, scene("⛸\uFE0F", kIce)},
        {Windsurfing, drawn("windsurfer", kSky)},  // a sail
        {Athletics, scene("🏃", kTrack)},          // running on the track
        {Golf, scene("🏌\uFE0F", kGrass)},
        {Boxing, scene("🥊", kHall)},
    };
    return a;
}

}  // namespace tam::content
