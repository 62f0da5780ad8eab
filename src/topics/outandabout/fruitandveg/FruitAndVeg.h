#pragma once

#include "engine/TopicDefinition.h"

namespace tam {

// Fruit and Vegetables: the fruit in the upper half of the scene, the vegetables below.
const TopicDefinition& fruitAndVegDefinition();

}  // namespace tam
