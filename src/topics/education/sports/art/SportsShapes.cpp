/*
 * Paints the drawn parts of the sports pictures: the ground of a small scene, three sports built
 * from figures, the fields and courts of the sentences, and the cricket gear. sportsShapes() lists
 * the painters under the names that the art code asks for. Positions and most sizes are fractions
 * of the rectangle received, so a painter works at different scales. The three figure scenes start
 * with plate(), which uses the colour passed in; the sentence grounds and the gear ignore that
 * colour and have fixed ones. Painting order matters throughout, as later strokes cover earlier
 * ones.
 */
#include <QLinearGradient>
#include <QPainterPath>

#include "content/kit/People.h"
#include "content/kit/ShapeKit.h"

namespace tam::content {

namespace {

// The white of the fighters' suits, shared by the judo figures and the limbs of the karate
// fighter.
const QColor kGi(250, 250, 250);

// The ground of one small scene: grass, water, ice, a hall's floor.
void plate(QPainter& p, const QRectF& r, const QColor& c) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    // A slight fall of light from top to bottom: a grey of 200 runs from 216 down to about 189.
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, c.lighter(108));
    g.setColorAt(1, c.darker(106));
    p.setPen(QPen(c.darker(125), 1));
    p.setBrush(g);
    p.drawRoundedRect(r, 6, 6);
    p.restore();
}

// A martial-arts fighter's look: a white suit, a black belt drawn on by the caller.
PersonLook fighter(PersonLook::Pose pose, bool right) {
    // The belt can't be part of the look: its place depends on the body rectangle that
    // paintPerson() returns.
    PersonLook l;
    l.who = PersonLook::Who::Man;
    l.pose = pose;
    l.facingRight = right;
    l.top = kGi;
    l.bottom = kGi;
    return l;
}

// Covers the lowest 0.12 of the rectangle. It leaves its pen and brush set, so the callers wrap it
// in save() and restore().
void mat(QPainter& p, const QRectF& r) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(90, 140, 200));
    p.drawRect(QRectF(r.left(), r.bottom() - r.height() * 0.12, r.width(), r.height() * 0.12));
}

// Expects the body rectangle from paintPerson(), and has to run after it and under the same
// transform, or the belt would miss the waist or be painted over.
void belt(QPainter& p, const QRectF& body) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(20, 20, 20));
    p.drawRect(
        QRectF(body.left(), body.top() + body.height() * 0.55, body.width(), body.height() * 0.1));
}

// Judo: one fighter throws the other over his shoulder.
void judoThrow(QPainter& p, const QRectF& r, const QColor& c) {
    plate(p, r, c);
    p.save();
    mat(p, r);
    const qreal w = r.width(), h = r.height();
    // The thrown fighter turns head down through the air beside the thrower, both whole.
    const QPointF middle(r.left() + w * 0.52, r.top() + h * 0.45);
    const qreal length = h * 0.56;
    PersonPoints thrown;
    {
        // The inner save() confines the turn to the thrown fighter. Moving the origin to his
        // middle before rotating, and centring his rectangle on 0, 0, makes him spin about
        // himself; 140 degrees clockwise brings his head down to the right. His belt is drawn
        // before restore(), because his body rectangle is in the turned coordinates.
        p.save();
        p.translate(middle);
        p.rotate(140);
        thrown = paintPerson(p, QRectF(-length * 0.21, -length / 2, length * 0.42, length),
                             fighter(PersonLook::Pose::ArmsUp, true));
        belt(p, thrown.body);
        p.restore();
    }
    // The thrower stands on the mat, his hands gripping the other's jacket.
    const QRectF at(r.left() + w * 0.06, r.top() + h * 0.24, h * 0.66 * 0.42, h * 0.66);
    PersonLook look = fighter(PersonLook::Pose::Stand, true);
    // Hands are given as fractions of the figure's own rectangle, so a point of the scene is
    // converted here. In a 100 by 100 scene the thrower's rectangle is at 6, 24 and measures 27.72
    // by 66; the left hand at 44, 50 becomes about 1.37, 0.39. A value above 1 simply reaches out
    // beyond the rectangle, towards the other fighter.
    const auto share = [&at](QPointF pt) {
        return QPointF((pt.x() - at.left()) / at.width(), (pt.y() - at.top()) / at.height());
    };
    look.leftHandAt = share(middle + QPointF(-w * 0.08, h * 0.05));
    look.rightHandAt = share(middle + QPointF(-w * 0.02, -h * 0.07));
    const PersonPoints thrower = paintPerson(p, at, look);
    belt(p, thrower.body);
    p.restore();
}

