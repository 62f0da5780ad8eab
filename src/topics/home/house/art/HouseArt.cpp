#include "content/TopicArt.h"

namespace tam::content {

SceneArt houseArt() {
    const QColor wood(160, 110, 65), leaves(70, 140, 60), grass(120, 185, 85);
    const QColor paving(205, 195, 175), tarmac(105, 105, 110), white(245, 245, 240);
    SceneArt a;
    a.fields = {
        {0, 0, 13935, 1215, QColor(165, 210, 240)},
        {0, 1215, 13935, 8784, grass},
    };
    a.items = {
        {0, shape("house sky", QColor(165, 210, 240))},
        {1, shape("house sea", QColor(60, 120, 190))},
        {2, shape("house hills", QColor(100, 160, 80))},
        {3, shape("house lawn", grass)},
        {4, shape("house roof", QColor(170, 70, 50))},
        {6, shape("house chimney")},
        {7, shape("house aerial")},
        {8, shape("house skylight")},
        {9, shape("house front wall", QColor(240, 228, 195))},
        {10, shape("house balcony")},
        {12, shape("house window")},
        {13, shape("house front door", QColor(40, 90, 160))},
        {14, shape("house letterbox")},
        {15, shape("house doorstep")},
        {16, shape("house flowerbed")},
        {17, shape("house garden wall")},
        {18, shape("house path", paving)},
        {19, shape("house gatepost")},
        {20, shape("house gate", wood)},
        {21, shape("house windowsill")},
        {22, shape("house garage front", QColor(225, 215, 190))},
        {23, shape("house driveway", tarmac)},
        {24, shape("house paving", paving.darker(108))},
        {25, shape("house conservatory")},
        {26, shape("house sunshade", QColor(220, 60, 60))},
        {27, shape("house garden table", white)},
        {28, shape("house garden chair", white)},
        {29, shape("house bush", leaves.lighter(110))},
        {30, shape("house satellite dish")},
        {31, shape("house shed", wood)},
        {32, shape("house hedge", leaves.darker(110))},
        {33, shape("house fence", wood.lighter(115))},
        {34, shape("house tree")},
        {35, shape("house swing", QColor(60, 110, 170))},
        {36, shape("house lawnmower", QColor(200, 40, 40))},
    };
    // The hills' further areas, the path's and the drive's lie under their main art; the other
    // aliases show their part of the thing.
    a.aliases = {
        {41, shape("house lawn", grass)},
        {42, shape("house window")},
        {43, shape("house window")},
        {44, shape("house window")},
        {45, shape("house window")},
        {66, shape("house garden wall")},
        {47, shape("house gatepost")},
        {48, shape("house gatepost")},
        {49, shape("house gate hinged right", wood)},
        {50, shape("house gate", wood)},
        {39, shape("house windowsill")},
        {51, shape("house windowsill")},
        {52, shape("house garage roof")},
        {69, shape("house garage side", QColor(225, 215, 190))},
        {56, shape("house conservatory roof")},
        {57, shape("house conservatory side")},
        {58, shape("house sunshade pole")},
        {59, shape("house garden chair", white)},
        {60, shape("house garden chair", white)},
        {61, shape("house shed roof", QColor(90, 70, 60))},
        {62, shape("house hedge", leaves.darker(110))},
        {63, shape("house hedge", leaves.darker(110))},
        {64, shape("house hedge", leaves.darker(110))},
        {70, shape("house mower handle")},
    };
    // Drawn whole over the item's areas: the curving path, the widening drive, the patio; the
    // garage's side stands beside its front, under the hot spot that takes in both.
    a.frames = {
        {18, QRect(6240, 7200, 2295, 1995)},
        {23, QRect(10650, 7000, 2500, 1450)},
        {24, QRect(0, 7100, 3600, 2050)},
        {69, QRect(12800, 4150, 450, 2850)},  // the garage's side, beside its front
    };
    // The front wall and the grass behind everything are the ground the things stand on; the
    // front lawn shows the grass.
    a.grounds = {3, 9};
    return a;
}

}  // namespace tam::content
