#include "engine/PolishTipPicture.h"

#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>

#include "platform/twips.h"

namespace tam {

QPixmap polishTipPicture(const QString& text, int widthTwips, int heightTwips) {
    const QSize size(std::max(1, toPixels(widthTwips)), std::max(1, toPixels(heightTwips)));
    QPixmap pm(size);
    pm.fill(QColor(0, 0, 160));
    QPainter p(&pm);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    p.setPen(Qt::white);

    QFont font(QStringLiteral("Comic Sans MS"));
    const QRectF inner = QRectF(QPointF(0, 0), QSizeF(size)).adjusted(2, 0, -2, 0);
    for (double pt = 9; pt >= 5; pt -= 0.5) {
        font.setPointSizeF(pt);
        const QFontMetricsF m(font);
        if (m.horizontalAdvance(text) <= inner.width() && m.height() <= inner.height() + 2) break;
    }
    p.setFont(font);
    p.drawText(inner, Qt::AlignCenter | Qt::TextDontClip, text);
    return pm;
}

}  // namespace tam
