#include "content/SentenceArt.h"

namespace tam::content {

namespace {

const QColor kSky(150, 200, 245);
const QColor kGrass(120, 180, 90);
const QColor kRoad(110, 110, 115);

// Outdoors: the sky over a road.
std::vector<FieldArt> outdoors() {
    return {{0, 0, 4110, 1900, kSky}, {0, 1900, 4110, 300, kGrass}, {0, 2200, 4110, 770, kRoad}};
}

// Someone on the way to a school, by the way they travel.
SentenceArt toSchool(const char* who, const char* how) {
    return {outdoors(),
            {{QRect(2750, 250, 1200, 1650), glyph("🏫")},
             {QRect(250, 900, 1100, 1200), glyph(who)},
             {QRect(1350, 1050, 1300, 1300), glyph(how)}}};
}

}  // namespace

TopicSentenceArt transportSentenceArt() {
    TopicSentenceArt a;
    a.pictures = {
        // He goes to school by bike.
        toSchool("👦", "🚲"),
        // She goes to school by car.
        toSchool("👧", "🚗"),
        // He goes to school on foot.
        toSchool("👦", "🚶"),
        // They go to school by bus.
        toSchool("👧👦", "🚌"),
        // They're travelling by plane.
        {{{0, 0, 4110, 2970, kSky}},
         {{QRect(300, 300, 2300, 1700), glyph("✈\uFE0F")},
          {QRect(2500, 1700, 1400, 1100), glyph("👫")},
          {QRect(2900, 200, 1000, 700), glyph("☁\uFE0F")}}},
        // They're travelling by train.
        {{{0, 0, 4110, 1500, kSky}, {0, 1500, 4110, 1470, kGrass}},
         {{QRect(200, 1300, 3700, 1100), glyph("🚆🚃🚃")},
          {QRect(2900, 200, 1000, 1000), glyph("👫")}}},
        // She's travelling by taxi.
        {outdoors(),
         {{QRect(600, 1100, 1900, 1700), glyph("🚕")},
          {QRect(2700, 900, 1100, 1300), glyph("👩")}}},
    };
    // American English has its own pictures for the last three sentences.
    a.variants = {
        // The subway train's in the station.
        {4,
         {{{0, 0, 4110, 2970, QColor(95, 75, 60)}, {0, 2300, 4110, 670, QColor(170, 170, 165)}},
          {{QRect(200, 700, 3700, 1500),
            glyph("🚇🚃🚃")}}}},
        // The spaceship's in space.
        {5,
         {{{0, 0, 4110, 2970, QColor(20, 20, 50)}},
          {{QRect(1300, 500, 1500, 2000), glyph("🚀")},
           {QRect(200, 200, 900, 900), glyph("🪐")},
           {QRect(3100, 1900, 800, 800), glyph("⭐")}}}},
        // The cabs are in New York.
        {6,
         {outdoors(),
          {{QRect(300, 100, 1300, 2000), glyph("🗽")},
           {QRect(1700, 200, 2200, 1700), glyph("🏙\uFE0F")},
           {QRect(200, 2150, 3700, 800),
            glyph("🚕🚕🚕")}}}},
    };
    return a;
}

}  // namespace tam::content
