/*
 * Builds a table that pairs the name of a food, drink or piece of tableware with a function that
 * paints it. Each function gets a painter, a rectangle r and a colour c, and places its parts as
 * fractions of r, so a drawing stretches with the rectangle it is given. The painter's pen and
 * brush are the shared state: they stay as last set, so each function sets both before its first
 * stroke and does not put the old ones back. Parts are painted back to front, and many overlaps
 * depend on that order.
 */
#include <QLinearGradient>
#include <QPainterPath>

#include "content/kit/ShapeKit.h"

namespace tam::content {

// Food and drink, their packets and tableware.
ShapeTable foodShapes() {
    // The functions capture nothing, so an entry holds no state and can paint any number of times.
    return {
        {QStringLiteral("bottle"),
         [](QPainter& p, const QRectF& r, const QColor& c) {
             [[maybe_unused]] const qreal w = r.width(), h = r.height();
             // A bottle of colour c with a white label and a cap.
             p.setPen(QPen(c.darker(160), 2));
             // The outline runs clockwise from the top left of the neck. In a rectangle 100 wide
             // the neck spans 42 to 58 and the body 25 to 75.
             p.setBrush(c);
             QPainterPath b;
             b.moveTo(r.left() + w * 0.42, r.top() + h * 0.08);
             b.lineTo(r.left() + w * 0.58, r.top() + h * 0.08);
             b.lineTo(r.left() + w * 0.58, r.top() + h * 0.3);
             // The control point lies straight above the end of the curve, so the shoulder arrives
             // vertically and runs into the side without a corner.
             b.quadTo(r.left() + w * 0.75, r.top() + h * 0.36, r.left() + w * 0.75,
                      r.top() + h * 0.48);
             b.lineTo(r.left() + w * 0.75, r.bottom());
             b.lineTo(r.left() + w * 0.25, r.bottom());
             b.lineTo(r.left() + w * 0.25, r.top() + h * 0.48);
             // Mirror image of the right shoulder: the x fractions of matching points add up to 1,
             // as 0.25 and 0.75 do. Change both sides together to keep the bottle even.
             b.quadTo(r.left() + w * 0.25, r.top() + h * 0.36, r.left() + w * 0.42,
                      r.top() + h * 0.3);
             // Closing draws the left side of the neck, from 0.3 of the height back up to 0.08.
             b.closeSubpath();
             p.drawPath(b);
             p.setPen(Qt::NoPen);
             p.setBrush(QColor(250, 250, 240));
             // The label spans 0.27 to 0.73 of the width, just inside the body's 0.25 to 0.75, so
             // a strip of the bottle shows on each side.
             p.drawRect(QRectF(r.left() + w * 0.27, r.top() + h * 0.58, w * 0.46, h * 0.2));
             p.setBrush(c.darker(200));
             // The cap reaches down to 0.09 while the neck begins at 0.08. Painted last, it hides
             // the neck's upper edge and leaves no gap.
             p.drawRect(QRectF(r.left() + w * 0.4, r.top(), w * 0.2, h * 0.09));
         }},
        {QStringLiteral("can"),
         [](QPainter& p, const QRectF& r, const QColor& c) {
             [[maybe_unused]] const qreal w = r.width(), h = r.height();
             p.setPen(QPen(c.darker(160), 2));
             p.setBrush(c);
             const QRectF body(r.left() + w * 0.25, r.top() + h * 0.15, w * 0.5, h * 0.8);
             p.drawRoundedRect(body, 4, 4);
             p.setBrush(QColor(200, 200, 205));
             // The lid is centred on the body's top edge: with a height of 100 the body starts at
             // 15 and the ellipse runs from 10 to 20. It keeps the body's outline pen.
             p.drawEllipse(QRectF(body.left(), body.top() - h * 0.05, body.width(), h * 0.1));
             p.setPen(QPen(Qt::white, 3));
             // The stripe climbs to the right by a tenth of the height. Its ends are held 3 units
             // in because the pen's square caps add another 1.5.
             p.drawLine(QPointF(body.left() + 3, body.center().y()),
                        QPointF(body.right() - 3, body.center().y() - h * 0.1));
         }},
        {QStringLiteral("glass"),
         [](QPainter& p, const QRectF& r, const QColor& c) {
             [[maybe_unused]] const qreal w = r.width(), h = r.height();
             // A glass filled with a drink of colour c.
             QPainterPath g;
             // The sides slope inwards, from 0.2 and 0.8 of the width at the rim to 0.3 and 0.7 at
             // the base.
             g.moveTo(r.left() + w * 0.2, r.top() + h * 0.1);
             g.lineTo(r.right() - w * 0.2, r.top() + h * 0.1);
             g.lineTo(r.right() - w * 0.3, r.bottom());
             g.lineTo(r.left() + w * 0.3, r.bottom());
             g.closeSubpath();
             QPainterPath drink;
             // Only the top edge of this rectangle matters, as it sets the level of the drink.
             // With a height of 100 it runs from 30 to 130, and the intersection cuts it off at
             // the base, 100.
             drink.addRect(QRectF(r.left(), r.top() + h * 0.3, w, h));
             p.setPen(Qt::NoPen);
             p.setBrush(c);
             // Intersecting the two paths gives the drink the glass's sloping sides without
             // working out where its surface meets them.
             p.drawPath(g.intersected(drink));
             p.setPen(QPen(QColor(120, 140, 160), 2));
             p.setBrush(Qt::NoBrush);
             // The outline comes after the drink, which would otherwise cover its inner half, and
             // has no fill, so the part above the drink stays see-through.
             p.drawPath(g);
         }},
        {QStringLiteral("carton"),
         [](QPainter& p, const QRectF& r, const QColor& c) {
             [[maybe_unused]] const qreal w = r.width(), h = r.height();
             p.setPen(QPen(c.darker(170), 2));
             p.setBrush(c);
             QPainterPath k;
             k.moveTo(r.left() + w * 0.25, r.bottom());
             k.lineTo(r.left() + w * 0.25, r.top() + h * 0.3);
             k.lineTo(r.left() + w * 0.5, r.top() + h * 0.08);
             k.lineTo(r.left() + w * 0.75, r.top() + h * 0.3);
             k.lineTo(r.left() + w * 0.75, r.bottom());
             // Closing the path draws the bottom edge; the point at half the width and 0.08 of the
             // height is the gable's peak.
             k.closeSubpath();
             p.drawPath(k);
             p.setPen(Qt::NoPen);
             p.setBrush(QColor(60, 120, 220));
             // The band is exactly as wide as the carton and has no outline of its own.
             p.drawRect(QRectF(r.left() + w * 0.25, r.top() + h * 0.5, w * 0.5, h * 0.2));
         }},
        {QStringLiteral("jar"),
         [](QPainter& p, const QRectF& r, const QColor& c) {
             [[maybe_unused]] const qreal w = r.width(), h = r.height();
             // A glass jar holding something of colour c, with a lid.
             const QRectF body(r.left() + w * 0.2, r.top() + h * 0.25, w * 0.6, h * 0.72);
             p.setPen(QPen(c.darker(160), 2));
             p.setBrush(c);
             p.drawRoundedRect(body, 6, 6);
             p.setPen(Qt::NoPen);
             // An alpha of 170 out of 255 is two thirds opaque, so the label takes on a tint of
             // the contents.
             p.setBrush(QColor(255, 255, 255, 170));
             // Measured from the body and not from r, so the label follows if the jar is resized.
             p.drawRect(QRectF(body.left() + body.width() * 0.15, body.top() + body.height() * 0.3,
                               body.width() * 0.7, body.height() * 0.35));
             p.setBrush(QColor(210, 60, 60));
             // The lid ends at 0.27, a little below the body's top at 0.25, and is wider than the
             // body, so it covers that edge.
             p.drawRoundedRect(QRectF(r.left() + w * 0.16, r.top() + h * 0.1, w * 0.68, h * 0.17),
                               3, 3);
         }},
        {QStringLiteral("tub"),
         [](QPainter& p, const QRectF& r, const QColor& c) {
             [[maybe_unused]] const qreal w = r.width(), h = r.height();
             // A pot of yogurt: white, narrowing downwards, a coloured lid.
             QPainterPath t;
             t.moveTo(r.left() + w * 0.15, r.top() + h * 0.3);
             t.lineTo(r.right() - w * 0.15, r.top() + h * 0.3);
             t.lineTo(r.right() - w * 0.25, r.bottom());
             t.lineTo(r.left() + w * 0.25, r.bottom());
             t.closeSubpath();
             // The grey outline sets the nearly white pot off from a light background.
             p.setPen(QPen(QColor(150, 150, 160), 2));
             p.setBrush(QColor(250, 250, 250));
             p.drawPath(t);
             p.setBrush(c);
             // The lid runs from 0.2 to 0.32 and so covers the pot's rim at 0.3.
             p.drawRoundedRect(QRectF(r.left() + w * 0.1, r.top() + h * 0.2, w * 0.8, h * 0.12), 3,
                               3);
             p.setPen(Qt::NoPen);
             // This spot reuses the lid's brush, so both have colour c.
             p.drawEllipse(
                 QRectF(r.center().x() - w * 0.12, r.top() + h * 0.5, w * 0.24, h * 0.22));
         }},
        {QStringLiteral("crisps"),
         [](QPainter& p, const QRectF& r, const QColor& c) {
             [[maybe_unused]] const qreal w = r.width(), h = r.height();
             // A bag of crisps with a window showing them.
             QPainterPath b;
             b.moveTo(r.left() + w * 0.2, r.top() + h * 0.1);
             b.lineTo(r.right() - w * 0.2, r.top() + h * 0.1);
             // A quadratic curve gets only halfway to its control point: in a width of 100 the
             // side bulges from 80 to 85, not to 90.
             b.quadTo(r.right() - w * 0.1, r.center().y(), r.right() - w * 0.2,
                      r.bottom() - h * 0.05);
             b.lineTo(r.left() + w * 0.2, r.bottom() - h * 0.05);
             // The curve ends where the path began, so the bag is closed without a further call.
             b.quadTo(r.left() + w * 0.1, r.center().y(), r.left() + w * 0.2, r.top() + h * 0.1);
             p.setPen(QPen(c.darker(160), 2));
             p.setBrush(c);
             p.drawPath(b);
             p.setPen(QPen(QColor(180, 120, 30), 1));
             p.setBrush(QColor(245, 200, 90));
             // The crisps start at 0.30, 0.42 and 0.54 of the width and are 0.2 wide, so
             // neighbours overlap. The remainder i % 2 lowers the middle one.
             for (int i = 0; i < 3; ++i)
                 p.drawEllipse(QRectF(r.left() + w * (0.3 + 0.12 * i),
                                      r.top() + h * (0.45 + 0.08 * (i % 2)), w * 0.2, h * 0.16));
         }},
        {QStringLiteral("sausages"),
         [](QPainter& p, const QRectF& r, const QColor& c) {
             [[maybe_unused]] const qreal w = r.width(), h = r.height();
             p.setPen(QPen(c.darker(150), 2));
             p.setBrush(c);
             // The tops lie at 0.20, 0.42 and 0.64 with a height of 0.18, leaving gaps of 0.04.
             // The corner radius is half the height, which makes the ends round.
             for (int i = 0; i < 3; ++i)
                 p.drawRoundedRect(
                     QRectF(r.left() + w * 0.1, r.top() + h * (0.2 + 0.22 * i), w * 0.8, h * 0.18),
                     h * 0.09, h * 0.09);
         }},
        {QStringLiteral("roll"),
         [](QPainter& p, const QRectF& r, const QColor& c) {
             [[maybe_unused]] const qreal w = r.width(), h = r.height();
             p.setPen(QPen(c.darker(150), 2));
             p.setBrush(c);
             const QRectF bun(r.left() + w * 0.12, r.top() + h * 0.3, w * 0.76, h * 0.5);
             p.drawEllipse(bun);
             p.setPen(QPen(c.lighter(140), 3));
             // Qt counts arc angles in sixteenths of a degree, anticlockwise from the right. This
             // highlight goes from 30 to 150 degrees, over the top of the bun.
             p.drawArc(bun.adjusted(w * 0.12, h * 0.08, -w * 0.12, -h * 0.15), 30 * 16, 120 * 16);
         }},
        {QStringLiteral("toast"),
         [](QPainter& p, const QRectF& r, const QColor& c) {
             [[maybe_unused]] const qreal w = r.width(), h = r.height();
             // A slice of toast: a square with a rounded top, dark crust, golden middle.
             QPainterPath t;
             t.moveTo(r.left() + w * 0.2, r.bottom() - h * 0.05);
             t.lineTo(r.left() + w * 0.2, r.top() + h * 0.35);
             // Both control points lie outside the sides, so the crown swells past them before
             // closing. Its highest point is at about 0.09 of the height, since the curve does not
             // reach the control points.
             t.cubicTo(r.left() + w * 0.05, r.top(), r.right() - w * 0.05, r.top(),
                       r.right() - w * 0.2, r.top() + h * 0.35);
             t.lineTo(r.right() - w * 0.2, r.bottom() - h * 0.05);
             t.closeSubpath();
             // The wide pen is the crust, half of it outside the path.
             p.setPen(QPen(c.darker(170), 4));
             p.setBrush(c);
             p.drawPath(t);
         }},
        {QStringLiteral("ham"),
         [](QPainter& p, const QRectF& r, const QColor& c) {
             [[maybe_unused]] const qreal w = r.width(), h = r.height();
             // Slices of ham: pink with a white rim, one over the other.
             for (int i = 0; i < 2; ++i) {
                 // The second slice is shifted right and down and ends at 0.95 both ways, so it
                 // still fits in r.
                 const QRectF slice(r.left() + w * (0.08 + 0.25 * i),
                                    r.top() + h * (0.2 + 0.15 * i), w * 0.62, h * 0.6);
                 p.setPen(QPen(QColor(250, 235, 235), 4));
                 p.setBrush(c);
                 p.drawEllipse(slice);
             }
         }},
        {QStringLiteral("egg cup"),
         [](QPainter& p, const QRectF& r, const QColor& c) {
             [[maybe_unused]] const qreal w = r.width(), h = r.height();
             // A boiled egg standing in its cup.
             p.setPen(QPen(c.darker(150), 2));
             p.setBrush(c);
             // The cup's path is built first but painted after the egg.
             QPainterPath cup;
             cup.moveTo(r.left() + w * 0.25, r.top() + h * 0.55);
             cup.lineTo(r.right() - w * 0.25, r.top() + h * 0.55);
             cup.quadTo(r.right() - w * 0.3, r.top() + h * 0.8, r.center().x() + w * 0.08,
                        r.top() + h * 0.82);
             cup.lineTo(r.center().x() + w * 0.2, r.bottom());
             cup.lineTo(r.center().x() - w * 0.2, r.bottom());
             cup.lineTo(r.center().x() - w * 0.08, r.top() + h * 0.82);
             cup.quadTo(r.left() + w * 0.3, r.top() + h * 0.8, r.left() + w * 0.25,
                        r.top() + h * 0.55);
             p.setPen(QPen(QColor(190, 160, 120), 2));
             p.setBrush(QColor(250, 240, 220));
             // The egg reaches down to 0.65 and the cup's rim is at 0.55, so the cup hides the
             // egg's lower end and the egg seems to sit inside.
             p.drawEllipse(QRectF(r.left() + w * 0.3, r.top() + h * 0.1, w * 0.4, h * 0.55));
             // The egg changed the pen and brush, so the cup's colours must be set again here.
             p.setPen(QPen(c.darker(150), 2));
             p.setBrush(c);
             p.drawPath(cup);
         }},
        {QStringLiteral("egg box"),
         [](QPainter& p, const QRectF& r, const QColor& c) {
             [[maybe_unused]] const qreal w = r.width(), h = r.height();
             p.setPen(QPen(c.darker(150), 2));
             p.setBrush(c);
             p.drawRoundedRect(QRectF(r.left(), r.top() + h * 0.45, w, h * 0.5), 4, 4);
             p.setBrush(QColor(250, 240, 220));
             // The eggs start at 0.04, 0.28, 0.52 and 0.76 and are 0.2 wide, which leaves 0.04
             // between them and at both ends. They keep the box's outline pen.
             for (int i = 0; i < 4; ++i)
                 p.drawEllipse(QRectF(r.left() + w * (0.04 + 0.24 * i), r.top() + h * 0.15, w * 0.2,
                                      h * 0.45));
         }},
        {QStringLiteral("plate"),
         [](QPainter& p, const QRectF& r, const QColor& c) {
             [[maybe_unused]] const qreal w = r.width(), h = r.height();
             // The plate's colours are fixed; c has no effect on it.
             p.setPen(QPen(QColor(170, 170, 180), 2));
             p.setBrush(QColor(250, 250, 252));
             // The inset of 1 is half the pen's width and keeps the outline inside r.
             p.drawEllipse(r.adjusted(1, 1, -1, -1));
             p.setBrush(Qt::NoBrush);
             p.drawEllipse(r.adjusted(w * 0.15, h * 0.15, -w * 0.15, -h * 0.15));
         }},
    };
}

}  // namespace tam::content
