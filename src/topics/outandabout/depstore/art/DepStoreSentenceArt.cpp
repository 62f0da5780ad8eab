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
        // They're having something to drink: sitting on chairs at a café table, each with
        // a cup in hand.
        picture({{QRect(560, 1250, 880, 1350), shape("cafe chair", QColor(170, 110, 60))},
                 {QRect(2660, 1250, 880, 1350), shape("cafe chair", QColor(170, 110, 60))},
                 {QRect(1450, 1950, 1200, 650), shape("cafe table", QColor(160, 110, 70))},
                 {QRect(1850, 1600, 400, 350), glyph("🥤")},
                 {QRect(600, 900, 800, 1700),
                  shape("person:woman:sit:rhand=0.825,0.565", QColor(200, 80, 120))},
                 {QRect(2700, 900, 800, 1700),
                  shape("person:man:sit:lhand=0.175,0.565", QColor(60, 120, 190))},
                 {QRect(1050, 1650, 420, 420), glyph("☕")},
                 {QRect(2630, 1650, 420, 420), glyph("☕")}}),
        // You'd buy towels in the household department: folded on its shelves.
        picture({{QRect(300, 200, 2400, 2550), shape("household department")},
                 {QRect(2850, 700, 1000, 2050), shape("towel shelves", QColor(120, 170, 200))}}),
        // They're looking at clothes: the woman turns to the rail and takes a dress, her
        // daughter looks on.
        picture({{QRect(300, 200, 2200, 2550), shape("ladies' department")},
                 {QRect(2450, 800, 800, 2000),
                  shape("person:woman:walk:left:lhand=-0.05,0.36:rhand=0.1,0.45",
                        QColor(60, 140, 120))},
                 {QRect(3250, 1000, 650, 1800), shape("person:girl:back", QColor(230, 150, 40))}}),
        // They're coming down the escalator: both stand on its steps, one above the other.
        picture({{QRect(300, 300, 3500, 2300), shape("escalator flight", QColor(180, 185, 195))},
                 {QRect(1050, 130, 500, 1100), shape("person:woman:stand")},
                 {QRect(1950, 642, 500, 1100), shape("person:man:stand")}}),
        // You'd buy a frying pan in the hardware department.
        picture({{QRect(300, 200, 2400, 2550), shape("hardware department")},
                 {QRect(2900, 900, 1000, 1000), glyph("🍳")}}),
        // You'd buy a hammer in the DIY department.
        picture({{QRect(300, 200, 2400, 2550), shape("DIY department")},
                 {QRect(2900, 900, 1000, 1000), glyph("🔨")}}),
        // She works at the checkout: behind its counter with the till, a loaded trolley
        // waiting in front.
        picture({{QRect(2300, 500, 900, 1700), shape("person:woman:stand:top=#d04040")},
                 {QRect(1300, 1500, 2600, 1100), shape("box", QColor(120, 90, 60))},
                 {QRect(1500, 880, 800, 640), shape("till", QColor(150, 155, 165))},
                 {QRect(3200, 1250, 500, 300), glyph("🛍\uFE0F")},
                 {QRect(100, 1500, 1100, 1150), glyph("🛒")}}),
    };
    return a;
}

}  // namespace tam::content
