/*
 * Paints the pets and the garden things around them with QPainter, and hands out a table from
 * shape name to painter. A painter gets a target rectangle and places its points as fractions of
 * it, so one drawing serves a hot spot on the page as well as a sentence picture. Parts are
 * painted from back to front, and later ones hide the joints of earlier ones, so the order of the
 * drawing calls matters. Pen and brush carry over from one call to the next, also out of eye().
 * Simpler pets are a single emoji fitted to the rectangle.
 */
#include <QPainterPath>
#include <algorithm>
#include <cmath>

#include "content/kit/ShapeKit.h"

namespace tam::content {

namespace {

// The emoji literals are UTF-8 bytes, which have to be decoded as such: the four bytes of one
// animal become a surrogate pair of two QChars, where a Latin-1 conversion would give four stray
// characters.
QString u8(const char* text) {
    return QString::fromUtf8(text);
}

void eye(QPainter& p, QPointF c, qreal r) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(25, 20, 20));
    p.drawEllipse(c, r, r);
    p.setBrush(Qt::white);
    p.drawEllipse(c + QPointF(-r * 0.3, -r * 0.35), r * 0.35, r * 0.35);
}

// A tubby guinea pig seen from the side, facing right: an egg-shaped body with no tail, tiny
// feet, a blunt head with a round ear, in patches of ginger, white and brown (unlike the
// hamster's round golden face).
void guineaPig(QPainter& p, const QRectF& r, const QColor&) {
    const qreal w = r.width(), h = r.height();
    const QColor ginger(215, 140, 60), white(250, 246, 238), brown(110, 70, 40);
    // X and Y turn a fraction of the rectangle into a painter coordinate: with left 100 and width
    // 200, X(0.97) is 294. Sizes are written as w * f or h * f instead, because X and Y also add
    // the rectangle's origin. The other painters use the same pair.
    auto X = [&](qreal f) { return r.left() + w * f; };
    auto Y = [&](qreal f) { return r.top() + h * f; };
    p.setPen(QPen(brown.darker(130), 2));
    p.setBrush(brown.lighter(120));
    // The feet reach from 0.84 to 0.96 of the height and the body, painted next, ends at 0.93, so
    // little more than the soles show.
    for (qreal fx : {0.2, 0.34, 0.66, 0.8})
        p.drawEllipse(QRectF(X(fx - 0.05), Y(0.84), w * 0.1, h * 0.12));
    QPainterPath body;
    body.moveTo(X(0.97), Y(0.55));
    body.cubicTo(X(0.99), Y(0.12), X(0.75), Y(0.04), X(0.5), Y(0.04));
    body.cubicTo(X(0.15), Y(0.04), X(0.01), Y(0.3), X(0.01), Y(0.58));
    body.cubicTo(X(0.01), Y(0.86), X(0.2), Y(0.93), X(0.5), Y(0.93));
    body.cubicTo(X(0.8), Y(0.93), X(0.96), Y(0.83), X(0.97), Y(0.55));
    p.setBrush(white);
    p.drawPath(body);
    // The patches are plain ellipses that run over the edge of the body, the first one starting at
    // X(-0.02). The clip cuts them to the body's outline, and restore() lifts it again; without
    // that the ear, eye and nose would be clipped too.
    p.save();
    p.setClipPath(body);
    p.setPen(Qt::NoPen);
    p.setBrush(ginger);
    p.drawEllipse(QRectF(X(-0.02), Y(-0.05), w * 0.44, h * 1.05));
    p.setBrush(brown);
    p.drawEllipse(QRectF(X(0.62), Y(0.0), w * 0.45, h * 0.62));
    p.setBrush(ginger);
    p.drawEllipse(QRectF(X(0.4), Y(-0.05), w * 0.25, h * 0.4));
    p.restore();
    // The outline is drawn a second time because the patches have covered the inner half of the
    // first one. The brush must be empty here, or the patches would be painted over.
    p.setPen(QPen(brown.darker(150), 2));
    p.setBrush(Qt::NoBrush);
    p.drawPath(body);
    p.setBrush(QColor(230, 160, 150));
    p.drawEllipse(QRectF(X(0.68), Y(0.06), w * 0.1, h * 0.16));
    // The lower bound keeps the eye visible in a small picture: at a height of 20 the radius is 2,
    // not 1.2. It is written 2.0 because std::max wants both arguments of one type.
    eye(p, QPointF(X(0.85), Y(0.34)), std::max(2.0, h * 0.06));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(200, 110, 110));
    // Both radii come from the height, so the nose stays a circle whatever the proportions of the
    // rectangle.
    p.drawEllipse(QPointF(X(0.965), Y(0.5)), h * 0.035, h * 0.035);
}

