/*
 * Assigns a picture to the farm's numbered spots, either an emoji or a named shape with a colour,
 * and gathers them in one scene description. Background fields give the sky and grass colours, the
 * items cover the vocabulary, and the aliases cover the extra spots. Names such as barn and
 * lean-to are keys in the table from farmShapes(), so renaming one there means changing it here
 * too.
 */
#include "content/TopicArt.h"
#include "topics/outandabout/farm/Farm.h"

namespace tam::content {

namespace {

using namespace farm;

const QColor kSky(160, 205, 245);
const QColor kGrass(120, 185, 80);
const QColor kRed(180, 45, 35);
const QColor kWood(165, 120, 70);
const QColor kStone(160, 155, 145);
const QColor kMud(120, 85, 50);
const QColor kLeaves(60, 130, 50);

// These emoji are named because a second animal of the same kind uses them again, and the two must
// look alike.
const char* const kDuck = "🦆";
const char* const kGoose = "🪿";
const char* const kCow = "🐄";
const char* const kCockerel = "🐓";

}  // namespace

SceneArt farmArt() {
    SceneArt a;
    // The two fields meet at 3100, so no strip between sky and grass stays unpainted.
    a.fields = {
        {0, 0, 13935, 3100, kSky},
        {0, 3100, 13935, 6899, kGrass},
    };
    // Sky has no entry here, as its colour comes from the first field. Repeated emoji stand for
    // the plural words, such as the hens and chicks.
    a.items = {
        {Barn, shape("barn", kRed)},
        {Windmill, shape("windmill", QColor(235, 225, 205))},
        {Tractor, glyph("🚜")},
        {Horse, glyph("🐎")},
        {Gate, shape("gate", kWood)},
        {Cow, glyph(kCow)},
        {Donkey, shape("donkey", QColor(150, 145, 140))},
        {Pig, glyph("🐖")},
        {Pond, shape("pond", QColor(80, 140, 210))},
        {Duck, glyph(kDuck)},
        {Hens, glyph("🐔🐔🐔")},
        {Scarecrow, shape("scarecrow", QColor(70, 90, 160))},
        {Field, shape("field", QColor(150, 110, 70))},
        {Wall, shape("wall", kStone)},
        {Goat, glyph("🐐")},
        {Cockerel, glyph(kCockerel)},
        {Sun, glyph("☀\uFE0F")},
        {Clouds, shape("cloud", QColor(252, 252, 255))},
        {Fence, shape("fence", kWood)},
        {Sheep, glyph("🐑🐑")},
        {Goose, glyph(kGoose)},
        {Turkey, glyph("🦃")},
        {Farmer, shape("person:man:stand:top=#3a5fa0:bottom=#3a5fa0:hat=#d8b050:beard")},
        {Hay, shape("haystack", QColor(225, 190, 80))},
        {Chicks, glyph("🐤🐤")},
        {Huts, glyph("🛖🛖🛖")},
        {Bush, shape("bush", kLeaves)},
        {Mud, shape("mud", kMud)},
        {Grass, shape("grass", kGrass)},
    };
    // The barn's doors, its loft door and the donkey's tail have no entry, because the barn and
    // donkey shapes already draw them.
    a.aliases = {
        {FarHills, shape("hills", QColor(105, 160, 95))},
        {FarTree, glyph("🌳")},
        {WetGround, shape("mud", QColor(140, 110, 70))},
        {Stone, glyph("🪨")},
        {BarnLeanTo, shape("lean-to", kRed)},
        {OldBarn, shape("barn", kRed.darker(115))},
        {Duck2, glyph(kDuck)},
        {Duck3, glyph(kDuck)},
        {Wall2, shape("wall", kStone)},
        {Wall3, shape("wall", kStone)},
        {Wall4, shape("wall", kStone)},
        {Wall5, shape("wall", kStone)},
        {Wall6, shape("wall", kStone)},
        {Wall7, shape("wall", kStone)},
        {Wall8, shape("wall", kStone)},
        {Wall9, shape("wall", kStone)},
        {Wall10, shape("wall", kStone)},
        {GateLeaf2, shape("gate", kWood)},
        {Bush2, shape("bush", kLeaves)},
        {FenceBackRail, shape("fence", kWood)},
        {Goose2, glyph(kGoose)},
        {RoofCockerel, glyph(kCockerel)},
        {Cow2, glyph(kCow)},
        {Cloud2, shape("cloud", QColor(252, 252, 255))},
        {Mud2, shape("mud", kMud)},
    };
    // The sky and the grass are the ground everything stands on; the donkey is drawn whole
    // with its tail.
    a.grounds = {Sky, Grass};
    // The donkey's own spot ends at 2100 and its tail's at 2080 + 320 = 2400, so the frame is 2400
    // - 700 = 1700 wide. Moving either spot means working this out again.
    a.frames[Donkey] = QRect(700, 5200, 1700, 1200);
    return a;
}

}  // namespace tam::content
