#pragma once

#include "content/WorldMaps.h"

namespace tam::content {

// The atlas map the page's scene, its own shapes and its hot spots are drawn from.
const MapScene& europeMap();

}  // namespace tam::content
