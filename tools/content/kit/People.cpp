/*
 * Turns a colon-separated spec into a look and paints that look as a human figure built from
 * lines, ellipses and paths. personLook parses the words, paintPerson saves the painter, turns it
 * for a lying figure and hands over to upright, which takes every measure from the rectangle's
 * height and draws from back to front: legs, shoes, clothes, arms, neck, and the head last. The
 * same run that draws the figure yields the points it returns, so personPoints gets them by
 * painting onto a throwaway image. The recorder pointer is the one piece of shared state:
 * paintPerson appends to it, and personPoints clears it for the length of its own call.
 */
#include "content/kit/People.h"

#include <QImage>
#include <QLineF>
#include <QPainterPath>
#include <QStringList>
#include <cmath>

#include "content/kit/ShapeKit.h"

namespace tam::content {

namespace {

using Who = PersonLook::Who;
using Pose = PersonLook::Pose;

// Sets the body's proportions only: children get a wider figure and thicker limbs for their
// height. The childlike face in head() has its own test, which leaves the baby out.
bool isChild(Who w) {
    return w == Who::Boy || w == Who::Girl || w == Who::Baby;
}
bool isFemale(Who w) {
    return w == Who::Woman || w == Who::Girl || w == Who::OldWoman;
}

// The share of the figure's height its head takes: children have larger heads.
qreal headShare(Who w) {
    // A figure 100 high gets a head 30 high as a baby, 19 as a boy or girl and 14 otherwise.
    // upright places the shoulders and hips from this share, so changing it moves the whole body.
    switch (w) {
        case Who::Baby:
            return 0.3;
        case Who::Boy:
        case Who::Girl:
            return 0.19;
        default:
            return 0.14;
    }
}

// Draws the line twice, first darker and 1.5 wider, so that a rim of 0.75 shows on each side.
// Where two limbs meet, the later one's rim crosses the earlier one, so the order of calls shows
// at knees and elbows.
void limb(QPainter& p, QPointF a, QPointF b, qreal width, const QColor& c) {
    p.setPen(QPen(c.darker(130), width + 1.5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(a, b);
    p.setPen(QPen(c, width, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(a, b);
}

// size is the radius, not the width, since drawEllipse is given a centre here.
void hand(QPainter& p, QPointF at, qreal size, const QColor& skin) {
    p.setPen(QPen(skin.darker(140), 1));
    p.setBrush(skin);
    p.drawEllipse(at, size, size);
}

// Paints in layers that cover each other: long hair, the skin oval, the hair on top, the hat, then
// the features. face is false for a figure seen from behind and side is true for one in profile;
// upright never passes a profile without a face.
void head(QPainter& p, const QRectF& h, const PersonLook& look, bool face, bool side) {
    // Old people are grey whatever hair colour the look carries, and the beard follows because it
    // uses the same colour.
    const QColor hair =
        look.who == Who::OldMan || look.who == Who::OldWoman ? QColor(200, 200, 205) : look.hair;
    const bool female = isFemale(look.who);
    p.setPen(QPen(hair.darker(130), 1));
    p.setBrush(hair);
    if (female && look.who != Who::OldWoman && look.who != Who::Baby) {
        // Long hair falls behind the head to the shoulders, beside the face and never under
        // the chin (where it would read as a beard).
        const qreal strand = h.width() * 0.26;
        // With a head 50 wide each strand is 13 wide, reaching 5 outside the head and 8 inside it.
        // The skin oval drawn afterwards hides the inner part, so the strands must come first.
        p.drawRoundedRect(QRectF(h.left() - h.width() * 0.1, h.top() + h.height() * 0.3, strand,
                                 h.height() * 0.95),
                          strand * 0.45, strand * 0.45);
        p.drawRoundedRect(QRectF(h.right() + h.width() * 0.1 - strand, h.top() + h.height() * 0.3,
                                 strand, h.height() * 0.95),
                          strand * 0.45, strand * 0.45);
        p.drawEllipse(h.adjusted(-h.width() * 0.08, -h.height() * 0.04, h.width() * 0.08,
                                 -h.height() * 0.3));
    }
    p.setPen(QPen(look.skin.darker(140), 1));
    p.setBrush(look.skin);
    p.drawEllipse(h);
    // Hair on top: a cap of hair, down the back of the head when seen from behind.
    p.setPen(Qt::NoPen);
    p.setBrush(hair);
    // Only a figure seen from behind gets here, and hair covers the whole oval. This holds for a
    // baby too, which has no hair on top in the other views.
    if (!face && !side) {
        p.drawEllipse(h);
    } else if (look.who != Who::Baby) {
        QPainterPath top;
        top.moveTo(h.left(), h.center().y());
        // Runs from the left edge over the crown to the right edge; the negative sweep makes it go
        // clockwise. The curve back dips to 0.36 of the head's height in the middle, which keeps
        // the hairline above the eyes at 0.52 or 0.58.
        top.arcTo(h, 180, -180);
        top.quadTo(h.center().x(), h.top() + h.height() * 0.22, h.left(), h.center().y());
        p.drawPath(top);
        if (look.who == Who::Girl) {
            p.drawEllipse(QPointF(h.left() - h.width() * 0.1, h.center().y()), h.width() * 0.16,
                          h.width() * 0.22);
            p.drawEllipse(QPointF(h.right() + h.width() * 0.1, h.center().y()), h.width() * 0.16,
                          h.width() * 0.22);
            // A bright ribbon bow tying each bunch, as little girls wear them.
            const QColor ribbon = look.top.lighter(115);
            p.setPen(QPen(ribbon.darker(150), 1));
            p.setBrush(ribbon);
            // Within this loop side is the sign of the bunch, -1 for the left and 1 for the right,
            // and hides the bool parameter of the same name.
            for (qreal side : {-1.0, 1.0}) {
                const QPointF knot(side < 0 ? h.left() - h.width() * 0.02
                                            : h.right() + h.width() * 0.02,
                                   h.top() + h.height() * 0.3);
                const qreal b = h.width() * 0.13;
                p.drawPolygon(QPolygonF({knot, knot + QPointF(-b, -b * 0.8),
                                         knot + QPointF(-b, b * 0.8)}));
                p.drawPolygon(QPolygonF({knot, knot + QPointF(b, -b * 0.8),
                                         knot + QPointF(b, b * 0.8)}));
                p.drawEllipse(knot, b * 0.3, b * 0.3);
            }
            p.setPen(Qt::NoPen);
            p.setBrush(hair);
        }
    }
    // An invalid colour, the default, means no hat. The hat is drawn before the return below, so
    // it also shows from behind.
    if (look.hat.isValid()) {
        p.setBrush(look.hat);
        p.setPen(QPen(look.hat.darker(150), 1));
        // Angles are in sixteenths of a degree, so this is the upper half of the oval. Its flat
        // edge falls at about 0.475 of the head's height and is covered by the brim, which runs
        // from 0.44 to 0.52.
        p.drawChord(h.adjusted(-h.width() * 0.05, -h.height() * 0.05, h.width() * 0.05, 0), 0,
                    180 * 16);
        p.drawRect(QRectF(h.left() - h.width() * 0.15, h.center().y() - h.height() * 0.06,
                          h.width() * 1.3, h.height() * 0.08));
    }
    // Everything from here on belongs to the front of the head, the beard included.
    if (!face) return;
    const QColor ink(40, 30, 30);
    // A child's face: bigger eyes set lower in a rounder face, rosy cheeks.
    const bool young = look.who == Who::Boy || look.who == Who::Girl;
    // The radius never drops below 1, so that the eyes of a very small figure stay visible. A head
    // 50 wide gives 4.5 for a boy or girl and 3.5 for the others.
    const qreal eye = std::max<qreal>(1.0, h.width() * (young ? 0.09 : 0.07));
    const qreal ey = h.top() + h.height() * (young ? 0.58 : 0.52);
    if (young && !side) {
        p.setPen(Qt::NoPen);
        // Partly transparent, so that the skin tints the cheeks.
        p.setBrush(QColor(240, 140, 140, 150));
        for (qreal fx : {0.24, 0.76})
            p.drawEllipse(QPointF(h.left() + h.width() * fx, h.top() + h.height() * 0.72),
                          h.width() * 0.08, h.width() * 0.05);
    }
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    // A profile shows one eye, moved towards the side the figure faces, and no mouth.
    if (side) {
        const qreal x =
            look.facingRight ? h.left() + h.width() * 0.72 : h.left() + h.width() * 0.28;
        p.drawEllipse(QPointF(x, ey), eye, eye);
    } else {
        p.drawEllipse(QPointF(h.left() + h.width() * 0.34, ey), eye, eye);
        p.drawEllipse(QPointF(h.left() + h.width() * 0.66, ey), eye, eye);
        p.setPen(QPen(QColor(170, 60, 60), std::max<qreal>(1.0, h.width() * 0.05)));
        p.setBrush(Qt::NoBrush);
        // The arc goes counter-clockwise from 200 to 340 degrees, through the lowest point at 270,
        // which makes it a smile.
        p.drawArc(QRectF(h.left() + h.width() * 0.34, h.top() + h.height() * 0.58, h.width() * 0.32,
                         h.height() * 0.2),
                  200 * 16, 140 * 16);
    }
    if (look.glasses && !side) {
        p.setPen(QPen(ink, std::max<qreal>(1.0, h.width() * 0.04)));
        p.setBrush(Qt::NoBrush);
        // The lenses are centred on the eyes, 0.32 of the head's width apart. With a radius of
        // 0.13 they leave a gap of 0.06, or 3 on a head 50 wide; a radius of 0.16 would make them
        // touch.
        const qreal g = h.width() * 0.13;
        p.drawEllipse(QPointF(h.left() + h.width() * 0.34, ey), g, g);
        p.drawEllipse(QPointF(h.left() + h.width() * 0.66, ey), g, g);
    }
    if (look.beard) {
        p.setPen(Qt::NoPen);
        p.setBrush(hair);
        // A crescent between two curves with the same ends. In the middle it spans from 0.725 to
        // 0.925 of the head's height, so it stays within the chin although the control point lies
        // below the head.
        QPainterPath b;
        b.moveTo(h.left() + h.width() * 0.12, h.top() + h.height() * 0.6);
        b.quadTo(h.center().x(), h.bottom() + h.height() * 0.25, h.right() - h.width() * 0.12,
                 h.top() + h.height() * 0.6);
        b.quadTo(h.center().x(), h.top() + h.height() * 0.85, h.left() + h.width() * 0.12,
                 h.top() + h.height() * 0.6);
        p.drawPath(b);
    }
}

// The figure upright in r; lying figures are drawn upright into a turned painter.
PersonPoints upright(QPainter& p, const QRectF& r, const PersonLook& look) {
    PersonPoints pts;
    const bool seatedBack = look.pose == Pose::SitBack;
    const bool sitting = look.pose == Pose::Sit || seatedBack;
    const qreal H = r.height();
    // A sitting person is about three quarters as tall as standing: the head and the body take
    // more of the height and the shins the rest.
    const qreal tall = sitting ? H / 0.75 : H;
    // Seated in a rectangle 90 high, a man is measured as one 120 tall: his head is 16.8 high, not
    // 12.6. Seated and standing people therefore match in scale when the seated one's rectangle is
    // three quarters as high.
    const qreal hs = headShare(look.who);
    const qreal headH = tall * hs;
    // The height decides the width, and a narrower rectangle only squeezes it. A man 100 high is
    // 42 wide in any rectangle at least that wide, so extra width just leaves room at the sides.
    const qreal W = std::min(r.width(), tall * (isChild(look.who) ? 0.55 : 0.42));
    const qreal cx = r.center().x();
    const bool side = look.pose == Pose::Walk || look.pose == Pose::Run;
    // True for the side poses as well; the side flag then picks the profile features.
    const bool face = look.pose != Pose::Back && !seatedBack;
    const bool female = isFemale(look.who);
    const qreal headW = std::min(W * 0.62, headH * 0.85);
    const QRectF headRect(cx - headW / 2, r.top(), headW, headH);
    // The shoulders start slightly below the chin to leave room for the neck. For a standing man
    // 100 high they are at 15.12 and the hips at 49.52, which leaves about half the height for the
    // legs.
    const qreal shoulderY = r.top() + headH * 1.08;
    const qreal hipY = shoulderY + (tall - headH) * 0.4;
    const qreal bodyW = side ? W * 0.42 : W * 0.62;
    const QRectF body(cx - bodyW / 2, shoulderY, bodyW, hipY - shoulderY);
    // Limbs are at least 2 wide, so that tiny figures keep visible arms and legs. Shoes, hands and
    // joint offsets scale with this width.
    const qreal limbW = std::max<qreal>(2.0, W * (isChild(look.who) ? 0.15 : 0.13));
    // Only y is used. It is raised by half a limb's width because the round cap reaches that far
    // past the end of the line, so the leg's fill stops at the bottom of the rectangle.
    const QPointF feetY(0, r.bottom() - limbW * 0.5);
    const qreal dir = look.facingRight ? 1 : -1;

    // Legs.
    const QColor legColour = (female && !side) || look.summer ? look.skin : look.bottom;
    if (seatedBack) {
        // Seen from behind, the legs are in front of the body, behind the seat.
    } else if (sitting) {
        // Seen from the front: the thighs come towards the viewer as a wide lap with the two
        // knees, the short shins hang down from them.
        const QRectF lap(body.left() - W * 0.08, hipY - limbW * 0.5, body.width() + W * 0.16,
                         limbW * 2.2);
        // The lap is in the bottom colour even in summer, so it stands for shorts or a skirt while
        // only the shins below show skin. The body is painted later and covers the lap's upper
        // edge.
        const QColor lapColour = look.bottom;
        p.setPen(QPen(lapColour.darker(140), 1));
        p.setBrush(lapColour);
        p.drawRoundedRect(lap, limbW * 0.6, limbW * 0.6);
        p.setBrush(lapColour.lighter(115));
        for (qreal k : {-1.0, 1.0})
            p.drawEllipse(QPointF(cx + k * bodyW * 0.3, lap.bottom() - limbW * 0.5), limbW * 0.75,
                          limbW * 0.6);
        // The shins start at the lap's lower edge and spread a little, ending at 0.3 of the body's
        // width from the centre. The shoes use the same 0.3.
        limb(p, QPointF(cx - bodyW * 0.28, lap.bottom()), QPointF(cx - bodyW * 0.3, feetY.y()),
             limbW, legColour);
        limb(p, QPointF(cx + bodyW * 0.28, lap.bottom()), QPointF(cx + bodyW * 0.3, feetY.y()),
             limbW, legColour);
    } else if (look.striding && !side) {
        // One leg on the ground, the other lifted behind in its step: knee bent, foot up.
        const QPointF hipL(cx - bodyW * 0.25, hipY - limbW * 0.3);
        const QPointF hipR(cx + bodyW * 0.25, hipY - limbW * 0.3);
        limb(p, hipL, QPointF(hipL.x() - W * 0.04, feetY.y()), limbW, legColour);
        // The foot rises by 0.3 of the leg's length, about 15 for a man 100 high. The shoe below
        // works out the same lift again, so the two must change together.
        const qreal lift = (r.bottom() - hipY) * 0.3;
        const QPointF knee(hipR.x() + W * 0.03, hipY + (r.bottom() - hipY) * 0.55);
        limb(p, hipR, knee, limbW, legColour);
        limb(p, knee, QPointF(hipR.x() + W * 0.08, feetY.y() - lift), limbW, legColour);
    } else {
        // In profile both legs start from one hip at the centre and spread equally to both sides,
        // so the facing does not affect them. From the front or back the stride is 0 and each leg
        // has its own hip.
        const qreal stride = side ? W * (look.pose == Pose::Run ? 0.42 : 0.28) : 0;
        const QPointF hipL(cx - (side ? 0 : bodyW * 0.25), hipY - limbW * 0.3);
        const QPointF hipR(cx + (side ? 0 : bodyW * 0.25), hipY - limbW * 0.3);
        limb(p, hipL, QPointF(hipL.x() - stride - (side ? 0 : W * 0.02), feetY.y()), limbW,
             legColour);
        limb(p, hipR, QPointF(hipR.x() + stride + (side ? 0 : W * 0.02), feetY.y()), limbW,
             legColour);
    }
    // A girl's white knee socks.
    if (look.who == Who::Girl && !side && look.pose != Pose::Back) {
        // The sock covers the lowest 0.3 of the leg. It is a touch wider than the leg so that no
        // skin shows at its sides, and the shoe drawn next hides its foot.
        const qreal sockTop = sitting ? feetY.y() - (feetY.y() - hipY) * 0.3
                                      : feetY.y() - (r.bottom() - hipY) * 0.3;
        for (qreal sx : {-1.0, 1.0}) {
            const qreal x = cx + sx * (sitting ? bodyW * 0.3 : bodyW * 0.25 + W * 0.02);
            limb(p, QPointF(x, sockTop), QPointF(x, feetY.y()), limbW * 1.02,
                 QColor(250, 250, 250));
        }
    }
    // Shoes.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(45, 35, 30));
    const qreal shoeW = limbW * 1.3;
    // Must repeat the foot positions used for the legs above, or the shoes come away from the
    // feet. The running and walking strides, 0.42 and 0.28, appear in both places.
    const qreal spread = sitting ? bodyW * 0.3
                         : side  ? W * (look.pose == Pose::Run ? 0.42 : 0.28)
                                 : bodyW * 0.25 + W * 0.02;
    if (look.striding && !side && !sitting) {
        const qreal lift = (r.bottom() - hipY) * 0.3;
        p.drawEllipse(QRectF(cx - bodyW * 0.25 - W * 0.04 - shoeW / 2, r.bottom() - limbW * 0.9,
                             shoeW, limbW * 0.9));
        p.drawEllipse(QRectF(cx + bodyW * 0.25 + W * 0.08 - shoeW / 2,
                             r.bottom() - lift - limbW * 0.9, shoeW, limbW * 1.1));
    } else if (!seatedBack) {
        // In profile both shoes shift by 0.3 of their width towards the facing, so the toes point
        // the way the figure goes.
        for (qreal sx : {-1.0, 1.0})
            p.drawEllipse(QRectF(cx + sx * spread - shoeW / 2 + (side ? dir * shoeW * 0.3 : 0),
                                 r.bottom() - limbW * 0.9, shoeW, limbW * 0.9));
    }

    // Body: a dress or skirt reaches below the hips.
    p.setPen(QPen(look.top.darker(150), 1));
    p.setBrush(look.top);
    p.drawRoundedRect(body, bodyW * 0.25, bodyW * 0.25);
    if (female && !sitting && look.who != Who::Baby) {
        QPainterPath skirt;
        // The hem comes 0.45 of the way from hip to ground. A seated figure gets no skirt here
        // because the lap already shows the bottom colour.
        const qreal hemY = hipY + (r.bottom() - hipY) * 0.45;
        const QColor sc = side ? look.bottom : look.bottom;
        skirt.moveTo(body.left() + bodyW * 0.05, hipY - body.height() * 0.1);
        skirt.lineTo(body.right() - bodyW * 0.05, hipY - body.height() * 0.1);
        skirt.lineTo(body.right() + bodyW * 0.22, hemY);
        skirt.lineTo(body.left() - bodyW * 0.22, hemY);
        skirt.closeSubpath();
        p.setPen(QPen(sc.darker(150), 1));
        p.setBrush(sc);
        p.drawPath(skirt);
    } else if (!female) {
        p.setPen(QPen(look.bottom.darker(140), 1));
        p.setBrush(look.bottom);
        // The top of the trousers: a band that starts 0.12 of the body's height above the hips and
        // ends just below them, closing the gap between shirt and legs.
        p.drawRect(QRectF(body.left(), hipY - body.height() * 0.12, bodyW, body.height() * 0.14));
    }
    if (look.summer && !female && !sitting) {
        // Shorts over the tops of the bare legs.
        p.setPen(QPen(look.bottom.darker(140), 1));
        p.setBrush(look.bottom);
        // The legs of the shorts flare from half this span at the waist to 0.55 of it at the hem.
        // The middle point, only 0.1 of the way down the legs, cuts the notch between them.
        const qreal legSpan = side ? bodyW * 1.2 : bodyW * 1.08;
        const qreal top = hipY - body.height() * 0.12, hem = hipY + (r.bottom() - hipY) * 0.36;
        QPainterPath shorts;
        shorts.moveTo(cx - legSpan / 2, top);
        shorts.lineTo(cx + legSpan / 2, top);
        shorts.lineTo(cx + legSpan * 0.55, hem);
        shorts.lineTo(cx + legSpan * 0.04, hem);
        shorts.lineTo(cx, hipY + (r.bottom() - hipY) * 0.1);
        shorts.lineTo(cx - legSpan * 0.04, hem);
        shorts.lineTo(cx - legSpan * 0.55, hem);
        shorts.closeSubpath();
        p.drawPath(shorts);
    }
    if (look.apron) {
        p.setPen(QPen(QColor(200, 200, 200), 1));
        p.setBrush(QColor(250, 250, 250));
        // Reaches from 0.3 down the body to 0.3 down the legs, so a skirt, whose hem is at 0.45,
        // still shows below it. It comes before the arms, which then lie across it.
        p.drawRoundedRect(
            QRectF(body.left() + bodyW * 0.15, body.top() + body.height() * 0.3, bodyW * 0.7,
                   (hipY - body.top()) * 0.7 + (r.bottom() - hipY) * 0.3),
            3, 3);
    }

    // Arms.
    const QPointF shL(body.left() + limbW * 0.4, shoulderY + limbW * 0.6);
    const QPointF shR(body.right() - limbW * 0.4, shoulderY + limbW * 0.6);
    const qreal armLen = (hipY - shoulderY) * 1.05;
    // Hand positions are settled in steps, each overriding the one before: hanging down, resting
    // on the lap when seated, the pose's own place, and last a place given in the look.
    QPointF handL(shL.x() - W * 0.12, shL.y() + armLen);
    QPointF handR(shR.x() + W * 0.12, shR.y() + armLen);
    if (sitting) {
        handL = QPointF(shL.x() - W * 0.02, hipY - limbW * 0.4);
        handR = QPointF(shR.x() + W * 0.02, hipY - limbW * 0.4);
    }
    switch (look.pose) {
        case Pose::ArmsUp:
            handL = QPointF(shL.x() - W * 0.2, r.top() + headH * 0.1);
            handR = QPointF(shR.x() + W * 0.2, r.top() + headH * 0.1);
            break;
        case Pose::Wave:
            handR = QPointF(shR.x() + W * 0.22, r.top() + headH * 0.2);
            break;
        // In profile handL is the trailing hand and handR the leading one. For a figure facing
        // left, handL therefore lies to the right of handR in the picture.
        case Pose::Walk:
            handL = QPointF(cx - dir * W * 0.2, shL.y() + armLen * 0.92);
            handR = QPointF(cx + dir * W * 0.22, shL.y() + armLen * 0.9);
            break;
        case Pose::Run:
            handL = QPointF(cx - dir * W * 0.28, shL.y() + armLen * 0.55);
            handR = QPointF(cx + dir * W * 0.3, shL.y() + armLen * 0.35);
            break;
        default:
            break;
    }
    // Fractions are not clamped, so a hand may lie outside the rectangle. In a rectangle 60 wide
    // and 100 high at (10, 0), the fraction (0.5, 0.5) becomes (40, 50).
    const auto placed = [&r](const QPointF& f) {
        return QPointF(r.left() + r.width() * f.x(), r.top() + r.height() * f.y());
    };
    if (look.leftHandAt) handL = placed(*look.leftHandAt);
    if (look.rightHandAt) handR = placed(*look.rightHandAt);
    // A profile shows both arms starting from one shoulder at the centre of the body.
    const QPointF fromL = side ? QPointF(cx, shL.y()) : shL;
    const QPointF fromR = side ? QPointF(cx, shR.y()) : shR;
    // An arm whose hand was placed bends at the elbow, outwards and down, where the hand is
    // nearer than the arm is long; a hand at arm's length, or beyond, gets a straight arm.
    auto arm = [&](QPointF from, QPointF to, bool placedHand, qreal out) {
        const QPointF d = to - from;
        const qreal dist = std::hypot(d.x(), d.y());
        const qreal half = armLen / 2;
        const QColor sleeve = look.summer ? look.skin : look.top;
        // A hand placed by the pose always gets a straight arm. The last test keeps a hand lying
        // on the shoulder from dividing by zero below, and the length test keeps the square root
        // from going negative.
        if (!placedHand || dist >= armLen || dist < 1e-6) {
            limb(p, from, to, limbW * 0.9, sleeve);
            // In summer the whole arm is drawn in skin and a slightly thicker short sleeve is laid
            // over its top.
            if (look.summer) limb(p, from, from + (to - from) * 0.28, limbW * 1.05, look.top);
            return;
        }
        // Upper and lower arm are equally long, so the elbow lies at right angles to the middle of
        // the line from shoulder to hand. With an arm of 10 and a hand 6 away it stands off by the
        // root of 25 - 9, which is 4, and both halves come to 5.
        const qreal bend = std::sqrt(half * half - (dist / 2) * (dist / 2));
        QPointF normal(-d.y() / dist, d.x() / dist);
        // Of the two sides, the one outwards (away from the body) and below.
        if (normal.x() * out + normal.y() * 0.5 < 0) normal = -normal;
        const QPointF elbow = (from + to) / 2 + normal * bend;
        limb(p, from, elbow, limbW * 0.9, sleeve);
        limb(p, elbow, to, limbW * 0.9, sleeve);
        // 0.55 of the upper arm is 0.275 of the whole arm, so the sleeve is about as long as on a
        // straight arm.
        if (look.summer) limb(p, from, from + (elbow - from) * 0.55, limbW * 1.05, look.top);
    };
    arm(fromL, handL, look.leftHandAt.has_value(), -1);
    arm(fromR, handR, look.rightHandAt.has_value(), 1);
    // Hands go over the ends of the sleeves but under the head, which is painted later.
    hand(p, handL, limbW * 0.55, look.skin);
    hand(p, handR, limbW * 0.55, look.skin);

    // Neck and head.
    p.setPen(Qt::NoPen);
    p.setBrush(look.skin);
    // The neck overlaps the chin above and the top of the body below, so that no gap shows between
    // them. The head then covers its upper part.
    p.drawRect(
        QRectF(cx - headW * 0.15, headRect.bottom() - headH * 0.1, headW * 0.3, headH * 0.2));
    head(p, headRect, look, face, side);

    pts.head = headRect;
    pts.body = body;
    pts.leftHand = handL;
    pts.rightHand = handR;
    pts.feet = QPointF(cx, r.bottom());
    return pts;
}

// Null while nothing is recorded. The list belongs to the caller of recordPeople and must live
// until recording is stopped or redirected. There is no lock, so figures must be painted on one
// thread while it is set.
std::vector<DrawnPerson>* recorder = nullptr;

// Reads what QColor accepts, such as #rrggbb or a colour name. Anything else gives an invalid
// colour, which personLook takes as a reason to ignore the word.
QColor colourOf(const QString& v) {
    const QColor c(v);
    return c.isValid() ? c : QColor();
}

}  // namespace

PersonPoints paintPerson(QPainter& p, const QRectF& r, const PersonLook& look) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    PersonPoints pts;
    if (look.pose == Pose::Lie) {
        // Drawn standing into the turned rectangle: head at the left, feet at the right.
        QTransform t;
        // The rotation acts on a point first, then the move, so (x, y) goes to (left + y, bottom -
        // x). In a rectangle 200 wide and 60 high at the origin, the top of the head at (30, 0)
        // lands on (0, 30) and the feet at (30, 200) on (200, 30).
        t.translate(r.left(), r.bottom());
        t.rotate(-90);
        // Combined with the painter's present transform, so a caller's own scaling or shift still
        // applies.
        p.setTransform(t, true);
        PersonLook standing = look;
        standing.pose = Pose::Stand;
        // Width and height are swapped to match the turn. Hand fractions in the look are taken in
        // this upright frame, before the turn.
        pts = upright(p, QRectF(0, 0, r.height(), r.width()), standing);
        // upright answers in the turned frame; mapping back gives the caller points in the
        // coordinates of r, as for every other pose.
        pts.head = t.mapRect(pts.head);
        pts.body = t.mapRect(pts.body);
        pts.leftHand = t.map(pts.leftHand);
        pts.rightHand = t.map(pts.rightHand);
        pts.feet = t.map(pts.feet);
    } else {
        pts = upright(p, r, look);
    }
    p.restore();
    if (recorder) {
        // Read after restore, when only the caller's transform is left. The points of a lying
        // figure are already turned, so the inner transform would turn them twice. The look stored
        // is the caller's, still with its Lie pose.
        const QTransform t = p.worldTransform();
        recorder->push_back(
            {t.mapRect(r), look,
             PersonPoints{t.mapRect(pts.head), t.mapRect(pts.body), t.map(pts.leftHand),
                          t.map(pts.rightHand), t.map(pts.feet)}});
    }
    return pts;
}

void recordPeople(std::vector<DrawnPerson>* into) {
    recorder = into;
}

PersonPoints personPoints(const QRectF& r, const PersonLook& look) {
    // Drawn on a scratch device and not recorded: nothing of it is seen.
    std::vector<DrawnPerson>* const saved = recorder;
    recorder = nullptr;
    // A painter needs a device to draw on, and one pixel is enough because the points depend on r
    // and the look, not on the device.
    QImage scratch(1, 1, QImage::Format_ARGB32);
    QPainter p(&scratch);
    const PersonPoints pts = paintPerson(p, r, look);
    recorder = saved;
    return pts;
}

PersonLook personLook(const QString& spec, const QColor& c) {
    PersonLook look;
    // Set before the words are read, so a "top=" in the spec wins over the colour passed in.
    if (c.isValid()) look.top = c;
    static const std::pair<const char*, Who> whos[] = {
        {"man", Who::Man},          {"woman", Who::Woman}, {"boy", Who::Boy},
        {"girl", Who::Girl},        {"baby", Who::Baby},   {"oldman", Who::OldMan},
        {"oldwoman", Who::OldWoman}};
    static const std::pair<const char*, Pose> poses[] = {
        {"stand", Pose::Stand}, {"back", Pose::Back}, {"sit", Pose::Sit},
        {"walk", Pose::Walk},   {"run", Pose::Run},   {"armsup", Pose::ArmsUp},
        {"wave", Pose::Wave},   {"lie", Pose::Lie},   {"sitback", Pose::SitBack}};
    // Words may come in any order and case; a later word overrides an earlier one of its kind, and
    // unknown words are ignored. For example "girl:walk:left:top=red" sets who, pose, facing and
    // one colour.
    for (const QString& word : spec.split(QLatin1Char(':'), Qt::SkipEmptyParts)) {
        const QString w = word.trimmed().toLower();
        for (const auto& [name, who] : whos)
            if (w == QLatin1String(name)) look.who = who;
        for (const auto& [name, pose] : poses)
            if (w == QLatin1String(name)) look.pose = pose;
        if (w == QLatin1String("left")) look.facingRight = false;
        if (w == QLatin1String("right")) look.facingRight = true;
        if (w == QLatin1String("beard")) look.beard = true;
        if (w == QLatin1String("glasses")) look.glasses = true;
        if (w == QLatin1String("apron")) look.apron = true;
        if (w == QLatin1String("summer")) look.summer = true;
        if (w == QLatin1String("stride")) look.striding = true;
        if (w.startsWith(QLatin1String("lhand=")) || w.startsWith(QLatin1String("rhand="))) {
            // The prefix is six characters long, so "rhand=0.9,0.4" leaves "0.9,0.4". A missing or
            // unreadable number fails its conversion and the hand stays where it was.
            const QStringList xy = w.mid(6).split(QLatin1Char(','));
            bool okX = false, okY = false;
            const QPointF at(xy.value(0).toDouble(&okX), xy.value(1).toDouble(&okY));
            if (okX && okY)
                (w.startsWith(QLatin1Char('l')) ? look.leftHandAt : look.rightHandAt) = at;
            continue;
        }
        const qsizetype eq = w.indexOf(QLatin1Char('='));
        if (eq > 0) {
            const QString key = w.left(eq);
            if (key == QLatin1String("lhand") || key == QLatin1String("rhand")) {
                const QStringList xy = w.mid(eq + 1).split(QLatin1Char(','));
                bool okX = false, okY = false;
                const QPointF at(xy.value(0).toDouble(&okX), xy.value(1).toDouble(&okY));
                if (okX && okY)
                    (key == QLatin1String("lhand") ? look.leftHandAt : look.rightHandAt) = at;
                continue;
            }
            const QColor colour = colourOf(w.mid(eq + 1));
            // An unreadable colour leaves the look's present colour in place.
            if (!colour.isValid()) continue;
            if (key == QLatin1String("top")) look.top = colour;
            if (key == QLatin1String("bottom")) look.bottom = colour;
            if (key == QLatin1String("hair")) look.hair = colour;
            if (key == QLatin1String("skin")) look.skin = colour;
            if (key == QLatin1String("hat")) look.hat = colour;
        }
    }
    // Done after all words, since who and the top colour may come late. A female figure still at
    // the default bottom colour gets a slightly darker shade of her top, which makes the two read
    // as one dress. The test compares colours, so naming exactly the default counts as leaving it
    // out.
    if (look.who == Who::Woman || look.who == Who::Girl || look.who == Who::OldWoman)
        if (look.bottom == PersonLook().bottom) look.bottom = look.top.darker(115);
    return look;
}

ShapeTable peopleShapes() {
    // The common figures by name; any other look is a "person:" spec.
    auto figure = [](const char* spec) {
        const QString s = QString::fromLatin1(spec);
        // The spec is held by value, so the painter can outlive this call. It is parsed at each
        // painting because the colour is known only then.
        return [s](QPainter& p, const QRectF& r, const QColor& c) {
            paintPerson(p, r, personLook(s, c));
        };
    };
    return {
        {QStringLiteral("man"), figure("man")},   {QStringLiteral("woman"), figure("woman")},
        {QStringLiteral("boy"), figure("boy")},   {QStringLiteral("girl"), figure("girl")},
        {QStringLiteral("baby"), figure("baby")},
    };
}

}  // namespace tam::content
