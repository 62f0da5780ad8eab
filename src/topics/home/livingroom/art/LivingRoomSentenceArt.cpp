#include "content/SentenceArt.h"

namespace tam::content {

namespace {

const QColor kWall(240, 225, 190);
const QColor kCarpet(160, 60, 60);
const QColor kWood(170, 115, 65);
const QColor kChair(70, 100, 160);
const QColor kToyBox(230, 150, 50);

std::vector<FieldArt> room() {
    return {{0, 0, 4110, 2000, kWall}, {0, 2000, 4110, 970, kCarpet}};
}

SentenceArt picture(std::vector<SentenceThing> things) {
    return SentenceArt{room(), std::move(things)};
}

// A table lamp standing at a place: its shade over its stem and foot.
std::vector<SentenceThing> lamp(int left, int top, int width, int height) {
    return {
        {QRect(left + width * 45 / 100, top + height * 4 / 10, width / 10, height / 2),
         shape("leg", QColor(120, 110, 100))},
        {QRect(left + width / 4, top + height * 88 / 100, width / 2, height * 12 / 100),
         shape("lamp foot", QColor(90, 85, 80))},
        {QRect(left, top, width, height * 45 / 100), shape("lampshade", QColor(250, 215, 120))}};
}

SentenceThing table(QRect at) {
    return {at, shape("side table", kWood)};
}

}  // namespace

TopicSentenceArt livingRoomSentenceArt() {
    TopicSentenceArt a;
    std::vector<SentenceThing> lampOnTable = {table(QRect(1000, 1700, 2100, 1100))};
    for (SentenceThing& t : lamp(1450, 150, 1200, 1550)) lampOnTable.push_back(t);
    std::vector<SentenceThing> lampBySofa = {
        {QRect(200, 900, 2600, 1900), shape("sofa", QColor(90, 130, 80))}};
    for (SentenceThing& t : lamp(2950, 300, 1000, 2500)) lampBySofa.push_back(t);
    a.pictures = {
        // The lamp's on the table.
        picture(lampOnTable),
        // The cushion's on the chair.
        picture({{QRect(900, 400, 2300, 2400), shape("armchair", kChair)},
                 {QRect(1550, 1350, 1000, 750), shape("cushion", QColor(240, 190, 60))}}),
        // The picture's on the wall.
        picture({{QRect(700, 250, 2700, 1500), shape("painting", QColor(190, 150, 60))}}),
        // The cat's under the table.
        picture({{QRect(600, 700, 2900, 2100), shape("side table", kWood)},
                 {QRect(1450, 1650, 1200, 1150), glyph("🐈")}}),
        // The ball's under the chair.
        picture({{QRect(800, 200, 2500, 2650), shape("armchair on legs", kChair)},
                 {QRect(1750, 2250, 600, 600), glyph("⚽")}}),
        // The flowers are in the vase.
        picture({{QRect(1400, 1500, 1300, 1300), shape("vase", QColor(60, 120, 200))},
                 {QRect(2000, 1150, 100, 450), shape("leg", QColor(60, 150, 60))},
                 {QRect(1250, 800, 1600, 600),
                  glyph("🌷🌼🌷")}}),
        // The toys are in the box.
        picture({{QRect(700, 500, 2700, 2300), shape("open toy box back", kToyBox)},
                 {QRect(950, 750, 1100, 1100), glyph("🧸")},
                 {QRect(2050, 800, 1200, 950), glyph("🚗")},
                 {QRect(700, 500, 2700, 2300), shape("open toy box front", kToyBox)}}),
        // The telephone table's beside the chair.
        picture({{QRect(200, 400, 2200, 2400), shape("armchair", kChair)},
                 table(QRect(2700, 1200, 1200, 1600)),
                 {QRect(2850, 650, 900, 600), glyph("☎\uFE0F")}}),
        // The lamp's beside the sofa.
        picture(lampBySofa),
    };
    return a;
}

}  // namespace tam::content
