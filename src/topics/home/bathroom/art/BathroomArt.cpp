#include "content/TopicArt.h"
#include "topics/home/art/HeldProps.h"

namespace tam::content {

namespace {

const char* const kGirl = "person:girl:stand:top=#e070a0:bottom=#f2b6cf:hair=#8a5a2a";
// The girl's place (her hot spot) and the hand that holds the toothbrush by its handle, whose
// head lies at her mouth (the toothbrush's hot spot).
const HeldProp kToothbrushHand{QRect(12350, 4200, 1400, 3600), QPointF(12624, 4750), true};

}  // namespace

SceneArt bathroomArt() {
    SceneArt a;
    a.fields = {
        {0, 0, 13935, 4935, QColor(235, 240, 225)},     // the wall
        {0, 4935, 13935, 5064, QColor(175, 165, 150)},  // the floor
    };
    a.grounds = {0, 1};
    const QColor white(245, 245, 248), tile(170, 205, 225), pine(205, 165, 110);
    const ItemArt tiles = shape("tiles", tile);
    const ItemArt towel = shape("towel", QColor(230, 90, 90));
    const ItemArt tap = shape("tap");
    a.items = {
        {2, tiles},
        {3, tiles},
        {4, tiles},
        {5, shape("bath", white)},
        {6, shape("ledge", pine)},
        {7, shape("room window", QColor(250, 250, 250))},
        {8, shape("radiator", white)},
        {9, shape("bathmat", QColor(120, 180, 110))},
        {10, shape("bottle", QColor(60, 190, 170))},
        {11, shape("bathroom man")},
        {12, shape("bathroom man legs")},
        // The girl brushing her teeth, the toothbrush in her left hand at her mouth.
        {13, ItemArt{QString(), reachingSpec(kGirl, kToothbrushHand), QColor()}},
        {14, shape("bathroom cabinet", pine)},
        {15, shape("basin", white)},
        {16, shape("pedestal", white)},
        {17, shape("toilet bowl", white)},
        {18, shape("cistern", white)},
        {19, glyph("🧻")},
        {20, shape("toilet brush", QColor(90, 150, 210))},
        {21, shape("mirror", QColor(215, 230, 240))},
        {22, shape("shower", QColor(90, 160, 230))},
        {23, shape("water", QColor(120, 185, 235))},
        {24, tap},
        {25, tap},
        {26, shape("taps")},
        {27, glyph("🧼")},
        {28, shape("toothpaste", QColor(70, 130, 220))},
        {29, shape("toothbrush head right", QColor(240, 120, 40))},
        {30, shape("toothbrush mug", QColor(250, 220, 90))},
        {31, glyph("🧽")},
        {32, glyph("⛵")},
        {33, towel},
        {34, towel},
        {35, towel},
        {36, shape("towel pile", QColor(230, 90, 90))},
        {37, shape("comb", QColor(60, 60, 70))},
        {38, shape("hairbrush", QColor(150, 90, 50))},
        {39, shape("roller blind", QColor(245, 225, 160))},
        {40, shape("razor", QColor(60, 160, 150))},
        {41, shape("flannel", QColor(250, 180, 60))},
        {42, shape("shelf", QColor(200, 225, 235))},
    };
    a.aliases = {
        {43, shape("comb", QColor(60, 60, 70))},
    };
    // The man is drawn whole over his head and body; his legs' area draws its own part.
    a.frames = {{11, QRect(9000, 2700, 1400, 5300)}};
    return a;
}

}  // namespace tam::content