// A gerbil sitting up on its long hind feet, facing right: a slim sandy body with a pale belly,
// a big dark eye and a long tail on the ground ending in a dark tuft (a mouse is grey, lies
// low and has a bare pink tail).
void gerbil(QPainter& p, const QRectF& r, const QColor&) {
    const qreal w = r.width(), h = r.height();
    const QColor sand(205, 160, 100), belly(245, 232, 205);
    auto X = [&](qreal f) { return r.left() + w * f; };
    auto Y = [&](qreal f) { return r.top() + h * f; };
    QPainterPath tail;
    // The tail starts at 0.4 of the width, inside the body that is painted over it later, so no
    // joint shows.
    tail.moveTo(X(0.4), Y(0.88));
    tail.cubicTo(X(0.25), Y(0.98), X(0.14), Y(0.97), X(0.1), Y(0.92));
    p.setPen(QPen(sand.darker(115), std::max(2.0, w * 0.06), Qt::SolidLine, Qt::RoundCap));
    // An open path is still filled as if it were closed, so the brush is switched off to leave
    // only the thick stroke.
    p.setBrush(Qt::NoBrush);
    p.drawPath(tail);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(80, 55, 35));
    // The tuft is centred near (0.08, 0.915) and so covers the round end of the tail at (0.1,
    // 0.92).
    p.drawEllipse(QRectF(X(0.0), Y(0.86), w * 0.16, h * 0.11));
    p.setPen(QPen(sand.darker(150), 2));
    p.setBrush(sand.darker(105));
    // The foot goes down before the body, which reaches to 0.94 and hides its upper part.
    p.drawEllipse(QRectF(X(0.36), Y(0.88), w * 0.46, h * 0.1));
    p.setBrush(sand);
    p.drawEllipse(QRectF(X(0.26), Y(0.34), w * 0.56, h * 0.6));
    p.setPen(Qt::NoPen);
    p.setBrush(belly);
    p.drawEllipse(QRectF(X(0.55), Y(0.48), w * 0.24, h * 0.4));
    p.setPen(QPen(sand.darker(150), 2));
    p.setBrush(sand);
    // The head begins at 0.1 and ends at 0.44, below the body's top at 0.34; the overlap stands in
    // for a neck.
    p.drawEllipse(QRectF(X(0.46), Y(0.1), w * 0.46, h * 0.34));
    p.setBrush(QColor(235, 175, 160));
    p.drawEllipse(QRectF(X(0.5), Y(0.01), w * 0.15, h * 0.15));
    p.setBrush(belly.darker(105));
    p.drawEllipse(QRectF(X(0.72), Y(0.48), w * 0.11, h * 0.07));
    eye(p, QPointF(X(0.74), Y(0.24)), std::max(2.0, w * 0.06));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(200, 110, 110));
    p.drawEllipse(QPointF(X(0.91), Y(0.29)), w * 0.028, w * 0.028);
}

