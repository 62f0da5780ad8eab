#include <QPainterPath>

#include "content/kit/ShapeKit.h"

namespace tam::content {

namespace {

// One daffodil: a long green stem with its strap-like leaves, a ring of six pale yellow petals
// and, standing out of it, the deep yellow trumpet, turned a little to the side.
void daffodil(QPainter& p, QPointF foot, qreal height, qreal lean) {
    const QColor stem(70, 140, 60);
    const QPointF head(foot.x() + lean * height * 0.15, foot.y() - height * 0.8);
    QPainterPath s;
    s.moveTo(foot);
    s.quadTo(QPointF(foot.x(), foot.y() - height * 0.5), head);
    p.setBrush(Qt::NoBrush);
    p.setPen(
        QPen(stem.darker(130), std::max<qreal>(2.0, height * 0.04), Qt::SolidLine, Qt::RoundCap));
    p.drawPath(s);
    p.setPen(QPen(stem.darker(140), 1));
    p.setBrush(stem);
    for (qreal side : {-1.0, 1.0}) {
        QPainterPath leaf;
        leaf.moveTo(foot);
        leaf.quadTo(QPointF(foot.x() + side * height * 0.18, foot.y() - height * 0.35),
                    QPointF(foot.x() + side * height * 0.12, foot.y() - height * 0.62));
        leaf.quadTo(QPointF(foot.x() + side * height * 0.06, foot.y() - height * 0.3),
                    QPointF(foot.x() + side * height * 0.02, foot.y()));
        leaf.closeSubpath();
        p.drawPath(leaf);
    }
    const qreal petal = height * 0.13;
    p.setPen(QPen(QColor(200, 170, 40), 1));
    p.setBrush(QColor(255, 235, 110));
    for (int k = 0; k < 6; ++k) {
        p.save();
        p.translate(head);
        p.rotate(k * 60.0);
        p.drawEllipse(QRectF(-petal * 0.4, -petal * 1.1, petal * 0.8, petal * 1.1));
        p.restore();
    }
    // The trumpet, seen from the side: it widens to its frilled mouth.
    const qreal dir = lean >= 0 ? 1 : -1;
    QPainterPath trumpet;
    trumpet.moveTo(head + QPointF(0, -petal * 0.35));
    trumpet.lineTo(head + QPointF(dir * petal * 1.2, -petal * 0.55));
    trumpet.lineTo(head + QPointF(dir * petal * 1.2, petal * 0.55));
    trumpet.lineTo(head + QPointF(0, petal * 0.35));
    trumpet.closeSubpath();
    p.setPen(QPen(QColor(200, 110, 0), 1));
    p.setBrush(QColor(250, 170, 20));
    p.drawPath(trumpet);
    p.drawEllipse(QRectF(head.x() + dir * petal * 1.2 - petal * 0.22, head.y() - petal * 0.6,
                         petal * 0.44, petal * 1.2));
}

// A clump of daffodils growing out of the grass.
void daffodils(QPainter& p, const QRectF& r, const QColor&) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    const struct {
        qreal x, height, lean;
    } flowers[] = {{0.12, 0.78, -1}, {0.3, 0.95, 1},   {0.46, 0.82, -0.6},
                   {0.62, 1.0, 1},   {0.78, 0.8, 0.7}, {0.92, 0.7, -1}};
    for (const auto& f : flowers)
        daffodil(p, QPointF(r.left() + r.width() * f.x, r.bottom()), r.height() * f.height * 0.98,
                 f.lean);
    p.restore();
}

}  // namespace

ShapeTable seasonsShapes() {
    return {{QStringLiteral("daffodils"), &daffodils}};
}

}  // namespace tam::content
