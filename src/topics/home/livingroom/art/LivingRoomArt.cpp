#include "content/TopicArt.h"

namespace tam::content {

SceneArt livingRoomArt() {
    SceneArt a;
    a.fields = {
        {0, 0, 13935, 4275, QColor(240, 225, 190)},   // the wallpaper
        {0, 4275, 13935, 5724, QColor(160, 60, 60)},  // the carpet
    };
    a.grounds = {0, 1};
    // The wallpaper's pattern over the whole wall, and the pouffe the boy sits on.
    a.decor = {{QRect(0, 0, 13935, 4275), shape("wallpaper", QColor(240, 225, 190))},
               {QRect(10450, 7800, 1200, 900), shape("pouffe", QColor(150, 95, 55))}};
    const QColor wood(170, 115, 65), fabric(90, 130, 80);
    const ItemArt cushion = shape("cushion", QColor(240, 190, 60));
    a.items = {
        {2, shape("sofa", fabric)},
        {3, shape("door", QColor(200, 150, 95))},
        {4, shape("tv cabinet", wood)},
        {5, shape("armchair", QColor(70, 100, 160))},
        {6, shape("coffee table", wood)},
        {7, shape("person:boy:sit:top=#e05a3a:bottom=#30508a:hair=#4a2a10")},
        {8, shape("person:man:sit:top=#5a8a4a:bottom=#4a4a5a:hair=#2a1a10")},
        {9, shape("person:girl:sit:top=#d060c0:bottom=#503070:hair=#c08040")},
        {10, glyph("🐕")},
        {11, shape("stereo", QColor(60, 60, 70))},
        {12, shape("door handle", QColor(220, 190, 80))},
        {13, glyph("🪴")},
        {14, shape("newspaper", QColor(245, 245, 240))},
        {15, shape("magazines")},
        {16, glyph("✉\uFE0F✉\uFE0F")},
        {17, shape("dog lead", QColor(220, 40, 40))},
        {18, glyph("🚗🧸🚙")},
        {19, shape("telephone table", wood)},
        {20, glyph("☎\uFE0F")},
        {21, shape("television", QColor(40, 40, 45))},
        {22, glyph("📚📚📚")},
        {23, shape("remote control", QColor(30, 30, 35))},
        {24, shape("plugs", QColor(245, 245, 245))},
        {25, shape("lampshade", QColor(250, 215, 120))},
        {26, shape("painting", QColor(190, 150, 60))},
        {27, glyph("🕒")},
        {28, shape("photo frame", QColor(200, 200, 210))},
        {29, glyph("🐈")},
        {30, cushion},
    };
    a.aliases = {
        {34, cushion},
        {51, cushion},
        {52, cushion},
        {49, shape("leg", QColor(120, 110, 100))},  // the lamp's stand
        {50, shape("lamp foot", QColor(90, 85, 80))},
    };
    // Things drawn whole over all their areas.
    a.frames = {
        {2, QRect(3550, 3500, 4800, 2400)},    // the sofa and its arms
        {5, QRect(10450, 3900, 1800, 2400)},   // the armchair and its front
        {6, QRect(5800, 6600, 2600, 1300)},    // the coffee table and its legs
        {7, QRect(10400, 6300, 1300, 2400)},   // the boy sitting on his pouffe
        {8, QRect(4250, 2700, 1300, 4400)},    // the man on the sofa
        {9, QRect(10800, 2700, 1300, 3300)},   // the girl in the armchair
        {14, QRect(4000, 3900, 1700, 800)},    // the newspaper open in his hands
        {21, QRect(12480, 3700, 1125, 1000)},  // the television on its stand
        {22, QRect(12420, 3000, 1335, 585)},   // the books along the shelf
    };
    return a;
}

}  // namespace tam::content
