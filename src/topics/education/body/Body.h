#pragma once

#include <memory>

#include "engine/TopicDefinition.h"
#include "engine/TopicRules.h"

namespace tam {

// The Body: the parts of a standing man and of a woman's face, with the light-cyan patch that
// lies over his back in Writing.
const TopicDefinition& bodyDefinition();
std::unique_ptr<TopicRules> makeBodyRules();

}  // namespace tam