// Karate: a fighter kicks high, one leg stretched out at a board held up for him.
void karateKick(QPainter& p, const QRectF& r, const QColor& c) {
    plate(p, r, c);
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    mat(p, r);
    const qreal w = r.width(), h = r.height();
    const QColor skin(240, 200, 165);
    // Draws the line twice, first darker and 2 wider, then in its own colour, which leaves a rim
    // of 1 on both sides. The parameter c hides the scene's colour of the same name.
    auto limb = [&](QPointF a, QPointF b, qreal t, const QColor& c) {
        p.setPen(QPen(c.darker(150), t + 2, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(a, b);
        p.setPen(QPen(c, t, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(a, b);
    };
    const QPointF hip(r.left() + w * 0.35, r.top() + h * 0.55);
    const QPointF neck(r.left() + w * 0.3, r.top() + h * 0.28);
    const qreal t = w * 0.07;
    // The foot ends at 0.13 above the bottom, just over the mat's top edge at 0.12.
    limb(hip, QPointF(r.left() + w * 0.3, r.bottom() - h * 0.13), t, kGi);  // standing leg
    limb(hip, QPointF(r.left() + w * 0.78, r.top() + h * 0.38), t, kGi);    // the kick
    // The bare foot carries on from the end of the trouser leg. Its line stops at 0.83 of the
    // width, but the round cap adds about 0.03, so it touches the board that starts at 0.85.
    limb(QPointF(r.left() + w * 0.78, r.top() + h * 0.38),
         QPointF(r.left() + w * 0.83, r.top() + h * 0.36), t * 0.8, skin);
    // The thick trunk comes after the legs and hides where they join at the hip; the arms then lie
    // over the trunk.
    limb(neck, hip, t * 1.6, kGi);
    limb(neck, QPointF(r.left() + w * 0.15, r.top() + h * 0.45), t * 0.8, kGi);
    limb(neck, QPointF(r.left() + w * 0.45, r.top() + h * 0.4), t * 0.8, kGi);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(20, 20, 20));
    p.drawEllipse(QPointF(hip.x() - w * 0.01, hip.y() - h * 0.04), t * 0.9, t * 0.45);
    p.setPen(QPen(skin.darker(140), 1));
    p.setBrush(skin);
    p.drawEllipse(QPointF(neck.x() - w * 0.02, neck.y() - h * 0.1), w * 0.07, w * 0.07);
    p.setBrush(QColor(70, 45, 25));
    p.setPen(Qt::NoPen);
    // The hair is the upper half of the head's own circle: the box is 0.14 of the width, twice the
    // head's radius, about the same centre. Angles are in sixteenths of a degree.
    p.drawChord(QRectF(neck.x() - w * 0.09, neck.y() - h * 0.1 - w * 0.07, w * 0.14, w * 0.14), 0,
                180 * 16);
    // The board he breaks.
    p.setPen(QPen(QColor(150, 100, 50), 1));
    p.setBrush(QColor(215, 170, 110));
    p.drawRect(QRectF(r.left() + w * 0.85, r.top() + h * 0.2, w * 0.06, h * 0.35));
    p.restore();
}

// Windsurfing: a board on the sea with its tall sail, its sailor holding the boom.
void windsurfer(QPainter& p, const QRectF& r, const QColor& c) {
    // The colour passed in tints the sky alone; sea, board, sail and clothes keep fixed colours.
    plate(p, r, c);
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    const qreal w = r.width(), h = r.height();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(60, 130, 200));
    p.drawRect(QRectF(r.left(), r.top() + h * 0.82, w, h * 0.18));
    p.setBrush(Qt::white);
    p.setPen(QPen(QColor(120, 120, 120), 1));
    // The board spans 0.80 to 0.87 of the height, across the sea's edge at 0.82, so that it looks
    // afloat.
    p.drawEllipse(QRectF(r.left() + w * 0.15, r.top() + h * 0.8, w * 0.7, h * 0.07));
    QPainterPath sail;
    sail.moveTo(r.left() + w * 0.52, r.top() + h * 0.04);
    // The curve passes well short of its control point at 0.95: the sail's belly reaches about
    // 0.74 of the width, which is where the boom ends.
    sail.quadTo(r.left() + w * 0.95, r.top() + h * 0.45, r.left() + w * 0.55, r.top() + h * 0.8);
    sail.closeSubpath();
    p.setBrush(QColor(230, 80, 60));
    p.setPen(QPen(QColor(120, 40, 30), 1.5));
    p.drawPath(sail);
    p.setPen(QPen(QColor(70, 70, 70), 2));
    p.drawLine(QPointF(r.left() + w * 0.53, r.top() + h * 0.04),
               QPointF(r.left() + w * 0.53, r.top() + h * 0.81));
    PersonLook l;
    l.pose = PersonLook::Pose::Stand;
    l.top = QColor(250, 200, 40);
    l.bottom = QColor(30, 30, 60);
    // He stands on the board, both hands on the boom.
    const QRectF at(r.left() + w * 0.18, r.top() + h * 0.35, w * 0.25, h * 0.47);
    // Takes a position across the scene, finds the height of the boom there and returns it as a
    // fraction of the sailor's rectangle. For 0.38 the height is 0.55 - 0.02 / 0.38 * 0.07, about
    // 0.546, which gives 0.8, 0.42. The end points 0.36, 0.55 and 0.74, 0.48 are those of the line
    // drawn below; change them together or the hands leave the boom.
    const auto boom = [&](qreal x) {
        const qreal y = 0.55 + (x - 0.36) / (0.74 - 0.36) * (0.48 - 0.55);
        return QPointF((r.left() + w * x - at.left()) / at.width(),
                       (r.top() + h * y - at.top()) / at.height());
    };
    l.leftHandAt = boom(0.38);
    l.rightHandAt = boom(0.47);
    paintPerson(p, at, l);
    // Drawn after the sailor, so that the boom passes over his hands.
    p.drawLine(QPointF(r.left() + w * 0.36, r.top() + h * 0.55),
               QPointF(r.left() + w * 0.74, r.top() + h * 0.48));
    p.restore();
}

// Grounds of the sentence pictures, with the lines that make each one.
void lines(QPainter& p, const QColor& c, qreal width) {
    // With no brush, the rectangles and ellipses that follow are bare outlines and the ground
    // shows through them.
    p.setPen(QPen(c, width));
    p.setBrush(Qt::NoBrush);
}
void pitch(QPainter& p, const QRectF& r, const QColor&) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.fillRect(r, QColor(80, 160, 70));
    lines(p, Qt::white, 2);
    const QRectF in =
        r.adjusted(r.width() * 0.05, r.height() * 0.08, -r.width() * 0.05, -r.height() * 0.08);
    p.drawRect(in);
    p.drawLine(QPointF(in.center().x(), in.top()), QPointF(in.center().x(), in.bottom()));
    // Both radii come from the height, so the centre circle stays round in a wide rectangle.
    p.drawEllipse(in.center(), in.height() * 0.18, in.height() * 0.18);
    p.drawRect(QRectF(in.left(), in.center().y() - in.height() * 0.25, in.width() * 0.12,
                      in.height() * 0.5));
    // Mirrors the left penalty area: 0.12 of the field's width and half its height.
    p.drawRect(QRectF(in.right() - in.width() * 0.12, in.center().y() - in.height() * 0.25,
                      in.width() * 0.12, in.height() * 0.5));
    p.restore();
}
void court(QPainter& p, const QRectF& r, const QColor&) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.fillRect(r, QColor(60, 120, 190));
    lines(p, Qt::white, 2);
    const QRectF in =
        r.adjusted(r.width() * 0.06, r.height() * 0.1, -r.width() * 0.06, -r.height() * 0.1);
    p.drawRect(in);
    p.drawLine(QPointF(in.left(), in.top() + in.height() * 0.15),
               QPointF(in.right(), in.top() + in.height() * 0.15));
    p.drawLine(QPointF(in.left(), in.bottom() - in.height() * 0.15),
               QPointF(in.right(), in.bottom() - in.height() * 0.15));
    p.drawLine(QPointF(in.left() + in.width() * 0.25, in.center().y()),
               QPointF(in.right() - in.width() * 0.25, in.center().y()));
    // The net across the middle.
    p.setPen(QPen(QColor(40, 40, 40), 3));
    // The net runs past the court's lines almost to the edges of the picture. It stands upright in
    // the middle, so the two sides of the court are left and right, as tennisCourt() places its
    // players.
    p.drawLine(QPointF(in.center().x(), r.top() + 2), QPointF(in.center().x(), r.bottom() - 2));
    p.restore();
}
void course(QPainter& p, const QRectF& r, const QColor&) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.fillRect(r, QColor(110, 180, 80));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(140, 205, 100));
    // The bottom edge isn't drawn in, so the lighter green reaches down to the foot of the
    // picture.
    p.drawEllipse(r.adjusted(r.width() * 0.1, r.height() * 0.2, -r.width() * 0.1, 0));
    p.setBrush(QColor(230, 210, 150));
    p.drawEllipse(QRectF(r.left() + r.width() * 0.05, r.top() + r.height() * 0.6, r.width() * 0.22,
                         r.height() * 0.25));
    p.setBrush(QColor(60, 60, 60));
    // The hole, at 0.62 both ways, lies within the rectangle that the golf course picture gives to
    // its flag; moving one means moving the other.
    p.drawEllipse(QPointF(r.left() + r.width() * 0.62, r.top() + r.height() * 0.62),
                  r.width() * 0.015, r.width() * 0.01);
    p.restore();
}
void ring(QPainter& p, const QRectF& r, const QColor&) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    const qreal w = r.width(), h = r.height();
    p.fillRect(QRectF(r.left(), r.top() + h * 0.55, w, h * 0.45), QColor(70, 90, 150));
    p.fillRect(QRectF(r.left() + w * 0.05, r.top() + h * 0.55, w * 0.9, h * 0.3),
               QColor(235, 235, 225));
    p.setPen(QPen(QColor(200, 40, 40), 4));
    // Post 0 stands at 0.06 of the width and post 1 at 0.06 + 0.88 = 0.94, the same two places
    // where the ropes begin and end. Their feet, at 0.6, go a little below the platform's edge at
    // 0.55.
    for (int post : {0, 1})
        p.drawLine(QPointF(r.left() + w * (0.06 + 0.88 * post), r.top() + h * 0.1),
                   QPointF(r.left() + w * (0.06 + 0.88 * post), r.top() + h * 0.6));
    for (qreal y : {0.18, 0.32, 0.46}) {
        // The top rope, at 0.18, is red like the posts; those at 0.32 and 0.46 are white.
        p.setPen(QPen(y < 0.3 ? QColor(200, 40, 40) : Qt::white, 3));
        p.drawLine(QPointF(r.left() + w * 0.06, r.top() + h * y),
                   QPointF(r.left() + w * 0.94, r.top() + h * y));
    }
    p.restore();
}

