#include "content/SentenceArt.h"

namespace tam::content {

namespace {

// One person in the shop, in what the sentence says they wear.
SentenceArt person(const char* who, QColor c) {
    return {
        {{0, 0, 4110, 2300, QColor(235, 225, 215)}, {0, 2300, 4110, 670, QColor(185, 145, 105)}},
        {{QRect(1055, 100, 2000, 2800), shape(who, c)}}};
}

}  // namespace

TopicSentenceArt clothesSentenceArt() {
    TopicSentenceArt a;
    a.pictures = {
        person("woman in a long jumper", QColor(200, 60, 60)),   // She's wearing a long jumper.
        person("woman in a long skirt", QColor(60, 90, 180)),    // She's wearing a long skirt.
        person("woman in a short jumper", QColor(200, 60, 60)),  // She's wearing a short jumper.
        person("woman in a short skirt", QColor(60, 90, 180)),   // She's wearing a short skirt.
        person("man in a big hat", QColor(60, 45, 35)),          // He's wearing a big hat.
        person("man in big shoes", QColor(150, 40, 40)),         // He's wearing big shoes.
        person("man in a small hat", QColor(60, 45, 35)),        // He's wearing a small hat.
        person("woman in small shoes", QColor(150, 40, 40)),     // She's wearing small shoes.
    };
    return a;
}

}  // namespace tam::content
