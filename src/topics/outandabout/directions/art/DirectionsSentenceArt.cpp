#include "content/SentenceArt.h"

namespace tam::content {

namespace {

std::vector<FieldArt> outdoors() {
    return {{0, 0, 4110, 1900, QColor(185, 215, 240)},
            {0, 1900, 4110, 1070, QColor(140, 195, 100)}};
}
std::vector<FieldArt> pool() {
    return {{0, 0, 4110, 1500, QColor(185, 215, 240)}, {0, 1500, 4110, 1470, QColor(70, 150, 220)}};
}

SentenceThing at(int left, int top, int width, int height, const char* spec, QColor c) {
    return {QRect(left, top, width, height), ItemArt{QString(), QString::fromLatin1(spec), c}};
}
SentenceThing glyphAt(int left, int top, int width, int height, const char* utf8) {
    return {QRect(left, top, width, height), glyph(utf8)};
}

}  // namespace

TopicSentenceArt directionsSentenceArt() {
    TopicSentenceArt a;
    // The road between its two pavements, the crossing from kerb to kerb, the couple half
    // way over it walking towards us.
    const SentenceArt crossing = {
        {{0, 0, 4110, 700, QColor(185, 215, 240)},
         {0, 700, 4110, 400, QColor(195, 195, 190)},
         {0, 1100, 4110, 1500, QColor(85, 85, 90)},
         {0, 2600, 4110, 370, QColor(195, 195, 190)}},
        {at(1300, 1100, 1500, 1500, "zebra", QColor(245, 245, 245)),
         at(1450, 600, 550, 1700, "person:man:stand:stride", QColor(200, 80, 40)),
         at(2050, 650, 520, 1650, "person:woman:stand:stride", QColor(80, 90, 200)),
         at(700, 100, 200, 850, "beacon", QColor(250, 160, 20)),
         at(3300, 2050, 200, 850, "beacon", QColor(250, 160, 20))}};
    a.pictures = {
        // She's climbing up a ladder.
        {outdoors(),
         {at(2200, 100, 1500, 2800, "box", QColor(225, 215, 195)),
          at(1200, 100, 1600, 2800, "leaning ladder", QColor(170, 120, 60)),
          at(1500, 700, 900, 1600, "person:woman:back", QColor(200, 60, 90))}},
        // He's falling (coming) down: off the ladder, his feet slipped from the rungs.
        {outdoors(),
         {at(0, 100, 4110, 2800, "directions falling from ladder", QColor(60, 120, 200))}},
        // She's jumping over hurdles.
        {outdoors(),
         {at(600, 1900, 900, 800, "fence", QColor(250, 250, 250)),
          at(2500, 1900, 900, 800, "fence", QColor(250, 250, 250)),
          at(550, 150, 1000, 1700, "person:woman:run", QColor(230, 60, 60))}},
        // She's crawling under the table.
        {{{0, 0, 4110, 1800, QColor(240, 230, 205)}, {0, 1800, 4110, 1170, QColor(190, 150, 100)}},
         {at(500, 900, 3100, 1900, "table", QColor(150, 95, 50)),
          at(600, 1900, 130, 900, "box", QColor(130, 80, 40)),
          at(3370, 1900, 130, 900, "box", QColor(130, 80, 40)),
          at(1300, 1950, 1500, 800, "directions crawling", QColor(240, 160, 40))}},
        crossing,
        // She's looking through a telescope.
        {outdoors(),
         {glyphAt(900, 800, 2200, 2200, "🔭"),
          at(2580, 1370, 600, 1440, "person:girl:walk:left", QColor(100, 60, 160))}},
        // He's jumping into the water: in mid-air, head first, over the splash.
        {pool(), {at(0, 0, 4110, 2970, "directions diving in", QColor(240, 200, 60))}},
        // He's coming out of the water: up the steps, facing us, dripping.
        {pool(), {at(0, 0, 4110, 2970, "directions stepping out", QColor(240, 200, 60))}},
    };
    // The American street's crosswalk: white bars between two lines.
    SentenceArt street = crossing;
    street.things[0] = at(1300, 1100, 1500, 1500, "crosswalk", QColor(245, 245, 245));
    street.things[3] = at(700, 100, 200, 850, "walk signal", QColor(250, 160, 20));
    street.things[4] = at(3300, 2050, 200, 850, "walk signal", QColor(250, 160, 20));
    a.variants[4] = street;
    return a;
}

}  // namespace tam::content
