/*
 * Draws one blackboard for each Numbers sentence, with the sum as chalk text.
 */
#include "content/SentenceArt.h"

namespace tam::content {

namespace {

const QColor kBoard(40, 90, 60);
const QColor kFrame(150, 100, 50);
const QColor kChalk(245, 245, 235);

// A sum written in chalk on a blackboard.
SentenceArt onTheBoard(const char* utf8) {
    SentenceArt a;
    // The frame fills the picture and comes first; the board laid over it leaves 150 showing on
    // each side. The text box keeps 200 further in.
    a.fields = {{0, 0, 4110, 2970, kFrame}, {150, 150, 3810, 2670, kBoard}};
    a.things = {{QRect(350, 350, 3410, 2270),
                 ItemArt{QString(), QStringLiteral("text:") + QString::fromUtf8(utf8), kChalk}}};
    return a;
}

}  // namespace

TopicSentenceArt numbersSentenceArt() {
    TopicSentenceArt a;
    // Same order as SentencePairs in Numbers.cpp.
    a.pictures = {
        onTheBoard("8 + 2 = 10"),
        onTheBoard("8 \u2212 2 = 6"),
        onTheBoard("8 \u00D7 2 = 16"),
        onTheBoard("8 \u00F7 2 = 4"),
        onTheBoard("8\u00B2 = 64"),
        onTheBoard("9 > 8"),
        onTheBoard("7 < 8"),
        onTheBoard("1 \u00D7 8 = 8\n2 \u00D7 8 = 16\n3 \u00D7 8 = 24\n4 \u00D7 8 = 32"),
    };
    return a;
}

}  // namespace tam::content
