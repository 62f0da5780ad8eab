#include "content/TopicArt.h"

namespace tam::content {

SceneArt bedroomArt() {
    SceneArt a;
    a.fields = {
        {0, 0, 13935, 4815, QColor(200, 215, 240)},    // the wall
        {0, 4800, 13935, 5199, QColor(185, 140, 95)},  // the floor
    };
    a.grounds = {0, 1, 41};
    const QColor wood(190, 140, 85), pine(215, 175, 120);
    const ItemArt poster = {QString::fromUtf8("🚀"), QStringLiteral("poster"),
                            QColor(250, 240, 120)};
    const ItemArt cd = glyph("💿💿");
    a.items = {
        {2, shape("bed", QColor(90, 150, 220))},
        {3, shape("headboard", wood)},
        {4, shape("wardrobe", pine)},
        {5, shape("chest of drawers", wood)},
        {6, shape("desk", pine)},
        {7, poster},
        {8, shape("curtains", QColor(220, 90, 90))},
        {9, shape("night window", QColor(250, 250, 250))},
        {10, shape("monitor", QColor(50, 50, 55))},
        {11, shape("computer tower", QColor(220, 220, 225))},
        {12, shape("keyboard", QColor(235, 235, 240))},
        {13, shape("computer mouse", QColor(235, 235, 240))},
        {14, shape("moon", QColor(250, 235, 140))},
        {15, shape("stars", QColor(255, 225, 90))},
        {16, shape("table lamp", QColor(250, 215, 120))},
        {17, glyph("⏰")},
        {18, glyph("🎸")},
        {19, glyph("📚")},
        {20, shape("pillow", QColor(250, 250, 255))},
        {21, glyph("🧸")},
        {22, shape("clothes heap")},
        {23, cd},
        {24, shape("hair-dryer", QColor(230, 70, 140))},
        {25, glyph("💼")},
        {26, shape("radio", QColor(200, 60, 50))},
        {27, shape("aerial", QColor(150, 150, 160))},
        {29, shape("light switch", QColor(250, 250, 250))},
        {30, shape("ceiling light", QColor(240, 200, 80))},
        {31, glyph("💡")},
    };
    a.aliases = {
        {49, {QString::fromUtf8("⚽"), QStringLiteral("poster"), QColor(150, 220, 150)}},
        {65, cd},
    };
    // The boy with his guitar before him, and the girl, are drawn part by part.
    a.items[28] = shape("bedroom boy 28");
    for (int h = 59; h <= 64; ++h)
        a.aliases[h] = ItemArt{QString(), QStringLiteral("bedroom boy %1").arg(h), QColor()};
    for (int h = 50; h <= 58; ++h)
        a.aliases[h] = ItemArt{QString(), QStringLiteral("bedroom girl %1").arg(h), QColor()};
    a.frames = {
        {2, QRect(4800, 3840, 3075, 3635)},  // the bed, its side, foot and legs
        {3, QRect(5040, 2880, 2960, 975)},   // the headboard and its post
        {4, QRect(200, 500, 2300, 6000)},    // the wardrobe with its drawer
        {6, QRect(8500, 3800, 3300, 2600)},  // the desk with its drawers and legs
    };
    return a;
}

}  // namespace tam::content
