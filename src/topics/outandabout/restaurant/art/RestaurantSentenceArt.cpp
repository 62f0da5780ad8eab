#include "content/SentenceArt.h"

namespace tam::content {

namespace {

// Things standing on a restaurant table, in front of the wall.
std::vector<FieldArt> onTheTable() {
    return {{0, 0, 4110, 1900, QColor(245, 230, 200)}, {0, 1900, 4110, 1070, QColor(215, 95, 85)}};
}

SentenceArt can(QColor colour, const char* canShape, const char* fruit) {
    return {onTheTable(),
            {{QRect(1000, 300, 1400, 2300), shape(canShape, colour)},
             {QRect(2700, 1500, 900, 900), glyph(fruit)}}};
}

}  // namespace

TopicSentenceArt restaurantSentenceArt() {
    TopicSentenceArt a;
    a.pictures = {
        // That's a cup of tea.
        {onTheTable(), {{QRect(300, 300, 3500, 2400), shape("cup of tea", QColor(175, 85, 15))}}},
        // That's a bowl of rice.
        {onTheTable(),
         {{QRect(800, 500, 2200, 2000), glyph("🍚")},
          {QRect(3000, 1400, 800, 900), glyph("🥢")}}},
        // That's a jar of jam.
        {onTheTable(),
         {{QRect(1100, 300, 1600, 2300), shape("jar", QColor(190, 30, 50))},
          {QRect(2800, 1600, 800, 800), glyph("🍓")}}},
        // That's a box of eggs.
        {onTheTable(), {{QRect(500, 800, 3100, 1600), shape("egg box", QColor(190, 170, 140))}}},
        // That's a can of lemonade.
        can(QColor(200, 230, 120), "drinks can", "🍋"),
        // That's a bottle of coke.
        {onTheTable(), {{QRect(1450, 150, 1200, 2550), shape("cola bottle", QColor(220, 20, 30))}}},
        // That's a glass of orange juice.
        {onTheTable(),
         {{QRect(1000, 400, 1600, 2200), shape("glass", QColor(250, 150, 30))},
          {QRect(2700, 1600, 800, 800), glyph("🍊")}}},
        // That's a carton of milk.
        {onTheTable(), {{QRect(1200, 200, 1700, 2400), shape("carton", QColor(245, 245, 250))}}},
        // That's a tub of yogurt.
        {onTheTable(),
         {{QRect(1000, 500, 1900, 2000), shape("tub", QColor(230, 120, 160))},
          {QRect(2900, 1300, 800, 1000), glyph("🥄")}}},
    };
    // American English: a can of cherry soda.
    a.variants = {{4, can(QColor(150, 20, 40), "cherry soda can", "🍒")}};
    return a;
}

}  // namespace tam::content