// A grown riding horse standing side-on, facing right: long slender legs, a deep chest, a long
// neck held high, a long head with a bridle, a black mane and tail, and a saddle with its
// stirrup on its back.
void horse(QPainter& p, const QRectF& r, const QColor& coat) {
    const qreal w = r.width(), h = r.height();
    const QColor hair(35, 25, 20), hoof(40, 35, 30), leather(90, 45, 25);
    auto X = [&](qreal f) { return r.left() + w * f; };
    auto Y = [&](qreal f) { return r.top() + h * f; };
    const QPen edge(coat.darker(160), 2);
    QPainterPath tail;
    // The root of the tail lies at the rump and is covered by the body painted later.
    tail.moveTo(X(0.2), Y(0.33));
    tail.cubicTo(X(0.1), Y(0.4), X(0.08), Y(0.62), X(0.11), Y(0.82));
    tail.cubicTo(X(0.15), Y(0.7), X(0.17), Y(0.52), X(0.24), Y(0.42));
    tail.closeSubpath();
    p.setPen(QPen(hair, 1.5));
    p.setBrush(hair);
    p.drawPath(tail);
    // Long thin legs with knees and hocks, the far pair a shade darker.
    auto leg = [&](qreal fx, qreal bend, const QColor& c) {
        // fx is the left edge of the leg at its top, and bend shifts just the two knee points
        // sideways. For leg(0.3, 0.015) the leg is 0.3 to 0.36 wide at the top, 0.32 to 0.365 at
        // the knee and 0.31 to 0.345 above the hoof. The tops start at 0.5, within the body, which
        // is painted afterwards and hides them.
        p.setPen(edge);
        p.setBrush(c);
        QPainterPath l;
        l.moveTo(X(fx), Y(0.5));
        l.lineTo(X(fx + 0.06), Y(0.5));
        l.lineTo(X(fx + 0.05 + bend), Y(0.74));
        l.lineTo(X(fx + 0.045), Y(0.93));
        l.lineTo(X(fx + 0.01), Y(0.93));
        l.lineTo(X(fx + 0.005 + bend), Y(0.74));
        l.closeSubpath();
        p.drawPath(l);
        p.setBrush(hoof);
        p.drawRect(QRectF(X(fx + 0.003), Y(0.93), w * 0.05, h * 0.06));
    };
    // The far pair comes first so that the near pair lies over it. Each far leg stands 0.06 of the
    // width ahead of its near partner.
    leg(0.3, 0.015, coat.darker(125));
    leg(0.66, -0.01, coat.darker(125));
    leg(0.24, 0.02, coat);
    leg(0.6, 0.0, coat);
    p.setPen(edge);
    p.setBrush(coat);
    QPainterPath body;
    body.moveTo(X(0.24), Y(0.36));
    body.cubicTo(X(0.3), Y(0.26), X(0.6), Y(0.3), X(0.72), Y(0.3));
    body.cubicTo(X(0.8), Y(0.34), X(0.8), Y(0.56), X(0.7), Y(0.58));
    body.cubicTo(X(0.55), Y(0.62), X(0.36), Y(0.58), X(0.26), Y(0.56));
    body.cubicTo(X(0.19), Y(0.52), X(0.19), Y(0.42), X(0.24), Y(0.36));
    p.drawPath(body);
    // Neck, head and ear still use the pen and brush set for the body, so nothing between them may
    // change either.
    QPainterPath neck;
    neck.moveTo(X(0.66), Y(0.34));
    neck.lineTo(X(0.77), Y(0.06));
    neck.lineTo(X(0.86), Y(0.1));
    neck.lineTo(X(0.79), Y(0.46));
    neck.closeSubpath();
    p.drawPath(neck);
    QPainterPath head;
    head.moveTo(X(0.76), Y(0.04));
    head.cubicTo(X(0.8), Y(0.0), X(0.86), Y(0.02), X(0.9), Y(0.08));
    head.lineTo(X(0.97), Y(0.2));
    head.cubicTo(X(1.0), Y(0.25), X(0.99), Y(0.33), X(0.95), Y(0.34));
    head.lineTo(X(0.9), Y(0.33));
    head.cubicTo(X(0.85), Y(0.31), X(0.81), Y(0.27), X(0.8), Y(0.2));
    head.closeSubpath();
    p.drawPath(head);
    QPainterPath ear;
    ear.moveTo(X(0.78), Y(0.04));
    // The tip of the ear rises 4% of the height above the rectangle. The path is left open on
    // purpose of its shape: the fill closes it, but no line is drawn across the base where it
    // meets the head.
    ear.lineTo(X(0.79), Y(-0.04));
    ear.lineTo(X(0.82), Y(0.03));
    p.drawPath(ear);
    QPainterPath mane;
    // The mane follows the back edge of the neck, from (0.77, 0.06) to (0.66, 0.34), and sticks
    // out slightly beyond it. It has to come after the neck and before the reins that cross it.
    mane.moveTo(X(0.77), Y(0.03));
    mane.lineTo(X(0.655), Y(0.34));
    mane.lineTo(X(0.69), Y(0.33));
    mane.lineTo(X(0.79), Y(0.07));
    mane.closeSubpath();
    p.setPen(QPen(hair, 1));
    p.setBrush(hair);
    p.drawPath(mane);
    // The bridle and the reins.
    p.setPen(QPen(leather, std::max(1.5, w * 0.008)));
    p.setBrush(Qt::NoBrush);
    p.drawLine(QPointF(X(0.81), Y(0.06)), QPointF(X(0.86), Y(0.22)));
    p.drawLine(QPointF(X(0.86), Y(0.22)), QPointF(X(0.95), Y(0.25)));
    // The rein leaves the point at (0.86, 0.22) where the two bridle straps meet.
    p.drawLine(QPointF(X(0.86), Y(0.22)), QPointF(X(0.7), Y(0.3)));
    eye(p, QPointF(X(0.85), Y(0.11)), std::max(1.5, h * 0.02));
    p.setPen(Qt::NoPen);
    p.setBrush(coat.darker(170));
    p.drawEllipse(QPointF(X(0.965), Y(0.28)), w * 0.008, w * 0.008);
    // The saddle on the back, its girth round the belly and the stirrup hanging.
    p.setPen(QPen(leather.darker(140), 1.5));
    p.setBrush(leather);
    QPainterPath saddle;
    saddle.moveTo(X(0.4), Y(0.27));
    saddle.cubicTo(X(0.45), Y(0.31), X(0.53), Y(0.31), X(0.58), Y(0.26));
    saddle.lineTo(X(0.57), Y(0.4));
    saddle.lineTo(X(0.42), Y(0.4));
    saddle.closeSubpath();
    p.drawPath(saddle);
    // The girth hangs from the saddle's lower edge at 0.4 and stops at 0.58, just short of the
    // belly line at about 0.59.
    p.drawRect(QRectF(X(0.49), Y(0.4), w * 0.025, h * 0.18));
    p.setPen(QPen(QColor(170, 170, 175), std::max(1.5, w * 0.006)));
    // Without a brush the stirrup is an open frame through which the horse shows. Its strap at
    // 0.46 meets the middle of the frame, which spans 0.44 to 0.48.
    p.setBrush(Qt::NoBrush);
    p.drawLine(QPointF(X(0.46), Y(0.38)), QPointF(X(0.46), Y(0.5)));
    p.drawRect(QRectF(X(0.44), Y(0.5), w * 0.04, h * 0.025));
}

