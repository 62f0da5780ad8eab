/*
 * Leaves the drawing to polishPicture and only fixes the look of these tips: white Comic Sans MS
 * on dark blue.
 */
#include "engine/PolishTipPicture.h"

#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>

#include "shell/PolishPicture.h"

namespace tam {

QPixmap polishTipPicture(const QString& text, int widthTwips, int heightTwips) {
    return polishPicture(text, widthTwips, heightTwips,
                         PictureLook{QColor(0, 0, 160), Qt::white, false,
                                     QStringLiteral("Comic Sans MS"), 9, 2});
}

}  // namespace tam
