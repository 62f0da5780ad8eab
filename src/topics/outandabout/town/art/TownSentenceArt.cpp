#include "content/SentenceArt.h"

namespace tam::content {

namespace {

const QColor kSky(170, 210, 240);
const QColor kPaving(190, 190, 190);
const QColor kTarmac(85, 85, 90);
const QColor kGrass(125, 180, 90);

const char* const kWalker = "🚶";
const char* const kStanding = "🧍";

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
        // They're carrying shopping bags: each bag hangs by its handles from a hand.
        {pavement(),
         {{QRect(700, 300, 900, 2500),
           shape("person:man:stand:stride:lhand=0.05,0.5:rhand=0.95,0.5", QColor(60, 110, 180))},
          {QRect(2200, 350, 850, 2450),
           shape("person:woman:stand:stride:lhand=0.05,0.5:rhand=0.95,0.5", QColor(200, 70, 110))},
          {QRect(495, 1550, 500, 650), shape("shopping bag", QColor(240, 170, 40))},
          {QRect(1305, 1550, 500, 650), shape("shopping bag", QColor(90, 170, 90))},
          {QRect(1992, 1575, 500, 600), shape("shopping bag", QColor(230, 90, 60))},
          {QRect(2757, 1575, 500, 600), shape("shopping bag", QColor(120, 120, 210))}}},
        // He's playing on a swing: sitting on its seat, holding its chains.
        {park(),
         {{QRect(700, 200, 2700, 2500), shape("swing", QColor(200, 40, 40))},
          {QRect(1605, 1254, 900, 1200),
           shape("person:boy:sit:lhand=0.133,0.45:rhand=0.867,0.45", QColor(60, 120, 200))}}},
        // She's playing on a slide: sitting on it half way down, arms up.
        {park(),
         {{QRect(500, 300, 3100, 2400), shape("slide", QColor(250, 170, 20))},
          {QRect(1963, 750, 750, 1000),
           shape("person:girl:sit:lhand=-0.1,0.05:rhand=1.1,0.05", QColor(230, 80, 120))}}},
        // They're crossing the road.
        crossing("zebra", "beacon"),
        // They're waiting for a bus.
        busStop(QColor(220, 30, 30), "🚌"),
        // He's filling up with petrol: the nozzle in his hand, its spout in the car's filler,
        // the hose from the pump to the nozzle.
        {pavement(),
         {{QRect(150, 700, 800, 2000), shape("petrol pump", QColor(220, 40, 40))},
          {QRect(2300, 1300, 1750, 1200), shape("car side", QColor(60, 120, 200))},
          {QRect(900, 1300, 1200, 1150), shape("fuel hose")},
          {QRect(1350, 500, 800, 2250),
           shape("person:man:walk:right:rhand=1.0,0.556:lhand=0.9,0.6", QColor(90, 150, 80))},
          {QRect(2080, 1650, 330, 220), shape("fuel nozzle", QColor(30, 30, 30))}}},
        // They're going to church.
        {park(),
         {{QRect(300, 200, 2200, 2300), glyph("⛪")},
          {QRect(2400, 1200, 1600, 1600), glyph("👫")}}},
    };
    a.variants = {
        // They're crossing the street (American).
        {4, crossing("crosswalk", "walk signal")},
        // They're waiting for a bus (American).
        {5, busStop(QColor(30, 90, 200), "🚍")},
        // They're chatting (without Christian words).
        {7,
         {park(),
          {{QRect(500, 900, 1300, 1900), glyph(kStanding)},
           {QRect(2300, 900, 1300, 1900), glyph(kStanding)},
           {QRect(1500, 100, 1100, 900), glyph("💬")}}}},
    };
    return a;
}

}  // namespace tam::content