// A cricket ground: its grass and, down the middle, the light brown pitch with its white
// creases.
void cricketField(QPainter& p, const QRectF& r, const QColor&) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.fillRect(r, QColor(90, 165, 75));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(105, 180, 85));
    // Steps of two paint the first, third and fifth sixths of the height, leaving the base green
    // between them as mown bands.
    for (int k = 0; k < 6; k += 2)
        p.drawRect(QRectF(r.left(), r.top() + r.height() * k / 6.0, r.width(), r.height() / 6.0));
    // The strip widens from 0.12 of the width at the top to 0.32 at the bottom, which makes its
    // upper end look far away. The creases are placed to suit this slope, so they depend on these
    // corners.
    QPolygonF strip({QPointF(r.left() + r.width() * 0.44, r.top() + r.height() * 0.05),
                     QPointF(r.left() + r.width() * 0.56, r.top() + r.height() * 0.05),
                     QPointF(r.left() + r.width() * 0.66, r.bottom()),
                     QPointF(r.left() + r.width() * 0.34, r.bottom())});
    p.setBrush(QColor(215, 190, 140));
    p.drawPolygon(strip);
    lines(p, Qt::white, 2);
    p.drawLine(QPointF(r.left() + r.width() * 0.35, r.top() + r.height() * 0.9),
               QPointF(r.left() + r.width() * 0.65, r.top() + r.height() * 0.9));
    p.drawLine(QPointF(r.left() + r.width() * 0.45, r.top() + r.height() * 0.16),
               QPointF(r.left() + r.width() * 0.55, r.top() + r.height() * 0.16));
    p.restore();
}
// A wicket: three stumps with their two bails on top.
void wicket(QPainter& p, const QRectF& r, const QColor&) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    // A stump is 0.14 of the width but at least 1.5, so that the stumps of a small, distant wicket
    // don't fade to hairlines.
    const qreal t = std::max<qreal>(1.5, r.width() * 0.14);
    p.setPen(QPen(QColor(150, 110, 60), 1));
    p.setBrush(QColor(240, 220, 170));
    for (int k = 0; k < 3; ++k)
        p.drawRect(QRectF(r.left() + r.width() * (0.1 + 0.35 * k), r.top() + r.height() * 0.06, t,
                          r.height() * 0.94));
    p.drawRect(QRectF(r.left(), r.top(), r.width() * 0.5, r.height() * 0.05));
    p.drawRect(QRectF(r.left() + r.width() * 0.5, r.top(), r.width() * 0.5, r.height() * 0.05));
    p.restore();
}
// A cricket bat standing on its toe: the handle with its grip at the top, the flat blade below.
void cricketBat(QPainter& p, const QRectF& r, const QColor&) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(QPen(QColor(60, 40, 30), 1));
    p.setBrush(QColor(40, 40, 45));
    p.drawRoundedRect(
        QRectF(r.left() + r.width() * 0.4, r.top(), r.width() * 0.2, r.height() * 0.32), 2, 2);
    p.setPen(QPen(QColor(160, 120, 60), 1));
    p.setBrush(QColor(235, 200, 140));
    // The blade starts at 0.3, above the handle's end at 0.32, and is painted second, so no gap
    // opens between them.
    p.drawRoundedRect(QRectF(r.left() + r.width() * 0.15, r.top() + r.height() * 0.3,
                             r.width() * 0.7, r.height() * 0.7),
                      r.width() * 0.15, r.width() * 0.15);
    p.restore();
}
// The red leather ball with its seam.
void cricketBall(QPainter& p, const QRectF& r, const QColor&) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(QPen(QColor(120, 20, 20), 1));
    p.setBrush(QColor(190, 30, 35));
    p.drawEllipse(r);
    p.setPen(QPen(QColor(245, 235, 220), 1));
    p.drawLine(QPointF(r.center().x(), r.top() + 1), QPointF(r.center().x(), r.bottom() - 1));
    p.restore();
}
}  // namespace

// The painters share one signature so that they can stand in one table; that is why several take a
// colour they leave unnamed.
ShapeTable sportsShapes() {
    return {
        {QStringLiteral("sports ground"), &plate},
        {QStringLiteral("judo throw"), &judoThrow},
        {QStringLiteral("karate kick"), &karateKick},
        {QStringLiteral("windsurfer"), &windsurfer},
        {QStringLiteral("sports pitch"), &pitch},
        {QStringLiteral("sports court"), &court},
        {QStringLiteral("golf course"), &course},
        {QStringLiteral("boxing ring"), &ring},
        {QStringLiteral("cricket field"), &cricketField},
        {QStringLiteral("wicket"), &wicket},
        {QStringLiteral("cricket bat"), &cricketBat},
        {QStringLiteral("cricket ball"), &cricketBall},
    };
}

}  // namespace tam::content
