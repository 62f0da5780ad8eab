/*
 * Draws the seventeen movement scenes and a ladder that other pictures can ask for by name. Every
 * scene places its parts at fractions of the rectangle it is given, so it scales with its spot,
 * and it paints from back to front, so that later parts cover earlier ones. Small helpers draw the
 * props, and those for the house and the bus hand back the door so that a person can be fitted to
 * it. The helpers change the painter's pen and brush freely; directionsShapes wraps each scene in
 * a save and a restore to contain this.
 */
#include <QLinearGradient>
#include <QPainterPath>

#include "content/kit/People.h"
#include "content/kit/ShapeKit.h"

namespace tam::content {

namespace {

using Who = PersonLook::Who;
using Pose = PersonLook::Pose;

// The rectangle at fractions of r.
QRectF part(const QRectF& r, qreal x, qreal y, qreal w, qreal h) {
    // For a rectangle 100 wide and 200 high at the origin, part(r, 0.4, 0.45, 0.2, 0.55) gives
    // left 40, top 90, width 20 and height 110, ending at the bottom edge. Fractions above 1 are
    // allowed and reach outside r.
    return QRectF(r.left() + r.width() * x, r.top() + r.height() * y, r.width() * w,
                  r.height() * h);
}

PersonLook look(Who who, Pose pose, QColor top, bool right = true) {
    PersonLook l;
    l.who = who;
    l.pose = pose;
    l.top = top;
    l.facingRight = right;
    // Women and girls get a lower half in a darker shade of the top; the others keep the default
    // colour of PersonLook unless the caller sets one.
    if (who == Who::Woman || who == Who::Girl) l.bottom = top.darker(120);
    return l;
}

void ladder(QPainter& p, const QRectF& r) {
    const QColor wood(170, 120, 60);
    // The pen widths follow the width of the ladder but have a floor, so the rails and rungs stay
    // visible in a small rectangle.
    p.setPen(
        QPen(wood.darker(140), std::max<qreal>(3, r.width() * 0.07), Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(r.left() + r.width() * 0.15, r.bottom()),
               QPointF(r.left() + r.width() * 0.3, r.top()));
    p.drawLine(QPointF(r.right() - r.width() * 0.15, r.bottom()),
               QPointF(r.right() - r.width() * 0.3, r.top()));
    p.setPen(QPen(wood, std::max<qreal>(2, r.width() * 0.05)));
    // Seven rungs, none at the very ends. The inset grows with the height just as the rails lean
    // in: at i = 4, t is 0.5 and the inset 0.225, so the rung runs from 22.5% to 77.5% of the
    // width and meets both rails.
    for (int i = 1; i < 8; ++i) {
        const qreal t = i / 8.0;
        const qreal y = r.bottom() - r.height() * t;
        p.drawLine(QPointF(r.left() + r.width() * (0.15 + 0.15 * t), y),
                   QPointF(r.right() - r.width() * (0.15 + 0.15 * t), y));
    }
}

void tree(QPainter& p, const QRectF& r) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(120, 80, 45));
    p.drawRect(part(r, 0.4, 0.45, 0.2, 0.55));
    p.setPen(QPen(QColor(40, 110, 40), 1));
    p.setBrush(QColor(70, 150, 60));
    // The crown comes after the trunk and overlaps it by a tenth of the height, which hides the
    // joint.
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
    // The door reaches down to the bottom of r, and is returned so that a person can be placed in
    // it.
    const QRectF door = part(r, 0.33, 0.5, 0.34, 0.5);
    p.setBrush(open ? QColor(40, 30, 25) : QColor(60, 100, 170));
    p.drawRect(door);
    // An open door is a dark gap with its blue leaf swung out to the right, a quarter as wide as
    // the door.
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
        // Leaves out the windows that would run into the door. With the door at 0.12 the windows
        // at 0.04 and 0.20 are both 0.08 away and are skipped; with it at 0.75 those at 0.68 and
        // 0.84 go. Four windows remain in either case.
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
    for (qreal x : {0.18, 0.82})
        p.drawEllipse(QPointF(r.left() + r.width() * x, r.top() + r.height() * 0.86),
                      r.height() * 0.12, r.height() * 0.12);
    return door;
}

// The head of the bed is at the left, with the pillow beside it and the cover running to the right
// end. Scenes that add a person rely on this.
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

void stripes(QPainter& p, const QRectF& r) {
    p.fillRect(r, QColor(80, 80, 85));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(245, 245, 245));
    for (int i = 0; i < 6; ++i) p.drawRect(part(r, 0.02 + 0.165 * i, 0.0, 0.1, 1.0));
}

