#pragma once

#include "engine/TopicDefinition.h"

namespace tam {

// Pets: twenty-one pet animals, one hot spot each, every one framed by a black outline.
// The page does nothing beyond the reference page, so it has no rules of its own.
const TopicDefinition& petsDefinition();

}  // namespace tam
