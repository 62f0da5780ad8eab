/*
 * Gives each of the eight sentence pairs one picture on sea blue, pair n being drawn by the shape
 * europe:view:n.
 */
#include "content/SentenceArt.h"

namespace tam::content {

TopicSentenceArt europeSentenceArt() {
    TopicSentenceArt a;
    for (int n = 0; n < 8; ++n)
        a.pictures.push_back(
            {{{0, 0, 4110, 2970, QColor(150, 200, 235)}},
             {{QRect(0, 0, 4110, 2970),
               ItemArt{QString(), QStringLiteral("europe:view:%1").arg(n), QColor()}}}});
    return a;
}

}  // namespace tam::content