using Painter = void (*)(QPainter&, const QRectF&, const QColor&);

// Each name must match what directions::movement returns for an item, since directionsArt builds
// the shape's name from it. A painter is a plain function pointer, so these lambdas can't capture
// anything. Only the two bus scenes use the colour passed in; the others have fixed colours.
const std::pair<const char*, Painter> kScenes[] = {
    {"going up",
     [](QPainter& p, const QRectF& r, const QColor& c) {
         p.setPen(QPen(QColor(150, 150, 150), 1));
         p.setBrush(QColor(220, 210, 190));
         p.drawRect(part(r, 0.6, 0.0, 0.4, 1.0));
         ladder(p, part(r, 0.05, 0.0, 0.8, 1.0));
         paintPerson(p, part(r, 0.15, 0.15, 0.55, 0.6),
                     look(Who::Woman, Pose::Back, QColor(200, 60, 90)));
     }},
    {"coming down",
     [](QPainter& p, const QRectF& r, const QColor& c) {
         // Steps going down towards the viewer, the man on them facing out.
         p.setPen(QPen(QColor(120, 120, 120), 1));
         // The steps grow wider and darker as they come nearer: the first starts at 0.2 and is 0.6
         // wide, the last starts at 0.84 and takes the full width.
         for (int i = 0; i < 5; ++i) {
             p.setBrush(QColor(200 - i * 10, 195 - i * 10, 185 - i * 10));
             p.drawRect(part(r, 0.0, 0.2 + 0.16 * i, 1.0 - 0.1 * (4 - i), 0.16));
         }
         // His feet end at 0.88, within the lowest step.
         paintPerson(p, part(r, 0.25, 0.0, 0.5, 0.88),
                     look(Who::Man, Pose::Stand, QColor(60, 120, 200)));
     }},
    {"going away",
     [](QPainter& p, const QRectF& r, const QColor& c) {
         QPainterPath road;
         // The road narrows from the full width at the bottom to 16% near the top, which makes it
         // run into the distance.
         road.moveTo(r.left(), r.bottom());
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
         // Angles are in sixteenths of a degree, so 180 * 16 is the upper half of the ellipse. The
         // rectangle is twice as high as r, which puts the ellipse's centre on the bottom edge and
         // lets the half fill r. The dark mouth below works alike: 0.25 plus half of 1.5 is again
         // 1.
         p.drawChord(part(r, 0.0, 0.0, 1.0, 2.0), 0, 180 * 16);
         p.setBrush(QColor(30, 30, 35));
         p.drawChord(part(r, 0.2, 0.25, 0.6, 1.5), 0, 180 * 16);
         paintPerson(p, part(r, 0.33, 0.35, 0.34, 0.62),
                     look(Who::Woman, Pose::Back, QColor(240, 200, 60)));
     }},
    {"coming across",
     [](QPainter& p, const QRectF& r, const QColor& c) {
         // The crossing goes down first; both people then end at 0.95, so they stand on it.
         stripes(p, part(r, 0.0, 0.55, 1.0, 0.45));
         paintPerson(p, part(r, 0.12, 0.0, 0.36, 0.95),
                     look(Who::Man, Pose::Stand, QColor(200, 80, 40)));
         paintPerson(p, part(r, 0.52, 0.05, 0.34, 0.9),
                     look(Who::Woman, Pose::Stand, QColor(80, 90, 200)));
     }},
    {"going in",
     [](QPainter& p, const QRectF& r, const QColor& c) {
         const QRectF door = house(p, r, QColor(235, 220, 180), true);
         // She is a little narrower than the door, so the dark opening shows on both sides of her.
         paintPerson(
             p, door.adjusted(door.width() * 0.05, -door.height() * 0.1, -door.width() * 0.05, 0),
             look(Who::Woman, Pose::Back, QColor(220, 70, 70)));
     }},
    {"coming out",
     [](QPainter& p, const QRectF& r, const QColor& c) {
         const QRectF door = house(p, r, QColor(210, 225, 200), true);
         // She is wider than the door and her feet pass its foot, so she seems to have stepped out
         // towards the viewer.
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
         // The arch is cut out of the bridge, not painted on it, so whatever lies behind the scene
         // shows through the opening.
         p.drawPath(bridge.subtracted(arch));
         paintPerson(p, part(r, 0.36, 0.4, 0.28, 0.58),
                     look(Who::Woman, Pose::Back, QColor(60, 160, 200)));
     }},
    {"going in front",
     [](QPainter& p, const QRectF& r, const QColor& c) {
         // The tree is painted before the woman, which is what puts her in front of it; the next
         // scene reverses the order.
         tree(p, part(r, 0.0, 0.0, 1.0, 0.9));
         paintPerson(p, part(r, 0.25, 0.3, 0.5, 0.7),
                     look(Who::Woman, Pose::Stand, QColor(230, 120, 30)));
     }},
    {"going behind",
     [](QPainter& p, const QRectF& r, const QColor& c) {
         paintPerson(p, part(r, 0.32, 0.35, 0.45, 0.65),
                     look(Who::Man, Pose::Walk, QColor(70, 70, 160)));
         // The trunk hides him in part.
         p.setPen(Qt::NoPen);
         p.setBrush(QColor(40, 110, 40));
         p.drawEllipse(part(r, 0.0, 0.0, 0.9, 0.5));
         p.setBrush(QColor(120, 80, 45));
         // The trunk covers 0.25 to 0.55 of the width and the man's box 0.32 to 0.77, so his right
         // side stays in view.
         p.drawRect(part(r, 0.25, 0.4, 0.3, 0.6));
     }},
    {"going over",
     [](QPainter& p, const QRectF& r, const QColor& c) {
         const QColor wood(160, 110, 60);
         p.setPen(QPen(wood.darker(150), 1));
         p.setBrush(wood);
         for (int i = 0; i < 5; ++i) p.drawRect(part(r, 0.05 + 0.19 * i, 0.55, 0.08, 0.45));
         p.drawRect(part(r, 0.0, 0.62, 1.0, 0.07));
         p.drawRect(part(r, 0.0, 0.82, 1.0, 0.07));
         // His box ends at 0.68, within the top rail at 0.62 to 0.69, so he sits on the fence.
         // Painted last, he is not cut by the posts.
         paintPerson(p, part(r, 0.28, 0.0, 0.44, 0.68),
                     look(Who::Man, Pose::Sit, QColor(200, 50, 50)));
     }},
    {"getting up",
     [](QPainter& p, const QRectF& r, const QColor& c) {
         bed(p, part(r, 0.0, 0.3, 1.0, 0.7));
         paintPerson(p, part(r, 0.12, 0.0, 0.3, 0.72),
                     look(Who::Man, Pose::ArmsUp, QColor(120, 170, 230)));
         p.setPen(QPen(QColor(60, 90, 170), 1));
         p.setBrush(QColor(90, 130, 210));
         // The cover is painted again over the man, whose box ends at 0.72, so that his legs are
         // under it. Without this he would stand in front of the bed.
         p.drawRect(part(r, 0.2, 0.62, 0.8, 0.14));
     }},
    {"getting on",
     [](QPainter& p, const QRectF& r, const QColor& c) {
         const QRectF door = bus(p, r, c, 0.12);
         paintPerson(p,
                     QRectF(door.left() - door.width() * 0.1, door.top() + door.height() * 0.1,
                            door.width() * 1.2, door.height() * 0.95),
                     look(Who::Woman, Pose::Back, QColor(240, 200, 60)));
         // The second man waits just right of the door, his feet at the bottom of r.
         paintPerson(p, part(r, 0.24, 0.3, 0.14, 0.7),
                     look(Who::Man, Pose::Back, QColor(60, 140, 80)));
     }},
    {"getting off",
     [](QPainter& p, const QRectF& r, const QColor& c) {
         // Here the door is near the other end of the bus, and both people face the viewer.
         const QRectF door = bus(p, r, c, 0.75);
         paintPerson(p,
                     QRectF(door.left() - door.width() * 0.1, door.top() + door.height() * 0.1,
                            door.width() * 1.2, door.height() * 0.95),
                     look(Who::Man, Pose::Stand, QColor(200, 90, 40)));
         paintPerson(p, part(r, 0.6, 0.3, 0.14, 0.7),
                     look(Who::Girl, Pose::Stand, QColor(160, 60, 160)));
     }},
    {"going to bed",
     [](QPainter& p, const QRectF& r, const QColor& c) {
         bed(p, part(r, 0.45, 0.3, 0.55, 0.7));
         PersonLook l = look(Who::Man, Pose::Walk, QColor(150, 200, 240));
         // Gives him one colour from top to bottom; look() sets no lower colour for a man.
         l.bottom = QColor(150, 200, 240);
         paintPerson(p, part(r, 0.05, 0.0, 0.35, 1.0), l);
     }},
    {"going to town",
     [](QPainter& p, const QRectF& r, const QColor& c) {
         // Far towers of the town, a signpost pointing to them, the group walking there.
         p.setPen(Qt::NoPen);
         p.setBrush(QColor(150, 160, 180));
         for (int i = 0; i < 5; ++i)
             p.drawRect(part(r, 0.62 + 0.07 * i, 0.05 + 0.05 * (i % 2), 0.05, 0.4));
         p.setBrush(QColor(120, 80, 45));
         p.drawRect(part(r, 0.52, 0.05, 0.025, 0.9));
         QPainterPath arrow;
         // The signboard's last quarter is its point: the box runs from 0.45 to 0.65, so the
         // shoulders are at 0.6. It is painted after the post and covers it.
         const QRectF a = part(r, 0.45, 0.08, 0.2, 0.14);
         arrow.moveTo(a.left(), a.top());
         arrow.lineTo(a.right() - a.width() * 0.25, a.top());
         arrow.lineTo(a.right(), a.center().y());
         arrow.lineTo(a.right() - a.width() * 0.25, a.bottom());
         arrow.lineTo(a.left(), a.bottom());
         arrow.closeSubpath();
         p.setBrush(QColor(250, 250, 250));
         p.setPen(QPen(QColor(40, 40, 40), 1));
         p.drawPath(arrow);
         // The three differ in height, but each box ends at 1.0, so they walk on the same ground.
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
         // The house ends at 0.8 and he ends at 1.0, so he stands nearer to the viewer than the
         // shut door he is walking to.
         paintPerson(p, part(r, 0.0, 0.4, 0.3, 0.6),
                     look(Who::Man, Pose::Back, QColor(170, 60, 60)));
     }},
};

}  // namespace

// The people of the Directions scene, each with the thing it moves by (a ladder, a tunnel, a
// crossing, a door, a bridge, a tree, a fence, a bed, a bus, a signpost, a house): "coming"
// faces the viewer, "going" shows the back. Named by the movement, as "directions:going up".
ShapeTable directionsShapes() {
    ShapeTable t;
    // This name has no "directions:" prefix, since the sentence pictures ask for it as "leaning
    // ladder". The colour they pass is ignored: the ladder is always wood brown.
    t.emplace(QStringLiteral("leaning ladder"),
              [](QPainter& p, const QRectF& r, const QColor&) { ladder(p, r); });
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
