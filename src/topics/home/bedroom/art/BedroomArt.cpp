/*
 * Describes the bedroom scene as data: flat background fields, looks for the items, looks for
 * further hot spots, and frames for things that span several spots. A look is a glyph, a shape
 * name with a colour, or a glyph on a shape, as the posters have. Names such as "bed" are keys of
 * the table that bedroomShapes builds, so a name has to change in both places.
 */
#include "content/TopicArt.h"
#include "topics/home/bedroom/Bedroom.h"

namespace tam::content {

SceneArt bedroomArt() {
    using namespace bedroom;
    SceneArt a;
    // The wall ends at 4815 and the floor starts at 4800, so the fields overlap by 15 units and
    // leave no gap at the seam.
    a.fields = {
        {0, 0, 13935, 4815, QColor(200, 215, 240)},    // the wall
        {0, 4800, 13935, 5199, QColor(185, 140, 95)},  // the floor
    };
    // These three have no entry in items or aliases: the fields above stand for them.
    a.grounds = {Wall, Floor, WallRight};
    const QColor wood(190, 140, 85), pine(215, 175, 120);
    const ItemArt poster = {QString::fromUtf8("🚀"), QStringLiteral("poster"),
                            QColor(250, 240, 120)};
    const ItemArt cd = glyph("💿💿");
    a.items = {
        {Bed, shape("bed", QColor(90, 150, 220))},
        {Headboard, shape("headboard", wood)},
        {Wardrobe, shape("wardrobe", pine)},
        {ChestOfDrawers, shape("chest of drawers", wood)},
        {Desk, shape("desk", pine)},
        {Poster, poster},
        {Curtains, shape("curtains", QColor(220, 90, 90))},
        {Window, shape("night window", QColor(250, 250, 250))},
        {Monitor, shape("monitor", QColor(50, 50, 55))},
        {Computer, shape("computer tower", QColor(220, 220, 225))},
        {Keyboard, shape("keyboard", QColor(235, 235, 240))},
        {Mouse, shape("computer mouse", QColor(235, 235, 240))},
        {Moon, shape("moon", QColor(250, 235, 140))},
        {Stars, shape("stars", QColor(255, 225, 90))},
        {Lamp, shape("table lamp", QColor(250, 215, 120))},
        {AlarmClock, glyph("⏰")},
        {Guitar, glyph("🎸")},
        {Books, glyph("📚")},
        {Pillow, shape("pillow", QColor(250, 250, 255))},
        {TeddyBear, glyph("🧸")},
        {Clothes, shape("clothes heap")},
        {CDs, cd},
        {HairDryer, shape("hair-dryer", QColor(230, 70, 140))},
        {Briefcase, glyph("💼")},
        {Radio, shape("radio", QColor(200, 60, 50))},
        {Aerial, shape("aerial", QColor(150, 150, 160))},
        {LightSwitch, shape("light switch", QColor(250, 250, 250))},
        {Light, shape("ceiling light", QColor(240, 200, 80))},
        {LightBulb, glyph("💡")},
    };
    a.aliases = {
        {SecondPoster, {QString::fromUtf8("⚽"), QStringLiteral("poster"), QColor(150, 220, 150)}},
        {MoreCDs, cd},
    };
    // The boy with his guitar before him, and the girl, are drawn part by part.
    a.items[Boy] = shape("bedroom boy 28");
    // Relies on the boy's spots being consecutive, 59 to 64; his head is the item Boy, 28, and is
    // set above.
    for (int h = BoyBody; h <= BoyRightFoot; ++h)
        a.aliases[h] = ItemArt{QString(), QStringLiteral("bedroom boy %1").arg(h), QColor()};
    for (int h = GirlHead; h <= GirlHand; ++h)
        a.aliases[h] = ItemArt{QString(), QStringLiteral("bedroom girl %1").arg(h), QColor()};
    // Each frame is the union of a thing's hot spots: the bed's right edge is 4800 + 3075 = 7875,
    // where BedFootCorner2 ends (7200 + 675).
    a.frames = {
        {Bed, QRect(4800, 3840, 3075, 3635)},       // the bed, its side, foot and legs
        {Headboard, QRect(5040, 2880, 2960, 975)},  // the headboard and its post
        {Wardrobe, QRect(200, 500, 2300, 6000)},    // the wardrobe with its drawer
        {Desk, QRect(8500, 3800, 3300, 2600)},      // the desk with its drawers and legs
    };
    return a;
}

}  // namespace tam::content
