#include <QLinearGradient>
#include <QPainterPath>
#include <cmath>

#include "content/kit/ShapeKit.h"

namespace tam::content {

namespace {

// A kitchen chair seen from the side: the back rises over the back leg, the seat reaches
// to the front leg. The back stands at the left when the chair faces right.
void sideChair(QPainter& p, const QRectF& r, const QColor& c, bool facingRight) {
    const qreal w = r.width(), h = r.height();
    auto x = [&](qreal f) { return facingRight ? r.left() + w * f : r.right() - w * f; };
    const qreal post = w * 0.2;
    const QColor dark = c.darker(125);
    p.setPen(QPen(c.darker(160), 1.5));
    p.setBrush(c);
    // The back: a post from the top down to the floor, with a rail.
    const QRectF back = QRectF(QPointF(std::min(x(0), x(0.2)), r.top()),
                               QPointF(std::max(x(0), x(0.2)), r.bottom()));
    p.drawRoundedRect(back, post * 0.3, post * 0.3);
    p.setBrush(dark);
    p.drawRect(QRectF(QPointF(std::min(x(0.03), x(0.17)), r.top() + h * 0.08),
                      QPointF(std::max(x(0.03), x(0.17)), r.top() + h * 0.42)));
    // The seat and the front leg.
    p.setBrush(c);
    p.drawRoundedRect(QRectF(QPointF(std::min(x(0), x(1)), r.top() + h * 0.5),
                             QPointF(std::max(x(0), x(1)), r.top() + h * 0.56)),
                      4, 4);
    p.drawRect(QRectF(QPointF(std::min(x(0.85), x(0.97)), r.top() + h * 0.56),
                      QPointF(std::max(x(0.85), x(0.97)), r.bottom())));
    p.setBrush(dark);
    p.drawRect(QRectF(QPointF(std::min(x(0.2), x(0.85)), r.top() + h * 0.8),
                      QPointF(std::max(x(0.2), x(0.85)), r.top() + h * 0.83)));
}

// An electric kettle: a jug-shaped body on its round power base, the spout at the front,
// the handle arching over the top at the back, a lid and a water window; boiling, steam
// curls up from its spout.
void kettle(QPainter& p, const QRectF& r, const QColor& c, bool boiling) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    // The base plate and its cable.
    p.setPen(QPen(QColor(40, 40, 45), 1.5));
    p.setBrush(QColor(60, 60, 65));
    p.drawRoundedRect(part(r, 0.2, 0.9, 0.62, 0.1), 4, 4);
    p.setPen(QPen(QColor(40, 40, 45), std::max<qreal>(2, r.width() * 0.012)));
    p.setBrush(Qt::NoBrush);
    QPainterPath cable;
    cable.moveTo(at(r, 0.82, 0.96));
    cable.cubicTo(at(r, 0.92, 0.97), at(r, 0.9, 0.99), at(r, 1.0, 0.99));
    p.drawPath(cable);
    // The body, wider at the bottom.
    QPainterPath body;
    body.moveTo(at(r, 0.3, 0.34));
    body.lineTo(at(r, 0.7, 0.34));
    body.lineTo(at(r, 0.8, 0.9));
    body.lineTo(at(r, 0.22, 0.9));
    body.closeSubpath();
    QLinearGradient g(at(r, 0.22, 0.5), at(r, 0.8, 0.5));
    g.setColorAt(0, c.lighter(125));
    g.setColorAt(0.4, c.lighter(105));
    g.setColorAt(1, c.darker(125));
    p.setPen(QPen(c.darker(160), 1.5));
    p.setBrush(g);
    p.drawPath(body);
    // The spout, pointing up and out at the front (the left).
    QPainterPath spout;
    spout.moveTo(at(r, 0.31, 0.4));
    spout.lineTo(at(r, 0.13, 0.3));
    spout.lineTo(at(r, 0.12, 0.37));
    spout.lineTo(at(r, 0.27, 0.56));
    spout.closeSubpath();
    p.drawPath(spout);
    // The lid and its knob.
    p.setBrush(c.darker(115));
    p.drawRoundedRect(part(r, 0.3, 0.3, 0.4, 0.06), 3, 3);
    p.drawEllipse(at(r, 0.45, 0.29), r.width() * 0.04, r.height() * 0.03);
    // The handle over the top, from the lid's back to the back of the body.
    p.setPen(QPen(QColor(40, 40, 45), std::max<qreal>(4, r.width() * 0.05),
                  Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    QPainterPath handle;
    handle.moveTo(at(r, 0.6, 0.33));
    handle.cubicTo(at(r, 0.66, 0.12), at(r, 0.9, 0.14), at(r, 0.84, 0.42));
    handle.lineTo(at(r, 0.78, 0.62));
    p.drawPath(handle);
    // The water window, blue inside.
    p.setPen(QPen(c.darker(160), 1));
    p.setBrush(QColor(120, 180, 235));
    p.drawRoundedRect(part(r, 0.45, 0.5, 0.08, 0.3), 3, 3);
    if (boiling) {
        // Steam rising from the spout: strokes only, no fill.
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(175, 185, 200, 235), std::max<qreal>(3, r.width() * 0.03),
                      Qt::SolidLine, Qt::RoundCap));
        for (int i = 0; i < 3; ++i) {
            const qreal x = 0.1 + 0.05 * i;
            QPainterPath steam;
            steam.moveTo(at(r, 0.12 + 0.01 * i, 0.28));
            steam.cubicTo(at(r, x - 0.06, 0.2), at(r, x + 0.06, 0.12), at(r, x, 0.02));
            p.drawPath(steam);
        }
    }
    p.restore();
}

}  // namespace