// A Shetland pony standing side-on, facing right: small and stocky, a round barrel body on
// short thick legs with shaggy hair at the hooves, a short thick neck, a long pale shaggy mane
// falling down the neck, a forelock over the eyes and a full tail to the ground.
void pony(QPainter& p, const QRectF& r, const QColor& coat) {
    const qreal w = r.width(), h = r.height();
    const QColor hair(245, 235, 215), hoof(50, 40, 35);
    auto X = [&](qreal f) { return r.left() + w * f; };
    auto Y = [&](qreal f) { return r.top() + h * f; };
    const QPen edge(coat.darker(150), 2);
    QPainterPath tail;
    // Tail, legs and hooves all come before the barrel of the body, which then covers where they
    // are attached.
    tail.moveTo(X(0.14), Y(0.38));
    tail.cubicTo(X(0.0), Y(0.45), X(-0.01), Y(0.8), X(0.04), Y(0.97));
    tail.cubicTo(X(0.12), Y(0.8), X(0.13), Y(0.6), X(0.2), Y(0.48));
    tail.closeSubpath();
    p.setPen(QPen(hair.darker(130), 1.5));
    p.setBrush(hair);
    p.drawPath(tail);
    p.setPen(edge);
    p.setBrush(coat.darker(110));
    // Left edges of the four legs, shared by the loops for legs, hooves and tufts so that the
    // three stay in line.
    const qreal legs[] = {0.2, 0.32, 0.58, 0.7};
    for (qreal fx : legs) p.drawRect(QRectF(X(fx), Y(0.66), w * 0.11, h * 0.24));
    // Shaggy feathers of hair over the hooves.
    p.setBrush(hoof);
    for (qreal fx : legs) p.drawRect(QRectF(X(fx - 0.005), Y(0.92), w * 0.12, h * 0.07));
    p.setPen(QPen(hair.darker(115), 1));
    p.setBrush(hair.darker(105));
    for (qreal fx : legs) {
        QPainterPath tuft;
        tuft.moveTo(X(fx - 0.01), Y(0.84));
        tuft.lineTo(X(fx + 0.12), Y(0.84));
        // The path stands at the tuft's upper right corner, so the zigzag runs from right to left.
        // For i = 4 the tip is at fx + 0.107 and the notch after it at fx + 0.094; for i = 0 the
        // last notch is at fx - 0.01, right below the starting corner. 0.13 * i is worked out
        // first, so the division by 5 is not an integer one.
        for (int i = 4; i >= 0; --i) {
            tuft.lineTo(X(fx - 0.01 + 0.13 * (i + 0.5) / 5), Y(0.95));
            tuft.lineTo(X(fx - 0.01 + 0.13 * i / 5), Y(0.9));
        }
        tuft.closeSubpath();
        p.drawPath(tuft);
    }
    p.setPen(edge);
    p.setBrush(coat);
    // The barrel reaches down to 0.76 and the legs start at 0.66, so most of their upper ends
    // disappear behind it.
    p.drawEllipse(QRectF(X(0.1), Y(0.26), w * 0.74, h * 0.5));
    QPainterPath neck;
    neck.moveTo(X(0.6), Y(0.42));
    neck.lineTo(X(0.72), Y(0.16));
    neck.lineTo(X(0.88), Y(0.18));
    neck.lineTo(X(0.86), Y(0.48));
    neck.closeSubpath();
    p.drawPath(neck);
    QPainterPath head;
    head.moveTo(X(0.73), Y(0.14));
    head.cubicTo(X(0.82), Y(0.06), X(0.9), Y(0.12), X(0.98), Y(0.32));
    head.cubicTo(X(1.0), Y(0.4), X(0.92), Y(0.43), X(0.87), Y(0.37));
    head.lineTo(X(0.77), Y(0.3));
    head.closeSubpath();
    p.drawPath(head);
    QPainterPath ear;
    ear.moveTo(X(0.77), Y(0.12));
    ear.lineTo(X(0.78), Y(0.04));
    ear.lineTo(X(0.82), Y(0.1));
    p.drawPath(ear);
    // The mane: long wavy locks falling over the whole neck, and the forelock over the face.
    QPainterPath mane;
    mane.moveTo(X(0.73), Y(0.08));
    // Each turn adds the tip of a lock and the notch below it, one step of 0.08 further down. The
    // tips alternate between 0.56 and 0.59, which makes the edge uneven, and the notches drift
    // from 0.66 to 0.68. The last turn, i = 5, puts the tip at (0.59, 0.52) and the notch at
    // (0.68, 0.56).
    for (int i = 0; i < 6; ++i) {
        const qreal t = i / 5.0;
        mane.lineTo(X(0.56 + 0.03 * (i % 2)), Y(0.12 + 0.08 * i));
        mane.lineTo(X(0.66 + 0.02 * t), Y(0.16 + 0.08 * i));
    }
    mane.lineTo(X(0.72), Y(0.4));
    mane.cubicTo(X(0.74), Y(0.3), X(0.78), Y(0.2), X(0.8), Y(0.12));
    mane.closeSubpath();
    // A second figure in the same path, so one drawPath paints mane and forelock alike. Its last
    // curve returns to its starting point and needs no closeSubpath().
    mane.moveTo(X(0.78), Y(0.09));
    mane.cubicTo(X(0.86), Y(0.08), X(0.9), Y(0.16), X(0.88), Y(0.26));
    mane.lineTo(X(0.85), Y(0.2));
    mane.lineTo(X(0.83), Y(0.25));
    mane.cubicTo(X(0.81), Y(0.18), X(0.79), Y(0.14), X(0.78), Y(0.09));
    p.setPen(QPen(hair.darker(130), 1.5));
    p.setBrush(hair);
    p.drawPath(mane);
    // The eye follows the hair, as the forelock hangs down to its upper rim and would cover part
    // of it.
    eye(p, QPointF(X(0.86), Y(0.24)), std::max(1.5, h * 0.025));
    p.setPen(Qt::NoPen);
    p.setBrush(coat.darker(160));
    p.drawEllipse(QPointF(X(0.965), Y(0.34)), w * 0.012, w * 0.012);
}

