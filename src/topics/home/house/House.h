#pragma once

#include <memory>

#include "engine/TopicDefinition.h"
#include "engine/TopicRules.h"

namespace tam {

// House and garden: a house seen from its garden, with the garage, the drive and the patio.
const TopicDefinition& houseDefinition();
std::unique_ptr<TopicRules> makeHouseRules();

}  // namespace tam
