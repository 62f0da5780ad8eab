#include "content/SentenceArt.h"

namespace tam::content {

namespace {

const QColor kSky(190, 220, 245);
const QColor kGrass(130, 190, 100);
const QColor kSnow(245, 248, 252);
const QColor kWall(245, 235, 210);
const QColor kNight(30, 35, 80);

// A day of the year: a calendar sheet beside what the day is known for, indoors.
SentenceArt day(const char* date, const char* things, QColor ground = kWall) {
    SentenceArt a;
    a.fields = {{0, 0, 4110, 2970, ground}};
    a.things = {{QRect(250, 500, 1500, 1900),
                 ItemArt{QString(), QStringLiteral("box"), QColor(255, 255, 255)}},
                {QRect(350, 900, 1300, 1100),
                 ItemArt{QString(), QStringLiteral("text:") + QString::fromUtf8(date),
                         QColor(180, 20, 30)}},
                {QRect(1900, 600, 2000, 1700), glyph(things)}};
    return a;
}

// A season outdoors.
SentenceArt outdoors(QColor ground, const char* things) {
    SentenceArt a;
    a.fields = {{0, 0, 4110, 1600, kSky}, {0, 1600, 4110, 1370, ground}};
    a.things = {{QRect(300, 500, 3500, 2100), glyph(things)}};
    return a;
}

// The leaves fall from the trees in autumn (the fall): a tree turned orange, its leaves
// falling around it.
SentenceArt autumn() {
    SentenceArt a;
    a.fields = {{0, 0, 4110, 1600, kSky}, {0, 1600, 4110, 1370, QColor(200, 160, 90)}};
    a.things = {{QRect(500, 150, 3100, 2600), shape("autumn tree")}};
    return a;
}

}  // namespace

TopicSentenceArt seasonsSentenceArt() {
    TopicSentenceArt a;
    a.pictures = {
        day("25\nXII", "🎄🎁"),        // Christmas Day
        day("1\nIV", "🃏🤡"),          // April Fool's Day
        day("5\nXI", "🔥🎆", kNight),  // Guy Fawkes Night
        day("14\nII", "💘🌹"),         // Valentine's Day
        day("31\nX", "🎃👻", kNight),  // Halloween
        // Daffodils grow in spring: on their stems among their leaves, yellow trumpets out.
        {{{0, 0, 4110, 1600, kSky}, {0, 1600, 4110, 1370, kGrass}},
         {{QRect(300, 700, 3500, 1950), shape("daffodils")}}},
        outdoors(QColor(240, 220, 150), "☀\uFE0F🏖\uFE0F"),
        autumn(),
        outdoors(kSnow, "⛄❄\uFE0F🥶"),  // the cold
    };
    a.variants = {
        // Without Christian words: New Year's Day.
        {0, day("1\nI", "🎆🥂", kNight)},
        // American: Independence Day, and the fall.
        {2, day("4\nVII", "🇺🇸🎆")},
        {7, autumn()},
    };
    return a;
}

}  // namespace tam::content