// A small green budgie with a yellow face and a long blue tail, facing right.
void budgie(QPainter& p, const QRectF& r) {
    // This painter takes no colour and so is not in the shape table; budgieInCage() calls it with
    // a part of the cage as its rectangle.
    const qreal w = r.width(), h = r.height();
    auto X = [&](qreal f) { return r.left() + w * f; };
    auto Y = [&](qreal f) { return r.top() + h * f; };
    const QColor body(110, 190, 80), face(250, 230, 90);
    p.setPen(QPen(body.darker(150), 1.5));
    QPainterPath tail;
    // The root of the tail lies inside the body ellipse, which is painted next and covers it.
    tail.moveTo(X(0.35), Y(0.6));
    tail.lineTo(X(0.1), Y(1.0));
    tail.lineTo(X(0.25), Y(1.0));
    tail.lineTo(X(0.5), Y(0.65));
    tail.closeSubpath();
    p.setBrush(QColor(40, 90, 170));
    p.drawPath(tail);
    p.setBrush(body);
    p.drawEllipse(QRectF(X(0.2), Y(0.28), w * 0.55, h * 0.48));
    p.setBrush(face);
    p.drawEllipse(QRectF(X(0.45), Y(0.05), w * 0.42, h * 0.32));
    p.setPen(QPen(QColor(40, 60, 40), 1));
    for (int i = 0; i < 3; ++i)
        p.drawLine(QPointF(X(0.26), Y(0.4 + 0.08 * i)), QPointF(X(0.52), Y(0.37 + 0.08 * i)));
    eye(p, QPointF(X(0.68), Y(0.16)), std::max(1.5, w * 0.05));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(240, 170, 60));
    QPainterPath beak;
    beak.moveTo(X(0.84), Y(0.18));
    beak.lineTo(X(0.97), Y(0.26));
    beak.lineTo(X(0.83), Y(0.31));
    beak.closeSubpath();
    p.drawPath(beak);
}

// The budgie on the perch of its round-topped cage, behind thin bars.
void budgieInCage(QPainter& p, const QRectF& r, const QColor&) {
    const qreal w = r.width(), h = r.height();
    auto X = [&](qreal f) { return r.left() + w * f; };
    auto Y = [&](qreal f) { return r.top() + h * f; };
    const QColor wire(190, 160, 60);
    QPainterPath cage;
    cage.moveTo(X(0.06), Y(0.92));
    cage.lineTo(X(0.06), Y(0.3));
    cage.cubicTo(X(0.06), Y(0.04), X(0.94), Y(0.04), X(0.94), Y(0.3));
    cage.lineTo(X(0.94), Y(0.92));
    cage.closeSubpath();
    // The cage path is used twice: here for its filling without a line, and after the bird for its
    // outline. The filling has an alpha of 150 out of 255, so the background shows through.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 250, 235, 150));
    p.drawPath(cage);
    p.setPen(QPen(QColor(140, 95, 50), std::max(2.0, h * 0.025)));
    p.drawLine(QPointF(X(0.1), Y(0.72)), QPointF(X(0.9), Y(0.72)));
    // The bird's rectangle ends at 0.78, below the perch at 0.72, so the tip of its tail hangs
    // down in front of the bar.
    budgie(p, QRectF(X(0.18), Y(0.28), w * 0.62, h * 0.5));
    p.setPen(QPen(wire, std::max(1.0, w * 0.012)));
    // The brush stays empty for the outline drawn after the bars; a filled cage would hide the
    // bird.
    p.setBrush(Qt::NoBrush);
    // Nine bars from 0.06 to 0.94. Their tops follow a half ellipse close to the curve of the
    // dome: the outer bars, dx = -1 and 1, end at 0.3, the middle one at 0.1, and i = 2 with dx =
    // -0.5 at about 0.127. The std::max keeps the square root from getting a negative number,
    // which would give NaN.
    for (int i = 0; i <= 8; ++i) {
        const qreal dx = (i - 4) / 4.0;
        const qreal top = 0.3 - 0.2 * std::sqrt(std::max(0.0, 1 - dx * dx));
        p.drawLine(QPointF(X(0.06 + 0.88 * i / 8), Y(0.92)),
                   QPointF(X(0.06 + 0.88 * i / 8), Y(top)));
    }
    p.drawPath(cage);
    p.drawEllipse(QRectF(X(0.43), Y(0.0), w * 0.14, h * 0.07));
    p.setPen(QPen(wire.darker(140), 2));
    p.setBrush(wire.darker(110));
    p.drawRect(QRectF(X(0.02), Y(0.91), w * 0.96, h * 0.09));
}

