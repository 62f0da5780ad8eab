/*
 * Draws, with QPainter, the vehicles that the transport scene asks for by name. A table pairs each
 * name with a function that takes the painter, a target rectangle and a main colour, and small
 * helpers share the work of bodies, windows and wheels. Nearly all positions are fractions of the
 * rectangle, so a drawing stretches with it, while wheels take one diameter for both directions
 * and stay round. Later strokes cover earlier ones, so the order of the calls is part of each
 * picture. Pen and brush are not restored, and some steps rely on what a helper left set.
 */
#include <QLinearGradient>
#include <QPainterPath>

#include "content/kit/ShapeKit.h"

namespace tam::content {

namespace {

const QColor kGlass(170, 210, 235);
const QColor kTyre(35, 35, 38);

// A road wheel whose middle stands at (fx, bottom - its radius).
void roadWheel(QPainter& p, const QRectF& r, qreal fx, qreal d) {
    // The centre is a fraction of the width, but d is a length in painter units. Callers derive it
    // from the height alone, so the wheel stays a circle in a stretched rectangle and rests on its
    // bottom edge.
    const QRectF t(r.left() + r.width() * fx - d / 2, r.bottom() - d, d, d);
    p.setPen(Qt::NoPen);
    p.setBrush(kTyre);
    p.drawEllipse(t);
    p.setBrush(QColor(185, 185, 190));
    // Taking 0.27 d off each side leaves a hub 0.46 d across.
    p.drawEllipse(t.adjusted(d * 0.27, d * 0.27, -d * 0.27, -d * 0.27));
}

// Splits a strip into n equal cells and draws one pane in each, 84% of the cell wide with 8% free
// on either side. For the upper deck of the bus, 0.9 / 5 gives cells of 0.18, so the first pane
// starts at 0.04 + 0.0144 = 0.0544 and is 0.1512 wide. The glass pen and brush stay set
// afterwards, and the coach and minibus outline their windscreens with that pen.
void windows(QPainter& p, const QRectF& r, qreal fx, qreal fy, qreal fw, qreal fh, int n,
             const QColor& glass = kGlass) {
    p.setPen(QPen(glass.darker(170), 1));
    p.setBrush(glass);
    const qreal cell = fw / n;
    for (int i = 0; i < n; ++i)
        p.drawRoundedRect(part(r, fx + cell * i + cell * 0.08, fy, cell * 0.84, fh), 2, 2);
}

// Fills the outline with the main colour and edges it in a darker tone of the same colour, so any
// colour passed in gets a matching edge. Call it before the details, which it would otherwise
// paint over.
void body(QPainter& p, const QPainterPath& path, const QColor& c) {
    p.setPen(QPen(c.darker(170), 1.5));
    p.setBrush(c);
    p.drawPath(path);
}

// The radius runs to the middle of the tyre's stroke, not to its outer edge. The bicycle therefore
// passes d / 2 - tyre / 2, which puts the outer edge at exactly d / 2.
void wheelStroke(QPainter& p, QPointF c, qreal radius, qreal tyre) {
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(kTyre, tyre));
    p.drawEllipse(c, radius, radius);
    p.setPen(QPen(QColor(170, 170, 175), 1));
    // Each pass draws a full diameter, so six turns of 30 degrees give twelve spokes. They end at
    // the inner edge of the tyre, because d is an offset of radius - tyre / 2 from the centre.
    for (int i = 0; i < 6; ++i) {
        QTransform t;
        t.rotate(30 * i);
        const QPointF d = t.map(QPointF(radius - tyre / 2, 0));
        p.drawLine(c - d, c + d);
    }
}

}  // namespace

