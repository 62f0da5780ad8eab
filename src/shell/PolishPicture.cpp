/*
 * Draws one line of text centred on a coloured ground, shrinking the font until it fits. The short
 * overload supplies a tool-tip look and passes it to the full one.
 */
#include "shell/PolishPicture.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QToolTip>

#include "platform/twips.h"

namespace tam {

QPixmap polishPicture(const QString& text, int widthTwips, int heightTwips) {
    return polishPicture(text, widthTwips, heightTwips,
                         PictureLook{QColor(255, 255, 225), Qt::black, true, QString(), 10, 3});
}

QPixmap polishPicture(const QString& text, int widthTwips, int heightTwips, const PictureLook& look) {
    const QSize size(std::max(1, toPixels(widthTwips)), std::max(1, toPixels(heightTwips)));
    QPixmap pm(size);
    pm.fill(look.ground);
    QPainter p(&pm);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    p.setPen(look.text);
    // One less each way, because drawRect's right and bottom lines fall one pixel beyond the
    // rectangle's size.
    if (look.frame) p.drawRect(QRect(QPoint(0, 0), size).adjusted(0, 0, -1, -1));

    QFont font = look.family.isEmpty() ? QToolTip::font() : QFont(look.family);
    const int v = look.frame ? 1 : 0;
    const QRectF inner = QRectF(QPoint(0, 0), size).adjusted(look.margin, v, -look.margin, -v);
    // From 10 points it tries 10, 9.5 and so on to 5; if none fits, 5 stays and the text may
    // overrun the margins.
    for (double pt = look.largestPoints; pt >= 5; pt -= 0.5) {
        font.setPointSizeF(pt);
        const QFontMetricsF m(font);
        if (m.horizontalAdvance(text) <= inner.width() && m.height() <= inner.height() + 2) break;
    }
    p.setFont(font);
    p.drawText(inner, Qt::AlignCenter | Qt::TextDontClip, text);
    return pm;
}

}  // namespace tam
