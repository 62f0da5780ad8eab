#pragma once

#include <memory>

#include "engine/TopicDefinition.h"
#include "engine/TopicRules.h"

namespace tam {

// Sports: twenty-nine sports in small scenes; "diving" has a hot spot that is never shown.
const TopicDefinition& sportsDefinition();
std::unique_ptr<TopicRules> makeSportsRules();

}  // namespace tam
