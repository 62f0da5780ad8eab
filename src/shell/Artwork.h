#pragma once

#include <QColor>
#include <QImage>
#include <QPixmap>
#include <QSize>
#include <QString>

namespace tam::artwork {

// The program's own pictures, drawn when a window first needs them.

// The title panorama: a world map, green land on a cyan sea, kWorldPeriod pixels wide and
// drawn twice side by side, so that any view repeats itself kWorldPeriod pixels further on.
inline constexpr int kPanoramaWidth = 1466;
inline constexpr int kPanoramaHeight = 418;
inline constexpr int kWorldPeriod = 735;
QImage worldPanorama();

// The background the menu's topic titles stand on.
QPixmap menuBackground(QSize size);

// A text as a picture of the given size, in the largest size of the font that fits (up to
// maxPoints): Polish questions are shown this way.
QPixmap textPicture(const QString& text, QSize size, const QString& family, double maxPoints,
                    const QColor& back, const QColor& fore, bool border);

}  // namespace tam::artwork
