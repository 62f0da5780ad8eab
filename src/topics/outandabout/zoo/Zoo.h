#pragma once

#include "engine/TopicDefinition.h"

namespace tam {

// The Zoo: twenty-five animals and the zoo's entrance, one hot spot each.
const TopicDefinition& zooDefinition();

}  // namespace tam
