#pragma once

#include "engine/TopicDefinition.h"

namespace tam {

// Transport: vehicles and ways of travelling, numbered 0 to 22 with 12 and 14 naming
// nothing; the review box stands higher for the things low in the scene.
const TopicDefinition& transportDefinition();

}  // namespace tam
