#include "content/SentenceArt.h"

namespace tam::content {

namespace {

// The world with the part a sentence speaks of marked, and what is found or grown there
// beside it.
SentenceArt onTheMap(const char* view, QRect at, const char* utf8) {
    return {{{0, 0, 4110, 2970, QColor(150, 200, 235)}},
            {{QRect(0, 0, 4110, 2970), ItemArt{QString(), QString::fromLatin1(view), QColor()}},
             {at, glyph(utf8)}}};
}

}  // namespace

TopicSentenceArt worldSentenceArt() {
    TopicSentenceArt a;
    a.pictures = {
        onTheMap("world:view:australia", QRect(2700, 1550, 650, 650), "🦘"),
        onTheMap("world:view:china", QRect(3350, 700, 650, 650), "🐼"),
        onTheMap("world:view:arctic", QRect(1700, 500, 700, 700),
                 "🐻\u200D❄\uFE0F"),
        onTheMap("world:view:antarctic", QRect(1750, 1850, 650, 650), "🐧"),
        onTheMap("world:view:africa", QRect(1450, 1250, 650, 650), "🦓"),
        onTheMap("world:view:southamerica", QRect(600, 1600, 650, 650), "☕"),
        onTheMap("world:view:northamerica", QRect(1450, 650, 650, 650), "🌽"),
        onTheMap("world:view:asia", QRect(2700, 1250, 650, 650), "🌾"),
    };
    return a;
}

}  // namespace tam::content
