#pragma once

#include <map>
#include <vector>

#include "engine/TopicDefinition.h"

namespace tam {

// The Europe map's hot spots (stacking order, the top one first) and the arrows of its
// countries, derived from the map's outlines by tamberlin_maphotspots.
const std::vector<HotSpot>& europeMapHotSpots();
const std::map<int, ItemMarker>& europeMapArrows();
// Which hot spot each point of the map is on: its countries and seas by their outlines.
const HitMap& europeMapHitMap();

}  // namespace tam
