#pragma once

#include <map>
#include <vector>

#include "engine/TopicDefinition.h"

namespace tam {

// The World map's hot spots (stacking order, the top one first) and the arrows of its
// countries, derived from the map's outlines by tamberlin_maphotspots.
const std::vector<HotSpot>& worldMapHotSpots();
const std::map<int, ItemMarker>& worldMapArrows();
// Which hot spot each point of the map is on: its countries and seas by their outlines.
const HitMap& worldMapHitMap();

}  // namespace tam
