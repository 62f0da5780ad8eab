/*
 * Builds a table of named painters, each drawing one small picture of people and the things they
 * move past, sized as fractions of the rectangle it is handed. Small helpers draw the props, and
 * the scene lambdas put them together with figures from paintPerson. Whatever is painted later
 * hides what came before, so the order of calls inside a scene decides what stands in front. The
 * helpers set pen and brush as they go and leave them set, so a scene chooses its own again after
 * calling one. directionsShapes turns the two scene tables into closures that save and restore the
 * painter around a scene.
 */
#include <QLinearGradient>
#include <QPainterPath>

#include "content/kit/People.h"
#include "content/kit/ShapeKit.h"

namespace tam::content {

namespace {

using Who = PersonLook::Who;
using Pose = PersonLook::Pose;

// Everyone here is on the move: standing and back views take a stride.
PersonLook look(Who who, Pose pose, QColor top, bool right = true) {
    // Fields not set here keep the defaults of PersonLook; a scene that needs other trousers, hair
    // or hand positions changes them on the returned copy.
    PersonLook l;
    l.who = who;
    l.pose = pose;
    l.top = top;
    l.facingRight = right;
    // This decides striding for any pose, so Sit, Lie, Walk and ArmsUp get false. A standing
    // figure that must keep its legs together has to switch it off afterwards, as the ladder fall
    // does.
    l.striding = pose == Pose::Stand || pose == Pose::Back;
    // For a woman or girl the lower half takes a darker shade of the top, so the two read as one
    // outfit.
    if (who == Who::Woman || who == Who::Girl) l.bottom = top.darker(120);
    return l;
}

// Short strokes trailing behind a mover, away from the way it goes.
void motionLines(QPainter& p, QPointF from, QPointF way, qreal length) {
    const qreal n = std::hypot(way.x(), way.y());
    // A zero direction has no unit vector; leaving here avoids dividing by zero and draws nothing.
    if (n <= 0) return;
    // d is the unit vector of travel and across is d turned a quarter, so the strokes can be
    // spread sideways whatever the direction.
    const QPointF d(way.x() / n, way.y() / n), across(-d.y(), d.x());
    p.setPen(
        QPen(QColor(60, 60, 60), std::max<qreal>(1.5, length * 0.08), Qt::SolidLine, Qt::RoundCap));
    for (int i = -1; i <= 1; ++i) {
        // The two outer strokes start a little further back than the middle one. With way (0, 1)
        // and length 10 they start at from + (3.5, -2), from, and from + (-3.5, -2), and each runs
        // 10 units up, against the movement.
        const QPointF a = from + across * (i * length * 0.35) - d * (std::abs(i) * length * 0.2);
        p.drawLine(a, a - d * length);
    }
}

// A dashed way with an arrowhead at its end: where someone goes.
void wayArrow(QPainter& p, const QPainterPath& way, const QColor& c, qreal width) {
    // Without this a brush left by an earlier shape would fill the area between a curved way and
    // its chord.
    p.setBrush(Qt::NoBrush);
    QPen pen(c, width, Qt::DashLine, Qt::RoundCap);
    p.setPen(pen);
    p.drawPath(way);
    const QPointF tip = way.pointAtPercent(1.0);
    // The heading of the arrow comes from the last 7 percent of the way, so on a curve it follows
    // the end and not the line from start to finish.
    const QPointF back = way.pointAtPercent(0.93);
    // The lower bound keeps the division defined when both points coincide; d is then zero and the
    // head shrinks to a point.
    const qreal n = std::max<qreal>(1e-6, std::hypot(tip.x() - back.x(), tip.y() - back.y()));
    const QPointF d((tip.x() - back.x()) / n, (tip.y() - back.y()) / n), across(-d.y(), d.x());
    // The head scales with the line. For a width of 2 it is 6.4: the point lies 2.56 beyond the
    // end of the way, the base 6.4 behind it and 4.48 to either side.
    const qreal head = width * 3.2;
    QPainterPath arrow;
    arrow.moveTo(tip + d * head * 0.4);
    arrow.lineTo(tip - d * head + across * head * 0.7);
    arrow.lineTo(tip - d * head - across * head * 0.7);
    arrow.closeSubpath();
    // The dashed pen must go before the head is filled, or it would outline the triangle in
    // dashes.
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawPath(arrow);
}

// A small house of the town: wall, roof and windows.
void townHouse(QPainter& p, const QRectF& r, const QColor& wall, const QColor& roofColour) {
    QPainterPath roof;
    // The eaves stick out 8 percent of the width on both sides, so the roof reaches beyond r;
    // leave room for that when setting houses side by side.
    roof.moveTo(r.left() - r.width() * 0.08, r.top() + r.height() * 0.42);
    roof.lineTo(r.center().x(), r.top());
    roof.lineTo(r.right() + r.width() * 0.08, r.top() + r.height() * 0.42);
    roof.closeSubpath();
    p.setPen(QPen(roofColour.darker(150), 1));
    p.setBrush(roofColour);
    p.drawPath(roof);
    p.setPen(QPen(wall.darker(150), 1));
    p.setBrush(wall);
    // The wall starts at 0.42, the height of the eaves, so roof and wall meet without a gap.
    p.drawRect(part(r, 0, 0.42, 1, 0.58));
    p.setBrush(QColor(170, 210, 240));
    p.drawRect(part(r, 0.15, 0.52, 0.28, 0.18));
    p.drawRect(part(r, 0.57, 0.52, 0.28, 0.18));
    p.setBrush(QColor(120, 70, 40));
    p.drawRect(part(r, 0.4, 0.76, 0.2, 0.24));
}

// A church: its nave with a round window and its tower with a tall spire and a cross.
void church(QPainter& p, const QRectF& r) {
    const QColor stone(215, 205, 185);
    p.setPen(QPen(stone.darker(160), 1));
    p.setBrush(stone);
    // The nave and its roof come first because the tower, painted next, overlaps their left end.
    p.drawRect(part(r, 0.4, 0.55, 0.6, 0.45));
    QPainterPath roof;
    roof.moveTo(at(r, 0.36, 0.58));
    roof.lineTo(at(r, 0.7, 0.38));
    roof.lineTo(at(r, 1.04, 0.58));
    roof.closeSubpath();
    p.setBrush(QColor(110, 110, 125));
    p.drawPath(roof);
    p.setBrush(stone);
    p.drawRect(part(r, 0.0, 0.38, 0.36, 0.62));
    QPainterPath spire;
    spire.moveTo(at(r, -0.04, 0.4));
    spire.lineTo(at(r, 0.18, 0.06));
    spire.lineTo(at(r, 0.4, 0.4));
    spire.closeSubpath();
    p.setBrush(QColor(90, 95, 115));
    p.drawPath(spire);
    p.setPen(QPen(QColor(60, 60, 60), std::max<qreal>(1.2, r.width() * 0.025)));
    // The cross rises to -0.02, slightly above the top of r, and the spire and nave roof reach
    // 0.04 past the sides, so r is not a strict bound for this shape.
    p.drawLine(at(r, 0.18, 0.06), at(r, 0.18, -0.02));
    p.drawLine(at(r, 0.13, 0.015), at(r, 0.23, 0.015));
    p.setPen(QPen(stone.darker(160), 1));
    p.setBrush(QColor(60, 50, 45));
    // Qt counts angles in sixteenths of a degree, so 0 to 180 * 16 is the upper half of the
    // ellipse. That half spans 0.7 to 0.95, and the rectangle below carries the doorway on down to
    // the ground at 1.0.
    p.drawChord(part(r, 0.1, 0.7, 0.16, 0.5), 0, 180 * 16);
    p.drawRect(part(r, 0.1, 0.95, 0.16, 0.05));
    p.setBrush(QColor(170, 210, 240));
    p.drawEllipse(part(r, 0.62, 0.64, 0.16, 0.14));
}

// The rails are inset 0.15 of the width at the foot and 0.3 at the top, so the ladder narrows
// upwards as if it leaned away from the viewer.
void ladder(QPainter& p, const QRectF& r) {
    const QColor wood(170, 120, 60);
    p.setPen(
        QPen(wood.darker(140), std::max<qreal>(3, r.width() * 0.07), Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(r.left() + r.width() * 0.15, r.bottom()),
               QPointF(r.left() + r.width() * 0.3, r.top()));
    p.drawLine(QPointF(r.right() - r.width() * 0.15, r.bottom()),
               QPointF(r.right() - r.width() * 0.3, r.top()));
    p.setPen(QPen(wood, std::max<qreal>(2, r.width() * 0.05)));
    // Starting at 1 and stopping before 8 gives seven rungs, with none at the very ends of the
    // rails.
    for (int i = 1; i < 8; ++i) {
        // The divisor is 8.0 because a whole-number division would make t zero for every rung.
        const qreal t = i / 8.0;
        const qreal y = r.bottom() - r.height() * t;
        // The inset follows the same slope as the rails, so the rungs end on them: at i = 4, t is
        // 0.5 and the rung runs from 0.225 to 0.775 of the width. Change the rails and these
        // factors must change too.
        p.drawLine(QPointF(r.left() + r.width() * (0.15 + 0.15 * t), y),
                   QPointF(r.right() - r.width() * (0.15 + 0.15 * t), y));
    }
}

// The crown reaches down to 0.55 and the trunk starts at 0.45, so painting the crown second hides
// the top of the trunk.
void tree(QPainter& p, const QRectF& r) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(120, 80, 45));
    p.drawRect(part(r, 0.4, 0.45, 0.2, 0.55));
    p.setPen(QPen(QColor(40, 110, 40), 1));
    p.setBrush(QColor(70, 150, 60));
    p.drawEllipse(part(r, 0.05, 0.0, 0.9, 0.55));
}

// A house front with its door, open or shut.
QRectF house(QPainter& p, const QRectF& r, const QColor& wall, bool open) {
    QPainterPath roof;
    roof.moveTo(r.left(), r.top() + r.height() * 0.3);
    roof.lineTo(r.center().x(), r.top());
    roof.lineTo(r.right(), r.top() + r.height() * 0.3);
    roof.closeSubpath();
    p.setPen(QPen(QColor(120, 40, 30), 1));
    p.setBrush(QColor(180, 60, 45));
    p.drawPath(roof);
    p.setPen(QPen(wall.darker(150), 1));
    p.setBrush(wall);
    p.drawRect(part(r, 0.05, 0.3, 0.9, 0.7));
    // The door is returned in the painter's coordinates, so that a scene can fit a person into it
    // without repeating these fractions.
    const QRectF door = part(r, 0.33, 0.5, 0.34, 0.5);
    p.setBrush(open ? QColor(40, 30, 25) : QColor(60, 100, 170));
    p.drawRect(door);
    // An open door shows a dark inside, and its leaf becomes a narrow strip on the right, a
    // quarter of the door wide, as if seen nearly edge on.
    if (open) {
        p.setBrush(QColor(60, 100, 170));
        p.drawRect(QRectF(door.right(), door.top(), door.width() * 0.25, door.height()));
    }
    p.setBrush(QColor(170, 210, 240));
    p.drawRect(part(r, 0.1, 0.38, 0.18, 0.16));
    p.drawRect(part(r, 0.72, 0.38, 0.18, 0.16));
    return door;
}

// A bus seen from the side, its door at the given fraction of its width.
QRectF bus(QPainter& p, const QRectF& r, const QColor& c, qreal doorAt) {
    p.setPen(QPen(c.darker(160), 2));
    p.setBrush(c);
    p.drawRoundedRect(part(r, 0, 0.05, 1, 0.8), 8, 8);
    for (int i = 0; i < 6; ++i) {
        const qreal x = 0.04 + 0.16 * i;
        // Leaves out the window that would collide with the door. Windows begin at 0.04, 0.2, 0.36
        // and so on: a door at 0.05 drops the first, and a door at 0.5 drops the one at 0.52,
        // while the one at 0.36 ends at 0.48 and stays.
        if (std::abs(x - doorAt) < 0.1) continue;
        p.setBrush(QColor(170, 210, 240));
        p.drawRect(part(r, x, 0.15, 0.12, 0.3));
    }
    const QRectF door = part(r, doorAt, 0.15, 0.13, 0.68);
    p.setBrush(QColor(50, 50, 55));
    p.drawRect(door);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(30, 30, 30));
    // Both radii come from the height, so the wheels stay round however long the bus is.
    for (qreal x : {0.28, 0.85})
        p.drawEllipse(QPointF(r.left() + r.width() * x, r.top() + r.height() * 0.86),
                      r.height() * 0.12, r.height() * 0.12);
    return door;
}

