#include "shell/PolishPicture.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QToolTip>

#include "platform/twips.h"

namespace tam {

QPixmap polishPicture(const QString& text, int widthTwips, int heightTwips) {
    const QSize size(std::max(1, toPixels(widthTwips)), std::max(1, toPixels(heightTwips)));
    QPixmap pm(size);
    pm.fill(QColor(255, 255, 225));
    QPainter p(&pm);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    p.setPen(Qt::black);
    p.drawRect(QRect(QPoint(0, 0), size).adjusted(0, 0, -1, -1));

    QFont font = QToolTip::font();
    const QRectF inner = QRectF(QPoint(0, 0), size).adjusted(3, 1, -3, -1);
    for (double pt = 10; pt >= 5; pt -= 0.5) {
        font.setPointSizeF(pt);
        const QFontMetricsF m(font);
        if (m.horizontalAdvance(text) <= inner.width() && m.height() <= inner.height() + 2) break;
    }
    p.setFont(font);
    p.drawText(inner, Qt::AlignCenter | Qt::TextDontClip, text);
    return pm;
}

}  // namespace tam
