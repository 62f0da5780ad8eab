#include "content/SentenceArt.h"

namespace tam::content {

namespace {

// A child on the lawn, the pet the sentence tells of beside them: a girl for "She's", a boy
// for "He's".
SentenceArt child(const char* person, QRect petPlace, const char* pet,
                  QColor petColour = QColor(180, 180, 180)) {
    return {
        {{0, 0, 4110, 1400, QColor(170, 215, 245)}, {0, 1400, 4110, 1570, QColor(125, 190, 95)}},
        {{QRect(350, 850, 1100, 1950), shape(person)}, {petPlace, shape(pet, petColour)}}};
}

}  // namespace

TopicSentenceArt petsSentenceArt() {
    TopicSentenceArt a;
    a.pictures = {
        // She's got a goldfish.
        child("person:girl:stand:hair=#e0b050:top=#e05080", QRect(1800, 1000, 1700, 1700),
              "pets goldfish bowl"),
        // He's got a budgie.
        child("person:boy:stand:hair=#503020:top=#3070c0", QRect(1800, 500, 1500, 2200),
              "pets budgie in cage"),
        // He's got a cat.
        child("person:boy:stand:hair=#c06030:top=#40a050", QRect(1800, 900, 1800, 1900),
              "pets cat"),
        // She's got a tortoise.
        child("person:girl:stand:hair=#302018:top=#f0a020", QRect(1800, 1600, 1900, 1200),
              "pets tortoise"),
        // She's got a dog.
        child("person:girl:stand:hair=#a05020:top=#7050c0", QRect(1800, 800, 1900, 2000),
              "pets dog"),
        // He's got a rabbit.
        child("person:boy:stand:hair=#e0c070:top=#d04040", QRect(1900, 900, 1500, 1900),
              "pets rabbit"),
        // She's got a guinea pig.
        child("person:girl:stand:hair=#604030:top=#30a0a0", QRect(1800, 1650, 1900, 1200),
              "pets guinea pig"),
        // She's got a pony.
        child("person:girl:stand:hair=#e0b050:top=#c03070", QRect(1700, 700, 2300, 2100),
              "pets pony", QColor(120, 80, 50)),
        // He's got a snake.
        child("person:boy:stand:hair=#201810:top=#808080", QRect(1700, 1000, 2300, 1800),
              "pets snake tank"),
    };
    return a;
}

}  // namespace tam::content