// The headboard and pillow are on the left, so a sleeper's head belongs there. The cover is
// painted after the pillow and overlaps its end, and the foot post comes last to stand in front of
// the cover.
void bed(QPainter& p, const QRectF& r) {
    p.setPen(QPen(QColor(100, 60, 30), 2));
    p.setBrush(QColor(150, 95, 50));
    p.drawRect(part(r, 0, 0.2, 0.08, 0.8));
    p.drawRect(part(r, 0, 0.6, 1, 0.22));
    p.setBrush(QColor(250, 250, 250));
    p.drawRoundedRect(part(r, 0.08, 0.45, 0.22, 0.16), 4, 4);
    p.setBrush(QColor(90, 130, 210));
    p.drawRect(part(r, 0.26, 0.5, 0.74, 0.14));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(100, 60, 30));
    p.drawRect(part(r, 0.92, 0.55, 0.08, 0.45));
}

// The zebra's white bars, one after another from kerb to kerb.
// A bed seen from the side with its cover thrown back in a heap at the foot.
void unmadeBed(QPainter& p, const QRectF& r) {
    // Frame, headboard, pillow and foot post use the same fractions as in bed, so the two beds
    // match; keep them in step.
    p.setPen(QPen(QColor(100, 60, 30), 2));
    p.setBrush(QColor(150, 95, 50));
    p.drawRect(part(r, 0, 0.2, 0.08, 0.8));
    p.drawRect(part(r, 0, 0.6, 1, 0.22));
    p.setBrush(QColor(250, 250, 250));
    p.drawRoundedRect(part(r, 0.08, 0.45, 0.22, 0.16), 4, 4);
    p.setPen(QPen(QColor(60, 90, 170), 1));
    p.setBrush(QColor(90, 130, 210));
    // The heap starts at 0.68, which leaves the middle of the bed free for someone to sit on.
    p.drawRoundedRect(part(r, 0.68, 0.4, 0.26, 0.22), 6, 6);
    p.drawRoundedRect(part(r, 0.74, 0.3, 0.2, 0.16), 6, 6);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(100, 60, 30));
    p.drawRect(part(r, 0.92, 0.55, 0.08, 0.45));
}

