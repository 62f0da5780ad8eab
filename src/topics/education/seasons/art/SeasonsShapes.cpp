/*
 * Draws two pictures in code, a clump of daffodils and an autumn tree, and offers them by name in
 * a table of drawing functions. Both place their parts as fractions of the rectangle they are
 * given, so they scale with it, and both save and restore the painter around their work. Later
 * parts cover earlier ones, so the order of drawing makes the picture: stem, leaves, petals,
 * trumpet for a flower, and trunk, crown, loose leaves for the tree.
 */
#include <QPainterPath>

#include "content/kit/ShapeKit.h"

namespace tam::content {

namespace {

// One daffodil: a long green stem with its strap-like leaves, a ring of six pale yellow petals
// and, standing out of it, the deep yellow trumpet, turned a little to the side.
void daffodil(QPainter& p, QPointF foot, qreal height, qreal lean) {
    const QColor stem(70, 140, 60);
    // Heights are subtracted because y grows downwards. With the foot at 100, 200, a height of 200
    // and a lean of -1, the head is at 70, 40.
    const QPointF head(foot.x() + lean * height * 0.15, foot.y() - height * 0.8);
    QPainterPath s;
    // The control point lies straight above the foot, so the stem leaves the ground upright and
    // bends only towards the head. The brush is switched off below because drawPath() would
    // otherwise fill the area between the curve and its chord.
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
        // Each petal is an ellipse standing on the origin, so moving the origin to the head and
        // turning by 60 degrees a time makes the ring. Without the save and restore, the moves and
        // turns would add up from petal to petal.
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
    // The topmost petal tip reaches 0.8 + 1.1 * 0.13 = 0.943 of a flower's height, so even the
    // tallest one stays below the top of the rectangle.
    for (const auto& f : flowers)
        daffodil(p, QPointF(r.left() + r.width() * f.x, r.bottom()), r.height() * f.height * 0.98,
                 f.lean);
    p.restore();
}

// A tree in autumn: its crown turned orange and brown, its leaves falling through the air to
// the ground around it.
void autumnTree(QPainter& p, const QRectF& r, const QColor&) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    // Turns fractions into a point of the rectangle: 0, 0 is the top left corner and y = 1.0 is
    // the ground.
    const auto at = [&r](qreal x, qreal y) {
        return QPointF(r.left() + r.width() * x, r.top() + r.height() * y);
    };
    p.setPen(QPen(QColor(80, 50, 25), 1));
    p.setBrush(QColor(120, 80, 40));
    // The trunk's top at 0.45 ends up hidden, because the main crown ellipse, drawn later, reaches
    // down to about 0.3 + 0.2 = 0.5.
    p.drawPolygon(QPolygonF({at(0.33, 1.0), at(0.47, 1.0), at(0.44, 0.45), at(0.36, 0.45)}));
    const QColor leaves[] = {QColor(225, 120, 30), QColor(200, 70, 30), QColor(235, 175, 50),
                             QColor(170, 95, 40)};
    const struct {
        qreal x, y, rx, ry;
    } crown[] = {{0.4, 0.3, 0.22, 0.2},
                 {0.25, 0.38, 0.15, 0.13},
                 {0.55, 0.38, 0.15, 0.13},
                 {0.4, 0.16, 0.15, 0.12}};
    // One colour for each crown ellipse, so both arrays need four entries.
    for (int k = 0; k < 4; ++k) {
        p.setPen(QPen(leaves[k].darker(130), 1));
        p.setBrush(leaves[k]);
        p.drawEllipse(at(crown[k].x, crown[k].y), r.width() * crown[k].rx,
                      r.height() * crown[k].ry);
    }
    // Falling leaves, and some already on the ground.
    const struct {
        qreal x, y, turn;
    } falling[] = {{0.7, 0.45, 30}, {0.8, 0.62, -40},  {0.66, 0.75, 70},
                   {0.9, 0.35, 10}, {0.15, 0.62, -20}, {0.08, 0.8, 50},
                   {0.6, 0.97, 0},  {0.2, 0.97, 90},   {0.85, 0.97, 20}};
    for (int k = 0; k < 9; ++k) {
        p.save();
        p.translate(at(falling[k].x, falling[k].y));
        p.rotate(falling[k].turn);
        p.setPen(QPen(leaves[k % 4].darker(140), 1));
        p.setBrush(leaves[k % 4]);
        // Taken from the height alone, so a leaf keeps its proportions in a wide rectangle. The
        // leaf is 3.2 * s long and, as a curve reaches only halfway to its control point, s thick.
        const qreal s = r.height() * 0.035;
        QPainterPath leaf;
        leaf.moveTo(-s * 1.6, 0);
        leaf.quadTo(0, -s, s * 1.6, 0);
        leaf.quadTo(0, s, -s * 1.6, 0);
        p.drawPath(leaf);
        p.restore();
    }
    p.restore();
}

}  // namespace

ShapeTable seasonsShapes() {
    // The sentence pictures ask for these shapes by the same strings, so a key has to be changed
    // in both places.
    return {{QStringLiteral("daffodils"), &daffodils},
            {QStringLiteral("autumn tree"), &autumnTree}};
}

}  // namespace tam::content
