#pragma once

#include <QPixmap>
#include <QString>

namespace tam {

// A tip shown as a picture (the Polish help texts): white text centred on a blue ground,
// drawn as large as the box allows.
QPixmap captionPicture(const QString& text, int widthTwips, int heightTwips);

}  // namespace tam