// Six bars, each 0.1 high, at a spacing of 0.165: the first starts at 0.02 and the last ends at
// 0.945. They span the full width of r, so the caller sets how wide the crossing is.
void stripes(QPainter& p, const QRectF& r) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(245, 245, 245));
    for (int i = 0; i < 6; ++i) p.drawRect(part(r, 0.0, 0.02 + 0.165 * i, 1.0, 0.1));
}

using Painter = void (*)(QPainter&, const QRectF&, const QColor&);

// The entries are plain function pointers, so these lambdas must not capture anything; whatever
// they need comes in through the arguments. The names become part of the lookup key and are read
// as Latin-1. In this table the colour c tints the bus, while the other scenes keep fixed colours.
const std::pair<const char*, Painter> kScenes[] = {
    {"going up",
     [](QPainter& p, const QRectF& r, const QColor& c) {
         p.setPen(QPen(QColor(150, 150, 150), 1));
         p.setBrush(QColor(220, 210, 190));
         p.drawRect(part(r, 0.6, 0.0, 0.4, 1.0));
         ladder(p, part(r, 0.05, 0.0, 0.8, 1.0));
         // She is painted after the ladder, so that with her back to us she is between the viewer
         // and the rungs.
         paintPerson(p, part(r, 0.15, 0.15, 0.55, 0.6),
                     look(Who::Woman, Pose::Back, QColor(200, 60, 90)));
     }},
    {"coming down",
     [](QPainter& p, const QRectF& r, const QColor& c) {
         // A flight of steps climbing to the right, the man halfway down it facing out: one
         // foot on his step, the other still on the step above, his body leaning downhill.
         p.setPen(QPen(QColor(120, 120, 120), 1));
         // Every step reaches to the right edge and down to the ground, and the next, higher and
         // darker one covers part of it. The step for k begins at 0.14 * k with its tread at 1 -
         // 0.11 * (k + 1), so k = 2 gives a tread from 0.28 to 0.42 at height 0.67.
         for (int k = 0; k < 7; ++k) {
             p.setBrush(QColor(205 - k * 7, 200 - k * 7, 190 - k * 7));
             p.drawRect(part(r, 0.14 * k, 1.0 - 0.11 * (k + 1), 1.0 - 0.14 * k, 0.11 * (k + 1)));
         }
         p.save();
         // This is the middle of the third tread, and also the height of the bottom of his box, so
         // he stands on that step. Move the stairs and both must move.
         const QPointF foot = at(r, 0.35, 0.67);
         p.translate(foot);
         // Turning about the foot keeps it on the step. Negative angles turn anticlockwise in Qt,
         // which leans him left, down the stairs.
         p.rotate(-6);
         p.translate(-foot);
         paintPerson(p, part(r, 0.21, 0.0, 0.46, 0.67),
                     look(Who::Man, Pose::Stand, QColor(60, 120, 200)));
         // The tilt has to be undone here, or the arrow would be turned along with the man.
         p.restore();
         wayArrow(
             p,
             [&] {
                 QPainterPath w;
                 w.moveTo(at(r, 0.94, 0.12));
                 w.lineTo(at(r, 0.74, 0.3));
                 return w;
             }(),
             QColor(40, 40, 160), std::max<qreal>(1.5, r.width() * 0.025));
     }},
    {"going away",
     [](QPainter& p, const QRectF& r, const QColor& c) {
         QPainterPath road;
         road.moveTo(r.left(), r.bottom());
         // The road narrows from the full width at the bottom to 0.16 of it near the top, which
         // gives the depth he walks into.
         road.lineTo(r.left() + r.width() * 0.42, r.top() + r.height() * 0.05);
         road.lineTo(r.left() + r.width() * 0.58, r.top() + r.height() * 0.05);
         road.lineTo(r.right(), r.bottom());
         road.closeSubpath();
         p.setPen(Qt::NoPen);
         p.setBrush(QColor(200, 180, 140));
         p.drawPath(road);
         paintPerson(p, part(r, 0.25, 0.3, 0.5, 0.55),
                     look(Who::Man, Pose::Back, QColor(40, 140, 90)));
     }},
    {"going through",
     [](QPainter& p, const QRectF& r, const QColor& c) {
         p.setPen(QPen(QColor(60, 110, 50), 1));
         p.setBrush(QColor(90, 150, 70));
         // The ellipse is twice as high as r, so its centre lies on the bottom edge and the upper
         // half makes a hill standing flat on the ground. The tunnel mouth works the same way:
         // 0.25 plus half of 1.5 is again 1.0.
         p.drawChord(part(r, 0.0, 0.0, 1.0, 2.0), 0, 180 * 16);
         p.setBrush(QColor(30, 30, 35));
         p.drawChord(part(r, 0.2, 0.25, 0.6, 1.5), 0, 180 * 16);
         paintPerson(p, part(r, 0.33, 0.35, 0.34, 0.62),
                     look(Who::Woman, Pose::Back, QColor(240, 200, 60)));
     }},
    {"coming across",
     [](QPainter& p, const QRectF& r, const QColor& c) {
         // A road between two pavements, the zebra crossing from kerb to kerb, a beacon on
         // each side; the couple half way across, walking towards the viewer.
         p.setPen(Qt::NoPen);
         p.setBrush(QColor(195, 195, 190));
         p.drawRect(part(r, 0, 0, 1, 0.2));
         p.drawRect(part(r, 0, 0.84, 1, 0.16));
         p.setBrush(QColor(85, 85, 90));
         p.drawRect(part(r, 0, 0.2, 1, 0.64));
         p.setBrush(QColor(150, 150, 150));
         p.drawRect(part(r, 0, 0.2, 1, 0.02));
         p.drawRect(part(r, 0, 0.82, 1, 0.02));
         // The crossing fills 0.22 to 0.82, exactly the space between the two kerb lines painted
         // above.
         stripes(p, part(r, 0.22, 0.22, 0.56, 0.6));
         for (qreal x : {0.12, 0.86}) {
             // The left beacon is set high and the right one low, which puts them on the far and
             // the near side of the road.
             const qreal y = x < 0.5 ? 0.02 : 0.64;
             p.setBrush(QColor(30, 30, 30));
             p.drawRect(part(r, x - 0.01, y + 0.06, 0.02, 0.3));
             p.setBrush(QColor(250, 250, 250));
             for (int i = 0; i < 3; ++i)
                 p.drawRect(part(r, x - 0.01, y + 0.1 + 0.08 * i, 0.02, 0.04));
             p.setBrush(QColor(250, 160, 20));
             p.drawEllipse(at(r, x, y + 0.06), r.width() * 0.03, r.width() * 0.03);
         }
         // Both boxes end at 0.8, so the two walk on one ground line although she is slightly
         // shorter.
         paintPerson(p, part(r, 0.27, 0.2, 0.22, 0.6),
                     look(Who::Man, Pose::Stand, QColor(200, 80, 40)));
         paintPerson(p, part(r, 0.5, 0.23, 0.21, 0.57),
                     look(Who::Woman, Pose::Stand, QColor(80, 90, 200)));
     }},
    {"going in",
     [](QPainter& p, const QRectF& r, const QColor& c) {
         const QRectF door = house(p, r, QColor(235, 220, 180), true);
         paintPerson(
             p, door.adjusted(door.width() * 0.05, -door.height() * 0.1, -door.width() * 0.05, 0),
             look(Who::Woman, Pose::Back, QColor(220, 70, 70)));
     }},
    {"coming out",
     [](QPainter& p, const QRectF& r, const QColor& c) {
         const QRectF door = house(p, r, QColor(210, 225, 200), true);
         paintPerson(p,
                     door.adjusted(-door.width() * 0.1, -door.height() * 0.05, door.width() * 0.1,
                                   door.height() * 0.05),
                     look(Who::Woman, Pose::Stand, QColor(140, 60, 160)));
     }},
    {"going under",
     [](QPainter& p, const QRectF& r, const QColor& c) {
         p.setPen(QPen(QColor(120, 110, 100), 1));
         p.setBrush(QColor(170, 160, 145));
         QPainterPath bridge;
         bridge.addRect(part(r, 0.0, 0.0, 1.0, 0.6));
         QPainterPath arch;
         arch.addEllipse(part(r, 0.15, 0.2, 0.7, 1.0));
         // Subtracting the arch leaves a real hole, so whatever lies behind the picture shows
         // through it; painting the arch over the wall would need a colour for that.
         p.drawPath(bridge.subtracted(arch));
         paintPerson(p, part(r, 0.36, 0.4, 0.28, 0.58),
                     look(Who::Woman, Pose::Back, QColor(60, 160, 200)));
     }},
    {"going in front",
     [](QPainter& p, const QRectF& r, const QColor& c) {
         // She walks away from us along the path that passes in front of the trunk, her
         // back turned, hiding the trunk as she goes by it.
         tree(p, part(r, 0.0, 0.0, 1.0, 0.8));
         QPainterPath path;
         path.moveTo(at(r, 0.0, 1.0));
         path.quadTo(at(r, 0.45, 0.86), at(r, 1.0, 0.74));
         p.setPen(QPen(QColor(215, 190, 140), r.width() * 0.16, Qt::SolidLine, Qt::RoundCap));
         // The brush still holds the green of the crown, and it would fill the area under the
         // curved path.
         p.setBrush(Qt::NoBrush);
         p.drawPath(path);
         wayArrow(
             p,
             [&] {
                 QPainterPath w;
                 w.moveTo(at(r, 0.05, 0.97));
                 w.quadTo(at(r, 0.45, 0.84), at(r, 0.95, 0.74));
                 return w;
             }(),
             QColor(200, 40, 40), std::max<qreal>(1.5, r.width() * 0.025));
         p.save();
         // The pivot is the middle of the bottom of her box, 0.28 + 0.22 across and 0.3 + 0.58
         // down, so the clockwise lean to the right does not shift her feet.
         const QPointF foot = at(r, 0.5, 0.88);
         p.translate(foot);
         p.rotate(7);
         p.translate(-foot);
         paintPerson(p, part(r, 0.28, 0.3, 0.44, 0.58),
                     look(Who::Woman, Pose::Back, QColor(230, 120, 30)));
         p.restore();
         // The streaks are drawn after the restore, so the direction given here is not turned by
         // her lean.
         motionLines(p, at(r, 0.22, 0.55), QPointF(1, -0.2), r.width() * 0.15);
     }},
    {"going behind",
     [](QPainter& p, const QRectF& r, const QColor& c) {
         // The man has to come before the tree. tree() is not used because here the trunk, from
         // 0.25 to 0.55, lies on top of the crown and off centre, so that part of him still shows.
         paintPerson(p, part(r, 0.32, 0.35, 0.45, 0.65),
                     look(Who::Man, Pose::Walk, QColor(70, 70, 160)));
         // The trunk hides him in part.
         p.setPen(Qt::NoPen);
         p.setBrush(QColor(40, 110, 40));
         p.drawEllipse(part(r, 0.0, 0.0, 0.9, 0.5));
         p.setBrush(QColor(120, 80, 45));
         p.drawRect(part(r, 0.25, 0.4, 0.3, 0.6));
     }},
    {"going over",
     [](QPainter& p, const QRectF& r, const QColor& c) {
         // Climbing over the fence away from us: a foot on the lower rail, the other lifted
         // up to the top one, both hands on it; the arc shows the way over.
         const QColor wood(160, 110, 60);
         p.setPen(QPen(wood.darker(150), 1));
         p.setBrush(wood);
         for (int i = 0; i < 5; ++i) p.drawRect(part(r, 0.05 + 0.19 * i, 0.55, 0.08, 0.45));
         p.drawRect(part(r, 0.0, 0.62, 1.0, 0.07));
         p.drawRect(part(r, 0.0, 0.82, 1.0, 0.07));
         PersonLook man = look(Who::Man, Pose::Back, QColor(200, 50, 50));
         // The hands are given relative to his own box. A height of 0.8 there is 0.1 + 0.72 * 0.8
         // = 0.676 of the scene, which lies on the top rail between 0.62 and 0.69; change the box
         // or the rail and the grip is lost.
         man.leftHandAt = QPointF(0.08, 0.8);
         man.rightHandAt = QPointF(0.92, 0.8);
         paintPerson(p, part(r, 0.3, 0.1, 0.4, 0.72), man);
         wayArrow(
             p,
             [&] {
                 QPainterPath w;
                 w.moveTo(at(r, 0.12, 0.56));
                 w.cubicTo(at(r, 0.1, 0.0), at(r, 0.9, 0.0), at(r, 0.88, 0.5));
                 return w;
             }(),
             QColor(40, 40, 160), std::max<qreal>(1.5, r.width() * 0.022));
     }},
    {"getting up",
     [](QPainter& p, const QRectF& r, const QColor& c) {
         // Out of bed: the cover thrown back to the foot, he sits on the edge of the mattress
         // with his feet on the floor, stretching his arms up.
         unmadeBed(p, part(r, 0.0, 0.3, 1.0, 0.7));
         PersonLook man = look(Who::Man, Pose::Sit, QColor(120, 170, 230));
         // The same colour above and below makes the clothes read as pyjamas.
         man.bottom = QColor(120, 170, 230);
         man.leftHandAt = QPointF(0.02, 0.04);
         man.rightHandAt = QPointF(0.98, 0.04);
         paintPerson(p, part(r, 0.3, 0.18, 0.28, 0.82), man);
     }},
    {"getting on",
     [](QPainter& p, const QRectF& r, const QColor& c) {
         const QRectF door = bus(p, r, c, 0.05);
         // The box is centred on the door, a tenth wider on either side, and ends 5 percent of the
         // door's height below it. Because it is built from the returned rectangle, it follows the
         // door if doorAt changes.
         paintPerson(p,
                     QRectF(door.left() - door.width() * 0.1, door.top() + door.height() * 0.1,
                            door.width() * 1.2, door.height() * 0.95),
                     look(Who::Woman, Pose::Back, QColor(240, 200, 60)));
         paintPerson(p, part(r, 0.16, 0.3, 0.14, 0.7),
                     look(Who::Man, Pose::Back, QColor(60, 140, 80)));
     }},
    {"getting off",
     [](QPainter& p, const QRectF& r, const QColor& c) {
         const QRectF door = bus(p, r, c, 0.5);
         paintPerson(p,
                     QRectF(door.left() - door.width() * 0.1, door.top() + door.height() * 0.1,
                            door.width() * 1.2, door.height() * 0.95),
                     look(Who::Man, Pose::Stand, QColor(200, 90, 40)));
         paintPerson(p, part(r, 0.66, 0.38, 0.13, 0.62),
                     look(Who::Girl, Pose::Stand, QColor(160, 60, 160)));
     }},
    {"going to bed",
     [](QPainter& p, const QRectF& r, const QColor& c) {
         // Night at the window, moon and stars; he lies in bed in his pyjamas, his head on the
         // pillow, pulling the cover up to his chin.
         const QRectF window = part(r, 0.56, 0.02, 0.36, 0.36);
         p.setPen(QPen(QColor(240, 240, 240), 3));
         p.setBrush(QColor(25, 35, 90));
         p.drawRect(window);
         p.setPen(Qt::NoPen);
         p.setBrush(QColor(250, 240, 160));
         p.drawEllipse(QRectF(window.left() + window.width() * 0.55,
                              window.top() + window.height() * 0.15, window.width() * 0.25,
                              window.width() * 0.25));
         // The second disc has the colour of the sky and sits a little to the right and higher,
         // cutting the full moon to a crescent. It must match the window's brush, or it would show
         // as a disc of its own.
         p.setBrush(QColor(25, 35, 90));
         p.drawEllipse(QRectF(window.left() + window.width() * 0.63,
                              window.top() + window.height() * 0.1, window.width() * 0.22,
                              window.width() * 0.22));
         p.setBrush(QColor(255, 255, 220));
         for (const QPointF f : {QPointF(0.15, 0.25), QPointF(0.35, 0.6), QPointF(0.3, 0.2),
                                 QPointF(0.75, 0.75)})
             p.drawEllipse(QPointF(window.left() + window.width() * f.x(),
                                   window.top() + window.height() * f.y()),
                           2, 2);
         p.setPen(QPen(QColor(240, 240, 240), 2));
         p.drawLine(QPointF(window.center().x(), window.top()),
                    QPointF(window.center().x(), window.bottom()));
         const QRectF frame = part(r, 0.0, 0.3, 1.0, 0.7);
         bed(p, frame);
         PersonLook man = look(Who::Man, Pose::Lie, QColor(150, 200, 240));
         man.bottom = QColor(150, 200, 240);
         // He goes between the bed and the second cover: over the pillow and the flat cover that
         // bed paints, and under the one that follows.
         paintPerson(p, part(r, 0.07, 0.5, 0.86, 0.2), man);
         // The cover over him up to the chin, its white turned-down edge in his hand.
         const QRectF cover = part(r, 0.19, 0.545, 0.79, 0.21);
         p.setPen(QPen(QColor(60, 90, 170), 1.5));
         p.setBrush(QColor(90, 130, 210));
         p.drawRoundedRect(cover, 6, 6);
         p.setBrush(QColor(245, 245, 250));
         p.drawRoundedRect(QRectF(cover.left(), cover.top(), cover.width() * 0.09, cover.height()),
                           4, 4);
         p.setPen(QPen(QColor(200, 150, 120), 1));
         p.setBrush(QColor(240, 200, 165));
         p.drawEllipse(QPointF(cover.left() + cover.width() * 0.05, cover.top() + 2),
                       r.height() * 0.035, r.height() * 0.035);
     }},
    {"going to town",
     [](QPainter& p, const QRectF& r, const QColor& c) {
         // The town ahead: houses with their roofs and windows round a church with its
         // spire, the road leading there, a signpost pointing the way, the family walking.
         QPainterPath road;
         road.moveTo(at(r, 0.0, 1.0));
         road.lineTo(at(r, 0.7, 0.62));
         road.lineTo(at(r, 0.78, 0.66));
         road.lineTo(at(r, 0.5, 1.0));
         road.closeSubpath();
         p.setPen(Qt::NoPen);
         p.setBrush(QColor(200, 180, 140));
         p.drawPath(road);
         // The church and the houses on either side of it all end at 0.62 and share a ground line.
         // The third house ends at 0.82 and is painted last, so it stands in front of them.
         church(p, part(r, 0.72, 0.0, 0.17, 0.62));
         townHouse(p, part(r, 0.6, 0.28, 0.11, 0.34), QColor(240, 225, 190), QColor(190, 70, 50));
         townHouse(p, part(r, 0.89, 0.22, 0.1, 0.4), QColor(230, 200, 170), QColor(160, 60, 45));
         townHouse(p, part(r, 0.8, 0.52, 0.1, 0.3), QColor(245, 240, 225), QColor(200, 90, 50));
         // townHouse leaves an outline pen behind, which the signpost should not have.
         p.setPen(Qt::NoPen);
         p.setBrush(QColor(120, 80, 45));
         p.drawRect(part(r, 0.52, 0.05, 0.025, 0.9));
         QPainterPath arrow;
         const QRectF a = part(r, 0.45, 0.08, 0.2, 0.14);
         arrow.moveTo(a.left(), a.top());
         // The board is a rectangle whose last quarter runs to a point on the right, towards the
         // town.
         arrow.lineTo(a.right() - a.width() * 0.25, a.top());
         arrow.lineTo(a.right(), a.center().y());
         arrow.lineTo(a.right() - a.width() * 0.25, a.bottom());
         arrow.lineTo(a.left(), a.bottom());
         arrow.closeSubpath();
         p.setBrush(QColor(250, 250, 250));
         p.setPen(QPen(QColor(40, 40, 40), 1));
         p.drawPath(arrow);
         // The three boxes differ in height but all end at 1.0, so the family stands on one line.
         paintPerson(p, part(r, 0.08, 0.15, 0.13, 0.85),
                     look(Who::Man, Pose::Back, QColor(90, 90, 170)));
         paintPerson(p, part(r, 0.22, 0.22, 0.12, 0.78),
                     look(Who::Woman, Pose::Back, QColor(200, 80, 120)));
         paintPerson(p, part(r, 0.35, 0.4, 0.1, 0.6),
                     look(Who::Boy, Pose::Back, QColor(60, 160, 80)));
     }},
    {"going home",
     [](QPainter& p, const QRectF& r, const QColor& c) {
         house(p, part(r, 0.2, 0.0, 0.8, 0.8), QColor(240, 225, 190), false);
         QPainterPath path;
         // The far end of the path lies at the doorstep: the house fills 0.2 to 1.0 across and
         // ends at 0.8, so its door runs from 0.464 to 0.736, and the path's 0.49 to 0.69 falls
         // inside that.
         path.moveTo(at(r, 0.02, 1.0));
         path.lineTo(at(r, 0.49, 0.8));
         path.lineTo(at(r, 0.69, 0.8));
         path.lineTo(at(r, 0.36, 1.0));
         path.closeSubpath();
         p.setPen(Qt::NoPen);
         p.setBrush(QColor(200, 180, 140));
         p.drawPath(path);
         paintPerson(p, part(r, 0.0, 0.4, 0.3, 0.6),
                     look(Who::Man, Pose::Back, QColor(170, 60, 60)));
     }},
};

