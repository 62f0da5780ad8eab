#include "engine/MarkerPictures.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include "platform/twips.h"

namespace tam {

QPixmap markerPicture(const ItemMarker& m) {
    const int w = std::max(1, toPixels(m.width));
    const int h = std::max(1, toPixels(m.height));
    QPixmap pix(w, h);
    pix.fill(Qt::transparent);
    QPainter p(&pix);
    p.setRenderHint(QPainter::Antialiasing, true);
    if (m.picture.isEmpty()) {
        // A red arrow pointing down to the thing below it.
        QPainterPath arrow;
        const qreal cx = w / 2.0;
        arrow.moveTo(cx - w * 0.18, 0);
        arrow.lineTo(cx + w * 0.18, 0);
        arrow.lineTo(cx + w * 0.18, h * 0.5);
        arrow.lineTo(w - 1, h * 0.5);
        arrow.lineTo(cx, h - 1);
        arrow.lineTo(1, h * 0.5);
        arrow.lineTo(cx - w * 0.18, h * 0.5);
        arrow.closeSubpath();
        p.setPen(QPen(QColor(120, 0, 0), 1));
        p.setBrush(QColor(230, 20, 20));
        p.drawPath(arrow);
    } else if (m.picture == QStringLiteral("ironing board")) {
        // No glyph has one: a board on crossed legs, drawn.
        p.setPen(QPen(QColor(255, 200, 0), 3));
        p.setBrush(QColor(255, 255, 160, 140));
        p.drawRoundedRect(QRectF(1.5, 1.5, w - 3, h - 3), 6, 6);
        p.setPen(QPen(QColor(60, 60, 60), std::max(2, h / 24)));
        p.drawLine(QPointF(w * 0.3, h * 0.3), QPointF(w * 0.65, h * 0.95));
        p.drawLine(QPointF(w * 0.65, h * 0.3), QPointF(w * 0.3, h * 0.95));
        QPainterPath board;
        board.moveTo(w * 0.05, h * 0.22);
        board.lineTo(w * 0.8, h * 0.22);
        board.quadTo(w * 0.98, h * 0.26, w * 0.8, h * 0.32);
        board.lineTo(w * 0.05, h * 0.32);
        board.closeSubpath();
        p.setPen(QPen(QColor(40, 60, 120), 1));
        p.setBrush(QColor(90, 130, 220));
        p.drawPath(board);
    } else {
        QFont f(QStringLiteral("Noto Color Emoji"));
        f.setPixelSize(std::max(8, std::min(w, h) - 2));
        p.setFont(f);
        // Highlight behind the cut-out so it stands out from the same thing in the scene.
        p.setPen(QPen(QColor(255, 200, 0), 3));
        p.setBrush(QColor(255, 255, 160, 140));
        p.drawRoundedRect(QRectF(1.5, 1.5, w - 3, h - 3), 6, 6);
        p.drawText(QRect(0, 0, w, h), Qt::AlignCenter, m.picture);
    }
    return pix;
}

}  // namespace tam
