#include "content/SentenceArt.h"

namespace tam::content {

namespace {

const std::vector<FieldArt> kRoom = {{0, 0, 4110, 2300, QColor(235, 228, 210)},
                                     {0, 2300, 4110, 670, QColor(190, 150, 110)}};
const std::vector<FieldArt> kOutside = {{0, 0, 4110, 1800, QColor(185, 220, 250)},
                                        {0, 1800, 4110, 1170, QColor(130, 190, 100)}};

SentenceThing person(int left, int top, int width, int height, const char* spec) {
    return {QRect(left, top, width, height), shape(spec)};
}
SentenceThing thing(int left, int top, int width, int height, const char* utf8) {
    return {QRect(left, top, width, height), glyph(utf8)};
}

}  // namespace

TopicSentenceArt hobbiesSentenceArt() {
    TopicSentenceArt a;
    a.pictures = {
        // They play in a band: a guitar, the drums and a singer.
        {kRoom,
         {person(200, 400, 900, 2400, "person:man:stand:top=#3c3c8c"),
          thing(500, 1300, 800, 900, "\xF0\x9F\x8E\xB8"),
          thing(1500, 1300, 1100, 1200, "\xF0\x9F\xA5\x81"),
          person(2900, 400, 900, 2400, "person:woman:stand:top=#c83c78"),
          thing(3400, 900, 500, 500, "\xF0\x9F\x8E\xA4")}},
        // They play in an orchestra: rows of players and their conductor.
        {kRoom,
         {thing(150, 1500, 700, 700, "\xF0\x9F\x8E\xBB"),
          thing(850, 1500, 700, 700, "\xF0\x9F\x8E\xBB"),
          thing(1550, 1500, 700, 700, "\xF0\x9F\x8E\xBA"),
          thing(2250, 1500, 700, 700, "\xF0\x9F\x8E\xB7"),
          thing(150, 2150, 700, 700, "\xF0\x9F\x8E\xBB"),
          thing(850, 2150, 700, 700, "\xF0\x9F\xA5\x81"),
          thing(1550, 2150, 700, 700, "\xF0\x9F\x8E\xBB"),
          thing(2250, 2150, 700, 700, "\xF0\x9F\x8E\xBA"),
          person(3100, 300, 800, 2500, "person:man:armsup:top=#202020"),
          thing(600, 200, 2000, 1000, "\xF0\x9F\x8E\xBC")}},
        // They sing in a choir: two rows of singers and their song.
        {kRoom,
         {person(300, 300, 700, 1500, "person:woman:stand:top=#a02030"),
          person(1100, 300, 700, 1500, "person:man:stand:top=#a02030"),
          person(1900, 300, 700, 1500, "person:woman:stand:top=#a02030"),
          person(2700, 300, 700, 1500, "person:man:stand:top=#a02030"),
          person(700, 1300, 700, 1600, "person:girl:stand:top=#a02030"),
          person(1500, 1300, 700, 1600, "person:boy:stand:top=#a02030"),
          person(2300, 1300, 700, 1600, "person:girl:stand:top=#a02030"),
          thing(3300, 200, 700, 900, "\xF0\x9F\x8E\xB6")}},
        // She's using knitting needles and wool.
        {kRoom,
         {thing(350, 1000, 1700, 1900, "\xF0\x9F\xAA\x91"),
          person(400, 300, 1600, 2600, "person:woman:sit:top=#b45078"),
          thing(2100, 1000, 1500, 1500, "\xF0\x9F\xA7\xB6"),
          {QRect(2000, 600, 1700, 1600), shape("knitting needles")}}},
        // She's using a sewing machine.
        {kRoom,
         {thing(250, 1000, 1600, 1900, "\xF0\x9F\xAA\x91"),
          person(300, 300, 1500, 2600, "person:woman:sit:top=#a05ab4"),
          {QRect(1900, 900, 2000, 1500), shape("sewing machine")}}},
        // He's using a camera.
        {kOutside,
         {person(600, 250, 1400, 2650, "person:man:stand:top=#8c5a3c"),
          thing(1900, 700, 1200, 1100, "\xF0\x9F\x93\xB7")}},
        // They're going away on holiday: suitcases, the car and the plane.
        {kOutside,
         {person(150, 600, 800, 2300, "person:man:walk:right:top=#e07828"),
          person(900, 800, 700, 2100, "person:woman:walk:right:top=#3ca0a0"),
          thing(1500, 1900, 800, 900, "\xF0\x9F\xA7\xB3"),
          thing(2300, 1500, 1600, 1300, "\xF0\x9F\x9A\x97"),
          thing(2500, 150, 1300, 1100, "\xE2\x9C\x88\xEF\xB8\x8F")}},
        // They're ringing the doorbell.
        {kOutside,
         {thing(2000, 200, 1900, 2700, "\xF0\x9F\x9A\xAA"),
          thing(1850, 900, 400, 400, "\xF0\x9F\x94\x94"),
          person(300, 400, 900, 2500, "person:woman:stand:top=#6482b4"),
          person(1100, 600, 800, 2300, "person:man:stand:top=#287850")}},
        // He's caught a fish.
        {{{0, 0, 4110, 1600, QColor(185, 220, 250)}, {0, 1600, 4110, 1370, QColor(70, 140, 210)}},
         {person(400, 200, 1300, 2700, "person:man:stand:hat=#3c643c:top=#b4a050"),
          thing(1500, 300, 1000, 1000, "\xF0\x9F\x8E\xA3"),
          thing(2300, 1200, 1400, 1200, "\xF0\x9F\x90\x9F")}},
    };
    return a;
}

}  // namespace tam::content