// The vehicles of the transport scene that no glyph tells apart: the bus, the coach, the
// minibus and the caravanette, each seen from the side and facing right, and the bike and
// scooter drawn solid enough to be seen.
ShapeTable transportShapes() {
    // The keys are the names that the scene's item list passes to shape(), so rename both
    // together. The functions capture nothing, and each sets its own pen and brush before its
    // first stroke, so they can be drawn in any order.
    return {
        {QStringLiteral("double-decker bus"),
         [](QPainter& p, const QRectF& r, const QColor& c) {
             // Tall and red, two rows of windows, a destination board at the front.
             QPainterPath b;
             b.addRoundedRect(part(r, 0, 0, 1, 0.86), r.width() * 0.05, r.width() * 0.05);
             body(p, b, c);
             windows(p, r, 0.04, 0.1, 0.9, 0.24, 5);
             // This row ends at 0.76, short of the upper one, to leave room for the door at 0.8.
             windows(p, r, 0.04, 0.45, 0.72, 0.22, 4);
             p.setPen(QPen(QColor(40, 40, 40), 1));
             p.setBrush(QColor(30, 30, 30));
             p.drawRect(part(r, 0.8, 0.45, 0.16, 0.34));  // the door
             p.setBrush(QColor(250, 200, 40));
             p.drawRect(part(r, 0.04, 0.38, 0.92, 0.035));
             // The body stops at 0.86 of the height and a wheel reaches up to 0.74, so wheels come
             // last to lie over the body's lower edge.
             roadWheel(p, r, 0.2, r.height() * 0.26);
             roadWheel(p, r, 0.8, r.height() * 0.26);
         }},
        {QStringLiteral("coach"),
         [](QPainter& p, const QRectF& r, const QColor& c) {
             // Long and low, one deck of tinted windows in a band, a sloping windscreen,
             // luggage doors below, three axles.
             QPainterPath b;
             b.moveTo(at(r, 0.02, 0.02));
             b.lineTo(at(r, 0.9, 0.02));
             b.quadTo(at(r, 1, 0.05), at(r, 1, 0.35));
             b.lineTo(at(r, 1, 0.86));
             b.lineTo(at(r, 0, 0.86));
             b.lineTo(at(r, 0, 0.08));
             b.closeSubpath();
             body(p, b, c);
             p.setPen(Qt::NoPen);
             p.setBrush(QColor(40, 60, 110));
             // A dark band behind the panes shows through the gaps between them and makes them
             // read as one strip. It ends at 0.03 + 0.88 = 0.91, where the windscreen begins.
             p.drawRect(part(r, 0.03, 0.12, 0.88, 0.32));
             windows(p, r, 0.03, 0.14, 0.86, 0.28, 7, QColor(80, 110, 150));
             p.setBrush(QColor(120, 170, 210));
             QPainterPath screen;
             screen.moveTo(at(r, 0.91, 0.08));
             screen.quadTo(at(r, 0.985, 0.1), at(r, 0.985, 0.45));
             screen.lineTo(at(r, 0.91, 0.45));
             screen.closeSubpath();
             p.drawPath(screen);
             p.setBrush(QColor(230, 90, 40));
             p.drawRect(part(r, 0, 0.5, 1, 0.06));
             p.setPen(QPen(c.darker(150), 1));
             p.setBrush(Qt::NoBrush);
             // Doors of 0.12 at steps of 0.15 leave gaps of 0.03. They are outlines only, so the
             // body colour shows through.
             for (qreal f : {0.3, 0.45, 0.6}) p.drawRect(part(r, f, 0.6, 0.12, 0.2));
             roadWheel(p, r, 0.13, r.height() * 0.3);
             roadWheel(p, r, 0.72, r.height() * 0.3);
             roadWheel(p, r, 0.84, r.height() * 0.3);
         }},
        {QStringLiteral("minibus"),
         [](QPainter& p, const QRectF& r, const QColor& c) {
             // Short with a high roof, a sloping bonnet, three side windows and a sliding
             // door.
             QPainterPath b;
             b.moveTo(at(r, 0.02, 0.04));
             b.lineTo(at(r, 0.74, 0.04));
             b.lineTo(at(r, 0.86, 0.42));
             b.lineTo(at(r, 0.99, 0.5));
             b.lineTo(at(r, 0.99, 0.84));
             b.lineTo(at(r, 0.01, 0.84));
             b.closeSubpath();
             body(p, b, c);
             windows(p, r, 0.05, 0.14, 0.6, 0.26, 3);
             p.setBrush(kGlass);
             QPainterPath screen;
             // The front edge leans forward like the body's own slope behind it, keeping a strip
             // of body colour between glass and outline.
             screen.moveTo(at(r, 0.7, 0.14));
             screen.lineTo(at(r, 0.76, 0.14));
             screen.lineTo(at(r, 0.83, 0.4));
             screen.lineTo(at(r, 0.7, 0.4));
             screen.closeSubpath();
             p.drawPath(screen);
             p.setPen(QPen(c.darker(160), 1.5));
             // The second pane ends at 0.434 and the third starts at 0.466, so the door's edge at
             // 0.46 runs between them without crossing glass. The stripe drawn next passes over
             // it.
             p.drawLine(at(r, 0.46, 0.12), at(r, 0.46, 0.82));
             p.setPen(Qt::NoPen);
             p.setBrush(QColor(30, 120, 60));
             p.drawRect(part(r, 0.01, 0.52, 0.98, 0.07));
             roadWheel(p, r, 0.2, r.height() * 0.32);
             roadWheel(p, r, 0.8, r.height() * 0.32);
         }},
        {QStringLiteral("caravanette"),
         [](QPainter& p, const QRectF& r, const QColor& c) {
             // A van's cab with a bed over it, a tall living box behind with a window and
             // its curtains, a door, and a stripe along the side.
             QPainterPath b;
             b.moveTo(at(r, 0.01, 0.02));
             b.lineTo(at(r, 0.82, 0.02));
             b.quadTo(at(r, 0.9, 0.04), at(r, 0.9, 0.16));
             // The outline steps back to 0.86 here and then forward again to the bonnet, which
             // makes the bed overhang the cab.
             b.lineTo(at(r, 0.86, 0.3));
             b.lineTo(at(r, 0.9, 0.44));
             b.lineTo(at(r, 0.99, 0.56));
             b.lineTo(at(r, 0.99, 0.84));
             b.lineTo(at(r, 0.01, 0.84));
             b.closeSubpath();
             body(p, b, c);
             p.setPen(Qt::NoPen);
             p.setBrush(QColor(200, 120, 50));
             p.drawRect(part(r, 0.01, 0.58, 0.98, 0.06));
             p.drawRect(part(r, 0.01, 0.66, 0.98, 0.03));
             windows(p, r, 0.06, 0.16, 0.3, 0.2, 1);
             // windows() has just set its own pen, so it must be cleared again or the curtains
             // would get outlines.
             p.setPen(Qt::NoPen);
             p.setBrush(QColor(200, 60, 60));
             p.drawRect(part(r, 0.085, 0.16, 0.06, 0.2));
             p.drawRect(part(r, 0.285, 0.16, 0.06, 0.2));
             p.setPen(QPen(c.darker(160), 1.5));
             p.setBrush(c.darker(108));
             // Drawn after the stripes, the door hides them where they cross it, from 0.44 to 0.57
             // of the width.
             p.drawRoundedRect(part(r, 0.44, 0.14, 0.13, 0.6), 2, 2);
             p.setBrush(kGlass);
             QPainterPath cab;
             cab.moveTo(at(r, 0.7, 0.34));
             cab.lineTo(at(r, 0.87, 0.34));
             cab.lineTo(at(r, 0.95, 0.52));
             cab.lineTo(at(r, 0.7, 0.52));
             cab.closeSubpath();
             p.drawPath(cab);
             roadWheel(p, r, 0.2, r.height() * 0.3);
             roadWheel(p, r, 0.8, r.height() * 0.3);
         }},
        {QStringLiteral("bicycle"),
         [](QPainter& p, const QRectF& r, const QColor& c) {
             // Two spoked wheels, the frame, the saddle and the handlebar.
             const qreal d = std::min(r.width() * 0.42, r.height() * 0.62);
             // The diameter is the smaller of two limits, so the bike fits both ways: a 200 by 100
             // rectangle gives min(84, 62) = 62. The handlebar's end, 1.6 d above the bottom, is
             // then at 99.2, just inside the height. The floor of 3 keeps the tyre visible at
             // small sizes.
             const qreal tyre = std::max<qreal>(3, d * 0.13);
             const QPointF back(r.left() + d / 2 + 1, r.bottom() - d / 2 - 1);
             const QPointF front(r.right() - d / 2 - 1, r.bottom() - d / 2 - 1);
             wheelStroke(p, back, d / 2 - tyre / 2, tyre);
             wheelStroke(p, front, d / 2 - tyre / 2, tyre);
             const QPointF crank(r.center().x() - r.width() * 0.04, back.y());
             const QPointF seat(back.x() + d * 0.35, r.bottom() - d * 1.35);
             const QPointF head(front.x() - d * 0.2, r.bottom() - d * 1.4);
             QPen frame(c, std::max<qreal>(3, d * 0.09), Qt::SolidLine, Qt::RoundCap,
                        Qt::RoundJoin);
             p.setPen(frame);
             p.setBrush(Qt::NoBrush);
             QPolygonF f;
             // One closed line gives four of the frame's tubes; the seat tube and the fork follow
             // as separate lines. The wheels are already drawn, so the frame lies over them.
             f << back << seat << head << crank << back;
             p.drawPolyline(f);
             p.drawLine(seat, crank);
             p.drawLine(head, front);
             p.setPen(QPen(QColor(30, 30, 30), std::max<qreal>(3, d * 0.1), Qt::SolidLine,
                           Qt::RoundCap));
             p.drawLine(seat + QPointF(-d * 0.14, -d * 0.06), seat + QPointF(d * 0.12, -d * 0.06));
             p.drawLine(head + QPointF(0, -d * 0.02), head + QPointF(-d * 0.18, -d * 0.2));
         }},
        {QStringLiteral("kick scooter"),
         [](QPainter& p, const QRectF& r, const QColor& c) {
             // A low deck on two small wheels, a tall stem and a handlebar.
             const qreal w = r.width(), h = r.height();
             const qreal d = std::min(w * 0.26, h * 0.24);
             p.setPen(QPen(c.darker(160), 1.5));
             p.setBrush(c);
             p.drawRoundedRect(
                 QRectF(r.left() + d * 0.5, r.bottom() - d * 1.05, w - d * 1.2, d * 0.35), 3, 3);
             QPainterPath stem;
             // The stem's top is placed by fractions of the rectangle and its foot by the wheel
             // size, so it still meets the front wheel when the proportions change.
             stem.moveTo(at(r, 0.72, 0.1));
             stem.lineTo(at(r, 0.84, 0.1));
             stem.lineTo(QPointF(r.right() - d * 0.35, r.bottom() - d * 0.6));
             stem.lineTo(QPointF(r.right() - d * 0.85, r.bottom() - d * 0.6));
             stem.closeSubpath();
             p.drawPath(stem);
             p.setPen(QPen(QColor(30, 30, 30), std::max<qreal>(3, h * 0.07), Qt::SolidLine,
                           Qt::RoundCap));
             p.drawLine(at(r, 0.5, 0.09), at(r, 0.99, 0.09));
             // These come last to cover the stem's foot and the ends of the deck. The centres
             // stand half a diameter above the bottom, so both wheels touch the ground line.
             for (const QPointF& c0 : {QPointF(r.left() + d * 0.55, r.bottom() - d * 0.5),
                                       QPointF(r.right() - d * 0.55, r.bottom() - d * 0.5)}) {
                 p.setPen(Qt::NoPen);
                 p.setBrush(kTyre);
                 p.drawEllipse(c0, d * 0.5, d * 0.5);
                 p.setBrush(QColor(190, 190, 195));
                 p.drawEllipse(c0, d * 0.2, d * 0.2);
             }
         }},
        {QStringLiteral("helicopter"),
         [](QPainter& p, const QRectF& r, const QColor& c) {
             // A round cabin with its window, the tail boom and tail rotor, the main rotor
             // over it and the skids below.
             const qreal h = r.height();
             p.setPen(QPen(QColor(40, 40, 45), std::max<qreal>(3, h * 0.07), Qt::SolidLine,
                           Qt::RoundCap));
             p.drawLine(at(r, 0.02, 0.1), at(r, 0.98, 0.1));
             p.drawLine(at(r, 0.5, 0.1), at(r, 0.5, 0.3));
             p.drawLine(at(r, 0.28, 0.96), at(r, 0.78, 0.96));
             p.drawLine(at(r, 0.38, 0.8), at(r, 0.36, 0.96));
             p.drawLine(at(r, 0.66, 0.8), at(r, 0.68, 0.96));
             QPainterPath tail;
             tail.moveTo(at(r, 0.35, 0.45));
             tail.lineTo(at(r, 0.02, 0.5));
             tail.lineTo(at(r, 0.02, 0.6));
             tail.lineTo(at(r, 0.35, 0.65));
             tail.closeSubpath();
             body(p, tail, c);
             p.setPen(QPen(QColor(40, 40, 45), std::max<qreal>(2, h * 0.05)));
             p.drawLine(at(r, 0.04, 0.36), at(r, 0.04, 0.74));
             QPainterPath cabin;
             // The cabin is drawn over the mast's lower end and the root of the tail boom, hiding
             // both joins.
             cabin.addEllipse(part(r, 0.28, 0.28, 0.62, 0.56));
             body(p, cabin, c);
             p.setBrush(kGlass);
             p.setPen(QPen(kGlass.darker(170), 1));
             // Qt counts these angles in sixteenths of a degree, anticlockwise from three o'clock.
             // The window therefore runs from 30 degrees below the nose to 120 degrees, just past
             // the top, and is closed by a straight line.
             p.drawChord(part(r, 0.56, 0.32, 0.32, 0.4), -30 * 16, 150 * 16);
         }},
    };
}

}  // namespace tam::content
