#include "content/SentenceArt.h"
#include "topics/home/art/HeldProps.h"

namespace tam::content {

namespace {

const QColor kWall(200, 215, 240);
const QColor kFloor(185, 140, 95);
const QColor kWood(190, 140, 85);

std::vector<FieldArt> room() {
    return {{0, 0, 4110, 2100, kWall}, {0, 2100, 4110, 870, kFloor}};
}

SentenceArt picture(std::vector<SentenceThing> things) {
    return SentenceArt{room(), std::move(things)};
}

const char* const kGirl = "person:girl:stand:top=#f0a030:bottom=#7040a0:hair=#3a2010";
const HeldProp kDryerHand{QRect(800, 150, 1500, 2750), QPointF(2160, 690)};
const HeldProp kSwitchHand{QRect(2300, 1100, 800, 1700), QPointF(3325, 1600)};

}  // namespace

TopicSentenceArt bedroomSentenceArt() {
    TopicSentenceArt a;
    a.pictures = {
        // We sleep in a bed.
        picture({{QRect(500, 250, 3100, 2650), glyph("🛌")}}),
        // We keep our clothes in a wardrobe: its door open, the clothes inside.
        picture({{QRect(700, 150, 2600, 2700), shape("open wardrobe", QColor(215, 175, 120))},
                 {QRect(1200, 560, 920, 1050), glyph("👗")},
                 {QRect(1200, 1550, 920, 700), glyph("👕")}}),
        // We write at a desk.
        picture({{QRect(500, 1300, 3100, 1500), shape("desk", QColor(215, 175, 120))},
                 {QRect(1100, 800, 900, 550), glyph("📄")},
                 {QRect(1700, 300, 900, 900), glyph("✍\uFE0F")}}),
        // We use a hair-dryer to dry our hair: she holds it by its handle, its nozzle at her
        // hair.
        picture({reachingPerson(kGirl, kDryerHand),
                 heldThing(kDryerHand, QSize(800, 500), QPointF(0.54, 0.88),
                           shape("hair-dryer", QColor(230, 70, 140)))}),
        // The alarm clock wakes us up: it rings beside the bed, and the boy in it sits up
        // stretching, awake.
        picture({{QRect(450, 450, 2500, 900), shape("headboard", kWood)},
                 {QRect(900, 1000, 1600, 380), shape("pillow", QColor(250, 250, 255))},
                 {QRect(1150, 250, 1100, 2100),
                  shape("person:boy:armsup:top=#f0e060:hair=#4a2a10")},
                 {QRect(400, 1250, 2600, 1650), shape("bed", QColor(90, 150, 220))},
                 {QRect(2950, 850, 1100, 1300), shape("ringing", QColor(220, 40, 40))},
                 {QRect(3100, 1100, 800, 800), glyph("⏰")}}),
        // The switch puts the light on: the boy's hand on the switch, the light on.
        picture({{QRect(1500, 0, 1100, 1200), shape("ceiling light", QColor(240, 200, 80))},
                 {QRect(1750, 1000, 600, 600), glyph("💡")},
                 heldThing(kSwitchHand, QSize(500, 700), QPointF(0.45, 0.5),
                           shape("light switch", QColor(250, 250, 250))),
                 reachingPerson("person:boy:stand:top=#3aa060", kSwitchHand)}),
    };
    return a;
}

}  // namespace tam::content
