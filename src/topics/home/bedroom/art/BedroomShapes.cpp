/*
 * Builds the table that maps a shape's name to a function drawing it with a painter, inside a
 * given rectangle and in a given colour. The functions capture nothing and place their parts as
 * fractions of the rectangle, so one shape serves both the scene and the sentence pictures at
 * different sizes. Parts are painted back to front, and later ones hide the joints of earlier
 * ones, so the order of the draw calls matters. Once the table is filled, the girl's and the boy's
 * body parts are added from the hot spots of bedroomDefinition.
 */
#include <QFont>
#include <QLinearGradient>
#include <QPainterPath>
#include <cmath>

#include "topics/home/art/PersonPartShapes.h"
#include "topics/home/bedroom/Bedroom.h"

namespace tam::content {

// The bedroom's furniture and things that no picture glyph shows, and the girl drawn part by
// part over her hot spots.
ShapeTable bedroomShapes() {
    // The keys are the names that the scene and sentence art pass to shape(), so renaming one here
    // means renaming it there.
    ShapeTable t = {
        // A bed seen from its foot: the duvet over the mattress, a fold at the top, and legs.
        {QStringLiteral("bed"),
         [](QPainter& p, const QRectF& r, const QColor& c) {
             // The left 8% is covered by the duvet alone and stands for the bed's near side. In
             // the scene the bed's frame is 3075 wide, so 0.08 is 246 units, close to the 240 of
             // the BedSide hot spot.
             const qreal w = r.width(), h = r.height();
             const QColor frame(150, 100, 55);
             p.setPen(QPen(frame.darker(140), 1.5));
             p.setBrush(frame);
             // The legs come first because the rail drawn next, from 0.82h to 0.92h, covers their
             // top ends at 0.9h. The mattress in turn laps over the rail down to 0.84h.
             for (qreal x : {0.08, 0.88})
                 p.drawRect(QRectF(r.left() + w * x, r.top() + h * 0.9, w * 0.06, h * 0.1));
             p.drawRect(QRectF(r.left() + w * 0.08, r.top() + h * 0.82, w * 0.9, h * 0.1));
             p.setBrush(QColor(250, 250, 250));
             p.drawRect(QRectF(r.left() + w * 0.08, r.top(), w * 0.9, h * 0.84));
             p.setPen(QPen(c.darker(140), 2));
             p.setBrush(c);
             p.drawRoundedRect(QRectF(r.left(), r.top() + h * 0.1, w * 0.98, h * 0.74), 8, 8);
             p.setBrush(c.lighter(130));
             // The fold is inset by 2 units at each side so that it does not paint over the
             // duvet's outline.
             p.drawRect(QRectF(r.left() + 2, r.top() + h * 0.1, w * 0.98 - 4, h * 0.08));
             p.setPen(QPen(c.lighter(125), 3));
             // Quilting lines at 0.3, 0.45, 0.6 and 0.75 of the height; the next step, 0.9, would
             // fall below the duvet, which ends at 0.84.
             for (qreal y = 0.3; y < 0.8; y += 0.15)
                 p.drawLine(QPointF(r.left() + w * 0.06, r.top() + h * y),
                            QPointF(r.right() - w * 0.06, r.top() + h * y));
         }},
        // A wooden headboard with a rounded top and a post at each end.
        {QStringLiteral("headboard"),
         [](QPainter& p, const QRectF& r, const QColor& c) {
             const qreal w = r.width(), h = r.height();
             QPainterPath b;
             b.moveTo(r.left() + w * 0.05, r.bottom());
             b.lineTo(r.left() + w * 0.05, r.top() + h * 0.35);
             // The control point lies above the rectangle, but the curve does not reach it: its
             // peak is at 0.25 * 0.35 + 0.5 * -0.2 + 0.25 * 0.35 = 0.075 of the height, still
             // inside.
             b.quadTo(r.center().x(), r.top() - h * 0.2, r.right() - w * 0.05, r.top() + h * 0.35);
             b.lineTo(r.right() - w * 0.05, r.bottom());
             b.closeSubpath();
             p.setPen(QPen(c.darker(150), 2));
             p.setBrush(c);
             p.drawPath(b);
             p.setBrush(c.darker(120));
             // The posts are drawn over the board because its straight sides, at 0.05w from each
             // edge, have to vanish behind them.
             for (qreal x : {0.0, 0.92})
                 p.drawRoundedRect(QRectF(r.left() + w * x, r.top() + h * 0.1, w * 0.08, h * 0.9),
                                   4, 4);
             p.setPen(QPen(c.darker(130), 2));
             // The grooves start at 0.4h, below the lowest points of the curved top (0.35h at its
             // ends), so none sticks out above the wood.
             for (qreal x = 0.2; x < 0.85; x += 0.13)
                 p.drawLine(QPointF(r.left() + w * x, r.top() + h * 0.4),
                            QPointF(r.left() + w * x, r.bottom() - 3));
         }},
        // A wardrobe: two tall doors with handles and a drawer below.
        {QStringLiteral("wardrobe"),
         [](QPainter& p, const QRectF& r, const QColor& c) {
             const qreal w = r.width(), h = r.height();
             outlineBox(p, r, c, 3);
             p.setPen(QPen(c.darker(150), 2));
             p.setBrush(c.lighter(108));
             // The doors span 0.05 to 0.48 and 0.52 to 0.95 of the width, mirrored about the
             // middle. Their handles sit 0.04w in from the edges where they meet.
             p.drawRect(QRectF(r.left() + w * 0.05, r.top() + h * 0.04, w * 0.43, h * 0.84));
             p.drawRect(QRectF(r.left() + w * 0.52, r.top() + h * 0.04, w * 0.43, h * 0.84));
             p.drawRect(QRectF(r.left() + w * 0.05, r.top() + h * 0.9, w * 0.9, h * 0.08));
             knob(p, QPointF(r.left() + w * 0.44, r.top() + h * 0.6), 3);
             knob(p, QPointF(r.left() + w * 0.56, r.top() + h * 0.6), 3);
             knob(p, QPointF(r.center().x(), r.top() + h * 0.94), 3);
         }},
        // A wardrobe with its left door open: the dark inside with its clothes rail, the
        // open door swung out at the left, the right door shut (the clothes in it are drawn
        // over the inside).
        {QStringLiteral("open wardrobe"),
         [](QPainter& p, const QRectF& r, const QColor& c) {
             const qreal w = r.width(), h = r.height();
             // The body gives up the left 14% of the rectangle to the swung-out door. Its own
             // parts are measured from bw, with the same fractions as the closed wardrobe.
             const QRectF body(r.left() + w * 0.14, r.top(), w * 0.86, h);
             const qreal bw = body.width();
             outlineBox(p, body, c, 3);
             p.setPen(QPen(c.darker(150), 2));
             p.setBrush(QColor(70, 50, 35));
             // The sentence picture lays its clothes over this opening. With the wardrobe at x 700
             // and 2600 wide, the body starts at 1064 and is 2236 wide, so the opening runs from
             // about 1176 to 2137 and holds the glyphs at 1200 to 2120. Changing these fractions
             // means moving the glyphs too.
             const QRectF inside(body.left() + bw * 0.05, body.top() + h * 0.04, bw * 0.43,
                                 h * 0.84);
             p.drawRect(inside);
             // The rail thickens with the height but never falls below 2 units, so it stays
             // visible in a small picture.
             p.setPen(QPen(QColor(190, 190, 200), std::max<qreal>(2, h * 0.012)));
             p.drawLine(QPointF(inside.left() + 2, inside.top() + h * 0.08),
                        QPointF(inside.right() - 2, inside.top() + h * 0.08));  // the rail
             // The rail used a grey pen, so the wood outline is set again before the right door
             // and the drawer.
             p.setPen(QPen(c.darker(150), 2));
             p.setBrush(c.lighter(108));
             p.drawRect(
                 QRectF(body.left() + bw * 0.52, body.top() + h * 0.04, bw * 0.43, h * 0.84));
             p.drawRect(QRectF(body.left() + bw * 0.05, body.top() + h * 0.9, bw * 0.9, h * 0.08));
             knob(p, QPointF(body.left() + bw * 0.56, body.top() + h * 0.45), 3);
             knob(p, QPointF(body.center().x(), body.top() + h * 0.94), 3);
             // The door's free edge, from 0.08h to 0.84h, is shorter than its hinged edge, from
             // 0.03h to 0.89h. That slant makes it look turned out of the wardrobe's plane.
             QPainterPath door;
             door.moveTo(QPointF(body.left(), body.top() + h * 0.03));
             door.lineTo(QPointF(r.left(), body.top() + h * 0.08));
             door.lineTo(QPointF(r.left(), body.top() + h * 0.84));
             door.lineTo(QPointF(body.left(), body.top() + h * 0.89));
             door.closeSubpath();
             p.setBrush(c.darker(108));
             p.drawPath(door);
             knob(p, QPointF(r.left() + w * 0.03, body.top() + h * 0.46), 3);
         }},
        // A chest of three wide drawers.
        {QStringLiteral("chest of drawers"),
         [](QPainter& p, const QRectF& r, const QColor& c) {
             const qreal w = r.width(), h = r.height();
             outlineBox(p, r, c, 3);
             for (int i = 0; i < 3; ++i) {
                 // Drawers begin at 0.06, 0.37 and 0.68 of the height and are 0.27 high, which
                 // leaves 0.04 between them and ends the last at 0.95.
                 const QRectF d(r.left() + w * 0.06, r.top() + h * (0.06 + 0.31 * i), w * 0.88,
                                h * 0.27);
                 // Pen and brush are set again for each drawer, so it does not matter what knob
                 // leaves set on the painter.
                 p.setPen(QPen(c.darker(150), 2));
                 p.setBrush(c.lighter(110));
                 p.drawRect(d);
                 knob(p, QPointF(d.left() + d.width() * 0.3, d.center().y()), 3);
                 knob(p, QPointF(d.left() + d.width() * 0.7, d.center().y()), 3);
             }
         }},
        // A desk: its top, a set of drawers at the right and legs at the left.
        {QStringLiteral("desk"),
         [](QPainter& p, const QRectF& r, const QColor& c) {
             const qreal w = r.width(), h = r.height();
             p.setPen(QPen(c.darker(150), 2));
             p.setBrush(c.lighter(110));
             // The top takes 0.19 of the height to agree with the hot spots: Desk is 500 high in a
             // frame of 2600, about 0.192, and DeskDrawers starts right below it.
             p.drawRect(QRectF(r.left(), r.top(), w, h * 0.19));
             p.setBrush(c);
             p.drawRect(QRectF(r.left() + w * 0.03, r.top() + h * 0.19, w * 0.08, h * 0.81));
             p.drawRect(QRectF(r.left() + w * 0.45, r.top() + h * 0.19, w * 0.06, h * 0.81));
             // This rail joins the two legs, from the left edge of one at 0.03w to the right edge
             // of the other at 0.51w, and covers their upper ends.
             p.drawRect(QRectF(r.left() + w * 0.03, r.top() + h * 0.19, w * 0.48, h * 0.14));
             for (int i = 0; i < 3; ++i) {
                 // The drawers stack without gaps and reach the floor with the legs: 0.19 + 3 *
                 // 0.27 = 1.
                 const QRectF d(r.right() - w * 0.32, r.top() + h * (0.19 + 0.27 * i), w * 0.3,
                                h * 0.27);
                 p.setPen(QPen(c.darker(150), 2));
                 p.setBrush(c);
                 p.drawRect(d);
                 knob(p, d.center(), 3);
             }
         }},
        // A poster on the wall, pinned at its corners (its picture is its glyph).
        {QStringLiteral("poster"),
         [](QPainter& p, const QRectF& r, const QColor& c) {
             // Saving and restoring keeps the missing pen and the red brush of the pins from
             // carrying over into whatever is painted next with this painter.
             p.save();
             p.setPen(QPen(c.darker(160), 1.5));
             p.setBrush(c);
             p.drawRect(r.adjusted(1, 1, -1, -1));
             p.setPen(Qt::NoPen);
             p.setBrush(QColor(220, 40, 40));
             // The pins have a fixed size: 5 units in from each corner with a radius of 3, they
             // stay 2 units clear of the edges at any scale.
             for (const QPointF& pin :
                  {r.topLeft() + QPointF(5, 5), r.topRight() + QPointF(-5, 5),
                   r.bottomLeft() + QPointF(5, -5), r.bottomRight() + QPointF(-5, -5)})
                 p.drawEllipse(pin, 3, 3);
             p.restore();
         }},
        // A crescent moon filling its place.
        {QStringLiteral("moon"),
         [](QPainter& p, const QRectF& r, const QColor& c) {
             // The crescent is one ellipse minus a copy of itself moved right by 0.45w and
             // slightly up. Cutting the path, rather than painting a dark disc over the moon, lets
             // the sky behind show through the hollow.
             QPainterPath full, bite;
             full.addEllipse(r);
             bite.addEllipse(r.translated(r.width() * 0.45, -r.height() * 0.08));
             p.setPen(Qt::NoPen);
             p.setBrush(c);
             p.drawPath(full.subtracted(bite));
         }},
        // A cluster of five-pointed stars.
        {QStringLiteral("stars"),
         [](QPainter& p, const QRectF& r, const QColor& c) {
             // Centres are fractions of the rectangle and radii fractions of its shorter side.
             // Each centre lies at least its radius away from the edges, as in 0.88 + 0.12 = 1 for
             // the last star, so no star is cut off whatever the proportions. The two arrays run
             // in parallel and the loop's 5 is their length.
             const QPointF centres[] = {
                 {0.25, 0.3}, {0.72, 0.25}, {0.5, 0.72}, {0.15, 0.8}, {0.88, 0.75}};
             const qreal radii[] = {0.24, 0.2, 0.26, 0.14, 0.12};
             p.setPen(Qt::NoPen);
             p.setBrush(c);
             for (int i = 0; i < 5; ++i) {
                 const QPointF o(r.left() + r.width() * centres[i].x(),
                                 r.top() + r.height() * centres[i].y());
                 const qreal R = std::min(r.width(), r.height()) * radii[i];
                 QPainterPath s;
                 for (int k = 0; k < 10; ++k) {
                     // Ten corners in steps of 36 degrees, beginning straight up: even ones are
                     // tips at R, odd ones notches at 0.45 R. The sine is subtracted because y
                     // grows downwards on the painter.
                     const qreal a = M_PI / 2 + k * M_PI / 5;
                     const qreal rad = k % 2 ? R * 0.45 : R;
                     const QPointF pt(o.x() + rad * std::cos(a), o.y() - rad * std::sin(a));
                     // The first corner has to open the path with moveTo; otherwise the outline
                     // would start from the path's default origin.
                     k ? s.lineTo(pt) : s.moveTo(pt);
                 }
                 s.closeSubpath();
                 p.drawPath(s);
             }
         }},
        // Clothes thrown over the bed: T-shirts, jeans, a dress, socks and shorts in two rows.
        {QStringLiteral("clothes heap"),
         [](QPainter& p, const QRectF& r, const QColor&) {
             // The colour parameter is left unnamed because the glyphs bring their own colours.
             // The array's 2 by 3 size is repeated in the cell sizes and loop bounds below.
             const char* const rows[2][3] = {
                 {"👕", "👖", "👚"},
                 {"🧦", "👗", "🩳"}};
             // Below the pillow at the head of the bed.
             const QRectF heap = r.adjusted(0, r.height() * 0.25, 0, 0);
             // With the Clothes hot spot, 3075 by 1815 at y 3960, the heap starts at about 4414,
             // just under the pillow's end at 4360, and each cell is 1025 by about 681.
             const qreal cellW = heap.width() / 3, cellH = heap.height() / 2;
             for (int row = 0; row < 2; ++row)
                 for (int col = 0; col < 3; ++col)
                     fittedGlyph(p,
                                 QRectF(heap.left() + cellW * col, heap.top() + cellH * row,
                                        cellW, cellH)
                                     .adjusted(2, 2, -2, -2),
                                 QString::fromUtf8(rows[row][col]), 1.3);
         }},
        // Curtains: a pelmet across the top and a drape at each side, tied back.
        {QStringLiteral("curtains"),
         [](QPainter& p, const QRectF& r, const QColor& c) {
             const qreal w = r.width(), h = r.height();
             p.setPen(QPen(c.darker(150), 2));
             p.setBrush(c.darker(110));
             p.drawRect(QRectF(r.left(), r.top(), w, h * 0.16));
             for (int side = 0; side < 2; ++side) {
                 // Each drape is 0.22w wide at the top, so the right one starts that far in from
                 // the right edge. In the scene the left drape ends at about 8829 and the right
                 // one starts at about 10836, both lapping over the window, which spans 8760 to
                 // 11025.
                 const qreal x0 = side == 0 ? r.left() : r.right() - w * 0.22;
                 QPainterPath d;
                 d.moveTo(x0, r.top() + h * 0.14);
                 d.lineTo(x0 + w * 0.22, r.top() + h * 0.14);
                 if (side == 0)
                     d.quadTo(x0 + w * 0.05, r.top() + h * 0.6, x0 + w * 0.2, r.bottom());
                 else
                     d.quadTo(x0 + w * 0.2, r.top() + h * 0.6, x0 + w * 0.02, r.bottom());
                 d.lineTo(side == 0 ? x0 : x0 + w * 0.22, r.bottom());
                 d.closeSubpath();
                 p.setBrush(c);
                 p.drawPath(d);
                 p.setPen(QPen(c.darker(130), 2));
                 for (qreal f = 0.05; f < 0.2; f += 0.05)
                     p.drawLine(QPointF(x0 + w * f, r.top() + h * 0.2),
                                QPointF(x0 + w * f, r.bottom() - h * 0.1));
                 // The folds changed the pen; without this the second drape's outline would come
                 // out in their lighter shade.
                 p.setPen(QPen(c.darker(150), 2));
             }
         }},
        // A computer monitor: a screen showing a picture, on its foot.
        {QStringLiteral("monitor"),
         [](QPainter& p, const QRectF& r, const QColor& c) {
             const qreal w = r.width(), h = r.height();
             p.setPen(QPen(c.darker(150), 2));
             p.setBrush(c);
             p.drawRoundedRect(QRectF(r.left(), r.top(), w, h * 0.8), 4, 4);
             // fillRect takes its colour directly and leaves the painter's pen and brush alone, so
             // the neck and foot below still get the casing's colour.
             p.fillRect(QRectF(r.left() + w * 0.06, r.top() + h * 0.07, w * 0.88, h * 0.64),
                        QColor(100, 190, 240));
             p.drawRect(QRectF(r.left() + w * 0.44, r.top() + h * 0.8, w * 0.12, h * 0.12));
             // The foot starts at 0.9h, above the neck's end at 0.92h, and hides the joint.
             p.drawRoundedRect(QRectF(r.left() + w * 0.28, r.top() + h * 0.9, w * 0.44, h * 0.1), 3,
                               3);
         }},
        // The computer itself: a tall grey base unit with its drive and power button.
        {QStringLiteral("computer tower"),
         [](QPainter& p, const QRectF& r, const QColor& c) {
             const qreal w = r.width(), h = r.height();
             outlineBox(p, r, c, 4);
             p.setPen(QPen(c.darker(170), 1.5));
             p.setBrush(c.darker(125));
             p.drawRect(QRectF(r.left() + w * 0.15, r.top() + h * 0.1, w * 0.7, h * 0.08));
             p.drawRect(QRectF(r.left() + w * 0.15, r.top() + h * 0.22, w * 0.7, h * 0.08));
             p.setBrush(QColor(80, 200, 90));
             // Both radii come from the width, which keeps the button round in a tall, narrow
             // case.
             p.drawEllipse(QPointF(r.center().x(), r.top() + h * 0.5), w * 0.1, w * 0.1);
         }},
        // A keyboard: rows of keys on a flat board.
        {QStringLiteral("keyboard"),
         [](QPainter& p, const QRectF& r, const QColor& c) {
             outlineBox(p, r, c, 3);
             p.setPen(Qt::NoPen);
             p.setBrush(c.darker(140));
             // About one key for every 7 units of width, but at least 4: a width of 70 gives 10
             // columns, while 20 would give 2 and is raised to 4. A smaller drawing thus gets
             // fewer keys instead of unreadably thin ones.
             const int cols = std::max(4, int(r.width() / 7));
             for (int row = 0; row < 3; ++row)
                 for (int col = 0; col < cols; ++col)
                     p.drawRect(QRectF(r.left() + 3 + (r.width() - 6) * col / cols,
                                       r.top() + 3 + (r.height() - 6) * row / 3.0,
                                       (r.width() - 6) / cols - 1.5, (r.height() - 6) / 3.0 - 1.5));
         }},
        // A computer mouse with its cable.
        {QStringLiteral("computer mouse"),
         [](QPainter& p, const QRectF& r, const QColor& c) {
             p.setPen(QPen(c.darker(160), 1.5));
             p.setBrush(c);
             // The body leaves the left 15% free for the cable, which ends at the ellipse's
             // leftmost point, at mid height.
             p.drawEllipse(r.adjusted(r.width() * 0.15, 1, -1, -1));
             p.setPen(QPen(QColor(80, 80, 80), 1.5));
             p.drawLine(QPointF(r.left(), r.center().y()),
                        QPointF(r.left() + r.width() * 0.15, r.center().y()));
         }},
        // A soft white pillow.
        {QStringLiteral("pillow"),
         [](QPainter& p, const QRectF& r, const QColor& c) {
             p.setPen(QPen(c.darker(135), 2));
             p.setBrush(c);
             // The corner radius of 0.45h is nearly half the height, so the short ends are almost
             // semicircles. The inset of 1 keeps the 2-unit outline within the rectangle.
             p.drawRoundedRect(r.adjusted(1, 1, -1, -1), r.height() * 0.45, r.height() * 0.45);
         }},
        // The ringing of a bell: short strokes fanning out round its middle, where the
        // ringing thing stands.
        {QStringLiteral("ringing"),
         [](QPainter& p, const QRectF& r, const QColor& c) {
             p.save();
             p.setRenderHint(QPainter::Antialiasing, true);
             p.setPen(QPen(c, std::max<qreal>(2, r.width() * 0.035), Qt::SolidLine, Qt::RoundCap));
             const QPointF m = r.center();
             // The strokes leave the middle free for the ringing thing. In the sentence picture
             // the rectangle is 1100 by 1300, so they run from 396 to 550 units from its centre,
             // starting about where the 800-unit alarm clock with the same centre ends.
             const qreal inner = std::min(r.width(), r.height()) * 0.36;
             const qreal outer = std::min(r.width(), r.height()) * 0.5;
             // Degrees run anticlockwise from the right. The angles form mirrored pairs, such as
             // 20 and 160, and the wide gap between 200 and 340 keeps the space below the clock
             // empty.
             for (int deg : {20, 45, 70, 110, 135, 160, 200, 340}) {
                 const qreal a = deg * 3.14159265 / 180;
                 const QPointF d(std::cos(a), -std::sin(a));
                 p.drawLine(m + d * inner, m + d * outer);
             }
             p.restore();
         }},
        // A hair-dryer: its round body, the nozzle and the handle.
        {QStringLiteral("hair-dryer"),
         [](QPainter& p, const QRectF& r, const QColor& c) {
             const qreal w = r.width(), h = r.height();
             p.setPen(QPen(c.darker(150), 1.5));
             p.setBrush(c);
             // The handle is centred at 0.45 + 0.18 / 2 = 0.54 of the width, the same 0.54 that
             // the sentence picture gives heldThing for the hair-dryer. Shift one and the other
             // has to follow, or the hand misses the handle. It is drawn first so that the body
             // covers its top.
             p.drawRoundedRect(QRectF(r.left() + w * 0.45, r.top() + h * 0.35, w * 0.18, h * 0.65),
                               3, 3);
             p.drawEllipse(QRectF(r.left() + w * 0.3, r.top(), w * 0.5, h * 0.6));
             p.drawRect(QRectF(r.left(), r.top() + h * 0.12, w * 0.4, h * 0.34));
             p.setBrush(QColor(60, 60, 60));
             p.drawEllipse(QRectF(r.left() + w * 0.68, r.top() + h * 0.12, w * 0.12, h * 0.34));
         }},
        // A radio's telescopic aerial: a thin rod, thinner at each section, with a small ball
        // at its tip, standing on its mount at the bottom of its place.
        {QStringLiteral("aerial"),
         [](QPainter& p, const QRectF& r, const QColor& c) {
             p.save();
             p.setRenderHint(QPainter::Antialiasing, true);
             const qreal x = r.center().x(), w = r.width(), h = r.height();
             // The ball's radius is kept at 2 or more so that the tip does not vanish on a very
             // narrow aerial.
             const qreal ball = std::max<qreal>(2, w * 0.28);
             const qreal widths[] = {w * 0.34, w * 0.26, w * 0.18};
             for (int i = 0; i < 3; ++i) {
                 // Each section starts 0.3 of the usable height above the last but is 0.34 long,
                 // so neighbours overlap by 0.04 and the rod has no breaks. For a spot of 150 by
                 // 820 the ball's radius is 42, and the rod ends about 63 below the top, inside
                 // the ball's 84.
                 const qreal bottom = r.bottom() - h * 0.08 - (h - ball * 2) * 0.3 * i;
                 const qreal top = bottom - (h - ball * 2) * 0.34;
                 p.setPen(QPen(c.darker(150), 1));
                 p.setBrush(c.lighter(110 + 10 * i));
                 p.drawRect(QRectF(x - widths[i] / 2, top, widths[i], bottom - top));
             }
             p.setBrush(c.darker(120));
             p.drawEllipse(QPointF(x, r.top() + ball), ball, ball);
             // The mount reaches 0.09h up while the rod begins at 0.08h, so it covers the rod's
             // lower end.
             p.drawRect(QRectF(x - w * 0.45, r.bottom() - h * 0.09, w * 0.9, h * 0.09));
             p.restore();
         }},
        // A small radio: a box with a speaker grille, a tuning dial and two knobs, a handle on
        // top; its aerial is drawn apart.
        {QStringLiteral("radio"),
         [](QPainter& p, const QRectF& r, const QColor& c) {
             const qreal w = r.width(), h = r.height();
             p.save();
             p.setRenderHint(QPainter::Antialiasing, true);
             const QRectF box(r.left(), r.top() + h * 0.12, w, h * 0.86);
             p.setPen(QPen(c.darker(170), 2));
             p.setBrush(Qt::NoBrush);
             // Qt counts arc angles in sixteenths of a degree, so this is the upper half of the
             // ellipse. Its ends lie at 0.15h, below the box's top at 0.12h, and the box drawn
             // next hides them.
             p.drawArc(QRectF(r.left() + w * 0.2, r.top(), w * 0.4, h * 0.3), 0, 180 * 16);
             p.setBrush(c);
             p.drawRoundedRect(box, 6, 6);
             p.setBrush(QColor(60, 60, 65));
             const QRectF grille(box.left() + w * 0.07, box.top() + box.height() * 0.15, w * 0.45,
                                 box.height() * 0.7);
             p.drawRoundedRect(grille, 4, 4);
             p.setPen(QPen(QColor(120, 120, 125), 1));
             for (qreal y = 0.2; y < 0.95; y += 0.15)
                 p.drawLine(QPointF(grille.left() + 3, grille.top() + grille.height() * y),
                            QPointF(grille.right() - 3, grille.top() + grille.height() * y));
             p.setPen(QPen(c.darker(170), 1));
             p.setBrush(QColor(250, 235, 170));
             p.drawRect(QRectF(box.left() + w * 0.58, box.top() + box.height() * 0.15, w * 0.34,
                               box.height() * 0.28));
             p.setBrush(QColor(40, 40, 45));
             // The knobs' centres and the 0.07w radius put their outer edges at 0.59w and 0.92w,
             // about in line with the dial above, which spans 0.58w to 0.92w.
             for (qreal x : {0.66, 0.85})
                 p.drawEllipse(QPointF(box.left() + w * x, box.top() + box.height() * 0.68),
                               w * 0.07, w * 0.07);
             p.restore();
         }},
        // A table lamp: its shade over a round foot.
        {QStringLiteral("table lamp"),
         [](QPainter& p, const QRectF& r, const QColor& c) {
             const qreal w = r.width(), h = r.height();
             p.setPen(QPen(QColor(90, 80, 70), 1.5));
             p.setBrush(QColor(120, 110, 100));
             // The stem runs from 0.45h to 0.9h, longer than is seen: the foot drawn after it
             // covers its lower end, and the shade, drawn last and ending at 0.5h, covers its top.
             p.drawRect(QRectF(r.center().x() - w * 0.06, r.top() + h * 0.45, w * 0.12, h * 0.45));
             p.drawEllipse(QRectF(r.left() + w * 0.2, r.top() + h * 0.86, w * 0.6, h * 0.14));
             QPainterPath s;
             s.moveTo(r.left() + w * 0.22, r.top());
             s.lineTo(r.right() - w * 0.22, r.top());
             s.lineTo(r.right(), r.top() + h * 0.5);
             s.lineTo(r.left(), r.top() + h * 0.5);
             s.closeSubpath();
             p.setPen(QPen(c.darker(150), 2));
             p.setBrush(c);
             p.drawPath(s);
         }},
    };
    // The hot spots are read from the definition itself, so moving a body part there also moves
    // its drawing. The reference stays valid because the definition is a static built on the first
    // call.
    const TopicDefinition& d = bedroomDefinition();
    // The numbers are GirlHead to GirlHand and must follow the Spot enum; bedroomArt asks for
    // these parts as "bedroom girl 50" to "bedroom girl 58". The rectangle holds her whole figure,
    // from the head's top at 4000 to the feet's end at 8400. Her colours repeat those of the girl
    // in the hair-dryer sentence.
    addPersonParts(
        t, QStringLiteral("bedroom girl"),
        personLook(QStringLiteral("girl:stand:top=#f0a030:bottom=#7040a0:hair=#3a2010"), QColor()),
        QRect(3000, 4000, 1200, 4400), d.HotSpots, {50, 51, 52, 53, 54, 55, 56, 57, 58});
    // 28 is the item Boy, whose own hot spot is just the head, and 59 to 64 are his other parts.
    // His guitar is a separate item and is not drawn here.
    addPersonParts(
        t, QStringLiteral("bedroom boy"),
        personLook(QStringLiteral("boy:stand:top=#3aa060:bottom=#304a8a:hair=#2a1a10"), QColor()),
        QRect(12200, 2900, 1400, 5300), d.HotSpots, {28, 59, 60, 61, 62, 63, 64});
    return t;
}

}  // namespace tam::content
