#pragma once

#include <memory>

#include "engine/TopicDefinition.h"
#include "engine/TopicRules.h"

namespace tam {

// Transport: vehicles and ways of travelling, numbered 0 to 22 with 12 and 14 naming
// nothing; the review box stands higher for the things low in the scene.
const TopicDefinition& transportDefinition();
std::unique_ptr<TopicRules> makeTransportRules();

}  // namespace tam
