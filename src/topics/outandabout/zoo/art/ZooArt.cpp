/*
 * Describes the zoo scene's picture as data: coloured bands for the background, then one picture
 * for each zoo::Item, either an emoji or a named drawing from zooShapes.
 */
#include "content/TopicArt.h"
#include "topics/outandabout/zoo/Zoo.h"

namespace tam::content {

using namespace zoo;

SceneArt zooArt() {
    SceneArt a;
    // The bands meet without a gap, each top being the last top plus its height: the grass starts
    // at 1500 + 1400 = 2900. A changed height moves all the bands below it.
    a.fields = {
        {0, 0, 13935, 1500, QColor(170, 215, 245)},     // the sky
        {0, 1500, 13935, 1400, QColor(225, 200, 130)},  // the plain
        {0, 2900, 13935, 1900, QColor(120, 185, 90)},   // the grass
        {0, 4800, 13935, 200, QColor(150, 140, 130)},   // the pool's edge
        {0, 5000, 13935, 1700, QColor(90, 160, 215)},   // the pool
        {0, 6700, 13935, 200, QColor(150, 140, 130)},
        {0, 6900, 13935, 3099, QColor(210, 195, 165)},  // the path to the entrance
    };
    a.items = {
        {Giraffe, shape("giraffe", QColor(235, 185, 90))},
        {Bear, glyph("🐻")},
        {Zebra, glyph("🦓")},
        {Camel, glyph("🐪")},
        {Crocodile, glyph("🐊")},
        {Wolf, glyph("🐺")},
        {Walrus, shape("walrus", QColor(150, 100, 70))},
        {Elephant, glyph("🐘")},
        {Tiger, glyph("🐅")},
        {Flamingo, shape("flamingo", QColor(245, 130, 170))},
        {Snake, glyph("🐍")},
        {Fox, glyph("🦊")},
        {Seal, glyph("🦭")},
        {Rhinoceros, glyph("🦏")},
        {PolarBear, glyph("🐻\u200D❄\uFE0F")},
        {Kangaroo, shape("kangaroo", QColor(190, 120, 70))},
        {Leopard, glyph("🐆")},
        {Panda, glyph("🐼")},
        {Hippopotamus, glyph("🦛")},
        {Monkey, glyph("🐒")},
        {Pelican, shape("pelican", QColor(250, 250, 250))},
        {Dolphin, glyph("🐬")},
        {Ostrich, shape("ostrich", QColor(35, 35, 35))},
        {Penguin, glyph("🐧")},
        {Lion, glyph("🦁")},
        {Entrance, shape("zoo gate", QColor(60, 120, 60))},
    };
    return a;
}

}  // namespace tam::content
