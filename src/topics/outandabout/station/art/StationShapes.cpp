/*
 * Holds the painters for the station's rooms, machines, vehicles and luggage, filed by name in one
 * table. stationArt() and stationSentenceArt() refer to a shape by that name and pass a colour,
 * and the painter found under it draws into whatever rectangle it is handed. Positions are mostly
 * fractions of that rectangle, so one shape serves both the page and the smaller sentence
 * pictures. Parts are painted from back to front, and the small helpers leave their pen and brush
 * set on the shared painter, so the order of calls inside a shape matters.
 */
#include <QLinearGradient>
#include <QPainterPath>
#include <cmath>

#include "content/kit/People.h"
#include "content/kit/ShapeKit.h"

namespace tam::content {

namespace {

// The glass is only a middle tone: pane() lightens it at the top left and darkens it at the bottom
// right. The metal is shared by the signal's post, the rails and the gate's post.
const QColor kGlass(160, 205, 235);
const QColor kMetal(150, 155, 165);

// Draws one sheet of framed glass with a diagonal sheen. It leaves the frame's pen and the
// gradient brush on the painter, so a caller that goes on drawing has to choose its own again, as
// the loop over the cans does.
void pane(QPainter& p, const QRectF& r, const QColor& frame = QColor(90, 90, 100)) {
    p.setPen(QPen(frame, 2));
    QLinearGradient g(r.topLeft(), r.bottomRight());
    g.setColorAt(0, kGlass.lighter(115));
    g.setColorAt(1, kGlass.darker(110));
    p.setBrush(g);
    p.drawRect(r);
}

// A doorway in the station's wall, its frame in colour c.
void doorway(QPainter& p, const QRectF& r, const QColor& c) {
    // The whole rectangle is filled, not just its edge, so this has to come before anything that
    // stands in the room. The outline is the same colour darkened.
    p.setPen(QPen(c.darker(150), 2));
    p.setBrush(c);
    p.drawRect(r);
}

// Two planks with a gap between them form the back and the seat, ending at 0.6 of the height, and
// the legs fill the rest. Both legs stand 0.05 of the width in from their end: the right one
// starts at 0.11 from the edge and is 0.06 wide.
void bench(QPainter& p, const QRectF& r) {
    p.setPen(QPen(QColor(90, 60, 30), 1));
    p.setBrush(QColor(150, 100, 55));
    p.drawRect(QRectF(r.left(), r.top(), r.width(), r.height() * 0.25));
    p.drawRect(QRectF(r.left(), r.top() + r.height() * 0.4, r.width(), r.height() * 0.2));
    p.setBrush(QColor(60, 60, 60));
    p.drawRect(QRectF(r.left() + r.width() * 0.05, r.top() + r.height() * 0.6, r.width() * 0.06,
                      r.height() * 0.4));
    p.drawRect(QRectF(r.right() - r.width() * 0.11, r.top() + r.height() * 0.6, r.width() * 0.06,
                      r.height() * 0.4));
}

// Here c is the centre and r the radius, so the wheel touches the ground only if the caller puts
// the centre one radius above it. The grey hub is painted over the dark tyre and must come second.
void smallWheel(QPainter& p, QPointF c, qreal r) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(30, 30, 30));
    p.drawEllipse(c, r, r);
    p.setBrush(QColor(170, 170, 175));
    p.drawEllipse(c, r * 0.4, r * 0.4);
}

}  // namespace

