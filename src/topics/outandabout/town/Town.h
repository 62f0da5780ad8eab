#pragma once

#include <memory>

#include "engine/TopicDefinition.h"
#include "engine/TopicRules.h"

namespace tam {

namespace town {
// The page's items in the record's order.
enum Item : int {
    Street,
    BlockOfFlats,
    Hotel,
    Cafe,
    FillingStation,
    Castle,
    Campsite,
    Graveyard,
    Pavement,
    ZebraCrossing,
    Lorry,
    Van,
    FireEngine,
    Ambulance,
    Pedestrian,
    PetrolPump,
    TrafficLights,
    Lamppost,
    BusStop,
    Pram,
    Drain,
    Playground,
    ShoppingBag,
    Wheel,
    Church,
    Steps,
    Grass,
};

// The hot spots above the items: the parts of a thing, a second one of a kind, the walls.
// Wheel (23) is the lorry's first wheel.
enum Spot : int {
    Path = 27,
    Wall1,
    LorryCab,
    LorryCabWindow,
    Wall2,
    Wall3,
    Wall4,
    Wall5,
    Wall6,
    Wall7,
    Wall8,
    Wall9,
    Wall10,
    SideRoad,
    HotelCanopy,
    CafeAwning,
    CafeTable,
    FuelPriceSign,
    Gravestones,
    Pavement1,
    Pavement2,
    Pavement3,
    Pavement4,
    Pavement5,
    Pavement6,
    Pavement7,
    Pavement8,
    Pavement9,
    Pavement10,
    Pavement11,
    Pavement12,
    Pavement13,
    Pavement14,
    Pavement15,
    Pavement16,
    Beacon1,
    Beacon2,
    ZebraCrossing2,
    LorryRearLamp,
    LorryRoofEdge,
    LorryBumper,
    LorryExhaust,
    VanWindscreen,
    VanSideDoor,
    VanBackDoors,
    FireEngineLadder,
    FireEngineCab,
    FireEngineLight,
    FireEngineHoseReel,
    FireEngineLocker,
    AmbulanceCross,
    AmbulanceWindscreen,
    AmbulanceLight,
    PedestrianMan,
    PedestrianBoy,
    PetrolPump2,
    TrafficLights2,
    Lamppost2,
    BusShelter,
    ShoppingBag2,
    LorryWheel2,
    LorryWheel3,
    LorryWheel4,
    ChurchTower,
    AmbulanceWheel1,
    AmbulanceWheel2,
    FireEngineWheel1,
    FireEngineWheel2,
    PramWheel1,
    PramWheel2,
    PramWheel3,
    Spire,
    Steps2,
    ChurchRoof = 101,
    ChurchDoor,
    TowerClock,
};
}  // namespace town

// In town: one record served by two pages, the British `Town` and its American twin
// `Town_USA`, with the church rule (the church exists only with Christian words).
const TopicDefinition& townDefinition();
const TopicDefinition& townUsaDefinition();
std::unique_ptr<TopicRules> makeTownRules();
std::unique_ptr<TopicRules> makeTownUsaRules();

// The picture Arrow(7) takes on the British page when Christian words are left out.
inline constexpr const char* kTownArrow7 = "Town\\Arrow7.bmp";

}  // namespace tam
