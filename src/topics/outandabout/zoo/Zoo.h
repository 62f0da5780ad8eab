#pragma once

#include <memory>

#include "engine/TopicDefinition.h"
#include "engine/TopicRules.h"

namespace tam {

// The Zoo: twenty-five animals and the zoo's entrance, one hot spot each.
const TopicDefinition& zooDefinition();
std::unique_ptr<TopicRules> makeZooRules();

}  // namespace tam
