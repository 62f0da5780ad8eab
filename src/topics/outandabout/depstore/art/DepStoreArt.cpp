#include "content/TopicArt.h"

namespace tam::content {

// The store in section: the first floor, the ground floor and the basement, a concrete slab
// under each, the escalators climbing through them.
SceneArt depStoreArt() {
    SceneArt a;
    const QColor slab(120, 115, 110);
    a.fields = {
        {0, 0, 13935, 2895, QColor(245, 235, 215)},  // the first floor
        {0, 2895, 13935, 105, slab},
        {0, 3000, 13935, 3000, QColor(225, 235, 245)},  // the ground floor
        {0, 6000, 13935, 120, slab},
        {0, 6120, 13935, 2990, QColor(230, 225, 240)},  // the basement
        {0, 9110, 13935, 889, QColor(110, 90, 70)},     // the ground under the store
    };
    a.grounds = {21, 22, 23};
    a.items = {
        {0, shape("lift", QColor(150, 155, 165))},
        {1, shape("toilet door", QColor(120, 150, 190))},
        {2, shape("furniture department")},
        {3, shape("household department")},
        {4, shape("children's department")},
        {5, shape("baby department")},
        {6, shape("store cafe", QColor(160, 110, 70))},
        {7, glyph("🚭")},
        {8, shape("emergency exit", QColor(150, 150, 160))},
        {9, shape("men's department")},
        {10, shape("escalators", QColor(180, 185, 195))},
        {11, shape("ladies' department")},
        {12, shape("music department")},
        {13, shape("revolving door", QColor(120, 120, 130))},
        {14, glyph("🧯")},
        {15, shape("DIY department")},
        {16, shape("electrical department")},
        {17, shape("hardware department")},
        {18, shape("toy department")},
        {19, shape("food department")},
        {20, shape("trolley", QColor(170, 175, 185))},
    };
    // Both flights are drawn at once, over the escalator's four hot spots.
    a.frames[10] = QRect(4680, 2640, 4520, 6460);
    // The fire extinguisher is drawn a little larger than its narrow hot spot.
    a.frames[14] = QRect(3750, 5150, 800, 900);
    return a;
}

}  // namespace tam::content