// The sentence pictures' own scenes.
const std::pair<const char*, Painter> kSentenceScenes[] = {
    // Falling (coming) down the ladder: his feet have slipped off the rungs, one hand still
    // grips one, the streaks above him show that he drops.
    {"falling from ladder",
     [](QPainter& p, const QRectF& r, const QColor& c) {
         p.setPen(QPen(QColor(150, 150, 150), 1));
         p.setBrush(QColor(225, 215, 195));
         p.drawRect(part(r, 0.62, 0.0, 0.38, 1.0));
         ladder(p, part(r, 0.38, 0.0, 0.34, 1.0));
         PersonLook man = look(Who::Man, Pose::Stand, c);
         // look turns the stride on for a standing pose, and a falling man must not appear to
         // walk.
         man.striding = false;
         // Values outside 0 to 1 reach beyond his box. This hand lies a quarter of a box width
         // past the right side, towards the ladder.
         man.rightHandAt = QPointF(1.25, 0.05);
         man.leftHandAt = QPointF(-0.15, 0.1);
         p.save();
         const QPointF mid = at(r, 0.42, 0.5);
         p.translate(mid);
         // The anticlockwise turn tips his upper body to the left, away from the ladder.
         p.rotate(-22);
         p.translate(-mid);
         paintPerson(p, part(r, 0.31, 0.22, 0.22, 0.58), man);
         p.restore();
         // The movement is straight down, so the streaks run upwards; being drawn after the
         // restore, they stay vertical while he tilts.
         motionLines(p, at(r, 0.22, 0.3), QPointF(0, 1), r.height() * 0.12);
         motionLines(p, at(r, 0.36, 0.18), QPointF(0, 1), r.height() * 0.1);
     }},
    // Diving in: in the air above the water, head first with the arms stretched out before
    // him, streaks behind him and the splash where his hands meet the water.
    {"diving in",
     [](QPainter& p, const QRectF& r, const QColor& c) {
         p.setPen(QPen(QColor(150, 150, 150), 1));
         p.setBrush(QColor(215, 205, 185));
         p.drawRect(part(r, 0.0, 0.5, 0.22, 0.5));
         PersonLook man = look(Who::Man, Pose::ArmsUp, c);
         man.bottom = c.darker(140);
         // The negative height puts both hands above his head, so once he is turned over they go
         // first.
         man.leftHandAt = QPointF(0.38, -0.1);
         man.rightHandAt = QPointF(0.62, -0.1);
         p.save();
         const QPointF mid = at(r, 0.46, 0.27);
         p.translate(mid);
         // A turn of 130 degrees clockwise points his head to the right and 40 degrees below
         // level. The hands are 0.3 of the scene's height from the pivot, which brings them down
         // to about 0.27 + 0.3 * 0.643 = 0.46, just above the splash at 0.48.
         p.rotate(130);
         p.translate(-mid);
         paintPerson(p,
                     QRectF(mid.x() - r.height() * 0.1, mid.y() - r.height() * 0.25,
                            r.height() * 0.2, r.height() * 0.5),
                     man);
         p.restore();
         motionLines(p, at(r, 0.34, 0.1), QPointF(1, 0.9), r.height() * 0.1);
         p.setPen(QPen(QColor(255, 255, 255), std::max<qreal>(1.5, r.width() * 0.006)));
         p.setBrush(QColor(220, 240, 255));
         p.drawEllipse(part(r, 0.58, 0.48, 0.22, 0.06));
         for (int i = 0; i < 7; ++i) {
             // t runs from -1 to 1, and 1 - t * t makes an arch of drops: the outer ones lie at
             // 0.47, the middle one at 0.33, centred on the splash at 0.69.
             const qreal t = (i - 3) / 3.0;
             p.drawEllipse(at(r, 0.69 + t * 0.1, 0.47 - (1 - t * t) * 0.14), r.width() * 0.01,
                           r.width() * 0.015);
         }
     }},
    // Crawling on hands and knees, seen from the side, going to the left: the back level,
    // the arms straight down to the hands, the thighs down to the knees, the shins behind.
    {"crawling",
     [](QPainter& p, const QRectF& r, const QColor& c) {
         const QColor skin(240, 200, 165), hair(90, 60, 30), legs = c.darker(130);
         const qreal limbW = std::max<qreal>(3, r.height() * 0.13);
         // The line is drawn twice, first darker and 1.5 wider, so a dark rim of 0.75 remains on
         // both sides. Round caps close the joints where two limbs meet.
         auto limbLine = [&](QPointF a, QPointF b, const QColor& colour, qreal width) {
             p.setPen(QPen(colour.darker(130), width + 1.5, Qt::SolidLine, Qt::RoundCap));
             p.drawLine(a, b);
             p.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap));
             p.drawLine(a, b);
         };
         const QPointF shoulder = at(r, 0.32, 0.38), hip = at(r, 0.68, 0.4);
         // The far arm and leg, a little behind.
         limbLine(at(r, 0.36, 0.4), at(r, 0.3, 0.94), c.darker(115), limbW * 0.8);
         limbLine(at(r, 0.66, 0.45), at(r, 0.64, 0.93), legs.darker(115), limbW);
         limbLine(at(r, 0.64, 0.93), at(r, 0.92, 0.95), legs.darker(115), limbW);
         // The body and the near leg.
         limbLine(hip, at(r, 0.72, 0.93), legs, limbW * 1.1);
         limbLine(at(r, 0.72, 0.93), at(r, 0.98, 0.93), legs, limbW);
         p.setPen(QPen(c.darker(150), 1));
         p.setBrush(c);
         p.drawRoundedRect(QRectF(shoulder.x() - limbW * 0.4, shoulder.y() - limbW * 0.9,
                                  hip.x() - shoulder.x() + limbW * 0.9, limbW * 2.1),
                           limbW * 0.8, limbW * 0.8);
         // The near arm.
         limbLine(at(r, 0.3, 0.42), at(r, 0.22, 0.92), c, limbW * 0.8);
         p.setPen(QPen(skin.darker(140), 1));
         p.setBrush(skin);
         p.drawEllipse(at(r, 0.22, 0.94), limbW * 0.5, limbW * 0.4);
         // The head, looking ahead, her hair falling behind it.
         const QRectF headRect(r.left() + r.width() * 0.02, r.top() + r.height() * 0.05,
                               r.height() * 0.42, r.height() * 0.42);
         p.setPen(QPen(hair.darker(130), 1));
         p.setBrush(hair);
         // The hair behind begins at the middle of the head and is painted before the face, which
         // then covers its front part.
         p.drawRoundedRect(QRectF(headRect.center().x(), headRect.top() + headRect.height() * 0.1,
                                  headRect.width() * 0.7, headRect.height() * 0.75),
                           headRect.width() * 0.2, headRect.width() * 0.2);
         p.setPen(QPen(skin.darker(140), 1));
         p.setBrush(skin);
         p.drawEllipse(headRect);
         p.setPen(Qt::NoPen);
         p.setBrush(hair);
         // Qt measures from three o'clock anticlockwise, so this cap of hair runs from 20 degrees
         // over the top to 180, the side she faces.
         p.drawChord(headRect, 20 * 16, 160 * 16);
         p.setBrush(QColor(40, 30, 30));
         p.drawEllipse(QPointF(headRect.left() + headRect.width() * 0.25,
                               headRect.top() + headRect.height() * 0.52),
                       headRect.width() * 0.06, headRect.width() * 0.06);
     }},
    // Stepping out of the water up the steps onto the side, facing us, dripping wet.
    {"stepping out",
     [](QPainter& p, const QRectF& r, const QColor& c) {
         p.setPen(QPen(QColor(150, 150, 150), 1));
         for (int k = 0; k < 3; ++k) {
             p.setBrush(QColor(220 - k * 10, 210 - k * 10, 190 - k * 10));
             // The steps climb to the right, and each reaches down to the bottom edge: for k = 2
             // the tread is at 0.48 and the height 0.52.
             p.drawRect(
                 part(r, 0.56 + 0.14 * k, 0.72 - 0.12 * k, 0.44 - 0.14 * k, 0.28 + 0.12 * k));
         }
         PersonLook man = look(Who::Man, Pose::Stand, c);
         man.bottom = c.darker(140);
         man.hair = QColor(50, 40, 30);
         paintPerson(p, part(r, 0.41, 0.1, 0.24, 0.75), man);
         // The water still round his shins, and the drops falling from him.
         p.setPen(Qt::NoPen);
         // The water is slightly transparent and painted over the man, whose box ends at 0.85
         // while the surface is at 0.76, so his lower legs show through faintly. It stops at 0.56,
         // where the first step begins.
         p.setBrush(QColor(70, 150, 220, 215));
         p.drawRect(part(r, 0.0, 0.76, 0.56, 0.24));
         p.setBrush(QColor(40, 110, 200));
         for (const QPointF& d : {QPointF(0.42, 0.36), QPointF(0.64, 0.4), QPointF(0.45, 0.56),
                                  QPointF(0.62, 0.6), QPointF(0.5, 0.06)}) {
             QPainterPath drop;
             const QPointF o = at(r, d.x(), d.y());
             const qreal s = r.height() * 0.035;
             // Two curves form the drop: down the right side from the point at the top to the
             // rounded bottom, then back up the left.
             drop.moveTo(o.x(), o.y() - s);
             drop.quadTo(o.x() + s * 0.8, o.y() + s * 0.4, o.x(), o.y() + s * 0.6);
             drop.quadTo(o.x() - s * 0.8, o.y() + s * 0.4, o.x(), o.y() - s);
             p.drawPath(drop);
         }
         p.setPen(QPen(QColor(255, 255, 255), std::max<qreal>(1.2, r.width() * 0.006)));
         p.setBrush(Qt::NoBrush);
         p.drawArc(part(r, 0.38, 0.74, 0.2, 0.05), 0, 180 * 16);
         p.drawArc(part(r, 0.12, 0.82, 0.18, 0.05), 0, 180 * 16);
     }},
};

}  // namespace