// A goldfish in its round glass bowl of water, pebbles at the bottom.
void goldfishBowl(QPainter& p, const QRectF& r, const QColor&) {
    const qreal w = r.width(), h = r.height();
    auto X = [&](qreal f) { return r.left() + w * f; };
    auto Y = [&](qreal f) { return r.top() + h * f; };
    QPainterPath glass;
    glass.addEllipse(QRectF(X(0.02), Y(0.06), w * 0.96, h * 0.93));
    p.setPen(QPen(QColor(120, 160, 190), 2));
    p.setBrush(QColor(225, 240, 250));
    p.drawPath(glass);
    // Water and pebbles are simple rectangles as large as the whole picture and run past its lower
    // edge; the clip gives them the round shape of the bowl. The restore() must come before the
    // fish, so that later parts are free of the clip.
    p.save();
    p.setClipPath(glass);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(120, 185, 230));
    p.drawRect(QRectF(X(0), Y(0.28), w, h));
    p.setBrush(QColor(220, 200, 150));
    p.drawRect(QRectF(X(0), Y(0.86), w, h));
    p.restore();
    const QColor gold(245, 130, 30);
    p.setPen(QPen(gold.darker(140), 1.5));
    p.setBrush(gold);
    QPainterPath tail;
    // The tail is on the right and the eye on the left: unlike the horse or the gerbil, the fish
    // faces left. The body reaches to 0.66 and covers the tail's root at 0.64.
    tail.moveTo(X(0.64), Y(0.55));
    tail.lineTo(X(0.86), Y(0.38));
    tail.cubicTo(X(0.8), Y(0.55), X(0.8), Y(0.58), X(0.86), Y(0.74));
    tail.closeSubpath();
    p.drawPath(tail);
    p.drawEllipse(QRectF(X(0.2), Y(0.41), w * 0.46, h * 0.28));
    p.setBrush(gold.lighter(115));
    QPainterPath fin;
    // The fin is left open, so that it is filled but has no line along the fish's back.
    fin.moveTo(X(0.36), Y(0.43));
    fin.lineTo(X(0.45), Y(0.31));
    fin.lineTo(X(0.54), Y(0.44));
    p.drawPath(fin);
    eye(p, QPointF(X(0.3), Y(0.52)), std::max(1.5, w * 0.028));
    p.setPen(QPen(QColor(120, 160, 190), 2));
    p.setBrush(QColor(235, 245, 252));
    // The mouth of the bowl is painted over the top edge of the glass, which starts at 0.06.
    p.drawEllipse(QRectF(X(0.25), Y(0.03), w * 0.5, h * 0.08));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Qt::white, 1.5));
    // Two bubbles below the water line at 0.28. Taking both radii from the width keeps them round.
    p.drawEllipse(QPointF(X(0.18), Y(0.36)), w * 0.025, w * 0.025);
    p.drawEllipse(QPointF(X(0.14), Y(0.3)), w * 0.018, w * 0.018);
}

// A snake coiled on the sand of its glass tank, a stone and a branch beside it.
void snakeTank(QPainter& p, const QRectF& r, const QColor&) {
    const qreal w = r.width(), h = r.height();
    auto X = [&](qreal f) { return r.left() + w * f; };
    auto Y = [&](qreal f) { return r.top() + h * f; };
    // The glass is drawn first as a filled background and again near the end as an empty frame,
    // with the contents in between.
    const QRectF glass(X(0.01), Y(0.06), w * 0.98, h * 0.9);
    p.setPen(QPen(QColor(90, 90, 95), 2));
    p.setBrush(QColor(215, 235, 225));
    p.drawRect(glass);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(225, 200, 150));
    // The origin cancels out in the subtraction, leaving 0.16 of the height, so the sand ends at
    // 0.96, just where the glass does.
    p.drawRect(QRectF(glass.left(), Y(0.8), glass.width(), Y(0.96) - Y(0.8)));
    p.setBrush(QColor(140, 140, 135));
    p.drawEllipse(QRectF(X(0.72), Y(0.72), w * 0.2, h * 0.14));
    p.setPen(QPen(QColor(120, 85, 50), std::max(2.0, h * 0.03), Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(X(0.06), Y(0.75)), QPointF(X(0.3), Y(0.3)));
    fittedGlyph(p, QRectF(X(0.18), Y(0.14), w * 0.6, h * 0.74), u8("🐍"));
    p.setPen(QPen(QColor(70, 70, 75), std::max(2.0, h * 0.035)));
    // The frame must not be filled, or it would cover the snake.
    p.setBrush(Qt::NoBrush);
    p.drawRect(glass);
    p.setBrush(QColor(70, 70, 75));
    p.drawRect(QRectF(X(0.0), Y(0.0), w, h * 0.06));
    // The base starts at 0.95 and so hides the lower edge of the glass at 0.96.
    p.drawRect(QRectF(X(0.0), Y(0.95), w, h * 0.05));
}

