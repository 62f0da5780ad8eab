#pragma once

#include <memory>

#include "engine/TopicDefinition.h"
#include "engine/TopicRules.h"

namespace tam {

namespace farm {
// The page's items in the record's order.
enum Item : int {
    Sky,
    Barn,
    Windmill,
    Tractor,
    Horse,
    Gate,
    Cow,
    Donkey,
    Pig,
    Pond,
    Duck,
    Hens,
    Scarecrow,
    Field,
    Wall,
    Goat,
    Cockerel,
    Sun,
    Clouds,
    Fence,
    Sheep,
    Goose,
    Turkey,
    Farmer,
    Hay,
    Chicks,
    Huts,
    Bush,
    Mud,
    Grass,
};

// The hot spots above the items: the silent far hills and tree, the wet ground and the
// stone (30 to 33), the parts of a thing and more of a kind; Wall2 to Wall10 are the wall's
// further stretches.
enum Spot : int {
    FarHills = 30,
    FarTree,
    WetGround,
    Stone,
    BarnLeanTo = 40,
    OldBarn,
    BarnDoors,
    GateLeaf2,
    Duck2,
    Duck3,
    Wall2,
    Wall3,
    Wall4,
    Wall5,
    Wall6,
    Wall7,
    Wall8,
    Wall9,
    Wall10,
    Bush2,
    FenceBackRail,
    Goose2,
    RoofCockerel,
    DonkeyTail,
    Cow2,
    Cloud2,
    BarnLoftDoor,
    Mud2,
};
}  // namespace farm

// On the farm: the farmyard under a wide sky, with silent spots over the sky and the grass.
const TopicDefinition& farmDefinition();
std::unique_ptr<TopicRules> makeFarmRules();

}  // namespace tam
