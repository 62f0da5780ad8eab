#pragma once

#include "engine/TopicDefinition.h"

namespace tam {

// The Kitchen, the reference topic: every role of the page is told on it.
const TopicDefinition& kitchenDefinition();

}  // namespace tam
