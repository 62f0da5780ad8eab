#pragma once

#include <QPixmap>

#include "engine/TopicDefinition.h"

namespace tam {

// The picture an Arrow marker holds, at the marker's size: the small arrow, or a cut-out of
// the item. A cut-out is the item itself, cut out of the page's scene picture at the marker's
// rectangle and highlighted so that its blinking shows over the same place; without a scene
// picture it is drawn from its picture glyph.
QPixmap markerPicture(const ItemMarker& marker, const QPixmap& scene = QPixmap());

}  // namespace tam