// The people of the Directions scene, each with the thing it moves by (a ladder, a tunnel, a
// crossing, a door, a bridge, a tree, a fence, a bed, a bus, a signpost, a house): "coming"
// faces the viewer, "going" shows the back. Named by the movement, as "directions:going up".
ShapeTable directionsShapes() {
    ShapeTable t;
    // This entry offers the bare ladder as a shape of its own and ignores the colour it is given.
    t.emplace(QStringLiteral("leaning ladder"),
              [](QPainter& p, const QRectF& r, const QColor&) { ladder(p, r); });
    // These keys have a space after the prefix, as in "directions crawling", and those of the
    // other table a colon. Code that looks a picture up must use the right one.
    for (const auto& [name, paint] : kSentenceScenes)
        t.emplace(QStringLiteral("directions ") + QString::fromLatin1(name),
                  [paint](QPainter& p, const QRectF& r, const QColor& c) {
                      // Scenes change pen and brush without putting them back. Saving first keeps
                      // those changes, and the antialiasing switched on here, away from whatever
                      // the caller draws next.
                      p.save();
                      p.setRenderHint(QPainter::Antialiasing, true);
                      paint(p, r, c);
                      p.restore();
                  });
    for (const auto& [name, paint] : kScenes)
        t.emplace(QStringLiteral("directions:") + QString::fromLatin1(name),
                  [paint](QPainter& p, const QRectF& r, const QColor& c) {
                      p.save();
                      p.setRenderHint(QPainter::Antialiasing, true);
                      paint(p, r, c);
                      p.restore();
                  });
    return t;
}

}  // namespace tam::content
