#include "content/SentenceArt.h"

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

}  // namespace

TopicSentenceArt bedroomSentenceArt() {
    TopicSentenceArt a;
    a.pictures = {
        // We sleep in a bed.
        picture({{QRect(500, 250, 3100, 2650), glyph("\xF0\x9F\x9B\x8C")}}),
        // We keep our clothes in a wardrobe.
        picture({{QRect(1000, 150, 2100, 2700), shape("wardrobe", QColor(215, 175, 120))},
                 {QRect(1250, 600, 1600, 800), glyph("\xF0\x9F\x91\x95\xF0\x9F\x91\x97")}}),
        // We write at a desk.
        picture({{QRect(500, 1300, 3100, 1500), shape("desk", QColor(215, 175, 120))},
                 {QRect(1100, 800, 900, 550), glyph("\xF0\x9F\x93\x84")},
                 {QRect(1700, 300, 900, 900), glyph("\xE2\x9C\x8D\xEF\xB8\x8F")}}),
        // We use a hair-dryer to dry our hair.
        picture({{QRect(800, 150, 1500, 2750),
                  shape("person:girl:stand:top=#f0a030:bottom=#7040a0:hair=#3a2010")},
                 {QRect(2150, 250, 1200, 750), shape("hair-dryer", QColor(230, 70, 140))}}),
        // The alarm clock wakes us up: it rings beside the bed.
        picture({{QRect(100, 400, 2700, 2500), glyph("\xF0\x9F\x9B\x8C")},
                 {QRect(2900, 1400, 1000, 1000), glyph("\xE2\x8F\xB0")}}),
        // The switch puts the light on.
        picture({{QRect(1500, 0, 1100, 1200), shape("ceiling light", QColor(240, 200, 80))},
                 {QRect(1750, 1000, 600, 600), glyph("\xF0\x9F\x92\xA1")},
                 {QRect(3100, 1300, 500, 700), shape("light switch", QColor(250, 250, 250))},
                 {QRect(2300, 1100, 800, 1700), shape("person:boy:stand:top=#3aa060")}}),
    };
    return a;
}

}  // namespace tam::content
