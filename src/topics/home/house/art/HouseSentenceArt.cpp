#include "content/SentenceArt.h"
#include "topics/home/art/HeldProps.h"
#include "topics/home/house/HouseShapes.h"

namespace tam::content {

namespace {

const QColor kSky(170, 215, 245);
const QColor kGrass(120, 185, 85);
const QColor kWall(240, 228, 195);

// The garden under the sky.
std::vector<FieldArt> garden() {
    return {{0, 0, 4110, 1500, kSky}, {0, 1500, 4110, 1470, kGrass}};
}

// The front of the house: its wall, a strip of garden below.
std::vector<FieldArt> houseFront() {
    return {{0, 0, 4110, 2500, kWall}, {0, 2500, 4110, 470, kGrass}};
}

// The roof against the sky, the top of the wall below.
std::vector<FieldArt> roofTop() {
    return {{0, 0, 4110, 2200, kSky}, {0, 2200, 4110, 770, kWall}};
}

SentenceThing thing(QRect place, const char* shapeName, QColor c = QColor(180, 180, 180)) {
    return {place, shape(shapeName, c)};
}

SentenceThing picture(QRect place, const char* utf8) {
    return {place, glyph(utf8)};
}

// The tree the children climb, and the hands on what the people hold: the door's handle,
// the watering can, the hose, the mower's handle, the flowers, the hammer.
const QRect kTree(300, 0, 3500, 2970);
const HeldProp kDoorHand{QRect(1000, 500, 1100, 2300), QPointF(2250, 1532)};
const HeldProp kCanHand{QRect(300, 500, 1100, 2300), QPointF(1450, 1250)};
const HeldProp kHoseHand{QRect(300, 500, 1100, 2300), QPointF(1316, 1727)};
const HeldProp kMowerHand{QRect(2100, 500, 1100, 2300), QPointF(2300, 1600), true};
const HeldProp kPickingHand{QRect(300, 600, 1100, 2200), QPointF(1420, 1650)};
const HeldProp kBunchHand{QRect(300, 600, 1100, 2200), QPointF(420, 1500), true};
const HeldProp kHammerHand{QRect(1500, 150, 900, 1500), QPointF(2250, 600)};

}  // namespace

TopicSentenceArt houseSentenceArt() {
    const QColor red(200, 40, 40);
    TopicSentenceArt a;
    a.pictures = {
        // She's watering the flowers: she holds the can by its handle, tipped, pouring.
        {garden(),
         {reachingPerson("person:woman:stand:top=#d05080:hair=#7a4a20", kCanHand),
          heldThing(kCanHand, QSize(900, 800), house::kCanHandle,
                    shape("house watering can pouring", QColor(60, 150, 70))),
          thing(QRect(1700, 1800, 2200, 950), "house flowerbed")}},
        // He's watering the grass.
        {garden(),
         {reachingPerson("person:man:stand:top=#3070c0", kHoseHand),
          heldThing(kHoseHand, QSize(2800, 1650), QPointF(0.22, 0.35),
                    shape("house hose", QColor(40, 140, 60)))}},
        // He's cutting the grass.
        {garden(),
         {thing(QRect(300, 1950, 1500, 900), "house lawnmower", red),
          heldThing(kMowerHand, QSize(800, 850), QPointF(0.86, 0.1),
                    shape("house mower handle")),
          reachingPerson("person:man:stand:top=#c06020:hat=#2050a0", kMowerHand)}},
        // She's picking flowers: by the flowers, a tulip she has just picked in her right
        // hand and a bunch in her left.
        {garden(),
         {reachingPerson("person:girl:stand:top=#f0a020:hair=#c08030", kPickingHand,
                         kBunchHand),
          heldThing(kBunchHand, QSize(600, 600), QPointF(0.45, 0.8),
                    glyph("💐")),
          heldThing(kPickingHand, QSize(500, 750), QPointF(0.5, 0.78),
                    glyph("🌷")),
          picture(QRect(2300, 1700, 600, 900), "🌷"),
          picture(QRect(2850, 1800, 600, 800), "🌼"),
          picture(QRect(3400, 1700, 600, 900), "🌷")}},
        // They're climbing a tree: the children up in its branches, standing on the lower
        // ones and holding on to the upper ones.
        {garden(),
         {thing(kTree, "house climbing tree"),
          thing(QRect(900, 600, 550, 1030), "person:boy:armsup:top=#d04040"),
          thing(QRect(2500, 307, 550, 1031), "person:girl:armsup:top=#7050c0")}},
        // He's working on the roof.
        {roofTop(),
         {thing(QRect(0, 1100, 4110, 1200), "house sloping roof", QColor(170, 70, 50)),
          reachingPerson("person:man:stand:top=#e0a020:hat=#f0d020", kHammerHand),
          heldThing(kHammerHand, QSize(500, 500), QPointF(0.25, 0.78),
                    glyph("🔨")),
          picture(QRect(3200, 900, 700, 2000), "🪜")}},
        // He's knocking on the door.
        {houseFront(),
         {thing(QRect(2300, 400, 1100, 2150), "house front door", QColor(40, 90, 160)),
          thing(QRect(2150, 2500, 1400, 200), "house doorstep"),
          thing(QRect(1500, 500, 1100, 2300), "person:man:wave:top=#408040"),
          thing(QRect(2620, 380, 300, 400), "house knock", QColor(250, 250, 250))}},
        // She's opening the door: her hand on its handle, the door half open.
        {houseFront(),
         {thing(QRect(1450, 2480, 1600, 220), "house doorstep"),
          heldThing(kDoorHand, QSize(1300, 2150), house::kDoorHandle,
                    shape("house door half open", QColor(40, 90, 160))),
          reachingPerson("person:woman:stand:top=#c03070:hair=#302018", kDoorHand)}},
        // Santa's going down the chimney.
        {roofTop(),
         {thing(QRect(0, 1400, 4110, 900), "house sloping roof", QColor(170, 70, 50)),
          thing(QRect(1700, 900, 800, 900), "house chimney"),
          picture(QRect(1500, 50, 1200, 1100), "🎅")}},
    };
    return a;
}

}  // namespace tam::content
