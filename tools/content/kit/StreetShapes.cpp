/*
 * Builds the table of street shapes, from buildings and vehicles to road markings and playground
 * pieces, each a name with a function that draws it. The functions capture nothing and share just
 * the colour constants and the small helpers above the table, so they can be called in any
 * sequence. They place their parts as fractions of the rectangle and use fixed steps for textures
 * such as bricks or slabs, so a larger rectangle gets more bricks, not bigger ones. Parts are
 * painted back to front. Pen and brush are set as needed and are left changed in the painter
 * afterwards.
 */
#include <QLinearGradient>
#include <QPainterPath>
#include <functional>
#include <map>

#include "content/kit/ShapeKit.h"

namespace tam::content {

namespace {

// Glass, tyres and steel keep these colours whatever colour a shape is given, so the passed colour
// marks the body or the main part.
const QColor kGlass(150, 200, 235);
const QColor kTyre(30, 30, 30);
const QColor kSteel(120, 120, 125);

// A wall lit from above: slightly lighter at the top, slightly darker at the bottom. The half-unit
// inset keeps the 1-unit outline inside `r`. The gradient stays as the painter's brush, so later
// parts must set their own.
void fill(QPainter& p, const QRectF& r, const QColor& c) {
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, c.lighter(110));
    g.setColorAt(1, c.darker(110));
    p.setPen(QPen(c.darker(160), 1));
    p.setBrush(g);
    p.drawRect(r.adjusted(0.5, 0.5, -0.5, -0.5));
}

// Splits `r` into equal cells and puts one pane in each, from 20% to 80% of the cell's width and
// 20% to 75% of its height. With 5 columns in 100 units a cell is 20 wide and its pane runs from 4
// to 16, leaving 8 of wall between panes.
void windowsGrid(QPainter& p, const QRectF& r, int cols, int rows, const QColor& glass = kGlass) {
    const qreal cw = r.width() / cols, rh = r.height() / rows;
    p.setPen(QPen(glass.darker(170), 1));
    p.setBrush(glass);
    for (int i = 0; i < cols; ++i)
        for (int j = 0; j < rows; ++j)
            p.drawRect(
                QRectF(r.left() + cw * (i + 0.2), r.top() + rh * (j + 0.2), cw * 0.6, rh * 0.55));
}

// Drawn without an inset, so half of the outline falls outside `r`; on a building that darkens the
// wall around the door.
void door(QPainter& p, const QRectF& r, const QColor& c) {
    p.setPen(QPen(c.darker(170), 1));
    p.setBrush(c);
    p.drawRect(r);
}

// The tyre is the largest circle that fits, centred, so an oblong rectangle still gives a round
// wheel. The hub is 44% of its diameter.
void wheel(QPainter& p, const QRectF& r) {
    const qreal d = std::min(r.width(), r.height());
    const QRectF t(r.center().x() - d / 2, r.center().y() - d / 2, d, d);
    p.setPen(Qt::NoPen);
    p.setBrush(kTyre);
    p.drawEllipse(t);
    p.setBrush(QColor(180, 180, 185));
    p.drawEllipse(t.adjusted(d * 0.28, d * 0.28, -d * 0.28, -d * 0.28));
}

// A vehicle's cab, its windscreen towards `front` (1 right, -1 left).
void cab(QPainter& p, const QRectF& r, const QColor& c, int front) {
    // The back is a straight wall; at the front the roof stops a quarter of the width short and
    // slopes down to 45% of the height. Both branches trace the same outline, one mirrored,
    // starting from the top of the back wall.
    const qreal w = r.width(), h = r.height();
    QPainterPath body;
    const qreal nose = w * 0.25;
    if (front > 0) {
        body.moveTo(r.left(), r.top());
        body.lineTo(r.right() - nose, r.top());
        body.lineTo(r.right(), r.top() + h * 0.45);
        body.lineTo(r.right(), r.bottom());
        body.lineTo(r.left(), r.bottom());
    } else {
        body.moveTo(r.right(), r.top());
        body.lineTo(r.left() + nose, r.top());
        body.lineTo(r.left(), r.top() + h * 0.45);
        body.lineTo(r.left(), r.bottom());
        body.lineTo(r.right(), r.bottom());
    }
    body.closeSubpath();
    p.setPen(QPen(c.darker(170), 1));
    p.setBrush(c);
    p.drawPath(body);
    p.setBrush(kGlass);
    // The pane is half the cab's width and is pushed towards the front: from 35% to 85% facing
    // right, from 10% to 60% facing left.
    const qreal x = front > 0 ? r.left() + w * 0.35 : r.left() + w * 0.1;
    p.drawRect(QRectF(x, r.top() + h * 0.12, w * 0.5, h * 0.3));
}

// Ten points, 36 degrees apart, lie in turn on the full radius and on 45% of it, starting from the
// tip at the top. The star is gold whatever the building's colour is.
void star(QPainter& p, QPointF c, qreal radius) {
    QPainterPath s;
    for (int i = 0; i < 10; ++i) {
        const qreal a = -M_PI / 2 + i * M_PI / 5;
        const qreal rr = i % 2 ? radius * 0.45 : radius;
        const QPointF pt(c.x() + rr * std::cos(a), c.y() + rr * std::sin(a));
        // The first point has to be a moveTo, because a new path starts at (0, 0) and a lineTo
        // would draw a spike from there.
        if (i == 0)
            s.moveTo(pt);
        else
            s.lineTo(pt);
    }
    s.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(250, 200, 40));
    p.drawPath(s);
}

}  // namespace

