/*
 * Maps shape names to painter functions for the room's furniture and tableware, then passes the
 * same table on for the seated family. Drawing is mostly worked out in fractions of the target
 * rectangle, so one entry serves at many sizes, with a few fixed pen widths and insets. Later
 * strokes cover earlier ones, so the order of calls inside a painter decides what appears in
 * front. Two small helpers are shared by several entries: one draws both saucers, the other the
 * grips of the knife, fork and spoon. Larger scenes and the people are added after the initial
 * list, and the finished table is returned by value.
 */
#include <QLinearGradient>
#include <QPainterPath>
#include <QtMath>
#include <cmath>

#include "topics/home/art/PersonPartShapes.h"
#include "topics/home/diningroom/DiningRoom.h"

namespace tam::content {

namespace {

// A small saucer with the ring its cup stands in; `spoon`: a teaspoon lying on it.
void saucer(QPainter& p, const QRectF& r, const QColor& c, bool spoon) {
    // Pen and brush are set here and left changed on return, as there is no save and restore in
    // this helper.
    p.setPen(QPen(QColor(150, 150, 170), 1.5));
    p.setBrush(c);
    p.drawEllipse(r.adjusted(1, 1, -1, -1));
    p.setPen(QPen(QColor(120, 170, 220), 2));
    // Qt arc angles are sixteenths of a degree, counted anticlockwise from three o'clock. Starting
    // at 200 and sweeping 140 ends at 340, passing 270 at the bottom, so the blue line follows the
    // near edge of the dish and leaves the far edge plain.
    p.drawArc(r.adjusted(4, 2, -4, -2), 200 * 16, 140 * 16);
    // The well is centred across the dish, from 0.32 to 0.68 of its width, but runs from 0.25 to
    // 0.70 of its height. That puts its middle at 0.475, slightly above the dish's own middle.
    const QRectF well(r.center().x() - r.width() * 0.18, r.top() + r.height() * 0.25,
                      r.width() * 0.36, r.height() * 0.45);
    p.setPen(QPen(QColor(150, 150, 170), 1.5));
    p.setBrush(c.darker(106));
    p.drawEllipse(well);
    // The teaspoon comes after the dish and well because it lies over both of them.
    if (!spoon) return;
    // The stem is a tenth of the dish's height thick with a floor of 1.5, so that it stays visible
    // on small dishes: a height of 10 would give 1 and is raised to 1.5, while 40 gives 4.
    p.setPen(QPen(QColor(170, 170, 180), std::max<qreal>(1.5, r.height() * 0.1), Qt::SolidLine,
                  Qt::RoundCap));
    p.drawLine(QPointF(r.left() + r.width() * 0.62, r.top() + r.height() * 0.45),
               QPointF(r.left() + r.width() * 0.9, r.top() + r.height() * 0.6));
    p.setBrush(QColor(200, 200, 210));
    p.setPen(QPen(QColor(140, 140, 150), 1));
    // The bowl of the spoon covers 0.55 to 0.65 of the width and 0.30 to 0.60 of the height. The
    // stem starts at 0.62 and 0.45, inside that oval, so drawing the bowl second hides the joint.
    p.drawEllipse(QRectF(r.left() + r.width() * 0.55, r.top() + r.height() * 0.3,
                         r.width() * 0.1, r.height() * 0.3));
}

// A piece of cutlery standing upright: a handle below and its head above.
void handle(QPainter& p, const QRectF& r, const QColor& c) {
    // The pen set here stays on the painter, and the knife, fork and spoon rely on it: after this
    // call they change just the brush, so their heads get the same outline as the grip. Changing
    // or restoring the pen here alters all three.
    p.setPen(QPen(c.darker(150), 1));
    p.setBrush(c);
    // The grip fills the box from 0.45 of its height to the bottom and the middle half of its
    // width. A head has to reach a little below 0.45 to join it; the knife ends at 0.46, the fork
    // at 0.47 and the spoon at 0.48.
    p.drawRoundedRect(QRectF(r.center().x() - r.width() * 0.25, r.top() + r.height() * 0.45,
                             r.width() * 0.5, r.height() * 0.55),
                      r.width() * 0.2, r.width() * 0.2);
}

}  // namespace

// The dining room's furniture and tableware that no picture glyph shows, and the family drawn
// part by part over their hot spots.
ShapeTable diningRoomShapes() {
    // Each entry takes the painter, the box to fill and a base colour. The names are matched as
    // plain strings by whoever asks for a shape, so renaming an entry here means changing its
    // users too.
    ShapeTable t = {
        // A long low sideboard: cupboard doors and drawers on short legs.
        {QStringLiteral("sideboard"),
         [](QPainter& p, const QRectF& r, const QColor& c) {
             const qreal w = r.width(), h = r.height();
             // One base colour gives all the wood tones: darker(150) divides its brightness by 1.5
             // for outlines, and lighter(110) raises it by a tenth for the top.
             p.setPen(QPen(c.darker(150), 2));
             p.setBrush(c.lighter(110));
             // The heights add up to the whole box: the top takes 0.1, the body below it 0.8 and
             // the legs the last 0.1. Changing one share means moving the others.
             p.drawRect(QRectF(r.left(), r.top(), w, h * 0.1));
             p.setBrush(c);
             p.drawRect(QRectF(r.left() + w * 0.02, r.top() + h * 0.1, w * 0.96, h * 0.8));
             for (int i = 0; i < 3; ++i) {
                 // Pen and brush are set again on every pass because the knob is drawn with the
                 // same painter and may leave its own settings behind.
                 p.setPen(QPen(c.darker(150), 2));
                 p.setBrush(c.lighter(108));
                 // The three columns start at 0.05, 0.36 and 0.67 of the width and are 0.28 wide,
                 // so they end at 0.33, 0.64 and 0.95 with gaps of 0.03. The drawer above takes
                 // its left edge and width from the door, which keeps the two in line.
                 const QRectF door(r.left() + w * (0.05 + 0.31 * i), r.top() + h * 0.35, w * 0.28,
                                   h * 0.5);
                 p.drawRect(door);
                 p.drawRect(QRectF(door.left(), r.top() + h * 0.15, door.width(), h * 0.15));
                 knob(p, QPointF(door.center().x(), door.top() + door.height() * 0.2), 3);
             }
             p.setPen(QPen(c.darker(150), 2));
             p.setBrush(c.darker(120));
             // The legs cover 0.04 to 0.08 and 0.92 to 0.96 of the width, the same distance in
             // from both ends.
             for (qreal x : {0.04, 0.92})
                 p.drawRect(QRectF(r.left() + w * x, r.top() + h * 0.9, w * 0.04, h * 0.1));
         }},
        // A table under a long white cloth with a border, its hem hanging down at the end.
        {QStringLiteral("tablecloth"),
         [](QPainter& p, const QRectF& r, const QColor& c) {
             const qreal w = r.width(), h = r.height();
             // Checked cloth: pale blue squares woven over the white.
             const auto checks = [&p](const QRectF& area, qreal size) {
                 // The clip trims the last stripe, which can start inside the area and run past
                 // its edge. Saving and restoring also gives the caller back its own pen, brush
                 // and clip.
                 p.save();
                 p.setClipRect(area);
                 p.setPen(Qt::NoPen);
                 p.setBrush(QColor(120, 170, 220, 110));
                 // Stripes are one size wide with a gap of one size, so a size of 10 puts them at
                 // 0, 20 and 40 from the left. The colour is partly transparent: where these
                 // columns cross the rows drawn next, the two layers add up to a deeper blue,
                 // which makes the woven look.
                 for (qreal x = area.left(); x < area.right(); x += size * 2)
                     p.drawRect(QRectF(x, area.top(), size, area.height()));
                 for (qreal y = area.top(); y < area.bottom(); y += size * 2)
                     p.drawRect(QRectF(area.left(), y, area.width(), size));
                 p.restore();
             };
             p.setPen(QPen(c.darker(130), 2));
             p.setBrush(c);
             // The top stops at 0.95 of the width because the hanging end fills the remaining
             // 0.05.
             const QRectF top(r.left(), r.top(), w * 0.95, h * 0.98);
             p.drawRect(top);
             // The checked band round the top's edge.
             const qreal band = std::min(w, h) * 0.06;
             QPainterPath border;
             border.addRect(top);
             border.addRect(top.adjusted(band, band, -band, -band));
             p.save();
             p.setClipPath(border);
             checks(top, band / 2);
             p.restore();
             // The end hanging down over the table's edge: checked all over, in folds, with a
             // scalloped hem.
             const QRectF end(r.left() + w * 0.95, r.top() + h * 0.09, w * 0.05, h * 0.83);
             p.setPen(QPen(c.darker(130), 2));
             p.setBrush(c);
             p.drawRect(end);
             checks(end, band / 2);
             // The fold lines come after the checks so that the pattern does not tint them. They
             // thicken with the end's width but never drop below 1.5.
             p.setPen(QPen(c.darker(135), std::max<qreal>(1.5, end.width() * 0.06)));
             for (qreal f : {0.3, 0.65})
                 p.drawLine(QPointF(end.left() + end.width() * f, end.top() + 4),
                            QPointF(end.left() + end.width() * f, end.bottom() - 2));
             p.setPen(QPen(c.darker(130), 1.5));
             p.setBrush(c);
             // The hem is three half circles, each a third of the end wide. With an end 30 wide
             // they are 10 across: their boxes run from 5 above the bottom edge to 5 below it, and
             // the sweep from 180 over 180 degrees fills the lower half, so the scallops hang 5
             // below the end.
             const qreal sc = end.width() / 3;
             for (int i = 0; i < 3; ++i)
                 p.drawChord(QRectF(end.left() + sc * i, end.bottom() - sc / 2, sc, sc), 180 * 16,
                             180 * 16);
         }},
        // An open doorway: its frame around the dim hall behind it.
        {QStringLiteral("doorway"),
         [](QPainter& p, const QRectF& r, const QColor& c) {
             // One thickness, taken from the width, serves both sides and the top, so the frame
             // looks even in a tall narrow box. A doorway 200 wide gets a frame of 16.
             const qreal b = r.width() * 0.08;
             p.setPen(QPen(c.darker(150), 2));
             p.setBrush(c);
             p.drawRect(r.adjusted(1, 1, -1, 0));
             QLinearGradient g(r.topLeft(), r.bottomLeft());
             g.setColorAt(0, QColor(205, 190, 165));
             g.setColorAt(1, QColor(170, 150, 125));
             // The frame is what remains of the solid rectangle once the hall is painted over it.
             // The bottom inset is 0, so the hall runs down to the floor with no sill across it.
             p.fillRect(r.adjusted(b, b, -b, 0), g);
         }},
        // A glass-fronted cabinet on legs, china on its shelves.
        {QStringLiteral("cabinet"),
         [](QPainter& p, const QRectF& r, const QColor& c) {
             const qreal w = r.width(), h = r.height();
             // The case takes 0.92 of the height and leaves the last 0.08 for the legs drawn at
             // the end.
             outlineBox(p, QRectF(r.left(), r.top(), w, h * 0.92), c, 3);
             p.fillRect(QRectF(r.left() + w * 0.1, r.top() + h * 0.06, w * 0.8, h * 0.5),
                        QColor(200, 225, 235));
             p.setPen(QPen(c.darker(140), 2));
             // The glass runs from 0.06 to 0.56 of the height, so the shelf at 0.31 divides it in
             // half. The plates end at 0.28, just above that line.
             p.drawLine(QPointF(r.left() + w * 0.1, r.top() + h * 0.31),
                        QPointF(r.right() - w * 0.1, r.top() + h * 0.31));
             p.setBrush(QColor(250, 250, 252));
             p.setPen(QPen(QColor(150, 150, 170), 1));
             // The plates start at 0.15, 0.39 and 0.63 of the width and are 0.2 wide. The last
             // ends at 0.83, inside the glass, which stops at 0.9.
             for (int i = 0; i < 3; ++i)
                 p.drawEllipse(QRectF(r.left() + w * (0.15 + 0.24 * i), r.top() + h * 0.12, w * 0.2,
                                      h * 0.16));
             p.setPen(QPen(c.darker(150), 2));
             p.setBrush(c.lighter(108));
             p.drawRect(QRectF(r.left() + w * 0.1, r.top() + h * 0.62, w * 0.8, h * 0.25));
             knob(p, QPointF(r.center().x(), r.top() + h * 0.74), 3);
             p.setBrush(c.darker(120));
             for (qreal x : {0.05, 0.85})
                 p.drawRect(QRectF(r.left() + w * x, r.top() + h * 0.92, w * 0.1, h * 0.08));
         }},
        // A serving hatch: a framed opening in the wall with two small doors open.
        {QStringLiteral("serving hatch"),
         [](QPainter& p, const QRectF& r, const QColor& c) {
             // An opening through the wall to the kitchen, its two little doors folded open:
             // the kitchen's tiles and a shelf of pans behind, a steaming dish on the sill.
             const qreal w = r.width(), h = r.height();
             p.setPen(QPen(c.darker(150), 2));
             p.setBrush(c);
             // The frame covers 0.12 to 0.88 of the width; the strips of 0.12 left on either side
             // are for the folded doors, which therefore touch it exactly.
             p.drawRect(QRectF(r.left() + w * 0.12, r.top(), w * 0.76, h * 0.9));
             const QRectF opening(r.left() + w * 0.18, r.top() + h * 0.08, w * 0.64, h * 0.74);
             p.fillRect(opening, QColor(235, 240, 240));
             p.setPen(QPen(QColor(170, 190, 195), 1));
             for (qreal y = opening.top(); y < opening.bottom(); y += opening.height() / 6)
                 p.drawLine(QPointF(opening.left(), y), QPointF(opening.right(), y));
             for (qreal x = opening.left(); x < opening.right(); x += opening.height() / 6)
                 p.drawLine(QPointF(x, opening.top()), QPointF(x, opening.bottom()));
             p.setPen(QPen(QColor(110, 80, 50), 1.5));
             p.setBrush(QColor(150, 110, 70));
             // The shelf's top is at 0.30 of the opening. The pans start at 0.12 and are 0.18
             // high, so their bottoms meet it; moving the shelf means moving the pans.
             p.drawRect(QRectF(opening.left(), opening.top() + opening.height() * 0.3,
                               opening.width(), opening.height() * 0.05));
             p.setPen(QPen(QColor(40, 40, 40), 1.5));
             p.setBrush(QColor(70, 70, 75));
             for (int i = 0; i < 3; ++i) {
                 // The pans start at 0.12, 0.42 and 0.72 of the opening. A handle ends 0.24
                 // further on, so the last one stops at 0.96 and stays inside the frame.
                 const qreal x = opening.left() + opening.width() * (0.12 + 0.3 * i);
                 p.drawRect(QRectF(x, opening.top() + opening.height() * 0.12,
                                   opening.width() * 0.16, opening.height() * 0.18));
                 p.drawLine(QPointF(x + opening.width() * 0.16,
                                    opening.top() + opening.height() * 0.16),
                            QPointF(x + opening.width() * 0.24,
                                    opening.top() + opening.height() * 0.14));
             }
             // The doors folded back to each side, with their knobs.
             p.setPen(QPen(c.darker(150), 2));
             p.setBrush(c.lighter(110));
             p.drawRect(QRectF(r.left(), r.top() + h * 0.05, w * 0.12, h * 0.8));
             p.drawRect(QRectF(r.right() - w * 0.12, r.top() + h * 0.05, w * 0.12, h * 0.8));
             knob(p, QPointF(r.left() + w * 0.03, r.top() + h * 0.45), 2.5);
             knob(p, QPointF(r.right() - w * 0.03, r.top() + h * 0.45), 2.5);
             p.setBrush(c.darker(115));
             // The sill comes after the doors and reaches from 0.08 to 0.92 of the width, so it
             // overlaps the inner 0.04 of each door and looks nearer than they do.
             p.drawRect(QRectF(r.left() + w * 0.08, r.top() + h * 0.82, w * 0.84, h * 0.12));
             // A covered dish of hot food waiting on the sill, steaming.
             p.setPen(QPen(QColor(150, 150, 165), 1.5));
             p.setBrush(QColor(250, 250, 252));
             p.drawEllipse(QRectF(r.left() + w * 0.36, r.top() + h * 0.74, w * 0.28, h * 0.1));
             p.setBrush(QColor(215, 215, 225));
             // Starting at 0 and sweeping 180 degrees keeps the upper half of the oval, which
             // gives a dome with a flat lower edge. Its peak is the top of the box at 0.56, where
             // the knob is placed next.
             p.drawChord(QRectF(r.left() + w * 0.39, r.top() + h * 0.56, w * 0.22, h * 0.3), 0,
                         180 * 16);
             knob(p, QPointF(r.center().x(), r.top() + h * 0.56), 2.5);
             p.setPen(QPen(QColor(200, 200, 210), 2));
             for (qreal f : {0.45, 0.5, 0.55})
                 p.drawLine(QPointF(r.left() + w * f, r.top() + h * 0.52),
                            QPointF(r.left() + w * (f + 0.02), r.top() + h * 0.36));
         }},
        // A dining chair seen from the front: a ladder back, the seat and four legs.
        {QStringLiteral("dining chair"),
         [](QPainter& p, const QRectF& r, const QColor& c) {
             const qreal w = r.width(), h = r.height();
             p.setPen(QPen(c.darker(150), 1.5));
             p.setBrush(c);
             // The uprights run the full height, and the parts below the seat serve as the back
             // legs. The front legs, drawn last, cover their outer portion: on the left the
             // upright spans 0.08 to 0.20 and the front leg 0.02 to 0.14, so a strip of 0.06 still
             // shows.
             for (qreal x : {0.08, 0.8}) p.drawRect(QRectF(r.left() + w * x, r.top(), w * 0.12, h));
             for (qreal y : {0.06, 0.2, 0.34})
                 p.drawRect(QRectF(r.left() + w * 0.08, r.top() + h * y, w * 0.84, h * 0.07));
             p.setBrush(c.lighter(115));
             // The seat is painted after the uprights so that it crosses in front of them. It ends
             // at 0.62 of the height, exactly where the front legs begin.
             p.drawRect(QRectF(r.left(), r.top() + h * 0.52, w, h * 0.1));
             p.setBrush(c);
             for (qreal x : {0.02, 0.86})
                 p.drawRect(QRectF(r.left() + w * x, r.top() + h * 0.62, w * 0.12, h * 0.38));
         }},
        // A staircase rising to the left: its steps in profile.
        {QStringLiteral("stairs"),
         [](QPainter& p, const QRectF& r, const QColor& c) {
             const int steps = 8;
             const qreal sw = r.width() / steps, sh = r.height() / steps;
             p.setPen(QPen(c.darker(150), 1.5));
             for (int i = 0; i < steps; ++i) {
                 // Each band starts one step further right than the one above, and they all end at
                 // the right edge. In a box of 80 by 80 the top band is 80 wide and the eighth, at
                 // the bottom right, is 10 wide. The alternating tint keeps neighbouring bands
                 // apart.
                 const QRectF step(r.left() + sw * i, r.top() + sh * i, r.width() - sw * i, sh);
                 p.setBrush(i % 2 ? c : c.lighter(110));
                 p.drawRect(step);
             }
         }},
        // The banister: a hand rail running down the stairs on its posts.
        {QStringLiteral("banister"),
         [](QPainter& p, const QRectF& r, const QColor& c) {
             const qreal w = r.width(), h = r.height();
             const QPointF top(r.left() + w * 0.04, r.top() + h * 0.04);
             const QPointF bottom(r.right() - w * 0.04, r.top() + h * 0.72);
             p.setPen(QPen(c.lighter(130), std::max<qreal>(4, w * 0.07)));
             // Counting from 0 to 8 inclusive gives nine posts, one at each end of the rail.
             // Dividing by 8.0 matters, as whole-number division would put the first eight posts
             // all at the top.
             for (int i = 0; i <= 8; ++i) {
                 const QPointF at = top + (bottom - top) * (i / 8.0);
                 // Posts have the same length, so their feet follow the slope of the rail. The
                 // middle one runs from 0.38 to 0.66 of the height, and the last from 0.72 to 1.0,
                 // the bottom of the box.
                 p.drawLine(at, QPointF(at.x(), at.y() + h * 0.28));
             }
             p.setPen(QPen(c, std::max<qreal>(5, w * 0.09), Qt::SolidLine, Qt::RoundCap));
             p.drawLine(top, bottom);
             p.setPen(QPen(c.darker(120), 1));
             p.setBrush(c);
             // The thick end posts are drawn last to cover the rail's round ends and the outermost
             // thin posts.
             p.drawRect(QRectF(r.left(), r.top(), w * 0.1, h * 0.35));
             p.drawRect(QRectF(r.right() - w * 0.1, r.top() + h * 0.66, w * 0.1, h * 0.34));
         }},
        // A silver tray with a handle at each end.
        // A silver tray seen a little from above: its raised rim round a shining floor, and a
        // handle at each end with a hole for the fingers.
        {QStringLiteral("tray"),
         [](QPainter& p, const QRectF& r, const QColor& c) {
             const qreal w = r.width(), h = r.height();
             const QRectF body(r.left() + w * 0.08, r.top() + h * 0.15, w * 0.84, h * 0.8);
             p.setPen(QPen(c.darker(160), 2));
             p.setBrush(c.darker(112));
             p.drawRoundedRect(body, h * 0.2, h * 0.2);
             QLinearGradient shine(body.topLeft(), body.bottomRight());
             shine.setColorAt(0, c.lighter(125));
             shine.setColorAt(0.5, c.lighter(108));
             shine.setColorAt(1, c.darker(105));
             p.setPen(QPen(c.darker(130), 1));
             p.setBrush(shine);
             // The sideways inset is measured in heights too, so that the rim stays nearly even on
             // a wide tray: at a height of 100 it is 10 at the sides and 12 above and below.
             p.drawRoundedRect(body.adjusted(h * 0.1, h * 0.12, -h * 0.1, -h * 0.12), h * 0.12,
                               h * 0.12);
             for (qreal x : {0.0, 0.86}) {
                 // The grips span 0 to 0.14 and 0.86 to 1.0 of the width while the body spans 0.08
                 // to 0.92, so each overlaps the body by 0.06 and looks attached to it.
                 const QRectF grip(r.left() + w * x, r.top() + h * 0.1, w * 0.14, h * 0.7);
                 // Within this loop the path's name hides the helper function that draws cutlery
                 // grips.
                 QPainterPath handle;
                 handle.addRoundedRect(grip, h * 0.2, h * 0.2);
                 QPainterPath hole;
                 hole.addRoundedRect(grip.adjusted(grip.width() * 0.3, grip.height() * 0.28,
                                                   -grip.width() * 0.3, -grip.height() * 0.28),
                                     h * 0.08, h * 0.08);
                 p.setPen(QPen(c.darker(160), 2));
                 p.setBrush(c.lighter(110));
                 // The finger hole is cut out of the path, not painted in a colour, so whatever
                 // was drawn beneath shows through it.
                 p.drawPath(handle.subtracted(hole));
             }
         }},
        // A table knife: a long silver blade above its handle.
        {QStringLiteral("table knife"),
         [](QPainter& p, const QRectF& r, const QColor& c) {
             handle(p, r, c.darker(110));
             QPainterPath blade;
             blade.moveTo(r.center().x() - r.width() * 0.3, r.top() + r.height() * 0.46);
             blade.lineTo(r.center().x() - r.width() * 0.3, r.top() + r.height() * 0.05);
             // The curve is pulled towards the top right corner without reaching it. Halfway along
             // it is at 0.75 of the width and about 0.13 of the height, which gives one straight
             // edge and one rounded one.
             blade.quadTo(r.right(), r.top(), r.center().x() + r.width() * 0.3,
                          r.top() + r.height() * 0.46);
             blade.closeSubpath();
             p.setBrush(c.lighter(115));
             p.drawPath(blade);
         }},
        // A fork on its own: four tines above the handle.
        {QStringLiteral("fork"),
         [](QPainter& p, const QRectF& r, const QColor& c) {
             handle(p, r, c.darker(110));
             p.setBrush(c.lighter(110));
             // The bar joins the parts: it starts at 0.30 of the height, above the tines' lower
             // ends at 0.35, and ends at 0.47, below the top of the grip.
             p.drawRoundedRect(QRectF(r.left() + r.width() * 0.1, r.top() + r.height() * 0.3,
                                      r.width() * 0.8, r.height() * 0.17),
                               3, 3);
             // The tines start at 0.10, 0.32, 0.54 and 0.76 of the width. Being 0.14 wide, the
             // last ends at 0.90, level with the end of the bar.
             for (int i = 0; i < 4; ++i)
                 p.drawRect(QRectF(r.left() + r.width() * (0.1 + 0.22 * i), r.top(),
                                   r.width() * 0.14, r.height() * 0.35));
         }},
        // A spoon: an oval bowl above its handle.
        {QStringLiteral("spoon"),
         [](QPainter& p, const QRectF& r, const QColor& c) {
             handle(p, r, c.darker(110));
             p.setBrush(c.lighter(115));
             p.drawEllipse(QRectF(r.left(), r.top(), r.width(), r.height() * 0.48));
         }},
        // A saucer: a flat white dish seen from the side.
        {QStringLiteral("saucer"),
         [](QPainter& p, const QRectF& r, const QColor& c) { saucer(p, r, c, false); }},
        // The saucer of the table, its teaspoon lying on it beside the cup's ring.
        {QStringLiteral("saucer with teaspoon"),
         [](QPainter& p, const QRectF& r, const QColor& c) { saucer(p, r, c, true); }},
        // A butter dish: a flat white dish under the butter.
        {QStringLiteral("butter dish"),
         [](QPainter& p, const QRectF& r, const QColor& c) {
             p.setPen(QPen(QColor(150, 150, 170), 1.5));
             p.setBrush(c);
             p.drawRoundedRect(r.adjusted(1, r.height() * 0.2, -1, -1), r.height() * 0.3,
                               r.height() * 0.3);
             p.setPen(QPen(QColor(120, 170, 220), 2));
             p.drawLine(QPointF(r.left() + 6, r.bottom() - r.height() * 0.3),
                        QPointF(r.right() - 6, r.bottom() - r.height() * 0.3));
         }},
        // A block of butter.
        {QStringLiteral("butter"),
         [](QPainter& p, const QRectF& r, const QColor& c) {
             p.setPen(QPen(c.darker(140), 1.5));
             p.setBrush(c.lighter(110));
             // The lighter top face reaches one unit below 0.35 of the height, where the front
             // face begins. Drawing the front second hides that overlap.
             p.drawRect(QRectF(r.left() + r.width() * 0.05, r.top() + 1, r.width() * 0.9,
                               r.height() * 0.35));
             p.setBrush(c);
             p.drawRect(QRectF(r.left() + r.width() * 0.05, r.top() + r.height() * 0.35,
                               r.width() * 0.9, r.height() * 0.6));
         }},
        // A round sugar bowl with two handles.
        {QStringLiteral("sugar bowl"),
         [](QPainter& p, const QRectF& r, const QColor& c) {
             const qreal w = r.width(), h = r.height();
             p.setPen(QPen(c.darker(150), 2));
             p.setBrush(Qt::NoBrush);
             // The handles are unfilled rings painted before the bowl, which then covers their
             // inner parts and leaves loops at the sides.
             p.drawEllipse(QRectF(r.left(), r.top() + h * 0.2, w * 0.25, h * 0.4));
             p.drawEllipse(QRectF(r.right() - w * 0.25, r.top() + h * 0.2, w * 0.25, h * 0.4));
             p.setBrush(c);
             // A chord draws half of its oval, so the box is made taller than the bowl. At a
             // height of 100 it runs from -60 to 100 with its middle at 20: the lower half gives a
             // flat rim at 20 and a base at 100.
             p.drawChord(QRectF(r.left() + w * 0.1, r.top() - h * 0.6, w * 0.8, h * 1.6), 180 * 16,
                         180 * 16);
         }},
        // A heap of white sugar cubes.
        {QStringLiteral("sugar"),
         [](QPainter& p, const QRectF& r, const QColor& c) {
             p.setPen(QPen(QColor(170, 170, 180), 1));
             p.setBrush(c);
             // Cube size follows the height but spacing follows the width, so the gaps depend on
             // the proportions. In a box of 300 by 100 the cubes are 55 wide and 69 apart, leaving
             // 14 between them. The two rows overlap by a tenth of the height, with the upper one
             // in front.
             const qreal s = r.height() * 0.55;
             for (int i = 0; i < 4; ++i)
                 p.drawRect(QRectF(r.left() + r.width() * (0.05 + 0.23 * i), r.bottom() - s, s, s));
             for (int i = 0; i < 3; ++i)
                 p.drawRect(QRectF(r.left() + r.width() * (0.15 + 0.23 * i), r.top(), s, s));
         }},
        // A salt pot: a white pot with holes in its top.
        {QStringLiteral("salt pot"),
         [](QPainter& p, const QRectF& r, const QColor& c) {
             p.setPen(QPen(QColor(150, 150, 170), 1.5));
             p.setBrush(c);
             p.drawRoundedRect(r.adjusted(2, r.height() * 0.15, -2, -1), 5, 5);
             p.setBrush(QColor(190, 195, 205));
             // The cap reaches 0.22 of the height while the body starts at 0.15, so it covers the
             // body's rounded top corners. The holes have a fixed radius and do not grow with the
             // pot.
             p.drawRoundedRect(QRectF(r.left() + 3, r.top(), r.width() - 6, r.height() * 0.22), 4,
                               4);
             p.setBrush(QColor(60, 60, 60));
             for (qreal x : {0.35, 0.65})
                 p.drawEllipse(QPointF(r.left() + r.width() * x, r.top() + r.height() * 0.1), 1.2,
                               1.2);
         }},
        // A tall wooden pepper mill with its knob on top.
        {QStringLiteral("pepper mill"),
         [](QPainter& p, const QRectF& r, const QColor& c) {
             const qreal w = r.width(), h = r.height();
             p.setPen(QPen(c.darker(150), 1.5));
             p.setBrush(c);
             QPainterPath m;
             m.moveTo(r.left() + w * 0.2, r.bottom());
             m.lineTo(r.left() + w * 0.1, r.top() + h * 0.6);
             // The control point lies further in than both ends of the curve, which pinches the
             // waist. The right side repeats the same fractions from the other edge, so a change
             // to one side needs the same change on the other.
             m.quadTo(r.left() + w * 0.3, r.top() + h * 0.35, r.left() + w * 0.2,
                      r.top() + h * 0.12);
             m.lineTo(r.right() - w * 0.2, r.top() + h * 0.12);
             m.quadTo(r.right() - w * 0.3, r.top() + h * 0.35, r.right() - w * 0.1,
                      r.top() + h * 0.6);
             m.lineTo(r.right() - w * 0.2, r.bottom());
             m.closeSubpath();
             p.drawPath(m);
             p.setBrush(QColor(180, 180, 190));
             // The knob ends at 0.14 of the height and the body starts at 0.12, so the two overlap
             // without a gap.
             p.drawEllipse(QRectF(r.left() + w * 0.3, r.top(), w * 0.4, h * 0.14));
         }},
        // Two wine glasses of red wine standing side by side.
        {QStringLiteral("wine glasses"),
         [](QPainter& p, const QRectF& r, const QColor& c) {
             // Here w is half the box, the share of one glass, and the fractions below are
             // measured within that half.
             const qreal w = r.width() / 2, h = r.height();
             for (int i = 0; i < 2; ++i) {
                 const qreal x = r.left() + w * i;
                 p.setPen(QPen(QColor(150, 160, 175), 1.5));
                 p.setBrush(QColor(235, 240, 245));
                 p.drawRect(QRectF(x + w * 0.44, r.top() + h * 0.55, w * 0.12, h * 0.35));
                 p.drawRoundedRect(QRectF(x + w * 0.2, r.top() + h * 0.88, w * 0.6, h * 0.12), 2,
                                   2);
                 p.setBrush(c);
                 // The oval starts 0.45 above the box, which puts its middle at 0.05 of the
                 // height. Its lower half is therefore a bowl from 0.05 to 0.55, ending where the
                 // stem begins.
                 p.drawChord(QRectF(x + w * 0.08, r.top() - h * 0.45, w * 0.84, h), 180 * 16,
                             180 * 16);
             }
         }},
        // A mug: a straight-sided cup with a big handle.
        {QStringLiteral("mug"),
         [](QPainter& p, const QRectF& r, const QColor& c) {
             const qreal w = r.width(), h = r.height();
             p.setPen(QPen(c.darker(150), std::max<qreal>(3, w * 0.06)));
             p.setBrush(Qt::NoBrush);
             // The handle is a thick unfilled ring from 0.60 to 0.98 of the width. The body drawn
             // next reaches 0.70 and hides the part that would otherwise show inside the mug.
             p.drawEllipse(QRectF(r.left() + w * 0.6, r.top() + h * 0.25, w * 0.38, h * 0.45));
             p.setPen(QPen(c.darker(150), 2));
             p.setBrush(c);
             p.drawRoundedRect(QRectF(r.left() + w * 0.05, r.top() + h * 0.1, w * 0.65, h * 0.88),
                               6, 6);
             p.setBrush(c.darker(140));
             // The dark oval lies across the body's top edge, from 0.05 to 0.17 of the height, and
             // turns the flat edge into an opening.
             p.drawEllipse(QRectF(r.left() + w * 0.05, r.top() + h * 0.05, w * 0.65, h * 0.12));
         }},
        // A glass of milk on the white cloth: the milk (colour c) fills the glass below a clear,
        // faintly blue top, with its surface drawn, so that it reads as milk and not as an
        // empty glass.
        {QStringLiteral("glass of milk"),
         [](QPainter& p, const QRectF& r, const QColor& c) {
             const qreal w = r.width(), h = r.height();
             QPainterPath g;
             g.moveTo(r.left() + w * 0.15, r.top() + h * 0.05);
             g.lineTo(r.right() - w * 0.15, r.top() + h * 0.05);
             g.lineTo(r.right() - w * 0.28, r.bottom());
             g.lineTo(r.left() + w * 0.28, r.bottom());
             g.closeSubpath();
             p.setPen(Qt::NoPen);
             p.setBrush(QColor(205, 225, 242));
             p.drawPath(g);
             const qreal surface = r.top() + h * 0.32;
             QPainterPath below;
             below.addRect(QRectF(r.left(), surface, w, h));
             QLinearGradient milk(r.topLeft(), r.topRight());
             milk.setColorAt(0, c);
             milk.setColorAt(1, c.darker(112));
             p.setBrush(milk);
             // Intersecting with the glass outline gives the milk the same slanting sides. The
             // rectangle reaches below the glass, but the intersection removes the excess.
             p.drawPath(g.intersected(below));
             p.setPen(QPen(QColor(175, 185, 200), 1.5));
             p.setBrush(c);
             // At the surface the glass spans about 0.19 to 0.81 of the width, so the oval from
             // 0.20 to 0.80 just fits between the sides. If the surface is moved, this width has
             // to follow the taper.
             p.drawEllipse(QRectF(r.left() + w * 0.2, surface - h * 0.04, w * 0.6, h * 0.08));
             p.setPen(QPen(QColor(90, 110, 135), 2));
             p.setBrush(Qt::NoBrush);
             // The outline is stroked last so that the milk does not cover its inner half.
             p.drawPath(g);
         }},
        // A folded napkin lying on the table.
        {QStringLiteral("napkin"),
         [](QPainter& p, const QRectF& r, const QColor& c) {
             QPainterPath n;
             n.moveTo(r.left(), r.bottom());
             n.lineTo(r.left() + r.width() * 0.15, r.top());
             n.lineTo(r.right(), r.top() + r.height() * 0.2);
             n.lineTo(r.right() - r.width() * 0.1, r.bottom());
             n.closeSubpath();
             p.setPen(QPen(c.darker(150), 1.5));
             p.setBrush(c);
             p.drawPath(n);
             p.setPen(QPen(c.lighter(140), 2));
             p.drawLine(QPointF(r.left() + r.width() * 0.1, r.bottom() - 3),
                        QPointF(r.right() - r.width() * 0.05, r.top() + r.height() * 0.25));
         }},
    };
    const TopicDefinition& d = diningRoomDefinition();
    // Wraps the text description of a person for the calls below, with a default-constructed
    // colour as the second argument.
    auto look = [](const char* spec) { return personLook(QString::fromLatin1(spec), QColor()); };
    // A spoon stirring tea in a cup: the spoon leans in the cup, a hand turns it by its
    // handle, and curved arrows round the rim show the tea going round.
    t[QStringLiteral("dining spoon stirring tea")] = [](QPainter& p, const QRectF& r,
                                                         const QColor&) {
        const qreal w = r.width(), h = r.height();
        // Antialiasing is switched on for this scene, and the matching restore at the end keeps
        // that from reaching the shapes drawn after it. The colour argument is unnamed and unused;
        // all tones here are fixed.
        p.save();
        p.setRenderHint(QPainter::Antialiasing, true);
        const QRectF cup(r.left() + w * 0.12, r.top() + h * 0.45, w * 0.55, h * 0.5);
        // The rim oval is centred on the cup's top edge, 0.14 of the cup's height above and below
        // it. The body's straight upper edge is therefore hidden when the tea is painted.
        const QRectF rim(cup.left(), cup.top() - cup.height() * 0.14, cup.width(),
                         cup.height() * 0.28);
        // The cup's handle, its body and the tea seen over its rim, swirling.
        p.setPen(QPen(QColor(150, 150, 160), std::max<qreal>(2, w * 0.035)));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QRectF(cup.left() - cup.width() * 0.22, cup.top() + cup.height() * 0.15,
                             cup.width() * 0.34, cup.height() * 0.45));
        p.setPen(QPen(QColor(150, 150, 160), 1.5));
        p.setBrush(QColor(250, 250, 252));
        QPainterPath body;
        body.moveTo(cup.left(), cup.top());
        body.lineTo(cup.right(), cup.top());
        body.quadTo(cup.right(), cup.bottom(), cup.center().x(), cup.bottom());
        body.quadTo(cup.left(), cup.bottom(), cup.left(), cup.top());
        p.drawPath(body);
        p.setBrush(QColor(160, 95, 45));
        p.drawEllipse(rim);
        p.setPen(QPen(QColor(215, 170, 120), std::max<qreal>(1.5, w * 0.015)));
        p.setBrush(Qt::NoBrush);
        p.drawArc(rim.adjusted(rim.width() * 0.2, rim.height() * 0.22, -rim.width() * 0.2,
                               -rim.height() * 0.22),
                  30 * 16, 250 * 16);
        // The spoon from the tea up and out to the right, and the hand holding its end.
        const QPointF bowl(rim.center().x() + rim.width() * 0.05, rim.center().y());
        const QPointF end(r.left() + w * 0.8, r.top() + h * 0.12);
        p.setPen(QPen(QColor(120, 125, 135), std::max<qreal>(3, w * 0.05), Qt::SolidLine,
                      Qt::RoundCap));
        p.drawLine(bowl, end);
        // A narrower light stroke over the wider dark one leaves a dark edge on both sides: at a
        // width of 100 the strokes are 5 and 3, so the edge is 1. The sleeve below is outlined in
        // the same way.
        p.setPen(QPen(QColor(190, 195, 205), std::max<qreal>(2, w * 0.03), Qt::SolidLine,
                      Qt::RoundCap));
        p.drawLine(bowl, end);
        const QColor skin(240, 200, 165);
        // The arm reaches in from beyond the top right, in its sleeve.
        const QColor sleeve(60, 110, 190);
        p.setPen(QPen(sleeve.darker(140), w * 0.1 + 2, Qt::SolidLine, Qt::RoundCap));
        // The arm leaves the box: it ends at 1.1 of the width and 0.3 of the height above the top.
        // Whoever places this shape gets paint beyond the rectangle unless the painter is clipped.
        p.drawLine(end, QPointF(end.x() + w * 0.3, r.top() - h * 0.3));
        p.setPen(QPen(sleeve, w * 0.1, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(end, QPointF(end.x() + w * 0.3, r.top() - h * 0.3));
        p.setPen(QPen(skin.darker(140), 1));
        p.setBrush(skin);
        // The hand is drawn after the spoon and sleeve because it covers the point where both of
        // them end.
        p.drawEllipse(QRectF(end.x() - w * 0.07, end.y() - h * 0.07, w * 0.14, h * 0.15));
        // The arrows of the turning spoon, round the rim.
        const QRectF round(rim.adjusted(-w * 0.06, -h * 0.09, w * 0.06, h * 0.09));
        const QColor arrow(200, 60, 50);
        p.setPen(QPen(arrow, std::max<qreal>(2, w * 0.025), Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        // Both arcs run anticlockwise, the front one from 200 to 320 degrees and the back one from
        // 20 to 130. The arrowheads below use those end angles, so a change to a start or sweep
        // must be carried over to them.
        p.drawArc(round, 200 * 16, 120 * 16);
        p.drawArc(round, 20 * 16, 110 * 16);
        auto head = [&](qreal angle, qreal dir) {
            const qreal a = qDegreesToRadians(angle);
            // The sine is subtracted because y grows downwards on screen while the arc angles
            // count upwards: 90 degrees has to land at the top of the oval.
            const QPointF at(round.center().x() + round.width() / 2 * std::cos(a),
                             round.center().y() - round.height() / 2 * std::sin(a));
            const qreal s = w * 0.05;
            p.setPen(Qt::NoPen);
            p.setBrush(arrow);
            QPainterPath tri;
            // The sign of dir turns the triangle round. At a width of 100, s is 5, so the tip lies
            // 5 ahead of the arc's end, the base 1.5 behind it, and the base is 8 tall.
            tri.moveTo(at + QPointF(dir * s, 0));
            tri.lineTo(at + QPointF(-dir * s * 0.3, -s * 0.8));
            tri.lineTo(at + QPointF(-dir * s * 0.3, s * 0.8));
            tri.closeSubpath();
            p.drawPath(tri);
        };
        head(320, 1);   // along the front, going right
        head(130, -1);  // along the back, going left
        p.restore();
    };
    // A cup of tea on its saucer, seen a little from above: the brown tea fills it to the brim.
    t[QStringLiteral("dining cup of tea")] = [](QPainter& p, const QRectF& r, const QColor&) {
        const qreal w = r.width(), h = r.height();
        p.save();
        p.setRenderHint(QPainter::Antialiasing, true);
        p.setPen(QPen(QColor(150, 150, 160), 1.5));
        p.setBrush(QColor(235, 240, 250));
        // The saucer is painted first so that the cup stands in front of it.
        p.drawEllipse(QRectF(r.left(), r.top() + h * 0.72, w, h * 0.26));  // the saucer
        const QRectF cup(r.left() + w * 0.2, r.top() + h * 0.3, w * 0.6, h * 0.55);
        p.setPen(QPen(QColor(150, 150, 160), std::max<qreal>(2, w * 0.04)));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QRectF(cup.right() - cup.width() * 0.1, cup.top() + cup.height() * 0.2,
                             cup.width() * 0.34, cup.height() * 0.4));
        p.setPen(QPen(QColor(150, 150, 160), 1.5));
        p.setBrush(QColor(250, 250, 252));
        QPainterPath body;
        body.moveTo(cup.left(), cup.top());
        body.lineTo(cup.right(), cup.top());
        body.quadTo(cup.right(), cup.bottom(), cup.center().x(), cup.bottom());
        body.quadTo(cup.left(), cup.bottom(), cup.left(), cup.top());
        p.drawPath(body);
        p.setBrush(QColor(245, 245, 250));
        const QRectF rim(cup.left(), cup.top() - cup.height() * 0.18, cup.width(),
                         cup.height() * 0.36);
        p.drawEllipse(rim);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(150, 85, 40));  // the tea, up to the brim
        // The tea is inset by 0.06 of the rim's width and 0.14 of its height on each side, which
        // leaves a pale ring of china round it.
        p.drawEllipse(rim.adjusted(rim.width() * 0.06, rim.height() * 0.14, -rim.width() * 0.06,
                                   -rim.height() * 0.14));
        p.setPen(QPen(QColor(200, 200, 210), std::max<qreal>(1.5, w * 0.02), Qt::SolidLine,
                      Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        for (qreal x : {0.38, 0.5, 0.62}) {  // its steam
            QPainterPath s;
            s.moveTo(r.left() + w * x, rim.top() - h * 0.02);
            // The two control points lie on opposite sides of the start, 0.06 of the width left
            // and then right, so the wisp bends into an S and ends straight above where it began,
            // at the top of the box.
            s.cubicTo(r.left() + w * (x - 0.06), r.top() + h * 0.12, r.left() + w * (x + 0.06),
                      r.top() + h * 0.08, r.left() + w * x, r.top());
            p.drawPath(s);
        }
        p.restore();
    };
    using namespace diningroom;
    // The rectangle places the whole figure, and the listed ids name the hot spots its parts
    // belong to. The four people's boxes do not overlap sideways: 800 to 2200, 2600 to 4100, 5100
    // to 6400 and 6950 to 8150. All four calls share the same name prefix and the same table.
    addPersonParts(t, QStringLiteral("dining family"),
                   look("woman:sit:top=#c04060:bottom=#503040:hair=#a05020"),
                   QRect(800, 3950, 1400, 4000), d.HotSpots,
                   {WomanHead, WomanPart1, WomanPart2, WomanPart3});
    // The id lists differ from person to person: there is a head id for the woman but none in this
    // list, and the boy's ends with a waist. A list copied from one person to another would name
    // the wrong spots.
    addPersonParts(t, QStringLiteral("dining family"),
                   look("man:sit:top=#4070b0:bottom=#303040:hair=#302010"),
                   QRect(2600, 3850, 1500, 4300), d.HotSpots, {ManPart1, ManPart2, ManPart3});
    addPersonParts(t, QStringLiteral("dining family"),
                   look("girl:sit:top=#50b070:bottom=#305030:hair=#d0a040"),
                   QRect(5100, 4350, 1300, 3300), d.HotSpots,
                   {GirlPart1, GirlPart2, GirlPart3, GirlPart4, GirlPart5, GirlPart6});
    addPersonParts(t, QStringLiteral("dining family"),
                   look("boy:sit:top=#e09030:bottom=#304a8a:hair=#4a2a10"),
                   QRect(6950, 4250, 1200, 3300), d.HotSpots, {BoyPart1, BoyPart2, BoyWaist});
    return t;
}

}  // namespace tam::content
