/*
 * Builds the named drawings of the farm scene, from plain buildings to a jointed donkey and a
 * duckling. A callback is handed a painter, a rectangle and a main colour, and derives darker and
 * lighter shades from that colour. Positions are mostly fractions of the rectangle, while some pen
 * widths and insets are fixed or have a lower limit so that small drawings stay legible. Parts are
 * painted from back to front, so moving a call changes what covers what. Only the duckling hands
 * the painter back as it got it; the others leave their last pen and brush set.
 */
#include <QPainterPath>
#include <functional>
#include <map>

#include "content/kit/ShapeKit.h"

namespace tam::content {

namespace {

// Used for the scarecrow's pole and arms, which do not follow the main colour.
const QColor kWood(150, 105, 60);

}  // namespace

// The table is built anew on each call. The lambdas capture nothing, so a caller may keep them as
// long as it likes.
ShapeTable farmShapes() {
    return {
        {QStringLiteral("barn"),
         [](QPainter& p, const QRectF& r, const QColor& c) {
             const qreal w = r.width(), h = r.height();
             QPainterPath roof;
             // The roof fills the top 40 percent and spans the full width, with its ridge in the
             // middle.
             roof.moveTo(r.left(), r.top() + h * 0.4);
             roof.lineTo(r.left() + w * 0.5, r.top());
             roof.lineTo(r.right(), r.top() + h * 0.4);
             roof.closeSubpath();
             p.setPen(QPen(QColor(60, 40, 30), 1.5));
             p.setBrush(QColor(90, 70, 60));
             p.drawPath(roof);
             p.setBrush(c);
             // Starting 4 percent in and spanning 92 percent leaves equal eaves on both sides, 8
             // each at a width of 200.
             p.drawRect(QRectF(r.left() + w * 0.04, r.top() + h * 0.4, w * 0.92, h * 0.6));
             // The big doors with their white cross braces.
             const QRectF door(r.left() + w * 0.3, r.top() + h * 0.56, w * 0.4, h * 0.44);
             p.setBrush(c.darker(120));
             p.drawRect(door);
             // This white pen serves the braces and then also frames the loft opening below, so
             // changing it alters both.
             p.setPen(QPen(QColor(245, 245, 240), 2));
             p.drawLine(door.topLeft(), door.bottomRight());
             p.drawLine(door.topRight(), door.bottomLeft());
             p.drawLine(QPointF(door.center().x(), door.top()),
                        QPointF(door.center().x(), door.bottom()));
             p.setBrush(QColor(40, 30, 25));
             // The opening runs from 25 to 41 percent of the height, so its foot reaches just past
             // the roof's base at 40 percent.
             p.drawRect(QRectF(r.left() + w * 0.42, r.top() + h * 0.25, w * 0.16, h * 0.16));
         }},
        {QStringLiteral("lean-to"),
         [](QPainter& p, const QRectF& r, const QColor& c) {
             const qreal w = r.width(), h = r.height();
             QPainterPath roof;
             // The roof is a thin strip falling to the right: its upper edge drops from 0 to 30
             // percent of the height, its lower edge from 10 to 38.
             roof.moveTo(r.left(), r.top());
             roof.lineTo(r.right(), r.top() + h * 0.3);
             roof.lineTo(r.right(), r.top() + h * 0.38);
             roof.lineTo(r.left(), r.top() + h * 0.1);
             roof.closeSubpath();
             p.setPen(QPen(QColor(60, 40, 30), 1));
             p.setBrush(c);
             // The wall's top is level with the roof strip's lower left corner, and the strip is
             // painted afterwards so that it lies on the wall.
             p.drawRect(QRectF(r.left(), r.top() + h * 0.1, w * 0.95, h * 0.9));
             p.setBrush(QColor(90, 70, 60));
             p.drawPath(roof);
             // The barn's side: its big doors with white cross braces, and the hay loft's
             // opening above them with the hay showing.
             const QRectF door(r.left() + w * 0.1, r.top() + h * 0.52, w * 0.75, h * 0.48);
             p.setPen(QPen(QColor(60, 40, 30), 1.5));
             p.setBrush(c.darker(120));
             p.drawRect(door);
             p.setPen(QPen(QColor(245, 245, 240), 2));
             // With the brush off, this second pass adds just the white frame and leaves the dark
             // door as it is.
             p.setBrush(Qt::NoBrush);
             p.drawRect(door);
             p.drawLine(QPointF(door.center().x(), door.top()),
                        QPointF(door.center().x(), door.bottom()));
             // Each half of the door gets its own cross: a door 60 wide has two leaves of 30. The
             // braced list lives until the loop ends, so the references into it stay valid.
             for (const QRectF& leaf : {QRectF(door.topLeft(), QSizeF(door.width() / 2,
                                                                        door.height())),
                                        QRectF(QPointF(door.center().x(), door.top()),
                                               QSizeF(door.width() / 2, door.height()))}) {
                 p.drawLine(leaf.topLeft(), leaf.bottomRight());
                 p.drawLine(leaf.topRight(), leaf.bottomLeft());
             }
             // The opening's top at 28 percent sits close under the roof, whose lower edge at the
             // opening's right side is at 0.1 + 0.28 * 0.65, about 28 percent. Its foot at 46
             // percent stays clear of the door at 52.
             const QRectF loft(r.left() + w * 0.3, r.top() + h * 0.28, w * 0.35, h * 0.18);
             p.setPen(QPen(QColor(245, 245, 240), 2));
             p.setBrush(QColor(40, 30, 25));
             p.drawRect(loft);
             p.setPen(QPen(QColor(180, 140, 40), 1));
             p.setBrush(QColor(230, 195, 80));
             // The hay fills the lower 55 percent, drawn 2 in from the sides and 1 up from the
             // foot so the white frame stays visible.
             p.drawRect(QRectF(loft.left() + 2, loft.top() + loft.height() * 0.45,
                               loft.width() - 4, loft.height() * 0.55 - 1));
             // Four straws stand at the fifths of the width, at 10, 20, 30 and 40 in an opening 50
             // wide. They lean 2 to the left and rise slightly above the hay's top edge.
             for (int i = 1; i < 5; ++i)
                 p.drawLine(QPointF(loft.left() + loft.width() * i / 5, loft.bottom() - 1),
                            QPointF(loft.left() + loft.width() * i / 5 - 2,
                                    loft.top() + loft.height() * 0.4));
         }},
        {QStringLiteral("windmill"),
         [](QPainter& p, const QRectF& r, const QColor& c) {
             const qreal w = r.width(), h = r.height();
             QPainterPath tower;
             // The tower tapers from 44 percent of the width at its foot to 24 at the top, where
             // the hub sits.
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
             // The hub is 35 percent down, so a limit of 34 percent of the height keeps even an
             // upright sail below the top edge; half the width does the same for the sides.
             const qreal len = std::min(w * 0.5, h * 0.34);
             p.setPen(QPen(QColor(90, 70, 50), 1));
             p.setBrush(QColor(240, 235, 220));
             for (int i = 0; i < 4; ++i) {
                 // Each pass starts again from the untouched transform; otherwise the second sail
                 // would be moved and turned from where the first one ended.
                 p.save();
                 p.translate(hub);
                 p.rotate(45 + i * 90);
                 // The sail is drawn pointing up from the origin and set off centre, from -8 to
                 // +12 percent of its length, so it sits to one side of its arm line. The rotation
                 // then puts the four at 45, 135, 225 and 315 degrees.
                 p.drawRect(QRectF(-len * 0.08, -len, len * 0.2, len * 0.95));
                 p.restore();
             }
             // The cap comes after the sails, because it has to cover their inner ends and the
             // small gap between them.
             p.setBrush(QColor(60, 50, 40));
             p.drawEllipse(hub, len * 0.08, len * 0.08);
         }},
        {QStringLiteral("scarecrow"),
         [](QPainter& p, const QRectF& r, const QColor& c) {
             const qreal w = r.width(), h = r.height();
             // The width scales with the figure but stops at 2, which it reaches at a figure width
             // of about 33.
             p.setPen(QPen(kWood, std::max<qreal>(2, w * 0.06)));
             // The pole and the arms are laid down first; the coat then hides their crossing, and
             // the head hides the pole's upper end.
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
             // The brim overlaps the top of the head, from 8 to 11 percent of the height, and the
             // crown ends exactly where the brim begins.
             p.drawRect(QRectF(r.left() + w * 0.2, r.top() + h * 0.08, w * 0.6, h * 0.03));
             p.drawRect(QRectF(r.left() + w * 0.33, r.top(), w * 0.34, h * 0.08));
         }},
        {QStringLiteral("gate"),
         [](QPainter& p, const QRectF& r, const QColor& c) {
             planks(p, r, c, 5);
             p.setPen(QPen(c.darker(140), 3));
             // A pen 3 wide reaches 1.5 to each side of its line, so an inset of 2 keeps the posts
             // from spilling over the sides.
             p.drawLine(QPointF(r.left() + 2, r.top() + 2), QPointF(r.left() + 2, r.bottom()));
             p.drawLine(QPointF(r.right() - 2, r.top() + 2), QPointF(r.right() - 2, r.bottom()));
             p.drawLine(QPointF(r.left() + 2, r.bottom() - 2), QPointF(r.right() - 2, r.top() + 2));
         }},
        {QStringLiteral("pond"),
         [](QPainter& p, const QRectF& r, const QColor& c) {
             p.setPen(QPen(QColor(110, 90, 60), 2));
             p.setBrush(c);
             // The inset of 1 equals half the pen's width, so the bank's outline is not cut at the
             // edges.
             p.drawEllipse(r.adjusted(1, 1, -1, -1));
             p.setPen(QPen(c.lighter(140), 1.5));
             // The angles are in sixteenths of a degree: the arc starts at 30 degrees and sweeps
             // 120 anticlockwise, a ripple of light on the upper side.
             p.drawArc(
                 r.adjusted(r.width() * 0.2, r.height() * 0.3, -r.width() * 0.4, -r.height() * 0.4),
                 30 * 16, 120 * 16);
         }},
        {QStringLiteral("mud"),
         [](QPainter& p, const QRectF& r, const QColor& c) {
             p.setPen(Qt::NoPen);
             p.setBrush(c);
             p.drawEllipse(r.adjusted(1, 1, -1, -1));
             // The darker middle is shifted up and to the left, since its right and lower margins
             // are larger than the opposite ones.
             p.setBrush(c.darker(125));
             p.drawEllipse(r.adjusted(r.width() * 0.2, r.height() * 0.25, -r.width() * 0.3,
                                      -r.height() * 0.3));
         }},
        {QStringLiteral("field"),
         [](QPainter& p, const QRectF& r, const QColor& c) {
             p.fillRect(r, c);
             p.setPen(QPen(c.darker(130), 1.5));
             // The step is a fixed 5, so a taller field gets more furrows, not wider ones. A field
             // no more than 3 high gets none.
             for (qreal y = r.top() + 3; y < r.bottom(); y += 5)
                 p.drawLine(QPointF(r.left(), y), QPointF(r.right(), y));
         }},
        {QStringLiteral("hills"),
         [](QPainter& p, const QRectF& r, const QColor& c) {
             const qreal w = r.width(), h = r.height();
             QPainterPath hills;
             hills.moveTo(r.left(), r.bottom());
             // A quadratic curve is only pulled towards its control point, so the ridge stays
             // inside although the point lies 20 percent above the top. The second hill peaks
             // slightly higher, at about 22 percent against 24.
             hills.quadTo(r.left() + w * 0.25, r.top() - h * 0.2, r.left() + w * 0.55,
                          r.top() + h * 0.5);
             hills.quadTo(r.left() + w * 0.8, r.top(), r.right(), r.top() + h * 0.4);
             hills.lineTo(r.right(), r.bottom());
             hills.closeSubpath();
             p.setPen(Qt::NoPen);
             p.setBrush(c);
             p.drawPath(hills);
         }},
        {QStringLiteral("donkey"),
         [](QPainter& p, const QRectF& r, const QColor& c) {
             // A grey donkey from the side, facing left: long ears, a pale muzzle, a dark
             // mane, thin legs and a tail with a dark tuft at the right.
             const qreal w = r.width(), h = r.height();
             // Turns fractions of the rectangle into a point. It refers to the callback's own
             // locals, so it must not outlive this call.
             auto at = [&](qreal fx, qreal fy) {
                 return QPointF(r.left() + w * fx, r.top() + h * fy);
             };
             const QColor dark = c.darker(170);
             p.setPen(QPen(c.darker(140), std::max(3.0, w * 0.05), Qt::SolidLine, Qt::RoundCap));
             // Legs, hooves and tail are painted before the body, so that its ellipse overlaps
             // their joints. The hooves reuse the same four positions; a leg moved here must be
             // moved there too.
             for (qreal x : {0.26, 0.36, 0.7, 0.8}) p.drawLine(at(x, 0.6), at(x, 0.95));
             p.setPen(Qt::NoPen);
             p.setBrush(QColor(40, 35, 30));
             for (qreal x : {0.26, 0.36, 0.7, 0.8})
                 p.drawRect(QRectF(at(x - 0.03, 0.93), QSizeF(w * 0.06, h * 0.06)));
             // The thin tail hanging from the rump, ending in a dark brush of hair.
             p.setPen(QPen(c.darker(140), std::max(2.0, w * 0.02), Qt::SolidLine, Qt::RoundCap));
             p.drawLine(at(0.9, 0.4), at(0.93, 0.6));
             p.setPen(QPen(dark, 1));
             p.setBrush(dark);
             QPainterPath tuft;
             // The tuft begins at 58 percent of the height, just above the tail's end at 60, so no
             // gap shows between them.
             tuft.moveTo(at(0.91, 0.58));
             tuft.lineTo(at(0.95, 0.58));
             tuft.lineTo(at(0.97, 0.74));
             tuft.lineTo(at(0.93, 0.78));
             tuft.lineTo(at(0.89, 0.74));
             tuft.closeSubpath();
             p.drawPath(tuft);
             p.setPen(QPen(c.darker(150), 1.5));
             p.setBrush(c);
             p.drawEllipse(QRectF(r.left() + w * 0.2, r.top() + h * 0.3, w * 0.72, h * 0.36));
             QPainterPath neck;
             // The neck's broad end lies inside the body's ellipse and its narrow end inside or
             // beside the head, which is drawn next and covers it.
             neck.moveTo(at(0.3, 0.36));
             neck.lineTo(at(0.14, 0.14));
             neck.lineTo(at(0.22, 0.08));
             neck.lineTo(at(0.4, 0.34));
             neck.closeSubpath();
             p.drawPath(neck);
             // Head and ears share the body's pen and brush, so this has to stay ahead of the pale
             // muzzle's brush.
             p.drawEllipse(QRectF(r.left() + w * 0.0, r.top() + h * 0.1, w * 0.22, h * 0.2));
             p.drawEllipse(QRectF(r.left() + w * 0.12, r.top() - h * 0.0, w * 0.05, h * 0.18));
             p.drawEllipse(QRectF(r.left() + w * 0.17, r.top() + h * 0.01, w * 0.05, h * 0.17));
             p.setBrush(QColor(225, 220, 215));
             p.drawEllipse(QRectF(r.left(), r.top() + h * 0.18, w * 0.09, h * 0.11));
             // The mane follows the neck's upper edge and comes after the neck, which would
             // otherwise hide it.
             p.setPen(QPen(dark, std::max(2.0, w * 0.03)));
             p.drawLine(at(0.2, 0.08), at(0.36, 0.3));
             p.setPen(Qt::NoPen);
             p.setBrush(QColor(30, 20, 15));
             // Both radii come from the width, which keeps the eye round in a rectangle that is
             // not square.
             p.drawEllipse(at(0.1, 0.16), w * 0.015, w * 0.015);
         }},
        {QStringLiteral("cloud"),
         [](QPainter& p, const QRectF& r, const QColor& c) {
             // A white cloud of round puffs on a flat base.
             const qreal w = r.width(), h = r.height();
             p.setPen(QPen(c.darker(125), 1.5));
             p.setBrush(c);
             QPainterPath cloud;
             cloud.addRoundedRect(QRectF(r.left(), r.top() + h * 0.45, w, h * 0.53), h * 0.25,
                                  h * 0.25);
             cloud.addEllipse(QRectF(r.left() + w * 0.1, r.top() + h * 0.2, w * 0.35, h * 0.7));
             cloud.addEllipse(QRectF(r.left() + w * 0.32, r.top() + h * 0.0, w * 0.4, h * 0.85));
             cloud.addEllipse(QRectF(r.left() + w * 0.58, r.top() + h * 0.22, w * 0.32, h * 0.65));
             // The puffs overlap, and under the default odd-even rule the shared areas would count
             // as outside and become holes. The rule must be set before simplified(), which uses
             // it to merge the parts into one outline, so the pen draws no lines inside the cloud.
             cloud.setFillRule(Qt::WindingFill);
             p.drawPath(cloud.simplified());
         }},
        {QStringLiteral("haystack"),
         [](QPainter& p, const QRectF& r, const QColor& c) {
             // A round-topped stack of golden hay, its straws showing.
             const qreal w = r.width(), h = r.height();
             QPainterPath stack;
             stack.moveTo(r.left(), r.bottom());
             stack.lineTo(r.left() + w * 0.08, r.top() + h * 0.4);
             // The control point lies 35 percent above the top, yet the crest only rises to (0.4 -
             // 0.35) / 2, or 2.5 percent below it.
             stack.quadTo(r.left() + w * 0.5, r.top() - h * 0.35, r.right() - w * 0.08,
                          r.top() + h * 0.4);
             stack.lineTo(r.right(), r.bottom());
             stack.closeSubpath();
             p.setPen(QPen(c.darker(150), 1.5));
             p.setBrush(c);
             p.drawPath(stack);
             p.setPen(QPen(c.darker(125), 1));
             // The remainders vary the straws without random numbers, so each repaint looks the
             // same. Straw 4 starts at 48 percent of the width and 35 percent down, and leans left
             // because 4 is even.
             for (int i = 0; i < 9; ++i) {
                 const qreal x = r.left() + w * (0.12 + 0.09 * i);
                 p.drawLine(QPointF(x, r.top() + h * (0.3 + 0.05 * (i % 3))),
                            QPointF(x + w * 0.03 * ((i % 2) ? 1 : -1), r.bottom() - h * 0.05));
             }
         }},
        // A duckling facing left on the water's edge: a round fluffy yellow body, the broad
        // flat orange bill of a duck (not a chick's small pointed beak) and orange webbed feet.
        {QStringLiteral("duckling"),
         [](QPainter& p, const QRectF& r, const QColor& c) {
             // The smoothing hint, gradient brush and pens set below are undone by the restore at
             // the end, so an early return added between them would leak them to the caller.
             p.save();
             p.setRenderHint(QPainter::Antialiasing, true);
             const qreal w = r.width(), h = r.height();
             auto at = [&](qreal x, qreal y) { return QPointF(r.left() + w * x, r.top() + h * y); };
             const QColor bill(240, 140, 30);
             // The webbed feet: three toes joined by the web, each foot a fan.
             for (qreal x : {0.38, 0.58}) {
                 QPainterPath foot;
                 foot.moveTo(at(x, 0.8));
                 foot.lineTo(at(x - 0.12, 0.97));
                 // The control points lie higher than the toe tips, which cuts the scalloped edge
                 // of the web between the toes.
                 foot.quadTo(at(x - 0.08, 0.93), at(x - 0.04, 0.98));
                 foot.quadTo(at(x, 0.93), at(x + 0.03, 0.97));
                 foot.closeSubpath();
                 p.setPen(QPen(bill.darker(140), 1));
                 p.setBrush(bill);
                 p.drawPath(foot);
                 p.setPen(QPen(bill.darker(130), std::max<qreal>(2, w * 0.03)));
                 // The leg's top at 72 percent is covered later by the body, so the leg seems to
                 // come out from under it.
                 p.drawLine(at(x, 0.72), at(x, 0.82));
             }
             // Body and head.
             QRadialGradient g(at(0.45, 0.45), w * 0.5);
             g.setColorAt(0, c.lighter(120));
             g.setColorAt(1, c.darker(112));
             p.setPen(QPen(c.darker(150), 1));
             p.setBrush(g);
             QPainterPath body;
             body.addEllipse(QRectF(at(0.2, 0.4), at(0.92, 0.8)));
             // The tail is a second part of the same path, with its tip on the right edge of the
             // rectangle.
             body.moveTo(at(0.9, 0.5));
             body.lineTo(at(1.0, 0.38));
             body.lineTo(at(0.86, 0.62));
             p.drawPath(body.simplified());
             // The head follows the body so that its lower edge overlaps the breast.
             p.drawEllipse(QRectF(at(0.12, 0.08), at(0.5, 0.5)));
             // The wing's fluff.
             p.setPen(QPen(c.darker(130), std::max<qreal>(1.2, w * 0.015)));
             p.setBrush(Qt::NoBrush);
             // From 200 degrees the arc sweeps 150 anticlockwise to 350, which traces the
             // underside of the wing only.
             p.drawArc(QRectF(at(0.45, 0.48), at(0.8, 0.72)), 200 * 16, 150 * 16);
             // The broad flat bill, rounded at its tip, with its line.
             p.setPen(QPen(bill.darker(150), 1));
             p.setBrush(bill);
             // The bill starts 2 percent outside the left edge, so at a width of 100 it runs from
             // -2 to 20. It is painted after the head, which it overlaps from 12 on.
             p.drawRoundedRect(QRectF(at(-0.02, 0.27), at(0.2, 0.37)), h * 0.04, h * 0.04);
             p.drawLine(at(0.0, 0.32), at(0.16, 0.32));
             p.setPen(Qt::NoPen);
             p.setBrush(QColor(30, 30, 30));
             p.drawEllipse(at(0.26, 0.23), w * 0.03, w * 0.03);
             p.restore();
         }},
    };
}

}  // namespace tam::content
