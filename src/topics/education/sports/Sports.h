#pragma once

#include <memory>

#include "engine/TopicDefinition.h"
#include "engine/TopicRules.h"

namespace tam {

namespace sports {

// The page's items, by number: the small scenes row by row.
enum Item : int {
    Baseball,
    Climbing,
    Judo,
    Skateboarding,
    Badminton,
    Rugby,
    Diving,
    Football,
    Canoeing,
    Fencing,
    RollerSkating,
    Gymnastics,
    Cricket,
    Tennis,
    Cycling,
    Skiing,
    TableTennis,
    Hockey,
    Sailing,
    Karate,
    HorseRiding,
    Swimming,
    IceHockey,
    Basketball,
    Archery,
    IceSkating,
    Windsurfing,
    Athletics,
    Golf,
    Boxing,
};

}  // namespace sports

// Sports: twenty-nine sports in small scenes; "diving" has a hot spot that is never shown.
const TopicDefinition& sportsDefinition();
std::unique_ptr<TopicRules> makeSportsRules();

}  // namespace tam
