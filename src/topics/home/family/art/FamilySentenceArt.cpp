#include "content/SentenceArt.h"

namespace tam::content {

namespace {

// A room: its wall and its floor.
std::vector<FieldArt> room(QColor wall, QColor floor) {
    return {{0, 0, 4110, 2100, wall}, {0, 2100, 4110, 870, floor}};
}

// Out of doors: sky and grass.
std::vector<FieldArt> outside() {
    return {{0, 0, 4110, 1900, QColor(170, 210, 245)}, {0, 1900, 4110, 1070, QColor(120, 190, 90)}};
}

const QColor kWall(245, 232, 205);
const QColor kFloor(185, 145, 105);
const QColor kBathroom(210, 232, 240);
const QColor kTiles(170, 190, 200);

}  // namespace

// Michael's family, each doing what the sentence tells: the person, and what they do it with.
TopicSentenceArt familySentenceArt() {
    TopicSentenceArt a;
    a.pictures = {
        // This is Michael. He's playing the recorder.
        {room(kWall, kFloor),
         {{QRect(500, 500, 1900, 2200), glyph("👦")},
          {QRect(2300, 900, 1200, 1200), glyph("🪈")},
          {QRect(3100, 200, 900, 800), glyph("🎶")}}},
        // Michael's brother is eating.
        {room(kWall, kFloor),
         {{QRect(400, 400, 1900, 2200), glyph("🧒")},
          {QRect(2400, 1500, 1400, 1100), glyph("🍝")},
          {QRect(2600, 500, 900, 900), glyph("😋")}}},
        // His sister is drinking.
        {room(kWall, kFloor),
         {{QRect(400, 400, 1900, 2200), glyph("👧")},
          {QRect(2500, 900, 1200, 1500), glyph("🥤")}}},
        // His cousin is writing.
        {room(kWall, kFloor),
         {{QRect(300, 400, 1800, 2100), glyph("👦🏼")},
          {QRect(2200, 1300, 1500, 1300), glyph("📝")},
          {QRect(2500, 300, 1000, 1000), glyph("✍\uFE0F")}}},
        // Michael's mother is ironing.
        {room(kWall, kFloor),
         {{QRect(200, 300, 1700, 2000), glyph("👩")},
          {QRect(1700, 1500, 2300, 1300), shape("ironing board", QColor(90, 130, 220))},
          {QRect(2300, 1000, 1000, 600), shape("iron", QColor(230, 230, 240))},
          {QRect(3200, 900, 800, 700), glyph("👕")}}},
        // His father is shaving.
        {room(kBathroom, kTiles),
         {{QRect(400, 400, 1900, 2200), glyph("👨")},
          {QRect(2400, 300, 1300, 1300), glyph("🪞")},
          {QRect(2600, 1700, 1000, 1000), glyph("🪒")}}},
        // Michael's uncle is jogging.
        {outside(),
         {{QRect(1100, 400, 2000, 2300),
           glyph("🏃\u200D♂\uFE0F")},
          {QRect(200, 500, 900, 1500), glyph("🌳")},
          {QRect(3100, 500, 900, 1500), glyph("🌳")}}},
        // His aunt is working.
        {room(kWall, kFloor),
         {{QRect(300, 400, 1900, 2200), glyph("👩\u200D💼")},
          {QRect(2300, 1200, 1500, 1300), glyph("💻")},
          {QRect(2600, 200, 900, 900), glyph("📊")}}},
        // His grandfather is sleeping.
        {room(QColor(90, 100, 150), QColor(120, 100, 90)),
         {{QRect(300, 700, 3500, 2200), glyph("🛏\uFE0F")},
          {QRect(1150, 1700, 650, 650), glyph("👴")},
          {QRect(1800, 700, 1100, 900), glyph("💤")},
          {QRect(3300, 100, 700, 700), glyph("🌙")}}},
    };
    return a;
}

}  // namespace tam::content
