#include <QLinearGradient>
#include <QPainterPath>

#include "content/kit/People.h"
#include "content/kit/ShapeKit.h"

namespace tam::content {

namespace {

// Points and boxes as shares of the instrument's rectangle.
struct Frame {
    const QRectF& r;
    QPointF at(qreal x, qreal y) const {
        return {r.left() + r.width() * x, r.top() + r.height() * y};
    }
    QRectF box(qreal x, qreal y, qreal w, qreal h) const {
        return QRectF(at(x, y), at(x + w, y + h));
    }
    qreal w(qreal share) const { return r.width() * share; }
    qreal h(qreal share) const { return r.height() * share; }
};

const QColor kBrass(225, 180, 60), kWood(170, 95, 40), kDarkWood(110, 60, 25),
    kSilver(200, 205, 215), kBlack(35, 35, 40);

void pen(QPainter& p, const QColor& c, qreal width) {
    p.setPen(QPen(c, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
}
void solid(QPainter& p, const QColor& c) {
    p.setPen(QPen(c.darker(150), 1.2));
    p.setBrush(c);
}
void tube(QPainter& p, const QPainterPath& path, const QColor& c, qreal width) {
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(c.darker(150), width + 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(path);
    p.setPen(QPen(c, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(path);
}
// The body of a bowed string instrument: two rounded bouts and a narrow waist.
QPainterPath bowedBody(const QRectF& b) {
    QPainterPath s;
    const qreal w = b.width(), h = b.height(), l = b.left(), t = b.top();
    s.moveTo(l + w * 0.5, t);
    s.cubicTo(l + w * 0.95, t, l + w * 0.95, t + h * 0.35, l + w * 0.75, t + h * 0.45);
    s.cubicTo(l + w * 1.05, t + h * 0.55, l + w * 1.0, t + h, l + w * 0.5, t + h);
    s.cubicTo(l, t + h, l - w * 0.05, t + h * 0.55, l + w * 0.25, t + h * 0.45);
    s.cubicTo(l + w * 0.05, t + h * 0.35, l + w * 0.05, t, l + w * 0.5, t);
    return s;
}
// A bowed instrument standing upright: body, neck, scroll, strings and its spike.
void bowedUpright(QPainter& p, const QRectF& r, qreal bodyTop, qreal bodyWidth) {
    Frame f{r};
    const qreal cx = 0.5;
    solid(p, kDarkWood);
    p.drawRect(f.box(cx - 0.06, 0.04, 0.12, bodyTop));
    p.drawEllipse(f.box(cx - 0.09, 0.0, 0.18, 0.07));
    solid(p, kWood);
    const QRectF body = f.box(cx - bodyWidth / 2, bodyTop, bodyWidth, 0.9 - bodyTop);
    p.drawPath(bowedBody(body));
    pen(p, kBlack, 1.5);
    p.drawArc(f.box(cx - 0.16, bodyTop + (0.9 - bodyTop) * 0.4, 0.06, 0.1), 90 * 16, 180 * 16);
    p.drawArc(f.box(cx + 0.1, bodyTop + (0.9 - bodyTop) * 0.4, 0.06, 0.1), -90 * 16, 180 * 16);
    pen(p, QColor(230, 230, 230), 1);
    for (qreal k : {-0.03, -0.01, 0.01, 0.03}) p.drawLine(f.at(cx + k, 0.06), f.at(cx + k, 0.84));
    pen(p, kBlack, 2.5);
    p.drawLine(f.at(cx, 0.9), f.at(cx, 1.0));  // the spike
}

// The double bass stands taller than a player, its bow beside it.
void doubleBass(QPainter& p, const QRectF& r, const QColor&) {
    bowedUpright(p, r, 0.38, 0.8);
    Frame f{r};
    pen(p, kDarkWood, 2);
    p.drawLine(f.at(0.95, 0.3), f.at(0.98, 0.95));
}
// The cello is played sitting: it stands on its spike in front of a chair.
void cello(QPainter& p, const QRectF& r, const QColor&) {
    Frame f{r};
    solid(p, QColor(90, 90, 100));
    p.drawRect(f.box(0.05, 0.62, 0.9, 0.05));
    p.drawRect(f.box(0.08, 0.67, 0.05, 0.33));
    p.drawRect(f.box(0.87, 0.67, 0.05, 0.33));
    p.drawRect(f.box(0.82, 0.2, 0.06, 0.42));
    bowedUpright(p, f.box(0.15, 0.0, 0.7, 1.0), 0.35, 0.8);
}
// The viola is held under the chin: lying across, its bow over the strings.
void viola(QPainter& p, const QRectF& r, const QColor&) {
    const qreal len = r.width() * 1.0, wid = len * 0.46;
    p.save();
    p.translate(r.center());
    p.rotate(-58);
    bowedUpright(p, QRectF(-wid / 2, -len / 2, wid, len), 0.38, 0.85);
    p.restore();
    Frame f{r};
    pen(p, kDarkWood, 2);
    p.drawLine(f.at(0.15, 0.15), f.at(0.85, 0.9));  // the bow across the strings
}

void guitarBody(QPainter& p, const QRectF& b, const QColor& c) {
    solid(p, c);
    QPainterPath s;
    s.addEllipse(QRectF(b.left() + b.width() * 0.12, b.top(), b.width() * 0.76, b.height() * 0.5));
    s.addEllipse(QRectF(b.left(), b.top() + b.height() * 0.38, b.width(), b.height() * 0.62));
    p.drawPath(s.simplified());
}
// The Spanish guitar: a wooden body with its round sound hole, a long neck and six strings.
void spanishGuitar(QPainter& p, const QRectF& r, const QColor&) {
    Frame f{r};
    solid(p, kDarkWood);
    p.drawRect(f.box(0.43, 0.06, 0.14, 0.34));
    p.drawRoundedRect(f.box(0.38, 0.0, 0.24, 0.08), 2, 2);
    guitarBody(p, f.box(0.05, 0.38, 0.9, 0.62), QColor(215, 160, 90));
    solid(p, kBlack);
    p.drawEllipse(f.box(0.38, 0.58, 0.24, 0.13));
    p.drawRect(f.box(0.36, 0.85, 0.28, 0.03));
    pen(p, QColor(240, 240, 240), 0.8);
    for (int k = 0; k < 6; ++k)
        p.drawLine(f.at(0.45 + 0.02 * k, 0.04), f.at(0.45 + 0.02 * k, 0.86));
}
// The electric guitar: a red solid body with two horns, pick-ups and knobs, a narrow neck.
void electricGuitar(QPainter& p, const QRectF& r, const QColor&) {
    Frame f{r};
    solid(p, kBlack);
    p.drawPolygon(
        QPolygonF({f.at(0.38, 0.0), f.at(0.62, 0.0), f.at(0.58, 0.11), f.at(0.42, 0.11)}));
    solid(p, kDarkWood);
    p.drawRect(f.box(0.44, 0.1, 0.12, 0.4));
    solid(p, QColor(210, 40, 40));
    QPainterPath b;
    b.moveTo(f.at(0.3, 0.45));
    b.lineTo(f.at(0.15, 0.38));
    b.quadTo(f.at(0.0, 0.65), f.at(0.15, 0.9));
    b.quadTo(f.at(0.5, 1.05), f.at(0.85, 0.9));
    b.quadTo(f.at(1.0, 0.7), f.at(0.85, 0.55));
    b.lineTo(f.at(0.95, 0.36));
    b.lineTo(f.at(0.7, 0.47));
    b.closeSubpath();
    p.drawPath(b);
    solid(p, QColor(240, 240, 240));
    p.drawRect(f.box(0.36, 0.6, 0.28, 0.04));
    p.drawRect(f.box(0.36, 0.7, 0.28, 0.04));
    solid(p, kBlack);
    p.drawRect(f.box(0.36, 0.82, 0.28, 0.03));
    p.drawEllipse(f.box(0.72, 0.74, 0.07, 0.05));
    p.drawEllipse(f.box(0.74, 0.82, 0.07, 0.05));
    pen(p, QColor(230, 230, 230), 0.8);
    for (int k = 0; k < 6; ++k)
        p.drawLine(f.at(0.46 + 0.016 * k, 0.05), f.at(0.46 + 0.016 * k, 0.83));
}
// The banjo: a round drum of a body on a long neck.
void banjo(QPainter& p, const QRectF& r, const QColor&) {
    Frame f{r};
    solid(p, kDarkWood);
    p.drawRect(f.box(0.4, 0.0, 0.2, 0.55));
    solid(p, kSilver);
    p.drawEllipse(f.box(0.02, 0.45, 0.96, 0.55));
    solid(p, QColor(245, 240, 225));
    p.drawEllipse(f.box(0.1, 0.5, 0.8, 0.45));
    pen(p, QColor(120, 120, 120), 0.8);
    for (int k = 0; k < 5; ++k) p.drawLine(f.at(0.44 + 0.03 * k, 0.02), f.at(0.44 + 0.03 * k, 0.9));
}
// The upright piano: its wooden case, white and black keys, and its stool.
void piano(QPainter& p, const QRectF& r, const QColor&) {
    Frame f{r};
    solid(p, QColor(60, 35, 25));
    p.drawRect(f.box(0.05, 0.05, 0.9, 0.55));
    p.drawRect(f.box(0.0, 0.6, 1.0, 0.1));
    p.drawRect(f.box(0.05, 0.7, 0.06, 0.3));
    p.drawRect(f.box(0.89, 0.7, 0.06, 0.3));
    solid(p, QColor(250, 250, 245));
    const QRectF keys = f.box(0.03, 0.6, 0.94, 0.07);
    p.drawRect(keys);
    pen(p, QColor(120, 120, 120), 0.6);
    for (int k = 1; k < 21; ++k)
        p.drawLine(QPointF(keys.left() + keys.width() * k / 21, keys.top()),
                   QPointF(keys.left() + keys.width() * k / 21, keys.bottom()));
    p.setPen(Qt::NoPen);
    p.setBrush(kBlack);
    for (int k = 1; k < 21; ++k) {
        if (k % 7 == 3 || k % 7 == 0) continue;
        p.drawRect(QRectF(keys.left() + keys.width() * (k - 0.3) / 21, keys.top(),
                          keys.width() * 0.6 / 21, keys.height() * 0.6));
    }
    solid(p, QColor(250, 245, 225));
    p.drawRect(f.box(0.35, 0.2, 0.3, 0.18));  // music on its stand
}
// The harp: a tall triangle of a frame with its strings.
void harp(QPainter& p, const QRectF& r, const QColor&) {
    Frame f{r};
    QPainterPath frame;
    frame.moveTo(f.at(0.15, 0.98));
    frame.lineTo(f.at(0.15, 0.05));
    frame.quadTo(f.at(0.6, 0.0), f.at(0.92, 0.25));
    tube(p, frame, kBrass, f.w(0.08));
    QPainterPath column;
    column.moveTo(f.at(0.92, 0.25));
    column.lineTo(f.at(0.2, 0.95));
    tube(p, column, kWood, f.w(0.1));
    pen(p, QColor(240, 240, 230), 1);
    for (int k = 1; k < 10; ++k) {
        const qreal x = 0.15 + 0.075 * k;
        const qreal top = 0.05 + 0.02 * k;
        p.drawLine(f.at(x, top), f.at(x, 0.95 - 0.075 * k * 0.95));
    }
}
// The tuba: a big brass bell on top of coiled tubing and its valves.
void tuba(QPainter& p, const QRectF& r, const QColor&) {
    Frame f{r};
    QPainterPath coil;
    coil.addEllipse(f.box(0.15, 0.45, 0.6, 0.5));
    tube(p, coil, kBrass, f.w(0.1));
    QPainterPath up;
    up.moveTo(f.at(0.45, 0.55));
    up.lineTo(f.at(0.45, 0.2));
    tube(p, up, kBrass, f.w(0.2));
    solid(p, kBrass);
    p.drawEllipse(f.box(0.15, 0.0, 0.6, 0.2));
    solid(p, kBrass.darker(130));
    p.drawEllipse(f.box(0.25, 0.03, 0.4, 0.12));
    solid(p, kSilver);
    for (int k = 0; k < 3; ++k) p.drawRect(f.box(0.62 + 0.09 * k, 0.55, 0.07, 0.2));
}
// The bagpipes: a tartan bag with its drone pipes and the chanter below.
void bagpipes(QPainter& p, const QRectF& r, const QColor&) {
    Frame f{r};
    for (int k = 0; k < 3; ++k) {
        QPainterPath d;
        d.moveTo(f.at(0.4 + 0.08 * k, 0.45));
        d.lineTo(f.at(0.55 + 0.15 * k, 0.0 + 0.08 * k));
        tube(p, d, kBlack, f.w(0.05));
    }
    QPainterPath chanter;
    chanter.moveTo(f.at(0.35, 0.75));
    chanter.lineTo(f.at(0.3, 1.0));
    tube(p, chanter, kBlack, f.w(0.06));
    QPainterPath blow;
    blow.moveTo(f.at(0.25, 0.5));
    blow.lineTo(f.at(0.05, 0.3));
    tube(p, blow, kBlack, f.w(0.04));
    solid(p, QColor(40, 100, 60));
    p.drawEllipse(f.box(0.15, 0.4, 0.55, 0.4));
    pen(p, QColor(200, 40, 40), 2);
    p.drawLine(f.at(0.25, 0.45), f.at(0.55, 0.78));
    p.drawLine(f.at(0.45, 0.42), f.at(0.68, 0.65));
    p.drawLine(f.at(0.18, 0.62), f.at(0.42, 0.42));
}
// The harmonica: a slim metal box with a row of holes.
void harmonica(QPainter& p, const QRectF& r, const QColor&) {
    Frame f{r};
    solid(p, kSilver);
    p.drawRoundedRect(f.box(0.02, 0.15, 0.96, 0.7), 4, 4);
    solid(p, QColor(60, 60, 70));
    p.drawRect(f.box(0.06, 0.4, 0.88, 0.22));
    p.setBrush(kBlack);
    for (int k = 0; k < 10; ++k) p.drawRect(f.box(0.08 + 0.086 * k, 0.44, 0.05, 0.14));
}
// The trombone: long brass tubes with the slide and the bell at one end.
void trombone(QPainter& p, const QRectF& r, const QColor&) {
    Frame f{r};
    QPainterPath slide;
    slide.moveTo(f.at(0.05, 0.3));
    slide.lineTo(f.at(0.95, 0.3));
    slide.quadTo(f.at(1.0, 0.45), f.at(0.95, 0.6));
    slide.lineTo(f.at(0.3, 0.6));
    tube(p, slide, kBrass, f.h(0.08));
    QPainterPath back;
    back.moveTo(f.at(0.3, 0.6));
    back.quadTo(f.at(0.12, 0.62), f.at(0.15, 0.8));
    back.lineTo(f.at(0.55, 0.8));
    tube(p, back, kBrass, f.h(0.08));
    solid(p, kBrass);
    QPainterPath bell;
    bell.moveTo(f.at(0.5, 0.77));
    bell.lineTo(f.at(0.7, 0.6));
    bell.lineTo(f.at(0.7, 1.0));
    bell.lineTo(f.at(0.5, 0.83));
    bell.closeSubpath();
    p.drawPath(bell);
    solid(p, kSilver);
    p.drawEllipse(f.box(0.0, 0.22, 0.06, 0.16));
}
// The French horn: round coils of brass, the wide bell turned to one side.
void frenchHorn(QPainter& p, const QRectF& r, const QColor&) {
    Frame f{r};
    QPainterPath coil;
    coil.addEllipse(f.box(0.1, 0.1, 0.6, 0.75));
    coil.addEllipse(f.box(0.22, 0.25, 0.36, 0.45));
    tube(p, coil, kBrass, f.w(0.05));
    QPainterPath lead;
    lead.moveTo(f.at(0.4, 0.5));
    lead.lineTo(f.at(0.05, 0.45));
    tube(p, lead, kBrass, f.w(0.03));
    solid(p, kBrass);
    QPainterPath bell;
    bell.moveTo(f.at(0.62, 0.62));
    bell.lineTo(f.at(0.98, 0.5));
    bell.lineTo(f.at(0.98, 1.0));
    bell.lineTo(f.at(0.6, 0.78));
    bell.closeSubpath();
    p.drawPath(bell);
    solid(p, kSilver);
    for (int k = 0; k < 3; ++k) p.drawEllipse(f.box(0.38 + 0.07 * k, 0.12, 0.06, 0.08));
}
// The tambourine: a wooden ring with its skin and the little metal jingles.
void tambourine(QPainter& p, const QRectF& r, const QColor&) {
    Frame f{r};
    solid(p, kWood);
    p.drawEllipse(f.box(0.05, 0.05, 0.9, 0.9));
    solid(p, QColor(245, 235, 210));
    p.drawEllipse(f.box(0.15, 0.15, 0.7, 0.7));
    solid(p, kSilver);
    for (int k = 0; k < 8; ++k) {
        const qreal a = k * M_PI / 4;
        const QPointF c = f.at(0.5 + 0.4 * std::cos(a), 0.5 + 0.4 * std::sin(a));
        p.drawEllipse(c, f.w(0.06), f.w(0.06));
    }
}
// A long black woodwind, standing: its silver keys and, below, its bell.
void blackPipe(QPainter& p, const QRectF& r, qreal width, bool bell) {
    Frame f{r};
    solid(p, kBlack);
    p.drawRect(f.box(0.5 - width / 2, 0.0, width, bell ? 0.78 : 0.95));
    if (bell) {
        QPainterPath b;
        b.moveTo(f.at(0.5 - width / 2, 0.78));
        b.lineTo(f.at(0.5 + width / 2, 0.78));
        b.lineTo(f.at(0.95, 1.0));
        b.lineTo(f.at(0.05, 1.0));
        b.closeSubpath();
        p.drawPath(b);
    }
    solid(p, kSilver);
    for (int k = 0; k < 6; ++k)
        p.drawEllipse(f.box(0.5 - width * 0.3, 0.1 + 0.1 * k, width * 0.6, 0.03));
}
void clarinet(QPainter& p, const QRectF& r, const QColor&) {
    blackPipe(p, r, 0.45, true);
}
// The recorder: a plain light-wood pipe with its finger holes.
void recorder(QPainter& p, const QRectF& r, const QColor&) {
    Frame f{r};
    solid(p, QColor(230, 200, 150));
    p.drawRoundedRect(f.box(0.25, 0.0, 0.5, 0.9), 3, 3);
    p.drawRect(f.box(0.15, 0.88, 0.7, 0.12));
    solid(p, kDarkWood);
    for (int k = 0; k < 7; ++k) p.drawEllipse(f.box(0.42, 0.18 + 0.09 * k, 0.16, 0.03));
    p.drawRect(f.box(0.35, 0.03, 0.3, 0.04));
}
// The bassoon: a tall reddish-brown pipe, its thin crook bent out at the top.
void bassoon(QPainter& p, const QRectF& r, const QColor&) {
    Frame f{r};
    QPainterPath crook;
    crook.moveTo(f.at(0.3, 0.35));
    crook.quadTo(f.at(0.45, 0.02), f.at(0.95, 0.06));
    tube(p, crook, kSilver, f.w(0.05));
    solid(p, QColor(140, 60, 40));
    p.drawRoundedRect(f.box(0.02, 0.1, 0.42, 0.9), 4, 4);
    solid(p, kSilver);
    for (int k = 0; k < 6; ++k) p.drawEllipse(f.box(0.12, 0.3 + 0.1 * k, 0.2, 0.025));
}
// The flute: a long silver tube held sideways, its keys along it.
void flute(QPainter& p, const QRectF& r, const QColor&) {
    Frame f{r};
    solid(p, kSilver);
    p.drawRoundedRect(f.box(0.0, 0.2, 1.0, 0.6), 3, 3);
    solid(p, QColor(150, 155, 165));
    for (int k = 0; k < 12; ++k) p.drawEllipse(f.box(0.25 + 0.06 * k, 0.3, 0.025, 0.4));
    p.drawEllipse(f.box(0.08, 0.32, 0.03, 0.36));
}

// The trumpet as it is played, held sideways: its mouthpiece at the left end (at the lips),
// its valves on top and its bell opening at the right.
void playedTrumpet(QPainter& p, const QRectF& r, const QColor&) {
    Frame f{r};
    QPainterPath loop;
    loop.moveTo(f.at(0.3, 0.55));
    loop.lineTo(f.at(0.3, 0.8));
    loop.lineTo(f.at(0.62, 0.8));
    loop.lineTo(f.at(0.62, 0.55));
    tube(p, loop, kBrass, f.h(0.1));
    QPainterPath lead;
    lead.moveTo(f.at(0.05, 0.55));
    lead.lineTo(f.at(0.72, 0.55));
    tube(p, lead, kBrass, f.h(0.12));
    solid(p, kBrass);
    QPainterPath bell;
    bell.moveTo(f.at(0.7, 0.49));
    bell.quadTo(f.at(0.9, 0.45), f.at(1.0, 0.2));
    bell.lineTo(f.at(1.0, 0.9));
    bell.quadTo(f.at(0.9, 0.65), f.at(0.7, 0.61));
    bell.closeSubpath();
    p.drawPath(bell);
    for (int k = 0; k < 3; ++k) {
        p.drawRect(f.box(0.36 + 0.08 * k, 0.3, 0.05, 0.25));
        solid(p, kSilver);
        p.drawRect(f.box(0.35 + 0.08 * k, 0.22, 0.07, 0.08));
        solid(p, kBrass);
    }
    solid(p, kSilver);
    p.drawRect(f.box(0.0, 0.48, 0.06, 0.14));  // the mouthpiece
}

// A violin or viola lying on the player's shoulder, its scroll out to the right, the bow
// standing across its strings with its end (where the hand holds it) at the bottom.
void underChin(QPainter& p, const QRectF& r, const QColor& wood) {
    Frame f{r};
    p.save();
    p.translate(f.at(0.25, 0.3));
    p.rotate(90 + 8);  // its scroll points out along the arm, a little down
    const qreal len = r.width() * 0.95, wid = len * 0.42;
    p.translate(0, len * 0.27);
    QPainter& q = p;
    Frame g{QRectF(-wid / 2, -len, wid, len)};
    solid(q, kDarkWood);
    q.drawRect(g.box(0.44, 0.04, 0.12, 0.5));
    q.drawEllipse(g.box(0.4, 0.0, 0.2, 0.07));
    solid(q, wood);
    q.drawPath(bowedBody(g.box(0.05, 0.5, 0.9, 0.5)));
    pen(q, kBlack, 1.2);
    q.drawArc(g.box(0.26, 0.7, 0.08, 0.12), 90 * 16, 180 * 16);
    q.drawArc(g.box(0.66, 0.7, 0.08, 0.12), -90 * 16, 180 * 16);
    pen(q, QColor(235, 235, 235), 0.8);
    for (qreal k : {-0.04, -0.013, 0.013, 0.04})
        q.drawLine(g.at(0.5 + k, 0.06), g.at(0.5 + k, 0.92));
    p.restore();
    pen(p, QColor(90, 55, 25), std::max<qreal>(1.5, f.h(0.035)));
    p.drawLine(f.at(0.44, 0.02), f.at(0.18, 0.97));  // the bow
    pen(p, QColor(240, 235, 220), 1);
    p.drawLine(f.at(0.47, 0.04), f.at(0.22, 0.95));  // its hair
}
void violinUnderChin(QPainter& p, const QRectF& r, const QColor&) {
    underChin(p, r, QColor(200, 100, 40));
}
void violaUnderChin(QPainter& p, const QRectF& r, const QColor&) {
    underChin(p, r, kWood);
}

// The Spanish guitar held across the body as it is played: body low at the left, neck up to
// the right.
void playedGuitar(QPainter& p, const QRectF& r, const QColor& c) {
    const qreal len = std::min(r.width() / 1.066, r.height() / 0.846);
    p.save();
    p.translate(r.center());
    p.rotate(60);
    spanishGuitar(p, QRectF(-len * 0.2, -len / 2, len * 0.4, len), c);
    p.restore();
}

// An electronic keyboard on its X stand: a slim black case with its keys, buttons and a
// small screen.
void electronicKeyboard(QPainter& p, const QRectF& r, const QColor&) {
    Frame f{r};
    pen(p, QColor(60, 60, 65), std::max<qreal>(2.0, f.w(0.025)));
    p.drawLine(f.at(0.2, 0.42), f.at(0.78, 1.0));
    p.drawLine(f.at(0.8, 0.42), f.at(0.22, 1.0));
    p.drawLine(f.at(0.12, 1.0), f.at(0.32, 1.0));
    p.drawLine(f.at(0.68, 1.0), f.at(0.88, 1.0));
    solid(p, QColor(45, 45, 50));
    p.drawRoundedRect(f.box(0.0, 0.1, 1.0, 0.34), 4, 4);
    solid(p, QColor(120, 200, 230));
    p.drawRect(f.box(0.42, 0.14, 0.16, 0.07));  // its screen
    for (int k = 0; k < 5; ++k) {
        solid(p, k % 2 ? QColor(230, 70, 60) : QColor(240, 200, 60));
        p.drawEllipse(f.box(0.08 + 0.05 * k, 0.15, 0.03, 0.05));
        p.drawEllipse(f.box(0.65 + 0.05 * k, 0.15, 0.03, 0.05));
    }
    solid(p, QColor(250, 250, 245));
    const QRectF keys = f.box(0.03, 0.25, 0.94, 0.16);
    p.drawRect(keys);
    const int white = 24;
    pen(p, QColor(120, 120, 120), 0.6);
    for (int k = 1; k < white; ++k)
        p.drawLine(QPointF(keys.left() + keys.width() * k / white, keys.top()),
                   QPointF(keys.left() + keys.width() * k / white, keys.bottom()));
    p.setPen(Qt::NoPen);
    p.setBrush(kBlack);
    for (int k = 1; k < white; ++k) {
        if (k % 7 == 3 || k % 7 == 0) continue;
        p.drawRect(QRectF(keys.left() + keys.width() * (k - 0.3) / white, keys.top(),
                          keys.width() * 0.6 / white, keys.height() * 0.6));
    }
}

// A plain chair seen from the front: its back behind whoever sits on it, the seat at half
// its height.
void frontChair(QPainter& p, const QRectF& r, const QColor& c) {
    Frame f{r};
    const QColor wood = c.isValid() && c != QColor(180, 180, 180) ? c : QColor(120, 80, 50);
    solid(p, wood);
    p.drawRect(f.box(0.12, 0.0, 0.1, 0.5));
    p.drawRect(f.box(0.78, 0.0, 0.1, 0.5));
    p.drawRect(f.box(0.12, 0.05, 0.76, 0.14));
    p.drawRect(f.box(0.1, 0.55, 0.1, 0.45));
    p.drawRect(f.box(0.8, 0.55, 0.1, 0.45));
    solid(p, wood.lighter(125));
    p.drawRoundedRect(f.box(0.0, 0.48, 1.0, 0.1), 2, 2);
}

// A round piano stool: its padded top and three legs.
void pianoStool(QPainter& p, const QRectF& r, const QColor&) {
    Frame f{r};
    solid(p, QColor(40, 30, 25));
    p.drawRect(f.box(0.15, 0.1, 0.08, 0.9));
    p.drawRect(f.box(0.77, 0.1, 0.08, 0.9));
    p.drawRect(f.box(0.46, 0.1, 0.08, 0.85));
    solid(p, QColor(150, 30, 40));
    p.drawRoundedRect(f.box(0.0, 0.0, 1.0, 0.18), 3, 3);
}

// The conductor's thin white baton, held at its lower left end.
void baton(QPainter& p, const QRectF& r, const QColor&) {
    pen(p, QColor(90, 90, 90), 3);
    p.drawLine(r.bottomLeft(), r.topRight());
    pen(p, QColor(250, 250, 250), 1.8);
    p.drawLine(r.bottomLeft(), r.topRight());
}

// The scene's bowed instruments as they are played, each with its player, so that their
// sizes and holds tell them apart: the double bass stands taller than the player beside it,
// the cello stands between the knees of a player on a chair, the viola lies under the chin.
void playedDoubleBass(QPainter& p, const QRectF& r, const QColor&) {
    Frame f{r};
    PersonLook man = personLook(QStringLiteral("man:stand:top=#5a7a50:bottom=#303040"), QColor());
    man.leftHandAt = QPointF(0.62, 0.3);
    man.rightHandAt = QPointF(0.25, 0.6);
    const QRectF at = f.box(0.28, 0.12, 0.72, 0.88);
    paintPerson(p, at, man);
    bowedUpright(p, f.box(0.0, 0.0, 0.62, 1.0), 0.4, 0.8);
    const QPointF hand(at.left() + at.width() * 0.25, at.top() + at.height() * 0.6);
    pen(p, kDarkWood, 2);
    p.drawLine(hand + QPointF(-f.w(0.3), -f.h(0.02)), hand + QPointF(f.w(0.06), f.h(0.005)));
    const QPointF neck(at.left() + at.width() * 0.62, at.top() + at.height() * 0.3);
    p.setPen(QPen(QColor(240, 200, 165).darker(140), 1));
    p.setBrush(QColor(240, 200, 165));
    p.drawEllipse(neck, f.w(0.06), f.w(0.06));
    p.drawEllipse(hand, f.w(0.06), f.w(0.06));
}
void playedCello(QPainter& p, const QRectF& r, const QColor&) {
    Frame f{r};
    frontChair(p, f.box(0.08, 0.32, 0.84, 0.45), QColor(110, 75, 45));
    PersonLook woman = personLook(QStringLiteral("woman:sit:top=#7a3c8c"), QColor());
    woman.leftHandAt = QPointF(0.12, 0.72);
    woman.rightHandAt = QPointF(0.58, 0.26);
    const QRectF at = f.box(0.0, 0.0, 1.0, 1.0);
    paintPerson(p, at, woman);
    bowedUpright(p, f.box(0.26, 0.22, 0.48, 0.78), 0.38, 0.82);
    pen(p, kDarkWood, 2);
    p.drawLine(f.at(0.1, 0.74), f.at(0.8, 0.68));  // the bow across the strings
    p.setPen(QPen(QColor(240, 200, 165).darker(140), 1));
    p.setBrush(QColor(240, 200, 165));
    p.drawEllipse(f.at(0.58, 0.26), f.w(0.05), f.w(0.05));
    p.drawEllipse(f.at(0.12, 0.74), f.w(0.05), f.w(0.05));
}

// A cello standing on its spike, its bow across the strings from the left, held at its end.
void celloAndBow(QPainter& p, const QRectF& r, const QColor&) {
    Frame f{r};
    bowedUpright(p, f.box(0.2, 0.0, 0.6, 1.0), 0.38, 0.82);
    pen(p, kDarkWood, std::max<qreal>(1.5, f.w(0.03)));
    p.drawLine(f.at(0.02, 0.74), f.at(1.0, 0.64));
}

// A player standing with the viola under her chin, her bow across its strings.
void playedViola(QPainter& p, const QRectF& r, const QColor&) {
    const qreal tall = r.height();
    const QRectF place(r.left() + r.width() * 0.06, r.top(), tall * 0.42, tall);
    const QPointF chin(place.center().x(), r.top() + 0.14 * tall);
    const qreal length = std::min(tall * 0.7, r.right() - chin.x());
    const QRectF viola(chin.x() - length / 20, chin.y() - length * 0.18 + length / 40, length,
                       length * 0.6);
    const auto share = [&place](QPointF at) {
        return QPointF((at.x() - place.left()) / place.width(),
                       (at.y() - place.top()) / place.height());
    };
    PersonLook woman = personLook(QStringLiteral("woman:stand:top=#2c6e8c:hair=#3c2814"), QColor());
    woman.leftHandAt = share(viola.topLeft() + QPointF(viola.width() * 0.2, viola.height() * 0.92));
    woman.rightHandAt =
        share(viola.topLeft() + QPointF(viola.width() * 0.8, viola.height() * 0.34));
    paintPerson(p, place, woman);
    underChin(p, viola, kWood);
}
// The low wooden stage a player stands on.
void riser(QPainter& p, const QRectF& r, const QColor&) {
    solid(p, QColor(150, 105, 60));
    p.drawRect(r);
    solid(p, QColor(175, 125, 75));
    p.drawRect(QRectF(r.left(), r.top(), r.width(), r.height() * 0.12));
}

// The keyboard's stand under it.
void keyboardStand(QPainter& p, const QRectF& r, const QColor&) {
    Frame f{r};
    pen(p, kBlack, 3);
    p.drawLine(f.at(0.15, 0.45), f.at(0.85, 1.0));
    p.drawLine(f.at(0.85, 0.45), f.at(0.15, 1.0));
}

}  // namespace

// A theatre: a stage between red curtains, an actor on it.
void paintTheatreStage(QPainter& p, const QRectF& r) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(90, 20, 30));
    p.drawRoundedRect(r, 6, 6);
    p.setBrush(QColor(250, 220, 150));
    p.drawRect(Frame{r}.box(0.2, 0.12, 0.6, 0.58));
    p.setBrush(QColor(170, 110, 60));
    p.drawRect(Frame{r}.box(0.12, 0.7, 0.76, 0.12));
    p.setBrush(QColor(200, 30, 40));
    for (qreal x : {0.05, 0.8}) {
        QPainterPath c;
        const QRectF s = Frame{r}.box(x, 0.05, 0.15, 0.8);
        c.moveTo(s.topLeft());
        c.lineTo(s.topRight());
        c.quadTo(s.center(), x < 0.5 ? s.bottomRight() : s.bottomLeft());
        c.lineTo(x < 0.5 ? s.bottomLeft() : s.bottomRight());
        c.closeSubpath();
        p.drawPath(c);
    }
    p.drawRect(Frame{r}.box(0.05, 0.03, 0.9, 0.1));
    PersonLook actor;
    actor.who = PersonLook::Who::Man;
    actor.pose = PersonLook::Pose::Wave;
    actor.top = QColor(60, 40, 120);
    paintPerson(p, Frame{r}.box(0.52, 0.18, 0.22, 0.56), actor);
}

ShapeTable musicShapes() {
    return {
        {QStringLiteral("double bass"), &doubleBass},
        {QStringLiteral("cello"), &cello},
        {QStringLiteral("viola"), &viola},
        {QStringLiteral("spanish guitar"), &spanishGuitar},
        {QStringLiteral("electric guitar"), &electricGuitar},
        {QStringLiteral("banjo"), &banjo},
        {QStringLiteral("upright piano"), &piano},
        {QStringLiteral("harp"), &harp},
        {QStringLiteral("tuba"), &tuba},
        {QStringLiteral("bagpipes"), &bagpipes},
        {QStringLiteral("harmonica"), &harmonica},
        {QStringLiteral("trombone"), &trombone},
        {QStringLiteral("french horn"), &frenchHorn},
        {QStringLiteral("tambourine"), &tambourine},
        {QStringLiteral("clarinet"), &clarinet},
        {QStringLiteral("recorder"), &recorder},
        {QStringLiteral("bassoon"), &bassoon},
        {QStringLiteral("flute"), &flute},
        {QStringLiteral("keyboard stand"), &keyboardStand},
        {QStringLiteral("played trumpet"), &playedTrumpet},
        {QStringLiteral("violin under chin"), &violinUnderChin},
        {QStringLiteral("viola under chin"), &violaUnderChin},
        {QStringLiteral("played guitar"), &playedGuitar},
        {QStringLiteral("electronic keyboard"), &electronicKeyboard},
        {QStringLiteral("front chair"), &frontChair},
        {QStringLiteral("piano stool"), &pianoStool},
        {QStringLiteral("baton"), &baton},
        {QStringLiteral("played double bass"), &playedDoubleBass},
        {QStringLiteral("played cello"), &playedCello},
        {QStringLiteral("cello and bow"), &celloAndBow},
        {QStringLiteral("played viola"), &playedViola},
        {QStringLiteral("riser"), &riser},
        {QStringLiteral("theatre stage"),
         [](QPainter& p, const QRectF& r, const QColor&) { paintTheatreStage(p, r); }},
    };
}

}  // namespace tam::content
