#pragma once

#include <memory>

#include "engine/TopicDefinition.h"
#include "engine/TopicRules.h"

namespace tam {

namespace depstore {
// The page's things in the record's order; the three floors come last.
enum Item : int {
    Lift,
    Toilets,
    FurnitureDepartment,
    HouseholdDepartment,
    ChildrensDepartment,
    BabyDepartment,
    Cafe,
    NoSmokingSign,
    EmergencyExit,
    MensDepartment,
    Escalator,
    LadiesDepartment,
    MusicDepartment,
    RevolvingDoor,
    FireExtinguisher,
    DiyDepartment,
    ElectricalDepartment,
    HardwareDepartment,
    ToyDepartment,
    FoodDepartment,
    Trolley,
    FirstFloor,
    GroundFloor,
    Basement,
};

// The escalator's other hot spots: the top of the flight up from the ground floor, and the
// flight down to the basement.
enum Spot : int {
    EscalatorUpTop = 30,
    EscalatorDownTop,
    EscalatorDown,
};
}  // namespace depstore

// The Department Store: a store seen in section, its three floors, their departments and
// the lift, the escalators and the exits.
const TopicDefinition& depStoreDefinition();
std::unique_ptr<TopicRules> makeDepStoreRules();

}  // namespace tam
