#pragma once

#include <memory>

#include "engine/TopicDefinition.h"
#include "engine/TopicRules.h"

namespace tam {

namespace time {

// The page's items, by number: the weather, then the clocks.
enum Item : int {
    Hot,
    Cold,
    Sunny,
    Raining,
    Foggy,
    ThunderAndLightning,
    Windy,
    Freezing,
    Snowing,
    Cloudy,
    TwentyToThree,
    QuarterToThree,
    FiveToThree,
    ThreeOClock,
    FivePastThree,
    QuarterPastThree,
    Midday,
    TwentyPastThree,
    HalfPastThree,
    Midnight,
};

}  // namespace time

// Time and weather: ten weather pictures and ten clocks, two item groups; the Quiz does not
// take a click in the group the asked item is not in.
const TopicDefinition& timeDefinition();
std::unique_ptr<TopicRules> makeTimeRules();

// The first clock item; the weather items come before it.
constexpr int kTimeFirstClock = time::TwentyToThree;

}  // namespace tam
