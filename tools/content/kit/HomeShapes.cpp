#include <QLinearGradient>
#include <QPainterPath>

#include "content/kit/ShapeKit.h"

namespace tam::content {

namespace {

// A window of four panes in a painted frame, the sky behind the glass.
void window(QPainter& p, const QRectF& r, const QColor& frame, const QColor& skyTop,
            const QColor& skyBottom) {
    const qreal bar = std::max<qreal>(4, std::min(r.width(), r.height()) * 0.05);
    p.setPen(QPen(frame.darker(140), 1.5));
    p.setBrush(frame);
    p.drawRect(r.adjusted(0.5, 0.5, -0.5, -0.5));
    const QRectF glass = r.adjusted(bar, bar, -bar, -bar);
    QLinearGradient g(glass.topLeft(), glass.bottomLeft());
    g.setColorAt(0, skyTop);
    g.setColorAt(1, skyBottom);
    p.fillRect(glass, g);
    p.fillRect(QRectF(glass.center().x() - bar / 2, glass.top(), bar, glass.height()), frame);
    p.fillRect(QRectF(glass.left(), glass.center().y() - bar / 2, glass.width(), bar), frame);
}

}  // namespace

ShapeTable homeShapes() {
    return {
        // A window by day: light sky behind four panes.
        {QStringLiteral("room window"),
         [](QPainter& p, const QRectF& r, const QColor& c) {
             window(p, r, c, QColor(150, 200, 245), QColor(215, 235, 250));
             p.setPen(QPen(QColor(255, 255, 255, 200), 3));
             p.drawLine(QPointF(r.left() + r.width() * 0.15, r.top() + r.height() * 0.4),
                        QPointF(r.left() + r.width() * 0.3, r.top() + r.height() * 0.15));
         }},
        // A window at night: a dark blue sky behind the panes (the moon and the stars are
        // drawn over it as things of their own).
        {QStringLiteral("night window"),
         [](QPainter& p, const QRectF& r, const QColor& c) {
             window(p, r, c, QColor(15, 25, 70), QColor(40, 60, 120));
         }},
    };
}

}  // namespace tam::content
