#pragma once

#include <memory>

#include "engine/TopicDefinition.h"
#include "engine/TopicRules.h"

namespace tam {

// The Department Store: a store seen in section, its three floors, their departments and
// the lift, the escalators and the exits.
const TopicDefinition& depStoreDefinition();
std::unique_ptr<TopicRules> makeDepStoreRules();

}  // namespace tam
