#include "content/SentenceArt.h"

namespace tam::content {

namespace {

const QColor kWall(215, 230, 205);
const QColor kDesk(200, 160, 110);

const char* const kGirl = "\xF0\x9F\x91\xA7";
const char* const kBoy = "\xF0\x9F\x91\xA6";
const char* const kSheet = "\xF0\x9F\x93\x84";

// A pupil behind a desk with the things of the sentence on it.
SentenceArt atTheDesk(const char* pupil, std::vector<SentenceThing> onDesk) {
    SentenceArt a;
    a.fields = {{0, 0, 4110, 2000, kWall}, {0, 2000, 4110, 970, kDesk}};
    a.things = {{QRect(300, 300, 1600, 1700), glyph(pupil)}};
    for (SentenceThing& t : onDesk) a.things.push_back(std::move(t));
    return a;
}

}  // namespace

TopicSentenceArt classroomSentenceArt() {
    TopicSentenceArt a;
    a.pictures = {
        // She's writing with a pencil.
        atTheDesk(kGirl, {{QRect(2000, 1900, 1300, 900), glyph(kSheet)},
                          {QRect(2800, 1200, 900, 900), glyph("\xE2\x9C\x8F\xEF\xB8\x8F")}}),
        // He's writing with a pen.
        atTheDesk(kBoy, {{QRect(2000, 1900, 1300, 900), glyph(kSheet)},
                         {QRect(2800, 1200, 900, 900), glyph("\xF0\x9F\x96\x8A\xEF\xB8\x8F")}}),
        // He's sharpening a pencil.
        atTheDesk(kBoy,
                  {{QRect(2100, 1500, 500, 450), shape("pencil sharpener", QColor(60, 120, 220))},
                   {QRect(2600, 1150, 1100, 1100), glyph("\xE2\x9C\x8F\xEF\xB8\x8F")}}),
        // She's reading a book.
        atTheDesk(kGirl, {{QRect(2000, 1300, 1500, 1400), glyph("\xF0\x9F\x93\x96")}}),
        // She's cutting paper.
        atTheDesk(kGirl, {{QRect(2000, 1900, 1300, 900), glyph(kSheet)},
                          {QRect(2800, 1100, 1000, 1000), glyph("\xE2\x9C\x82\xEF\xB8\x8F")}}),
        // He's rubbing out.
        atTheDesk(kBoy, {{QRect(2000, 1900, 1300, 900), glyph(kSheet)},
                         {QRect(3000, 1700, 600, 350), shape("rubber", QColor(250, 170, 190))}}),
        // He's colouring in.
        atTheDesk(kBoy, {{QRect(2000, 1900, 1300, 900), glyph(kSheet)},
                         {QRect(2700, 1100, 1100, 900),
                          glyph("\xF0\x9F\x96\x8D\xEF\xB8\x8F\xF0\x9F\x96\x8D\xEF\xB8\x8F")}}),
        // The teacher is pointing at the map.
        {{{0, 0, 4110, 2970, kWall}},
         {{QRect(2200, 300, 1700, 1400), glyph("\xF0\x9F\x97\xBA\xEF\xB8\x8F")},
          {QRect(200, 700, 1600, 2000), glyph("\xF0\x9F\xA7\x91\xE2\x80\x8D\xF0\x9F\x8F\xAB")},
          {QRect(1500, 1000, 900, 120), shape("leg", QColor(120, 80, 40))}}},
    };
    return a;
}

}  // namespace tam::content
