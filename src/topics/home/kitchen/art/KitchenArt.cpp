#include "content/TopicArt.h"

namespace tam::content {

SceneArt kitchenArt() {
    SceneArt a;
    a.fields = {
        {0, 0, 13935, 4935, QColor(245, 235, 200)},     // the wall
        {0, 4920, 13935, 5079, QColor(190, 150, 110)},  // the floor
    };
    a.grounds = {0, 1};
    const QColor wood(200, 160, 110), white(240, 240, 245), darkWood(160, 110, 60),
        steel(200, 200, 208);
    a.items = {
        {2, shape("fridge", white)},
        {3, shape("kitchen table", darkWood)},
        {4, shape("cooker", white)},
        {5, shape("cupboards", wood)},
        {6, shape("kitchen worktop", QColor(150, 150, 155))},
        {7, shape("washing machine", white)},
        {8, shape("wall shelves", QColor(150, 100, 60))},
        {9, shape("person:woman:stand:apron:top=#b03a48:hair=#6b3e1e")},
        {10, shape("kitchen chair right", QColor(175, 120, 65))},
        {11, shape("notice board", QColor(190, 140, 90))},
        {12, shape("microwave", QColor(220, 220, 220))},
        {13, glyph("🫖")},
        {14, shape("electric kettle", QColor(200, 205, 215))},
        {15, shape("person:girl:stand:top=#e0609a:hair=#d9a441")},
        {16, shape("person:boy:stand:summer:top=#2f7fd0:bottom=#404a60:hair=#4a2e18")},
        {17, shape("stool", QColor(170, 120, 70))},
        {18, glyph("☕☕☕")},
        {19, glyph("📅")},
        {20, shape("kitchen ironing board", QColor(90, 130, 220))},
        {21, shape("sink", QColor(200, 205, 215))},
        {22, shape("two taps", QColor(190, 195, 205))},
        {23, shape("glass of water", QColor(120, 180, 235))},
        {24, shape("jug", QColor(120, 170, 230))},
        {25, shape("drawer", wood)},
        {26, glyph("🗑\uFE0F")},
        {27, shape("towel", QColor(220, 60, 60))},
        {28, shape("kitchen broom", QColor(220, 180, 60))},
        {29, shape("vacuum with hose", QColor(200, 40, 40))},
        {30, glyph("🍊")},
        {31, shape("kitchen scales", QColor(230, 90, 70))},
        {32, glyph("🥕🥦")},
        {33, glyph("🥣")},
        {34, glyph("🍲")},
        {35, glyph("🍳")},
        {36, shape("iron", QColor(230, 230, 240))},
    };
    a.aliases = {
        {40, shape("leg", darkWood)},
        {41, shape("leg", darkWood)},
        {42, shape("leg", darkWood)},
        {43, shape("leg", darkWood)},
        {44, shape("cooker hood", steel)},
        {45, shape("kitchen chair left", QColor(175, 120, 65))},
        {62, glyph("🥕🥦")},
        {63, glyph("🍲")},
        {64, shape("frying pan side")},
    };
    // Drawn whole across their hot spots: the people (head, arms, feet), the chairs with their
    // backs, the broom with its head and handle, the vacuum cleaner with hose and cable.
    a.frames = {
        {9, QRect(5860, 1920, 1265, 3645)},   {15, QRect(2100, 4300, 1100, 2800)},
        {16, QRect(8650, 4800, 900, 2300)},  {10, QRect(850, 5000, 1250, 3300)},
        {45, QRect(9700, 5000, 1250, 3300)},  {28, QRect(12960, 1965, 960, 4350)},
        {29, QRect(11100, 7450, 2000, 1650)},
    };
    return a;
}

}  // namespace tam::content
