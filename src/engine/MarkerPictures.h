#pragma once

#include <QPixmap>

#include "engine/TopicDefinition.h"

namespace tam {

// The picture an Arrow marker holds: the small arrow, or a cut-out of the item drawn from
// its picture glyph, at the marker's size.
QPixmap markerPicture(const ItemMarker& marker);

}  // namespace tam
