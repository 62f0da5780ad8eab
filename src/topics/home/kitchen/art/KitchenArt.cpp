/*
 * Describes the kitchen scene as data keyed by the ids of the kitchen namespace: background,
 * pictures, pictures for secondary spots, and wider frames for things that outgrow their spot.
 * Several shape names, such as "kitchen table", are keys of the table kitchenShapes() returns, so
 * the spelling must match there exactly.
 */
#include "content/TopicArt.h"
#include "topics/home/kitchen/Kitchen.h"

namespace tam::content {

SceneArt kitchenArt() {
    using namespace kitchen;
    SceneArt a;
    a.fields = {
        {0, 0, 13935, 4935, QColor(245, 235, 200)},     // the wall
        {0, 4920, 13935, 5079, QColor(190, 150, 110)},  // the floor
    };
    // Wall and Floor have no entry in the items below; their colours come from the fields above.
    a.grounds = {Wall, Floor};
    const QColor wood(200, 160, 110), white(240, 240, 245), darkWood(160, 110, 60),
        steel(200, 200, 208);
    // The colour reaches the shape's painter, which may use it for one part only: "kitchen broom"
    // tints just the bristles, "glass of water" just the water. The person shapes carry their
    // colours inside the name string instead. The glyphs are literal characters, so the file must
    // stay UTF-8.
    a.items = {
        {Fridge, shape("fridge", white)},
        {Table, shape("kitchen table", darkWood)},
        {Cooker, shape("cooker", white)},
        {Cupboards, shape("cupboards", wood)},
        {Worktop, shape("kitchen worktop", QColor(150, 150, 155))},
        {WashingMachine, shape("washing machine", white)},
        {Shelves, shape("wall shelves", QColor(150, 100, 60))},
        {Woman, shape("person:woman:stand:apron:top=#b03a48:hair=#6b3e1e")},
        {Chair, shape("kitchen chair right", QColor(175, 120, 65))},
        {NoticeBoard, shape("notice board", QColor(190, 140, 90))},
        {Microwave, shape("microwave", QColor(220, 220, 220))},
        {Teapot, glyph("🫖")},
        {Kettle, shape("electric kettle", QColor(200, 205, 215))},
        {Girl, shape("person:girl:stand:top=#e0609a:hair=#d9a441")},
        {Boy, shape("person:boy:stand:summer:top=#2f7fd0:bottom=#404a60:hair=#4a2e18")},
        {Stool, shape("stool", QColor(170, 120, 70))},
        {Mugs, glyph("☕☕☕")},
        {Calendar, glyph("📅")},
        {IroningBoard, shape("kitchen ironing board", QColor(90, 130, 220))},
        {Sink, shape("sink", QColor(200, 205, 215))},
        {Taps, shape("two taps", QColor(190, 195, 205))},
        {Glass, shape("glass of water", QColor(120, 180, 235))},
        {Jug, shape("jug", QColor(120, 170, 230))},
        {Drawer, shape("drawer", wood)},
        {Bin, glyph("🗑\uFE0F")},
        {DishTowel, shape("towel", QColor(220, 60, 60))},
        {Broom, shape("kitchen broom", QColor(220, 180, 60))},
        {VacuumCleaner, shape("vacuum with hose", QColor(200, 40, 40))},
        {Orange, glyph("🍊")},
        {Scales, shape("kitchen scales", QColor(230, 90, 70))},
        {Vegetables, glyph("🥕🥦")},
        {Bowl, glyph("🥣")},
        {Saucepan, glyph("🍲")},
        {FryingPan, glyph("🍳")},
        {Iron, shape("iron", QColor(230, 230, 240))},
    };
    // The "kitchen table" painter draws only the top and its front edge, so without these four
    // legs the table would have none. "frying pan side" takes no colour because its painter uses
    // fixed ones.
    a.aliases = {
        {TableLeg1, shape("leg", darkWood)},
        {TableLeg2, shape("leg", darkWood)},
        {TableLeg3, shape("leg", darkWood)},
        {TableLeg4, shape("leg", darkWood)},
        {CookerHood, shape("cooker hood", steel)},
        {SecondChair, shape("kitchen chair left", QColor(175, 120, 65))},
        {TableVegetables, glyph("🥕🥦")},
        {TableSaucepan, glyph("🍲")},
        {TableFryingPan, shape("frying pan side")},
    };
    // Drawn whole across their hot spots: the people (head, arms, feet), the chairs with their
    // backs, the broom with its head and handle, the vacuum cleaner with hose and cable.
    a.frames = {
        {Woman, QRect(5860, 1920, 1265, 3645)},
        {Girl, QRect(2100, 4300, 1100, 2800)},
        {Boy, QRect(8650, 4800, 900, 2300)},
        {Chair, QRect(850, 5000, 1250, 3300)},
        {SecondChair, QRect(9700, 5000, 1250, 3300)},
        {Broom, QRect(12960, 1965, 960, 4350)},
        {VacuumCleaner, QRect(11100, 7450, 2000, 1650)},
    };
    // Frames are left, top, width, height: the woman's ends at 1920 + 3645 = 5565, below the
    // floor's top edge at 4920, so her feet reach the floor.
    return a;
}

}  // namespace tam::content
