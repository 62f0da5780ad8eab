/*
 * Paints, with plain QPainter calls, the produce and loose parts that fruitAndVegArt asks for by
 * name through shape(). The table pairs each name with a function that receives the painter, the
 * rectangle to fill and a main colour. Positions are mostly fractions of that rectangle, so one
 * drawing serves many sizes. Nothing is sorted by depth: whatever is painted later covers what
 * came before, and many joins rely on it. The helpers ball and leaf set their own pen and brush
 * and leave them set, so a caller sets its own again before drawing on.
 */
#include <QPainterPath>
#include <QRandomGenerator>

#include "content/kit/ShapeKit.h"

namespace tam::content {

namespace {

// The gradient's centre sits 0.35 r up and to the left of the ball's, so light seems to fall from
// the upper left. The far rim is about 1.5 r from that centre, just past the gradient's 1.4 r, and
// so gets the full dark colour.
void ball(QPainter& p, QPointF c, qreal r, const QColor& colour) {
    QRadialGradient g(c - QPointF(r * 0.35, r * 0.35), r * 1.4);
    g.setColorAt(0, colour.lighter(150));
    g.setColorAt(1, colour.darker(130));
    p.setPen(QPen(colour.darker(170), 1));
    p.setBrush(g);
    p.drawEllipse(c, r, r);
}

// Two curves from end to end, bent to opposite sides. A quadratic curve gets only halfway to its
// control point, so width is the whole breadth of the blade: from (0,0) to (10,0) with width 4,
// the control points lie at y = 4 and y = -4 and the edges reach 2 and -2.
void leaf(QPainter& p, QPointF from, QPointF to, qreal width, const QColor& c) {
    QPainterPath l;
    const QPointF mid = (from + to) / 2;
    const QPointF d = to - from;
    const QPointF n(-d.y(), d.x());
    const qreal len = std::hypot(d.x(), d.y());
    // With both ends at the same point there is no direction to stand across, and the test avoids
    // dividing by zero; the leaf then shrinks to a point.
    const QPointF side = len > 0 ? n / len * width : QPointF();
    l.moveTo(from);
    l.quadTo(mid + side, to);
    l.quadTo(mid - side, from);
    p.setPen(QPen(c.darker(150), 1));
    p.setBrush(c);
    p.drawPath(l);
}

}  // namespace

// The fruit and vegetables no picture glyph shows, and the parts of some that lie on hot
// spots of their own.
ShapeTable fruitAndVegShapes() {
    // A name here must match the text given to shape() letter for letter. The raspberries are
    // asked for by the bush sentence's picture too, at another size, so a change to them shows in
    // both places.
    return {
        // A heap of raspberries: each a rounded cone of small shiny drupelets, some showing
        // the hollow where the stalk was, one its green husk.
        {QStringLiteral("raspberries"),
         [](QPainter& p, const QRectF& r, const QColor& c) {
             const qreal w = r.width(), h = r.height();
             // Taking the smaller of the two limits keeps the heap inside r whether it is wide or
             // tall. The lowest berry is centred at 0.72 h and its dark backing reaches at most
             // 0.24 * 1.12 * 1.04 = 0.28 h further, which just fits.
             const qreal br = std::min(w * 0.2, h * 0.24);
             const QPointF at[] = {
                 {0.24, 0.7}, {0.5, 0.72}, {0.76, 0.7}, {0.37, 0.36}, {0.63, 0.36}};
             int berry = 0;
             for (const QPointF& a : at) {
                 const QPointF centre(r.left() + w * a.x(), r.top() + h * a.y());
                 const qreal rx = br, ry = br * 1.12;
                 p.setPen(Qt::NoPen);
                 // This slightly larger dark oval goes down first and shows through between the
                 // drupelets as shadow.
                 p.setBrush(c.darker(170));
                 p.drawEllipse(centre, rx * 1.04, ry * 1.04);
                 // Drupelets on a honeycomb inside the berry's outline, larger at its middle.
                 const qreal d = br * 0.24;
                 // Nine rows of nine reach well past the berry, and the test on e cuts them to its
                 // outline. Odd rows shift by half a step; for negative odd rows row % 2 is -1,
                 // which still counts as true, so both halves interlock alike.
                 for (int row = -4; row <= 4; ++row) {
                     const qreal y = centre.y() + row * d * 1.5;
                     for (int i = -4; i <= 4; ++i) {
                         const qreal x = centre.x() + (i + (row % 2 ? 0.5 : 0)) * d * 1.7;
                         const qreal ex = (x - centre.x()) / rx, ey = (y - centre.y()) / ry;
                         // The squared distance from the middle, measured so that 1 is the berry's
                         // edge. Centres beyond 0.8 are dropped, about 0.89 of the way out.
                         const qreal e = ex * ex + ey * ey;
                         if (e > 0.8) continue;
                         const QPointF o(x, y);
                         // Shrinks towards the rim, which makes the berry look round: 1.05 d in
                         // the middle, where e is 0, and 0.81 d at the limit of 0.8.
                         const qreal dd = d * (1.05 - 0.3 * e);
                         QRadialGradient g(o - QPointF(dd * 0.35, dd * 0.35), dd * 1.3);
                         g.setColorAt(0, c.lighter(155));
                         g.setColorAt(1, c.darker(115));
                         p.setPen(QPen(c.darker(160), 0.8));
                         p.setBrush(g);
                         p.drawEllipse(o, dd, dd);
                         p.setPen(Qt::NoPen);
                         p.setBrush(QColor(255, 255, 255, 170));
                         p.drawEllipse(o - QPointF(dd * 0.35, dd * 0.35), dd * 0.22, dd * 0.22);
                     }
                 }
                 // The count is compared before it goes up, so 4 means the fifth and last berry,
                 // the upper right one. Being painted last, its husk isn't covered by another
                 // berry. The middle leaf stands taller than the two beside it.
                 if (berry++ == 4) {
                     for (int k = -1; k <= 1; ++k)
                         leaf(p, centre - QPointF(0, ry * 0.9),
                              centre + QPointF(k * br * 0.8, -ry * (k == 0 ? 1.45 : 1.15)),
                              br * 0.16, QColor(70, 140, 60));
                 }
             }
         }},
        // A dark purple plum with its crease and a short stalk.
        {QStringLiteral("plum"),
         [](QPainter& p, const QRectF& r, const QColor& c) {
             const qreal w = r.width(), h = r.height();
             // Leaves the top 0.18 of the height free for the stalk and its leaf.
             const QRectF body(r.left() + w * 0.12, r.top() + h * 0.18, w * 0.76, h * 0.78);
             QRadialGradient g(body.center() - QPointF(w * 0.15, h * 0.15), w * 0.6);
             g.setColorAt(0, c.lighter(160));
             g.setColorAt(1, c.darker(140));
             p.setPen(QPen(c.darker(180), 1.5));
             p.setBrush(g);
             p.drawEllipse(body);
             p.setPen(QPen(c.darker(170), 2));
             p.setBrush(Qt::NoBrush);
             // Qt counts arc angles in sixteenths of a degree, anticlockwise from three o'clock.
             // This one starts at 60 degrees and sweeps 120, over the top and down to the left
             // side of a narrower oval inside the plum.
             p.drawArc(body.adjusted(w * 0.22, h * 0.05, -w * 0.3, -h * 0.05), 60 * 16, 120 * 16);
             // The stalk never gets thinner than 2: at a width of 100 it is 4, and below 50 the
             // floor takes over. The explicit qreal is needed because std::max can't deduce one
             // type from an int and a double.
             p.setPen(QPen(QColor(100, 70, 30), std::max<qreal>(2, w * 0.04)));
             p.drawLine(QPointF(body.center().x(), body.top() + 2),
                        QPointF(body.center().x() + w * 0.06, r.top() + h * 0.02));
             leaf(p, QPointF(body.center().x() + w * 0.04, r.top() + h * 0.1),
                  QPointF(r.right() - w * 0.08, r.top() + h * 0.05), h * 0.07, QColor(80, 150, 60));
         }},
        // A large yellow citrus fruit cut in half: a whole one and its pink segments.
        {QStringLiteral("grapefruit"),
         [](QPainter& p, const QRectF& r, const QColor& c) {
             const qreal w = r.width(), h = r.height();
             // The centres are 0.4 w apart and the radius is at most 0.28 w, so in a wide enough
             // rectangle the fruits overlap by up to 0.16 w. The cut half is painted second and
             // lies in front.
             const qreal rad = std::min(w * 0.28, h * 0.44);
             ball(p, QPointF(r.left() + w * 0.3, r.center().y()), rad, c);
             const QPointF half(r.left() + w * 0.7, r.center().y());
             p.setPen(QPen(c.darker(140), 2));
             p.setBrush(c);
             p.drawEllipse(half, rad, rad);
             p.setBrush(QColor(250, 240, 215));
             p.drawEllipse(half, rad * 0.88, rad * 0.88);
             p.setPen(QPen(QColor(250, 240, 215), 1.5));
             p.setBrush(QColor(240, 110, 110));
             // Ten slices of 36 degrees make the full circle. Their pen has the pith's colour, so
             // the outlines read as the skins between segments, and the radius of 0.8 against the
             // pith's 0.88 leaves a pale ring outside them.
             for (int i = 0; i < 10; ++i)
                 p.drawPie(QRectF(half.x() - rad * 0.8, half.y() - rad * 0.8, rad * 1.6, rad * 1.6),
                           i * 36 * 16, 36 * 16);
         }},
        // Raisins: a small red box tipped over, a heap of small dark wrinkled dried grapes
        // spilling out of it, each with its creases and a dull shine.
        {QStringLiteral("raisins"),
         [](QPainter& p, const QRectF& r, const QColor& c) {
             const qreal w = r.width(), h = r.height();
             // The smoothing hint below would outlast this drawing without the save and its
             // matching restore.
             p.save();
             p.setRenderHint(QPainter::Antialiasing, true);
             // The box, lying on its side, open towards the heap.
             const QRectF box(r.left() + w * 0.02, r.top() + h * 0.3, w * 0.4, h * 0.6);
             p.setPen(QPen(QColor(120, 20, 20), 1));
             p.setBrush(QColor(205, 35, 35));
             p.drawRect(box);
             p.setBrush(QColor(245, 200, 40));
             p.drawEllipse(QRectF(box.left() + box.width() * 0.18, box.top() + box.height() * 0.2,
                                  box.width() * 0.64, box.height() * 0.42));
             p.setBrush(QColor(120, 20, 20));
             p.drawRect(QRectF(box.right() - w * 0.03, box.top(), w * 0.03, box.height()));
             // A fixed seed gives each raisin the same shade at every repaint; a changing one
             // would make the heap flicker.
             QRandomGenerator rnd(7);
             const qreal s = std::min(w, h) * 0.075;
             // Counts from the bottom row up, 21 in all. Each higher row starts half a step
             // further right and is painted over the one below, which piles them into a mound. The
             // bottom row starts at 0.4 w, just inside the box, whose right edge is at 0.42 w, so
             // the raisins seem to come out of it.
             const int rows[] = {7, 6, 5, 3};
             for (int row = 0; row < 4; ++row) {
                 for (int i = 0; i < rows[row]; ++i) {
                     const QPointF at(r.left() + w * (0.4 + 0.085 * (i + row * 0.5)),
                                      r.bottom() - h * 0.1 - row * s * 1.4);
                     QPainterPath raisin;
                     // A lumpy oval: its outline pushed in and out, not a smooth bean.
                     const int k = 14;
                     // Odd points are pulled in to 0.88 of the radius. The last point, at a full
                     // turn, falls on the first; k has to stay even for the two to have the same
                     // dent.
                     for (int j = 0; j <= k; ++j) {
                         const qreal ang = 2 * M_PI * j / k;
                         const qreal dent = j % 2 ? 0.88 : 1.0;
                         const QPointF q(at.x() + std::cos(ang) * s * 0.95 * dent,
                                         at.y() + std::sin(ang) * s * 0.72 * dent);
                         if (j == 0)
                             raisin.moveTo(q);
                         else
                             raisin.lineTo(q);
                     }
                     raisin.closeSubpath();
                     p.setPen(QPen(c.darker(200), 1));
                     // The factor runs from 100, the colour unchanged, to 134, since bounded(35)
                     // stops short of 35.
                     p.setBrush(c.lighter(100 + rnd.bounded(35)));
                     p.drawPath(raisin);
                     p.setPen(QPen(c.darker(220), 1));
                     p.drawLine(at + QPointF(-s * 0.5, -s * 0.1), at + QPointF(s * 0.3, s * 0.2));
                     p.drawLine(at + QPointF(-s * 0.1, -s * 0.4), at + QPointF(s * 0.2, s * 0.3));
                     p.setPen(QPen(c.lighter(170), 1));
                     p.drawPoint(at + QPointF(-s * 0.3, -s * 0.3));
                 }
             }
             p.restore();
         }},
        // A round dark red root with its thin tail and leaves with red stalks.
        {QStringLiteral("beetroot"),
         [](QPainter& p, const QRectF& r, const QColor& c) {
             const qreal w = r.width(), h = r.height();
             // The leaves start at 0.42 h, inside the space the root takes up later, so in a
             // roughly square rectangle the ball hides their joined ends. They fan out to 0.2, 0.5
             // and 0.8 of the width.
             for (int i = 0; i < 3; ++i)
                 leaf(p, QPointF(r.center().x(), r.top() + h * 0.42),
                      QPointF(r.left() + w * (0.2 + 0.3 * i), r.top() + h * 0.03), w * 0.09,
                      QColor(70, 140, 60));
             const qreal rad = std::min(w * 0.36, h * 0.3);
             const QPointF c0(r.center().x(), r.top() + h * 0.62);
             p.setPen(QPen(c.darker(160), std::max<qreal>(2, w * 0.03)));
             // Starts at the root's centre and is painted before the ball, so only the part below
             // the root shows as the tail.
             p.drawLine(c0, QPointF(r.center().x() + w * 0.04, r.bottom()));
             ball(p, c0, rad, c);
         }},
        // White florets in a ring of green leaves.
        {QStringLiteral("cauliflower"),
         [](QPainter& p, const QRectF& r, const QColor& c) {
             const qreal w = r.width(), h = r.height();
             // The ends are spread evenly from 0.02 to 0.98 of the width. Odd leaves droop to 0.95
             // h while even ones stop at 0.55 h, which gives the ring its ragged edge.
             for (int i = 0; i < 5; ++i)
                 leaf(
                     p, QPointF(r.center().x(), r.top() + h * 0.7),
                     QPointF(r.left() + w * (0.02 + 0.24 * i), r.top() + h * (i % 2 ? 0.95 : 0.55)),
                     w * 0.1, QColor(70, 150, 70));
             const qreal fr = std::min(w, h) * 0.15;
             // The three lowest florets come last in the list, so they overlap the rows behind
             // them and the head bulges forwards.
             const QPointF at[] = {{0.3, 0.45}, {0.5, 0.4}, {0.7, 0.45},  {0.4, 0.25},
                                   {0.6, 0.25}, {0.5, 0.6}, {0.32, 0.62}, {0.68, 0.62}};
             for (const QPointF& a : at)
                 ball(p, QPointF(r.left() + w * a.x(), r.top() + h * a.y()), fr, c);
         }},
        // A cabbage: big outer leaves spread round a tight head of leaves wrapped over one
        // another, every leaf with its pale midrib and veins.
        {QStringLiteral("cabbage"),
         [](QPainter& p, const QRectF& r, const QColor& c) {
             const qreal w = r.width(), h = r.height();
             p.save();
             p.setRenderHint(QPainter::Antialiasing, true);
             const QPointF c0(r.center().x(), r.top() + h * 0.56);
             const qreal rad = std::min(w * 0.3, h * 0.34);
             const QColor outer = c.darker(125);
             const QColor vein = c.lighter(150);
             // An outer leaf: a broad rounded blade with a wavy rim, its midrib and veins.
             auto outerLeaf = [&](qreal angle) {
                 p.save();
                 p.translate(c0);
                 p.rotate(angle);
                 const qreal L = rad * 1.45, B = rad * 0.85;
                 QPainterPath blade;
                 blade.moveTo(0, 0);
                 // Up the right side, over the blunt tip and down the left, with the same numbers
                 // mirrored, so a change to one side needs the same change to the other.
                 blade.cubicTo(B * 0.9, -L * 0.2, B * 1.05, -L * 0.85, B * 0.3, -L);
                 blade.quadTo(0, -L * 1.06, -B * 0.3, -L);
                 blade.cubicTo(-B * 1.05, -L * 0.85, -B * 0.9, -L * 0.2, 0, 0);
                 p.setPen(QPen(outer.darker(150), 1));
                 p.setBrush(outer);
                 p.drawPath(blade);
                 p.setPen(QPen(vein, std::max<qreal>(1.2, rad * 0.06)));
                 p.drawLine(QPointF(0, 0), QPointF(0, -L * 0.95));
                 p.setPen(QPen(vein, std::max<qreal>(0.8, rad * 0.03)));
                 // The side veins leave the midrib at 0.22, 0.44 and 0.66 of the leaf's length and
                 // rise 0.14 more, so the last pair ends at 0.80, short of the tip.
                 for (int i = 1; i <= 3; ++i) {
                     const qreal y = -L * 0.22 * i;
                     p.drawLine(QPointF(0, y), QPointF(B * 0.6, y - L * 0.14));
                     p.drawLine(QPointF(0, y), QPointF(-B * 0.6, y - L * 0.14));
                 }
                 p.restore();
             };
             // The lower pair goes down first and the upper pair laps over it. All four come
             // before the head, which hides the point where they meet; with a length of 1.45 rad,
             // about 0.45 rad of each shows outside.
             for (qreal a : {-100.0, 100.0, -55.0, 55.0}) outerLeaf(a);
             // The head.
             QRadialGradient g(c0 - QPointF(rad * 0.3, rad * 0.35), rad * 1.4);
             g.setColorAt(0, c.lighter(135));
             g.setColorAt(1, c.darker(115));
             p.setPen(QPen(c.darker(160), 1));
             p.setBrush(g);
             p.drawEllipse(c0, rad, rad * 0.92);
             // Leaves wrapped over the head: their edges as arcs, a vein running up each.
             p.setBrush(Qt::NoBrush);
             p.setPen(QPen(c.darker(140), std::max<qreal>(1.2, rad * 0.04)));
             // The two arcs mirror each other: this one runs from 20 to 130 degrees, the next from
             // 50 to 160, which is 180 less the same angles. Their ovals are set 0.4 rad to either
             // side, so the edges cross over the head.
             p.drawArc(QRectF(c0.x() - rad * 1.15, c0.y() - rad * 0.55, rad * 1.5, rad * 1.5),
                       20 * 16, 110 * 16);
             p.drawArc(QRectF(c0.x() - rad * 0.35, c0.y() - rad * 0.6, rad * 1.5, rad * 1.55),
                       50 * 16, 110 * 16);
             p.setPen(QPen(vein, std::max<qreal>(1.2, rad * 0.05)));
             QPainterPath veins;
             veins.moveTo(c0 + QPointF(-rad * 0.1, rad * 0.85));
             veins.quadTo(c0 + QPointF(-rad * 0.35, rad * 0.1),
                          c0 + QPointF(-rad * 0.1, -rad * 0.7));
             veins.moveTo(c0 + QPointF(rad * 0.2, rad * 0.85));
             veins.quadTo(c0 + QPointF(rad * 0.55, rad * 0.2),
                          c0 + QPointF(rad * 0.5, -rad * 0.55));
             p.drawPath(veins);
             p.setPen(QPen(vein, std::max<qreal>(0.8, rad * 0.025)));
             for (int i = 0; i < 3; ++i) {
                 // Gives heights of 0.45, 0.07 and -0.31 rad from the head's centre, from low to
                 // high. The short veins then rise outwards from near the two long ones.
                 const qreal y = c0.y() + rad * (0.45 - 0.38 * i);
                 p.drawLine(QPointF(c0.x() - rad * 0.25, y),
                            QPointF(c0.x() - rad * 0.7, y - rad * 0.2));
                 p.drawLine(QPointF(c0.x() + rad * 0.42, y),
                            QPointF(c0.x() + rad * 0.85, y - rad * 0.25));
             }
             p.restore();
         }},
        // Pale green ribbed stalks standing together.
        {QStringLiteral("celery"),
         [](QPainter& p, const QRectF& r, const QColor& c) {
             const qreal w = r.width(), h = r.height();
             for (int i = 0; i < 4; ++i) {
                 // Stalks are 0.22 w wide but set 0.21 w apart, so each overlaps the last slightly
                 // and no background shows between them.
                 const QRectF stalk(r.left() + w * (0.08 + 0.21 * i), r.top(), w * 0.22, h * 0.98);
                 // Runs across the stalk, dark at both edges and light in the middle, which makes
                 // a flat rectangle look rounded.
                 QLinearGradient g(stalk.topLeft(), stalk.topRight());
                 g.setColorAt(0, c.darker(115));
                 g.setColorAt(0.5, c.lighter(125));
                 g.setColorAt(1, c.darker(110));
                 p.setPen(QPen(c.darker(150), 1));
                 p.setBrush(g);
                 p.drawRoundedRect(stalk, w * 0.08, w * 0.08);
                 p.setPen(QPen(c.darker(125), 1));
                 p.drawLine(QPointF(stalk.center().x(), stalk.top() + 4),
                            QPointF(stalk.center().x(), stalk.bottom() - 4));
             }
         }},
        // The top of a bunch of celery: the pale ribbed stalks rising out of the bunch below,
        // each splitting into thin stems that end in small flat toothed leaves.
        {QStringLiteral("celery leaves"),
         [](QPainter& p, const QRectF& r, const QColor& c) {
             const qreal w = r.width(), h = r.height();
             const QColor stalkColour(185, 220, 140);
             for (int i = 0; i < 4; ++i) {
                 // The stalks stand in the right-hand half because the celery's hot spot starts
                 // 600 units right of this one, 0.4 of its 1500 width. Moving either spot means
                 // setting these positions again to keep the two drawings in line.
                 const qreal x = r.left() + w * (0.46 + 0.13 * i);
                 const QPointF top(x + w * (0.03 * (i - 1.5)), r.top() + h * 0.45);
                 const qreal sw = w * 0.11;
                 // Thin stems fanning out from the stalk's top, each with three leaflets.
                 for (int k = -1; k <= 1; ++k) {
                     // The comparison counts as 1 for the middle stem, so it rises 0.28 h and its
                     // neighbours 0.22 h. From the stalk's top at 0.45 h that gives 0.17 h, and
                     // the longest leaflet, 0.16 h, still ends just inside r.
                     const QPointF end = top + QPointF(w * 0.09 * k + w * 0.02 * (i - 1.5),
                                                       -h * (0.22 + 0.06 * (k == 0)));
                     p.setPen(QPen(stalkColour.darker(125), std::max<qreal>(1.5, w * 0.012)));
                     p.drawLine(top, end);
                     for (int j = -1; j <= 1; ++j)
                         leaf(p, end,
                              end + QPointF(w * 0.07 * j, -h * (0.16 - 0.04 * std::abs(j))),
                              w * 0.035, c);
                 }
                 // Painted after its stems so that it covers their joined ends. It narrows from sw
                 // at the bottom to 0.6 sw at the top.
                 QPainterPath stalk;
                 stalk.moveTo(x - sw / 2, r.bottom());
                 stalk.lineTo(top.x() - sw * 0.3, top.y());
                 stalk.lineTo(top.x() + sw * 0.3, top.y());
                 stalk.lineTo(x + sw / 2, r.bottom());
                 stalk.closeSubpath();
                 QLinearGradient g(QPointF(x - sw / 2, 0), QPointF(x + sw / 2, 0));
                 g.setColorAt(0, stalkColour.darker(115));
                 g.setColorAt(0.5, stalkColour.lighter(125));
                 g.setColorAt(1, stalkColour.darker(110));
                 p.setPen(QPen(stalkColour.darker(150), 1));
                 p.setBrush(g);
                 p.drawPath(stalk);
                 p.setPen(QPen(stalkColour.darker(130), 1));
                 for (qreal f : {-0.2, 0.15})
                     p.drawLine(QPointF(x + sw * f, r.bottom() - 2),
                                QPointF(top.x() + sw * f * 0.5, top.y() + 3));
             }
         }},
        // Long white stems turning into dark green leaves, two of them crossed.
        {QStringLiteral("leeks"),
         [](QPainter& p, const QRectF& r, const QColor& c) {
             const qreal w = r.width(), h = r.height();
             for (int i = 0; i < 2; ++i) {
                 const qreal x = r.left() + w * (0.3 + 0.4 * i);
                 const qreal sw = w * 0.26;
                 // Runs from the bottom up over the full height of r rather than the stem alone,
                 // so the stem's top is already well on its way to the leaf colour where the
                 // leaves take over.
                 QLinearGradient g(QPointF(x, r.bottom()), QPointF(x, r.top()));
                 g.setColorAt(0, QColor(245, 245, 225));
                 g.setColorAt(0.5, QColor(200, 225, 150));
                 g.setColorAt(1, c);
                 p.setPen(QPen(c.darker(150), 1));
                 p.setBrush(g);
                 p.drawRoundedRect(QRectF(x - sw / 2, r.top() + h * 0.3, sw, h * 0.66), sw * 0.3,
                                   sw * 0.3);
                 // The leaves begin at 0.35 h, a little below the stem's upper edge at 0.3 h, and
                 // are painted over it, which hides the square end.
                 leaf(p, QPointF(x, r.top() + h * 0.35), QPointF(x - w * 0.22, r.top()), sw * 0.4,
                      c);
                 leaf(p, QPointF(x, r.top() + h * 0.35), QPointF(x + w * 0.2, r.top() + h * 0.02),
                      sw * 0.4, c.darker(115));
                 p.setPen(QPen(QColor(200, 190, 160), 1));
                 // Three short roots that start at the stem's lower edge, 0.96 h down, and spread
                 // to 0.01 h below r.
                 for (int k = -1; k <= 1; ++k)
                     p.drawLine(QPointF(x + k * sw * 0.2, r.bottom() - h * 0.04),
                                QPointF(x + k * sw * 0.3, r.bottom() + h * 0.01));
             }
         }},
        // Brown button mushrooms: round caps on short pale stalks.
        {QStringLiteral("mushrooms"),
         [](QPainter& p, const QRectF& r, const QColor& c) {
             const qreal w = r.width(), h = r.height();
             // The upper middle mushroom is last and so stands in front of the other two. With the
             // cap's limit of 0.34 h, the highest cap begins at 0.3 - 0.8 * 0.34 = 0.03 h and the
             // lowest stalk ends at 0.96 h, both inside r.
             const QPointF at[] = {{0.28, 0.55}, {0.72, 0.5}, {0.5, 0.3}};
             const qreal cap = std::min(w * 0.26, h * 0.34);
             for (const QPointF& a : at) {
                 const QPointF top(r.left() + w * a.x(), r.top() + h * a.y());
                 p.setPen(QPen(QColor(190, 175, 150), 1));
                 p.setBrush(QColor(240, 230, 210));
                 p.drawRoundedRect(QRectF(top.x() - cap * 0.35, top.y(), cap * 0.7, cap * 1.2), 4,
                                   4);
                 p.setPen(QPen(c.darker(150), 1.5));
                 p.setBrush(c);
                 // Half a turn from three o'clock gives the upper half of the oval, closed by a
                 // straight edge at top.y. It covers the head of the stalk, which starts at that
                 // same height.
                 p.drawChord(QRectF(top.x() - cap, top.y() - cap * 0.8, cap * 2, cap * 1.6), 0,
                             180 * 16);
                 p.setBrush(QColor(235, 220, 195));
                 p.drawRect(QRectF(top.x() - cap * 0.95, top.y() - 1, cap * 1.9, cap * 0.12));
             }
         }},
        // A bunch of orange carrots lying side by side, their tops to the upper right.
        {QStringLiteral("carrots"),
         [](QPainter& p, const QRectF& r, const QColor& c) {
             const qreal w = r.width(), h = r.height();
             for (int i = 0; i < 5; ++i) {
                 // Carrots are 0.18 h apart and 0.16 h thick at the crown, which leaves a narrow
                 // gap. The fifth is at 0.84 h and its lower edge at 0.98 h, so a sixth wouldn't
                 // fit.
                 const qreal y = r.top() + h * (0.12 + 0.18 * i);
                 QPainterPath carrot;
                 carrot.moveTo(r.left() + w * 0.04, y + h * 0.08);
                 carrot.quadTo(r.left() + w * 0.5, y - h * 0.02, r.right() - w * 0.1, y - h * 0.02);
                 carrot.lineTo(r.right() - w * 0.1, y + h * 0.14);
                 carrot.quadTo(r.left() + w * 0.5, y + h * 0.16, r.left() + w * 0.04, y + h * 0.08);
                 // Only the height matters for a gradient that runs straight down, so x can be 0
                 // in both points.
                 QLinearGradient g(QPointF(0, y - h * 0.02), QPointF(0, y + h * 0.15));
                 g.setColorAt(0, c.lighter(125));
                 g.setColorAt(1, c.darker(120));
                 p.setPen(QPen(c.darker(150), 1));
                 p.setBrush(g);
                 p.drawPath(carrot);
                 p.setPen(QPen(c.darker(160), 1));
                 for (int k = 1; k < 4; ++k) {
                     const qreal x = r.left() + w * (0.25 + 0.17 * k);
                     p.drawLine(QPointF(x, y + h * 0.02), QPointF(x + w * 0.03, y + h * 0.05));
                 }
                 p.setPen(QPen(QColor(60, 150, 50), std::max<qreal>(2, h * 0.04)));
                 p.drawLine(QPointF(r.right() - w * 0.1, y + h * 0.06),
                            QPointF(r.right(), y - h * 0.04));
             }
         }},
        // Two more carrots lying on the row above the bunch: orange roots, green tops.
        {QStringLiteral("loose carrots"),
         [](QPainter& p, const QRectF& r, const QColor& c) {
             const qreal w = r.width(), h = r.height();
             for (int i = 0; i < 2; ++i) {
                 const qreal y = r.top() + h * (0.5 + 0.28 * i);
                 // The second carrot's tip starts 0.08 w further in, while both crowns end at the
                 // same x1, so the pair doesn't look stamped from one mould.
                 const qreal x0 = r.left() + w * (0.04 + 0.08 * i), x1 = r.left() + w * 0.66;
                 QPainterPath carrot;
                 carrot.moveTo(x0, y);
                 carrot.quadTo((x0 + x1) / 2, y - h * 0.1, x1, y - h * 0.14);
                 carrot.lineTo(x1, y + h * 0.12);
                 carrot.quadTo((x0 + x1) / 2, y + h * 0.1, x0, y);
                 QLinearGradient g(QPointF(0, y - h * 0.14), QPointF(0, y + h * 0.12));
                 g.setColorAt(0, c.lighter(125));
                 g.setColorAt(1, c.darker(120));
                 p.setPen(QPen(c.darker(150), 1));
                 p.setBrush(g);
                 p.drawPath(carrot);
                 p.setPen(QPen(c.darker(160), 1));
                 for (int k = 1; k < 4; ++k) {
                     // Spaced along this carrot's own length, at 0.22, 0.44 and 0.66 of it from
                     // the tip, because the two carrots differ in length.
                     const qreal x = x0 + (x1 - x0) * 0.22 * k;
                     p.drawLine(QPointF(x, y - h * 0.04), QPointF(x + w * 0.02, y + h * 0.02));
                 }
                 // The leaves fan out from the middle of the crown and are painted over it. Each
                 // ends 0.12 h lower than the one before, and the second carrot's whole fan sits
                 // another 0.1 h lower.
                 for (int k = 0; k < 4; ++k)
                     leaf(p, QPointF(x1, y),
                          QPointF(r.right() - w * 0.02 * k,
                                  r.top() + h * (0.02 + 0.12 * k) + i * h * 0.1),
                          h * 0.06, QColor(60, 160, 50));
             }
         }},
        // A bunch of bananas hanging from its hook above the shelf: the stalk, the yellow
        // curved fingers with their brown tips.
        {QStringLiteral("hanging bananas"),
         [](QPainter& p, const QRectF& r, const QColor& c) {
             const qreal w = r.width(), h = r.height();
             p.save();
             p.setRenderHint(QPainter::Antialiasing, true);
             p.setPen(QPen(QColor(90, 90, 95), std::max<qreal>(2, w * 0.05)));
             p.setBrush(Qt::NoBrush);
             // The negative sweep goes clockwise: from the left, over the top, down the right side
             // to the bottom, leaving the lower left open like a hook. It ends at 0.18 h, and the
             // stalk painted next starts at 0.14 h and covers that end.
             p.drawArc(QRectF(r.center().x() - w * 0.15, r.top(), w * 0.3, h * 0.18), 180 * 16,
                       -270 * 16);
             p.setPen(QPen(c.darker(150), 1));
             p.setBrush(c);
             p.drawRoundedRect(
                 QRectF(r.center().x() - w * 0.07, r.top() + h * 0.14, w * 0.14, h * 0.24),
                 w * 0.05, w * 0.05);
             const QColor yellow(250, 215, 50);
             for (int i = 0; i < 5; ++i) {
                 // Spreads the five fingers from -1 on the left to 1 on the right, with 0 in the
                 // middle. Where they start, where they end and how they bend all follow from t.
                 const qreal t = (i - 2) / 2.0;
                 const QPointF from(r.center().x() + t * w * 0.08, r.top() + h * 0.34);
                 const QPointF to(r.center().x() + t * w * 0.42,
                                  r.top() + h * (0.9 - 0.1 * std::abs(t)));
                 // The control point is drawn in towards the centre line, so the fingers drop
                 // first and then swing outwards. At t = 0 that pull is zero and the middle finger
                 // would be a straight bar, hence the extra 0.1 w to one side.
                 const QPointF bend((from.x() + to.x()) / 2 - t * w * 0.12 + (t == 0 ? w * 0.1 : 0),
                                    (from.y() + to.y()) / 2);
                 QPainterPath finger;
                 finger.moveTo(from);
                 finger.quadTo(bend, to);
                 // The finger is one thick stroke drawn twice: the darker pass is 0.2 w wide and
                 // the yellow one 0.16 w, which leaves an outline of 0.02 w on each side.
                 p.setPen(QPen(yellow.darker(150), w * 0.2, Qt::SolidLine, Qt::RoundCap));
                 p.drawPath(finger);
                 p.setPen(QPen(yellow, w * 0.16, Qt::SolidLine, Qt::RoundCap));
                 p.drawPath(finger);
                 p.setPen(QPen(QColor(80, 55, 30), w * 0.1, Qt::SolidLine, Qt::RoundCap));
                 // With a round cap a single point comes out as a dot as wide as the pen, and that
                 // makes the brown tip.
                 p.drawPoint(to);
             }
             p.restore();
         }},
    };
}

}  // namespace tam::content
