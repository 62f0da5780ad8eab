/*
 * Paints the man, the woman's face and the people of the sentence pictures, and returns the
 * painters in a table keyed by name. Body parts are written in fixed scene coordinates; part()
 * wraps such a function so that a fresh Scene scales them to the rectangle given at drawing time.
 * The sentence people work in fractions of their own rectangle instead and use no Scene.
 * Neighbouring parts overlap, and many patches have no outline so that they melt into the skin
 * beneath, which makes the shared colours and joint points matter to several functions at once.
 */
#include <QPainterPath>
#include <cmath>
#include <initializer_list>

#include "content/kit/ShapeKit.h"

namespace tam::content {

namespace {

// The man and the woman's face are drawn part by part, each part where it lies in the whole
// scene: every part's frame is the scene itself, so the parts meet as one figure.
class Scene {
  public:
    // Keeps a reference to the painter, which must outlive the Scene, and changes its settings
    // without restoring them; part() saves and restores around it.
    Scene(QPainter& p, const QRectF& r) : p_(p), r_(r) {
        p_.setRenderHint(QPainter::Antialiasing, true);
    }
    // Maps scene twips to the painter's units, each axis by its own scale. In a frame of 1393.5 by
    // 999.9 at the origin, (3000, 2000) becomes (300, 200). A frame of other proportions stretches
    // the figure.
    QPointF at(qreal x, qreal y) const {
        return {r_.left() + x * r_.width() / 13935.0, r_.top() + y * r_.height() / 9999.0};
    }
    // Lengths have no direction, so they follow the horizontal scale alone. This agrees with at()
    // as long as the frame keeps the proportions of the scene.
    qreal len(qreal twips) const { return twips * r_.width() / 13935.0; }
    // Maps two corners rather than a size, so the edges fall exactly where at() puts the same
    // coordinates.
    QRectF box(qreal left, qreal top, qreal width, qreal height) const {
        return QRectF(at(left, top), at(left + width, top + height));
    }
    // Takes unmapped scene points and returns a closed path in the painter's units, ready for
    // fill(). Points passed through at() beforehand would be scaled twice.
    QPainterPath path(std::initializer_list<QPointF> points) const {
        QPainterPath out;
        bool first = true;
        for (const QPointF& t : points) {
            if (first)
                out.moveTo(at(t.x(), t.y()));
            else
                out.lineTo(at(t.x(), t.y()));
            first = false;
        }
        out.closeSubpath();
        return out;
    }
    // A limb through points, its outline first, then its skin.
    void limb(std::initializer_list<QPointF> points, qreal thickness, const QColor& skin,
              Qt::PenCapStyle cap = Qt::RoundCap) {
        QPainterPath line;
        bool first = true;
        for (const QPointF& t : points) {
            if (first)
                line.moveTo(at(t.x(), t.y()));
            else
                line.lineTo(at(t.x(), t.y()));
            first = false;
        }
        // The line is an open path, and a brush left over from an earlier part would fill the
        // inside of a bend.
        p_.setBrush(Qt::NoBrush);
        // The darker stroke is 2.5 painter units wider than the skin, so 1.25 shows on either side
        // at any scale. With a flat cap both strokes end at the same place and no dark edge
        // crosses the end, which lets a joint merge into its limb.
        p_.setPen(QPen(skin.darker(140), len(thickness) + 2.5, Qt::SolidLine, cap, Qt::RoundJoin));
        p_.drawPath(line);
        p_.setPen(QPen(skin, len(thickness), Qt::SolidLine, cap, Qt::RoundJoin));
        p_.drawPath(line);
    }
    // Expects a path already mapped by at(), box() or path(). Pass false for a patch laid over
    // other skin, where an outline would draw its border across the body.
    void fill(const QPainterPath& shape, const QColor& c, bool outlined = true) {
        p_.setPen(outlined ? QPen(c.darker(140), 1.5) : QPen(Qt::NoPen));
        p_.setBrush(c);
        p_.drawPath(shape);
    }
    // Left and top are the corner of the bounding box, not the centre.
    void ellipse(qreal left, qreal top, qreal width, qreal height, const QColor& c,
                 bool outlined = true) {
        QPainterPath e;
        e.addEllipse(box(left, top, width, height));
        fill(e, c, outlined);
    }
    // The width is in painter units and does not scale, unlike the thickness given to limb().
    void line(qreal x1, qreal y1, qreal x2, qreal y2, const QColor& c, qreal width = 1.5) {
        p_.setPen(QPen(c, width, Qt::SolidLine, Qt::RoundCap));
        p_.drawLine(at(x1, y1), at(x2, y2));
    }
    // The curve leans towards (cx, cy) without reaching it: the middle lies half way between the
    // chord and the control point. Ends at y 4000 with a control at 4100 give a lowest point of
    // 4050.
    void curve(qreal x1, qreal y1, qreal cx, qreal cy, qreal x2, qreal y2, const QColor& c,
               qreal width = 1.5) {
        QPainterPath q;
        q.moveTo(at(x1, y1));
        q.quadTo(at(cx, cy), at(x2, y2));
        p_.setPen(QPen(c, width, Qt::SolidLine, Qt::RoundCap));
        // Without this the area between the curve and its chord would take the last fill colour.
        p_.setBrush(Qt::NoBrush);
        p_.drawPath(q);
    }
    QPainter& painter() { return p_; }

