#pragma once

#include <memory>

#include "engine/TopicDefinition.h"
#include "engine/TopicRules.h"

namespace tam {

// Hobbies: twenty-five free-time activities in small scenes, with a two-step prompt.
const TopicDefinition& hobbiesDefinition();
std::unique_ptr<TopicRules> makeHobbiesRules();

}  // namespace tam
