/*
 * Builds the table of named painters for the five flat shapes and for the dresses of the sentence
 * pictures. Each entry gets a painter, a rectangle and a colour, and fits its drawing to that
 * rectangle. The flat ones set pen and brush through flat() and then draw one figure; the dresses
 * share dress() and differ in the pattern they pass. The names are the strings that shapeArt() and
 * shapeSentenceArt() hand to shape(), so both sides must change together.
 */
#include <QPainterPath>

#include "content/kit/ShapeKit.h"

namespace tam::content {

namespace {

// A flat shape filled with its colour, a darker rim so that a pale one still shows.
void flat(QPainter& p, const QColor& c) {
    // Lightness runs from 0 to 255: white, at 255, takes the fixed grey rim, while the page's pink
    // (255, 135, 195), at about 195, gets a darker pink.
    const QColor rim = c.lightness() > 200 ? QColor(110, 110, 110) : c.darker(150);
    p.setPen(QPen(rim, 2));
    p.setBrush(c);
}

// A dress on its hanger, filling the rectangle: the bodice, the flared skirt.
QPainterPath dressOutline(const QRectF& r) {
    const qreal w = r.width(), h = r.height(), x = r.left(), y = r.top();
    QPainterPath d;
    d.moveTo(x + w * 0.38, y + h * 0.08);
    d.lineTo(x + w * 0.62, y + h * 0.08);
    d.lineTo(x + w * 0.70, y + h * 0.16);  // the shoulders
    d.lineTo(x + w * 0.63, y + h * 0.42);  // the waist
    d.lineTo(x + w * 0.88, y + h * 0.97);  // the hem
    // The control point lies below the rectangle at 1.02, but the curve sinks no further than
    // halfway between 0.97 and 1.02, at 0.995 of the height, so the hem stays inside.
    d.quadTo(x + w * 0.5, y + h * 1.02, x + w * 0.12, y + h * 0.97);
    d.lineTo(x + w * 0.37, y + h * 0.42);
    d.lineTo(x + w * 0.30, y + h * 0.16);
    d.closeSubpath();
    return d;
}

void hanger(QPainter& p, const QRectF& r) {
    const qreal w = r.width(), h = r.height(), x = r.left(), y = r.top();
    p.setPen(QPen(QColor(120, 90, 50), std::max(2.0, w * 0.02)));
    p.setBrush(Qt::NoBrush);
    p.drawLine(QPointF(x + w * 0.28, y + h * 0.12), QPointF(x + w * 0.72, y + h * 0.12));
    p.drawArc(QRectF(x + w * 0.46, y, w * 0.08, h * 0.1), 0, 180 * 16);
}

enum class Pattern { Plain, Spots, Stripes };

void dress(QPainter& p, const QRectF& r, const QColor& c, Pattern pattern) {
    // The hanger goes first, so that the dress covers the middle of its bar and the two ends show
    // at the shoulders.
    hanger(p, r);
    const QPainterPath outline = dressOutline(r);
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawPath(outline);
    p.save();
    // The clip cuts spots and stripes at the dress's edge. restore() drops it before the rim is
    // stroked, or the rim's outer half would be lost.
    p.setClipPath(outline);
    p.setBrush(QColor(255, 255, 255));
    const qreal w = r.width(), h = r.height();
    if (pattern == Pattern::Spots) {
        const qreal step = w * 0.13, radius = w * 0.035;
        for (int row = 0; row * step < h; ++row)
            for (int col = 0; col * step < w + step; ++col)
                p.drawEllipse(QPointF(r.left() + col * step + (row % 2) * step / 2,
                                      r.top() + h * 0.1 + row * step),
                              radius, radius);
    } else if (pattern == Pattern::Stripes) {
        // Stripe and gap are both 0.06 of the height, so the stripes start at 0.10, 0.22 and so on
        // to 0.94, eight in all.
        const qreal band = h * 0.06;
        for (qreal y = r.top() + h * 0.1; y < r.bottom(); y += 2 * band)
            p.drawRect(QRectF(r.left(), y, w, band));
    }
    p.restore();
    p.setPen(QPen(c.lightness() > 200 ? QColor(110, 110, 110) : c.darker(160), 2));
    p.setBrush(Qt::NoBrush);
    p.drawPath(outline);
}

}  // namespace

// The page's shapes, drawn whole in their rectangles, and the dresses of its sentences.
ShapeTable shapeShapes() {
    return {
        {QStringLiteral("flat square"),
         [](QPainter& p, const QRectF& r, const QColor& c) {
             flat(p, c);
             // Half of the 2-wide pen falls outside the figure, so taking 2 off the side keeps the
             // rim within the rectangle.
             const qreal side = std::min(r.width(), r.height()) - 2;
             p.drawRect(QRectF(r.center().x() - side / 2, r.center().y() - side / 2, side, side));
         }},
        {QStringLiteral("flat circle"),
         [](QPainter& p, const QRectF& r, const QColor& c) {
             flat(p, c);
             const qreal d = std::min(r.width(), r.height()) - 2;
             p.drawEllipse(r.center(), d / 2, d / 2);
         }},
        {QStringLiteral("flat triangle"),
         [](QPainter& p, const QRectF& r, const QColor& c) {
             flat(p, c);
             const QRectF t = r.adjusted(1, 1, -1, -1);
             p.drawPolygon(
                 QPolygonF({QPointF(t.center().x(), t.top()), t.bottomRight(), t.bottomLeft()}));
         }},
        {QStringLiteral("flat oval"),
         [](QPainter& p, const QRectF& r, const QColor& c) {
             flat(p, c);
             p.drawEllipse(r.adjusted(1, 1, -1, -1));
         }},
        {QStringLiteral("flat rectangle"),
         [](QPainter& p, const QRectF& r, const QColor& c) {
             flat(p, c);
             p.drawRect(r.adjusted(1, 1, -1, -1));
         }},
        {QStringLiteral("dress"),
         [](QPainter& p, const QRectF& r, const QColor& c) { dress(p, r, c, Pattern::Plain); }},
        {QStringLiteral("spotted dress"),
         [](QPainter& p, const QRectF& r, const QColor& c) { dress(p, r, c, Pattern::Spots); }},
        {QStringLiteral("striped dress"),
         [](QPainter& p, const QRectF& r, const QColor& c) { dress(p, r, c, Pattern::Stripes); }},
    };
}

}  // namespace tam::content
