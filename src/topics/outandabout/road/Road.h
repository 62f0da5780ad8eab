#pragma once

#include <memory>

#include "engine/TopicDefinition.h"
#include "engine/TopicRules.h"

namespace tam {

// On the Road: 42 road signs, some only British and some only American; the page shows,
// names, asks and accepts only the signs of the learner's variety.
const TopicDefinition& roadDefinition();
std::unique_ptr<TopicRules> makeRoadRules();

}  // namespace tam
