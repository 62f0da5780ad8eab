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
         {{QRect(500, 500, 1900, 2200), glyph("\xF0\x9F\x91\xA6")},
          {QRect(2300, 900, 1200, 1200), glyph("\xF0\x9F\xAA\x88")},
          {QRect(3100, 200, 900, 800), glyph("\xF0\x9F\x8E\xB6")}}},
        // Michael's brother is eating.
        {room(kWall, kFloor),
         {{QRect(400, 400, 1900, 2200), glyph("\xF0\x9F\xA7\x92")},
          {QRect(2400, 1500, 1400, 1100), glyph("\xF0\x9F\x8D\x9D")},
          {QRect(2600, 500, 900, 900), glyph("\xF0\x9F\x98\x8B")}}},
        // His sister is drinking.
        {room(kWall, kFloor),
         {{QRect(400, 400, 1900, 2200), glyph("\xF0\x9F\x91\xA7")},
          {QRect(2500, 900, 1200, 1500), glyph("\xF0\x9F\xA5\xA4")}}},
        // His cousin is writing.
        {room(kWall, kFloor),
         {{QRect(300, 400, 1800, 2100), glyph("\xF0\x9F\x91\xA6\xF0\x9F\x8F\xBC")},
          {QRect(2200, 1300, 1500, 1300), glyph("\xF0\x9F\x93\x9D")},
          {QRect(2500, 300, 1000, 1000), glyph("\xE2\x9C\x8D\xEF\xB8\x8F")}}},
        // Michael's mother is ironing.
        {room(kWall, kFloor),
         {{QRect(200, 300, 1700, 2000), glyph("\xF0\x9F\x91\xA9")},
          {QRect(1700, 1500, 2300, 1300), shape("ironing board", QColor(90, 130, 220))},
          {QRect(2300, 1000, 1000, 600), shape("iron", QColor(230, 230, 240))},
          {QRect(3200, 900, 800, 700), glyph("\xF0\x9F\x91\x95")}}},
        // His father is shaving.
        {room(kBathroom, kTiles),
         {{QRect(400, 400, 1900, 2200), glyph("\xF0\x9F\x91\xA8")},
          {QRect(2400, 300, 1300, 1300), glyph("\xF0\x9F\xAA\x9E")},
          {QRect(2600, 1700, 1000, 1000), glyph("\xF0\x9F\xAA\x92")}}},
        // Michael's uncle is jogging.
        {outside(),
         {{QRect(1100, 400, 2000, 2300),
           glyph("\xF0\x9F\x8F\x83\xE2\x80\x8D\xE2\x99\x82\xEF\xB8\x8F")},
          {QRect(200, 500, 900, 1500), glyph("\xF0\x9F\x8C\xB3")},
          {QRect(3100, 500, 900, 1500), glyph("\xF0\x9F\x8C\xB3")}}},
        // His aunt is working.
        {room(kWall, kFloor),
         {{QRect(300, 400, 1900, 2200), glyph("\xF0\x9F\x91\xA9\xE2\x80\x8D\xF0\x9F\x92\xBC")},
          {QRect(2300, 1200, 1500, 1300), glyph("\xF0\x9F\x92\xBB")},
          {QRect(2600, 200, 900, 900), glyph("\xF0\x9F\x93\x8A")}}},
        // His grandfather is sleeping.
        {room(QColor(90, 100, 150), QColor(120, 100, 90)),
         {{QRect(300, 700, 3500, 2200), glyph("\xF0\x9F\x9B\x8F\xEF\xB8\x8F")},
          {QRect(1150, 1700, 650, 650), glyph("\xF0\x9F\x91\xB4")},
          {QRect(1800, 700, 1100, 900), glyph("\xF0\x9F\x92\xA4")},
          {QRect(3300, 100, 700, 700), glyph("\xF0\x9F\x8C\x99")}}},
    };
    return a;
}

}  // namespace tam::content