// The table is built afresh on each call. A map holds one entry per key, so a name used twice in
// this list would lose one of its painters without any error; keep the names unique.
ShapeTable streetShapes() {
    return {
        {QStringLiteral("fence"),
         [](QPainter& p, const QRectF& r, const QColor& c) {
             // The rails go first and the posts over them. Posts are 5 wide and stand every 30
             // units, so a fence of 100 has them at 0, 30, 60 and 90. None starts in the last 3
             // units, where hardly any of it would fit.
             planks(p, r, c, 2);
             p.setPen(QPen(c.darker(150), 1));
             p.setBrush(c.darker(110));
             for (qreal x = r.left(); x < r.right() - 3; x += 30)
                 p.drawRect(QRectF(x, r.top(), 5, r.height()));
         }},
        {QStringLiteral("bush"),
         [](QPainter& p, const QRectF& r, const QColor& c) {
             const qreal w = r.width(), h = r.height();
             p.setPen(QPen(c.darker(140), 1));
             p.setBrush(c);
             // The two lower clumps overlap between 45% and 55% of the width. The lighter one
             // comes last, in front, and hides the place where they join.
             p.drawEllipse(QRectF(r.left(), r.top() + h * 0.3, w * 0.55, h * 0.7));
             p.drawEllipse(QRectF(r.left() + w * 0.45, r.top() + h * 0.3, w * 0.55, h * 0.7));
             p.setBrush(c.lighter(115));
             p.drawEllipse(QRectF(r.left() + w * 0.2, r.top(), w * 0.6, h * 0.75));
         }},
        {QStringLiteral("road"),
         [](QPainter& p, const QRectF& r, const QColor&) {
             // Paints the centre line and no surface, so the road itself must already be there.
             // Dashes of 30 start every 60 units, the first 10 in from the left: at 10, 70, 130
             // and so on. The given colour is not used.
             p.setPen(Qt::NoPen);
             p.setBrush(QColor(245, 245, 245));
             const qreal y = r.center().y() - 1.5;
             for (qreal x = r.left() + 10; x < r.right(); x += 60) p.drawRect(QRectF(x, y, 30, 3));
         }},
        {QStringLiteral("road us"),
         [](QPainter& p, const QRectF& r, const QColor&) {
             p.setPen(Qt::NoPen);
             p.setBrush(QColor(240, 200, 40));
             // Two unbroken lines, 2.5 thick, placed evenly about the middle: one from 4 to 1.5
             // above it, the other from 1.5 to 4 below, with a gap of 3 between them.
             p.drawRect(QRectF(r.left(), r.center().y() - 4, r.width(), 2.5));
             p.drawRect(QRectF(r.left(), r.center().y() + 1.5, r.width(), 2.5));
         }},
        {QStringLiteral("paving"),
         [](QPainter& p, const QRectF& r, const QColor& c) {
             p.fillRect(r, c);
             p.setPen(QPen(c.darker(125), 1));
             // Joints start one slab in, as the left edge needs none, and one lengthwise joint
             // makes two rows of slabs. The darker kerb lines along the top and bottom follow
             // last, covering the ends of the joints.
             for (qreal x = r.left() + 18; x < r.right(); x += 18)
                 p.drawLine(QPointF(x, r.top()), QPointF(x, r.bottom()));
             p.drawLine(QPointF(r.left(), r.center().y()), QPointF(r.right(), r.center().y()));
             p.setPen(QPen(c.darker(160), 2));
             p.drawLine(r.topLeft(), r.topRight());
             p.drawLine(r.bottomLeft(), r.bottomRight());
         }},
        {QStringLiteral("block of flats"),
         [](QPainter& p, const QRectF& r, const QColor& c) {
             fill(p, r, c);
             p.fillRect(QRectF(r.left(), r.top(), r.width(), 4), c.darker(140));
             // The windows begin 8 down, clear of the 4-unit roof strip, and stop 12% above the
             // ground. The door takes the lowest 10%, so the two don't meet; change one share and
             // the other has to follow.
             windowsGrid(p, r.adjusted(4, 8, -4, -r.height() * 0.12), 5, 10);
             door(p,
                  QRectF(r.center().x() - r.width() * 0.1, r.bottom() - r.height() * 0.1,
                         r.width() * 0.2, r.height() * 0.1),
                  QColor(110, 70, 40));
         }},
        {QStringLiteral("hotel"),
         [](QPainter& p, const QRectF& r, const QColor& c) {
             fill(p, r, c);
             for (int i = 0; i < 4; ++i)
                 star(p, QPointF(r.left() + r.width() * (0.32 + 0.12 * i), r.top() + 10), 6);
             // The lowest quarter is kept free of windows; the door takes 16% of the height there.
             windowsGrid(p, r.adjusted(4, 22, -4, -r.height() * 0.25), 6, 6);
             door(p,
                  QRectF(r.center().x() - r.width() * 0.12, r.bottom() - r.height() * 0.16,
                         r.width() * 0.24, r.height() * 0.16),
                  kGlass.darker(115));
         }},
        {QStringLiteral("canopy"),
         [](QPainter& p, const QRectF& r, const QColor& c) {
             // Covers the upper 70% of the rectangle; the rest is left unpainted.
             p.setPen(QPen(c.darker(150), 1));
             p.setBrush(c);
             p.drawRoundedRect(r.adjusted(0, 0, 0, -r.height() * 0.3), 3, 3);
         }},
        {QStringLiteral("cafe"),
         [](QPainter& p, const QRectF& r, const QColor& c) {
             fill(p, r, c);
             // A single row of upstairs windows in the band from 22% to 47% of the height. The
             // shop window and the door share a top edge at 55%, but the window stops 5% above the
             // ground while the door reaches it.
             windowsGrid(
                 p, QRectF(r.left(), r.top() + r.height() * 0.22, r.width(), r.height() * 0.25), 4,
                 1);
             p.setPen(QPen(QColor(90, 60, 40), 2));
             p.setBrush(kGlass);
             p.drawRect(QRectF(r.left() + r.width() * 0.08, r.top() + r.height() * 0.55,
                               r.width() * 0.55, r.height() * 0.4));
             door(p,
                  QRectF(r.left() + r.width() * 0.7, r.top() + r.height() * 0.55, r.width() * 0.16,
                         r.height() * 0.45),
                  QColor(90, 60, 40));
         }},
        {QStringLiteral("awning"),
         [](QPainter& p, const QRectF& r, const QColor& c) {
             // Stripes are about 10 wide and stretched to fill the width exactly: 95 units give 9
             // stripes of about 10.6. Below 40 units the count stays at 4 and the stripes get
             // narrower instead.
             const int stripes = std::max(4, int(r.width() / 10));
             const qreal sw = r.width() / stripes;
             p.setPen(Qt::NoPen);
             for (int i = 0; i < stripes; ++i) {
                 p.setBrush(i % 2 ? QColor(250, 250, 250) : c);
                 QPainterPath s;
                 s.addRect(QRectF(r.left() + sw * i, r.top(), sw, r.height() * 0.7));
                 // The ellipse reaches down to 95% of the height while the straight part ends at
                 // 70%, which gives each stripe its rounded lower edge.
                 s.addEllipse(
                     QRectF(r.left() + sw * i, r.top() + r.height() * 0.45, sw, r.height() * 0.5));
                 p.drawPath(s.simplified());
             }
         }},
        {QStringLiteral("filling station"),
         [](QPainter& p, const QRectF& r, const QColor& c) {
             const qreal w = r.width(), h = r.height();
             // The shop behind the forecourt, the canopy on its posts.
             fill(p, QRectF(r.left() + w * 0.55, r.top() + h * 0.35, w * 0.43, h * 0.65),
                  QColor(235, 235, 230));
             windowsGrid(p, QRectF(r.left() + w * 0.58, r.top() + h * 0.5, w * 0.37, h * 0.3), 3,
                         1);
             // The posts begin exactly where the canopy's underside is, at 28%, and run to the
             // ground. Their thickness is fixed at 5 units and doesn't scale.
             p.fillRect(QRectF(r.left() + w * 0.05, r.top() + h * 0.28, 5, h * 0.72), kSteel);
             p.fillRect(QRectF(r.left() + w * 0.5, r.top() + h * 0.28, 5, h * 0.72), kSteel);
             p.setPen(QPen(c.darker(150), 1));
             p.setBrush(c);
             p.drawRect(QRectF(r.left(), r.top(), w * 0.62, h * 0.28));
             p.fillRect(QRectF(r.left(), r.top() + h * 0.2, w * 0.62, h * 0.05),
                        QColor(250, 250, 250));
         }},
        {QStringLiteral("price sign"),
         [](QPainter& p, const QRectF& r, const QColor& c) {
             const qreal w = r.width(), h = r.height();
             // The post starts at half the height and the panel reaches 55%, so they overlap and
             // no gap can show. The panel is drawn second and covers the post's top.
             p.fillRect(QRectF(r.center().x() - 2, r.top() + h * 0.5, 4, h * 0.5), kSteel);
             p.setPen(QPen(c.darker(160), 1));
             p.setBrush(c);
             p.drawRoundedRect(QRectF(r.left(), r.top(), w, h * 0.55), 3, 3);
             p.setBrush(QColor(250, 250, 250));
             // Three price rows start at 20%, 31% and 42% of the height. Each is 7% high, so the
             // last ends at 49%, still inside the panel.
             for (int i = 0; i < 3; ++i)
                 p.drawRect(QRectF(r.left() + w * 0.15, r.top() + h * (0.2 + 0.11 * i), w * 0.7,
                                   h * 0.07));
         }},
        {QStringLiteral("church nave"),
         [](QPainter& p, const QRectF& r, const QColor& c) {
             fill(p, r, c);
             p.setPen(QPen(c.darker(140), 1));
             // Level lines every 8 units mark the courses of the wall. They go in before the
             // windows, which are filled and so hide the lines behind the glass.
             for (qreal y = r.top() + 8; y < r.bottom(); y += 8)
                 p.drawLine(QPointF(r.left(), y), QPointF(r.right(), y));
             const qreal w = r.width(), h = r.height();
             for (int i = 0; i < 3; ++i) {
                 // Three windows, 14% of the width each, begin at 8%, 38% and 68%.
                 const QRectF win(r.left() + w * (0.08 + 0.3 * i), r.top() + h * 0.15, w * 0.14,
                                  h * 0.45);
                 QPainterPath arch;
                 arch.moveTo(win.bottomLeft());
                 // The straight sides stop half a window's width below the top, and two curves
                 // with their control points in the upper corners close the arch. A window 14 wide
                 // has its curves begin 7 below the top.
                 arch.lineTo(win.left(), win.top() + win.width() * 0.5);
                 arch.quadTo(win.left(), win.top(), win.center().x(), win.top());
                 arch.quadTo(win.right(), win.top(), win.right(), win.top() + win.width() * 0.5);
                 arch.lineTo(win.bottomRight());
                 arch.closeSubpath();
                 // The gradient runs corner to corner through blue, red and yellow to suggest
                 // stained glass. It is made per window, so each shows the full range.
                 QLinearGradient g(win.topLeft(), win.bottomRight());
                 g.setColorAt(0, QColor(60, 90, 200));
                 g.setColorAt(0.5, QColor(200, 60, 80));
                 g.setColorAt(1, QColor(240, 200, 60));
                 p.setPen(QPen(QColor(60, 60, 60), 1));
                 p.setBrush(g);
                 p.drawPath(arch);
             }
         }},
        {QStringLiteral("church tower"),
         [](QPainter& p, const QRectF& r, const QColor& c) {
             fill(p, r, c);
             const qreal w = r.width(), h = r.height();
             p.setPen(Qt::NoPen);
             p.setBrush(c.darker(115));
             // The battlements cover 5% to 25%, 40% to 60% and 75% to 95% of the width. They rise
             // 5 units above the rectangle and dip 1 into it to join the wall, so a scene needs
             // that room over the tower.
             for (int i = 0; i < 3; ++i)
                 p.drawRect(QRectF(r.left() + w * (0.05 + 0.35 * i), r.top() - 5, w * 0.2, 6));
             p.setBrush(QColor(50, 40, 40));
             // The corner radius is half the opening's width, which turns its top and bottom into
             // half circles as long as the opening is taller than wide.
             p.drawRoundedRect(QRectF(r.left() + w * 0.35, r.top() + h * 0.5, w * 0.3, h * 0.3),
                               w * 0.15, w * 0.15);
         }},
        {QStringLiteral("spire"),
         [](QPainter& p, const QRectF& r, const QColor& c) {
             const qreal w = r.width(), h = r.height();
             QPainterPath s;
             // The point of the spire lies 22% down, which leaves the space above it for the
             // cross.
             s.moveTo(r.center().x(), r.top() + h * 0.22);
             s.lineTo(r.right(), r.bottom());
             s.lineTo(r.left(), r.bottom());
             s.closeSubpath();
             p.setPen(QPen(c.darker(150), 1));
             p.setBrush(c);
             p.drawPath(s);
             // The cross at its tip.
             p.setPen(QPen(QColor(220, 180, 40), 3));
             // The upright ends at 24%, a little below the spire's tip at 22%, so the cross is
             // seated on the roof and doesn't float above it. The cross is gold regardless of `c`.
             p.drawLine(QPointF(r.center().x(), r.top()),
                        QPointF(r.center().x(), r.top() + h * 0.24));
             p.drawLine(QPointF(r.center().x() - w * 0.15, r.top() + h * 0.07),
                        QPointF(r.center().x() + w * 0.15, r.top() + h * 0.07));
         }},
        {QStringLiteral("church roof"),
         [](QPainter& p, const QRectF& r, const QColor& c) {
             QPainterPath s;
             // A trapezium with the full width at the eaves and 12% less at either end of the
             // ridge, so the ridge is 76% of the width.
             s.moveTo(r.left(), r.bottom());
             s.lineTo(r.left() + r.width() * 0.12, r.top());
             s.lineTo(r.right() - r.width() * 0.12, r.top());
             s.lineTo(r.right(), r.bottom());
             s.closeSubpath();
             p.setPen(QPen(c.darker(150), 1));
             p.setBrush(c);
             p.drawPath(s);
         }},
        {QStringLiteral("church door"),
         [](QPainter& p, const QRectF& r, const QColor& c) {
             QPainterPath d;
             d.moveTo(r.bottomLeft());
             // The arch begins half the door's width below the top, so the rectangle must be
             // taller than that. A door 20 wide and 40 high has straight sides for its lower 30
             // units.
             d.lineTo(r.left(), r.top() + r.width() * 0.5);
             d.quadTo(r.left(), r.top(), r.center().x(), r.top());
             d.quadTo(r.right(), r.top(), r.right(), r.top() + r.width() * 0.5);
             d.lineTo(r.bottomRight());
             d.closeSubpath();
             p.setPen(QPen(c.darker(160), 2));
             p.setBrush(c);
             p.drawPath(d);
             // The line between the two leaves starts 3 below the top to stay clear of the arch's
             // outline.
             p.drawLine(QPointF(r.center().x(), r.top() + 3), QPointF(r.center().x(), r.bottom()));
         }},
        {QStringLiteral("tower clock"),
         [](QPainter& p, const QRectF& r, const QColor&) {
             const qreal d = std::min(r.width(), r.height());
             const QRectF f(r.center().x() - d / 2, r.center().y() - d / 2, d, d);
             p.setPen(QPen(QColor(40, 40, 40), 1.5));
             p.setBrush(QColor(250, 250, 240));
             p.drawEllipse(f);
             // The long hand goes up 35% of the diameter and the short one right 25%, so the clock
             // shows three o'clock.
             p.drawLine(f.center(), QPointF(f.center().x(), f.top() + d * 0.15));
             p.drawLine(f.center(), QPointF(f.right() - d * 0.25, f.center().y()));
         }},
        {QStringLiteral("wall"),
         [](QPainter& p, const QRectF& r, const QColor& c) {
             p.fillRect(r, c);
             p.setPen(QPen(c.lighter(140), 1));
             const qreal bh = 5, bw = 11;
             int row = 0;
             // Courses are 5 high and bricks 11 long. Odd courses shift by 5.5, half a brick, so
             // that the upright joints don't line up from one course to the next.
             for (qreal y = r.top(); y < r.bottom(); y += bh, ++row) {
                 p.drawLine(QPointF(r.left(), y), QPointF(r.right(), y));
                 for (qreal x = r.left() + (row % 2 ? bw / 2 : 0); x < r.right(); x += bw)
                     p.drawLine(QPointF(x, y), QPointF(x, std::min(y + bh, r.bottom())));
             }
         }},
        {QStringLiteral("path"),
         [](QPainter& p, const QRectF& r, const QColor& c) {
             p.fillRect(r, c);
             p.setPen(Qt::NoPen);
             p.setBrush(c.darker(125));
             int i = 0;
             for (qreal y = r.top() + 3; y < r.bottom(); y += 6)
                 for (qreal x = r.left() + 2 + (i++ % 3); x < r.right(); x += 7)
                     p.drawEllipse(QPointF(x, y), 1, 1);
         }},
        {QStringLiteral("zebra"),
         [](QPainter& p, const QRectF& r, const QColor&) {
             p.setPen(Qt::NoPen);
             p.setBrush(QColor(245, 245, 245));
             // The height is cut into 8 bands, and the half-band offset leaves equal margins at
             // top and bottom. At a height of 80 the stripes cover 5 to 15, 25 to 35, 45 to 55 and
             // 65 to 75. The road under them isn't painted.
             const qreal band = r.height() / 8;
             for (int i = 0; i < 8; i += 2)
                 p.drawRect(
                     QRectF(r.left() + 3, r.top() + band * i + band * 0.5, r.width() - 6, band));
         }},
        {QStringLiteral("crosswalk"),
         [](QPainter& p, const QRectF& r, const QColor&) {
             p.setPen(Qt::NoPen);
             p.setBrush(QColor(245, 245, 245));
             // Two lines run the full height, 5 wide and 2 in from either side; what lies between
             // them is left as it was.
             p.drawRect(QRectF(r.left() + 2, r.top(), 5, r.height()));
             p.drawRect(QRectF(r.right() - 7, r.top(), 5, r.height()));
         }},
        {QStringLiteral("beacon"),
         [](QPainter& p, const QRectF& r, const QColor& c) {
             const qreal w = r.width(), h = r.height();
             // The pole is at least 3 wide so that it stays visible on a narrow beacon.
             const qreal pole = std::max<qreal>(3, w * 0.35);
             const qreal x = r.center().x() - pole / 2;
             // The globe takes a square of side `w` at the top and the pole gets the rest in six
             // bands, black first. At 10 by 70 each band is 10 high. The rectangle has to be
             // taller than wide, or nothing is left for the pole.
             for (int i = 0; i < 6; ++i)
                 p.fillRect(QRectF(x, r.top() + w + (h - w) * i / 6, pole, (h - w) / 6),
                            i % 2 ? QColor(250, 250, 250) : QColor(20, 20, 20));
             p.setPen(Qt::NoPen);
             p.setBrush(c);
             p.drawEllipse(QRectF(r.left(), r.top(), w, w));
         }},
        {QStringLiteral("walk signal"),
         [](QPainter& p, const QRectF& r, const QColor&) {
             const qreal w = r.width();
             // The pole starts `w` down and the housing is 1.2 times `w` high, so the housing,
             // drawn next, covers the pole's top and leaves no gap.
             p.fillRect(QRectF(r.center().x() - 1.5, r.top() + w, 3, r.height() - w), kSteel);
             p.fillRect(QRectF(r.left(), r.top(), w, w * 1.2), QColor(30, 30, 30));
             p.fillRect(QRectF(r.left() + w * 0.25, r.top() + w * 0.25, w * 0.5, w * 0.7),
                        QColor(250, 250, 250));
         }},
        {QStringLiteral("lorry box"),
         [](QPainter& p, const QRectF& r, const QColor& c) {
             // The lowest tenth is kept clear of the box. The chassis strip below starts at 88% of
             // the height, just inside the box's lower edge at 90%, so the two join.
             const QRectF box = r.adjusted(0, 0, 0, -r.height() * 0.1);
             p.setPen(QPen(c.darker(160), 1));
             p.setBrush(c);
             p.drawRoundedRect(box, 3, 3);
             p.setPen(QPen(c.darker(125), 1));
             // Ribs every 14 units, the first one a full step in, stopping 2 short of the box's
             // top and bottom so they don't touch its outline.
             for (qreal x = box.left() + 14; x < box.right(); x += 14)
                 p.drawLine(QPointF(x, box.top() + 2), QPointF(x, box.bottom() - 2));
             p.fillRect(
                 QRectF(r.left(), r.bottom() - r.height() * 0.12, r.width(), r.height() * 0.08),
                 QColor(60, 60, 60));
         }},
        {QStringLiteral("cab right"),
         [](QPainter& p, const QRectF& r, const QColor& c) { cab(p, r, c, 1); }},
        {QStringLiteral("cab left"),
         [](QPainter& p, const QRectF& r, const QColor& c) { cab(p, r, c, -1); }},
        {QStringLiteral("window"),
         [](QPainter& p, const QRectF& r, const QColor&) {
             // The given colour is not used: a pane looks the same on any vehicle or wall.
             p.setPen(QPen(QColor(60, 60, 60), 1));
             p.setBrush(kGlass);
             p.drawRect(r.adjusted(1, 1, -1, -1));
         }},
        {QStringLiteral("van"),
         [](QPainter& p, const QRectF& r, const QColor& c) {
             const qreal w = r.width(), h = r.height();
             QPainterPath body;
             // The body is flat at the back, on the left, and slopes at the right, so the van
             // faces right. Its floor is 15% above the rectangle's bottom to leave room for the
             // wheels.
             body.moveTo(r.left(), r.top());
             body.lineTo(r.right() - w * 0.15, r.top());
             body.lineTo(r.right(), r.top() + h * 0.45);
             body.lineTo(r.right(), r.bottom() - h * 0.15);
             body.lineTo(r.left(), r.bottom() - h * 0.15);
             body.closeSubpath();
             p.setPen(QPen(c.darker(160), 1));
             p.setBrush(c);
             p.drawPath(body);
             p.setBrush(kGlass);
             p.drawRect(QRectF(r.left() + w * 0.6, r.top() + h * 0.1, w * 0.2, h * 0.3));
             p.fillRect(QRectF(r.left(), r.top() + h * 0.5, w, h * 0.08), QColor(40, 110, 200));
             // Wheels are sized by the height, 35% of it, and stand on the bottom edge, so they
             // reach 20% of the height up over the body. They must come after the body to be seen
             // in front of it.
             wheel(p, QRectF(r.left() + w * 0.12, r.bottom() - h * 0.35, h * 0.35, h * 0.35));
             wheel(p, QRectF(r.right() - w * 0.25, r.bottom() - h * 0.35, h * 0.35, h * 0.35));
         }},
        {QStringLiteral("fire engine"),
         [](QPainter& p, const QRectF& r, const QColor& c) {
             // The 5% above and 12% below the body are left empty; no wheels are drawn here.
             const QRectF body = r.adjusted(0, r.height() * 0.05, 0, -r.height() * 0.12);
             p.setPen(QPen(c.darker(170), 1));
             p.setBrush(c);
             p.drawRoundedRect(body, 3, 3);
             p.fillRect(QRectF(body.left(), body.top() + body.height() * 0.62, body.width(), 4),
                        QColor(250, 250, 250));
             p.setPen(QPen(c.darker(140), 1));
             // Locker lines cover the part beyond the first 30% of the width, one every 22 units.
             // They end at 60% of the body's height, just above the white band at 62%.
             for (qreal x = body.left() + body.width() * 0.3; x < body.right() - 5; x += 22)
                 p.drawLine(QPointF(x, body.top() + 4),
                            QPointF(x, body.top() + body.height() * 0.6));
         }},
        {QStringLiteral("ladder"),
         [](QPainter& p, const QRectF& r, const QColor& c) {
             // The ladder lies on its side: rails along the top and bottom, rungs upright between
             // them every 7 units. Moving the rails in by 1 keeps their 2-unit pen inside the
             // rectangle.
             p.setPen(QPen(c, 2));
             p.drawLine(QPointF(r.left(), r.top() + 1), QPointF(r.right(), r.top() + 1));
             p.drawLine(QPointF(r.left(), r.bottom() - 1), QPointF(r.right(), r.bottom() - 1));
             for (qreal x = r.left() + 3; x < r.right(); x += 7)
                 p.drawLine(QPointF(x, r.top()), QPointF(x, r.bottom()));
         }},
        {QStringLiteral("blue light"),
         [](QPainter& p, const QRectF& r, const QColor& c) {
             p.setPen(Qt::NoPen);
             // The glow is the lamp's own colour, partly see-through, and reaches 4 units beyond
             // the rectangle. It is painted first so that the solid lamp lies on top of it.
             p.setBrush(QColor(c.red(), c.green(), c.blue(), 90));
             p.drawEllipse(r.adjusted(-4, -4, 4, 4));
             p.setBrush(c);
             p.drawRoundedRect(r, 2, 2);
         }},
        {QStringLiteral("hose reel"),
         [](QPainter& p, const QRectF& r, const QColor& c) {
             // The reel is centred and stays round in any rectangle; the inner ring, at 60% of the
             // diameter, marks the hub.
             const qreal d = std::min(r.width(), r.height());
             const QRectF f(r.center().x() - d / 2, r.center().y() - d / 2, d, d);
             p.setPen(QPen(c.darker(130), 2));
             p.setBrush(QColor(230, 230, 230));
             p.drawEllipse(f);
             p.setBrush(Qt::NoBrush);
             p.drawEllipse(f.adjusted(d * 0.2, d * 0.2, -d * 0.2, -d * 0.2));
         }},
        {QStringLiteral("ambulance"),
         [](QPainter& p, const QRectF& r, const QColor& c) {
             const QRectF body = r.adjusted(0, 0, 0, -r.height() * 0.12);
             p.setPen(QPen(QColor(120, 120, 120), 1));
             p.setBrush(c);
             p.drawRoundedRect(body, 4, 4);
             // Checks along the side.
             const qreal y = body.top() + body.height() * 0.6, cell = 8;
             int i = 0;
             // Two rows of cells, 8 wide and 4 high, have their colours swapped to make a
             // chequered band. The last cell is cut to fit: a body 101 wide has 97 to fill, which
             // is twelve full cells and one that is 1 wide.
             for (qreal x = body.left() + 2; x < body.right() - 2; x += cell, ++i) {
                 const qreal cw = std::min(cell, body.right() - 2 - x);
                 p.fillRect(QRectF(x, y, cw, cell / 2),
                            i % 2 ? QColor(40, 160, 70) : QColor(250, 220, 40));
                 p.fillRect(QRectF(x, y + cell / 2, cw, cell / 2),
                            i % 2 ? QColor(250, 220, 40) : QColor(40, 160, 70));
             }
         }},
        {QStringLiteral("cross"),
         [](QPainter& p, const QRectF& r, const QColor& c) {
             const qreal d = std::min(r.width(), r.height());
             const QRectF f(r.center().x() - d / 2, r.center().y() - d / 2, d, d);
             // Two bars across a centred square, each as long as the square and 30% of it thick,
             // form a cross with equal arms.
             p.fillRect(f.adjusted(d * 0.35, 0, -d * 0.35, 0), c);
             p.fillRect(f.adjusted(0, d * 0.35, 0, -d * 0.35), c);
         }},
        {QStringLiteral("wheel"), [](QPainter& p, const QRectF& r, const QColor&) { wheel(p, r); }},
        {QStringLiteral("traffic lights"),
         [](QPainter& p, const QRectF& r, const QColor&) {
             const qreal w = r.width(), h = r.height();
             p.fillRect(QRectF(r.center().x() - 1.5, r.top() + h * 0.3, 3, h * 0.7), kSteel);
             const QRectF box(r.left(), r.top(), w, std::min(h * 0.3, w * 2.6));
             p.setPen(Qt::NoPen);
             p.setBrush(QColor(25, 25, 25));
             p.drawRoundedRect(box, 2, 2);
             const QColor lights[] = {QColor(230, 30, 30), QColor(250, 170, 0),
                                      QColor(40, 200, 70)};
             // A lamp is held below a third of the housing's height, so neighbours can't touch.
             // For a rectangle 10 by 100 the housing is 26 high and a lamp is 7 wide, as 70% of
             // the width is the smaller limit.
             const qreal d = std::min(w * 0.7, box.height() / 3.4);
             for (int i = 0; i < 3; ++i) {
                 p.setBrush(lights[i]);
                 // Lamp centres fall at one sixth, one half and five sixths of the housing, from
                 // red at the top to green at the bottom.
                 p.drawEllipse(QRectF(box.center().x() - d / 2,
                                      box.top() + box.height() * (i + 0.5) / 3 - d / 2, d, d));
             }
         }},
        {QStringLiteral("lamppost"),
         [](QPainter& p, const QRectF& r, const QColor& c) {
             const qreal w = r.width(), h = r.height();
             // The thickness follows the width but doesn't drop below 2, so a thin lamppost
             // remains visible.
             p.setPen(QPen(c, std::max<qreal>(2, w * 0.2)));
             p.drawLine(QPointF(r.center().x(), r.bottom()),
                        QPointF(r.center().x(), r.top() + h * 0.06));
             // The arm reaches left from the top of the post. The lamp is then drawn hanging from
             // the arm's height at that end, and the foot is added last over the base of the post.
             p.drawLine(QPointF(r.center().x(), r.top() + h * 0.06),
                        QPointF(r.left() + 1, r.top() + h * 0.06));
             p.setPen(Qt::NoPen);
             p.setBrush(QColor(255, 240, 160));
             p.drawEllipse(QRectF(r.left(), r.top() + h * 0.06, w * 0.55, w * 0.45));
             p.setBrush(c);
             p.drawRect(
                 QRectF(r.center().x() - w * 0.25, r.bottom() - h * 0.05, w * 0.5, h * 0.05));
         }},
        {QStringLiteral("bus stop"),
         [](QPainter& p, const QRectF& r, const QColor& c) {
             // A flag on a post: a plate of the operator's colour showing a bus on a white
             // panel (a ring with a bar would read as an underground sign).
             const qreal w = r.width();
             // The post begins `w` down and the plate is 1.15 times `w` high, so the plate hides
             // its top. As the plate depends on the width alone, a taller rectangle gives a longer
             // post and the same plate.
             p.fillRect(QRectF(r.center().x() - w * 0.12, r.top() + w, w * 0.24, r.height() - w),
                        kSteel);
             const QRectF plate(r.left(), r.top(), w, w * 1.15);
             p.setPen(QPen(c.darker(150), 1));
             p.setBrush(c);
             p.drawRoundedRect(plate, w * 0.08, w * 0.08);
             const QRectF panel = plate.adjusted(w * 0.1, w * 0.22, -w * 0.1, -w * 0.22);
             p.setBrush(QColor(250, 250, 250));
             p.drawRect(panel);
             const QRectF bus = panel.adjusted(panel.width() * 0.08, panel.height() * 0.2,
                                               -panel.width() * 0.08, -panel.height() * 0.25);
             p.setPen(Qt::NoPen);
             p.setBrush(QColor(30, 30, 30));
             p.drawRoundedRect(bus, bus.height() * 0.15, bus.height() * 0.15);
             p.setBrush(QColor(250, 250, 250));
             // Windows in the panel's white are laid over the dark bus at 8%, 38% and 68% of its
             // length, 22% each, so the last ends at 90%.
             for (int i = 0; i < 3; ++i)
                 p.drawRect(QRectF(bus.left() + bus.width() * (0.08 + 0.3 * i),
                                   bus.top() + bus.height() * 0.15, bus.width() * 0.22,
                                   bus.height() * 0.35));
             p.setBrush(QColor(30, 30, 30));
             for (qreal f : {0.25, 0.75})
                 p.drawEllipse(QPointF(bus.left() + bus.width() * f, bus.bottom()),
                               bus.height() * 0.2, bus.height() * 0.2);
         }},
        {QStringLiteral("bus shelter"),
         [](QPainter& p, const QRectF& r, const QColor& c) {
             const qreal w = r.width(), h = r.height();
             p.setPen(QPen(kSteel, 1));
             // The glass is partly transparent so that the scene behind the shelter shows through.
             // The roof and the bench come after it and are solid.
             p.setBrush(QColor(kGlass.red(), kGlass.green(), kGlass.blue(), 110));
             p.drawRect(QRectF(r.left() + 2, r.top() + h * 0.1, w - 4, h * 0.9));
             p.fillRect(QRectF(r.left(), r.top(), w, h * 0.1), c);
             p.fillRect(QRectF(r.left() + w * 0.15, r.top() + h * 0.65, w * 0.7, h * 0.06),
                        QColor(120, 80, 50));
         }},
        {QStringLiteral("pram"),
         [](QPainter& p, const QRectF& r, const QColor& c) {
             const qreal w = r.width(), h = r.height();
             QPainterPath body;
             // The basket's rim is level at 35% of the height, from 10% to 75% of the width. Two
             // curves then meet at the underside, 80% down.
             body.moveTo(r.left() + w * 0.1, r.top() + h * 0.35);
             body.lineTo(r.right() - w * 0.25, r.top() + h * 0.35);
             body.quadTo(r.right() - w * 0.25, r.bottom() - h * 0.2, r.center().x(),
                         r.bottom() - h * 0.2);
             body.quadTo(r.left() + w * 0.1, r.bottom() - h * 0.2, r.left() + w * 0.1,
                         r.top() + h * 0.35);
             p.setPen(QPen(c.darker(150), 1));
             p.setBrush(c);
             p.drawPath(body);
             // The hood is the upper half of an ellipse whose centre is at 35% of the height, so
             // its flat side lies exactly on the basket's rim.
             p.drawPie(QRectF(r.left() + w * 0.1, r.top(), w * 0.5, h * 0.7), 0, 180 * 16);
             p.setPen(QPen(QColor(60, 60, 60), 2));
             p.drawLine(QPointF(r.right() - w * 0.25, r.top() + h * 0.4),
                        QPointF(r.right(), r.top()));
         }},
        {QStringLiteral("drain"),
         [](QPainter& p, const QRectF& r, const QColor& c) {
             p.fillRect(r, c);
             p.setPen(QPen(c.lighter(190), 1));
             // Bars of the grating every 4 units, much lighter than the plate and 1 short of its
             // upper and lower edges.
             for (qreal x = r.left() + 3; x < r.right(); x += 4)
                 p.drawLine(QPointF(x, r.top() + 1), QPointF(x, r.bottom() - 1));
         }},
        {QStringLiteral("playground"),
         [](QPainter& p, const QRectF& r, const QColor& c) {
             const qreal w = r.width(), h = r.height();
             p.setPen(Qt::NoPen);
             // The given colour is for the ground patch alone, drawn first so that the frames
             // stand on it; the equipment has its own colours.
             p.setBrush(c);
             p.drawRoundedRect(QRectF(r.left() + w * 0.02, r.top() + h * 0.7, w * 0.96, h * 0.28),
                               8, 8);
             // A swing frame with two swings.
             p.setPen(QPen(QColor(200, 40, 40), 3));
             // The swing frame fills the left part, from 5% to 45% of the width. Its legs lean in
             // by 4% at the top, and the beam joins those leaning ends.
             const qreal l = r.left() + w * 0.05, rr = r.left() + w * 0.45,
                         top = r.top() + h * 0.12;
             p.drawLine(QPointF(l, r.top() + h * 0.9), QPointF(l + w * 0.04, top));
             p.drawLine(QPointF(rr, r.top() + h * 0.9), QPointF(rr - w * 0.04, top));
             p.drawLine(QPointF(l + w * 0.04, top), QPointF(rr - w * 0.04, top));
             p.setPen(QPen(QColor(80, 80, 80), 1));
             // `x` is the left rope of a swing, and the right one hangs 6% of the width further
             // on. The seat extends 1 unit past both ropes so that it looks carried by them.
             for (qreal x : {l + w * 0.12, l + w * 0.26}) {
                 p.drawLine(QPointF(x, top), QPointF(x, r.top() + h * 0.6));
                 p.drawLine(QPointF(x + w * 0.06, top), QPointF(x + w * 0.06, r.top() + h * 0.6));
                 p.fillRect(QRectF(x - 1, r.top() + h * 0.6, w * 0.06 + 2, 3), QColor(40, 90, 200));
             }
             // A slide with its ladder.
             p.setPen(QPen(QColor(250, 170, 20), 5));
             p.drawLine(QPointF(r.left() + w * 0.62, r.top() + h * 0.2),
                        QPointF(r.left() + w * 0.92, r.top() + h * 0.85));
             p.setPen(QPen(QColor(90, 90, 90), 2));
             const qreal lx = r.left() + w * 0.58;
             p.drawLine(QPointF(lx, r.top() + h * 0.2), QPointF(lx, r.top() + h * 0.88));
             p.drawLine(QPointF(lx + 6, r.top() + h * 0.2), QPointF(lx + 6, r.top() + h * 0.88));
             // The uprights are a fixed 6 units apart with a rung every 6. The rungs stop where
             // the uprights end, at 88% of the height.
             for (qreal y = r.top() + h * 0.26; y < r.top() + h * 0.88; y += 6)
                 p.drawLine(QPointF(lx, y), QPointF(lx + 6, y));
         }},
        {QStringLiteral("swing"),
         [](QPainter& p, const QRectF& r, const QColor& c) {
             const qreal w = r.width(), h = r.height();
             // The frame gets thicker with the width but is at least 3, so it still looks heavier
             // than the ropes.
             p.setPen(QPen(c, std::max<qreal>(3, w * 0.03)));
             p.drawLine(QPointF(r.left(), r.bottom()), QPointF(r.left() + w * 0.12, r.top()));
             p.drawLine(QPointF(r.right(), r.bottom()), QPointF(r.right() - w * 0.12, r.top()));
             p.drawLine(QPointF(r.left() + w * 0.1, r.top() + 2),
                        QPointF(r.right() - w * 0.1, r.top() + 2));
             p.setPen(QPen(QColor(80, 80, 80), 1.5));
             p.drawLine(QPointF(r.left() + w * 0.38, r.top()),
                        QPointF(r.left() + w * 0.38, r.top() + h * 0.72));
             p.drawLine(QPointF(r.left() + w * 0.62, r.top()),
                        QPointF(r.left() + w * 0.62, r.top() + h * 0.72));
             // The ropes hang at 38% and 62% of the width and the seat spans 35% to 65%, so it
             // sticks out 3% on either side of them.
             p.fillRect(QRectF(r.left() + w * 0.35, r.top() + h * 0.72, w * 0.3, h * 0.04),
                        QColor(40, 90, 200));
         }},
        {QStringLiteral("slide"),
         [](QPainter& p, const QRectF& r, const QColor& c) {
             const qreal w = r.width(), h = r.height();
             p.setPen(QPen(QColor(90, 90, 90), 3));
             const qreal lx = r.left() + w * 0.15;
             p.drawLine(QPointF(lx, r.top()), QPointF(lx, r.bottom()));
             p.drawLine(QPointF(lx + w * 0.1, r.top()), QPointF(lx + w * 0.1, r.bottom()));
             // The rung spacing is a share of the height, so the number of rungs doesn't change
             // with size: they come at 10%, 22%, 34% and on to 94%, eight in all.
             for (qreal y = r.top() + h * 0.1; y < r.bottom(); y += h * 0.12)
                 p.drawLine(QPointF(lx, y), QPointF(lx + w * 0.1, y));
             p.setPen(QPen(c, std::max<qreal>(6, h * 0.06)));
             // The chute starts at the ladder's right upright and is drawn last, over it. Both of
             // its ends are kept 3 units inside the rectangle to allow for the thick pen.
             p.drawLine(QPointF(lx + w * 0.1, r.top() + 3), QPointF(r.right(), r.bottom() - 3));
         }},
        {QStringLiteral("steps"),
         [](QPainter& p, const QRectF& r, const QColor& c) {
             // Steps are about 7 high and then stretched to fill the height: 40 units give 5 steps
             // of 8. Anything under 28 gets 3, so it still reads as a flight of steps.
             const int n = std::max(3, int(r.height() / 7));
             const qreal sh = r.height() / n;
             for (int i = 0; i < n; ++i) {
                 const QRectF s(r.left(), r.top() + sh * i, r.width(), sh);
                 // Alternate shades and a dark strip along the lower edge tell the steps apart;
                 // the first, at the top, is the lighter one.
                 p.fillRect(s, i % 2 ? c : c.lighter(112));
                 p.fillRect(QRectF(s.left(), s.bottom() - 1.5, s.width(), 1.5), c.darker(150));
             }
         }},
        {QStringLiteral("grass"),
         [](QPainter& p, const QRectF& r, const QColor& c) {
             // Adds tufts and flowers but no ground, so the green below must already be painted.
             p.setPen(QPen(c.darker(135), 1));
             int i = 0;
             for (qreal y = r.top() + 6; y < r.bottom(); y += 9)
                 for (qreal x = r.left() + 4 + (i++ % 2) * 5; x < r.right(); x += 11) {
                     p.drawLine(QPointF(x, y), QPointF(x - 2, y - 4));
                     p.drawLine(QPointF(x, y), QPointF(x + 2, y - 4));
                 }
             p.setPen(Qt::NoPen);
             const QColor flowers[] = {QColor(250, 250, 250), QColor(250, 220, 40),
                                       QColor(230, 80, 120)};
             int k = 0;
             // `k` counts flowers over all rows, giving both the colour and the row's starting
             // shift. At a width of 100 the first row has flowers at 15 and 62, so `k` is 2 and
             // the next row starts at 33. Nothing is random: the same rectangle gets the same
             // meadow each time it is drawn.
             for (qreal y = r.top() + 12; y < r.bottom(); y += 23)
                 for (qreal x = r.left() + 15 + (k % 3) * 9; x < r.right(); x += 47) {
                     p.setBrush(flowers[k++ % 3]);
                     p.drawEllipse(QPointF(x, y), 2, 2);
                 }
         }},
    };
}

}  // namespace tam::content
