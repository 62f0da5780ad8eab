#pragma once

#include <QPixmap>
#include <QString>

namespace tam {

// The picture of a Polish button tip in the activity boxes: the words in white on a blue
// ground, drawn by Qt from the text so every Polish letter comes out right. The font
// shrinks until the text fits the size (twips).
QPixmap polishTipPicture(const QString& text, int widthTwips, int heightTwips);

}  // namespace tam
