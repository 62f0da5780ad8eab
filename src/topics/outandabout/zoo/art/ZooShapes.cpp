/*
 * Draws the things in the zoo scene that are painted by hand instead of shown as an emoji.
 * zooShapes returns a table from a name, the one zooArt passes to shape(), to a function that gets
 * a painter, a rectangle and a colour. Each function places its parts as fractions of the
 * rectangle's width and height, so a drawing stretches with its rectangle. The order of the calls
 * is the depth of the picture, since later parts cover earlier ones. Pen and brush stay set on the
 * painter from one part to the next, so each change holds until the next one.
 */
#include <QLinearGradient>
#include <QPainterPath>

#include "content/kit/ShapeKit.h"

namespace tam::content {

// The zoo animals no picture glyph shows, and the zoo gate.
ShapeTable zooShapes() {
    // The functions in the table capture nothing, so they stay valid after zooShapes has returned.
    return {
        {QStringLiteral("walrus"),
         [](QPainter& p, const QRectF& r, const QColor& c) {
             [[maybe_unused]] const qreal w = r.width(), h = r.height();
             // A heavy brown body lying on its front, the head up, two long white tusks.
             p.setPen(QPen(c.darker(160), 2));
             p.setBrush(c);
             // The body starts at 45% of the height and the head ends at 60%, so the two overlap;
             // the head is drawn second and keeps its whole outline.
             p.drawEllipse(QRectF(r.left() + w * 0.05, r.top() + h * 0.45, w * 0.9, h * 0.5));
             p.drawEllipse(QRectF(r.left() + w * 0.05, r.top() + h * 0.15, w * 0.4, h * 0.45));
             // The eyes are drawn without an outline, which at 2 units wide would swamp such small
             // dots.
             p.setPen(Qt::NoPen);
             p.setBrush(QColor(30, 20, 15));
             // Both radii come from the width, so the eye stays round when the rectangle is not
             // square: at 200 by 100 it is 5 each way.
             p.drawEllipse(QPointF(r.left() + w * 0.17, r.top() + h * 0.3), w * 0.025, w * 0.025);
             p.drawEllipse(QPointF(r.left() + w * 0.32, r.top() + h * 0.3), w * 0.025, w * 0.025);
             p.setBrush(c.lighter(125));
             p.drawEllipse(QRectF(r.left() + w * 0.12, r.top() + h * 0.38, w * 0.26, h * 0.16));
             // The tusks thicken with the width but never get thinner than 2: a width of 40 would
             // give 1.4 and takes 2, a width of 200 gives 7. Both arguments of std::max must have
             // the same type, so the 2.0 cannot be a plain 2.
             p.setPen(QPen(QColor(250, 248, 235), std::max(2.0, w * 0.035), Qt::SolidLine,
                           Qt::RoundCap));
             // The tusks start inside the muzzle, which ends at 54% of the height, and spread
             // evenly about the head's middle at 25% of the width: 19% goes out to 17%, and 31% to
             // 33%.
             p.drawLine(QPointF(r.left() + w * 0.19, r.top() + h * 0.5),
                        QPointF(r.left() + w * 0.17, r.top() + h * 0.85));
             p.drawLine(QPointF(r.left() + w * 0.31, r.top() + h * 0.5),
                        QPointF(r.left() + w * 0.33, r.top() + h * 0.85));
             // Back to the thin brown pen, or the tail flipper would get the thick ivory outline
             // of the tusks.
             p.setPen(QPen(c.darker(160), 2));
             p.setBrush(c.darker(115));
             p.drawEllipse(QRectF(r.left() + w * 0.78, r.top() + h * 0.75, w * 0.2, h * 0.2));
         }},
        {QStringLiteral("pelican"),
         [](QPainter& p, const QRectF& r, const QColor& c) {
             [[maybe_unused]] const qreal w = r.width(), h = r.height();
             // A white water bird with a long orange bill and its pouch.
             p.setPen(QPen(QColor(150, 150, 160), 2));
             p.setBrush(QColor(250, 250, 250));
             // The neck runs from 20% to 55% of the height, so it overlaps the body, which starts
             // at 45%, and the head, which ends at 26%. The head comes last and hides the neck's
             // square top.
             p.drawEllipse(QRectF(r.left() + w * 0.35, r.top() + h * 0.45, w * 0.6, h * 0.4));
             p.drawRect(QRectF(r.left() + w * 0.38, r.top() + h * 0.2, w * 0.12, h * 0.35));
             p.drawEllipse(QRectF(r.left() + w * 0.3, r.top() + h * 0.08, w * 0.25, h * 0.18));
             p.setBrush(QColor(245, 160, 40));
             p.setPen(QPen(QColor(200, 110, 20), 2));
             // The straight upper edge runs out to the tip and the curve back makes the pouch. The
             // curve only leans towards its control point at 0.42: halfway along it is at 0.25 ×
             // 0.2 + 0.5 × 0.42 + 0.25 × 0.24 = 0.32 of the height.
             QPainterPath bill;
             bill.moveTo(r.left() + w * 0.32, r.top() + h * 0.14);
             bill.lineTo(r.left() + w * 0.02, r.top() + h * 0.2);
             bill.quadTo(r.left() + w * 0.12, r.top() + h * 0.42, r.left() + w * 0.34,
                         r.top() + h * 0.24);
             bill.closeSubpath();
             p.drawPath(bill);
             p.setPen(Qt::NoPen);
             p.setBrush(Qt::black);
             p.drawEllipse(QPointF(r.left() + w * 0.44, r.top() + h * 0.15), w * 0.025, w * 0.025);
             p.setPen(QPen(QColor(240, 150, 40), std::max(2.0, w * 0.03)));
             p.drawLine(QPointF(r.left() + w * 0.58, r.top() + h * 0.83),
                        QPointF(r.left() + w * 0.56, r.top() + h * 0.98));
             p.drawLine(QPointF(r.left() + w * 0.72, r.top() + h * 0.83),
                        QPointF(r.left() + w * 0.74, r.top() + h * 0.98));
         }},
        {QStringLiteral("ostrich"),
         [](QPainter& p, const QRectF& r, const QColor& c) {
             [[maybe_unused]] const qreal w = r.width(), h = r.height();
             // A big black-feathered bird with a long bare neck and long legs.
             const QColor skin(235, 175, 160);
             // Legs and neck come before the body here, since their inner ends lie inside its
             // ellipse and the black feathers must hide them.
             p.setPen(QPen(skin.darker(140), std::max(2.0, w * 0.05), Qt::SolidLine, Qt::RoundCap));
             p.drawLine(QPointF(r.left() + w * 0.45, r.top() + h * 0.6),
                        QPointF(r.left() + w * 0.4, r.top() + h * 0.98));
             p.drawLine(QPointF(r.left() + w * 0.6, r.top() + h * 0.6),
                        QPointF(r.left() + w * 0.66, r.top() + h * 0.98));
             p.setPen(QPen(skin.darker(140), std::max(2.0, w * 0.07), Qt::SolidLine, Qt::RoundCap));
             p.drawLine(QPointF(r.left() + w * 0.35, r.top() + h * 0.45),
                        QPointF(r.left() + w * 0.25, r.top() + h * 0.1));
             p.setPen(QPen(QColor(20, 20, 20), 2));
             p.setBrush(QColor(35, 35, 35));
             p.drawEllipse(QRectF(r.left() + w * 0.25, r.top() + h * 0.35, w * 0.65, h * 0.3));
             p.setBrush(QColor(245, 245, 245));
             p.drawEllipse(QRectF(r.left() + w * 0.75, r.top() + h * 0.38, w * 0.2, h * 0.14));
             // The head is drawn after the neck, so that it covers the neck's round upper end.
             p.setPen(QPen(skin.darker(140), 2));
             p.setBrush(skin);
             p.drawEllipse(QRectF(r.left() + w * 0.15, r.top() + h * 0.02, w * 0.2, h * 0.1));
             p.setPen(Qt::NoPen);
             p.setBrush(Qt::black);
             p.drawEllipse(QPointF(r.left() + w * 0.22, r.top() + h * 0.06), w * 0.02, w * 0.02);
         }},
        {QStringLiteral("zoo gate"),
         [](QPainter& p, const QRectF& r, const QColor& c) {
             [[maybe_unused]] const qreal w = r.width(), h = r.height();
             // Two stone pillars, an arch between them and the open iron gates below.
             const QColor stone(185, 170, 150);
             p.setPen(QPen(stone.darker(150), 2));
             p.setBrush(stone);
             p.drawRect(QRectF(r.left(), r.top() + h * 0.12, w * 0.14, h * 0.88));
             // The right pillar is measured inwards from the right edge, as the mirror of the left
             // one. For a QRectF right() is exactly left plus width, so the pillar ends on the
             // edge.
             p.drawRect(QRectF(r.right() - w * 0.14, r.top() + h * 0.12, w * 0.14, h * 0.88));
             p.setBrush(c);
             // One closed band: the lower edge goes from left to right, the upper edge comes back.
             // Its ends, at 10% from each side, rest on the pillars, which are 14% wide. The
             // control points lie above the rectangle, but a curve goes only halfway to its
             // control: the lower edge peaks at 0.5 × 0.32 - 0.5 × 0.12 = 0.1 of the height.
             QPainterPath arch;
             arch.moveTo(r.left() + w * 0.1, r.top() + h * 0.32);
             arch.quadTo(r.center().x(), r.top() - h * 0.12, r.right() - w * 0.1,
                         r.top() + h * 0.32);
             arch.lineTo(r.right() - w * 0.1, r.top() + h * 0.2);
             arch.quadTo(r.center().x(), r.top() - h * 0.25, r.left() + w * 0.1, r.top() + h * 0.2);
             arch.closeSubpath();
             p.drawPath(arch);
             p.setPen(QPen(QColor(40, 40, 40), std::max(2.0, w * 0.01)));
             // Nine bars for each gate, from 16% to 48% of the width in steps of 4%. x2 mirrors
             // them from 84% back to 52%, so the gap in the middle is as wide as the others.
             for (int i = 0; i <= 8; ++i) {
                 const qreal x = r.left() + w * (0.16 + 0.04 * i);
                 p.drawLine(QPointF(x, r.top() + h * 0.45), QPointF(x, r.bottom()));
                 const qreal x2 = r.right() - w * (0.16 + 0.04 * i);
                 p.drawLine(QPointF(x2, r.top() + h * 0.45), QPointF(x2, r.bottom()));
             }
             // The crossbars run from each pillar's inner edge at 14% to the last bar at 48%, so
             // they move with the loop's numbers.
             p.drawLine(QPointF(r.left() + w * 0.14, r.top() + h * 0.5),
                        QPointF(r.left() + w * 0.48, r.top() + h * 0.5));
             p.drawLine(QPointF(r.right() - w * 0.14, r.top() + h * 0.5),
                        QPointF(r.right() - w * 0.48, r.top() + h * 0.5));
         }},
        {QStringLiteral("giraffe"),
         [](QPainter& p, const QRectF& r, const QColor& c) {
             // A giraffe standing, facing left: four long legs, a sloping body, the long
             // neck up to a small head with horns, brown patches all over.
             const qreal w = r.width(), h = r.height();
             // Turns fractions into a point: in a rectangle at (10, 20), 100 wide and 200 high,
             // at(0.5, 0.25) is (60, 70). It holds references to locals, so it must not outlive
             // this call.
             auto at = [&](qreal fx, qreal fy) {
                 return QPointF(r.left() + w * fx, r.top() + h * fy);
             };
             const QColor patch = c.darker(170);
             p.setPen(QPen(c.darker(150), std::max(3.0, w * 0.09), Qt::SolidLine, Qt::RoundCap));
             // The legs start at 58% of the height, behind the body drawn next, and each foot
             // stands 2% of the width left of its top.
             for (qreal x : {0.3, 0.42, 0.72, 0.84}) p.drawLine(at(x, 0.58), at(x - 0.02, 0.99));
             p.setPen(QPen(c.darker(150), 1.5));
             p.setBrush(c);
             QPainterPath body;
             body.moveTo(at(0.24, 0.5));
             body.quadTo(at(0.5, 0.4), at(0.9, 0.5));
             body.quadTo(at(0.98, 0.56), at(0.9, 0.64));
             body.lineTo(at(0.26, 0.64));
             // This curve ends on the point where the path began, so the outline is closed without
             // closeSubpath.
             body.quadTo(at(0.18, 0.58), at(0.24, 0.5));
             p.drawPath(body);
             QPainterPath neck;
             neck.moveTo(at(0.22, 0.56));
             neck.lineTo(at(0.1, 0.1));
             neck.lineTo(at(0.3, 0.08));
             neck.lineTo(at(0.46, 0.5));
             neck.closeSubpath();
             p.drawPath(neck);
             p.drawEllipse(QRectF(r.left(), r.top() + h * 0.04, w * 0.34, h * 0.08));
             p.setPen(QPen(patch, std::max(2.0, w * 0.04), Qt::SolidLine, Qt::RoundCap));
             p.drawLine(at(0.14, 0.04), at(0.13, 0.0));
             p.drawLine(at(0.22, 0.04), at(0.23, 0.0));
             p.setPen(Qt::NoPen);
             p.setBrush(patch);
             // The first six patches lie on the body and the last three climb the neck, so they
             // must follow if either outline moves. Their radii scale apart: at 1300 by 2400 they
             // are 58.5 and 43.2.
             for (const QPointF& f : {QPointF(0.35, 0.52), QPointF(0.5, 0.5), QPointF(0.65, 0.53),
                                      QPointF(0.8, 0.55), QPointF(0.42, 0.59), QPointF(0.58, 0.6),
                                      QPointF(0.2, 0.2), QPointF(0.26, 0.32), QPointF(0.32, 0.44)})
                 p.drawEllipse(at(f.x(), f.y()), w * 0.045, h * 0.018);
             p.setBrush(QColor(30, 20, 15));
             p.drawEllipse(at(0.08, 0.07), w * 0.025, w * 0.025);
         }},
        {QStringLiteral("flamingo"),
         [](QPainter& p, const QRectF& r, const QColor& c) {
             // A pink wading bird on one long leg, the neck curved and the bill bent down.
             const qreal w = r.width(), h = r.height();
             auto at = [&](qreal fx, qreal fy) {
                 return QPointF(r.left() + w * fx, r.top() + h * fy);
             };
             p.setPen(QPen(c.darker(140), std::max(3.0, w * 0.06), Qt::SolidLine, Qt::RoundCap));
             p.drawLine(at(0.55, 0.6), at(0.55, 0.99));
             // The folded leg bends at 75% of the width and goes back up under the body, which is
             // drawn later and hides both upper ends.
             p.drawLine(at(0.55, 0.75), at(0.75, 0.7));
             p.drawLine(at(0.75, 0.7), at(0.62, 0.62));
             p.setPen(QPen(c.darker(140), 1.5));
             p.setBrush(c);
             p.drawEllipse(QRectF(r.left() + w * 0.25, r.top() + h * 0.36, w * 0.72, h * 0.3));
             QPainterPath neck;
             neck.moveTo(at(0.35, 0.45));
             neck.cubicTo(at(0.0, 0.35), at(0.55, 0.2), at(0.3, 0.08));
             p.setPen(QPen(c, std::max(4.0, w * 0.13), Qt::SolidLine, Qt::RoundCap));
             // The neck is a thick stroke along an open S curve. With a brush set, drawPath would
             // also fill the space between the curve and the straight line joining its ends.
             p.setBrush(Qt::NoBrush);
             p.drawPath(neck);
             // The thin pen and the brush must be set again, or the head would be an unfilled ring
             // in the neck's wide stroke.
             p.setPen(QPen(c.darker(140), 1.5));
             p.setBrush(c);
             p.drawEllipse(QRectF(r.left() + w * 0.16, r.top(), w * 0.26, h * 0.12));
             QPainterPath bill;
             bill.moveTo(at(0.2, 0.04));
             bill.lineTo(at(0.02, 0.08));
             bill.lineTo(at(0.06, 0.16));
             bill.lineTo(at(0.22, 0.09));
             bill.closeSubpath();
             p.setBrush(QColor(40, 40, 40));
             p.drawPath(bill);
             p.setBrush(c.darker(130));
             p.drawEllipse(QRectF(r.left() + w * 0.55, r.top() + h * 0.42, w * 0.36, h * 0.16));
         }},
        {QStringLiteral("kangaroo"),
         [](QPainter& p, const QRectF& r, const QColor& c) {
             // A kangaroo sitting up on its big feet and tail, facing left, a joey's head
             // looking out of the pouch.
             const qreal w = r.width(), h = r.height();
             auto at = [&](qreal fx, qreal fy) {
                 return QPointF(r.left() + w * fx, r.top() + h * fy);
             };
             p.setPen(QPen(c.darker(150), 1.5));
             p.setBrush(c);
             // The tail is drawn first, because its root lies inside the body's ellipse and is
             // hidden by it.
             QPainterPath tail;
             tail.moveTo(at(0.6, 0.7));
             tail.quadTo(at(0.9, 0.85), at(1.0, 0.98));
             tail.lineTo(at(0.85, 0.98));
             tail.quadTo(at(0.7, 0.9), at(0.55, 0.85));
             tail.closeSubpath();
             p.drawPath(tail);
             p.drawEllipse(QRectF(r.left() + w * 0.22, r.top() + h * 0.3, w * 0.48, h * 0.58));
             p.drawRoundedRect(QRectF(r.left() + w * 0.08, r.top() + h * 0.88, w * 0.55, h * 0.1),
                               h * 0.04, h * 0.04);
             p.drawEllipse(QRectF(r.left() + w * 0.12, r.top() + h * 0.08, w * 0.3, h * 0.24));
             // Both ears share one path, whose default odd-even rule leaves doubly covered areas
             // empty. They only touch, at 30% of the width; moved closer, they would show a hole
             // where they overlap.
             QPainterPath ears;
             ears.addEllipse(QRectF(r.left() + w * 0.3, r.top(), w * 0.08, h * 0.14));
             ears.addEllipse(QRectF(r.left() + w * 0.22, r.top() + h * 0.01, w * 0.08, h * 0.13));
             p.drawPath(ears);
             p.setPen(QPen(c.darker(150), std::max(3.0, w * 0.06), Qt::SolidLine, Qt::RoundCap));
             p.drawLine(at(0.3, 0.42), at(0.16, 0.55));
             p.setPen(QPen(c.darker(130), 1));
             p.setBrush(c.lighter(120));
             p.drawEllipse(QRectF(r.left() + w * 0.3, r.top() + h * 0.55, w * 0.22, h * 0.16));
             p.setBrush(c);
             // The joey's head starts above the pouch, at 50% against 55% of the height, and is
             // drawn after it so that the pouch's lighter fill does not cover the chin.
             p.drawEllipse(QRectF(r.left() + w * 0.33, r.top() + h * 0.5, w * 0.12, h * 0.09));
             p.setPen(Qt::NoPen);
             p.setBrush(QColor(30, 20, 15));
             p.drawEllipse(at(0.2, 0.17), w * 0.025, w * 0.025);
             p.drawEllipse(at(0.13, 0.22), w * 0.02, w * 0.02);
         }},
    };
}

}  // namespace tam::content
