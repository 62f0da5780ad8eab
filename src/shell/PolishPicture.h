#pragma once

#include <QPixmap>
#include <QString>

namespace tam {

// A Polish text shown as a picture in the look of a tool tip, for the places where a tip
// appears as a picture near the pointer. Drawn by Qt from the text, so every Polish letter
// comes out right; the font shrinks until the text fits the size (twips).
QPixmap polishPicture(const QString& text, int widthTwips, int heightTwips);

}  // namespace tam
