/*
 * Builds a table that pairs shape names with small painting functions for the things found in a
 * home, from windows and doors to furniture and pictures. Each function receives a painter, a
 * target rectangle and a main colour, and places its parts mostly as fractions of the rectangle,
 * so one shape serves many sizes. Parts are painted back to front, later ones hiding the edges of
 * earlier ones, so the order of the draw calls is part of the picture. The functions set the pen
 * and brush they need and leave them set when they return.
 */
#include <QLinearGradient>
#include <QPainterPath>

#include "content/kit/ShapeKit.h"

namespace tam::content {

namespace {

// A window of four panes in a painted frame, the sky behind the glass.
void window(QPainter& p, const QRectF& r, const QColor& frame, const QColor& skyTop,
            const QColor& skyBottom) {
    // The frame is a twentieth of the shorter side but at least 4 units: a 200 by 120 window gets
    // 6, while a 60 by 60 one would get 3 and is raised to 4. The rectangle must be more than
    // twice this in both directions for any glass to remain.
    const qreal bar = std::max<qreal>(4, std::min(r.width(), r.height()) * 0.05);
    p.setPen(QPen(frame.darker(140), 1.5));
    p.setBrush(frame);
    p.drawRect(r.adjusted(0.5, 0.5, -0.5, -0.5));
    // The frame was filled over the whole rectangle, so the glass is painted on top of it and only
    // a rim of width bar stays visible.
    const QRectF glass = r.adjusted(bar, bar, -bar, -bar);
    // The gradient runs between the corners of the glass rather than of the whole window, so both
    // sky colours are reached in full at its edges.
    QLinearGradient g(glass.topLeft(), glass.bottomLeft());
    g.setColorAt(0, skyTop);
    g.setColorAt(1, skyBottom);
    p.fillRect(glass, g);
    // The two crossing bars come last because they split the glass into panes. fillRect draws no
    // outline, so they join the frame without a line at the ends.
    p.fillRect(QRectF(glass.center().x() - bar / 2, glass.top(), bar, glass.height()), frame);
    p.fillRect(QRectF(glass.left(), glass.center().y() - bar / 2, glass.width(), bar), frame);
}

}  // namespace

// The names are the keys under which a shape is found, so a changed spelling here must be matched
// wherever the shape is asked for. The lambdas capture nothing, so the table holds no reference to
// anything that could go out of scope.
ShapeTable homeShapes() {
    return {
        // A window by day: light sky behind four panes.
        {QStringLiteral("room window"),
         [](QPainter& p, const QRectF& r, const QColor& c) {
             window(p, r, c, QColor(150, 200, 245), QColor(215, 235, 250));
             // A slightly see-through white stroke serves as a glint. It must follow window(),
             // which would paint over it, and it stays in the upper left pane: in a 100 by 100
             // window it runs from (15, 40) to (30, 15).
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
        // A light switch: a square plate with its rocker.
        {QStringLiteral("light switch"),
         [](QPainter& p, const QRectF& r, const QColor& c) {
             // The 1.5 wide outline reaches 0.75 beyond its path, so the inset of 1 keeps it
             // inside the rectangle.
             p.setPen(QPen(c.darker(150), 1.5));
             p.setBrush(c);
             p.drawRoundedRect(r.adjusted(1, 1, -1, -1), 3, 3);
             p.setBrush(c.darker(115));
             p.drawRect(QRectF(r.left() + r.width() * 0.3, r.top() + r.height() * 0.25,
                               r.width() * 0.4, r.height() * 0.5));
         }},
        // A light hanging from the ceiling: its cord and a wide shade.
        {QStringLiteral("ceiling light"),
         [](QPainter& p, const QRectF& r, const QColor& c) {
             const qreal w = r.width(), h = r.height();
             p.setPen(QPen(QColor(80, 80, 80), std::max<qreal>(2, w * 0.04)));
             // The cord ends at 0.4 of the height, a little below the shade's top edge at 0.35.
             // The shade is painted afterwards and hides the end, so no gap can show.
             p.drawLine(QPointF(r.center().x(), r.top()),
                        QPointF(r.center().x(), r.top() + h * 0.4));
             QPainterPath s;
             s.moveTo(r.left() + w * 0.3, r.top() + h * 0.35);
             s.lineTo(r.right() - w * 0.3, r.top() + h * 0.35);
             s.lineTo(r.right(), r.bottom());
             s.lineTo(r.left(), r.bottom());
             s.closeSubpath();
             p.setPen(QPen(c.darker(150), 2));
             p.setBrush(c);
             p.drawPath(s);
         }},
        // A round-bellied vase with a narrow neck.
        {QStringLiteral("vase"),
         [](QPainter& p, const QRectF& r, const QColor& c) {
             const qreal w = r.width(), h = r.height();
             QPainterPath v;
             v.moveTo(r.left() + w * 0.35, r.top());
             v.lineTo(r.right() - w * 0.35, r.top());
             // The control point lies further in than the rim, 0.38 against 0.35 of the width,
             // which pinches the neck before the curve swings out to the full width at 0.6 of the
             // height.
             v.quadTo(r.right() - w * 0.38, r.top() + h * 0.25, r.right(), r.top() + h * 0.6);
             v.quadTo(r.right(), r.bottom(), r.center().x(), r.bottom());
             v.quadTo(r.left(), r.bottom(), r.left(), r.top() + h * 0.6);
             // This last curve ends exactly on the starting point, so the outline is closed
             // without closeSubpath. Moving the rim means changing both places.
             v.quadTo(r.left() + w * 0.38, r.top() + h * 0.25, r.left() + w * 0.35, r.top());
             // Light on the left and dark on the right makes the belly look round.
             QLinearGradient g(r.topLeft(), r.topRight());
             g.setColorAt(0, c.lighter(130));
             g.setColorAt(1, c.darker(120));
             p.setPen(QPen(c.darker(150), 2));
             p.setBrush(g);
             p.drawPath(v);
         }},
        // An open wooden toy box.
        {QStringLiteral("toy box"),
         [](QPainter& p, const QRectF& r, const QColor& c) {
             outlineBox(p, r, c, 4);
             p.setPen(QPen(c.darker(150), 2));
             p.drawLine(QPointF(r.left(), r.top() + r.height() * 0.25),
                        QPointF(r.right(), r.top() + r.height() * 0.25));
             p.setBrush(QColor(250, 250, 250));
             // Both radii come from the height, so the ball mark stays a circle however wide the
             // box is. In a box 100 high it spans 45 to 75, clear of the line at 25.
             p.drawEllipse(QPointF(r.center().x(), r.top() + r.height() * 0.6), r.height() * 0.15,
                           r.height() * 0.15);
         }},
        // A sofa seen from the front: its back, two seat cushions and an arm at each end.
        {QStringLiteral("sofa"),
         [](QPainter& p, const QRectF& r, const QColor& c) {
             const qreal w = r.width(), h = r.height();
             p.setPen(QPen(c.darker(150), 2));
             p.setBrush(c);
             // The back reaches down to 0.55 of the height, behind the cushions that start at
             // 0.45, so its lower edge is hidden. Corner radii are fixed units and do not grow
             // with the sofa.
             p.drawRoundedRect(QRectF(r.left() + w * 0.06, r.top(), w * 0.88, h * 0.55), 10, 10);
             p.setBrush(c.lighter(115));
             // The cushions span 0.08 to 0.50 and 0.50 to 0.92 of the width, meeting in the
             // middle. The step and the width are both 0.42 and must change together.
             for (int i = 0; i < 2; ++i)
                 p.drawRoundedRect(QRectF(r.left() + w * (0.08 + 0.42 * i), r.top() + h * 0.45,
                                          w * 0.42, h * 0.3),
                                   8, 8);
             p.setBrush(c.darker(110));
             // The front panel covers the bottom of the cushions, which end at 0.75, and the arms
             // painted next cover its two ends.
             p.drawRect(QRectF(r.left() + w * 0.06, r.top() + h * 0.72, w * 0.88, h * 0.2));
             for (qreal x : {0.0, 0.91})
                 p.drawRoundedRect(QRectF(r.left() + w * x, r.top() + h * 0.3, w * 0.09, h * 0.65),
                                   8, 8);
             p.setBrush(QColor(70, 45, 25));
             // The feet start at 0.94, just above the arms' lower edge at 0.95, so they touch.
             // Their left edges, 0.03 and 0.93, mirror each other once the foot's width of 0.04 is
             // counted.
             for (qreal x : {0.03, 0.93})
                 p.drawRect(QRectF(r.left() + w * x, r.top() + h * 0.94, w * 0.04, h * 0.06));
         }},
        // An armchair: a high back, a seat cushion, two arms and short legs.
        {QStringLiteral("armchair"),
         [](QPainter& p, const QRectF& r, const QColor& c) {
             const qreal w = r.width(), h = r.height();
             p.setPen(QPen(c.darker(150), 2));
             p.setBrush(c);
             p.drawRoundedRect(QRectF(r.left() + w * 0.12, r.top(), w * 0.76, h * 0.6), 12, 12);
             p.setBrush(c.lighter(115));
             // The single cushion runs from 0.14 to 0.86 of the width, so 0.04 of it at each side
             // is tucked under the arms, which are 0.18 wide and painted later.
             p.drawRoundedRect(QRectF(r.left() + w * 0.14, r.top() + h * 0.5, w * 0.72, h * 0.22),
                               8, 8);
             p.setBrush(c.darker(110));
             p.drawRect(QRectF(r.left() + w * 0.12, r.top() + h * 0.7, w * 0.76, h * 0.22));
             for (qreal x : {0.0, 0.82})
                 p.drawRoundedRect(QRectF(r.left() + w * x, r.top() + h * 0.35, w * 0.18, h * 0.6),
                                   10, 10);
             p.setBrush(QColor(70, 45, 25));
             for (qreal x : {0.06, 0.88})
                 p.drawRect(QRectF(r.left() + w * x, r.top() + h * 0.94, w * 0.06, h * 0.06));
         }},
        // A plump square cushion with piping and a dimple.
        {QStringLiteral("cushion"),
         [](QPainter& p, const QRectF& r, const QColor& c) {
             p.setPen(QPen(c.darker(160), 2.5));
             p.setBrush(c);
             // The height sets both corner radii, which keeps the corners circular on a cushion
             // that is not square.
             p.drawRoundedRect(r.adjusted(1, 1, -1, -1), r.height() * 0.3, r.height() * 0.3);
             // Without this the dimple would get the thick piping outline as well.
             p.setPen(Qt::NoPen);
             p.setBrush(c.darker(130));
             p.drawEllipse(r.center(), r.width() * 0.06, r.height() * 0.06);
         }},
        // A panelled door with its frame.
        {QStringLiteral("door"),
         [](QPainter& p, const QRectF& r, const QColor& c) {
             const qreal w = r.width(), h = r.height();
             p.setPen(QPen(c.darker(160), 2));
             p.setBrush(QColor(245, 245, 240));
             p.drawRect(r.adjusted(0.5, 0.5, -0.5, -0.5));
             p.setBrush(c);
             // The leaf is inset at the sides and top only, so that the door reaches the bottom of
             // its frame and has no sill.
             const QRectF leaf = r.adjusted(w * 0.06, h * 0.03, -w * 0.06, 0);
             p.drawRect(leaf);
             p.setBrush(c.darker(112));
             // The panels take 0.12 to 0.46 and 0.54 to 0.88 of the leaf's width, and 0.06 to 0.44
             // and 0.56 to 0.94 of its height, which leaves equal margins on opposite sides.
             for (int row = 0; row < 2; ++row)
                 for (int col = 0; col < 2; ++col)
                     p.drawRect(QRectF(leaf.left() + leaf.width() * (0.12 + 0.42 * col),
                                       leaf.top() + leaf.height() * (0.06 + 0.5 * row),
                                       leaf.width() * 0.34, leaf.height() * 0.38));
         }},
        // A door handle: a lever on its plate.
        {QStringLiteral("door handle"),
         [](QPainter& p, const QRectF& r, const QColor& c) {
             const qreal w = r.width(), h = r.height();
             p.setPen(QPen(c.darker(160), 1.5));
             p.setBrush(c);
             p.drawRoundedRect(QRectF(r.left() + w * 0.6, r.top(), w * 0.4, h), 3, 3);
             // The lever is painted after the plate and overlaps it from 0.6 to 0.8 of the width,
             // so it seems fixed on top. It points left.
             p.drawRoundedRect(QRectF(r.left(), r.top() + h * 0.3, w * 0.8, h * 0.35), 3, 3);
         }},
        // A lampshade, lit from inside.
        {QStringLiteral("lampshade"),
         [](QPainter& p, const QRectF& r, const QColor& c) {
             const qreal w = r.width();
             QPainterPath s;
             s.moveTo(r.left() + w * 0.2, r.top());
             s.lineTo(r.right() - w * 0.2, r.top());
             s.lineTo(r.right(), r.bottom());
             s.lineTo(r.left(), r.bottom());
             s.closeSubpath();
             QLinearGradient g(r.topLeft(), r.bottomLeft());
             g.setColorAt(0, c);
             // The lighter colour is at the open lower edge, where the glow would be strongest.
             g.setColorAt(1, c.lighter(120));
             p.setPen(QPen(c.darker(150), 2));
             p.setBrush(g);
             p.drawPath(s);
         }},
        // The round heavy foot of a standard lamp.
        {QStringLiteral("lamp foot"),
         [](QPainter& p, const QRectF& r, const QColor& c) {
             p.setPen(QPen(c.darker(150), 1.5));
             p.setBrush(c);
             p.drawEllipse(r.adjusted(1, 1, -1, -1));
         }},
        // A framed painting of hills under a sunny sky.
        {QStringLiteral("painting"),
         [](QPainter& p, const QRectF& r, const QColor& c) {
             const qreal b = std::max<qreal>(5, std::min(r.width(), r.height()) * 0.08);
             p.setPen(QPen(c.darker(160), 2));
             p.setBrush(c);
             p.drawRect(r.adjusted(1, 1, -1, -1));
             const QRectF in = r.adjusted(b, b, -b, -b);
             p.fillRect(in, QColor(160, 210, 245));
             p.setPen(Qt::NoPen);
             p.setBrush(QColor(255, 220, 60));
             // The sun's radius depends on the height alone, which keeps it round. Its lower edge
             // is at 0.37 of the picture's height, above the first hill's crest at 0.45.
             p.drawEllipse(QPointF(in.right() - in.width() * 0.2, in.top() + in.height() * 0.25),
                           in.height() * 0.12, in.height() * 0.12);
             QPainterPath hills;
             hills.moveTo(in.left(), in.bottom());
             hills.lineTo(in.left(), in.top() + in.height() * 0.6);
             // A quadratic curve gets only halfway to its control point: from 0.6 towards 0.3 the
             // crest is at 0.45. To raise a hill by some amount, move the control point by twice
             // as much.
             hills.quadTo(in.left() + in.width() * 0.25, in.top() + in.height() * 0.3,
                          in.center().x(), in.top() + in.height() * 0.6);
             hills.quadTo(in.left() + in.width() * 0.75, in.top() + in.height() * 0.4, in.right(),
                          in.top() + in.height() * 0.65);
             hills.lineTo(in.right(), in.bottom());
             hills.closeSubpath();
             p.setBrush(QColor(90, 160, 70));
             p.drawPath(hills);
         }},
        // A photograph in a small standing frame: a portrait of a smiling face.
        {QStringLiteral("photo frame"),
         [](QPainter& p, const QRectF& r, const QColor& c) {
             const qreal b = std::max<qreal>(3, r.width() * 0.1);
             p.setPen(QPen(c.darker(160), 1.5));
             p.setBrush(c);
             p.drawRect(r.adjusted(1, 1, -1, -1));
             const QRectF in = r.adjusted(b, b, -b, -b);
             p.fillRect(in, QColor(250, 245, 230));
             p.setPen(Qt::NoPen);
             p.setBrush(QColor(70, 90, 150));
             p.drawEllipse(QRectF(in.left() + in.width() * 0.1, in.top() + in.height() * 0.55,
                                  in.width() * 0.8, in.height() * 0.6));
             p.setBrush(QColor(240, 200, 165));
             p.drawEllipse(QRectF(in.left() + in.width() * 0.28, in.top() + in.height() * 0.15,
                                  in.width() * 0.44, in.height() * 0.42));
             p.setBrush(QColor(90, 60, 30));
             // Qt counts these angles in sixteenths of a degree, anticlockwise from the right, so
             // 0 to 180 * 16 is the upper half of the ellipse. Painted over the face and slightly
             // wider than it, this becomes the hair, with a straight fringe.
             p.drawChord(QRectF(in.left() + in.width() * 0.26, in.top() + in.height() * 0.1,
                                in.width() * 0.48, in.height() * 0.36),
                         0, 180 * 16);
         }},
        // A small table on four legs.
        {QStringLiteral("side table"),
         [](QPainter& p, const QRectF& r, const QColor& c) {
             const qreal w = r.width(), h = r.height();
             p.setPen(QPen(c.darker(150), 1.5));
             p.setBrush(c);
             p.drawRect(QRectF(r.left(), r.top(), w, h * 0.12));
             p.drawRect(QRectF(r.left() + w * 0.05, r.top() + h * 0.12, w * 0.9, h * 0.15));
             // The legs begin at 0.25 of the height, inside the board that ends at 0.27, so there
             // is no gap between them.
             for (qreal x : {0.06, 0.82})
                 p.drawRect(QRectF(r.left() + w * x, r.top() + h * 0.25, w * 0.12, h * 0.75));
             p.drawRect(QRectF(r.left() + w * 0.1, r.top() + h * 0.7, w * 0.8, h * 0.06));
         }},
        // A low table seen a little from above: its top, its front and its legs.
        {QStringLiteral("coffee table"),
         [](QPainter& p, const QRectF& r, const QColor& c) {
             const qreal w = r.width(), h = r.height();
             p.setPen(QPen(c.darker(150), 1.5));
             p.setBrush(c.lighter(115));
             // The top takes almost half the height, which gives the view from above; the front
             // edge below it has the plain, darker colour.
             p.drawRoundedRect(QRectF(r.left(), r.top(), w, h * 0.45), 6, 6);
             p.setBrush(c);
             p.drawRect(QRectF(r.left() + w * 0.02, r.top() + h * 0.45, w * 0.96, h * 0.15));
             for (qreal x : {0.05, 0.88})
                 p.drawRect(QRectF(r.left() + w * x, r.top() + h * 0.6, w * 0.07, h * 0.4));
             p.drawRect(QRectF(r.left() + w * 0.05, r.top() + h * 0.8, w * 0.9, h * 0.06));
             // A cup of coffee on its saucer near the front edge, steaming.
             p.setPen(QPen(QColor(150, 150, 160), 1.2));
             p.setBrush(QColor(250, 250, 252));
             p.drawEllipse(QRectF(r.left() + w * 0.64, r.top() + h * 0.36, w * 0.2, h * 0.08));
             // The cup's base, at 0.40 of the height, falls on the middle of the saucer, so the
             // cup seems to stand in it. The saucer has to be painted first.
             p.drawRoundedRect(QRectF(r.left() + w * 0.68, r.top() + h * 0.18, w * 0.12, h * 0.22),
                               3, 3);
             // The handle is an outline only, so the table shows through the loop.
             p.setBrush(Qt::NoBrush);
             p.drawEllipse(QRectF(r.left() + w * 0.795, r.top() + h * 0.22, w * 0.035, h * 0.1));
             p.setBrush(QColor(110, 60, 30));
             // The coffee is a flat ellipse across the cup's upper edge, suggesting an opening
             // seen from above.
             p.drawEllipse(QRectF(r.left() + w * 0.683, r.top() + h * 0.175, w * 0.114, h * 0.045));
             p.setPen(QPen(QColor(200, 200, 210), std::max<qreal>(1.2, h * 0.015)));
             // Two strokes of steam rise from just above the cup, each leaning right by 0.01 of
             // the width. Their pen is 1.2 wide until the table is more than 80 high, then grows
             // with it.
             for (qreal x : {0.72, 0.76})
                 p.drawLine(QPointF(r.left() + w * x, r.top() + h * 0.15),
                            QPointF(r.left() + w * (x + 0.01), r.top() + h * 0.04));
         }},
    };
}

}  // namespace tam::content
