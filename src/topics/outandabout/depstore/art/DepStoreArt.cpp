#include "content/TopicArt.h"
#include "topics/outandabout/depstore/DepStore.h"

namespace tam::content {

using namespace depstore;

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
    a.grounds = {FirstFloor, GroundFloor, Basement};
    a.items = {
        {Lift, shape("lift", QColor(150, 155, 165))},
        {Toilets, shape("toilet door", QColor(120, 150, 190))},
        {FurnitureDepartment, shape("furniture department")},
        {HouseholdDepartment, shape("household department")},
        {ChildrensDepartment, shape("children's department")},
        {BabyDepartment, shape("baby department")},
        {Cafe, shape("store cafe", QColor(160, 110, 70))},
        {NoSmokingSign, glyph("🚭")},
        {EmergencyExit, shape("emergency exit", QColor(150, 150, 160))},
        {MensDepartment, shape("men's department")},
        {Escalator, shape("escalators", QColor(180, 185, 195))},
        {LadiesDepartment, shape("ladies' department")},
        {MusicDepartment, shape("music department")},
        {RevolvingDoor, shape("revolving door", QColor(120, 120, 130))},
        {FireExtinguisher, glyph("🧯")},
        {DiyDepartment, shape("DIY department")},
        {ElectricalDepartment, shape("electrical department")},
        {HardwareDepartment, shape("hardware department")},
        {ToyDepartment, shape("toy department")},
        {FoodDepartment, shape("food department")},
        {Trolley, shape("trolley", QColor(170, 175, 185))},
    };
    // Both flights are drawn at once, over the escalator's four hot spots.
    a.frames[Escalator] = QRect(4680, 2640, 4520, 6460);
    // The fire extinguisher is drawn a little larger than its narrow hot spot.
    a.frames[FireExtinguisher] = QRect(3750, 5150, 800, 900);
    return a;
}

}  // namespace tam::content