// The kitchen's own drawn things: those no glyph shows, or shows too small for their place.
ShapeTable kitchenShapes() {
    return {
        // An electric kettle boiling, steam coming from its spout; and the same kettle cold.
        {QStringLiteral("boiling kettle"),
         [](QPainter& p, const QRectF& r, const QColor& c) { kettle(p, r, c, true); }},
        {QStringLiteral("electric kettle"),
         [](QPainter& p, const QRectF& r, const QColor& c) { kettle(p, r, c, false); }},
        // Kitchen scales: a wide bowl on a weighing base whose front dial has a pointer.
        {QStringLiteral("kitchen scales"),
         [](QPainter& p, const QRectF& r, const QColor& c) {
             p.save();
             p.setRenderHint(QPainter::Antialiasing, true);
             p.setPen(QPen(c.darker(160), 1.5));
             p.setBrush(c);
             QPainterPath base;
             base.moveTo(at(r, 0.22, 0.3));
             base.lineTo(at(r, 0.78, 0.3));
             base.lineTo(at(r, 0.9, 1.0));
             base.lineTo(at(r, 0.1, 1.0));
             base.closeSubpath();
             p.drawPath(base);
             const QRectF dial = part(r, 0.32, 0.42, 0.36, 0.46);
             p.setBrush(QColor(255, 255, 250));
             p.drawEllipse(dial);
             p.setPen(QPen(QColor(60, 60, 60), 1));
             for (int k = 0; k < 12; ++k) {
                 const qreal a = k * 3.14159265 / 6;
                 const QPointF d(std::cos(a) * dial.width() / 2, std::sin(a) * dial.height() / 2);
                 p.drawLine(dial.center() + d * 0.8, dial.center() + d * 0.95);
             }
             p.setPen(QPen(QColor(210, 40, 40), std::max<qreal>(2, r.width() * 0.015),
                           Qt::SolidLine, Qt::RoundCap));
             p.drawLine(dial.center(),
                        dial.center() + QPointF(dial.width() * 0.3, -dial.height() * 0.2));
             // The bowl on top.
             p.setPen(QPen(QColor(150, 150, 160), 1.5));
             p.setBrush(QColor(200, 205, 215));
             QPainterPath bowl;
             bowl.moveTo(at(r, 0.05, 0.12));
             bowl.lineTo(at(r, 0.95, 0.12));
             bowl.quadTo(at(r, 0.9, 0.32), at(r, 0.5, 0.32));
             bowl.quadTo(at(r, 0.1, 0.32), at(r, 0.05, 0.12));
             p.drawPath(bowl);
             p.drawEllipse(part(r, 0.05, 0.08, 0.9, 0.08));
             p.restore();
         }},
        {QStringLiteral("kitchen worktop"),
         [](QPainter& p, const QRectF& r, const QColor& c) {
             // A long top with a darker front edge.
             p.setPen(Qt::NoPen);
             shaded(p, part(r, 0, 0, 1, 0.7), c.lighter(110));
             shaded(p, part(r, 0, 0.7, 1, 0.3), c.darker(125));
         }},
        {QStringLiteral("cooker hood"),
         [](QPainter& p, const QRectF& r, const QColor& c) {
             // A chimney hood over the cooker: the duct, the sloping hood and its lit rim.
             p.setPen(QPen(c.darker(160), 1.5));
             QLinearGradient g(r.topLeft(), r.topRight());
             g.setColorAt(0, c.darker(110));
             g.setColorAt(0.5, c.lighter(115));
             g.setColorAt(1, c.darker(110));
             p.setBrush(g);
             p.drawRect(part(r, 0.36, 0, 0.28, 0.5));
             QPainterPath hood;
             hood.moveTo(at(r, 0.22, 0.45));
             hood.lineTo(at(r, 0.78, 0.45));
             hood.lineTo(at(r, 1, 0.85));
             hood.lineTo(at(r, 0, 0.85));
             hood.closeSubpath();
             p.drawPath(hood);
             p.setBrush(c.darker(130));
             p.drawRect(part(r, 0, 0.85, 1, 0.15));
             p.setPen(Qt::NoPen);
             p.setBrush(QColor(255, 230, 150));
             for (qreal f : {0.25, 0.7}) p.drawEllipse(part(r, f, 0.88, 0.06, 0.09));
         }},
        {QStringLiteral("kitchen chair right"),
         [](QPainter& p, const QRectF& r, const QColor& c) { sideChair(p, r, c, true); }},
        {QStringLiteral("kitchen chair left"),
         [](QPainter& p, const QRectF& r, const QColor& c) { sideChair(p, r, c, false); }},
        {QStringLiteral("kitchen table"),
         [](QPainter& p, const QRectF& r, const QColor& c) {
             // The top seen from above and in front, and its front edge; the legs are drawn
             // in their own places below.
             QPainterPath top;
             top.moveTo(at(r, 0.05, 0));
             top.lineTo(at(r, 0.95, 0));
             top.lineTo(at(r, 1, 0.85));
             top.lineTo(at(r, 0, 0.85));
             top.closeSubpath();
             QLinearGradient g(r.topLeft(), r.bottomLeft());
             g.setColorAt(0, c.darker(110));
             g.setColorAt(1, c.lighter(115));
             p.setPen(QPen(c.darker(160), 1.5));
             p.setBrush(g);
             p.drawPath(top);
             p.setBrush(c.darker(135));
             p.drawRect(part(r, 0, 0.85, 1, 0.15));
         }},
        {QStringLiteral("frying pan side"),
         [](QPainter& p, const QRectF& r, const QColor& c) {
             // A black pan with a long handle, seen a little from above.
             p.setPen(QPen(QColor(20, 20, 20), 1));
             p.setBrush(QColor(40, 40, 45));
             p.drawRoundedRect(part(r, 0.6, 0.35, 0.4, 0.22), 3, 3);
             p.drawEllipse(part(r, 0, 0, 0.66, 1));
             p.setBrush(QColor(80, 80, 90));
             p.drawEllipse(part(r, 0.08, 0.15, 0.5, 0.6));
             p.setBrush(QColor(255, 250, 240));
             p.drawEllipse(part(r, 0.15, 0.25, 0.25, 0.4));
             p.setBrush(QColor(250, 190, 40));
             p.drawEllipse(part(r, 0.22, 0.35, 0.11, 0.2));
         }},
        {QStringLiteral("vacuum with hose"),
         [](QPainter& p, const QRectF& r, const QColor& c) {
             const qreal w = r.width(), h = r.height();
             const QColor grey(70, 70, 75);
             // The cable coiled on the floor behind it.
             p.setPen(QPen(grey, std::max<qreal>(2, w * 0.022)));
             p.setBrush(Qt::NoBrush);
             p.drawEllipse(part(r, 0.01, 0.79, 0.16, 0.19));
             p.drawEllipse(part(r, 0.03, 0.82, 0.14, 0.16));
             p.drawLine(at(r, 0.16, 0.86), at(r, 0.22, 0.8));
             // The ribbed hose from the body up and over to the handle's grip, the metal tube
             // from the grip down to the floor nozzle.
             QPainterPath hose;
             hose.moveTo(at(r, 0.46, 0.48));
             hose.cubicTo(at(r, 0.44, 0.02), at(r, 0.58, -0.02), at(r, 0.64, 0.13));
             const qreal thick = h * 0.1;
             p.setPen(QPen(grey.darker(140), thick + 3, Qt::SolidLine, Qt::FlatCap));
             p.drawPath(hose);
             p.setPen(QPen(QColor(140, 140, 150), thick, Qt::SolidLine, Qt::FlatCap));
             p.drawPath(hose);
             p.setPen(QPen(grey.darker(130), std::max<qreal>(1.2, h * 0.012)));
             for (int i = 1; i < 26; ++i) {
                 const qreal t = i / 26.0;
                 const QPointF pt = hose.pointAtPercent(t);
                 const qreal a = hose.angleAtPercent(t) * 3.14159265 / 180;
                 const QPointF n(std::sin(a) * thick * 0.5, std::cos(a) * thick * 0.5);
                 p.drawLine(pt - n, pt + n);
             }
             bar(p, at(r, 0.66, 0.16), at(r, 0.84, 0.87), std::max<qreal>(3, w * 0.035),
                 QColor(190, 190, 200));
             // The handle: a bent grip with its thumb switch where the hose meets the tube.
             p.setPen(QPen(QColor(30, 30, 30), 1.5));
             p.setBrush(c);
             QPainterPath grip;
             grip.moveTo(at(r, 0.6, 0.06));
             grip.lineTo(at(r, 0.7, 0.08));
             grip.lineTo(at(r, 0.7, 0.24));
             grip.lineTo(at(r, 0.64, 0.24));
             grip.lineTo(at(r, 0.63, 0.15));
             grip.closeSubpath();
             p.drawPath(grip);
             p.setBrush(QColor(250, 210, 40));
             p.drawEllipse(part(r, 0.655, 0.1, 0.03, 0.04));
             // The floor nozzle: a wide flat head on a swivel, bristles along its foot and a
             // small wheel at the back.
             p.setBrush(grey);
             p.drawRoundedRect(part(r, 0.8, 0.83, 0.08, 0.08), 2, 2);
             p.setBrush(c.darker(110));
             p.drawRoundedRect(part(r, 0.66, 0.88, 0.34, 0.09), 4, 4);
             p.setBrush(QColor(200, 200, 205));
             p.drawRect(part(r, 0.66, 0.93, 0.34, 0.015));
             p.setPen(QPen(QColor(40, 40, 40), 1));
             for (int i = 0; i < 22; ++i) {
                 const qreal x = 0.67 + 0.32 * i / 21.0;
                 p.drawLine(at(r, x, 0.97), at(r, x + 0.005, 1.0));
             }
             p.setBrush(QColor(30, 30, 30));
             p.drawEllipse(part(r, 0.68, 0.9, 0.05, 0.07));
             // The body on its wheels.
             p.setPen(QPen(c.darker(160), 2));
             QLinearGradient g(r.topLeft(), r.topRight());
             g.setColorAt(0.2, c.lighter(125));
             g.setColorAt(0.55, c.darker(115));
             p.setBrush(g);
             p.drawRoundedRect(part(r, 0.2, 0.42, 0.35, 0.5), w * 0.06, w * 0.06);
             p.setBrush(grey);
             p.drawEllipse(part(r, 0.22, 0.86, 0.1, 0.14));
             p.drawEllipse(part(r, 0.43, 0.86, 0.1, 0.14));
         }},
        {QStringLiteral("kitchen broom"),
         [](QPainter& p, const QRectF& r, const QColor& c) {
             // A long wooden handle and a wide head of bristles.
             const qreal w = r.width(), h = r.height();
             p.setPen(QPen(QColor(110, 70, 30), 1.5));
             p.setBrush(QColor(170, 115, 60));
             p.drawRoundedRect(part(r, 0.42, 0, 0.16, 0.78), w * 0.08, w * 0.08);
             p.setBrush(QColor(120, 75, 35));
             p.drawRoundedRect(part(r, 0.05, 0.74, 0.9, 0.06), 3, 3);
             QPainterPath bristles;
             bristles.moveTo(at(r, 0.08, 0.8));
             bristles.lineTo(at(r, 0.92, 0.8));
             bristles.lineTo(at(r, 1, 1));
             bristles.lineTo(at(r, 0, 1));
             bristles.closeSubpath();
             p.setPen(QPen(c.darker(150), 1));
             p.setBrush(c);
             p.drawPath(bristles);
             p.setPen(QPen(c.darker(130), 1));
             for (int i = 1; i < 10; ++i)
                 p.drawLine(at(r, 0.08 + 0.084 * i, 0.81), at(r, 0.1 * i, 0.99));
             (void)h;
         }},
        {QStringLiteral("kitchen ironing board"),
         [](QPainter& p, const QRectF& r, const QColor& c) {
             // A padded board with a pointed nose at the left, on crossed legs.
             const QColor metal(90, 90, 100);
             p.setPen(
                 QPen(metal, std::max<qreal>(3, r.height() * 0.12), Qt::SolidLine, Qt::RoundCap));
             p.drawLine(at(r, 0.3, 0.3), at(r, 0.75, 0.96));
             p.drawLine(at(r, 0.75, 0.3), at(r, 0.3, 0.96));
             p.drawLine(at(r, 0.22, 0.96), at(r, 0.38, 0.96));
             p.drawLine(at(r, 0.67, 0.96), at(r, 0.83, 0.96));
             QPainterPath b;
             b.moveTo(at(r, 0.12, 0.04));
             b.lineTo(at(r, 1, 0.04));
             b.lineTo(at(r, 1, 0.34));
             b.lineTo(at(r, 0.12, 0.34));
             b.quadTo(at(r, -0.02, 0.19), at(r, 0.12, 0.04));
             p.setPen(QPen(c.darker(150), 1.5));
             p.setBrush(c);
             p.drawPath(b);
             p.setPen(QPen(c.lighter(140), 1, Qt::DashLine));
             p.setBrush(Qt::NoBrush);
             p.drawLine(at(r, 0.14, 0.12), at(r, 0.98, 0.12));
         }},
        {QStringLiteral("glass of water"),
         [](QPainter& p, const QRectF& r, const QColor& c) {
             // A tumbler with a dark rim and water in it, so it shows on a pale wall.
             QPainterPath g;
             g.moveTo(at(r, 0.02, 0.02));
             g.lineTo(at(r, 0.98, 0.02));
             g.lineTo(at(r, 0.86, 0.98));
             g.lineTo(at(r, 0.14, 0.98));
             g.closeSubpath();
             p.setPen(QPen(QColor(60, 90, 130), 1.5));
             p.setBrush(QColor(215, 235, 250));
             p.drawPath(g);
             QPainterPath water;
             water.moveTo(at(r, 0.07, 0.35));
             water.lineTo(at(r, 0.93, 0.35));
             water.lineTo(at(r, 0.86, 0.97));
             water.lineTo(at(r, 0.14, 0.97));
             water.closeSubpath();
             p.setPen(Qt::NoPen);
             p.setBrush(c);
             p.drawPath(water);
             p.setBrush(QColor(255, 255, 255, 220));
             p.drawRect(part(r, 0.2, 0.1, 0.12, 0.75));
         }},
        {QStringLiteral("kitchen scales"),
         [](QPainter& p, const QRectF& r, const QColor& c) {
             // A weighing pan on a base with a round dial.
             p.setPen(QPen(c.darker(170), 1.5));
             p.setBrush(QColor(200, 205, 215));
             p.drawChord(part(r, 0, -0.1, 1, 0.55), 180 * 16, 180 * 16);
             p.setBrush(c);
             p.drawRoundedRect(part(r, 0.1, 0.3, 0.8, 0.7), 4, 4);
             p.setBrush(QColor(250, 250, 245));
             p.drawEllipse(part(r, 0.3, 0.4, 0.4, 0.5));
             p.setPen(QPen(QColor(200, 30, 30), 1.5));
             p.drawLine(at(r, 0.5, 0.65), at(r, 0.6, 0.48));
         }},
        {QStringLiteral("two taps"),
         [](QPainter& p, const QRectF& r, const QColor& c) {
             // A hot and a cold tap at either end, their spouts turned towards the sink.
             for (const bool left : {true, false}) {
                 auto x = [&](qreal f) { return left ? f : 1 - f; };
                 const QRectF pillar = part(r, std::min(x(0.1), x(0.26)), 0.3, 0.16, 0.7);
                 p.setPen(QPen(c.darker(170), 1.5));
                 p.setBrush(c);
                 p.drawRoundedRect(pillar, 3, 3);
                 QPainterPath spout;
                 spout.moveTo(at(r, x(0.18), 0.3));
                 spout.quadTo(at(r, x(0.38), 0.22), at(r, x(0.4), 0.55));
                 p.setPen(QPen(c.darker(170), r.height() * 0.14 + 2, Qt::SolidLine, Qt::FlatCap));
                 p.drawPath(spout);
                 p.setPen(QPen(c, r.height() * 0.14, Qt::SolidLine, Qt::FlatCap));
                 p.drawPath(spout);
                 p.setPen(QPen(QColor(60, 60, 60), 1));
                 p.setBrush(left ? QColor(220, 40, 40) : QColor(40, 90, 220));
                 p.drawRoundedRect(part(r, std::min(x(0.0), x(0.36)), 0.04, 0.36, 0.2), 3, 3);
             }
         }},
        {QStringLiteral("wall shelves"),
         [](QPainter& p, const QRectF& r, const QColor& c) {
             // Open shelves on a board fixed to the wall.
             p.setPen(QPen(c.darker(150), 1.5));
             p.setBrush(c.lighter(135));
             p.drawRect(r.adjusted(1, 1, -1, -1));
             p.setPen(Qt::NoPen);
             p.setBrush(c);
             p.drawRect(part(r, 0, 0, 0.05, 1));
             p.drawRect(part(r, 0.95, 0, 0.05, 1));
             for (qreal f : {0.0, 0.66, 0.92}) p.drawRect(part(r, 0, f, 1, 0.08));
         }},
    };
}

}  // namespace tam::content
