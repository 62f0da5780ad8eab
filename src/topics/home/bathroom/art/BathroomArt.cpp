#include "content/TopicArt.h"
#include "topics/home/art/HeldProps.h"
#include "topics/home/bathroom/Bathroom.h"

namespace tam::content {

namespace {

const char* const kGirl = "person:girl:stand:top=#e070a0:bottom=#f2b6cf:hair=#8a5a2a";
// The girl's place (her hot spot) and the hand that holds the toothbrush by its handle, whose
// head lies at her mouth (the toothbrush's hot spot).
const HeldProp kToothbrushHand{QRect(12350, 4200, 1400, 3600), QPointF(12624, 4750), true};

}  // namespace

SceneArt bathroomArt() {
    using namespace bathroom;
    SceneArt a;
    a.fields = {
        {0, 0, 13935, 4935, QColor(235, 240, 225)},     // the wall
        {0, 4935, 13935, 5064, QColor(175, 165, 150)},  // the floor
    };
    a.grounds = {Wall, Floor};
    const QColor white(245, 245, 248), tile(170, 205, 225), pine(205, 165, 110);
    const ItemArt tiles = shape("tiles", tile);
    const ItemArt towel = shape("towel", QColor(230, 90, 90));
    const ItemArt tap = shape("tap");
    a.items = {
        {Tiles, tiles},
        {TilesBehindToilet, tiles},
        {TilesBehindBath, tiles},
        {Bath, shape("bath", white)},
        {WindowLedge, shape("ledge", pine)},
        {Window, shape("room window", QColor(250, 250, 250))},
        {Radiator, shape("radiator", white)},
        {Bathmat, shape("bathmat", QColor(120, 180, 110))},
        {Bottle, shape("bottle", QColor(60, 190, 170))},
        {Man, shape("bathroom man")},
        {ManLegs, shape("bathroom man legs")},
        // The girl brushing her teeth, the toothbrush in her left hand at her mouth.
        {Girl, ItemArt{QString(), reachingSpec(kGirl, kToothbrushHand), QColor()}},
        {Cabinet, shape("bathroom cabinet", pine)},
        {Basin, shape("basin", white)},
        {BasinPedestal, shape("pedestal", white)},
        {Toilet, shape("toilet bowl", white)},
        {ToiletCistern, shape("cistern", white)},
        {ToiletPaper, glyph("🧻")},
        {ToiletBrush, shape("toilet brush", QColor(90, 150, 210))},
        {Mirror, shape("mirror", QColor(215, 230, 240))},
        {Shower, shape("shower", QColor(90, 160, 230))},
        {Water, shape("water", QColor(120, 185, 235))},
        {Tap, tap},
        {SecondTap, tap},
        {Taps, shape("taps")},
        {Soap, glyph("🧼")},
        {Toothpaste, shape("toothpaste", QColor(70, 130, 220))},
        {Toothbrush, shape("toothbrush head right", QColor(240, 120, 40))},
        {Toothbrushes, shape("toothbrush mug", QColor(250, 220, 90))},
        {Sponge, glyph("🧽")},
        {Boat, glyph("⛵")},
        {Towel, towel},
        {TowelOnHook, towel},
        {TowelOnRadiator, towel},
        {Towels, shape("towel pile", QColor(230, 90, 90))},
        {Comb, shape("comb", QColor(60, 60, 70))},
        {Hairbrush, shape("hairbrush", QColor(150, 90, 50))},
        {RollerBlind, shape("roller blind", QColor(245, 225, 160))},
        {Razor, shape("razor", QColor(60, 160, 150))},
        {FaceFlannel, shape("flannel", QColor(250, 180, 60))},
        {Shelf, shape("shelf", QColor(200, 225, 235))},
    };
    a.aliases = {
        {CombBack, shape("comb", QColor(60, 60, 70))},
    };
    // The man is drawn whole over his head and body; his legs' area draws its own part.
    a.frames = {{Man, QRect(9000, 2700, 1400, 5300)}};
    return a;
}

}  // namespace tam::content
