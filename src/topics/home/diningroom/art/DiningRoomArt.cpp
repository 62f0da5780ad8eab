/*
 * Describes how the dining room scene is drawn, as a set of tables keyed by the same item and spot
 * numbers that the page definition uses. Two colour fields form the backdrop, the items get a
 * shape or a glyph each, and the aliases and frames deal with things that have several areas.
 */
#include "content/TopicArt.h"
#include "topics/home/diningroom/DiningRoom.h"

namespace tam::content {

SceneArt diningRoomArt() {
    using namespace diningroom;
    SceneArt a;
    a.fields = {
        {0, 0, 13935, 5655, QColor(235, 220, 200)},    // the wall
        {0, 5655, 13935, 4344, QColor(150, 110, 75)},  // the floor
    };
    // These two are covered by the colour fields above, so they have no entry among the items
    // below.
    a.grounds = {Wall, Floor};
    const QColor wood(160, 105, 60), china(250, 250, 252), silver(190, 195, 205);
    const ItemArt chair = shape("dining chair", wood);
    a.items = {
        {Sideboard, shape("sideboard", wood)},
        {Tablecloth, shape("tablecloth", QColor(250, 250, 245))},
        {Doorway, shape("doorway", QColor(245, 245, 240))},
        {Cabinet, shape("cabinet", wood)},
        {ServingHatch, shape("serving hatch", QColor(200, 160, 110))},
        {Chair, chair},
        {Flowers, glyph("💐")},
        {Vase, shape("vase", QColor(60, 120, 200))},
        {Lampshade, shape("ceiling light", QColor(240, 200, 80))},
        {Stairs, shape("stairs", QColor(190, 150, 110))},
        {Tray, shape("tray", silver)},
        {LightSwitch, shape("light switch", QColor(250, 250, 250))},
        {WineGlasses, shape("wine glasses", QColor(150, 20, 50))},
        {Ornaments, glyph("🦢🐘")},
        {Knife, shape("table knife", silver)},
        {Fork, shape("fork", silver)},
        {Plate, shape("plate")},
        {Spoon, shape("spoon", silver)},
        {Cup, glyph("☕")},
        {Saucer, shape("saucer with teaspoon", china)},
        {MilkJug, shape("jug", china)},
        {Milk, shape("glass of milk", QColor(255, 255, 255))},
        {ButterDish, shape("butter dish", china)},
        {Butter, shape("butter", QColor(250, 220, 90))},
        {SugarBowl, shape("sugar bowl", QColor(120, 170, 230))},
        {Sugar, shape("sugar", QColor(255, 255, 255))},
        {SaltPot, shape("salt pot", china)},
        {PepperMill, shape("pepper mill", wood)},
        {Napkin, shape("napkin", QColor(230, 80, 80))},
        {Banister, shape("banister", QColor(120, 75, 40))},
        {Photograph, shape("photo frame", QColor(200, 170, 90))},
    };
    a.aliases = {{EndChair, chair}, {WallChair, chair}};
    // Adds to the aliases assigned just above, so it must come after that assignment, which
    // replaces the whole table. The spot number becomes part of the name, WomanHead giving "dining
    // family 33", so renumbering the spots changes these names.
    for (int h :
         {WomanHead, WomanPart1, WomanPart2, WomanPart3, ManPart1, ManPart2, ManPart3, GirlPart1,
          GirlPart2, GirlPart3, GirlPart4, GirlPart5, GirlPart6, BoyPart1, BoyPart2, BoyWaist})
        a.aliases[h] = ItemArt{QString(), QStringLiteral("dining family %1").arg(h), QColor()};
    // Boxes that span more than the item's own hot spot. The tablecloth runs from 720 to the far
    // edge of TableclothEnd, 8835 + 400 = 9235, hence the width 8515. These are fixed numbers, so
    // they need changing along with the hot spots.
    a.frames = {
        {Tablecloth, QRect(720, 6000, 8515, 3180)},  // the table with its cloth hanging at the end
        {Tray, QRect(12700, 5010, 1190, 315)},       // the tray and its handle
        {Banister, QRect(11730, 1680, 1290, 2520)},  // the banister down the stairs
    };
    return a;
}

}  // namespace tam::content
