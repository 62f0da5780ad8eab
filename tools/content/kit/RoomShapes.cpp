/*
 * Builds the table that maps a shape's name to the function painting it into a given rectangle in
 * a given colour. The painters place their parts mostly as fractions of the rectangle's width and
 * height, so that a shape scales with its rectangle, while pen widths and small details stay at
 * fixed sizes. Parts are painted back to front, and later ones cover the ends of earlier ones, so
 * the order of the calls matters. No painter saves or restores the QPainter, so pen and brush stay
 * changed afterwards. kitTables() adds this table before the others, so its names win over the
 * same names there.
 */
#include <QLinearGradient>
#include <QPainterPath>

#include "content/kit/ShapeKit.h"

namespace tam::content {

// Furniture, fittings and household things of the rooms of a house and the classroom.
ShapeTable roomShapes() {
    // The painters capture nothing and hold no state; what they draw depends only on the painter,
    // rectangle and colour passed in.
    return {
        // An outlined box: a plain cupboard, a case, a carton.
        {QStringLiteral("box"),
         [](QPainter& p, const QRectF& r, const QColor& c) { outlineBox(p, r, c); }},
        // A toaster with two slices of toast standing in its slots.
        {QStringLiteral("toaster"),
         [](QPainter& p, const QRectF& r, const QColor& c) {
             const qreal w = r.width(), h = r.height();
             const QColor toast(205, 140, 60);
             p.setPen(QPen(toast.darker(150), 1.5));
             p.setBrush(toast);
             // The slices span 22% to 44% and 56% to 78% of the width, which leaves equal margins
             // at both sides.
             for (int i = 0; i < 2; ++i)
                 p.drawRoundedRect(
                     QRectF(r.left() + w * (0.22 + 0.34 * i), r.top(), w * 0.22, h * 0.5), 4, 4);
             // The body starts at 30% of the height while the slices reach down to 50%, so
             // painting it after them hides their lower part and makes them stand in the slots.
             const QRectF body(r.left(), r.top() + h * 0.3, w, h * 0.7);
             QLinearGradient g(body.topLeft(), body.bottomRight());
             g.setColorAt(0, c.lighter(120));
             g.setColorAt(1, c.darker(115));
             p.setPen(QPen(c.darker(170), 2));
             p.setBrush(g);
             p.drawRoundedRect(body, h * 0.15, h * 0.15);
             // The lever ends 6% of the width beyond the right edge, so a toaster paints slightly
             // outside its rectangle.
             p.setPen(QPen(QColor(60, 60, 60), 3));
             p.drawLine(QPointF(body.right() - w * 0.02, body.top() + body.height() * 0.35),
                        QPointF(body.right() + w * 0.06, body.top() + body.height() * 0.35));
         }},
        {QStringLiteral("fridge"),
         [](QPainter& p, const QRectF& r, const QColor& c) {
             // The attribute covers both names of the declaration, since some painters need only
             // one of them or neither.
             [[maybe_unused]] const qreal w = r.width(), h = r.height();
             outlineBox(p, r, c, 8);
             // The line at 35% of the height parts the two doors. The handles follow from it: the
             // upper one spans 12% to 28%, the lower one 45% to 65%.
             p.setPen(QPen(c.darker(150), 2));
             p.drawLine(QPointF(r.left() + 3, r.top() + h * 0.35),
                        QPointF(r.right() - 3, r.top() + h * 0.35));
             p.fillRect(QRectF(r.left() + w * 0.1, r.top() + h * 0.12, w * 0.05, h * 0.16),
                        QColor(120, 120, 120));
             p.fillRect(QRectF(r.left() + w * 0.1, r.top() + h * 0.45, w * 0.05, h * 0.2),
                        QColor(120, 120, 120));
         }},
        {QStringLiteral("cooker"),
         [](QPainter& p, const QRectF& r, const QColor& c) {
             [[maybe_unused]] const qreal w = r.width(), h = r.height();
             outlineBox(p, r, c);
             // outlineBox leaves its gradient brush and outline pen set, so both are replaced
             // before the oven door is painted.
             p.setBrush(QColor(40, 40, 40));
             p.setPen(Qt::NoPen);
             const QRectF door(r.left() + w * 0.12, r.top() + h * 0.3, w * 0.76, h * 0.55);
             p.drawRoundedRect(door, 4, 4);
             // The orange is partly transparent (alpha 120 of 255), so the dark door dims it to a
             // glow. The inset of 6 leaves a dark rim on each side.
             p.setBrush(QColor(255, 140, 40, 120));
             p.drawRoundedRect(door.adjusted(6, 6, -6, -6), 3, 3);
             // The knobs sit at 20%, 40%, 60% and 80% of the width, in the strip above the door,
             // which starts at 30% of the height.
             for (int i = 0; i < 4; ++i)
                 knob(p, QPointF(r.left() + w * (0.2 + 0.2 * i), r.top() + h * 0.12), 3);
         }},
        {QStringLiteral("cupboards"),
         [](QPainter& p, const QRectF& r, const QColor& c) {
             [[maybe_unused]] const qreal w = r.width(), h = r.height();
             shaded(p, r, c);
             p.setPen(QPen(c.darker(160), 2));
             // One door for each full 60 units of width, but at least two: a width of 200 gives 3
             // doors, a width of 90 gives 2.
             const int doors = std::max(2, int(w / 60));
             for (int i = 0; i <= doors; ++i) {
                 const qreal x = r.left() + w * i / doors;
                 p.drawLine(QPointF(x, r.top()), QPointF(x, r.bottom()));
                 if (i < doors) knob(p, QPointF(x + w / doors * 0.85, r.top() + h * 0.3), 2.5);
             }
         }},
        {QStringLiteral("washing machine"),
         [](QPainter& p, const QRectF& r, const QColor& c) {
             [[maybe_unused]] const qreal w = r.width(), h = r.height();
             outlineBox(p, r, c);
             p.setPen(QPen(QColor(100, 100, 100), 3));
             p.setBrush(QColor(150, 190, 230));
             // Taking the diameter from the shorter side keeps the window a circle in any
             // rectangle: 100 by 120 gives 60. As it is at most 60% of the height and starts at
             // 30%, it ends at 90% or higher.
             const qreal d = std::min(w, h) * 0.6;
             p.drawEllipse(QRectF(r.center().x() - d / 2, r.top() + h * 0.3, d, d));
         }},
        {QStringLiteral("shelves"),
         [](QPainter& p, const QRectF& r, const QColor& c) {
             [[maybe_unused]] const qreal w = r.width(), h = r.height();
             p.setPen(Qt::NoPen);
             p.setBrush(c);
             // Only the boards are painted, starting at 30%, 63% and 96% of the height, so
             // whatever was drawn behind shows between them.
             for (int i = 0; i < 3; ++i)
                 p.drawRect(QRectF(r.left(), r.top() + h * (0.3 + 0.33 * i), w, h * 0.07));
         }},
        {QStringLiteral("microwave"),
         [](QPainter& p, const QRectF& r, const QColor& c) {
             [[maybe_unused]] const qreal w = r.width(), h = r.height();
             outlineBox(p, r, c);
             // The pen is still the one outlineBox set, so the window gets the same outline as the
             // case. It ends at 68% of the width, which leaves the knobs at 82% clear of it.
             p.setBrush(QColor(50, 60, 70));
             p.drawRoundedRect(QRectF(r.left() + w * 0.08, r.top() + h * 0.15, w * 0.6, h * 0.7), 3,
                               3);
             knob(p, QPointF(r.left() + w * 0.82, r.top() + h * 0.35), 3);
             knob(p, QPointF(r.left() + w * 0.82, r.top() + h * 0.65), 3);
         }},
        {QStringLiteral("sink"),
         [](QPainter& p, const QRectF& r, const QColor& c) {
             [[maybe_unused]] const qreal w = r.width(), h = r.height();
             p.setPen(QPen(QColor(110, 110, 120), 2));
             // The basin has a fixed grey; the colour passed in has no effect here.
             p.setBrush(QColor(200, 205, 215));
             // The inset of 1 is half the pen's width, which keeps the outline inside the
             // rectangle.
             p.drawRoundedRect(r.adjusted(1, 1, -1, -1), h * 0.4, h * 0.4);
         }},
        {QStringLiteral("drawer"),
         [](QPainter& p, const QRectF& r, const QColor& c) {
             [[maybe_unused]] const qreal w = r.width(), h = r.height();
             outlineBox(p, r, c, 2);
             // The handle is always 3 units thick; starting it 1.5 above the centre puts it
             // exactly in the middle.
             p.fillRect(QRectF(r.center().x() - w * 0.15, r.center().y() - 1.5, w * 0.3, 3),
                        QColor(80, 80, 80));
         }},
        {QStringLiteral("notice board"),
         [](QPainter& p, const QRectF& r, const QColor& c) {
             [[maybe_unused]] const qreal w = r.width(), h = r.height();
             // The board is always brown, whatever colour is passed in.
             outlineBox(p, r, QColor(190, 140, 90), 2);
             const QColor notes[] = {QColor(255, 255, 150), QColor(180, 230, 255),
                                     QColor(255, 190, 200)};
             // The middle note hangs lower: i % 2 gives tops at 20%, 35% and 20% of the height.
             // The last note ends at 92% of the width.
             for (int i = 0; i < 3; ++i)
                 p.fillRect(QRectF(r.left() + w * (0.1 + 0.3 * i),
                                   r.top() + h * (0.2 + 0.15 * (i % 2)), w * 0.22, h * 0.4),
                            notes[i]);
         }},
        {QStringLiteral("stool"),
         [](QPainter& p, const QRectF& r, const QColor& c) {
             [[maybe_unused]] const qreal w = r.width(), h = r.height();
             // The legs come first and end at 20% of the height, so that the seat, 22% high and
             // painted last, covers their upper ends.
             p.setPen(QPen(c.darker(150), 4));
             p.drawLine(QPointF(r.left() + w * 0.2, r.bottom()),
                        QPointF(r.left() + w * 0.4, r.top() + h * 0.2));
             p.drawLine(QPointF(r.right() - w * 0.2, r.bottom()),
                        QPointF(r.right() - w * 0.4, r.top() + h * 0.2));
             p.drawLine(QPointF(r.center().x(), r.bottom()),
                        QPointF(r.center().x(), r.top() + h * 0.2));
             p.setPen(Qt::NoPen);
             p.setBrush(c);
             p.drawEllipse(QRectF(r.left(), r.top(), w, h * 0.22));
         }},
        {QStringLiteral("table"),
         [](QPainter& p, const QRectF& r, const QColor& c) {
             [[maybe_unused]] const qreal w = r.width(), h = r.height();
             p.setPen(Qt::NoPen);
             p.setBrush(c);
             // Only the top and, in a darker shade, its front edge are painted, down to 55% of the
             // height. Legs are the separate shape "leg", which uses the same darker(130) and so
             // matches this edge when given the same colour.
             p.drawRoundedRect(QRectF(r.left(), r.top(), w, h * 0.45), 6, 6);
             p.setBrush(c.darker(130));
             p.drawRect(QRectF(r.left(), r.top() + h * 0.45, w, h * 0.1));
         }},
        {QStringLiteral("broom"),
         [](QPainter& p, const QRectF& r, const QColor& c) {
             [[maybe_unused]] const qreal w = r.width(), h = r.height();
             // The handle is 12% of the width but at least 3 thick, so a narrow broom keeps a
             // visible one: a width of 10 gives 3, a width of 50 gives 6.
             p.setPen(QPen(QColor(150, 100, 50), std::max<qreal>(3, w * 0.12)));
             p.drawLine(QPointF(r.center().x(), r.top()),
                        QPointF(r.center().x(), r.bottom() - h * 0.18));
             // The head starts 20% above the bottom and the handle ends 18% above it, so the head
             // overlaps the handle and no gap shows.
             QPainterPath b;
             b.moveTo(r.center().x() - w * 0.15, r.bottom() - h * 0.2);
             b.lineTo(r.center().x() + w * 0.15, r.bottom() - h * 0.2);
             b.lineTo(r.right(), r.bottom());
             b.lineTo(r.left(), r.bottom());
             b.closeSubpath();
             p.setPen(QPen(c.darker(140), 1));
             p.setBrush(c);
             p.drawPath(b);
         }},
        {QStringLiteral("leg"),
         [](QPainter& p, const QRectF& r, const QColor& c) {
             [[maybe_unused]] const qreal w = r.width(), h = r.height();
             p.fillRect(r, c.darker(130));
         }},
        {QStringLiteral("kettle"),
         [](QPainter& p, const QRectF& r, const QColor& c) {
             [[maybe_unused]] const qreal w = r.width(), h = r.height();
             p.setPen(QPen(QColor(80, 80, 90), 2));
             p.setBrush(c);
             QPainterPath k;
             k.moveTo(r.left() + w * 0.2, r.bottom());
             k.lineTo(r.left() + w * 0.3, r.top() + h * 0.25);
             k.lineTo(r.right() - w * 0.3, r.top() + h * 0.25);
             k.lineTo(r.right() - w * 0.15, r.bottom());
             k.closeSubpath();
             p.drawPath(k);
             p.setBrush(Qt::NoBrush);
             // Qt counts arc angles in sixteenths of a degree, anticlockwise from three o'clock,
             // so 0 and 180 * 16 give the upper half of the ellipse. Its ends lie at 22.5% of the
             // height, just above the body's top at 25%.
             p.drawArc(QRectF(r.left() + w * 0.3, r.top(), w * 0.4, h * 0.45), 0, 180 * 16);
             p.drawLine(QPointF(r.left() + w * 0.22, r.top() + h * 0.6),
                        QPointF(r.left(), r.top() + h * 0.35));
         }},
        {QStringLiteral("jug"),
         [](QPainter& p, const QRectF& r, const QColor& c) {
             [[maybe_unused]] const qreal w = r.width(), h = r.height();
             p.setPen(QPen(c.darker(150), 2));
             p.setBrush(c);
             QPainterPath j;
             j.moveTo(r.left() + w * 0.15, r.top() + h * 0.1);
             j.lineTo(r.right() - w * 0.3, r.top() + h * 0.1);
             j.lineTo(r.right() - w * 0.2, r.bottom());
             j.lineTo(r.left() + w * 0.2, r.bottom());
             j.closeSubpath();
             p.drawPath(j);
             p.setBrush(Qt::NoBrush);
             // Starting at -90 degrees (six o'clock) and turning 180 anticlockwise gives the right
             // half of the ellipse, a handle open towards the body.
             p.drawArc(QRectF(r.right() - w * 0.45, r.top() + h * 0.25, w * 0.4, h * 0.4), -90 * 16,
                       180 * 16);
         }},
        {QStringLiteral("towel"),
         [](QPainter& p, const QRectF& r, const QColor& c) {
             [[maybe_unused]] const qreal w = r.width(), h = r.height();
             shaded(p, r, c);
             p.setPen(QPen(Qt::white, 3));
             // Starting at 1 puts the stripes at a quarter, half and three quarters of the height,
             // with none on the edges.
             for (int i = 1; i < 4; ++i)
                 p.drawLine(QPointF(r.left(), r.top() + h * i / 4),
                            QPointF(r.right(), r.top() + h * i / 4));
         }},
        {QStringLiteral("vacuum cleaner"),
         [](QPainter& p, const QRectF& r, const QColor& c) {
             [[maybe_unused]] const qreal w = r.width(), h = r.height();
             // The tube is drawn before the body because its lower end lies inside the body's area
             // and has to be covered.
             p.setPen(QPen(QColor(60, 60, 60), 3));
             p.drawLine(QPointF(r.left() + w * 0.7, r.top()),
                        QPointF(r.left() + w * 0.35, r.bottom() - h * 0.25));
             p.setPen(QPen(QColor(60, 60, 60), 2));
             p.setBrush(c);
             p.drawRoundedRect(QRectF(r.left(), r.bottom() - h * 0.35, w * 0.7, h * 0.33), 8, 8);
             // The wheels come last, as knob replaces the pen and brush that the body needs. With
             // centres 3 above the bottom and a radius of 4, they reach 1 below it.
             knob(p, QPointF(r.left() + w * 0.15, r.bottom() - 3), 4);
             knob(p, QPointF(r.left() + w * 0.55, r.bottom() - 3), 4);
         }},
        {QStringLiteral("iron"),
         [](QPainter& p, const QRectF& r, const QColor& c) {
             [[maybe_unused]] const qreal w = r.width(), h = r.height();
             p.setPen(QPen(QColor(50, 50, 60), 2));
             p.setBrush(c);
             QPainterPath i;
             i.moveTo(r.left() + w * 0.05, r.bottom() - h * 0.1);
             i.lineTo(r.right() - w * 0.05, r.bottom() - h * 0.1);
             // The curve forms the front and top of the iron; closing the path then adds the
             // straight, sloping back edge.
             i.quadTo(r.right() - w * 0.1, r.top() + h * 0.4, r.left() + w * 0.35,
                      r.top() + h * 0.4);
             i.closeSubpath();
             p.drawPath(i);
             p.setBrush(Qt::NoBrush);
             p.drawArc(QRectF(r.left() + w * 0.35, r.top() + h * 0.05, w * 0.45, h * 0.6), 0,
                       180 * 16);
         }},
        {QStringLiteral("ironing board"),
         [](QPainter& p, const QRectF& r, const QColor& c) {
             [[maybe_unused]] const qreal w = r.width(), h = r.height();
             // The legs swap sides between top and bottom and so cross. They start at 15% of the
             // height, the underside of the board, which is painted over their ends.
             p.setPen(QPen(QColor(60, 60, 60), 3));
             p.drawLine(QPointF(r.left() + w * 0.3, r.top() + h * 0.15),
                        QPointF(r.left() + w * 0.65, r.bottom()));
             p.drawLine(QPointF(r.left() + w * 0.65, r.top() + h * 0.15),
                        QPointF(r.left() + w * 0.3, r.bottom()));
             QPainterPath b;
             b.moveTo(r.left(), r.top());
             b.lineTo(r.right() - w * 0.15, r.top());
             // A quadratic curve goes only halfway to its control point here: with a width of 200
             // the straight edges end at 170, the control point is at 200 and the rounded tip
             // reaches 185.
             b.quadTo(r.right(), r.top() + h * 0.07, r.right() - w * 0.15, r.top() + h * 0.15);
             b.lineTo(r.left(), r.top() + h * 0.15);
             b.closeSubpath();
             p.setPen(QPen(c.darker(150), 1));
             p.setBrush(c);
             p.drawPath(b);
         }},
        {QStringLiteral("whiteboard"),
         [](QPainter& p, const QRectF& r, const QColor& c) {
             [[maybe_unused]] const qreal w = r.width(), h = r.height();
             // The frame is always grey; the colour passed in fills only the face, 5 units inside
             // the edge.
             outlineBox(p, r, QColor(170, 170, 180), 2);
             p.fillRect(r.adjusted(5, 5, -5, -5), c);
         }},
        {QStringLiteral("blind"),
         [](QPainter& p, const QRectF& r, const QColor& c) {
             [[maybe_unused]] const qreal w = r.width(), h = r.height();
             p.setPen(QPen(c.darker(140), 1));
             p.setBrush(c);
             // About one slat for every 6 units of height, but at least four: a height of 60 gives
             // 10, a height of 20 gives 4.
             const int slats = std::max(4, int(h / 6));
             // Each slat fills 80% of its share of the height, leaving a gap below it: at a height
             // of 60 the slats are 4.8 high and 1.2 apart.
             for (int i = 0; i < slats; ++i)
                 p.drawRect(QRectF(r.left(), r.top() + h * i / slats, w, h / slats * 0.8));
         }},
    };
}

}  // namespace tam::content
