/*
 * Builds the pictures that go with nine sentences about the house and its garden. Each picture
 * pairs a list of background fields, made by one of three helpers, with a list of things set on
 * them. The things come from two small helpers, one for shapes looked up by name and coloured, the
 * other for emoji glyphs. Fields and things share one canvas, 4110 units wide and 2970 high, so a
 * place can be checked directly against the edges of the fields.
 */
#include "content/SentenceArt.h"

namespace tam::content {

namespace {

// Shared by the backgrounds below, so that sky, grass and wall look the same from picture to
// picture.
const QColor kSky(170, 215, 245);
const QColor kGrass(120, 185, 85);
const QColor kWall(240, 228, 195);

// The garden under the sky.
std::vector<FieldArt> garden() {
    // The grass starts where the sky ends, at 1500, and 1500 + 1470 = 2970 fills the canvas.
    // Moving the horizon means changing three numbers together.
    return {{0, 0, 4110, 1500, kSky}, {0, 1500, 4110, 1470, kGrass}};
}

// The front of the house: its wall, a strip of garden below.
std::vector<FieldArt> houseFront() {
    // The wall's lower edge at 2500 is also where the doorsteps of the two door pictures begin.
    return {{0, 0, 4110, 2500, kWall}, {0, 2500, 4110, 470, kGrass}};
}

// The roof against the sky, the top of the wall below.
std::vector<FieldArt> roofTop() {
    // The wall starts at 2200, while the roofs in the pictures end at 2300 (1100 + 1200 and 1400 +
    // 900), so they overlap it by 100 and no sky shows between.
    return {{0, 0, 4110, 2200, kSky}, {0, 2200, 4110, 770, kWall}};
}

// The grey default serves shapes that bring their own colours: the doorstep's painter, for one,
// ignores the colour it is given.
SentenceThing thing(QRect place, const char* shapeName, QColor c = QColor(180, 180, 180)) {
    return {place, shape(shapeName, c)};
}

// Takes the emoji as UTF-8 bytes. Its colours belong to the glyph, so there is no colour to pass.
SentenceThing picture(QRect place, const char* utf8) {
    return {place, glyph(utf8)};
}

}  // namespace

// Builds a new table on each call.
TopicSentenceArt houseSentenceArt() {
    const QColor red(200, 40, 40);
    TopicSentenceArt a;
    a.pictures = {
        // She's watering the flowers.
        {garden(),
         {thing(QRect(300, 500, 1100, 2300), "person:woman:stand:top=#d05080:hair=#7a4a20"),
          thing(QRect(1250, 1200, 900, 800), "house watering can", QColor(60, 150, 70)),
          thing(QRect(1900, 1750, 2000, 1000), "house flowerbed")}},
        // He's watering the grass.
        {garden(),
         {thing(QRect(300, 500, 1100, 2300), "person:man:stand:top=#3070c0"),
          thing(QRect(900, 1150, 2800, 1650), "house hose", QColor(40, 140, 60))}},
        // He's cutting the grass.
        {garden(),
         {thing(QRect(300, 1950, 1500, 900), "house lawnmower", red),
          thing(QRect(1650, 1500, 800, 850), "house mower handle"),
          thing(QRect(2100, 500, 1100, 2300), "person:man:stand:top=#c06020:hat=#2050a0")}},
        // She's picking flowers.
        {garden(),
         {thing(QRect(300, 600, 1100, 2200), "person:girl:stand:top=#f0a020:hair=#c08030"),
          picture(QRect(1300, 1500, 800, 800), "\xF0\x9F\x92\x90"),
          picture(QRect(2200, 1700, 600, 900), "\xF0\x9F\x8C\xB7"),
          picture(QRect(2800, 1800, 600, 800), "\xF0\x9F\x8C\xBC"),
          picture(QRect(3350, 1700, 600, 900), "\xF0\x9F\x8C\xB7")}},
        // They're climbing a tree.
        {garden(),
         {picture(QRect(800, 100, 2500, 2800), "\xF0\x9F\x8C\xB3"),
          thing(QRect(1150, 900, 600, 1100), "person:boy:armsup:top=#d04040"),
          thing(QRect(2300, 1400, 600, 1100), "person:girl:armsup:top=#7050c0")}},
        // He's working on the roof.
        {roofTop(),
         {thing(QRect(0, 1100, 4110, 1200), "house roof", QColor(170, 70, 50)),
          thing(QRect(1500, 150, 900, 1500), "person:man:armsup:top=#e0a020:hat=#f0d020"),
          picture(QRect(2350, 300, 500, 500), "\xF0\x9F\x94\xA8"),
          picture(QRect(3200, 900, 700, 2000), "\xF0\x9F\xAA\x9C")}},
        // He's knocking on the door.
        {houseFront(),
         {thing(QRect(2300, 400, 1100, 2150), "house front door", QColor(40, 90, 160)),
          thing(QRect(2150, 2500, 1400, 200), "house doorstep"),
          thing(QRect(1500, 500, 1100, 2300), "person:man:wave:top=#408040"),
          thing(QRect(2620, 380, 300, 400), "house knock", QColor(250, 250, 250))}},
        // She's opening the door.
        {houseFront(),
         {thing(QRect(1500, 400, 1300, 2150), "house doorway"),
          thing(QRect(2800, 400, 450, 2150), "house front door", QColor(40, 90, 160)),
          thing(QRect(1450, 2500, 1400, 200), "house doorstep"),
          thing(QRect(1600, 500, 1100, 2300), "person:woman:wave:top=#c03070:hair=#302018")}},
        // Santa's going down the chimney.
        {roofTop(),
         {thing(QRect(0, 1400, 4110, 900), "house roof", QColor(170, 70, 50)),
          thing(QRect(1700, 900, 800, 900), "house chimney"),
          picture(QRect(1500, 50, 1200, 1100), "\xF0\x9F\x8E\x85")}},
    };
    return a;
}

}  // namespace tam::content
