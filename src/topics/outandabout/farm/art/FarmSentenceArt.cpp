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
        young("\xF0\x9F\x90\x84", "\xF0\x9F\x90\x84"),
        // A young horse is a foal.
        young("\xF0\x9F\x90\x8E", "\xF0\x9F\x90\x8E"),
        // A young pig is a piglet.
        young("\xF0\x9F\x90\x96", "\xF0\x9F\x90\x96"),
        // A young sheep is a lamb.
        young("\xF0\x9F\x90\x91", "\xF0\x9F\x90\x91"),
        // A young hen is a chick.
        young("\xF0\x9F\x90\x94", "\xF0\x9F\x90\xA4"),
        // A young duck is a duckling: a drawn duckling with its flat bill and webbed feet by
        // the pond, unlike the chick.
        {{{0, 0, 4110, 1500, QColor(160, 205, 245)},
          {0, 1500, 4110, 1470, QColor(120, 185, 80)},
          {0, 2350, 4110, 620, QColor(80, 150, 215)}},
         {{QRect(200, 500, 2300, 2300), glyph("\xF0\x9F\xA6\x86")},
          {QRect(2700, 1500, 1100, 1000), shape("duckling", QColor(250, 215, 60))}}},
        // A young dog is a puppy.
        young("\xF0\x9F\x90\x95", "\xF0\x9F\x90\xB6", true),
        // A young cat is a kitten.
        young("\xF0\x9F\x90\x88", "\xF0\x9F\x90\xB1", true),
    };
    return a;
}

}  // namespace tam::content
