#include "content/SentenceArt.h"

namespace tam::content {

namespace {

// One dress on its hanger against the wardrobe's back.
SentenceArt dress(const char* kind, QColor c) {
    SentenceArt a;
    a.fields = {{0, 0, 4110, 2970, QColor(235, 225, 205)}};
    a.things = {{QRect(805, 150, 2500, 2700), shape(kind, c)}};
    return a;
}

}  // namespace

TopicSentenceArt shapeSentenceArt() {
    TopicSentenceArt a;
    a.pictures = {
        dress("dress", QColor(20, 35, 115)),    // dark blue
        dress("dress", QColor(155, 205, 250)),  // pale blue
        dress("dress", QColor(0, 85, 35)),      // dark green
        dress("dress", QColor(170, 232, 165)),  // pale green
        dress("spotted dress", QColor(215, 20, 30)), dress("spotted dress", QColor(20, 20, 20)),
        dress("striped dress", QColor(215, 20, 30)), dress("striped dress", QColor(20, 20, 20)),
    };
    return a;
}

}  // namespace tam::content
