#pragma once

#include <memory>

#include "engine/TopicDefinition.h"
#include "engine/TopicRules.h"

namespace tam {

namespace house {

// The page's items, in the order of its words.
enum Item : int {
    Sky,
    Sea,
    Hills,
    Grass,
    Roof,
    EmptyA,  // no word
    Chimney,
    TelevisionAerial,
    Skylight,
    Wall,
    Balcony,
    EmptyB,  // no word
    Window,
    FrontDoor,
    Letterbox,
    Doorstep,
    Flowerbed,
    GardenWall,
    Path,
    Gatepost,
    Gate,
    Windowsill,
    Garage,
    Drive,
    Patio,
    Conservatory,
    Sunshade,
    GardenTable,
    GardenChair,
    Bush,
    SatelliteDish,
    Shed,
    Hedge,
    Fence,
    Tree,
    Swing,
    Lawnmower,
};

// The hot spots above the items: further areas and parts of a thing.
enum Spot : int {
    UpperSillLeft = 39,
    HillsLeft = 40,
    FrontLawn = 41,
    UpperWindowLeft = 42,
    UpperWindowMiddle = 43,
    UpperWindowRight = 44,
    LowerWindowRight = 45,
    PathMiddle = 46,
    RightGatepost = 47,
    LeftGatepost = 48,
    SecondGate = 49,
    SmallGate = 50,
    UpperSillRight = 51,
    GarageRoof = 52,
    DriveMiddle = 53,
    DriveBottom = 54,
    PatioLower = 55,
    ConservatoryRoof = 56,
    ConservatorySide = 57,
    SunshadePole = 58,
    SecondGardenChair = 59,
    ThirdGardenChair = 60,
    ShedRoof = 61,
    HedgeTop = 62,
    HedgeBottomRight = 63,
    HedgeLeft = 64,
    HillsRight = 65,
    SecondGardenWall = 66,
    PathEnd = 67,
    HillsLeftTop = 68,
    GarageSide = 69,
    LawnmowerHandle = 70,
};

}  // namespace house

// House and garden: a house seen from its garden, with the garage, the drive and the patio.
const TopicDefinition& houseDefinition();
std::unique_ptr<TopicRules> makeHouseRules();

}  // namespace tam
