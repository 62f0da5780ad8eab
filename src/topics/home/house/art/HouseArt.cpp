#include "content/TopicArt.h"
#include "topics/home/house/House.h"

namespace tam::content {

SceneArt houseArt() {
    using namespace tam::house;
    const QColor wood(160, 110, 65), leaves(70, 140, 60), grass(120, 185, 85);
    const QColor paving(205, 195, 175), tarmac(105, 105, 110), white(245, 245, 240);
    SceneArt a;
    a.fields = {
        {0, 0, 13935, 1215, QColor(165, 210, 240)},
        {0, 1215, 13935, 8784, grass},
    };
    a.items = {
        {Sky, shape("house sky", QColor(165, 210, 240))},
        {Sea, shape("house sea", QColor(60, 120, 190))},
        {Hills, shape("house hills", QColor(100, 160, 80))},
        {Grass, shape("house lawn", grass)},
        {Roof, shape("house roof", QColor(170, 70, 50))},
        {Chimney, shape("house chimney")},
        {TelevisionAerial, shape("house aerial")},
        {Skylight, shape("house skylight")},
        {Wall, shape("house front wall", QColor(240, 228, 195))},
        {Balcony, shape("house balcony")},
        {Window, shape("house window")},
        {FrontDoor, shape("house front door", QColor(40, 90, 160))},
        {Letterbox, shape("house letterbox")},
        {Doorstep, shape("house doorstep")},
        {Flowerbed, shape("house flowerbed")},
        {GardenWall, shape("house garden wall")},
        {Path, shape("house path", paving)},
        {Gatepost, shape("house gatepost")},
        {Gate, shape("house gate", wood)},
        {Windowsill, shape("house windowsill")},
        {Garage, shape("house garage front", QColor(225, 215, 190))},
        {Drive, shape("house driveway", tarmac)},
        {Patio, shape("house paving", paving.darker(108))},
        {Conservatory, shape("house conservatory")},
        {Sunshade, shape("house sunshade", QColor(220, 60, 60))},
        {GardenTable, shape("house garden table", white)},
        {GardenChair, shape("house garden chair", white)},
        {Bush, shape("house bush", leaves.lighter(110))},
        {SatelliteDish, shape("house satellite dish")},
        {Shed, shape("house shed", wood)},
        {Hedge, shape("house hedge", leaves.darker(110))},
        {Fence, shape("house fence", wood.lighter(115))},
        {Tree, shape("house tree")},
        {Swing, shape("house swing", QColor(60, 110, 170))},
        {Lawnmower, shape("house lawnmower", QColor(200, 40, 40))},
    };
    // The hills' further areas, the path's and the drive's lie under their main art; the other
    // aliases show their part of the thing.
    a.aliases = {
        {FrontLawn, shape("house lawn", grass)},
        {UpperWindowLeft, shape("house window")},
        {UpperWindowMiddle, shape("house window")},
        {UpperWindowRight, shape("house window")},
        {LowerWindowRight, shape("house window")},
        {SecondGardenWall, shape("house garden wall")},
        {RightGatepost, shape("house gatepost")},
        {LeftGatepost, shape("house gatepost")},
        {SecondGate, shape("house gate hinged right", wood)},
        {SmallGate, shape("house gate", wood)},
        {UpperSillLeft, shape("house windowsill")},
        {UpperSillRight, shape("house windowsill")},
        {GarageRoof, shape("house garage roof")},
        {GarageSide, shape("house garage side", QColor(225, 215, 190))},
        {ConservatoryRoof, shape("house conservatory roof")},
        {ConservatorySide, shape("house conservatory side")},
        {SunshadePole, shape("house sunshade pole")},
        {SecondGardenChair, shape("house garden chair", white)},
        {ThirdGardenChair, shape("house garden chair", white)},
        {ShedRoof, shape("house shed roof", QColor(90, 70, 60))},
        {HedgeTop, shape("house hedge", leaves.darker(110))},
        {HedgeBottomRight, shape("house hedge", leaves.darker(110))},
        {HedgeLeft, shape("house hedge", leaves.darker(110))},
        {LawnmowerHandle, shape("house mower handle")},
    };
    // Drawn whole over the item's areas: the curving path, the widening drive, the patio; the
    // garage's side stands beside its front, under the hot spot that takes in both.
    a.frames = {
        {Path, QRect(6240, 7200, 2295, 1995)},
        {Drive, QRect(10650, 7000, 2500, 1450)},
        {Patio, QRect(0, 7100, 3600, 2050)},
        {GarageSide, QRect(12800, 4150, 450, 2850)},  // the garage's side, beside its front
    };
    // The front wall and the grass behind everything are the ground the things stand on; the
    // front lawn shows the grass.
    a.grounds = {Grass, Wall};
    return a;
}

}  // namespace tam::content
