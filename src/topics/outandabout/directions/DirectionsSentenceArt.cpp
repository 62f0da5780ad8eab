/*
 * Builds the small pictures that go with the sentences on directions. Each picture is a list of
 * background fields, then a list of things, where a thing is a rectangle with a shape or a
 * character in it. The rectangles are laid out on a ground 4110 wide and 2970 high, which the
 * fields of each picture fill exactly. The street crossing is made first, because it serves both
 * the main list and a changed copy for the American variant.
 */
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

// The spec is read as Latin-1, so it must be a plain shape name, with any options after colons as
// in "person:girl:walk:left". Characters beyond Latin-1 go through glyphAt, which takes UTF-8
// bytes.
SentenceThing at(int left, int top, int width, int height, const char* spec, QColor c) {
    return {QRect(left, top, width, height), ItemArt{QString(), QString::fromLatin1(spec), c}};
}
SentenceThing glyphAt(int left, int top, int width, int height, const char* utf8) {
    return {QRect(left, top, width, height), glyph(utf8)};
}

}  // namespace

TopicSentenceArt directionsSentenceArt() {
    TopicSentenceArt a;
    const SentenceArt crossing = {
        {{0, 0, 4110, 1300, QColor(185, 215, 240)}, {0, 1300, 4110, 1670, QColor(90, 90, 95)}},
        {at(200, 1900, 3700, 900, "zebra", QColor(245, 245, 245)),
         at(1000, 300, 800, 2500, "person:man:stand", QColor(200, 80, 40)),
         at(2200, 400, 750, 2400, "person:woman:stand", QColor(80, 90, 200))}};
    // The order of things matters where they overlap: in the last picture the water-coloured box
    // follows the man, to cover him from 2000 down.
    a.pictures = {
        // She's climbing up a ladder.
        {outdoors(),
         {at(2200, 100, 1500, 2800, "box", QColor(225, 215, 195)),
          at(1200, 100, 1600, 2800, "leaning ladder", QColor(170, 120, 60)),
          at(1500, 700, 900, 1600, "person:woman:back", QColor(200, 60, 90))}},
        // He's falling (coming) down: from the ladder, head first.
        {outdoors(),
         {at(300, 100, 1300, 2700, "leaning ladder", QColor(170, 120, 60)),
          at(1500, 1500, 2300, 1000, "person:man:lie", QColor(60, 120, 200))}},
        // She's jumping over hurdles.
        {outdoors(),
         {at(600, 1900, 900, 800, "fence", QColor(250, 250, 250)),
          at(2500, 1900, 900, 800, "fence", QColor(250, 250, 250)),
          at(1300, 200, 1000, 1800, "person:woman:run", QColor(230, 60, 60))}},
        // She's crawling under the table.
        {{{0, 0, 4110, 1800, QColor(240, 230, 205)}, {0, 1800, 4110, 1170, QColor(190, 150, 100)}},
         {at(500, 900, 3100, 1900, "table", QColor(150, 95, 50)),
          at(1300, 1900, 1500, 800, "person:girl:lie", QColor(240, 160, 40))}},
        crossing,
        // She's looking through a telescope.
        {outdoors(),
         {glyphAt(900, 800, 2200, 2200, "\xF0\x9F\x94\xAD"),
          at(2580, 1370, 600, 1440, "person:girl:walk:left", QColor(100, 60, 160))}},
        // He's jumping into the water.
        {pool(),
         {at(1300, 100, 1200, 1700, "person:man:run:right", QColor(240, 200, 60)),
          glyphAt(2400, 1600, 900, 800, "\xF0\x9F\x92\xA6")}},
        // He's coming out of the water.
        {pool(),
         {at(1600, 200, 900, 2600, "person:man:stand", QColor(240, 200, 60)),
          at(0, 2000, 4110, 970, "box", QColor(70, 150, 220))}},
    };
    // The American street's crosswalk: white bars between two lines.
    SentenceArt street = crossing;
    street.things[0] = at(200, 1900, 3700, 900, "crosswalk", QColor(245, 245, 245));
    // The key is the crossing's place in the pictures, counted from 0, so it must move if a
    // picture is put in before it.
    a.variants[4] = street;
    return a;
}

}  // namespace tam::content