// The railway station's rooms, machines, train, track and luggage trolley.
ShapeTable stationShapes() {
    // The strings are lookup keys and must match the names given to shape() in the station's art,
    // letter for letter. The painters capture nothing and get all they need as arguments. Those
    // that change only pen and brush do not restore them; the ones that also set a clip or a
    // render hint wrap that part in save() and restore().
    return {
        // A room seen through its big window: benches with people's coats, a clock above.
        {QStringLiteral("waiting room"),
         [](QPainter& p, const QRectF& r, const QColor& c) {
             const qreal w = r.width(), h = r.height();
             doorway(p, r, c);
             // The window starts at 0.2 of the height to leave a strip of wall above it for the
             // clock.
             const QRectF win(r.left() + w * 0.08, r.top() + h * 0.2, w * 0.84, h * 0.72);
             p.setPen(QPen(QColor(90, 90, 100), 2));
             p.setBrush(QColor(235, 225, 200));
             p.drawRect(win);
             bench(p, QRectF(win.left() + w * 0.05, win.top() + win.height() * 0.55,
                             win.width() * 0.9, win.height() * 0.4));
             p.setBrush(QColor(250, 250, 250));
             p.setPen(QPen(QColor(40, 40, 40), 2));
             // Taking the smaller side keeps the clock round and inside its strip. The radius is
             // at most 0.08 of the height around a centre at 0.1, so the clock never reaches below
             // 0.18, just clear of the window at 0.2.
             const qreal cr = std::min(w, h) * 0.08;
             const QPointF cc(r.center().x(), r.top() + h * 0.1);
             p.drawEllipse(cc, cr, cr);
             // Downwards is positive, so the minus sign points this longer hand straight up; the
             // shorter one points right, and the clock reads three o'clock.
             p.drawLine(cc, cc + QPointF(0, -cr * 0.7));
             p.drawLine(cc, cc + QPointF(cr * 0.5, 0));
             // A half-transparent white streak stands for the reflection in the glass. It comes
             // last so that it lies over the bench as well.
             p.setPen(QPen(QColor(255, 255, 255, 120), 3));
             p.drawLine(QPointF(win.left() + 6, win.bottom() - 6),
                        QPointF(win.left() + win.width() * 0.4, win.top() + 6));
         }},
        // A café: a counter with cups and cakes under a striped awning.
        {QStringLiteral("buffet"),
         [](QPainter& p, const QRectF& r, const QColor& c) {
             const qreal w = r.width(), h = r.height();
             doorway(p, r, QColor(240, 230, 210));
             // Stripes 0, 2 and 4 take the shape's colour and the odd ones are white. The extra
             // half unit of width makes neighbours overlap, so no hairline of wall shows between
             // them when a sixth of the width is not a whole number.
             for (int i = 0; i < 6; ++i) {
                 p.setPen(Qt::NoPen);
                 p.setBrush(i % 2 ? QColor(250, 250, 250) : c);
                 p.drawRect(QRectF(r.left() + w * i / 6.0, r.top(), w / 6.0 + 0.5, h * 0.16));
             }
             const QRectF counter(r.left() + w * 0.05, r.top() + h * 0.6, w * 0.9, h * 0.38);
             p.setPen(QPen(QColor(100, 60, 30), 2));
             p.setBrush(QColor(160, 105, 60));
             p.drawRect(counter);
             p.setBrush(QColor(230, 225, 215));
             // The pale worktop starts 0.04 of the height above the counter and is 0.05 thick, so
             // it overlaps the wood by 0.01 and leaves no gap.
             p.drawRect(
                 QRectF(counter.left(), counter.top() - h * 0.04, counter.width(), h * 0.05));
             for (int i = 0; i < 3; ++i) {
                 // The cups stand on the worktop: they start 0.14 above the counter and are 0.1
                 // tall, so their bottoms meet its upper edge at 0.04. Moving one means moving the
                 // other.
                 const QRectF cup(counter.left() + w * (0.1 + 0.28 * i), counter.top() - h * 0.14,
                                  w * 0.14, h * 0.1);
                 p.setPen(QPen(QColor(120, 120, 130), 1.5));
                 p.setBrush(QColor(250, 250, 250));
                 p.drawRoundedRect(cup, 3, 3);
                 p.setBrush(Qt::NoBrush);
                 // Qt counts arc angles in sixteenths of a degree, anticlockwise from three
                 // o'clock. Starting at -90 degrees and turning 180 gives the right half of the
                 // ellipse, which makes the cup's handle.
                 p.drawArc(
                     QRectF(cup.right() - 2, cup.top() + 2, cup.width() * 0.4, cup.height() * 0.6),
                     -90 * 16, 180 * 16);
             }
             p.setPen(QPen(QColor(150, 150, 160), 2));
             p.setBrush(QColor(230, 160, 190));
             // Zero to 180 degrees is the upper half only, so the cake is a dome whose flat base
             // lies in the middle of the given rectangle, at 0.4 of the height.
             p.drawPie(QRectF(r.left() + w * 0.3, r.top() + h * 0.25, w * 0.4, h * 0.3), 0,
                       180 * 16);
         }},
        // A wall of small numbered metal lockers, each with its keyhole.
        {QStringLiteral("lockers"),
         [](QPainter& p, const QRectF& r, const QColor& c) {
             const int cols = 3, rows = 5;
             const qreal cw = r.width() / cols, rh = r.height() / rows;
             for (int i = 0; i < cols; ++i)
                 for (int j = 0; j < rows; ++j) {
                     // The door is one unit smaller than its cell on each side, which leaves a gap
                     // of two units between neighbours.
                     const QRectF door(r.left() + cw * i + 1, r.top() + rh * j + 1, cw - 2, rh - 2);
                     QLinearGradient g(door.topLeft(), door.bottomRight());
                     g.setColorAt(0, c.lighter(120));
                     g.setColorAt(1, c.darker(110));
                     p.setPen(QPen(c.darker(160), 1.5));
                     p.setBrush(g);
                     p.drawRect(door);
                     p.setPen(Qt::NoPen);
                     p.setBrush(QColor(40, 40, 40));
                     // The keyhole keeps a radius of two units at any size, while the white plate
                     // drawn next grows with the door.
                     p.drawEllipse(QPointF(door.right() - cw * 0.2, door.center().y()), 2, 2);
                     p.setBrush(QColor(250, 250, 250));
                     p.drawRect(QRectF(door.left() + cw * 0.2, door.top() + rh * 0.2, cw * 0.3,
                                       rh * 0.15));
                 }
         }},
        // Two doors under the sign of a man and a woman.
        {QStringLiteral("toilets"),
         [](QPainter& p, const QRectF& r, const QColor& c) {
             const qreal w = r.width(), h = r.height();
             doorway(p, r, QColor(235, 235, 230));
             for (int i = 0; i < 2; ++i) {
                 // The doors run from 0.08 to 0.46 and from 0.54 to 0.92 of the width, so the
                 // margins and the gap between them are equal. They start at 0.38 of the height,
                 // below the sign, which ends at 0.33.
                 const QRectF door(r.left() + w * (0.08 + 0.46 * i), r.top() + h * 0.38, w * 0.38,
                                   h * 0.62);
                 p.setPen(QPen(c.darker(150), 2));
                 p.setBrush(c);
                 p.drawRect(door);
                 p.setBrush(QColor(200, 200, 200));
                 p.drawEllipse(QPointF(door.right() - w * 0.06, door.center().y()), 2.5, 2.5);
             }
             // The sign: a man and a woman, white on blue.
             const QRectF sign(r.left() + w * 0.2, r.top() + h * 0.05, w * 0.6, h * 0.28);
             p.setPen(Qt::NoPen);
             p.setBrush(QColor(20, 80, 170));
             p.drawRoundedRect(sign, 3, 3);
             p.setBrush(QColor(255, 255, 255));
             for (int i = 0; i < 2; ++i) {
                 // The figures stand at 0.3 and 0.7 of the sign's width. The heads use the sign's
                 // height for both radii and so stay round however wide the sign is.
                 const qreal x = sign.left() + sign.width() * (0.3 + 0.4 * i);
                 p.drawEllipse(QPointF(x, sign.top() + sign.height() * 0.22), sign.height() * 0.1,
                               sign.height() * 0.1);
                 if (i == 0) {
                     p.drawRect(QRectF(x - sign.width() * 0.07, sign.top() + sign.height() * 0.36,
                                       sign.width() * 0.14, sign.height() * 0.55));
                 } else {
                     // The dress widens from 0.05 to 0.11 of the sign's width on either side of x;
                     // that flare is what tells this figure from the straight block of the first.
                     QPainterPath dress;
                     dress.moveTo(x - sign.width() * 0.05, sign.top() + sign.height() * 0.36);
                     dress.lineTo(x + sign.width() * 0.05, sign.top() + sign.height() * 0.36);
                     dress.lineTo(x + sign.width() * 0.11, sign.top() + sign.height() * 0.9);
                     dress.lineTo(x - sign.width() * 0.11, sign.top() + sign.height() * 0.9);
                     dress.closeSubpath();
                     p.drawPath(dress);
                 }
             }
         }},
        // The departures board: a black board with rows of yellow times and lines of places.
        {QStringLiteral("timetable"),
         [](QPainter& p, const QRectF& r, const QColor& c) {
             const qreal w = r.width(), h = r.height();
             p.setPen(QPen(QColor(80, 80, 80), 3));
             p.setBrush(c);
             p.drawRect(r.adjusted(1, 1, -1, -1));
             const int rows = 6;
             for (int i = 0; i < rows; ++i) {
                 // Six rows 0.14 apart run from 0.12 to 0.82 of the height, and the last ends at
                 // 0.89. Another row would start at 0.96 and run off the board.
                 const qreal y = r.top() + h * (0.12 + 0.14 * i);
                 p.setPen(Qt::NoPen);
                 p.setBrush(QColor(250, 200, 40));
                 for (int k = 0; k < 4; ++k)
                     p.drawRect(QRectF(r.left() + w * (0.06 + 0.06 * k), y, w * 0.04, h * 0.07));
                 p.setBrush(QColor(240, 240, 240));
                 // The remainder of i by 3 gives the lines three lengths in turn, 0.35, 0.45 and
                 // 0.55 of the width, so that they look like different place names. The longest
                 // ends at 0.89, still on the board.
                 p.drawRect(QRectF(r.left() + w * 0.34, y + h * 0.015, w * (0.35 + 0.1 * (i % 3)),
                                   h * 0.045));
             }
         }},
        // A tall red vending machine with a window of cans and a coin slot.
        {QStringLiteral("drinks machine"),
         [](QPainter& p, const QRectF& r, const QColor& c) {
             const qreal w = r.width(), h = r.height();
             p.setPen(QPen(c.darker(160), 2));
             p.setBrush(c);
             p.drawRoundedRect(r.adjusted(1, 1, -1, -1), 4, 4);
             const QRectF win(r.left() + w * 0.1, r.top() + h * 0.08, w * 0.55, h * 0.6);
             pane(p, win);
             const QColor cans[] = {QColor(230, 40, 40), QColor(40, 160, 60), QColor(250, 200, 40)};
             for (int row = 0; row < 3; ++row)
                 for (int i = 0; i < 2; ++i) {
                     p.setPen(Qt::NoPen);
                     // Adding row and column shifts the colours by one in each row, so cans side
                     // by side or one above the other never match: red and green, then green and
                     // yellow, then yellow and red.
                     p.setBrush(cans[(row + i) % 3]);
                     p.drawRoundedRect(QRectF(win.left() + win.width() * (0.12 + 0.45 * i),
                                              win.top() + win.height() * (0.06 + 0.32 * row),
                                              win.width() * 0.32, win.height() * 0.24),
                                       2, 2);
                 }
             // The coin slot stands to the right of the window, which ends at 0.65 of the width,
             // and the wide opening lies below it. Both have no outline because the loop above
             // left the pen switched off.
             p.setBrush(QColor(40, 40, 40));
             p.drawRect(QRectF(r.left() + w * 0.75, r.top() + h * 0.2, w * 0.08, h * 0.1));
             p.drawRect(QRectF(r.left() + w * 0.15, r.top() + h * 0.78, w * 0.5, h * 0.1));
         }},
        // A grey machine with a screen, buttons and the slot the ticket comes out of.
        {QStringLiteral("ticket machine"),
         [](QPainter& p, const QRectF& r, const QColor& c) {
             const qreal w = r.width(), h = r.height();
             p.setPen(QPen(c.darker(160), 2));
             p.setBrush(c);
             p.drawRoundedRect(r.adjusted(1, 1, -1, -1), 4, 4);
             p.setBrush(QColor(60, 120, 200));
             p.drawRect(QRectF(r.left() + w * 0.15, r.top() + h * 0.1, w * 0.7, h * 0.3));
             p.setPen(Qt::NoPen);
             for (int j = 0; j < 3; ++j)
                 for (int i = 0; i < 3; ++i) {
                     p.setBrush(QColor(235, 235, 235));
                     // Three columns and three rows of keys fill the space between the screen,
                     // which ends at 0.4 of the height, and the ticket slot at 0.75; the last row
                     // ends at 0.67.
                     p.drawRect(QRectF(r.left() + w * (0.18 + 0.23 * i),
                                       r.top() + h * (0.46 + 0.08 * j), w * 0.16, h * 0.05));
                 }
             p.setBrush(QColor(30, 30, 30));
             p.drawRect(QRectF(r.left() + w * 0.25, r.top() + h * 0.75, w * 0.5, h * 0.04));
             p.setBrush(QColor(250, 160, 40));
             // The orange ticket begins at 0.79 of the height, exactly where the dark slot ends,
             // so it seems to hang out of it.
             p.drawRect(QRectF(r.left() + w * 0.35, r.top() + h * 0.79, w * 0.3, h * 0.08));
         }},
        // The ticket office: a counter window with a clerk behind the glass.
        {QStringLiteral("ticket office"),
         [](QPainter& p, const QRectF& r, const QColor& c) {
             const qreal w = r.width(), h = r.height();
             doorway(p, r, c);
             const QRectF win(r.left() + w * 0.1, r.top() + h * 0.12, w * 0.8, h * 0.62);
             pane(p, win);
             // The clerk's shoulders start at 0.6 of the window's height and are 0.5 tall, so they
             // reach past its lower edge. The clip cuts them off there and makes him stand behind
             // the counter.
             p.save();
             p.setClipRect(win);
             p.setPen(Qt::NoPen);
             p.setBrush(QColor(235, 195, 160));
             p.drawEllipse(QPointF(win.center().x(), win.top() + win.height() * 0.38),
                           win.height() * 0.2, win.height() * 0.22);
             p.setBrush(QColor(40, 60, 110));
             p.drawRoundedRect(
                 QRectF(win.center().x() - win.width() * 0.2, win.top() + win.height() * 0.6,
                        win.width() * 0.4, win.height() * 0.5),
                 6, 6);
             // The clip has to go before the counter is drawn, since that lies outside the window
             // and would not appear. The pen and brush return to their saved values too, and are
             // therefore set afresh below.
             p.restore();
             p.setPen(QPen(c.darker(170), 2));
             p.setBrush(QColor(120, 80, 45));
             // The counter begins at 0.74 of the height, where the window ends (0.12 plus 0.62).
             // The dark slot drawn after it sits just above, inside the foot of the glass.
             p.drawRect(QRectF(r.left(), r.top() + h * 0.74, w, h * 0.12));
             p.setBrush(QColor(30, 30, 30));
             p.drawRect(
                 QRectF(win.center().x() - w * 0.1, win.bottom() - h * 0.05, w * 0.2, h * 0.05));
         }},
        // A newspaper kiosk: a small booth with a roof and papers and magazines on its front.
        {QStringLiteral("kiosk"),
         [](QPainter& p, const QRectF& r, const QColor& c) {
             const qreal w = r.width(), h = r.height();
             QPainterPath roof;
             // The roof is as wide as the whole rectangle at its eaves and narrower at the top,
             // while the booth below is inset by 0.05 on each side, so the roof overhangs it.
             roof.moveTo(r.left(), r.top() + h * 0.2);
             roof.lineTo(r.left() + w * 0.12, r.top());
             roof.lineTo(r.right() - w * 0.12, r.top());
             roof.lineTo(r.right(), r.top() + h * 0.2);
             roof.closeSubpath();
             p.setPen(QPen(c.darker(160), 2));
             p.setBrush(c);
             p.drawPath(roof);
             p.setBrush(QColor(230, 220, 190));
             p.drawRect(QRectF(r.left() + w * 0.05, r.top() + h * 0.2, w * 0.9, h * 0.8));
             pane(p, QRectF(r.left() + w * 0.15, r.top() + h * 0.26, w * 0.7, h * 0.3));
             const QColor covers[] = {QColor(240, 240, 240), QColor(230, 80, 80),
                                      QColor(80, 140, 220), QColor(250, 220, 80)};
             for (int i = 0; i < 4; ++i) {
                 const QRectF paper(r.left() + w * (0.1 + 0.21 * i), r.top() + h * 0.62, w * 0.18,
                                    h * 0.3);
                 p.setPen(QPen(QColor(120, 120, 120), 1));
                 p.setBrush(covers[i]);
                 p.drawRect(paper);
                 p.setPen(QPen(QColor(60, 60, 60), 1));
                 // The lines of print fall at one to four fifths of the paper's height; zero and
                 // five are left out because they would lie on its edges.
                 for (int k = 1; k < 5; ++k)
                     p.drawLine(QPointF(paper.left() + 2, paper.top() + paper.height() * k / 5),
                                QPointF(paper.right() - 2, paper.top() + paper.height() * k / 5));
             }
         }},
        // A railway signal: a post with a dark head showing a red and a green light.
        {QStringLiteral("signal"),
         [](QPainter& p, const QRectF& r, const QColor& c) {
             const qreal w = r.width(), h = r.height();
             p.setPen(Qt::NoPen);
             p.setBrush(kMetal.darker(120));
             // The post starts at 0.3 of the height but the head reaches down to 0.36. Painting
             // the head afterwards hides the post's end and leaves no gap at the join.
             p.drawRect(QRectF(r.center().x() - w * 0.08, r.top() + h * 0.3, w * 0.16, h * 0.7));
             const QRectF head(r.left() + w * 0.1, r.top(), w * 0.8, h * 0.36);
             p.setPen(QPen(QColor(20, 20, 20), 1));
             p.setBrush(c);
             p.drawRoundedRect(head, w * 0.2, w * 0.2);
             p.setBrush(QColor(240, 30, 30));
             p.drawEllipse(QPointF(head.center().x(), head.top() + head.height() * 0.28), w * 0.22,
                           w * 0.22);
             // The green is much darker than the red above it, so it looks unlit and the signal
             // stands at stop.
             p.setBrush(QColor(40, 90, 40));
             p.drawEllipse(QPointF(head.center().x(), head.top() + head.height() * 0.72), w * 0.22,
                           w * 0.22);
         }},
        // A passenger train seen from the side: carriages with windows and doors on wheels.
        {QStringLiteral("passenger train"),
         [](QPainter& p, const QRectF& r, const QColor& c) {
             const qreal w = r.width(), h = r.height();
             const int cars = 3;
             const qreal cw = w / cars;
             for (int i = 0; i < cars; ++i) {
                 // Three units are taken off each end of a carriage, which leaves a gap of six
                 // between two of them.
                 const QRectF car(r.left() + cw * i + 3, r.top() + h * 0.05, cw - 6, h * 0.78);
                 QPainterPath body;
                 // Only the first carriage has its upper left corner cut away, so the train faces
                 // left. With a nose of zero the path's first and last points share the same x and
                 // the same outline becomes a plain rectangle. For a train 1080 wide a carriage
                 // takes 360 and the slant is about 43.
                 const qreal nose = i == 0 ? cw * 0.12 : 0;
                 body.moveTo(car.left() + nose, car.top());
                 body.lineTo(car.right(), car.top());
                 body.lineTo(car.right(), car.bottom());
                 body.lineTo(car.left(), car.bottom());
                 body.lineTo(car.left(), car.top() + car.height() * 0.35);
                 body.closeSubpath();
                 QLinearGradient g(car.topLeft(), car.bottomLeft());
                 g.setColorAt(0, c.lighter(125));
                 g.setColorAt(1, c.darker(120));
                 p.setPen(QPen(c.darker(170), 2));
                 p.setBrush(g);
                 p.drawPath(body);
                 p.setPen(Qt::NoPen);
                 p.setBrush(QColor(250, 210, 40));
                 p.drawRect(QRectF(car.left(), car.top() + car.height() * 0.7, car.width(),
                                   car.height() * 0.08));
                 const int windows = 5;
                 for (int k = 0; k < windows; ++k) {
                     // The middle of the five openings is the door: it keeps the windows' spacing
                     // and width but is 0.8 of the carriage's height instead of 0.35. It covers
                     // the yellow stripe, which therefore has to be painted earlier.
                     if (k == 2) {
                         pane(p,
                              QRectF(car.left() + car.width() * (0.08 + 0.18 * k),
                                     car.top() + car.height() * 0.15, car.width() * 0.12,
                                     car.height() * 0.8),
                              QColor(50, 50, 50));
                         continue;
                     }
                     pane(p, QRectF(car.left() + car.width() * (0.08 + 0.18 * k),
                                    car.top() + car.height() * 0.15, car.width() * 0.12,
                                    car.height() * 0.35));
                 }
                 // The wheels sit in pairs near both ends. Their x is a fraction of the carriage
                 // but their y one of the whole rectangle: they span 0.78 to 0.98 of the height
                 // and overlap the body, which ends at 0.83.
                 for (qreal x : {0.15, 0.3, 0.7, 0.85})
                     smallWheel(p, QPointF(car.left() + car.width() * x, r.top() + h * 0.88),
                                h * 0.1);
             }
         }},
        // Two steel rails on wooden sleepers over the ballast.
        {QStringLiteral("track"),
         [](QPainter& p, const QRectF& r, const QColor& c) {
             const qreal w = r.width(), h = r.height();
             p.fillRect(r, c);
             p.setPen(Qt::NoPen);
             p.setBrush(QColor(120, 80, 45));
             // The spacing follows the height, not the width, so a longer track gets more sleepers
             // rather than wider ones. A track 290 long and 45 high that starts at 0 steps by 27
             // from 4 to 274, which makes eleven.
             for (qreal x = r.left() + 4; x < r.right(); x += h * 0.6)
                 p.drawRect(QRectF(x, r.top() + h * 0.1, h * 0.25, h * 0.8));
             p.setBrush(kMetal);
             // The rails come after the sleepers so that they lie on top of them.
             p.drawRect(QRectF(r.left(), r.top() + h * 0.2, w, h * 0.12));
             p.drawRect(QRectF(r.left(), r.top() + h * 0.68, w, h * 0.12));
         }},
        // One gate of the ticket barrier: a grey post with a reader and a swinging red arm.
        {QStringLiteral("ticket gate"),
         [](QPainter& p, const QRectF& r, const QColor& c) {
             const qreal w = r.width(), h = r.height();
             p.setPen(QPen(kMetal.darker(150), 2));
             p.setBrush(kMetal);
             p.drawRoundedRect(QRectF(r.left(), r.top() + h * 0.15, w * 0.45, h * 0.85), 4, 4);
             p.setBrush(QColor(60, 180, 80));
             p.drawRect(QRectF(r.left() + w * 0.08, r.top() + h * 0.25, w * 0.28, h * 0.12));
             p.setPen(QPen(c.darker(150), 1));
             p.setBrush(c);
             // The arm starts at 0.42 of the width, a little inside the post that ends at 0.45, so
             // the two look joined. Its corner radius is half its height, which rounds the ends
             // fully.
             p.drawRoundedRect(QRectF(r.left() + w * 0.42, r.top() + h * 0.35, w * 0.58, h * 0.16),
                               h * 0.08, h * 0.08);
         }},
        // A luggage trolley: a metal frame on two wheels with a handle.
        {QStringLiteral("luggage trolley"),
         [](QPainter& p, const QRectF& r, const QColor& c) {
             const qreal w = r.width(), h = r.height();
             p.setPen(QPen(c, std::max<qreal>(3, h * 0.05), Qt::SolidLine, Qt::RoundCap));
             // The handle's top, at 0.05 of the width and the very top of the rectangle, is where
             // the pushing figures put their hands. The trolley in the sentence picture has it at
             // 1400 + 95 = 1495 across and 1500 down; the pusher's hands come to 1496 and about
             // 1500. Move this point and the hand positions in the art must follow.
             p.drawLine(QPointF(r.left() + w * 0.05, r.top()),
                        QPointF(r.left() + w * 0.12, r.top() + h * 0.75));
             p.drawLine(QPointF(r.left() + w * 0.12, r.top() + h * 0.75),
                        QPointF(r.right() - w * 0.05, r.top() + h * 0.75));
             p.drawLine(QPointF(r.right() - w * 0.05, r.top() + h * 0.75),
                        QPointF(r.right() - w * 0.05, r.top() + h * 0.35));
             p.setPen(QPen(c.darker(130), std::max<qreal>(2, h * 0.04)));
             // The fill is partly transparent, so whatever was painted behind the tray still shows
             // through.
             p.setBrush(QColor(200, 200, 205, 160));
             p.drawRect(QRectF(r.left() + w * 0.12, r.top() + h * 0.55, w * 0.83, h * 0.2));
             // Each centre lies one radius above the bottom edge, so the wheels stand exactly on
             // it.
             smallWheel(p, QPointF(r.left() + w * 0.25, r.bottom() - h * 0.12), h * 0.12);
             smallWheel(p, QPointF(r.right() - w * 0.2, r.bottom() - h * 0.12), h * 0.12);
         }},
        // One carriage seen close from the platform, its door slid open in the middle: the
        // lit floor of the doorway at 0.86 of its height, a step below it.
        {QStringLiteral("carriage open door"),
         [](QPainter& p, const QRectF& r, const QColor& c) {
             const qreal w = r.width(), h = r.height();
             const QRectF body(r.left(), r.top(), w, h * 0.9);
             QLinearGradient g(body.topLeft(), body.bottomLeft());
             g.setColorAt(0, c.lighter(125));
             g.setColorAt(1, c.darker(120));
             p.setPen(QPen(c.darker(170), 2));
             p.setBrush(g);
             p.drawRoundedRect(body, h * 0.04, h * 0.04);
             p.setPen(Qt::NoPen);
             p.setBrush(QColor(250, 210, 40));
             p.drawRect(QRectF(r.left(), r.top() + h * 0.62, w, h * 0.06));
             // Two windows stand on each side of the doorway, which takes 0.38 to 0.62 of the
             // width. The third starts at 0.66, just where the slid door leaf ends.
             for (qreal x : {0.04, 0.2, 0.66, 0.82})
                 pane(p, QRectF(r.left() + w * x, r.top() + h * 0.14, w * 0.13, h * 0.36));
             // The doorway: the dark inside of the carriage, its lit floor, the door leaf
             // slid over the wall beside it.
             const QRectF door(r.left() + w * 0.38, r.top() + h * 0.1, w * 0.24, h * 0.76);
             p.setBrush(QColor(55, 50, 60));
             p.drawRect(door);
             p.setBrush(QColor(120, 115, 110));
             p.drawRect(QRectF(door.left(), door.bottom() - h * 0.05, door.width(), h * 0.05));
             p.setPen(QPen(c.darker(170), 2));
             p.setBrush(c.lighter(110));
             p.drawRect(QRectF(door.right() + w * 0.01, door.top(), w * 0.03, door.height()));
             p.setPen(Qt::NoPen);
             p.setBrush(QColor(150, 150, 150));
             // The step fills the strip from the doorway's foot at 0.86 to the end of the body at
             // 0.9 and is slightly wider than the door. The dark band below it closes the rest of
             // the rectangle.
             p.drawRect(
                 QRectF(door.left() - w * 0.01, door.bottom(), door.width() + w * 0.02, h * 0.04));
             p.setBrush(QColor(40, 40, 45));
             p.drawRect(QRectF(r.left(), r.top() + h * 0.9, w, h * 0.1));
         }},
        // The porter: cap and jacket of the railway's own colour with brass buttons, walking
        // to the right with both hands on the handle of the trolley before him.
        {QStringLiteral("porter"),
         [](QPainter& p, const QRectF& r, const QColor& c) {
             // The short text sets the figure and its pose, and the fields changed afterwards add
             // what is the porter's own. The hat takes the same colour as the jacket, so one
             // argument dresses him in uniform.
             PersonLook look = personLook(QStringLiteral("man:walk:right"), c);
             look.hat = c;
             look.bottom = QColor(30, 30, 35);
             // Hands are placed in fractions of the figure's rectangle, and above 1 they reach out
             // in front of it. On the page the porter at 8900, 3500 sized 1000 by 3000 has them at
             // 10040, 4310, which meets the trolley's handle at about 10042, 4300. Both hands
             // share the point, and it depends on both hot spots.
             look.leftHandAt = QPointF(1.14, 0.27);
             look.rightHandAt = QPointF(1.14, 0.27);
             // The figure must be painted first: the buttons lie on top of it and are placed from
             // the body and head it returns.
             const PersonPoints pts = paintPerson(p, r, look);
             p.save();
             p.setRenderHint(QPainter::Antialiasing, true);
             p.setPen(Qt::NoPen);
             p.setBrush(QColor(235, 190, 40));
             // Buttons and badge grow with the body, but the lower limit of 1.2 keeps them visible
             // on a small figure.
             const qreal button = std::max<qreal>(1.2, pts.body.width() * 0.09);
             // Starting at 1 puts the buttons at 0.22, 0.44 and 0.66 of the body's height, below
             // the collar. They sit towards the right edge because he faces that way.
             for (int i = 1; i <= 3; ++i)
                 p.drawEllipse(QPointF(pts.body.right() - pts.body.width() * 0.2,
                                       pts.body.top() + pts.body.height() * 0.22 * i),
                               button, button);
             p.drawRect(QRectF(pts.head.center().x() - button,
                               pts.head.top() + pts.head.height() * 0.05, button * 2,
                               button * 1.6));
             p.restore();
         }},
        // A suitcase standing upright with its handle on top, held up by it when carried.
        {QStringLiteral("suitcase"),
         [](QPainter& p, const QRectF& r, const QColor& c) {
             p.save();
             p.setRenderHint(QPainter::Antialiasing, true);
             const qreal w = r.width(), h = r.height();
             p.setBrush(Qt::NoBrush);
             p.setPen(QPen(c.darker(170), std::max<qreal>(2, w * 0.07)));
             // The handle reaches down to 0.22 of the height while the case starts at 0.18, so the
             // case painted over it hides its lower end. In the sentence picture the carrier's
             // hand, at 2355, 1600, falls on its top bar.
             p.drawRoundedRect(QRectF(r.left() + w * 0.35, r.top() + h * 0.02, w * 0.3, h * 0.2),
                               w * 0.06, w * 0.06);
             p.setPen(QPen(c.darker(160), 1));
             p.setBrush(c);
             const QRectF box(r.left(), r.top() + h * 0.18, w, h * 0.82);
             p.drawRoundedRect(box, w * 0.08, w * 0.08);
             p.setPen(QPen(c.darker(140), std::max<qreal>(1.5, w * 0.04)));
             p.drawLine(QPointF(box.left() + w * 0.25, box.top()),
                        QPointF(box.left() + w * 0.25, box.bottom()));
             p.drawLine(QPointF(box.right() - w * 0.25, box.top()),
                        QPointF(box.right() - w * 0.25, box.bottom()));
             p.restore();
         }},
        // A wheelchair seen from the side, facing left: seat and back, the big wheel with its
        // hand rim, a small front wheel, the footrest in front and push handles at the back.
        {QStringLiteral("wheelchair side"),
         [](QPainter& p, const QRectF& r, const QColor& c) {
             p.save();
             p.setRenderHint(QPainter::Antialiasing, true);
             const qreal w = r.width(), h = r.height();
             // Turns fractions of the rectangle into a point, so the frame below can be read as a
             // drawing on a unit square, with y growing downwards.
             auto at = [&](qreal x, qreal y) { return QPointF(r.left() + w * x, r.top() + h * y); };
             const qreal bar = std::max<qreal>(2.5, w * 0.035);
             p.setPen(QPen(c, bar, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
             // The frame is an open line, but drawPath() would fill the area between its ends if a
             // brush were set.
             p.setBrush(Qt::NoBrush);
             QPainterPath frame;
             // This end meets the pusher's hands in the sentence picture: the chair at 600, 1100
             // sized 1700 square has it at 2266, 1134, and his hands come to 2264, 1144.
             frame.moveTo(at(0.98, 0.02));  // the handle
             frame.lineTo(at(0.82, 0.05));
             frame.lineTo(at(0.78, 0.55));  // the back down to the seat
             frame.lineTo(at(0.3, 0.55));   // the seat
             frame.lineTo(at(0.18, 0.85));  // the leg rest
             frame.lineTo(at(0.04, 0.85));  // the footrest
             p.drawPath(frame);
             p.drawLine(at(0.4, 0.55), at(0.3, 0.9));
             p.setPen(QPen(QColor(30, 30, 30), bar * 1.6));
             p.drawLine(at(0.84, 0.02), at(1.0, 0.0));
             p.setPen(QPen(QColor(40, 40, 45), bar * 1.4));
             p.setBrush(Qt::NoBrush);
             const QPointF hub = at(0.6, 0.68);
             // The smaller side decides, so the wheel stays round and inside the rectangle. With
             // its hub at 0.68 of the height, the largest radius of 0.32 brings it down exactly to
             // the bottom edge.
             const qreal rad = std::min(w * 0.32, h * 0.32);
             p.drawEllipse(hub, rad, rad);
             p.setPen(QPen(c.lighter(130), 1));
             p.drawEllipse(hub, rad * 0.82, rad * 0.82);
             for (int i = 0; i < 6; ++i) {
                 // Six spokes, a third of pi or 60 degrees apart. They end at 0.8 of the radius,
                 // just inside the hand rim at 0.82.
                 const qreal a = i * M_PI / 3;
                 p.drawLine(hub, hub + QPointF(std::cos(a) * rad * 0.8, std::sin(a) * rad * 0.8));
             }
             p.setPen(QPen(QColor(40, 40, 45), bar));
             p.setBrush(QColor(70, 70, 75));
             p.drawEllipse(at(0.3, 0.93), h * 0.06, h * 0.06);
             p.setPen(Qt::NoPen);
             p.setBrush(c.darker(120));
             // The cushion comes last because the big wheel rises to about 0.36 of the height,
             // above the seat, and its spokes would otherwise run across it.
             p.drawRoundedRect(QRectF(at(0.3, 0.48), at(0.8, 0.56)), 3, 3);
             p.restore();
         }},
        // A small card ticket: orange with a white stripe.
        {QStringLiteral("ticket"),
         [](QPainter& p, const QRectF& r, const QColor& c) {
             p.setPen(QPen(c.darker(170), 1));
             p.setBrush(c);
             // Half a unit is taken off each side so that the one-unit outline stays inside the
             // rectangle. The stripe drawn next has no pen and runs the full width, over the
             // outline at both ends.
             p.drawRect(r.adjusted(0.5, 0.5, -0.5, -0.5));
             p.setPen(Qt::NoPen);
             p.setBrush(QColor(255, 255, 255));
             p.drawRect(QRectF(r.left(), r.top() + r.height() * 0.4, r.width(), r.height() * 0.2));
         }},
    };
}

}  // namespace tam::content
