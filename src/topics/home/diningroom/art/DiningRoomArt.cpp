#include "content/TopicArt.h"

namespace tam::content {

SceneArt diningRoomArt() {
    SceneArt a;
    a.fields = {
        {0, 0, 13935, 5655, QColor(235, 220, 200)},    // the wall
        {0, 5655, 13935, 4344, QColor(150, 110, 75)},  // the floor
    };
    a.grounds = {0, 1};
    const QColor wood(160, 105, 60), china(250, 250, 252), silver(190, 195, 205);
    const ItemArt chair = shape("dining chair", wood);
    a.items = {
        {2, shape("sideboard", wood)},
        {3, shape("tablecloth", QColor(250, 250, 245))},
        {4, shape("doorway", QColor(245, 245, 240))},
        {5, shape("cabinet", wood)},
        {6, shape("serving hatch", QColor(200, 160, 110))},
        {7, chair},
        {8, glyph("💐")},
        {9, shape("vase", QColor(60, 120, 200))},
        {10, shape("ceiling light", QColor(240, 200, 80))},
        {11, shape("stairs", QColor(190, 150, 110))},
        {12, shape("tray", silver)},
        {13, shape("light switch", QColor(250, 250, 250))},
        {14, shape("wine glasses", QColor(150, 20, 50))},
        {15, glyph("🦢🐘")},
        {16, shape("table knife", silver)},
        {17, shape("fork", silver)},
        {18, shape("plate")},
        {19, shape("spoon", silver)},
        {20, glyph("☕")},
        {21, shape("saucer with teaspoon", china)},
        {22, shape("jug", china)},
        {23, shape("glass of milk", QColor(255, 255, 255))},
        {24, shape("butter dish", china)},
        {25, shape("butter", QColor(250, 220, 90))},
        {26, shape("sugar bowl", QColor(120, 170, 230))},
        {27, shape("sugar", QColor(255, 255, 255))},
        {28, shape("salt pot", china)},
        {29, shape("pepper mill", wood)},
        {30, shape("napkin", QColor(230, 80, 80))},
        {31, shape("banister", QColor(120, 75, 40))},
        {32, shape("photo frame", QColor(200, 170, 90))},
    };
    a.aliases = {{56, chair}, {57, chair}};
    for (int h : {33, 41, 42, 43, 44, 45, 46, 47, 48, 49, 50, 51, 52, 53, 54, 55})
        a.aliases[h] = ItemArt{QString(), QStringLiteral("dining family %1").arg(h), QColor()};
    a.frames = {
        {3, QRect(720, 6000, 8515, 3180)},     // the table with its cloth hanging at the end
        {12, QRect(12700, 5010, 1190, 315)},   // the tray and its handle
        {31, QRect(11730, 1680, 1290, 2520)},  // the banister down the stairs
    };
    return a;
}

}  // namespace tam::content
