/*
 * Supplies a table that pairs shape names with callbacks that paint them. A callback takes the
 * painter, the rectangle to fill and a main colour, and works out its points mostly as fractions
 * of that rectangle, so one drawing serves many sizes. Later strokes cover earlier ones, which
 * makes the order of calls within a callback part of the picture. The callbacks set their own pen
 * and brush and leave the last ones on the painter when they return.
 */
#include <QPainterPath>
#include <functional>
#include <map>

#include "content/kit/ShapeKit.h"

namespace tam::content {

namespace {

// The scarecrow's pole and arms keep this colour whatever main colour is passed in, which goes to
// the coat.
const QColor kWood(150, 105, 60);

// Draws evenly spaced horizontal rails and leaves the gaps unpainted, so whatever lies behind
// shows through. The brush and the thin dark pen stay set for the caller, which has to choose its
// own before drawing posts.
void planks(QPainter& p, const QRectF& r, const QColor& c, int rails) {
    p.setPen(QPen(c.darker(160), 1));
    p.setBrush(c);
    // Each rail gets two slots, one for itself and one for the gap. With a height of 100 and 5
    // rails a slot is 10, so the rails start at 5, 25, 45, 65 and 85 and half a slot stays free at
    // top and bottom.
    const qreal rh = r.height() / (rails * 2.0);
    for (int i = 0; i < rails; ++i)
        p.drawRect(QRectF(r.left(), r.top() + rh * (i * 2 + 0.5), r.width(), rh));
}

}  // namespace

// The callbacks capture nothing, so they stay valid after this function returns and hold no state
// between paintings.
ShapeTable farmShapes() {
    return {
        {QStringLiteral("barn"),
         [](QPainter& p, const QRectF& r, const QColor& c) {
             const qreal w = r.width(), h = r.height();
             QPainterPath roof;
             roof.moveTo(r.left(), r.top() + h * 0.4);
             roof.lineTo(r.left() + w * 0.5, r.top());
             roof.lineTo(r.right(), r.top() + h * 0.4);
             roof.closeSubpath();
             p.setPen(QPen(QColor(60, 40, 30), 1.5));
             p.setBrush(QColor(90, 70, 60));
             p.drawPath(roof);
             p.setBrush(c);
             // The walls are inset by 4 percent on both sides, so the roof overhangs them: at a
             // width of 200 they run from 8 to 192.
             p.drawRect(QRectF(r.left() + w * 0.04, r.top() + h * 0.4, w * 0.92, h * 0.6));
             // The big doors with their white cross braces.
             const QRectF door(r.left() + w * 0.3, r.top() + h * 0.56, w * 0.4, h * 0.44);
             p.setBrush(c.darker(120));
             p.drawRect(door);
             p.setPen(QPen(QColor(245, 245, 240), 2));
             p.drawLine(door.topLeft(), door.bottomRight());
             p.drawLine(door.topRight(), door.bottomLeft());
             p.drawLine(QPointF(door.center().x(), door.top()),
                        QPointF(door.center().x(), door.bottom()));
             // The white pen of the braces is still set here, which gives the loft opening its
             // pale frame.
             p.setBrush(QColor(40, 30, 25));
             p.drawRect(QRectF(r.left() + w * 0.42, r.top() + h * 0.25, w * 0.16, h * 0.16));
         }},
        {QStringLiteral("lean-to"),
         [](QPainter& p, const QRectF& r, const QColor& c) {
             const qreal w = r.width(), h = r.height();
             QPainterPath roof;
             roof.moveTo(r.left(), r.top());
             roof.lineTo(r.right(), r.top() + h * 0.3);
             roof.lineTo(r.right(), r.top() + h * 0.38);
             roof.lineTo(r.left(), r.top() + h * 0.1);
             roof.closeSubpath();
             p.setPen(QPen(QColor(60, 40, 30), 1));
             p.setBrush(c);
             // The wall goes down before the roof, so the sloping roof strip lies over it.
             p.drawRect(QRectF(r.left(), r.top() + h * 0.1, w * 0.95, h * 0.9));
             p.setBrush(QColor(90, 70, 60));
             p.drawPath(roof);
         }},
        {QStringLiteral("windmill"),
         [](QPainter& p, const QRectF& r, const QColor& c) {
             const qreal w = r.width(), h = r.height();
             QPainterPath tower;
             tower.moveTo(r.left() + w * 0.38, r.top() + h * 0.35);
             tower.lineTo(r.left() + w * 0.62, r.top() + h * 0.35);
             tower.lineTo(r.left() + w * 0.72, r.bottom());
             tower.lineTo(r.left() + w * 0.28, r.bottom());
             tower.closeSubpath();
             p.setPen(QPen(c.darker(150), 1));
             p.setBrush(c);
             p.drawPath(tower);
             p.setBrush(QColor(120, 80, 50));
             p.drawRect(QRectF(r.left() + w * 0.45, r.bottom() - h * 0.15, w * 0.1, h * 0.15));
             // Four sails round the hub.
             const QPointF hub(r.left() + w * 0.5, r.top() + h * 0.35);
             // The shorter of the two limits wins, which keeps the sails within the rectangle. At
             // 130 by 290 the limits are 65 and 98.6, so the sails are 65 long.
             const qreal len = std::min(w * 0.5, h * 0.34);
             p.setPen(QPen(QColor(90, 70, 50), 1));
             p.setBrush(QColor(240, 235, 220));
             for (int i = 0; i < 4; ++i) {
                 // Without the save and restore, the moves and turns of one sail would add to
                 // those of the next.
                 p.save();
                 p.translate(hub);
                 p.rotate(45 + i * 90);
                 // The sail stops at 5 percent of its length from the hub; the cap drawn after the
                 // loop has a radius of 8 percent and closes that gap.
                 p.drawRect(QRectF(-len * 0.08, -len, len * 0.2, len * 0.95));
                 p.restore();
             }
             p.setBrush(QColor(60, 50, 40));
             p.drawEllipse(hub, len * 0.08, len * 0.08);
         }},
        {QStringLiteral("scarecrow"),
         [](QPainter& p, const QRectF& r, const QColor& c) {
             const qreal w = r.width(), h = r.height();
             // The pole never gets thinner than 2, however small the figure. The explicit qreal is
             // needed because the two arguments have different types.
             p.setPen(QPen(kWood, std::max<qreal>(2, w * 0.06)));
             // Pole and arms come first so the coat and head can cover them; the arms show only
             // beyond the coat's sides.
             p.drawLine(QPointF(r.center().x(), r.top() + h * 0.15),
                        QPointF(r.center().x(), r.bottom()));
             p.drawLine(QPointF(r.left(), r.top() + h * 0.35),
                        QPointF(r.right(), r.top() + h * 0.35));
             p.setPen(QPen(c.darker(150), 1));
             p.setBrush(c);  // the old coat
             p.drawRect(QRectF(r.left() + w * 0.22, r.top() + h * 0.3, w * 0.56, h * 0.35));
             p.setBrush(QColor(240, 210, 120));  // the straw head
             p.drawEllipse(QRectF(r.left() + w * 0.3, r.top() + h * 0.1, w * 0.4, h * 0.18));
             p.setBrush(QColor(90, 60, 30));  // the hat
             p.drawRect(QRectF(r.left() + w * 0.2, r.top() + h * 0.08, w * 0.6, h * 0.03));
             p.drawRect(QRectF(r.left() + w * 0.33, r.top(), w * 0.34, h * 0.08));
         }},
        {QStringLiteral("gate"),
         [](QPainter& p, const QRectF& r, const QColor& c) {
             planks(p, r, c, 5);
             p.setPen(QPen(c.darker(140), 3));
             // The posts stand 2 in from the sides, so half of the pen's width of 3 still falls
             // inside the rectangle.
             p.drawLine(QPointF(r.left() + 2, r.top() + 2), QPointF(r.left() + 2, r.bottom()));
             p.drawLine(QPointF(r.right() - 2, r.top() + 2), QPointF(r.right() - 2, r.bottom()));
             p.drawLine(QPointF(r.left() + 2, r.bottom() - 2), QPointF(r.right() - 2, r.top() + 2));
         }},
        {QStringLiteral("fence"),
         [](QPainter& p, const QRectF& r, const QColor& c) {
             planks(p, r, c, 2);
             p.setPen(QPen(c.darker(150), 1));
             p.setBrush(c.darker(110));
             // The spacing is fixed, so a longer fence gains posts instead of stretching them. At
             // a width of 100 they start at 0, 30, 60 and 90; one that would start within 3 of the
             // right edge is left out.
             for (qreal x = r.left(); x < r.right() - 3; x += 30)
                 p.drawRect(QRectF(x, r.top(), 5, r.height()));
         }},
        {QStringLiteral("pond"),
         [](QPainter& p, const QRectF& r, const QColor& c) {
             p.setPen(QPen(QColor(110, 90, 60), 2));
             p.setBrush(c);
             p.drawEllipse(r.adjusted(1, 1, -1, -1));
             p.setPen(QPen(c.lighter(140), 1.5));
             // Qt counts arc angles in sixteenths of a degree, anticlockwise from three o'clock,
             // so this glint runs from 30 to 150 degrees over the top of its ellipse.
             p.drawArc(
                 r.adjusted(r.width() * 0.2, r.height() * 0.3, -r.width() * 0.4, -r.height() * 0.4),
                 30 * 16, 120 * 16);
         }},
        {QStringLiteral("mud"),
         [](QPainter& p, const QRectF& r, const QColor& c) {
             p.setPen(Qt::NoPen);
             p.setBrush(c);
             p.drawEllipse(r.adjusted(1, 1, -1, -1));
             p.setBrush(c.darker(125));
             p.drawEllipse(r.adjusted(r.width() * 0.2, r.height() * 0.25, -r.width() * 0.3,
                                      -r.height() * 0.3));
         }},
        {QStringLiteral("field"),
         [](QPainter& p, const QRectF& r, const QColor& c) {
             p.fillRect(r, c);
             p.setPen(QPen(c.darker(130), 1.5));
             // Furrows lie 5 apart from an offset of 3: a field 20 high gets them at 3, 8, 13 and
             // 18.
             for (qreal y = r.top() + 3; y < r.bottom(); y += 5)
                 p.drawLine(QPointF(r.left(), y), QPointF(r.right(), y));
         }},
        {QStringLiteral("bush"),
         [](QPainter& p, const QRectF& r, const QColor& c) {
             const qreal w = r.width(), h = r.height();
             p.setPen(QPen(c.darker(140), 1));
             p.setBrush(c);
             p.drawEllipse(QRectF(r.left(), r.top() + h * 0.3, w * 0.55, h * 0.7));
             p.drawEllipse(QRectF(r.left() + w * 0.45, r.top() + h * 0.3, w * 0.55, h * 0.7));
             // The lighter crown is painted last and hides the place where the two lower lobes
             // overlap.
             p.setBrush(c.lighter(115));
             p.drawEllipse(QRectF(r.left() + w * 0.2, r.top(), w * 0.6, h * 0.75));
         }},
        {QStringLiteral("hills"),
         [](QPainter& p, const QRectF& r, const QColor& c) {
             const qreal w = r.width(), h = r.height();
             QPainterPath hills;
             hills.moveTo(r.left(), r.bottom());
             // The control point lies above the rectangle but the curve does not reach it: this
             // hill peaks about 24 percent of the height below the top.
             hills.quadTo(r.left() + w * 0.25, r.top() - h * 0.2, r.left() + w * 0.55,
                          r.top() + h * 0.5);
             hills.quadTo(r.left() + w * 0.8, r.top(), r.right(), r.top() + h * 0.4);
             hills.lineTo(r.right(), r.bottom());
             hills.closeSubpath();
             p.setPen(Qt::NoPen);
             p.setBrush(c);
             p.drawPath(hills);
         }},
    };
}

}  // namespace tam::content