// A parrot on the bar of its wooden perch stand.
void parrotOnPerch(QPainter& p, const QRectF& r, const QColor&) {
    const qreal w = r.width(), h = r.height();
    auto X = [&](qreal f) { return r.left() + w * f; };
    auto Y = [&](qreal f) { return r.top() + h * f; };
    const QColor wood(140, 95, 50);
    p.setPen(QPen(wood.darker(140), 1.5));
    p.setBrush(wood);
    p.drawRect(QRectF(X(0.45), Y(0.5), w * 0.1, h * 0.44));
    p.drawRect(QRectF(X(0.05), Y(0.49), w * 0.9, h * 0.04));
    p.drawEllipse(QRectF(X(0.15), Y(0.93), w * 0.7, h * 0.07));
    // The box of the parrot ends at 0.52, within the bar from 0.49 to 0.53, and it is painted last
    // so that the bird is in front of the stand.
    fittedGlyph(p, QRectF(X(0.0), Y(0.0), w, h * 0.52), u8("🦜"));
}

// A kitten, much smaller than a cat, playing with a ball of wool.
void kittenWithWool(QPainter& p, const QRectF& r, const QColor&) {
    const qreal w = r.width(), h = r.height();
    // The width is shared out as 0.62 for the kitten, 0.02 for a gap and 0.36 for the wool. The
    // wool's box starts at 0.45 and is 0.55 high, so both end at the same ground line.
    fittedGlyph(p, QRectF(r.left(), r.top(), w * 0.62, h), u8("🐈"));
    fittedGlyph(p, QRectF(r.left() + w * 0.64, r.top() + h * 0.45, w * 0.36, h * 0.55),
                u8("🧶"));
}

// A spider in the middle of its web.
void spiderOnWeb(QPainter& p, const QRectF& r, const QColor&) {
    const QPointF c = r.center();
    const qreal rx = r.width() / 2, ry = r.height() / 2;
    p.setPen(QPen(QColor(245, 245, 245), std::max(1.5, r.width() * 0.012)));
    p.setBrush(Qt::NoBrush);
    constexpr int kSpokes = 10;
    for (int i = 0; i < kSpokes; ++i) {
        const qreal a = 2 * M_PI * i / kSpokes;
        p.drawLine(c, c + QPointF(std::cos(a) * rx, std::sin(a) * ry));
    }
    // Each ring is the outer ellipse scaled by f about the centre; the one at 1.0 joins the ends
    // of the spokes.
    for (qreal f : {0.3, 0.55, 0.8, 1.0}) {
        QPolygonF ring;
        // The loop includes kSpokes, so the eleventh point repeats the first one: drawPolyline
        // does not close the ring itself.
        for (int i = 0; i <= kSpokes; ++i) {
            const qreal a = 2 * M_PI * i / kSpokes;
            ring << c + QPointF(std::cos(a) * rx * f, std::sin(a) * ry * f);
        }
        p.drawPolyline(ring);
    }
    fittedGlyph(p, QRectF(c.x() - rx * 0.6, c.y() - ry * 0.55, rx * 1.2, ry * 1.1),
                u8("🕷"));
}

// A ladybird on a green leaf.
void ladybirdOnLeaf(QPainter& p, const QRectF& r, const QColor&) {
    const qreal w = r.width(), h = r.height();
    QPainterPath leaf;
    // Two mirrored curves, up the left side and down the right, that end where they began. Some
    // control points lie 0.1 of the width outside the rectangle, but the curves themselves stay
    // inside, about 0.15 from either side.
    leaf.moveTo(r.left() + w * 0.5, r.bottom());
    leaf.cubicTo(r.left() - w * 0.1, r.top() + h * 0.6, r.left() + w * 0.2, r.top() + h * 0.05,
                 r.left() + w * 0.5, r.top());
    leaf.cubicTo(r.left() + w * 0.8, r.top() + h * 0.05, r.right() + w * 0.1, r.top() + h * 0.6,
                 r.left() + w * 0.5, r.bottom());
    p.setPen(QPen(QColor(50, 120, 40), 2));
    p.setBrush(QColor(90, 170, 60));
    p.drawPath(leaf);
    // The ladybird's box ends at 0.74, leaving the lower quarter of the leaf free.
    fittedGlyph(p, QRectF(r.left() + w * 0.08, r.top() + h * 0.12, w * 0.84, h * 0.62),
                u8("🐞"));
}

