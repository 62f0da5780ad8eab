#pragma once

#include <QString>

#include "content/WorldMaps.h"

namespace tam::content {

// The map of a page by its name (from its art, see TopicArt::map); null for a page that is no
// map.
const MapScene* mapOf(const QString& pageName);

// The source of a record's map table: the hot spots and arrows derived from the map, as the
// page's <Topic>Map.cpp holds them. `topic` names the functions ("europe": europeMapHotSpots).
QString mapTableSource(const MapScene& map, const QString& topic, const QString& header);

}  // namespace tam::content
