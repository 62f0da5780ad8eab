#include "content/SentenceArt.h"

namespace tam::content {

namespace {

const QColor kWall(245, 235, 200);
const QColor kWorktop(150, 150, 155);
const QColor kCupboard(200, 160, 110);
const QColor kFloor(190, 150, 110);

// Things standing on the worktop, in front of the kitchen wall.
std::vector<FieldArt> onTheWorktop() {
    return {
        {0, 0, 4110, 2000, kWall}, {0, 2000, 4110, 200, kWorktop}, {0, 2200, 4110, 770, kCupboard}};
}

// Things standing on the kitchen floor.
std::vector<FieldArt> onTheFloor() {
    return {{0, 0, 4110, 2100, kWall}, {0, 2100, 4110, 870, kFloor}};
}

}  // namespace

TopicSentenceArt kitchenSentenceArt() {
    TopicSentenceArt a;
    a.pictures = {
        // To fry eggs you use a frying pan.
        {onTheWorktop(),
         {{QRect(400, 450, 1900, 1650), glyph("🍳")},
          {QRect(2500, 1150, 1300, 850), glyph("🥚🥚")}}},
        // To make toast you use a toaster.
        {onTheWorktop(),
         {{QRect(900, 750, 1700, 1250), shape("toaster", QColor(200, 60, 50))},
          {QRect(2900, 1200, 800, 800), glyph("🍞")}}},
        // To boil water you use a kettle.
        {onTheWorktop(),
         {{QRect(900, 100, 2100, 1900), shape("boiling kettle", QColor(200, 205, 215))},
          {QRect(3100, 1250, 750, 750), glyph("💧")}}},
        // To wash clothes you use a washing machine.
        {onTheFloor(),
         {{QRect(400, 500, 1700, 2100), shape("washing machine", QColor(240, 240, 245))},
          {QRect(2300, 1600, 1650, 850),
           glyph("👕👖🧦")}}},
        // To weigh things you use scales: kitchen scales with apples in their bowl, their
        // dial showing the weight; more fruit beside.
        {onTheWorktop(),
         {{QRect(500, 450, 1900, 1550), shape("kitchen scales", QColor(240, 240, 245))},
          {QRect(850, 350, 1200, 500), glyph("🍎🍎")},
          {QRect(2600, 1200, 1300, 800), glyph("🍌🍐")}}},
        // To cook vegetables you use a saucepan.
        {onTheWorktop(),
         {{QRect(400, 450, 1900, 1650), glyph("🍲")},
          {QRect(2400, 1200, 1600, 800),
           glyph("🥕🥦🧅")}}},
        // To press clothes you use an iron.
        {onTheFloor(),
         {{QRect(200, 1200, 3700, 1650), shape("ironing board", QColor(90, 130, 220))},
          {QRect(600, 450, 1100, 950), glyph("👔")},
          {QRect(2200, 650, 1100, 700), shape("iron", QColor(230, 230, 240))}}},
        // To clean the floor you use a vacuum cleaner.
        {onTheFloor(),
         {{QRect(500, 450, 3100, 2400), shape("vacuum with hose", QColor(200, 40, 40))}}},
    };
    return a;
}

}  // namespace tam::content
