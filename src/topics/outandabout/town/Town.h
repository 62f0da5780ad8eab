#pragma once

#include <memory>

#include "engine/TopicDefinition.h"
#include "engine/TopicRules.h"

namespace tam {

// In town: one record served by two pages, the British `Town` and its American twin
// `Town_USA`, with the church rule (the church exists only with Christian words).
const TopicDefinition& townDefinition();
const TopicDefinition& townUsaDefinition();
std::unique_ptr<TopicRules> makeTownRules();
std::unique_ptr<TopicRules> makeTownUsaRules();

// The picture Arrow(7) takes on the British page when Christian words are left out.
inline constexpr const char* kTownArrow7 = "Town\\Arrow7.bmp";

}  // namespace tam