// A garden fence of upright boards on two rails.
void fence(QPainter& p, const QRectF& r, const QColor& c) {
    const qreal h = r.height();
    p.setPen(QPen(c.darker(150), 1));
    p.setBrush(c.darker(108));
    p.drawRect(QRectF(r.left(), r.top() + h * 0.2, r.width(), h * 0.1));
    p.drawRect(QRectF(r.left(), r.top() + h * 0.7, r.width(), h * 0.1));
    // The board width depends on the height, so a longer fence gets more boards, not wider ones.
    // At a height of 100 a board is 18 wide and the next starts 20.7 further on, leaving a gap of
    // 2.7 where the rails show. The minimum of 6 also keeps the step above zero, without which the
    // loop would never end at zero height.
    const qreal board = std::max(6.0, h * 0.18);
    p.setBrush(c);
    // Only the start of a board is checked against the right edge, so the last one can stick out
    // by nearly its whole width.
    for (qreal x = r.left(); x < r.right(); x += board * 1.15) {
        QPainterPath b;
        b.moveTo(x, r.bottom());
        b.lineTo(x, r.top() + board * 0.4);
        b.lineTo(x + board / 2, r.top());
        b.lineTo(x + board, r.top() + board * 0.4);
        b.lineTo(x + board, r.bottom());
        b.closeSubpath();
        p.drawPath(b);
    }
}

// A low wooden bench on which pets kept indoors stand.
void bench(QPainter& p, const QRectF& r, const QColor& c) {
    const qreal w = r.width(), h = r.height();
    p.setPen(QPen(c.darker(150), 1.5));
    p.setBrush(c.darker(115));
    // The legs start at 0.3 and the seat, painted last, reaches to 0.32 and covers their tops. The
    // right leg, 0.94 to 0.97, mirrors the left one.
    p.drawRect(QRectF(r.left() + w * 0.03, r.top() + h * 0.3, w * 0.03, h * 0.7));
    p.drawRect(QRectF(r.right() - w * 0.06, r.top() + h * 0.3, w * 0.03, h * 0.7));
    p.setBrush(c);
    p.drawRect(QRectF(r.left(), r.top(), w, h * 0.32));
}

// A small garden pond with reeds at its edge.
void pond(QPainter& p, const QRectF& r, const QColor&) {
    const qreal w = r.width(), h = r.height();
    p.setPen(QPen(QColor(130, 120, 105), std::max(2.0, h * 0.04)));
    p.setBrush(QColor(85, 150, 210));
    // The inset leaves room for the thick edge: at a height of 100 the pen is 4 wide, so 2 of it
    // lie outside the ellipse, within the margin of 5.
    p.drawEllipse(r.adjusted(w * 0.02, h * 0.05, -w * 0.02, -h * 0.05));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(150, 200, 240));
    p.drawEllipse(QRectF(r.left() + w * 0.55, r.top() + h * 0.3, w * 0.25, h * 0.15));
    p.setPen(QPen(QColor(60, 130, 50), std::max(2.0, w * 0.006), Qt::SolidLine, Qt::RoundCap));
    // Reeds at 0.06 to 0.16 of the width from the right edge. i % 3 varies their height: the tops
    // are 0, 0.1, 0.2, 0 and 0.1 of the height above the rectangle, so the pond paints a little
    // outside its own place.
    for (int i = 0; i < 5; ++i) {
        const qreal x = r.right() - w * (0.06 + 0.025 * i);
        p.drawLine(QPointF(x, r.top() + h * 0.45),
                   QPointF(x - w * 0.01, r.top() - h * 0.1 * (i % 3)));
    }
}

// The pets drawn as their picture glyph, filling their place.
const std::pair<const char*, const char*> kGlyphPets[] = {
    {"pets cat", "🐈\u200D⬛"},
    {"pets dog", "🐩"},
    {"pets puppy", "🐕"},
    {"pets rabbit", "🐇"},
    {"pets mouse", "🐁"},
    {"pets hamster", "🐹"},
    {"pets hedgehog", "🦔"},
    {"pets tortoise", "🐢"},
    {"pets lizard", "🦎"},
    {"pets frog", "🐸"},
};

}  // namespace

ShapeTable petsShapes() {
    ShapeTable t = {
        {QStringLiteral("pets guinea pig"), &guineaPig},
        {QStringLiteral("pets gerbil"), &gerbil},
        {QStringLiteral("pets pony"), &pony},
        {QStringLiteral("pets horse"), &horse},
        {QStringLiteral("pets budgie in cage"), &budgieInCage},
        {QStringLiteral("pets goldfish bowl"), &goldfishBowl},
        {QStringLiteral("pets snake tank"), &snakeTank},
        {QStringLiteral("pets parrot on perch"), &parrotOnPerch},
        {QStringLiteral("pets kitten with wool"), &kittenWithWool},
        {QStringLiteral("pets spider on web"), &spiderOnWeb},
        {QStringLiteral("pets ladybird on leaf"), &ladybirdOnLeaf},
        {QStringLiteral("pets fence"), &fence},
        {QStringLiteral("pets bench"), &bench},
        {QStringLiteral("pets pond"), &pond},
    };
    // The glyph pets share one kind of painter, which ignores the colour: the grey that the
    // sentence pictures pass for the cat has no effect.
    for (const auto& [name, text] : kGlyphPets) {
        const QString g = u8(text);
        // g is captured by value because the painter is called long after this turn of the loop
        // has ended; a reference to it would dangle.
        t.emplace(QString::fromLatin1(name),
                  [g](QPainter& p, const QRectF& r, const QColor&) { fittedGlyph(p, r, g); });
    }
    return t;
}

}  // namespace tam::content
