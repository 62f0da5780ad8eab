/*
 * Paints the greengrocer's produce as a table from a name to a drawing function that takes the
 * painter, a rectangle and a main colour. Most pictures are put together from two helpers, a
 * shaded ball and a pointed leaf, placed at fractions of the rectangle. Both helpers change the
 * painter's pen and brush, so a function that goes on drawing after them has to set its own again.
 * Later parts cover earlier ones, and several pictures use this to hide where leaves, stalks or
 * roots begin.
 */
#include <QPainterPath>
#include <QRandomGenerator>

#include "content/kit/ShapeKit.h"

namespace tam::content {

namespace {

void ball(QPainter& p, QPointF c, qreal r, const QColor& colour) {
    QRadialGradient g(c - QPointF(r * 0.35, r * 0.35), r * 1.4);
    g.setColorAt(0, colour.lighter(150));
    g.setColorAt(1, colour.darker(130));
    p.setPen(QPen(colour.darker(170), 1));
    p.setBrush(g);
    p.drawEllipse(c, r, r);
}

// Draws a leaf as two curves, out along one side and back along the other. A quadratic curve
// bulges only half as far as its control point, so the leaf is as broad as the width given:
// control points 10 to each side make it 5 + 5 = 10 across.
void leaf(QPainter& p, QPointF from, QPointF to, qreal width, const QColor& c) {
    QPainterPath l;
    const QPointF mid = (from + to) / 2;
    const QPointF d = to - from;
    const QPointF n(-d.y(), d.x());
    const qreal len = std::hypot(d.x(), d.y());
    // Scales the perpendicular to the wanted width. From (0, 0) to (30, 40) it is (-40, 30) with
    // length 50, so a width of 10 gives (-8, 6). When both ends coincide the length is 0, and the
    // null point avoids dividing by it.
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
    // The names match those that fruitAndVegArt passes to shape(), so a name has to be changed in
    // both places.
    return {
        // A heap of small red berries, each a cluster of round drupelets.
        {QStringLiteral("raspberries"),
         [](QPainter& p, const QRectF& r, const QColor& c) {
             const qreal w = r.width(), h = r.height();
             // Sized from the shorter side, so the berries stay round in an oblong rectangle.
             const qreal br = std::min(w, h) * 0.17;
             // Fractions of the rectangle, three berries below, two above them and one on top. The
             // order matters, since each row is painted over the one beneath.
             const QPointF at[] = {{0.25, 0.7},  {0.5, 0.72},  {0.75, 0.7},
                                   {0.37, 0.45}, {0.63, 0.45}, {0.5, 0.22}};
             for (const QPointF& a : at) {
                 const QPointF centre(r.left() + w * a.x(), r.top() + h * a.y());
                 ball(p, centre, br, c);
                 for (int i = 0; i < 6; ++i) {
                     // Six drupelets, 60 degrees apart. Their centres lie at 0.55 of the berry's
                     // radius and their own radius is 0.28, so they end at 0.83, inside its
                     // outline.
                     const qreal ang = i * M_PI / 3;
                     p.setPen(Qt::NoPen);
                     p.setBrush(c.lighter(125));
                     p.drawEllipse(centre + QPointF(std::cos(ang), std::sin(ang)) * br * 0.55,
                                   br * 0.28, br * 0.28);
                 }
             }
         }},
        // A dark purple plum with its crease and a short stalk.
        {QStringLiteral("plum"),
         [](QPainter& p, const QRectF& r, const QColor& c) {
             const qreal w = r.width(), h = r.height();
             const QRectF body(r.left() + w * 0.12, r.top() + h * 0.18, w * 0.76, h * 0.78);
             // The plum has its own gradient because ball() draws only circles, while this body
             // follows the proportions of the rectangle.
             QRadialGradient g(body.center() - QPointF(w * 0.15, h * 0.15), w * 0.6);
             g.setColorAt(0, c.lighter(160));
             g.setColorAt(1, c.darker(140));
             p.setPen(QPen(c.darker(180), 1.5));
             p.setBrush(g);
             p.drawEllipse(body);
             p.setPen(QPen(c.darker(170), 2));
             p.setBrush(Qt::NoBrush);
             // The crease runs from 60 to 180 degrees, over the top and down the left side of a
             // narrow ellipse inside the body.
             p.drawArc(body.adjusted(w * 0.22, h * 0.05, -w * 0.3, -h * 0.05), 60 * 16, 120 * 16);
             p.setPen(QPen(QColor(100, 70, 30), std::max<qreal>(2, w * 0.04)));
             // The stalk begins 2 below the top of the body, so no gap shows between them.
             p.drawLine(QPointF(body.center().x(), body.top() + 2),
                        QPointF(body.center().x() + w * 0.06, r.top() + h * 0.02));
             leaf(p, QPointF(body.center().x() + w * 0.04, r.top() + h * 0.1),
                  QPointF(r.right() - w * 0.08, r.top() + h * 0.05), h * 0.07, QColor(80, 150, 60));
         }},
        // A large yellow citrus fruit cut in half: a whole one and its pink segments.
        {QStringLiteral("grapefruit"),
         [](QPainter& p, const QRectF& r, const QColor& c) {
             const qreal w = r.width(), h = r.height();
             // The centres lie at 0.3 and 0.7 of the width, so a radius of up to 0.28 leaves 0.02
             // free at either side. At that size the two fruits overlap in the middle, and the cut
             // half, painted second, stands in front.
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
             // Ten slices of 36 degrees fill the circle. The pith-coloured pen set above draws the
             // skins between them.
             for (int i = 0; i < 10; ++i)
                 p.drawPie(QRectF(half.x() - rad * 0.8, half.y() - rad * 0.8, rad * 1.6, rad * 1.6),
                           i * 36 * 16, 36 * 16);
         }},
        // A small heap of dark wrinkled dried grapes.
        {QStringLiteral("raisins"),
         [](QPainter& p, const QRectF& r, const QColor& c) {
             const qreal w = r.width(), h = r.height();
             // The fixed seed gives the same run of shades each time, so the raisins do not change
             // colour when the picture is repainted.
             QRandomGenerator rnd(7);
             const qreal s = std::min(w, h) * 0.13;
             for (int row = 0; row < 4; ++row) {
                 // The rows hold 6, 5, 4 and 3 raisins, 18 in all.
                 const int n = 6 - row;
                 for (int i = 0; i < n; ++i) {
                     // Each row starts half a step further in, which keeps the heap centred. The
                     // bottom row spans 0.14 to 0.86 of the width; the top row begins at 0.14 +
                     // 0.144 * 1.5 = 0.356 and ends at 0.644.
                     const QPointF at(r.left() + w * (0.14 + (0.72 / 5) * (i + row * 0.5)),
                                      r.bottom() - h * 0.14 - row * s * 1.3);
                     p.setPen(QPen(c.darker(170), 1));
                     // bounded(30) yields 0 to 29, so a raisin ranges from the plain colour at 100
                     // to slightly lighter at 129.
                     p.setBrush(c.lighter(100 + rnd.bounded(30)));
                     p.drawEllipse(at, s * 0.75, s * 0.55);
                     p.setPen(QPen(c.lighter(150), 1));
                     p.drawArc(QRectF(at.x() - s * 0.4, at.y() - s * 0.25, s * 0.8, s * 0.5),
                               20 * 16, 140 * 16);
                 }
             }
         }},
        // A round dark red root with its thin tail and leaves with red stalks.
        {QStringLiteral("beetroot"),
         [](QPainter& p, const QRectF& r, const QColor& c) {
             const qreal w = r.width(), h = r.height();
             // The three leaves fan out from one point to tips at 0.2, 0.5 and 0.8 of the width.
             // They come before the root so that it can cover their base.
             for (int i = 0; i < 3; ++i)
                 leaf(p, QPointF(r.center().x(), r.top() + h * 0.42),
                      QPointF(r.left() + w * (0.2 + 0.3 * i), r.top() + h * 0.03), w * 0.09,
                      QColor(70, 140, 60));
             const qreal rad = std::min(w * 0.36, h * 0.3);
             const QPointF c0(r.center().x(), r.top() + h * 0.62);
             p.setPen(QPen(c.darker(160), std::max<qreal>(2, w * 0.03)));
             // The tail is drawn from the centre of the root; the ball painted next hides its
             // upper part, so it seems to grow out of the underside.
             p.drawLine(c0, QPointF(r.center().x() + w * 0.04, r.bottom()));
             ball(p, c0, rad, c);
         }},
        // White florets in a ring of green leaves.
        {QStringLiteral("cauliflower"),
         [](QPainter& p, const QRectF& r, const QColor& c) {
             const qreal w = r.width(), h = r.height();
             // All five leaves start from one point low in the middle. Their tips step across from
             // 0.02 to 0.98 of the width and alternate between 0.55 and 0.95 of the height, so
             // they show around the florets painted over them.
             for (int i = 0; i < 5; ++i)
                 leaf(
                     p, QPointF(r.center().x(), r.top() + h * 0.7),
                     QPointF(r.left() + w * (0.02 + 0.24 * i), r.top() + h * (i % 2 ? 0.95 : 0.55)),
                     w * 0.1, QColor(70, 150, 70));
             const qreal fr = std::min(w, h) * 0.15;
             // The three lowest florets are listed last and therefore lie in front of the others.
             const QPointF at[] = {{0.3, 0.45}, {0.5, 0.4}, {0.7, 0.45},  {0.4, 0.25},
                                   {0.6, 0.25}, {0.5, 0.6}, {0.32, 0.62}, {0.68, 0.62}};
             for (const QPointF& a : at)
                 ball(p, QPointF(r.left() + w * a.x(), r.top() + h * a.y()), fr, c);
         }},
        // A round firm head of tight blue-green leaves with pale veins.
        {QStringLiteral("cabbage"),
         [](QPainter& p, const QRectF& r, const QColor& c) {
             const qreal w = r.width(), h = r.height();
             const qreal rad = std::min(w, h) * 0.46;
             const QPointF c0 = r.center();
             ball(p, c0, rad, c);
             p.setBrush(Qt::NoBrush);
             p.setPen(QPen(c.lighter(150), std::max<qreal>(1.5, rad * 0.05)));
             // Five veins, each moved sideways, narrowed in its offset and turned by 15 degrees.
             // For i = 0 the arc runs from 100 to 180 degrees; for i = 2 its ellipse starts 0.36
             // of the radius left of the centre and the arc runs from 130 to 210.
             for (int i = -2; i <= 2; ++i)
                 p.drawArc(QRectF(c0.x() - rad * (0.9 - 0.12 * std::abs(i)) + i * rad * 0.15,
                                  c0.y() - rad * 0.9, rad * 1.6, rad * 1.8),
                           (100 + i * 15) * 16, 80 * 16);
             p.setPen(QPen(c.darker(150), 2));
             // From 200 to 340 degrees the arc passes the lowest point at 270, which darkens the
             // underside of the head.
             p.drawArc(QRectF(c0.x() - rad, c0.y() - rad, rad * 2, rad * 2), 200 * 16, 140 * 16);
         }},
        // Pale green ribbed stalks standing together.
        {QStringLiteral("celery"),
         [](QPainter& p, const QRectF& r, const QColor& c) {
             const qreal w = r.width(), h = r.height();
             for (int i = 0; i < 4; ++i) {
                 // A stalk is 0.22 of the width but the step is only 0.21, so neighbours overlap
                 // slightly and leave no gap. At a width of 100 they cover 8 to 30, 29 to 51, 50
                 // to 72 and 71 to 93.
                 const QRectF stalk(r.left() + w * (0.08 + 0.21 * i), r.top(), w * 0.22, h * 0.98);
                 // The gradient runs across the stalk, dark at both edges and light in the middle,
                 // so that it looks rounded.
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
        // The dark green leafy tops of a bunch of celery.
        {QStringLiteral("celery leaves"),
         [](QPainter& p, const QRectF& r, const QColor& c) {
             const qreal w = r.width(), h = r.height();
             // The bases are 0.06 of the width apart and the tips 0.15, so the leaves spread like
             // a fan. Odd ones reach higher, to 0.05 from the top against 0.25.
             for (int i = 0; i < 7; ++i)
                 leaf(
                     p, QPointF(r.left() + w * (0.45 + 0.06 * i), r.bottom()),
                     QPointF(r.left() + w * (0.04 + 0.15 * i), r.top() + h * (i % 2 ? 0.05 : 0.25)),
                     h * 0.12, c);
         }},
        // Long white stems turning into dark green leaves, two of them crossed.
        {QStringLiteral("leeks"),
         [](QPainter& p, const QRectF& r, const QColor& c) {
             const qreal w = r.width(), h = r.height();
             for (int i = 0; i < 2; ++i) {
                 // The two stems stand at 0.3 and 0.7 of the width, each 0.26 wide, which leaves a
                 // gap between them.
                 const qreal x = r.left() + w * (0.3 + 0.4 * i);
                 const qreal sw = w * 0.26;
                 // The gradient covers the whole height, but the stem stops at 0.3 from the top.
                 // There it has gone only 0.4 of the way from the middle green to the full colour,
                 // and the leaves carry on in that full colour.
                 QLinearGradient g(QPointF(x, r.bottom()), QPointF(x, r.top()));
                 g.setColorAt(0, QColor(245, 245, 225));
                 g.setColorAt(0.5, QColor(200, 225, 150));
                 g.setColorAt(1, c);
                 p.setPen(QPen(c.darker(150), 1));
                 p.setBrush(g);
                 p.drawRoundedRect(QRectF(x - sw / 2, r.top() + h * 0.3, sw, h * 0.66), sw * 0.3,
                                   sw * 0.3);
                 // The leaves start at 0.35, a little below the top of the stem, and are painted
                 // over it to hide the join.
                 leaf(p, QPointF(x, r.top() + h * 0.35), QPointF(x - w * 0.22, r.top()), sw * 0.4,
                      c);
                 leaf(p, QPointF(x, r.top() + h * 0.35), QPointF(x + w * 0.2, r.top() + h * 0.02),
                      sw * 0.4, c.darker(115));
                 p.setPen(QPen(QColor(200, 190, 160), 1));
                 // Three root hairs start where the stem ends, 0.04 of the height above the
                 // bottom, and spread from 0.2 to 0.3 of the stem's width to each side.
                 for (int k = -1; k <= 1; ++k)
                     p.drawLine(QPointF(x + k * sw * 0.2, r.bottom() - h * 0.04),
                                QPointF(x + k * sw * 0.3, r.bottom() + h * 0.01));
             }
         }},
        // Brown button mushrooms: round caps on short pale stalks.
        {QStringLiteral("mushrooms"),
         [](QPainter& p, const QRectF& r, const QColor& c) {
             const qreal w = r.width(), h = r.height();
             // The upper mushroom comes last, so where they meet it lies over the two lower ones.
             const QPointF at[] = {{0.28, 0.55}, {0.72, 0.5}, {0.5, 0.3}};
             const qreal cap = std::min(w * 0.26, h * 0.34);
             for (const QPointF& a : at) {
                 const QPointF top(r.left() + w * a.x(), r.top() + h * a.y());
                 p.setPen(QPen(QColor(190, 175, 150), 1));
                 p.setBrush(QColor(240, 230, 210));
                 // The stalk starts at the level of the cap's flat edge and must be painted before
                 // the cap.
                 p.drawRoundedRect(QRectF(top.x() - cap * 0.35, top.y(), cap * 0.7, cap * 1.2), 4,
                                   4);
                 p.setPen(QPen(c.darker(150), 1.5));
                 p.setBrush(c);
                 // A chord from 0 to 180 degrees is the upper half of the ellipse, closed by a
                 // straight line at top.y(). The pale strip below is laid over that line as the
                 // underside of the cap.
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
                 // Carrots follow each other at 0.18 of the height while a blunt end is 0.16 deep.
                 // At a height of 100 the second has y = 30, its tip at 38 and its blunt end from
                 // 28 to 44; the next begins at 46.
                 const qreal y = r.top() + h * (0.12 + 0.18 * i);
                 QPainterPath carrot;
                 carrot.moveTo(r.left() + w * 0.04, y + h * 0.08);
                 carrot.quadTo(r.left() + w * 0.5, y - h * 0.02, r.right() - w * 0.1, y - h * 0.02);
                 carrot.lineTo(r.right() - w * 0.1, y + h * 0.14);
                 carrot.quadTo(r.left() + w * 0.5, y + h * 0.16, r.left() + w * 0.04, y + h * 0.08);
                 // Only the vertical distance counts for this gradient, so x can stay 0. It is
                 // rebuilt for each carrot because it is tied to that carrot's y.
                 QLinearGradient g(QPointF(0, y - h * 0.02), QPointF(0, y + h * 0.15));
                 g.setColorAt(0, c.lighter(125));
                 g.setColorAt(1, c.darker(120));
                 p.setPen(QPen(c.darker(150), 1));
                 p.setBrush(g);
                 p.drawPath(carrot);
                 p.setPen(QPen(c.darker(160), 1));
                 for (int k = 1; k < 4; ++k) {
                     // Short marks on the skin at 0.42, 0.59 and 0.76 of the width.
                     const qreal x = r.left() + w * (0.25 + 0.17 * k);
                     p.drawLine(QPointF(x, y + h * 0.02), QPointF(x + w * 0.03, y + h * 0.05));
                 }
                 // The green is fixed because the colour passed in is that of the root. The stub
                 // joins the blunt end at 0.9 of the width to the right edge.
                 p.setPen(QPen(QColor(60, 150, 50), std::max<qreal>(2, h * 0.04)));
                 p.drawLine(QPointF(r.right() - w * 0.1, y + h * 0.06),
                            QPointF(r.right(), y - h * 0.04));
             }
         }},
        // The feathery green tops of a bunch of carrots.
        {QStringLiteral("carrot tops"),
         [](QPainter& p, const QRectF& r, const QColor& c) {
             const qreal w = r.width(), h = r.height();
             // The same fan as the celery leaves with six leaves: bases from 0.3 to 0.7 of the
             // width, tips from 0.05 to 0.95.
             for (int i = 0; i < 6; ++i)
                 leaf(p, QPointF(r.left() + w * (0.3 + 0.08 * i), r.bottom()),
                      QPointF(r.left() + w * (0.05 + 0.18 * i), r.top() + h * (i % 2 ? 0.05 : 0.2)),
                      h * 0.14, c);
         }},
        // The hook and the green-brown stalk the bunch of bananas hangs from.
        {QStringLiteral("banana stalk"),
         [](QPainter& p, const QRectF& r, const QColor& c) {
             const qreal w = r.width(), h = r.height();
             p.setPen(QPen(QColor(90, 90, 95), std::max<qreal>(2, w * 0.06)));
             p.setBrush(Qt::NoBrush);
             // The negative span turns clockwise: from the left, over the top and down the right
             // side to the lowest point, three quarters of a circle with the opening at the lower
             // left.
             p.drawArc(QRectF(r.center().x() - w * 0.2, r.top(), w * 0.4, h * 0.3), 180 * 16,
                       -270 * 16);
             p.setPen(QPen(c.darker(150), 1));
             p.setBrush(c);
             // The stalk begins at 0.25 of the height and the hook ends at 0.3, so the stalk,
             // painted later, covers the end of the hook.
             p.drawRoundedRect(
                 QRectF(r.center().x() - w * 0.3, r.top() + h * 0.25, w * 0.6, h * 0.78), w * 0.15,
                 w * 0.15);
         }},
    };
}

}  // namespace tam::content
