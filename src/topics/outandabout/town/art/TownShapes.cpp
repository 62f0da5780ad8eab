#include <QPainterPath>

#include "content/kit/ShapeKit.h"

namespace tam::content {

namespace {

// One gravestone: a round-topped slab with a cross-less inscription of lines.
void gravestone(QPainter& p, const QRectF& s, const QColor& c) {
    QPainterPath g;
    g.moveTo(s.left(), s.bottom());
    g.lineTo(s.left(), s.top() + s.width() * 0.5);
    g.arcTo(QRectF(s.left(), s.top(), s.width(), s.width()), 180, -180);
    g.lineTo(s.right(), s.bottom());
    g.closeSubpath();
    p.setPen(QPen(c.darker(160), 1.5));
    p.setBrush(c);
    p.drawPath(g);
    p.setPen(QPen(c.darker(140), 1));
    for (int i = 0; i < 3; ++i) {
        const qreal y = s.top() + s.height() * (0.45 + 0.12 * i);
        p.drawLine(QPointF(s.left() + s.width() * 0.25, y),
                   QPointF(s.right() - s.width() * 0.25, y));
    }
}

}  // namespace

// The town's own drawn things: those a glyph shows too thin or too small for their place.
ShapeTable townShapes() {
    return {
        {QStringLiteral("gravestones"),
         [](QPainter& p, const QRectF& r, const QColor& c) {
             // Grey gravestones in a row, each on its patch of grass.
             const int n = std::max(2, int(r.width() / (r.height() * 0.6) + 0.5));
             const qreal cell = r.width() / n;
             const qreal tall = std::min(r.height() * 0.94, cell * 1.5);
             for (int i = 0; i < n; ++i)
                 gravestone(
                     p, QRectF(r.left() + cell * (i + 0.12), r.bottom() - tall, cell * 0.76, tall),
                     c);
         }},
        {QStringLiteral("tents"),
         [](QPainter& p, const QRectF& r, const QColor& c) {
             // Three ridge tents side by side, each with its open door.
             const qreal cell = r.width() / 3;
             for (int i = 0; i < 3; ++i) {
                 const QRectF t(r.left() + cell * (i + 0.04), r.top() + r.height() * 0.05,
                                cell * 0.92, r.height() * 0.93);
                 QPainterPath tent;
                 tent.moveTo(t.left(), t.bottom());
                 tent.lineTo(t.center().x(), t.top());
                 tent.lineTo(t.right(), t.bottom());
                 tent.closeSubpath();
                 p.setPen(QPen(c.darker(160), 1.5));
                 p.setBrush(i == 1 ? c.darker(115) : c);
                 p.drawPath(tent);
                 QPainterPath door;
                 door.moveTo(t.center().x() - t.width() * 0.15, t.bottom());
                 door.lineTo(t.center().x(), t.top() + t.height() * 0.3);
                 door.lineTo(t.center().x() + t.width() * 0.15, t.bottom());
                 door.closeSubpath();
                 p.setBrush(QColor(60, 40, 30));
                 p.drawPath(door);
             }
         }},
        {QStringLiteral("crosswalk ladder"),
         [](QPainter& p, const QRectF& r, const QColor&) {
             // The American crosswalk: two white lines across the road with broad bars
             // between them.
             p.setPen(Qt::NoPen);
             p.setBrush(QColor(245, 245, 245));
             p.drawRect(part(r, 0.02, 0, 0.1, 1));
             p.drawRect(part(r, 0.88, 0, 0.1, 1));
             for (int i = 0; i < 5; ++i) p.drawRect(part(r, 0.12, 0.02 + 0.2 * i, 0.76, 0.1));
         }},
        {QStringLiteral("street lamp"),
         [](QPainter& p, const QRectF& r, const QColor& c) {
             // A lamp on a tall post, its arm and its light at the top, a broad foot.
             const qreal w = r.width(), h = r.height();
             p.setPen(Qt::NoPen);
             p.setBrush(c);
             p.drawRect(QRectF(r.center().x() - w * 0.22, r.top() + h * 0.04, w * 0.44, h * 0.96));
             p.drawRect(QRectF(r.left() + w * 0.05, r.bottom() - h * 0.06, w * 0.9, h * 0.06));
             p.drawRoundedRect(QRectF(r.left(), r.top(), w, h * 0.07), 3, 3);
             p.setBrush(QColor(255, 235, 140));
             p.drawEllipse(QRectF(r.left() + w * 0.12, r.top() + h * 0.055, w * 0.76, h * 0.035));
         }},
    };
}

}  // namespace tam::content
