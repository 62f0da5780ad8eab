/*
 * Supplies the painting functions for the living room's named shapes, as a table keyed by name.
 * Each function gets a painter, a target rectangle and a base colour, and places its parts mostly
 * as fractions of that rectangle, so one entry serves different sizes. Layering comes from drawing
 * order alone: what is painted later covers what came before. The functions keep no state, but
 * several leave the painter's pen and brush changed, so an entry has to choose its own before it
 * draws. Common parts come from the kit's knob, outlineBox and paintKitShape.
 */
#include <QLinearGradient>
#include <QPainterPath>
#include <cmath>

#include "content/kit/ShapeKit.h"

namespace tam::content {

// The living room's things that no picture glyph shows.
ShapeTable livingRoomShapes() {
    // The keys are the words the scene and sentence art pass to shape(), so a key and its uses
    // have to change together.
    return {
        // A tall wooden cabinet: open shelves above (for the books and the television) and two
        // doors below on a plinth.
        {QStringLiteral("tv cabinet"),
         [](QPainter& p, const QRectF& r, const QColor& c) {
             const qreal w = r.width(), h = r.height();
             p.setPen(QPen(c.darker(160), 2));
             p.setBrush(c);
             // The inset of 1 is half the pen's width of 2, which keeps the outline inside r. This
             // box covers the full height, so its colour also shows between the feet.
             p.drawRect(r.adjusted(1, 1, -1, -1));
             p.setBrush(c.darker(135));
             // The height is shared out by hand: shelves at 0.18 to 0.33 and 0.36 to 0.58, doors
             // at 0.62 to 0.84, drawers at 0.855 to 0.93, plinth at 0.935 to 0.96, then the feet
             // down to 1. Making one part taller means moving those below it.
             p.drawRect(QRectF(r.left() + w * 0.04, r.top() + h * 0.18, w * 0.92, h * 0.15));
             p.drawRect(QRectF(r.left() + w * 0.04, r.top() + h * 0.36, w * 0.92, h * 0.22));
             p.setBrush(c);
             // The doors span 0.05 to 0.49 and 0.51 to 0.95 of the width, with a gap of 0.02
             // between them. The drawers use the same sums, so they line up with the doors.
             for (int i = 0; i < 2; ++i)
                 p.drawRect(QRectF(r.left() + w * (0.05 + 0.46 * i), r.top() + h * 0.62, w * 0.44,
                                   h * 0.22));
             // Each knob is 0.04 of the width in from its door's inner edge and at the door's
             // mid-height, 0.62 + 0.22 / 2 = 0.73.
             knob(p, QPointF(r.left() + w * 0.45, r.top() + h * 0.73), 2.5);
             knob(p, QPointF(r.left() + w * 0.55, r.top() + h * 0.73), 2.5);
             // A row of two drawers with their brass handles, on a plinth with short feet.
             for (int i = 0; i < 2; ++i) {
                 const QRectF drawer(r.left() + w * (0.05 + 0.46 * i), r.top() + h * 0.855,
                                     w * 0.44, h * 0.075);
                 // Set again on each pass, because the handle leaves its brass pen and brush on
                 // the painter.
                 p.setPen(QPen(c.darker(160), 2));
                 p.setBrush(c.lighter(108));
                 p.drawRect(drawer);
                 p.setPen(QPen(QColor(150, 110, 30), 1));
                 p.setBrush(QColor(220, 180, 70));
                 p.drawRoundedRect(QRectF(drawer.center().x() - w * 0.08,
                                          drawer.center().y() - h * 0.01, w * 0.16, h * 0.02),
                                   2, 2);
             }
             p.setPen(QPen(c.darker(160), 2));
             p.setBrush(c.darker(125));
             p.drawRect(QRectF(r.left(), r.top() + h * 0.935, w, h * 0.025));
             for (qreal x : {0.0, 0.88})
                 p.drawRect(QRectF(r.left() + w * x, r.top() + h * 0.96, w * 0.12, h * 0.04));
         }},
        // A telephone table: a tall slim table with a drawer under its top, the telephone's
        // curly cord hanging down its front, and a thick telephone directory and a notepad on
        // the shelf between its legs.
        {QStringLiteral("telephone table"),
         [](QPainter& p, const QRectF& r, const QColor& c) {
             const qreal w = r.width(), h = r.height();
             p.setPen(QPen(c.darker(150), 1.5));
             p.setBrush(c.lighter(110));
             p.drawRect(QRectF(r.left(), r.top(), w, h * 0.07));
             p.setBrush(c);
             p.drawRect(QRectF(r.left() + w * 0.06, r.top() + h * 0.07, w * 0.88, h * 0.14));
             // Below a width of about 67 the size stops shrinking and stays at 2. The explicit
             // qreal is needed because std::max cannot deduce one type from an int and a qreal.
             knob(p, QPointF(r.center().x(), r.top() + h * 0.14), std::max<qreal>(2, w * 0.03));
             // Slender legs, tapering to the floor.
             for (qreal x : {0.08, 0.84}) {
                 // For x = 0.08 the leg spans 0.08 to 0.16 at the top and 0.10 to 0.14 at the
                 // floor. No pen or brush is chosen here, so the legs take what is on the painter
                 // after the knob.
                 QPainterPath leg;
                 leg.moveTo(r.left() + w * x, r.top() + h * 0.21);
                 leg.lineTo(r.left() + w * (x + 0.08), r.top() + h * 0.21);
                 leg.lineTo(r.left() + w * (x + 0.06), r.bottom());
                 leg.lineTo(r.left() + w * (x + 0.02), r.bottom());
                 leg.closeSubpath();
                 p.drawPath(leg);
             }
             p.setBrush(c.lighter(105));
             // Drawn after the legs so that the shelf crosses in front of them. Its top at 0.7 is
             // where the directory (0.58 + 0.12) and the notepad (0.66 + 0.04) rest, so all three
             // have to move together.
             p.drawRect(QRectF(r.left() + w * 0.1, r.top() + h * 0.7, w * 0.8, h * 0.05));
             // The directory (yellow, thick) and a notepad with its pencil on the shelf.
             p.setPen(QPen(QColor(150, 120, 20), 1.5));
             p.setBrush(QColor(245, 200, 40));
             p.drawRect(QRectF(r.left() + w * 0.18, r.top() + h * 0.58, w * 0.42, h * 0.12));
             p.setPen(QPen(QColor(200, 190, 170), 1));
             // Page lines at 0.61, 0.64 and 0.67. Starting at 0 or running to 4 would put a line
             // on the directory's own outline.
             for (int i = 1; i < 4; ++i) {
                 const qreal y = r.top() + h * (0.58 + 0.03 * i);
                 p.drawLine(QPointF(r.left() + w * 0.2, y), QPointF(r.left() + w * 0.58, y));
             }
             p.setPen(QPen(QColor(150, 150, 150), 1));
             p.setBrush(QColor(250, 250, 250));
             p.drawRect(QRectF(r.left() + w * 0.63, r.top() + h * 0.66, w * 0.2, h * 0.04));
             p.setPen(QPen(QColor(230, 180, 40), std::max<qreal>(1.5, w * 0.02)));
             p.drawLine(QPointF(r.left() + w * 0.64, r.top() + h * 0.655),
                        QPointF(r.left() + w * 0.82, r.top() + h * 0.64));
             // The curly cord from the telephone above, coiling down the front.
             QPainterPath cord;
             const qreal cx = r.left() + w * 0.72;
             cord.moveTo(cx, r.top() + h * 0.01);
             const int turns = 9;
             // Nine turns of 0.05 of the height each take the cord from 0.03 down to 0.48, so it
             // ends above the directory's top at 0.58.
             const qreal step = h * 0.45 / turns;
             for (int i = 0; i < turns; ++i) {
                 const qreal y = r.top() + h * 0.03 + step * i;
                 // A turn is two curves: the first swings right and returns to cx at 0.7 of a
                 // step, the second swings left and ends at the full step. That end is the next
                 // turn's y, so the coils join without a break.
                 cord.cubicTo(QPointF(cx + w * 0.07, y), QPointF(cx + w * 0.07, y + step),
                              QPointF(cx, y + step * 0.7));
                 cord.cubicTo(QPointF(cx - w * 0.07, y + step * 0.4),
                              QPointF(cx - w * 0.05, y + step * 1.2), QPointF(cx, y + step));
             }
             p.setPen(QPen(QColor(30, 30, 30), std::max<qreal>(1.5, w * 0.015)));
             // drawPath fills even an open path with the current brush, so without this the coils
             // would be filled with the notepad's white.
             p.setBrush(Qt::NoBrush);
             p.drawPath(cord);
         }},
        // A stereo: a black unit with a speaker at each end and a dial between.
        {QStringLiteral("stereo"),
         [](QPainter& p, const QRectF& r, const QColor& c) {
             const qreal w = r.width(), h = r.height();
             outlineBox(p, r, c, 4);
             p.setPen(QPen(QColor(20, 20, 20), 1.5));
             p.setBrush(QColor(110, 110, 120));
             // Both radii come from the height, which keeps the speakers round in a box of any
             // proportions. They stay within its ends while the width is at least about 2.13 times
             // the height (0.32 / 0.15).
             for (qreal x : {0.15, 0.85})
                 p.drawEllipse(QPointF(r.left() + w * x, r.center().y()), h * 0.32, h * 0.32);
             p.setBrush(QColor(120, 220, 240));
             p.drawRect(QRectF(r.left() + w * 0.33, r.top() + h * 0.25, w * 0.34, h * 0.22));
             knob(p, QPointF(r.center().x(), r.top() + h * 0.72), h * 0.1);
         }},
        // A newspaper held open: two grey pages of columns and a picture.
        {QStringLiteral("newspaper"),
         [](QPainter& p, const QRectF& r, const QColor& c) {
             const qreal w = r.width(), h = r.height();
             p.setPen(QPen(QColor(150, 150, 150), 1.5));
             p.setBrush(c);
             p.drawRect(r.adjusted(1, 1, -1, -1));
             p.drawLine(QPointF(r.center().x(), r.top()), QPointF(r.center().x(), r.bottom()));
             p.setPen(QPen(QColor(120, 120, 120), 1.5));
             for (int page = 0; page < 2; ++page) {
                 const qreal x0 = r.left() + w * (0.05 + 0.5 * page);
                 // fillRect uses the colour it is given and leaves the pen alone, so the grey pen
                 // set before the loop still draws the text lines.
                 p.fillRect(QRectF(x0, r.top() + h * 0.1, w * 0.4, h * 0.12), QColor(60, 60, 60));
                 // Six lines of text a page, at 0.32, 0.42 and so on to 0.82.
                 for (qreal y = 0.32; y < 0.9; y += 0.1)
                     p.drawLine(QPointF(x0, r.top() + h * y),
                                QPointF(x0 + w * 0.4, r.top() + h * y));
             }
             // Painted after the text so that it hides the lines behind it, which then show only
             // to its left and right.
             p.fillRect(QRectF(r.left() + w * 0.58, r.top() + h * 0.32, w * 0.15, h * 0.3),
                        QColor(130, 160, 190));
         }},
        // A few glossy magazines fanned out on the table, each cover with its title band
        // across the top, a cover picture and lines of headlines, and a shine across it.
        {QStringLiteral("magazines"),
         [](QPainter& p, const QRectF& r, const QColor&) {
             // The magazines bring their own colours, so the base colour goes unused. covers and
             // pictures share the index i and have to stay as long as the loop's count of 3.
             const QColor covers[] = {QColor(220, 60, 80), QColor(60, 140, 220),
                                      QColor(250, 200, 50)};
             const QColor pictures[] = {QColor(250, 215, 180), QColor(120, 200, 120),
                                        QColor(235, 120, 60)};
             const qreal w = r.width(), h = r.height();
             p.save();
             p.setRenderHint(QPainter::Antialiasing, true);
             for (int i = 0; i < 3; ++i) {
                 // From left to right the magazines start at 0, 0.26 and 0.52 of the width and at
                 // 0.12, 0.06 and 0 of the height. Each is 0.46 wide, so they overlap and the last
                 // one lies on top.
                 const QRectF m(r.left() + w * 0.26 * i, r.top() + h * 0.06 * (2 - i), w * 0.46,
                                h * 0.88);
                 // translate and rotate add to the transform already there, so each magazine needs
                 // its own save and restore or the next would be placed in turned coordinates.
                 p.save();
                 p.translate(m.center());
                 // The angles are -12, 0 and 12 degrees, and positive turns clockwise on screen.
                 p.rotate(-12 + 12 * i);
                 // Centred on the origin, so the turn is about the magazine's own middle. Here c
                 // is the cover's rectangle, not a colour as in the other entries.
                 const QRectF c(-m.width() / 2, -m.height() / 2, m.width(), m.height());
                 p.setPen(QPen(QColor(90, 90, 90), 1));
                 p.setBrush(QColor(250, 250, 250));
                 p.drawRect(c.translated(1.5, 1.5));  // the pages under the cover
                 p.setBrush(covers[i]);
                 p.drawRect(c);
                 // The masthead: a white band with the title's dark letters.
                 const QRectF band(c.left() + c.width() * 0.06, c.top() + c.height() * 0.05,
                                   c.width() * 0.88, c.height() * 0.18);
                 p.setPen(Qt::NoPen);
                 p.setBrush(QColor(255, 255, 255));
                 p.drawRect(band);
                 p.setBrush(covers[i].darker(170));
                 // Four blocks stand for letters, starting at 0.06, 0.29, 0.52 and 0.75 of the
                 // band; the last ends at 0.92, inside it.
                 for (int k = 0; k < 4; ++k)
                     p.drawRect(QRectF(band.left() + band.width() * (0.06 + 0.23 * k),
                                       band.top() + band.height() * 0.25, band.width() * 0.17,
                                       band.height() * 0.5));
                 // The cover picture: a round face or sun on a coloured panel.
                 const QRectF pic(c.left() + c.width() * 0.12, c.top() + c.height() * 0.3,
                                  c.width() * 0.76, c.height() * 0.42);
                 p.setBrush(pictures[i]);
                 p.drawRect(pic);
                 p.setBrush(covers[i].lighter(140));
                 p.drawEllipse(QPointF(pic.center().x(), pic.center().y()), pic.width() * 0.24,
                               pic.height() * 0.32);
                 // Headlines below it.
                 p.setBrush(QColor(255, 255, 255, 220));
                 for (qreal y : {0.78, 0.87})
                     p.drawRect(QRectF(c.left() + c.width() * 0.12, c.top() + c.height() * y,
                                       c.width() * (y < 0.8 ? 0.7 : 0.5), c.height() * 0.05));
                 // The gloss: a pale streak across the corner.
                 QLinearGradient shine(c.topLeft(), c.bottomRight());
                 // The white goes from clear to its strongest at 0.3 and is clear again at 0.42. A
                 // gradient holds its last colour beyond the final stop, so filling the whole
                 // cover tints only the streak.
                 shine.setColorAt(0.0, QColor(255, 255, 255, 0));
                 shine.setColorAt(0.3, QColor(255, 255, 255, 120));
                 shine.setColorAt(0.42, QColor(255, 255, 255, 0));
                 p.setBrush(shine);
                 p.drawRect(c);
                 p.restore();
             }
             p.restore();
         }},
        // Wallpaper: rows of small flowers and stripes over the wall's colour.
        {QStringLiteral("wallpaper"),
         [](QPainter& p, const QRectF& r, const QColor& c) {
             p.save();
             p.setRenderHint(QPainter::Antialiasing, true);
             p.setPen(Qt::NoPen);
             // A fixed step in painter units: a larger wall gets more flowers, not bigger ones.
             // The wall's colour itself is not painted here; it has to be under the pattern
             // already, as the scene's wallpaper field is.
             const qreal step = 36;
             p.setBrush(c.darker(108));
             for (qreal x = r.left(); x < r.right(); x += step)
                 p.drawRect(QRectF(x, r.top(), step * 0.14, r.height()));
             int row = 0;
             for (qreal y = r.top() + step * 0.4; y < r.bottom(); y += step * 0.9, ++row) {
                 // Odd rows shift by half a step, so flowers start 18 in on even rows and 36 in on
                 // odd ones. Even rows therefore fall between the stripes and odd rows on them.
                 for (qreal x = r.left() + step * 0.5 + (row % 2) * step * 0.5; x < r.right();
                      x += step) {
                     p.setBrush(QColor(200, 120, 110));
                     for (int k = 0; k < 4; ++k) {
                         // A quarter turn in radians, as std::cos and std::sin expect, which puts
                         // the four petals right, below, left and above.
                         const qreal a = k * 1.5708;
                         p.drawEllipse(QPointF(x + 3.2 * std::cos(a), y + 3.2 * std::sin(a)), 2.6,
                                       2.6);
                     }
                     // The yellow centre comes after the petals, which overlap around the middle
                     // and would otherwise cover it.
                     p.setBrush(QColor(240, 200, 90));
                     p.drawEllipse(QPointF(x, y), 1.8, 1.8);
                     p.setBrush(QColor(110, 150, 90));
                     p.drawEllipse(QPointF(x + 5, y + 6), 2.6, 1.3);
                 }
             }
             p.restore();
         }},
        // A round leather pouffe seen from the front: its padded top and stitched side.
        {QStringLiteral("pouffe"),
         [](QPainter& p, const QRectF& r, const QColor& c) {
             const qreal w = r.width(), h = r.height();
             p.save();
             p.setRenderHint(QPainter::Antialiasing, true);
             p.setPen(QPen(c.darker(150), 1.5));
             p.setBrush(c.darker(110));
             p.drawRoundedRect(QRectF(r.left(), r.top() + h * 0.15, w, h * 0.85), w * 0.12,
                               w * 0.12);
             p.setBrush(c.lighter(115));
             // The oval runs from 0 to 0.32 of the height and is drawn second, so it hides the
             // side's flat top edge at 0.15. The stitches start at 0.34, just clear of it.
             p.drawEllipse(QRectF(r.left(), r.top(), w, h * 0.32));
             p.setPen(QPen(c.darker(140), 1, Qt::DashLine));
             for (qreal x : {0.3, 0.5, 0.7})
                 p.drawLine(QPointF(r.left() + w * x, r.top() + h * 0.34),
                            QPointF(r.left() + w * x, r.bottom() - h * 0.05));
             p.restore();
         }},
        // An armchair on tall legs, with the dark space under its seat.
        {QStringLiteral("armchair on legs"),
         [](QPainter& p, const QRectF& r, const QColor& c) {
             const qreal w = r.width(), h = r.height();
             p.save();
             p.setPen(Qt::NoPen);
             p.setBrush(QColor(0, 0, 0, 70));
             // A translucent black, so what is behind the chair still shows through, only darker.
             p.drawRect(QRectF(r.left() + w * 0.1, r.top() + h * 0.68, w * 0.8, h * 0.3));
             p.setBrush(QColor(70, 45, 25));
             p.setPen(QPen(QColor(40, 25, 15), 1));
             for (qreal x : {0.04, 0.88})
                 p.drawRect(QRectF(r.left() + w * x, r.top() + h * 0.66, w * 0.08, h * 0.34));
             p.restore();
             // Painted last and down to 0.7, so the seat hides the tops of the legs, which begin
             // at 0.66. In the ball picture the chair is 2650 high from 200, so the seat ends at
             // 2055 and the ball, from 2250 to 2850, fits below it. The restore comes first so
             // that the kit's armchair gets the painter as the caller left it.
             paintKitShape(p, QRectF(r.left(), r.top(), w, h * 0.7), QStringLiteral("armchair"), c);
         }},
        // An open toy box: its lid raised at the back and its dark inside (drawn before the
        // toys in it), and its front (drawn over them, so they stand in the box).
        {QStringLiteral("open toy box back"),
         [](QPainter& p, const QRectF& r, const QColor& c) {
             const qreal w = r.width(), h = r.height();
             p.setPen(QPen(c.darker(150), 2));
             p.setBrush(c.lighter(110));
             p.drawRect(QRectF(r.left() + w * 0.04, r.top(), w * 0.92, h * 0.22));  // the lid
             p.setBrush(c.darker(160));
             // The inside reaches down to 0.55 while the front starts at 0.5, an overlap that
             // leaves no gap when both halves are given the same rectangle.
             p.drawRect(QRectF(r.left() + w * 0.04, r.top() + h * 0.22, w * 0.92, h * 0.33));
         }},
        {QStringLiteral("open toy box front"),
         [](QPainter& p, const QRectF& r, const QColor& c) {
             const qreal w = r.width(), h = r.height();
             // The front hides whatever falls below half the height. In the sentence picture the
             // box is 2300 high from 500, so the front starts at 1650 and covers the last 200 of
             // the teddy, which ends at 1850.
             outlineBox(p, QRectF(r.left(), r.top() + h * 0.5, w, h * 0.5), c, 4);
             p.setPen(QPen(c.darker(150), 2));
             p.drawLine(QPointF(r.left() + 3, r.top() + h * 0.62),
                        QPointF(r.right() - 3, r.top() + h * 0.62));
             p.setBrush(QColor(250, 250, 250));
             p.drawEllipse(QPointF(r.center().x(), r.top() + h * 0.8), h * 0.07, h * 0.07);
         }},
        // A dog's lead lying on the carpet: a strap with a hand loop and a clip.
        {QStringLiteral("dog lead"),
         [](QPainter& p, const QRectF& r, const QColor& c) {
             const qreal w = r.width(), h = r.height();
             // The strap's thickness follows the height but never drops below 3, the floor taking
             // over when the height is under 10.
             p.setPen(QPen(c, std::max<qreal>(3, h * 0.3), Qt::SolidLine, Qt::RoundCap));
             // Keeps the strap's curve unfilled and the hand loop hollow.
             p.setBrush(Qt::NoBrush);
             QPainterPath s;
             s.moveTo(r.left() + 3, r.center().y());
             // One control point at the top and one at the bottom bend the strap into an S. It
             // ends at 0.85 of the width, where the loop's left edge begins.
             s.cubicTo(r.left() + w * 0.3, r.top(), r.left() + w * 0.5, r.bottom(),
                       r.right() - w * 0.15, r.center().y());
             p.drawPath(s);
             p.drawEllipse(QRectF(r.right() - w * 0.15, r.top() + 2, w * 0.14, h - 4));
             p.setPen(QPen(QColor(180, 180, 190), 2));
             p.setBrush(QColor(200, 200, 210));
             // Drawn last so that the clip covers the strap's rounded start.
             p.drawRect(QRectF(r.left(), r.center().y() - h * 0.25, w * 0.04, h * 0.5));
         }},
        // A television: a dark screen in its frame on a small stand.
        {QStringLiteral("television"),
         [](QPainter& p, const QRectF& r, const QColor& c) {
             const qreal w = r.width(), h = r.height();
             p.setPen(QPen(c.darker(150), 2));
             p.setBrush(c);
             // The stand is part of the shape, so the rectangle has to include it: at the scene's
             // height of 1000 the set takes the top 780 and the stand the other 220.
             p.drawRoundedRect(QRectF(r.left(), r.top(), w, h * 0.78), 4, 4);
             QLinearGradient g(r.topLeft(), r.bottomRight());
             g.setColorAt(0, QColor(90, 130, 190));
             g.setColorAt(1, QColor(30, 50, 90));
             p.setBrush(g);
             p.drawRect(QRectF(r.left() + w * 0.05, r.top() + h * 0.06, w * 0.9, h * 0.64));
             // Back to the casing's colour, or the neck and foot would be filled with the screen's
             // gradient.
             p.setBrush(c);
             p.drawRect(QRectF(r.left() + w * 0.42, r.top() + h * 0.78, w * 0.16, h * 0.1));
             p.drawRoundedRect(QRectF(r.left() + w * 0.25, r.top() + h * 0.88, w * 0.5, h * 0.12),
                               3, 3);
         }},
        // A remote control: a black bar with coloured buttons.
        {QStringLiteral("remote control"),
         [](QPainter& p, const QRectF& r, const QColor& c) {
             p.setPen(QPen(c.lighter(200), 1));
             p.setBrush(c);
             // The inset is half the pen's width of 1, so the pale rim stays within r.
             p.drawRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), r.height() * 0.4,
                               r.height() * 0.4);
             p.setPen(Qt::NoPen);
             const QColor keys[] = {QColor(230, 50, 50), QColor(80, 200, 80),
                                    QColor(240, 240, 240)};
             for (int i = 0; i < 3; ++i) {
                 p.setBrush(keys[i]);
                 // Centres at 0.2, 0.4 and 0.6 of the length leave the right end bare, and both
                 // radii come from the height so the buttons stay round.
                 p.drawEllipse(QPointF(r.left() + r.width() * (0.2 + 0.2 * i), r.center().y()),
                               r.height() * 0.2, r.height() * 0.2);
             }
         }},
        // A wall socket with two plugs in it, their cables hanging down.
        {QStringLiteral("plugs"),
         [](QPainter& p, const QRectF& r, const QColor& c) {
             const qreal w = r.width(), h = r.height();
             outlineBox(p, QRectF(r.left(), r.top(), w, h * 0.6), c, 3);
             p.setPen(QPen(QColor(40, 40, 40), 1.5));
             p.setBrush(QColor(40, 40, 40));
             for (qreal x : {0.12, 0.55}) {
                 p.drawRect(QRectF(r.left() + w * x, r.top() + h * 0.12, w * 0.33, h * 0.36));
                 // The cable's pen is thicker than the plug's outline and is at least 2 wide,
                 // which matters below a width of about 33.
                 p.setPen(QPen(QColor(40, 40, 40), std::max<qreal>(2, w * 0.06)));
                 p.drawLine(QPointF(r.left() + w * (x + 0.16), r.top() + h * 0.48),
                            QPointF(r.left() + w * (x + 0.16), r.bottom()));
                 // Puts the thin pen back for the next pass; without it the second plug would be
                 // outlined as thickly as a cable.
                 p.setPen(QPen(QColor(40, 40, 40), 1.5));
             }
         }},
    };
}

}  // namespace tam::content
