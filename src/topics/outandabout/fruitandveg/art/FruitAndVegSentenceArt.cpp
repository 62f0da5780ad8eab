#include "content/SentenceArt.h"

namespace tam::content {

namespace {

// Sky above a strip of garden earth.
std::vector<FieldArt> garden() {
    return {{0, 0, 4110, 1900, QColor(175, 215, 245)}, {0, 1900, 4110, 1070, QColor(120, 175, 80)}};
}

SentenceThing at(int left, int top, int width, int height, ItemArt art) {
    return {QRect(left, top, width, height), art};
}

}  // namespace

TopicSentenceArt fruitAndVegSentenceArt() {
    TopicSentenceArt a;
    a.pictures = {
        // Apples grow on trees: a tree with apples among its leaves.
        {garden(),
         {at(700, 150, 2700, 2700, glyph("🌳")),
          at(1300, 700, 420, 420, glyph("🍎")),
          at(2300, 600, 420, 420, glyph("🍎")),
          at(1800, 1200, 420, 420, glyph("🍎"))}},
        // Raspberries grow on bushes: a low bush hung with red berries.
        {garden(),
         {at(600, 900, 2900, 1900, shape("bush", QColor(60, 130, 50))),
          at(1000, 1300, 500, 500, shape("raspberries", QColor(210, 30, 70))),
          at(1900, 1100, 500, 500, shape("raspberries", QColor(210, 30, 70))),
          at(2700, 1400, 500, 500, shape("raspberries", QColor(210, 30, 70)))}},
        // Grapes grow on vines: bunches hanging from a vine on its post.
        {garden(),
         {at(300, 300, 3500, 300, shape("leg", QColor(120, 80, 40))),
          at(300, 300, 200, 2600, shape("leg", QColor(120, 80, 40))),
          at(3600, 300, 200, 2600, shape("leg", QColor(120, 80, 40))),
          at(700, 550, 900, 1100, glyph("🍇")),
          at(2400, 550, 900, 1100, glyph("🍇")),
          at(1500, 400, 1000, 600, glyph("🌿"))}},
        // Tomatoes grow on plants: a staked plant with red tomatoes.
        {garden(),
         {at(1300, 300, 1500, 2500, glyph("🌿")),
          at(1400, 1000, 500, 500, glyph("🍅")),
          at(2200, 1400, 500, 500, glyph("🍅")),
          at(1700, 1900, 500, 500, glyph("🍅"))}},
        // Lettuces grow on the ground: a row of lettuces on the earth.
        {garden(),
         {at(200, 1600, 1200, 1200, glyph("🥬")),
          at(1450, 1600, 1200, 1200, glyph("🥬")),
          at(2700, 1600, 1200, 1200, glyph("🥬"))}},
        // Potatoes grow under the ground: the plant above, its potatoes in the earth below.
        {{{0, 0, 4110, 1200, QColor(175, 215, 245)}, {0, 1200, 4110, 1770, QColor(130, 90, 55)}},
         {at(1400, 100, 1300, 1200, glyph("🌿")),
          at(900, 1700, 600, 600, glyph("🥔")),
          at(1800, 2100, 600, 600, glyph("🥔")),
          at(2600, 1600, 600, 600, glyph("🥔"))}},
        // Peas grow in pods: pods on the plant, one open with its peas.
        {garden(),
         {at(300, 200, 1700, 2600, glyph("🌿")),
          at(2100, 700, 1700, 1700, glyph("🫛"))}},
    };
    return a;
}

}  // namespace tam::content
