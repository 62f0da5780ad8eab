#pragma once

#include <memory>

#include "engine/TopicDefinition.h"
#include "engine/TopicRules.h"

namespace tam {

// The Clothes Shop: forty garments and accessories on the rails, the shelves and the floor.
const TopicDefinition& clothesDefinition();
std::unique_ptr<TopicRules> makeClothesRules();

// Where a thing stands in the shop, in twips: its hot spot, or a larger place round it where
// the thing is narrower or lower than the place.
HotSpot clothesPlace(int item);
// Where the dress hangs, across its two hot spots, in twips.
HotSpot clothesDressArea();

}  // namespace tam
