#include "content/SentenceArt.h"

namespace tam::content {

namespace {

const QColor kWall(235, 220, 200);
const QColor kCloth(250, 250, 245);
const QColor kSilver(190, 195, 205);

// Things on the laid table, in front of the dining room wall.
SentenceArt onTheTable(std::vector<SentenceThing> things) {
    return SentenceArt{{{0, 0, 4110, 1700, kWall}, {0, 1700, 4110, 1270, kCloth}},
                       std::move(things)};
}

}  // namespace

TopicSentenceArt diningRoomSentenceArt() {
    TopicSentenceArt a;
    a.pictures = {
        // We eat with a fork.
        onTheTable({{QRect(600, 1300, 2200, 1400), shape("plate")},
                    {QRect(1000, 1350, 1400, 1200), glyph("🍝")},
                    {QRect(2900, 300, 500, 2400), shape("fork", kSilver)}}),
        // We cut with a knife.
        onTheTable({{QRect(600, 1300, 2200, 1400), shape("plate")},
                    {QRect(1000, 1350, 1400, 1200), glyph("🥩")},
                    {QRect(2900, 300, 500, 2400), shape("table knife", kSilver)}}),
        // We stir with a spoon: a hand turns the spoon in the tea, arrows show it going round.
        onTheTable({{QRect(700, 200, 2700, 2600), shape("dining spoon stirring tea")}}),
        // The tea's in the cup: the teapot beside a cup full of tea, no spoon in it.
        onTheTable({{QRect(300, 600, 1700, 1700), glyph("🫖")},
                    {QRect(2200, 1000, 1600, 1700), shape("dining cup of tea")}}),
        // The sugar's in the bowl.
        onTheTable({{QRect(1300, 1000, 1500, 500), shape("sugar", QColor(255, 255, 255))},
                    {QRect(1000, 1300, 2100, 1300), shape("sugar bowl", QColor(120, 170, 230))}}),
        // The ice is in the glass.
        onTheTable({{QRect(1300, 300, 1500, 2400), shape("glass", QColor(170, 215, 240))},
                    {QRect(1650, 1200, 800, 700), glyph("🧊")}}),
        // The straw's in the mug.
        onTheTable({{QRect(2000, 200, 120, 1500), shape("leg", QColor(230, 60, 60))},
                    {QRect(1100, 1000, 1900, 1700), shape("mug", QColor(90, 160, 220))}}),
        // The milk's in the jug.
        onTheTable({{QRect(1200, 500, 1700, 2200), shape("jug", QColor(120, 170, 230))},
                    {QRect(1560, 620, 820, 260), shape("saucer", QColor(255, 255, 255))}}),
    };
    return a;
}

}  // namespace tam::content
