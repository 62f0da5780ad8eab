#include "content/SentenceArt.h"

namespace tam::content {

namespace {

std::vector<FieldArt> room() {
    return {{0, 0, 4110, 2400, QColor(225, 232, 240)}, {0, 2400, 4110, 570, QColor(205, 175, 130)}};
}

// The door the two whole figures stand beside, on the wall where it meets the floor.
SentenceThing door() {
    return {QRect(150, 560, 1980, 1980), glyph("🚪")};
}

// One person's head and shoulders, large in the middle.
SentenceArt portrait(const char* shapeName) {
    return {{{0, 0, 4110, 2970, QColor(225, 232, 240)}},
            {{QRect(855, 150, 2400, 2820), shape(shapeName)}}};
}

}  // namespace

TopicSentenceArt bodySentenceArt() {
    TopicSentenceArt a;
    a.pictures = {
        portrait("body long straight hair"),   // She's got long, straight hair.
        portrait("body long curly hair"),      // She's got long, curly hair.
        portrait("body short straight hair"),  // She's got short, straight hair.
        portrait("body short curly hair"),     // He's got short, curly hair.
        portrait("body bald"),                 // He's got no hair. He's bald.
        // He's tall and thin: beside a door he reaches above its top.
        {room(), {door(), {QRect(2300, 150, 900, 2700), shape("body tall thin man")}}},
        // She's short and fat: beside the same door she reaches its middle.
        {room(), {door(), {QRect(2150, 1500, 1500, 1350), shape("body short fat woman")}}},
        portrait("body long beard"),  // He's got a long beard.
        portrait("body glasses"),     // She's wearing glasses, her hair in a bun.
    };
    return a;
}

}  // namespace tam::content
