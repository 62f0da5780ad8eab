#include "content/SentenceArt.h"

namespace tam::content {

namespace {

// An animal in its enclosure: sky above the grass.
std::vector<FieldArt> enclosure() {
    return {{0, 0, 4110, 1700, QColor(170, 215, 245)}, {0, 1700, 4110, 1270, QColor(120, 185, 90)}};
}

// The one animal a sentence is about, large in the middle, a tree beside it.
SentenceArt animal(const char* utf8) {
    return {enclosure(),
            {{QRect(150, 900, 900, 1400), glyph("\xF0\x9F\x8C\xB3")},
             {QRect(1100, 250, 2700, 2500), glyph(utf8)}}};
}

}  // namespace

TopicSentenceArt zooSentenceArt() {
    TopicSentenceArt a;
    a.pictures = {
        animal("\xF0\x9F\x90\x92"),  // The monkey's got a long tail.
        animal("\xF0\x9F\x90\xA7"),  // The penguin's got a short tail.
        animal("\xF0\x9F\x90\x8D"),  // The snake's got a long tongue.
        animal("\xF0\x9F\x90\x98"),  // The elephant's got a trunk.
        animal("\xF0\x9F\x90\xAA"),  // The camel's got a hump.
        animal("\xF0\x9F\xA6\x93"),  // The zebra has stripes.
        animal("\xF0\x9F\x90\x86"),  // The leopard has spots.
        animal("\xF0\x9F\xA6\x92"),  // The giraffe has a long neck.
    };
    return a;
}

}  // namespace tam::content
