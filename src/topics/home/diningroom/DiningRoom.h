#pragma once

#include "engine/TopicDefinition.h"

namespace tam {

namespace diningroom {

// The page's items, in the order of its words.
enum Item : int {
    Wall,
    Floor,
    Sideboard,
    Tablecloth,
    Doorway,
    Cabinet,
    ServingHatch,
    Chair,
    Flowers,
    Vase,
    Lampshade,
    Stairs,
    Tray,
    LightSwitch,
    WineGlasses,
    Ornaments,
    Knife,
    Fork,
    Plate,
    Spoon,
    Cup,
    Saucer,
    MilkJug,
    Milk,
    ButterDish,
    Butter,
    SugarBowl,
    Sugar,
    SaltPot,
    PepperMill,
    Napkin,
    Banister,
    Photograph,
};

// The hot spots above the items: further areas of a thing, and the family's parts (no items).
enum Spot : int {
    WomanHead = 33,
    TableclothEnd = 40,
    WomanPart1 = 41,
    WomanPart2 = 42,
    WomanPart3 = 43,
    ManPart1 = 44,
    ManPart2 = 45,
    ManPart3 = 46,
    GirlPart1 = 47,
    GirlPart2 = 48,
    GirlPart3 = 49,
    GirlPart4 = 50,
    GirlPart5 = 51,
    GirlPart6 = 52,
    BoyPart1 = 53,
    BoyPart2 = 54,
    BoyWaist = 55,
    EndChair = 56,
    WallChair = 57,
    TrayHandle = 58,
    BanisterLower = 59,
};

}  // namespace diningroom

// The Dining room: a family at a table laid for a meal, with a doorway onto the stairs; the
// people are named but are no items, and the wall and the floor are never asked.
const TopicDefinition& diningRoomDefinition();

}  // namespace tam
