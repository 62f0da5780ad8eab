#include "content/SentenceArt.h"

namespace tam::content {

namespace {

const QColor kWall(225, 215, 190);
const QColor kPaper(252, 252, 246);

// Writing on a sheet of paper pinned to the classroom wall; the sentences are about writing
// itself, so here the picture is the writing.
SentenceArt onPaper(const char* text, QColor ink, QRect place = QRect(500, 450, 3110, 2070)) {
    return {{{0, 0, 4110, 2970, kWall}, {300, 250, 3510, 2470, kPaper}},
            {{place, ItemArt{QString::fromUtf8(text), QStringLiteral("writing"), ink}}}};
}

}  // namespace

TopicSentenceArt alphabetSentenceArt() {
    TopicSentenceArt a;
    a.pictures = {
        // These are capital or upper case letters.
        onPaper("A B C D E", QColor(200, 30, 30)),
        // These are small or lower case letters.
        onPaper("a b c d e", QColor(30, 70, 190)),
        // These are words.
        onPaper("cat  dog\nsun  tree", QColor(20, 120, 50)),
        // This is a sentence.
        onPaper("The dog runs\nin the park.", QColor(60, 40, 120)),
        // This is a paragraph.
        onPaper("Tom has a red ball. He plays with his dog in the garden. The sun is warm and "
                "the sky is blue. Then they go home for tea.",
                QColor(40, 40, 40), QRect(450, 380, 3210, 2210)),
        // These are punctuation marks.
        onPaper(". , ? ! ; :", QColor(170, 60, 150)),
    };
    return a;
}

}  // namespace tam::content
