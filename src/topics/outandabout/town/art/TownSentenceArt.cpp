#include "content/SentenceArt.h"

namespace tam::content {

namespace {

const QColor kSky(170, 210, 240);
const QColor kPaving(190, 190, 190);
const QColor kTarmac(85, 85, 90);
const QColor kGrass(125, 180, 90);

const char* const kWalker = "\xF0\x9F\x9A\xB6";
const char* const kStanding = "\xF0\x9F\xA7\x8D";

// People on the pavement in front of the sky.
std::vector<FieldArt> pavement() {
    return {{0, 0, 4110, 2100, kSky}, {0, 2100, 4110, 870, kPaving}};
}

// The park's grass under the sky.
std::vector<FieldArt> park() {
    return {{0, 0, 4110, 1900, kSky}, {0, 1900, 4110, 1070, kGrass}};
}

// A street seen from above the kerb: pavement, road, pavement.
std::vector<FieldArt> road() {
    return {
        {0, 0, 4110, 700, kPaving}, {0, 700, 4110, 1600, kTarmac}, {0, 2300, 4110, 670, kPaving}};
}

SentenceArt crossing(const char* markings, const char* signal) {
    return {road(),
            {{QRect(1400, 700, 1300, 1600), shape(markings)},
             {QRect(1300, 750, 850, 850), glyph(kWalker)},
             {QRect(1950, 1350, 850, 850), glyph(kWalker)},
             {QRect(1100, 100, 200, 600), shape(signal, QColor(250, 160, 20))},
             {QRect(2850, 2350, 200, 600), shape(signal, QColor(250, 160, 20))}}};
}

SentenceArt busStop(QColor sign, const char* bus) {
    return {pavement(),
            {{QRect(300, 500, 260, 2300), shape("bus stop", sign)},
             {QRect(700, 1200, 700, 1400), glyph(kStanding)},
             {QRect(1350, 1250, 700, 1400), glyph(kStanding)},
             {QRect(2300, 900, 1600, 1600), glyph(bus)}}};
}

}  // namespace

TopicSentenceArt townSentenceArt() {
    TopicSentenceArt a;
    a.pictures = {
        // She's pushing a pram.
        {pavement(),
         {{QRect(400, 1300, 1700, 1100), shape("pram", QColor(40, 50, 120))},
          {QRect(600, 2350, 330, 330), shape("wheel")},
          {QRect(1550, 2350, 330, 330), shape("wheel")},
          {QRect(1550, 450, 1300, 2400),
           shape("person:woman:walk:left:top=#c03060:hair=#6b3e1e")}}},
        // They're carrying shopping bags.
        {pavement(),
         {{QRect(900, 400, 2000, 2200), glyph("\xF0\x9F\x91\xAB")},
          {QRect(300, 1700, 700, 800), glyph("\xF0\x9F\x9B\x8D\xEF\xB8\x8F")},
          {QRect(2900, 1700, 700, 800), glyph("\xF0\x9F\x9B\x8D\xEF\xB8\x8F")}}},
        // He's playing on a swing.
        {park(),
         {{QRect(700, 200, 2700, 2500), shape("swing", QColor(200, 40, 40))},
          {QRect(1650, 1050, 800, 800), glyph("\xF0\x9F\x91\xA6")}}},
        // She's playing on a slide.
        {park(),
         {{QRect(500, 300, 3100, 2400), shape("slide", QColor(250, 170, 20))},
          {QRect(1500, 700, 800, 800), glyph("\xF0\x9F\x91\xA7")}}},
        // They're crossing the road.
        crossing("zebra", "beacon"),
        // They're waiting for a bus.
        busStop(QColor(220, 30, 30), "\xF0\x9F\x9A\x8C"),
        // He's filling up with petrol.
        {pavement(),
         {{QRect(300, 700, 1100, 1900), glyph("\xE2\x9B\xBD")},
          {QRect(1400, 1300, 1400, 1400), glyph("\xF0\x9F\x91\xA8")},
          {QRect(2500, 1200, 1500, 1500), glyph("\xF0\x9F\x9A\x97")}}},
        // They're going to church.
        {park(),
         {{QRect(300, 200, 2200, 2300), glyph("\xE2\x9B\xAA")},
          {QRect(2400, 1200, 1600, 1600), glyph("\xF0\x9F\x91\xAB")}}},
    };
    a.variants = {
        // They're crossing the street (American).
        {4, crossing("crosswalk", "walk signal")},
        // They're waiting for a bus (American).
        {5, busStop(QColor(30, 90, 200), "\xF0\x9F\x9A\x8D")},
        // They're chatting (without Christian words).
        {7,
         {park(),
          {{QRect(500, 900, 1300, 1900), glyph(kStanding)},
           {QRect(2300, 900, 1300, 1900), glyph(kStanding)},
           {QRect(1500, 100, 1100, 900), glyph("\xF0\x9F\x92\xAC")}}}},
    };
    return a;
}

}  // namespace tam::content
