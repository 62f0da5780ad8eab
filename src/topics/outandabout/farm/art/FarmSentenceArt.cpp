#include "content/SentenceArt.h"

namespace tam::content {

namespace {

// A mother and her young in the farmyard: the grown animal large, the young one small
// beside it.
SentenceArt young(const char* grown, const char* little, bool indoors = false) {
    const QColor ground = indoors ? QColor(200, 160, 110) : QColor(120, 185, 80);
    const QColor behind = indoors ? QColor(245, 235, 200) : QColor(160, 205, 245);
    return {{{0, 0, 4110, 1500, behind}, {0, 1500, 4110, 1470, ground}},
            {{QRect(200, 500, 2300, 2300), glyph(grown)},
             {QRect(2700, 1700, 1100, 1100), glyph(little)}}};
}

}  // namespace

TopicSentenceArt farmSentenceArt() {
    TopicSentenceArt a;
    a.pictures = {
        // A young cow is a calf.
        young("🐄", "🐄"),
        // A young horse is a foal.
        young("🐎", "🐎"),
        // A young pig is a piglet.
        young("🐖", "🐖"),
        // A young sheep is a lamb.
        young("🐑", "🐑"),
        // A young hen is a chick.
        young("🐔", "🐤"),
        // A young duck is a duckling: a drawn duckling with its flat bill and webbed feet by
        // the pond, unlike the chick.
        {{{0, 0, 4110, 1500, QColor(160, 205, 245)},
          {0, 1500, 4110, 1470, QColor(120, 185, 80)},
          {0, 2350, 4110, 620, QColor(80, 150, 215)}},
         {{QRect(200, 500, 2300, 2300), glyph("🦆")},
          {QRect(2700, 1500, 1100, 1000), shape("duckling", QColor(250, 215, 60))}}},
        // A young dog is a puppy.
        young("🐕", "🐶", true),
        // A young cat is a kitten.
        young("🐈", "🐱", true),
    };
    return a;
}

}  // namespace tam::content