  private:
    QPainter& p_;
    QRectF r_;
};

// The skin colours are shared by the scene and the sentence people. Unoutlined patches disappear
// into their neighbours because both use the same constant, so a part given its own skin tone
// would show as a patch.
const QColor kHisSkin(238, 196, 160);
const QColor kHerSkin(246, 214, 188);
const QColor kHerHair(120, 70, 35);
const QColor kLip(200, 60, 70);

using Part = void (*)(Scene&);

// The man, his right arm raised (on the viewer's left), in blue swimming shorts.
void torso(Scene& s) {
    // Runs from the viewer's left side over the shoulders and down to y 5150, which is 150 below
    // the waistband of the shorts at 5000, so no gap opens between them.
    QPainterPath t;
    t.moveTo(s.at(2640, 2200));
    t.quadTo(s.at(2700, 1990), s.at(2950, 1980));
    t.lineTo(s.at(4600, 1980));
    t.quadTo(s.at(4880, 1990), s.at(4890, 2200));
    t.lineTo(s.at(4870, 3700));
    t.lineTo(s.at(4720, 5150));
    t.lineTo(s.at(2780, 5150));
    t.lineTo(s.at(2640, 3700));
    t.closeSubpath();
    s.fill(t, kHisSkin);
    s.ellipse(3710, 4580, 80, 110, kHisSkin.darker(150), false);  // the navel
    s.line(3750, 3750, 3750, 4400, kHisSkin.darker(118));
    s.curve(3200, 4000, 3750, 4100, 4300, 4000, kHisSkin.darker(118));
}
void chest(Scene& s) {
    // The rectangle lies inside the torso and has no outline, so it cannot be seen as a box; the
    // creases drawn on it make the chest.
    s.fill(s.path({{2950, 2330}, {4550, 2330}, {4550, 3480}, {2950, 3480}}), kHisSkin, false);
    const QColor shade = kHisSkin.darker(135);
    s.curve(3000, 3250, 3350, 3500, 3700, 3300, shade, 2);
    s.curve(3800, 3300, 4150, 3500, 4500, 3250, shade, 2);
    s.ellipse(3280, 3020, 90, 90, QColor(185, 120, 100), false);
    s.ellipse(4130, 3020, 90, 90, QColor(185, 120, 100), false);
    s.curve(3000, 2380, 3300, 2480, 3650, 2420, shade);
    s.curve(3850, 2420, 4200, 2480, 4500, 2380, shade);
}
// His back: a mirror on the wall behind him shows him from behind, the back of his head,
// his shoulder blades and his spine filling its glass below his raised arm.
void back(Scene& s) {
    // The frame is 40 twips larger than the glass on all four sides: 4860 against 4900 on the
    // left, 5460 against 5420 on the right. The small figure inside is centred on x 5160.
    QPainterPath frame;
    frame.addRoundedRect(s.box(4860, 2420, 600, 1400), s.len(60), s.len(60));
    s.fill(frame, QColor(120, 80, 45));
    s.fill(s.path({{4900, 2460}, {5420, 2460}, {5420, 3780}, {4900, 3780}}), QColor(190, 205, 215),
           false);
    // Seen from behind: arms at his sides, shorts, the back itself, his neck and the back of
    // his head, all hair.
    s.limb({{4950, 2960}, {4935, 3640}}, 90, kHisSkin);
    // The arms come before the shorts and the back, which then cover their inner edges.
    s.limb({{5370, 2960}, {5385, 3640}}, 90, kHisSkin);
    // The top at 3560 is overlapped by the back, whose lower edge is at 3570 and which is painted
    // afterwards.
    s.fill(s.path({{4985, 3560}, {5335, 3560}, {5345, 3760}, {4975, 3760}}), QColor(40, 80, 170));
    QPainterPath b;
    b.moveTo(s.at(4930, 2960));
    b.quadTo(s.at(4940, 2890), s.at(5040, 2880));
    b.lineTo(s.at(5280, 2880));
    b.quadTo(s.at(5380, 2890), s.at(5390, 2960));
    b.lineTo(s.at(5330, 3570));
    b.lineTo(s.at(4990, 3570));
    b.closeSubpath();
    s.fill(b, kHisSkin);
    // Drawn after the back and without an outline, so it wipes out the line along the top of the
    // shoulders at y 2880. The head then covers the top of the neck.
    s.fill(s.path({{5125, 2820}, {5195, 2820}, {5200, 2890}, {5120, 2890}}), kHisSkin, false);
    s.ellipse(5080, 2690, 160, 170, QColor(80, 50, 25));
    const QColor shade = kHisSkin.darker(135);
    s.line(5160, 2910, 5160, 3530, shade, 1.5);               // the spine
    s.curve(5010, 2990, 5060, 3170, 5130, 3090, shade, 1.5);  // the shoulder blades
    s.curve(5310, 2990, 5260, 3170, 5190, 3090, shade, 1.5);
}
// Bridges the torso, which ends near x 4890, and the hanging arm, which starts at x 5060. The
// straight lower edge crosses bare skin, so the fill has no outline and the curves below draw just
// the visible contour.
void shoulder(Scene& s) {
    QPainterPath c;
    c.moveTo(s.at(4250, 2450));
    c.quadTo(s.at(4300, 1960), s.at(4650, 1960));
    c.quadTo(s.at(5050, 1980), s.at(5020, 2450));
    c.closeSubpath();
    s.fill(c, kHisSkin, false);
    s.curve(4280, 2250, 4600, 1950, 5000, 2250, kHisSkin.darker(140), 2);
    s.curve(4600, 2100, 4850, 2200, 4900, 2450, kHisSkin.darker(125), 1.5);
}
// Reaches 180 up into the head, which ends at y 1680, and 100 down into the torso, which starts at
// 1980. Only the sides get lines, so neither overlap shows.
void neck(Scene& s) {
    s.fill(s.path({{3480, 1500}, {4020, 1500}, {4040, 2080}, {3460, 2080}}), kHisSkin, false);
    s.line(3480, 1550, 3470, 2050, kHisSkin.darker(140), 2);
    s.line(4020, 1550, 4030, 2050, kHisSkin.darker(140), 2);
}
void head(Scene& s) {
    // The ears go first so that the head hides their inner parts: the left one spans x 3060 to
    // 3260 and the head begins at 3170.
    s.ellipse(3060, 800, 200, 420, kHisSkin);
    s.ellipse(4240, 800, 200, 420, kHisSkin);
    s.ellipse(3170, 300, 1160, 1380, kHisSkin);
    QPainterPath hair;
    // Two outer curves pass over the skull, 60 above the top of the head at y 300, and two inner
    // ones return along the forehead. The last one ends at the starting point, which closes the
    // shape.
    hair.moveTo(s.at(3170, 900));
    hair.quadTo(s.at(3120, 250), s.at(3750, 240));
    hair.quadTo(s.at(4380, 250), s.at(4330, 900));
    hair.quadTo(s.at(4250, 560), s.at(3750, 560));
    hair.quadTo(s.at(3250, 560), s.at(3170, 900));
    s.fill(hair, QColor(80, 50, 25));
    // The eyes stand 220 to either side of x 3750, the middle of the head.
    for (qreal x : {3530.0, 3970.0}) {
        s.ellipse(x - 110, 900, 220, 140, Qt::white);
        s.ellipse(x - 50, 910, 100, 120, QColor(60, 90, 140), false);
        s.line(x - 130, 820, x + 120, 800, QColor(80, 50, 25), 3);
    }
    s.curve(3750, 950, 3680, 1180, 3790, 1230, kHisSkin.darker(150), 2);
    s.curve(3560, 1380, 3750, 1500, 3940, 1380, QColor(170, 70, 70), 2.5);
}
// His raised right arm (on the viewer's left): the upper arm out from the shoulder, bent at
// the elbow, the forearm up to the wrist and the hand.
const QPointF kRaisedShoulder(2700, 2250), kRaisedElbow(1550, 2050), kRaisedWrist(1250, 1400);
// His left arm hanging out from his side, bent a little at the elbow, the hand at his hip.
const QPointF kHangingShoulder(5060, 2340), kHangingElbow(6420, 3330), kHangingWrist(6500, 4750);
constexpr qreal kArm = 450;  // the thickness of his arms

// Returns the point lying the given distance from the first point on the way to the second. From
// the raised elbow (1550, 2050) 300 towards the shoulder (2700, 2250), the length is about 1167,
// giving about (1846, 2101). A negative distance goes the other way, a long one runs past the
// target, and the two points must differ because the length is a divisor.
QPointF towards(QPointF from, QPointF to, qreal twips) {
    const QPointF d = to - from;
    return from + d * (twips / std::hypot(d.x(), d.y()));
}

// The whole arm from the shoulder to the wrist, smooth across the bend.
void wholeArm(Scene& s, QPointF shoulder, QPointF elbow, QPointF wrist) {
    // The two limbs have round caps, so the outline of the upper one leaves an arc across the
    // elbow. The third, flat-capped stroke repaints the skin over the bend and removes it.
    s.limb({elbow, wrist}, kArm, kHisSkin);
    s.limb({shoulder, elbow}, kArm, kHisSkin);
    s.limb({towards(elbow, shoulder, 300), elbow, towards(elbow, wrist, 200)}, kArm, kHisSkin,
           Qt::FlatCap);
}

// The bend of an arm: the joint itself with the bony point of the elbow standing out on the
// outside of the bend, its wrinkled skin, and the crease on the inside.
void elbowJoint(Scene& s, QPointF shoulder, QPointF elbow, QPointF wrist) {
    // Follows the same points and thickness as wholeArm(), so the edges of the joint lie exactly
    // on those of the arm.
    s.limb({towards(elbow, shoulder, 320), elbow, towards(elbow, wrist, 300)}, kArm,
           kHisSkin, Qt::FlatCap);
    // The vector must not be zero. For the bisector below this means the arm has to be bent: in a
    // straight arm the two directions cancel out.
    auto unit = [](QPointF v) { return v / std::hypot(v.x(), v.y()); };
    // The sum of the two unit directions halves the angle and points into the bend. For the raised
    // arm they are about (0.99, 0.17) and (-0.42, -0.91), giving (0.61, -0.79): right and up, as y
    // grows downwards.
    const QPointF inside = unit(unit(shoulder - elbow) + unit(wrist - elbow));
    // A quarter turn from inside, so it runs along the skin at the elbow; the bump, wrinkles and
    // crease are all measured on these two axes.
    const QPointF across(-inside.y(), inside.x());
    // Lies 190 out from the joint, away from the bend: about (1434, 2201) for the raised arm.
    const QPointF point = elbow - inside * 190;
    QPainterPath bump;
    const QPointF from = point + across * 170, to = point - across * 170;
    // This is a control point, so the bump gets half way to it: 190 + 45 = 235 twips from the
    // joint, just past half the arm's thickness of 225.
    const QPointF tip = point - inside * 90;
    bump.moveTo(s.at(from.x(), from.y()));
    bump.quadTo(s.at(tip.x(), tip.y()), s.at(to.x(), to.y()));
    bump.closeSubpath();
    // Filled without an outline because the closing chord would cross the skin; the curve below
    // adds the outer edge alone.
    s.fill(bump, kHisSkin, false);
    const QColor shade = kHisSkin.darker(150);
    s.curve((point + across * 165).x(), (point + across * 165).y(), tip.x(), tip.y(),
            (point - across * 165).x(), (point - across * 165).y(), shade, 2);
    // The wrinkles move inwards from the point and get shorter: the first is 40 in with a half
    // length of 70, the last 130 in with 46. They bow outwards by their control point.
    for (int k = 0; k < 3; ++k) {
        const QPointF c = point + inside * (40 + 45 * k);
        const QPointF a = c + across * (70 - 12 * k), b = c - across * (70 - 12 * k);
        const QPointF m = c - inside * 22;
        s.curve(a.x(), a.y(), m.x(), m.y(), b.x(), b.y(), kHisSkin.darker(128), 1.2);
    }
    // At 150 from the joint the crease still falls inside the arm, whose half thickness is 225.
    const QPointF crease = elbow + inside * 150;
    const QPointF ca = crease + across * 60, cb = crease - across * 60, cm = crease + inside * 30;
    s.curve(ca.x(), ca.y(), cm.x(), cm.y(), cb.x(), cb.y(), shade, 1.8);
}

// The narrowing between the forearm and the hand, with its creases.
void wristBand(Scene& s, QPointF elbow, QPointF wrist, qreal back, qreal on) {
    // The minus sign sends the second end past the wrist into the hand. With 150 and 130 the
    // raised band is 280 long; the hanging one needs 300 because its hand starts lower, at y 4960
    // against a wrist at 4750. It is 30 thinner than the arm, which makes the narrowing.
    s.limb({towards(wrist, elbow, back), towards(wrist, elbow, -on)}, kArm - 30, kHisSkin,
           Qt::FlatCap);
    auto unit = [](QPointF v) { return v / std::hypot(v.x(), v.y()); };
    const QPointF along = unit(wrist - elbow), across(-along.y(), along.x());
    // The crease on the elbow side, at -30, is the darker and thicker of the two. Their half
    // length of 170 keeps them within the band's half width of 210.
    for (qreal off : {-30.0, 40.0}) {
        const QPointF c = wrist + along * off;
        const QPointF a = c + across * 170, b = c - across * 170;
        s.line(a.x(), a.y(), b.x(), b.y(), kHisSkin.darker(off < 0 ? 140 : 128),
               off < 0 ? 1.5 : 1);
    }
}

// Draws the arm all the way to the wrist, not just the upper half. The elbow and wrist parts use
// the same three joint points, so moving one of those moves all of them together.
void upperArm(Scene& s) {
    wholeArm(s, kRaisedShoulder, kRaisedElbow, kRaisedWrist);
}
void armpit(Scene& s) {
    // The patch has no outline because it joins the arm to the trunk; the darker hollow and the
    // short hairs are what can be seen.
    s.fill(s.path({{2360, 2330}, {2740, 2150}, {2750, 2640}, {2560, 2640}}), kHisSkin, false);
    s.ellipse(2480, 2290, 220, 300, kHisSkin.darker(122), false);
    for (int k = 0; k < 4; ++k)
        s.line(2530 + 40 * k, 2340, 2510 + 45 * k, 2520, QColor(90, 60, 35), 1);
}
void raisedElbow(Scene& s) {
    elbowJoint(s, kRaisedShoulder, kRaisedElbow, kRaisedWrist);
}
void raisedWrist(Scene& s) {
    wristBand(s, kRaisedElbow, kRaisedWrist, 150, 130);
}
// The palm reaches from y 640 to 1300. The wrist band ends just inside its lower edge, and the
// fingers start at 720, inside the upper one.
void raisedHand(Scene& s) {
    QPainterPath palm;
    palm.addRoundedRect(s.box(880, 640, 740, 660), s.len(120), s.len(120));
    s.fill(palm, kHisSkin);
    s.curve(1000, 900, 1250, 1000, 1450, 880, kHisSkin.darker(130));
}
void raisedFingers(Scene& s) {
    // Heights of the finger tips before the round cap, which adds half the thickness: the longest
    // ends at 200 - 75 = 125.
    const qreal tops[] = {330, 200, 230, 360};
    for (int k = 0; k < 4; ++k) {
        // A step of 175 with fingers 150 thick leaves a gap of 25. They span x 885 to 1560, within
        // the palm's 880 to 1620.
        const qreal x = 960 + 175 * k;
        s.limb({{x, 720}, {x, tops[k]}}, 150, kHisSkin);
    }
}
void raisedThumb(Scene& s) {
    // Starts well inside the palm so that its round lower end grows out of the hand.
    s.limb({{1540, 1060}, {1700, 740}}, 170, kHisSkin);
}

void hangingArm(Scene& s) {
    wholeArm(s, kHangingShoulder, kHangingElbow, kHangingWrist);
}
void hangingElbow(Scene& s) {
    elbowJoint(s, kHangingShoulder, kHangingElbow, kHangingWrist);
}
void hangingWrist(Scene& s) {
    wristBand(s, kHangingElbow, kHangingWrist, 140, 300);
}
void hangingHand(Scene& s) {
    QPainterPath back;
    back.addRoundedRect(s.box(6250, 4960, 560, 700), s.len(110), s.len(110));
    s.fill(back, kHisSkin);
    // This hand brings its own thumb, since there is no separate spot for a hanging one.
    s.limb({{6300, 5150}, {6180, 5600}}, 140, kHisSkin);
}
void hangingFingers(Scene& s) {
    // The fingers hang down from inside the hand, so these are lower ends; the caps add 57.5,
    // which takes the longest to about 6018.
    const qreal ends[] = {5880, 5960, 5940, 5850};
    for (int k = 0; k < 4; ++k) {
        const qreal x = 6340 + 125 * k;
        s.limb({{x, 5580}, {x, ends[k]}}, 115, kHisSkin);
    }
}

void thigh(Scene& s) {
    // The flat ends are left without an outline. The upper one lies 200 above the hem of the
    // shorts at 5800, and the lower one within the knee, which spans 6740 to 7360.
    s.limb({{3100, 5600}, {3100, 6950}}, 860, kHisSkin, Qt::FlatCap);
}
void shin(Scene& s) {
    // Tapers from 680 wide to 560. It starts above the lower edge of the knee and ends 80 below
    // the top of the ankle.
    s.fill(s.path({{2760, 7100}, {3440, 7100}, {3380, 8420}, {2820, 8420}}), kHisSkin);
}
void otherLeg(Scene& s) {
    // One path from hip to ankle, because this leg is a single spot, while the other is split into
    // thigh and shin. It is symmetric about x 4400, the centre passed to the right knee and ankle.
    s.fill(
        s.path(
            {{3970, 5600}, {4830, 5600}, {4800, 7000}, {4680, 8420}, {4120, 8420}, {4000, 7000}}),
        kHisSkin);
}
// The x is the middle of the leg, 3100 or 4400. The kneecap has no outline, so just the two
// creases above and below it stand out on the leg.
void knee(Scene& s, qreal x) {
    s.ellipse(x - 370, 6740, 740, 620, kHisSkin, false);
    s.curve(x - 280, 6900, x, 6700, x + 280, 6900, kHisSkin.darker(145), 2);
    s.curve(x - 250, 7200, x, 7380, x + 250, 7200, kHisSkin.darker(145), 2);
}
void leftKnee(Scene& s) {
    knee(s, 3100);
}
void rightKnee(Scene& s) {
    knee(s, 4400);
}
// Covers the end of the shin at 8420 and the top of the foot at 8650. Only the sides get lines, so
// the leg appears to run on into the foot; the two darker ovals are the ankle bones.
void ankle(Scene& s, qreal x) {
    s.fill(s.path({{x - 270, 8340}, {x + 270, 8340}, {x + 280, 8700}, {x - 280, 8700}}), kHisSkin,
           false);
    s.ellipse(x - 300, 8450, 140, 160, kHisSkin.darker(112), false);
    s.ellipse(x + 160, 8420, 140, 160, kHisSkin.darker(112), false);
    s.line(x - 280, 8340, x - 280, 8700, kHisSkin.darker(140), 2);
    s.line(x + 280, 8340, x + 280, 8700, kHisSkin.darker(140), 2);
}
void leftAnkle(Scene& s) {
    ankle(s, 3100);
}
void rightAnkle(Scene& s) {
    ankle(s, 4400);
}
// His right foot turned out to the viewer's left, as his left foot is to the right: the heel
// behind the ankle, the sole along the floor, the toes at its far end.
void frontFoot(Scene& s) {
    // A mirror image of sideFoot() about x 3750, so every x here is 7500 minus the one there: 4300
    // becomes 3200 and 5320 becomes 2180. A change to one foot has to be mirrored in the other.
    QPainterPath f;
    f.moveTo(s.at(3200, 8650));
    f.lineTo(s.at(2800, 8650));
    f.quadTo(s.at(2600, 8880), s.at(2180, 8900));
    f.lineTo(s.at(2180, 9230));
    f.lineTo(s.at(3170, 9230));
    f.closeSubpath();
    s.fill(f, kHisSkin);
    s.curve(3000, 9230, 2700, 9100, 2400, 9230, kHisSkin.darker(130));
    // This foot includes its own heel, since the Heel item belongs to the other foot.
    QPainterPath h;
    h.moveTo(s.at(3120, 8660));
    h.quadTo(s.at(3650, 8700), s.at(3640, 9050));
    h.quadTo(s.at(3620, 9240), s.at(3120, 9240));
    h.closeSubpath();
    s.fill(h, kHisSkin.darker(108));
    s.curve(3500, 8850, 3550, 9100, 3350, 9180, kHisSkin.darker(150), 2);
}
// Begins at x 2210, 30 inside the front edge of the foot at 2180, so the two parts join without a
// gap.
void frontToes(Scene& s) {
    QPainterPath t;
    t.moveTo(s.at(2210, 8900));
    t.quadTo(s.at(1780, 8920), s.at(1780, 9100));
    t.quadTo(s.at(1780, 9240), s.at(2210, 9240));
    t.closeSubpath();
    s.fill(t, kHisSkin);
    s.ellipse(1830, 8960, 170, 90, QColor(250, 225, 215), false);
    s.line(2050, 9060, 2050, 9230, kHisSkin.darker(140));
}
// His left foot turned to the side: the heel behind the ankle, the toes pointing right.
void sideFoot(Scene& s) {
    // The heel is left to heel(), which is an item of its own and overlaps this shape from x 4300
    // to 4380.
    QPainterPath f;
    f.moveTo(s.at(4300, 8650));
    f.lineTo(s.at(4700, 8650));
    f.quadTo(s.at(4900, 8880), s.at(5320, 8900));
    f.lineTo(s.at(5320, 9230));
    f.lineTo(s.at(4330, 9230));
    f.closeSubpath();
    s.fill(f, kHisSkin);
    s.curve(4500, 9230, 4800, 9100, 5100, 9230, kHisSkin.darker(130));
}
void heel(Scene& s) {
    QPainterPath h;
    h.moveTo(s.at(4380, 8660));
    h.quadTo(s.at(3850, 8700), s.at(3860, 9050));
    h.quadTo(s.at(3880, 9240), s.at(4380, 9240));
    h.closeSubpath();
    // Slightly darker than the foot, so the part being named can be told from the rest.
    s.fill(h, kHisSkin.darker(108));
    s.curve(4000, 8850, 3950, 9100, 4150, 9180, kHisSkin.darker(150), 2);
}
void sideToes(Scene& s) {
    QPainterPath t;
    t.moveTo(s.at(5290, 8900));
    t.quadTo(s.at(5720, 8920), s.at(5720, 9100));
    t.quadTo(s.at(5720, 9240), s.at(5290, 9240));
    t.closeSubpath();
    s.fill(t, kHisSkin);
    s.ellipse(5500, 8960, 170, 90, QColor(250, 225, 215), false);
    s.line(5450, 9060, 5450, 9230, kHisSkin.darker(140));
}
void shorts(Scene& s) {
    // The waist at 5000 overlaps the torso and the legs of the shorts reach 5800, over the tops of
    // the limbs at 5600. The point at (3750, 5450) is the crotch.
    s.fill(s.path({{2700, 5000},
                   {4800, 5000},
                   {4850, 5800},
                   {3950, 5800},
                   {3750, 5450},
                   {3550, 5800},
                   {2650, 5800}}),
           QColor(40, 90, 170));
}

// The woman's face.
void face(Scene& s) {
    // Four cubic curves run clockwise from the top and are symmetric about x 10500: a point at
    // 12750 has its partner at 21000 - 12750 = 8250. The other features of her face are placed
    // about the same axis.
    QPainterPath f;
    f.moveTo(s.at(10500, 1300));
    f.cubicTo(s.at(12750, 1300), s.at(12650, 5200), s.at(12150, 6500));
    f.cubicTo(s.at(11650, 7900), s.at(11000, 8280), s.at(10500, 8280));
    f.cubicTo(s.at(10000, 8280), s.at(9350, 7900), s.at(8850, 6500));
    f.cubicTo(s.at(8350, 5200), s.at(8250, 1300), s.at(10500, 1300));
    s.fill(f, kHerSkin);
}
void neckAndShoulders(Scene& s) {
    // The neck starts at 7600, behind the chin, which ends at about 8280, and its lower edge is
    // covered by the clothes, painted after it from 8650.
    s.fill(s.path({{9900, 7600}, {11100, 7600}, {11150, 8800}, {9850, 8800}}), kHerSkin);
    QPainterPath top;
    top.moveTo(s.at(8300, 9300));
    top.quadTo(s.at(8500, 8700), s.at(9850, 8650));
    top.lineTo(s.at(11150, 8650));
    top.quadTo(s.at(12500, 8700), s.at(12700, 9300));
    top.closeSubpath();
    s.fill(top, QColor(60, 150, 120));
}
void crown(Scene& s) {
    QPainterPath h;
    // The outer edge passes over the head and the return curves form the fringe near y 1700, about
    // 400 below the top of the face. The hair thus covers the upper forehead.
    h.moveTo(s.at(7400, 2000));
    h.cubicTo(s.at(7300, 300), s.at(9000, 180), s.at(10500, 180));
    h.cubicTo(s.at(12000, 180), s.at(13700, 300), s.at(13600, 2000));
    h.quadTo(s.at(12800, 1500), s.at(12300, 1700));
    h.quadTo(s.at(11400, 1650), s.at(10500, 1750));
    h.quadTo(s.at(9600, 1650), s.at(8700, 1700));
    h.quadTo(s.at(8200, 1500), s.at(7400, 2000));
    s.fill(h, kHerHair);
    for (int k = 0; k < 6; ++k)
        s.curve(8600 + 700 * k, 600, 8700 + 700 * k, 1200, 8650 + 700 * k, 1650,
                kHerHair.darker(130));
}
// One side of the hair, 720 wide. It starts at y 1600, above the lower ends of the crown at 2000,
// so the lengths appear to fall from it. The two lefts, 7390 and 12890, mirror each other: 12890 +
// 720 = 21000 - 7390.
void strand(Scene& s, qreal left) {
    QPainterPath h;
    h.moveTo(s.at(left, 1600));
    h.lineTo(s.at(left + 720, 1600));
    h.lineTo(s.at(left + 720, 8600));
    h.quadTo(s.at(left + 360, 8450), s.at(left, 8600));
    h.closeSubpath();
    s.fill(h, kHerHair);
    for (int k = 1; k < 4; ++k)
        s.line(left + 180 * k, 1900, left + 180 * k, 8400, kHerHair.darker(130));
}
void leftHair(Scene& s) {
    strand(s, 7390);
}
void rightHair(Scene& s) {
    strand(s, 12890);
}
void ear(Scene& s, qreal left, bool onLeft) {
    s.ellipse(left, 3900, 500, 1300, kHerSkin);
    // The inner fold is mirrored within the 500-wide ear: 180 from one edge becomes 320, and 420
    // becomes 80.
    const qreal x = onLeft ? left + 180 : left + 320;
    s.curve(x, 4150, onLeft ? left + 420 : left + 80, 4550, x, 4950, kHerSkin.darker(140), 2);
}
void leftEar(Scene& s) {
    ear(s, 8120, true);
}
void rightEar(Scene& s) {
    ear(s, 12380, false);
}
void chin(Scene& s) {
    // No outline, so the chin blends into the face and its creases carry the shape.
    s.ellipse(9850, 7300, 1300, 720, kHerSkin, false);
    s.curve(10100, 7800, 10500, 8000, 10900, 7800, kHerSkin.darker(135), 2);
    s.curve(10350, 7550, 10500, 7620, 10650, 7550, kHerSkin.darker(120), 1.5);
}
void cheek(Scene& s, qreal left) {
    // An unoutlined blush. The lefts 8850 and 11250 put both cheeks at equal distances from the
    // middle of the face.
    s.ellipse(left, 4500, 900, 1000, QColor(244, 176, 170), false);
}
void leftCheek(Scene& s) {
    cheek(s, 8850);
}
void rightCheek(Scene& s) {
    cheek(s, 11250);
}
void nose(Scene& s) {
    // A slightly darker wedge without an outline; the single line down one side reads as its
    // shadow.
    s.fill(s.path({{10380, 3500}, {10620, 3500}, {10850, 5150}, {10150, 5150}}),
           kHerSkin.darker(106), false);
    s.curve(10400, 3550, 10300, 4400, 10250, 5000, kHerSkin.darker(140), 2);
}
void nostrils(Scene& s) {
    // This wide base covers the straight lower end of the nose at y 5150. The wings go over it and
    // the dark openings last, so the order matters.
    s.ellipse(10180, 4920, 640, 560, kHerSkin.darker(106), false);
    s.ellipse(9960, 5180, 330, 330, kHerSkin.darker(110));
    s.ellipse(10710, 5180, 330, 330, kHerSkin.darker(110));
    s.ellipse(10250, 5330, 170, 110, QColor(120, 70, 60), false);
    s.ellipse(10580, 5330, 170, 110, QColor(120, 70, 60), false);
}
void brow(Scene& s, qreal left, bool onLeft) {
    QPainterPath b;
    // The flag sets which end is the outer, lower one: y 3050 outside and 2850 inside. The two
    // curves share their end points, and in the middle pass through 2800 and 2900, so the brow is
    // 100 thick there and tapers to nothing.
    b.moveTo(s.at(left, onLeft ? 3050 : 2850));
    b.quadTo(s.at(left + 525, 2650), s.at(left + 1050, onLeft ? 2850 : 3050));
    b.quadTo(s.at(left + 525, 2850), s.at(left, onLeft ? 3050 : 2850));
    s.fill(b, kHerHair.darker(120));
}
void leftBrow(Scene& s) {
    brow(s, 9050, true);
}
void rightBrow(Scene& s) {
    brow(s, 10850, false);
}
void eye(Scene& s, qreal left) {
    QPainterPath e;
    // Two curves meet at the corners of the eye and open from about y 3445 to 3795 in the middle.
    // The iris, 380 high, fills that opening, and both iris and pupil are centred on left + 450.
    e.moveTo(s.at(left, 3640));
    e.quadTo(s.at(left + 450, 3250), s.at(left + 900, 3640));
    e.quadTo(s.at(left + 450, 3950), s.at(left, 3640));
    s.fill(e, Qt::white);
    s.ellipse(left + 290, 3420, 320, 380, QColor(70, 130, 90));
    s.ellipse(left + 390, 3530, 120, 160, QColor(20, 20, 20), false);
}
void leftEye(Scene& s) {
    eye(s, 9150);
}
void rightEye(Scene& s) {
    eye(s, 10950);
}
void lashes(Scene& s, qreal left) {
    s.curve(left, 3440, left + 450, 3230, left + 900, 3440, QColor(30, 20, 20), 5);
    for (int k = 0; k < 8; ++k) {
        const qreal x = left + 90 + 105 * k;
        // The four middle lashes start 40 higher, following the arch of the lid.
        const qreal y = 3380 - (k > 1 && k < 6 ? 40 : 0);
        // The tips fan out from the centre: the first lash leans 87.5 to the left, the last 87.5
        // to the right.
        s.line(x, y, x + (k - 3.5) * 25, 3120, QColor(30, 20, 20), 1.5);
    }
}
void leftLashes(Scene& s) {
    lashes(s, 9150);
}
void rightLashes(Scene& s) {
    lashes(s, 10950);
}
void mouth(Scene& s) {
    // The dark inside of the mouth, from y 5960 to 7090; the lips, teeth and tongue have shapes of
    // their own that lie within it or along its edge.
    s.ellipse(9560, 5960, 1880, 1130, QColor(110, 30, 40));
}
void upperLip(Scene& s) {
    QPainterPath l;
    // Two upper curves dip to y 6030 between them for the bow of the lip; the last one returns
    // almost straight to the starting corner.
    l.moveTo(s.at(9700, 6180));
    l.quadTo(s.at(10100, 5900), s.at(10500, 6030));
    l.quadTo(s.at(10900, 5900), s.at(11300, 6180));
    l.quadTo(s.at(10500, 6150), s.at(9700, 6180));
    s.fill(l, kLip);
}
// The lip is split because each half is a spot of its own. The halves overlap from x 10490 to
// 10510 so that antialiasing leaves no seam, and they have no outline, which would draw a line
// down the middle.
void lowerLip(Scene& s, bool leftHalf) {
    QPainterPath l;
    if (leftHalf) {
        l.moveTo(s.at(9700, 6880));
        l.quadTo(s.at(10100, 6850), s.at(10510, 6860));
        l.lineTo(s.at(10510, 7090));
        l.quadTo(s.at(9950, 7080), s.at(9700, 6880));
    } else {
        l.moveTo(s.at(10490, 6860));
        l.quadTo(s.at(10900, 6850), s.at(11300, 6880));
        l.quadTo(s.at(11050, 7080), s.at(10490, 7090));
    }
    l.closeSubpath();
    s.fill(l, kLip, false);
}
void lowerLipLeft(Scene& s) {
    lowerLip(s, true);
}
void lowerLipRight(Scene& s) {
    lowerLip(s, false);
}
void teeth(Scene& s) {
    QPainterPath t;
    t.addRoundedRect(s.box(9870, 6250, 1260, 240), s.len(60), s.len(60));
    s.fill(t, QColor(250, 250, 245));
    // Seven lines make eight teeth across 1260 twips. The step is 157 rather than 157.5, so the
    // last tooth comes out slightly wider, at 161.
    for (int k = 1; k < 8; ++k)
        s.line(9870 + 157 * k, 6260, 9870 + 157 * k, 6480, QColor(200, 200, 190), 1);
}
void tongue(Scene& s) {
    // Starts at 6480, just behind the lower edge of the teeth at 6490, and ends at 6860, where the
    // lower lip begins.
    s.ellipse(10070, 6480, 860, 380, QColor(225, 110, 120));
}

// Adapts a part function to the table's painter type. The function pointer is copied into the
// closure, the caller's colour is ignored since the parts carry their own, and save and restore
// keep pens, brushes and hints from leaking into the next shape.
ShapePainter part(Part draw) {
    return [draw](QPainter& p, const QRectF& r, const QColor&) {
        p.save();
        Scene s(p, r);
        draw(s);
        p.restore();
    };
}

// Head-and-shoulders portraits of the sentence pictures, told apart by their hair.
// Bun: hair drawn back into a bun on top, neither long nor short, so that a picture about
// something else (glasses) answers no question about hair.
enum class Hair { LongStraight, LongCurly, ShortStraight, ShortCurly, Bald, Beard, Bun };

// Paints from back to front: hair behind the head, clothes, neck, head, hair on top, face, then
// beard or glasses. The woman flag changes just the skin and hair colours; the hair style comes
// from its own argument.
void portrait(QPainter& p, const QRectF& r, Hair hair, bool woman, bool glasses,
              const QColor& clothes) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    const qreal w = r.width(), h = r.height();
    const qreal cx = r.center().x();
    const QColor skin = woman ? kHerSkin : kHisSkin;
    const QColor hairColour = woman ? QColor(150, 95, 40) : QColor(70, 45, 25);
    // The head takes 44% of the width and spans from 0.12 to 0.62 of the height. In a frame of
    // 2400 by 2820 it is 1056 wide and 1410 high. Later positions are derived from this box, so
    // moving it moves the hair and the face.
    const QRectF headBox(cx - w * 0.22, r.top() + h * 0.12, w * 0.44, h * 0.5);
    // Covers an area with circles on a grid. The step is 0.8 of the size and the diameter 1.1, so
    // neighbours overlap and leave no holes, and the outer circles bulge past the area. The size
    // must be above zero for the loops to advance.
    auto curls = [&](const QRectF& area, qreal size) {
        p.setPen(QPen(hairColour.darker(130), 1));
        p.setBrush(hairColour);
        for (qreal y = area.top(); y <= area.bottom(); y += size * 0.8)
            for (qreal x = area.left(); x <= area.right(); x += size * 0.8)
                p.drawEllipse(QPointF(x, y), size * 0.55, size * 0.55);
    };
    // Long hair falls behind the head to the shoulders.
    p.setPen(QPen(hairColour.darker(130), 1));
    // Short curly hair, the bald head and the beard draw nothing at this stage.
    p.setBrush(hairColour);
    // Reaches from 0.10 to 0.90 of the height, past the shoulders at 0.72, whereas the short
    // straight hair below stops at 0.56, above the chin at 0.62.
    if (hair == Hair::LongStraight)
        p.drawRoundedRect(QRectF(cx - w * 0.27, headBox.top() - h * 0.02, w * 0.54, h * 0.8),
                          w * 0.1, w * 0.1);
    if (hair == Hair::LongCurly)
        curls(QRectF(cx - w * 0.26, headBox.top(), w * 0.52, h * 0.72), w * 0.09);
    if (hair == Hair::ShortStraight)
        p.drawRoundedRect(QRectF(cx - w * 0.25, headBox.top() - h * 0.02, w * 0.5, h * 0.46),
                          w * 0.12, w * 0.12);
    // Centred above the head and painted before it, so the head covers its lower part.
    if (hair == Hair::Bun) p.drawEllipse(QPointF(cx, headBox.top() - h * 0.02), w * 0.1, h * 0.08);
    // Shoulders and neck.
    p.setPen(QPen(clothes.darker(140), 1));
    p.setBrush(clothes);
    // Runs to 1.12 of the height, so the rounded lower corners fall below the frame and the
    // shoulders look cut off by its edge.
    p.drawRoundedRect(QRectF(cx - w * 0.4, r.top() + h * 0.72, w * 0.8, h * 0.4), w * 0.15,
                      w * 0.15);
    p.setPen(QPen(skin.darker(140), 1));
    p.setBrush(skin);
    // Spans 0.55 to 0.75 of the height: over the collar, which starts at 0.72, and under the head,
    // which is painted next.
    p.drawRect(QRectF(cx - w * 0.07, r.top() + h * 0.55, w * 0.14, h * 0.2));
    p.drawEllipse(headBox);
    // Hair on top of the head.
    p.setPen(Qt::NoPen);
    p.setBrush(hairColour);
    // The bearded man is included, so that his picture does not also show a bald head.
    if (hair == Hair::LongStraight || hair == Hair::ShortStraight || hair == Hair::Beard ||
        hair == Hair::Bun) {
        QPainterPath top;
        top.moveTo(headBox.left(), headBox.center().y() - h * 0.05);
        // Starts at the left of the head and sweeps 180 degrees clockwise over the top to the
        // right; negative angles run clockwise in Qt. The curve that follows returns as the
        // hairline, about 0.375 of the way down the head in the middle, above the eyes at 0.5.
        top.arcTo(headBox, 180, -180);
        top.quadTo(cx, headBox.top() + headBox.height() * 0.3, headBox.left(),
                   headBox.center().y() - h * 0.05);
        p.drawPath(top);
    }
    // Long curls need this second pass because the head has just covered the first one.
    if (hair == Hair::LongCurly || hair == Hair::ShortCurly)
        curls(QRectF(headBox.left() + w * 0.02, headBox.top() - h * 0.02,
                     headBox.width() - w * 0.04, headBox.height() * 0.22),
              w * 0.08);
    if (hair == Hair::Bald) {
        // A shine on the bare head, a little hair above the ears.
        p.setBrush(skin.lighter(112));
        p.drawEllipse(QRectF(cx - w * 0.08, headBox.top() + h * 0.04, w * 0.12, h * 0.07));
        p.setBrush(QColor(110, 90, 70));
        // The tufts mirror each other: each is 0.05 of the width across and sticks out 0.01 beyond
        // its side of the head.
        p.drawEllipse(
            QRectF(headBox.left() - w * 0.01, headBox.center().y() - h * 0.06, w * 0.05, h * 0.12));
        p.drawEllipse(QRectF(headBox.right() - w * 0.04, headBox.center().y() - h * 0.06, w * 0.05,
                             h * 0.12));
    }
    // The face.
    const qreal eyeY = headBox.top() + headBox.height() * 0.5;
    for (qreal side : {-1.0, 1.0}) {
        p.setBrush(Qt::white);
        p.setPen(QPen(QColor(60, 60, 60), 1));
        p.drawEllipse(QPointF(cx + side * w * 0.08, eyeY), w * 0.035, h * 0.03);
        p.setBrush(QColor(50, 80, 120));
        // Both radii come from the width, so the iris stays round whatever the proportions of the
        // frame.
        p.drawEllipse(QPointF(cx + side * w * 0.08, eyeY), w * 0.015, w * 0.015);
    }
    p.setPen(QPen(QColor(170, 70, 70), 2, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    // Qt counts arcs in sixteenths of a degree. From 200 degrees through 140 to 340 is the bottom
    // of the ellipse, which gives a smile.
    p.drawArc(QRectF(cx - w * 0.07, eyeY + h * 0.06, w * 0.14, h * 0.08), 200 * 16, 140 * 16);
    // The beard is filled over the smile, so a plain mouth line is drawn again on top. Its upper
    // edge sags to eyeY + 0.10 of the height in the middle, which is where that line lies.
    if (hair == Hair::Beard) {
        QPainterPath beard;
        beard.moveTo(headBox.left() + w * 0.03, eyeY + h * 0.04);
        beard.quadTo(cx, eyeY + h * 0.16, headBox.right() - w * 0.03, eyeY + h * 0.04);
        beard.quadTo(headBox.right(), r.top() + h * 0.85, cx, r.bottom() - h * 0.02);
        beard.quadTo(headBox.left(), r.top() + h * 0.85, headBox.left() + w * 0.03,
                     eyeY + h * 0.04);
        p.setPen(QPen(QColor(90, 80, 70), 1));
        p.setBrush(QColor(120, 110, 100));
        p.drawPath(beard);
        p.setPen(QPen(QColor(170, 70, 70), 2));
        p.drawLine(QPointF(cx - w * 0.04, eyeY + h * 0.1), QPointF(cx + w * 0.04, eyeY + h * 0.1));
    }
    if (glasses) {
        // The frame is never thinner than 2 units, so it stays visible in a small picture.
        p.setPen(QPen(QColor(30, 30, 30), std::max(2.0, w * 0.015)));
        p.setBrush(Qt::NoBrush);
        for (qreal side : {-1.0, 1.0})
            p.drawRoundedRect(
                QRectF(cx + side * w * 0.08 - w * 0.07, eyeY - h * 0.05, w * 0.14, h * 0.1),
                w * 0.02, w * 0.02);
        // The lenses are centred 0.08 of the width from the middle with a half width of 0.07, so
        // their inner edges are at 0.01 and the bridge just joins them.
        p.drawLine(QPointF(cx - w * 0.01, eyeY), QPointF(cx + w * 0.01, eyeY));
    }
    p.restore();
}

// A whole figure drawn as thin or as round as the sentence says.
void figure(QPainter& p, const QRectF& r, bool woman, qreal bodyWidth, qreal headShare,
            const QColor& clothes) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    const qreal w = r.width(), h = r.height(), cx = r.center().x();
    const QColor skin = woman ? kHerSkin : kHisSkin;
    // The radius is a share of the height, limited to 0.3 of the width so that the head fits a
    // narrow frame. The tall man's 900 by 2700 frame with a share of 0.09 gives 243, under the
    // limit of 270.
    const qreal headR = std::min(h * headShare, w * 0.3);
    const qreal bodyTop = r.top() + headR * 2.1, legTop = r.top() + h * 0.58;
    // A share of the frame's width, and the measure from which limb thickness and spacing follow:
    // 0.55 of 900 gives 495 and legs about 139 thick.
    const qreal bw = w * bodyWidth;
    auto limbLine = [&](QPointF a, QPointF b, qreal t, const QColor& c) {
        p.setPen(QPen(c.darker(135), t + 1.5, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(a, b);
        p.setPen(QPen(c, t, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(a, b);
    };
    const qreal legT = std::max(3.0, bw * 0.28);
    limbLine({cx - bw * 0.22, legTop}, {cx - bw * 0.25, r.bottom() - 3}, legT, QColor(60, 60, 90));
    limbLine({cx + bw * 0.22, legTop}, {cx + bw * 0.25, r.bottom() - 3}, legT, QColor(60, 60, 90));
    const qreal armT = std::max(3.0, bw * 0.16);
    // Arms and legs come before the body, which hides their upper ends: the arms start at 0.45 of
    // its width from the middle, inside its half width of 0.5, and the body reaches a little below
    // the top of the legs.
    limbLine({cx - bw * 0.45, bodyTop + h * 0.04}, {cx - bw * 0.6, r.top() + h * 0.55}, armT, skin);
    limbLine({cx + bw * 0.45, bodyTop + h * 0.04}, {cx + bw * 0.6, r.top() + h * 0.55}, armT, skin);
    p.setPen(QPen(clothes.darker(140), 1));
    p.setBrush(clothes);
    p.drawRoundedRect(QRectF(cx - bw / 2, bodyTop, bw, legTop - bodyTop + h * 0.04), bw * 0.35,
                      bw * 0.35);
    p.setPen(QPen(skin.darker(140), 1));
    p.setBrush(skin);
    p.drawEllipse(QPointF(cx, r.top() + headR * 1.05), headR, headR);
    p.setPen(Qt::NoPen);
    p.setBrush(woman ? QColor(150, 95, 40) : QColor(70, 45, 25));
    QPainterPath top;
    const QRectF hb(cx - headR, r.top() + headR * 0.05, headR * 2, headR * 2);
    top.moveTo(hb.left(), hb.center().y());
    // The same cap of hair as in portrait(): over the top of the head and back along a curved
    // hairline.
    top.arcTo(hb, 180, -180);
    top.quadTo(cx, hb.top() + hb.height() * 0.3, hb.left(), hb.center().y());
    p.drawPath(top);
    p.setBrush(QColor(40, 40, 40));
    // The eyes are dots of a fixed 1.5 units, so they do not grow with the figure.
    p.drawEllipse(QPointF(cx - headR * 0.35, hb.center().y() + headR * 0.1), 1.5, 1.5);
    p.drawEllipse(QPointF(cx + headR * 0.35, hb.center().y() + headR * 0.1), 1.5, 1.5);
    p.restore();
}

// A short, round woman standing: long hair to her shoulders, a wide dress over a round body
// that takes most of her height, short legs; her width is most of her height.
void shortFatWoman(QPainter& p, const QRectF& r, const QColor& dress) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    const qreal h = r.height(), cx = r.center().x();
    const qreal headR = h * 0.13;
    const QPointF headCentre(cx, r.top() + headR * 1.05);
    // The body begins 0.8 of a head radius below the head's centre, so the head, painted later,
    // overlaps it and no neck is needed.
    const qreal bodyTop = headCentre.y() + headR * 0.8, bodyBottom = r.top() + h * 0.86;
    // Normally 0.8 of the height, less in a narrow frame. In 1500 by 1350 this is the smaller of
    // 1425 and 1080, so she is 1080 wide.
    const qreal bodyWidth = std::min(r.width() * 0.95, h * 0.8);
    const QColor hair(150, 95, 40), legs(60, 60, 90);

    // Her hair behind her head, falling to her shoulders.
    p.setPen(Qt::NoPen);
    p.setBrush(hair);
    // Falls to 1.65 head radii below the head's centre, past the top of the body. The dress and
    // head are painted over it, leaving it visible at the sides.
    p.drawRoundedRect(
        QRectF(cx - headR * 1.25, headCentre.y() - headR * 1.05, headR * 2.5, headR * 2.7),
        headR * 0.9, headR * 0.9);
    // Short legs and shoes.
    auto limb = [&](QPointF a, QPointF b, qreal t, const QColor& c) {
        p.setPen(QPen(c.darker(135), t + 1.5, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(a, b);
        p.setPen(QPen(c, t, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(a, b);
    };
    const qreal legT = std::max(3.0, bodyWidth * 0.13);
    // The legs start one thickness above the bottom of the body, so the dress covers their round
    // upper ends.
    for (qreal side : {-1.0, 1.0})
        limb({cx + side * bodyWidth * 0.17, bodyBottom - legT},
             {cx + side * bodyWidth * 0.19, r.bottom() - legT * 0.5}, legT, kHerSkin);
    p.setPen(Qt::NoPen);
    // This colour goes on the shoes; the legs themselves were drawn in her skin colour.
    p.setBrush(legs);
    for (qreal side : {-1.0, 1.0})
        p.drawEllipse(QPointF(cx + side * bodyWidth * 0.21, r.bottom() - legT * 0.45), legT * 0.8,
                      legT * 0.45);
    // Her arms, resting on her sides.
    const qreal armT = std::max(3.0, bodyWidth * 0.11);
    // Drawn before the dress, which hides the inner side of the arms and leaves them resting
    // against the body.
    for (qreal side : {-1.0, 1.0})
        limb({cx + side * bodyWidth * 0.38, bodyTop + h * 0.08},
             {cx + side * bodyWidth * 0.52, bodyTop + h * 0.38}, armT, kHerSkin);
    // The round body in its dress.
    p.setPen(QPen(dress.darker(140), 1));
    p.setBrush(dress);
    p.drawEllipse(QRectF(cx - bodyWidth / 2, bodyTop, bodyWidth, bodyBottom - bodyTop));
    // Her head and face.
    p.setPen(QPen(kHerSkin.darker(140), 1));
    p.setBrush(kHerSkin);
    p.drawEllipse(headCentre, headR * 0.85, headR);
    p.setPen(Qt::NoPen);
    p.setBrush(hair);
    QPainterPath fringe;
    // A flatter box than the head, a little wider at 0.9 against 0.85 of the radius. Its middle is
    // 0.4 of a radius above the head's centre, so the fringe ends well clear of the eyes.
    const QRectF hb(cx - headR * 0.9, headCentre.y() - headR * 1.05, headR * 1.8, headR * 1.3);
    fringe.moveTo(hb.left(), hb.center().y());
    fringe.arcTo(hb, 180, -180);
    fringe.quadTo(cx, hb.top() + hb.height() * 0.45, hb.left(), hb.center().y());
    p.drawPath(fringe);
    p.setBrush(QColor(40, 40, 40));
    for (qreal side : {-1.0, 1.0})
        p.drawEllipse(QPointF(cx + side * headR * 0.35, headCentre.y() + headR * 0.05), 1.5, 1.5);
    p.setPen(QPen(QColor(170, 70, 70), 1.5, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(cx - headR * 0.35, headCentre.y() + headR * 0.2, headR * 0.7, headR * 0.45),
              200 * 16, 140 * 16);
    p.restore();
}

}  // namespace

// Each shape is one part of the Body scene, to be drawn with the whole scene as its frame.
ShapeTable bodyShapes() {
    // Holds plain function pointers, which part() turns into painters below. Scene pictures refer
    // to a part by this exact text, so a new part needs its function, a row here and an entry in
    // bodyArt().
    const std::pair<const char*, Part> parts[] = {
        {"body torso", &torso},
        {"body chest", &chest},
        {"body back", &back},
        {"body shoulder", &shoulder},
        {"body neck", &neck},
        {"body head", &head},
        {"body upper arm", &upperArm},
        {"body armpit", &armpit},
        {"body raised elbow", &raisedElbow},
        {"body raised wrist", &raisedWrist},
        {"body raised hand", &raisedHand},
        {"body raised fingers", &raisedFingers},
        {"body raised thumb", &raisedThumb},
        {"body hanging arm", &hangingArm},
        {"body hanging elbow", &hangingElbow},
        {"body hanging wrist", &hangingWrist},
        {"body hanging hand", &hangingHand},
        {"body hanging fingers", &hangingFingers},
        {"body thigh", &thigh},
        {"body shin", &shin},
        {"body other leg", &otherLeg},
        {"body left knee", &leftKnee},
        {"body right knee", &rightKnee},
        {"body left ankle", &leftAnkle},
        {"body right ankle", &rightAnkle},
        {"body front foot", &frontFoot},
        {"body front toes", &frontToes},
        {"body side foot", &sideFoot},
        {"body heel", &heel},
        {"body side toes", &sideToes},
        {"body shorts", &shorts},
        {"body face", &face},
        {"body her neck", &neckAndShoulders},
        {"body crown", &crown},
        {"body left hair", &leftHair},
        {"body right hair", &rightHair},
        {"body left ear", &leftEar},
        {"body right ear", &rightEar},
        {"body chin", &chin},
        {"body left cheek", &leftCheek},
        {"body right cheek", &rightCheek},
        {"body nose", &nose},
        {"body nostrils", &nostrils},
        {"body left brow", &leftBrow},
        {"body right brow", &rightBrow},
        {"body left eye", &leftEye},
        {"body right eye", &rightEye},
        {"body left lashes", &leftLashes},
        {"body right lashes", &rightLashes},
        {"body mouth", &mouth},
        {"body upper lip", &upperLip},
        {"body lower lip left", &lowerLipLeft},
        {"body lower lip right", &lowerLipRight},
        {"body teeth", &teeth},
        {"body tongue", &tongue},
    };
    ShapeTable t;
    for (const auto& [name, draw] : parts) t.emplace(QString::fromLatin1(name), part(draw));
    // The sentence pictures' people.
    auto face = [&t](const char* name, Hair hair, bool woman, bool glasses, QColor clothes) {
        // The settings are copied into the closure because the painter runs after this function
        // has returned; the name is used at once and the table is captured by reference just for
        // filling. The lambda's own name hides the part function face(), so the list that takes
        // its address has to stay above.
        t.emplace(QString::fromLatin1(name), [=](QPainter& p, const QRectF& r, const QColor&) {
            portrait(p, r, hair, woman, glasses, clothes);
        });
    };
    face("body long straight hair", Hair::LongStraight, true, false, QColor(200, 60, 90));
    face("body long curly hair", Hair::LongCurly, true, false, QColor(90, 160, 90));
    face("body short straight hair", Hair::ShortStraight, true, false, QColor(230, 170, 50));
    face("body short curly hair", Hair::ShortCurly, false, false, QColor(60, 110, 190));
    face("body bald", Hair::Bald, false, false, QColor(120, 90, 160));
    face("body long beard", Hair::Beard, false, false, QColor(70, 120, 90));
    // The bun keeps her hair neither long nor short, and this is the one portrait with glasses.
    face("body glasses", Hair::Bun, true, true, QColor(60, 150, 170));
    t.emplace(QStringLiteral("body tall thin man"),
              [](QPainter& p, const QRectF& r, const QColor&) {
                  // A narrow body and a small head share make him look tall; the frame in
                  // bodySentenceArt() is three times as high as it is wide.
                  figure(p, r, false, 0.55, 0.09, QColor(60, 110, 190));
              });
    t.emplace(QStringLiteral("body short fat woman"),
              [](QPainter& p, const QRectF& r, const QColor&) {
                  // Has a painter of its own because figure() ties limb thickness to the body
                  // width, while her legs and arms are thin next to her round body.
                  shortFatWoman(p, r, QColor(200, 60, 90));
              });
    return t;
}

}  // namespace tam::content
