#include "content/SentenceArt.h"

namespace tam::content {

namespace {

const std::vector<FieldArt> kStage = {{0, 0, 4110, 2300, QColor(236, 226, 205)},
                                      {0, 2300, 4110, 670, QColor(190, 150, 105)}};

SentenceThing at(int left, int top, int width, int height, ItemArt art) {
    return {QRect(left, top, width, height), art};
}
ItemArt player(const char* look) {
    return shape(look);
}

}  // namespace

TopicSentenceArt musicSentenceArt() {
    TopicSentenceArt a;
    a.pictures = {
        // You play the trumpet by blowing.
        {kStage,
         {at(500, 300, 1300, 2600, player("person:man:stand:top=#3c64a0")),
          at(1500, 700, 1600, 1000, glyph("\xF0\x9F\x8E\xBA"))}},
        // You play the violin with a bow.
        {kStage,
         {at(500, 300, 1300, 2600, player("person:woman:stand:top=#a03c64")),
          at(1600, 500, 1400, 1400, glyph("\xF0\x9F\x8E\xBB"))}},
        // You play the drums with sticks.
        {kStage,
         {at(700, 300, 1200, 2000, player("person:boy:stand:top=#3ca064")),
          at(1500, 1200, 1900, 1700, glyph("\xF0\x9F\xA5\x81"))}},
        // You play the guitar by plucking the strings.
        {kStage,
         {at(600, 300, 1300, 2600, player("person:man:stand:top=#c87828")),
          at(1700, 500, 900, 2300, shape("spanish guitar"))}},
        // You play the piano by pressing the keys.
        {kStage,
         {at(300, 600, 1100, 2300, player("person:woman:sit:top=#6450a0")),
          at(1300, 300, 2500, 2500, shape("upright piano"))}},
        // Two people playing together are a duet.
        {kStage,
         {at(300, 300, 1200, 2600, player("person:man:stand:top=#3c64a0")),
          at(1100, 900, 800, 800, glyph("\xF0\x9F\x8E\xBB")),
          at(2300, 300, 1200, 2600, player("person:woman:stand:top=#c83c50")),
          at(3100, 1100, 700, 900, glyph("\xF0\x9F\x8E\xB7"))}},
        // Three people playing together are a trio.
        {kStage,
         {at(100, 400, 1000, 2400, player("person:man:stand:top=#3c64a0")),
          at(700, 1000, 600, 600, glyph("\xF0\x9F\x8E\xBB")),
          at(1450, 400, 1000, 2400, player("person:woman:stand:top=#c83c50")),
          at(2050, 1100, 600, 700, glyph("\xF0\x9F\x8E\xBA")),
          at(2800, 400, 1000, 2400, player("person:man:stand:top=#3ca064")),
          at(3400, 1100, 600, 800, glyph("\xF0\x9F\x8E\xB8"))}},
        // Many people playing together are an orchestra, with their conductor.
        {kStage,
         {at(100, 1300, 600, 600, glyph("\xF0\x9F\x8E\xBB")),
          at(700, 1300, 600, 600, glyph("\xF0\x9F\x8E\xBB")),
          at(1300, 1300, 600, 600, glyph("\xF0\x9F\x8E\xBA")),
          at(1900, 1300, 600, 600, glyph("\xF0\x9F\x8E\xB7")),
          at(100, 2000, 600, 600, glyph("\xF0\x9F\x8E\xBB")),
          at(700, 2000, 600, 600, glyph("\xF0\x9F\xA5\x81")),
          at(1300, 2000, 600, 600, glyph("\xF0\x9F\x8E\xBB")),
          at(1900, 2000, 600, 600, glyph("\xF0\x9F\x8E\xBA")),
          at(2700, 300, 1000, 2600, player("person:man:armsup:top=#202020")),
          at(600, 200, 1700, 900, glyph("\xF0\x9F\x8E\xBC"))}},
    };
    return a;
}

}  // namespace tam::content
