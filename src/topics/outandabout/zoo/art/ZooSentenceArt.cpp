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
            {{QRect(150, 900, 900, 1400), glyph("🌳")},
             {QRect(1100, 250, 2700, 2500), glyph(utf8)}}};
}

}  // namespace

TopicSentenceArt zooSentenceArt() {
    TopicSentenceArt a;
    a.pictures = {
        animal("🐒"),  // The monkey's got a long tail.
        animal("🐧"),  // The penguin's got a short tail.
        animal("🐍"),  // The snake's got a long tongue.
        animal("🐘"),  // The elephant's got a trunk.
        animal("🐪"),  // The camel's got a hump.
        animal("🦓"),  // The zebra has stripes.
        animal("🐆"),  // The leopard has spots.
        animal("🦒"),  // The giraffe has a long neck.
    };
    return a;
}

}  // namespace tam::content
