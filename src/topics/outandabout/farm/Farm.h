#pragma once

#include <memory>

#include "engine/TopicDefinition.h"
#include "engine/TopicRules.h"

namespace tam {

// On the farm: the farmyard under a wide sky, with silent spots over the sky and the grass.
const TopicDefinition& farmDefinition();
std::unique_ptr<TopicRules> makeFarmRules();

}  // namespace tam
