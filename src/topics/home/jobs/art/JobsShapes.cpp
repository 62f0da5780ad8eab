/*
 * Supplies the looks, figure placement and props from which the people at work are painted. A
 * shape picks a look with man or woman, draws it with figure, and passes the head, body, hand or
 * feet places it gets back to the props. Sizes follow those places, so props scale with the
 * figure. The props that change the painter's pen or brush restore them, so they can be chained
 * freely.
 */
#include "topics/home/jobs/art/JobsShapes.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <algorithm>

#include "content/SceneArt.h"

namespace tam::content::jobs {

PersonLook man(QColor top, QColor bottom) {
    PersonLook l;
    l.who = PersonLook::Who::Man;
    l.top = top;
    l.bottom = bottom;
    return l;
}

PersonLook woman(QColor top, QColor skirt) {
    PersonLook l;
    l.who = PersonLook::Who::Woman;
    l.top = top;
    // With no skirt colour given, the default QColor is invalid and the skirt becomes a slightly
    // darker shade of the top.
    l.bottom = skirt.isValid() ? skirt : top.darker(115);
    l.hair = QColor(150, 90, 40);
    return l;
}

PersonPoints figure(QPainter& p, const QRectF& r, const PersonLook& look, qreal x, qreal top,
                    qreal bottom) {
    return paintPerson(p, figureRect(r, x, top, bottom), look);
}

QRectF figureRect(const QRectF& r, qreal x, qreal top, qreal bottom) {
    // The height sets the width, at 0.42 of it, unless r is narrower. For r 100 wide and 200 high,
    // x 0.9 and shares 0 to 1, the width is 84 and the middle moves from 90 to 58, so the right
    // edge meets 100.
    const qreal h = r.height() * (bottom - top);
    const qreal w = std::min(r.width(), h * 0.42);
    // Whole inside r: a figure near an edge is moved in rather than cut off.
    const qreal cx = std::clamp(r.left() + r.width() * x, r.left() + w / 2, r.right() - w / 2);
    return QRectF(cx - w / 2, r.top() + r.height() * top, w, h);
}

QPointF shareOf(const QRectF& r, QPointF at) {
    // Points outside r give shares below 0 or above 1. The width and height divide here, so r must
    // not be empty.
    return QPointF((at.x() - r.left()) / r.width(), (at.y() - r.top()) / r.height());
}

void glyphAt(QPainter& p, QPointF c, qreal size, const char* utf8) {
    glyphIn(p, QRectF(c.x() - size / 2, c.y() - size / 2, size, size), utf8);
}

void glyphIn(QPainter& p, const QRectF& r, const char* utf8) {
    paintItem(p, r, glyph(utf8));
}

void stick(QPainter& p, QPointF from, QPointF to, qreal width, const QColor& c) {
    p.save();
    // The darker line is one unit wider and lies beneath, which leaves a thin edge of half a unit
    // on both sides.
    p.setPen(QPen(c.darker(140), width + 1, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(from, to);
    p.setPen(QPen(c, width, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(from, to);
    p.restore();
}

void peakedCap(QPainter& p, const QRectF& h, const QColor& c, bool badge) {
    p.save();
    p.setPen(QPen(c.darker(150), 1));
    p.setBrush(c);
    const QRectF crown(h.left() - h.width() * 0.08, h.top() - h.height() * 0.12, h.width() * 1.16,
                       h.height() * 0.42);
    p.drawRoundedRect(crown, 2, 2);
    p.setBrush(QColor(25, 25, 25));
    // Qt counts angles in sixteenths of a degree, anticlockwise from three o'clock, so this chord
    // is the lower half of the ellipse: the peak, hanging from the crown's lower edge.
    p.drawChord(QRectF(h.left(), crown.bottom() - h.height() * 0.1, h.width(), h.height() * 0.2),
                180 * 16, 180 * 16);
    if (badge) {
        p.setBrush(QColor(235, 195, 60));
        p.setPen(Qt::NoPen);
        p.drawEllipse(QPointF(h.center().x(), crown.center().y()), h.width() * 0.1,
                      h.width() * 0.1);
    }
    p.restore();
}

void hardHat(QPainter& p, const QRectF& h, const QColor& c) {
    p.save();
    p.setPen(QPen(c.darker(150), 1));
    p.setBrush(c);
    // The upper half of the ellipse makes the dome. Its flat edge falls at 0.30 of the head's
    // height, under the brim drawn next from 0.22 to 0.32.
    p.drawChord(QRectF(h.left() - h.width() * 0.05, h.top() - h.height() * 0.15, h.width() * 1.1,
                       h.height() * 0.9),
                0, 180 * 16);
    p.drawRoundedRect(QRectF(h.left() - h.width() * 0.2, h.top() + h.height() * 0.22,
                             h.width() * 1.4, h.height() * 0.1),
                      1, 1);
    p.restore();
}

void chefHat(QPainter& p, const QRectF& h) {
    p.save();
    p.setPen(QPen(QColor(190, 190, 190), 1));
    p.setBrush(QColor(252, 252, 252));
    p.drawRect(QRectF(h.left() + h.width() * 0.1, h.top() - h.height() * 0.3, h.width() * 0.8,
                      h.height() * 0.5));
    // Three puffs overlap the top of the band and hide its upper edge, so they follow it.
    for (qreal dx : {0.2, 0.5, 0.8})
        p.drawEllipse(QPointF(h.left() + h.width() * dx, h.top() - h.height() * 0.38),
                      h.width() * 0.26, h.height() * 0.26);
    p.restore();
}

void beret(QPainter& p, const QRectF& h, const QColor& c) {
    p.save();
    p.setPen(QPen(c.darker(150), 1));
    p.setBrush(c);
    // The ellipse reaches out past the left of the head but ends level with its right side, which
    // tilts the beret.
    p.drawEllipse(QRectF(h.left() - h.width() * 0.1, h.top() - h.height() * 0.12, h.width() * 1.1,
                         h.height() * 0.4));
    p.restore();
}

void brimHat(QPainter& p, const QRectF& h, const QColor& c) {
    p.save();
    p.setPen(QPen(c.darker(150), 1));
    p.setBrush(c);
    p.drawRoundedRect(QRectF(h.left() + h.width() * 0.05, h.top() - h.height() * 0.3,
                             h.width() * 0.9, h.height() * 0.55),
                      3, 3);
    // The brim comes second because it covers the crown's lower edge.
    p.drawEllipse(QRectF(h.left() - h.width() * 0.3, h.top() + h.height() * 0.12, h.width() * 1.6,
                         h.height() * 0.2));
    p.restore();
}

void whiteCoat(QPainter& p, const PersonPoints& at, const QColor& under) {
    p.save();
    const QRectF b = at.body;
    p.setPen(QPen(QColor(180, 180, 185), 1));
    p.setBrush(QColor(250, 250, 250));
    QPainterPath coat;
    // The coat is 1.45 times as high as the body and hangs below it. It paints over the body, so
    // call this after the figure and before anything worn on the coat.
    coat.addRoundedRect(
        QRectF(b.left() - b.width() * 0.06, b.top(), b.width() * 1.12, b.height() * 1.45), 3, 3);
    p.drawPath(coat);
    p.setPen(Qt::NoPen);
    p.setBrush(under);
    QPainterPath vee;
    vee.moveTo(b.center().x() - b.width() * 0.16, b.top());
    vee.lineTo(b.center().x() + b.width() * 0.16, b.top());
    vee.lineTo(b.center().x(), b.top() + b.height() * 0.4);
    vee.closeSubpath();
    p.drawPath(vee);
    p.restore();
}

void stethoscope(QPainter& p, const PersonPoints& at) {
    p.save();
    const QRectF b = at.body;
    p.setPen(QPen(QColor(60, 60, 70), std::max<qreal>(1.5, b.width() * 0.06)));
    p.setBrush(Qt::NoBrush);
    // The lower half of the ellipse forms the loop, from 0.15 to 0.45 of the body's height below
    // its top.
    p.drawArc(QRectF(b.left() + b.width() * 0.15, b.top() - b.height() * 0.15, b.width() * 0.7,
                     b.height() * 0.6),
              180 * 16, 180 * 16);
    p.setBrush(QColor(170, 175, 185));
    p.drawEllipse(QPointF(b.left() + b.width() * 0.7, b.top() + b.height() * 0.55), b.width() * 0.1,
                  b.width() * 0.1);
    p.restore();
}

void tray(QPainter& p, QPointF hand, qreal width, const char* utf8) {
    p.save();
    p.setPen(QPen(QColor(120, 120, 125), 1));
    p.setBrush(QColor(200, 200, 205));
    // The plate reaches a little above and below the hand's point. The things stand with the foot
    // of their box on its upper edge.
    const QRectF t(hand.x() - width / 2, hand.y() - width * 0.07, width, width * 0.1);
    p.drawRoundedRect(t, 2, 2);
    p.restore();
    glyphIn(p, QRectF(t.left() + width * 0.1, t.top() - width * 0.62, width * 0.8, width * 0.62),
            utf8);
}

void desk(QPainter& p, const QRectF& r, const QColor& c) {
    p.save();
    p.setPen(QPen(c.darker(160), 1));
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, c.lighter(115));
    g.setColorAt(1, c.darker(115));
    p.setBrush(g);
    p.drawRect(r);
    p.setBrush(c.darker(125));
    // The darker strip is the desk top's edge, 12 percent of the height.
    p.drawRect(QRectF(r.left(), r.top(), r.width(), r.height() * 0.12));
    p.restore();
}

void shadow(QPainter& p, const PersonPoints& at, qreal width) {
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 60));
    // The shadow is always 6 units high; only its width is the caller's.
    p.drawEllipse(QPointF(at.feet.x(), at.feet.y() - 2), width / 2, 3);
    p.restore();
}

}  // namespace tam::content::jobs
