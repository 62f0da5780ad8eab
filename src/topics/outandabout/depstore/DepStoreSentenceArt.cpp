#include "content/SentenceArt.h"

namespace tam::content {

namespace {

// Inside the store: a wall over the floor.
std::vector<FieldArt> store() {
    return {{0, 0, 4110, 2400, QColor(235, 232, 225)}, {0, 2400, 4110, 570, QColor(170, 160, 150)}};
}

SentenceArt picture(std::vector<SentenceThing> things) {
    return {store(), std::move(things)};
}

}  // namespace

TopicSentenceArt depStoreSentenceArt() {
    TopicSentenceArt a;
    a.pictures = {
        // He's waiting for the lift.
        picture({{QRect(500, 200, 1500, 2550), shape("lift", QColor(150, 155, 165))},
                 {QRect(2300, 700, 900, 2100), shape("person:man:stand")}}),
        // They're having something to drink: sitting at a table, each with a cup in hand.
        picture({{QRect(1500, 1650, 1100, 900), shape("table", QColor(160, 110, 70))},
                 {QRect(1850, 1350, 400, 350), glyph("\xF0\x9F\xA5\xA4")},
                 {QRect(600, 900, 800, 1700), shape("person:woman:sit")},
                 {QRect(2700, 900, 800, 1700), shape("person:man:sit")},
                 {QRect(1050, 1650, 420, 420), glyph("\xE2\x98\x95")},
                 {QRect(2630, 1650, 420, 420), glyph("\xE2\x98\x95")}}),
        // You'd buy towels in the household department.
        picture({{QRect(300, 200, 2400, 2550), shape("household department")},
                 {QRect(2900, 900, 900, 1200), shape("towel", QColor(90, 150, 210))}}),
        // They're looking at clothes.
        picture({{QRect(300, 200, 2200, 2550), shape("ladies' department")},
                 {QRect(2550, 800, 700, 2000), shape("person:woman:back")},
                 {QRect(3250, 800, 700, 2000), shape("person:girl:back")}}),
        // They're coming down the escalator: both stand on its steps, one above the other.
        picture({{QRect(300, 300, 3500, 2300), shape("escalator flight", QColor(180, 185, 195))},
                 {QRect(1050, 130, 500, 1100), shape("person:woman:stand")},
                 {QRect(1950, 642, 500, 1100), shape("person:man:stand")}}),
        // You'd buy a frying pan in the hardware department.
        picture({{QRect(300, 200, 2400, 2550), shape("hardware department")},
                 {QRect(2900, 900, 1000, 1000), glyph("\xF0\x9F\x8D\xB3")}}),
        // You'd buy a hammer in the DIY department.
        picture({{QRect(300, 200, 2400, 2550), shape("DIY department")},
                 {QRect(2900, 900, 1000, 1000), glyph("\xF0\x9F\x94\xA8")}}),
        // She works at the checkout.
        picture({{QRect(1500, 500, 900, 1700), shape("person:woman:stand:top=#d04040")},
                 {QRect(500, 1500, 3100, 1100), shape("box", QColor(120, 90, 60))},
                 {QRect(700, 1000, 700, 600), glyph("\xF0\x9F\x9B\x92")},
                 {QRect(2600, 1050, 600, 450), glyph("\xF0\x9F\x92\xB3")}}),
    };
    return a;
}

}  // namespace tam::content
