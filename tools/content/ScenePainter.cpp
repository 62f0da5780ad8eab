#include <QFont>
#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QTextBoundaryFinder>

#include "content/SceneArt.h"
#include "content/FarmShapes.h"
#include "content/StreetShapes.h"
#include "platform/twips.h"

namespace tam::content {

namespace {

QRectF px(int left, int top, int width, int height) {
    return QRectF(toPixels(left), toPixels(top), toPixels(width), toPixels(height));
}

void shaded(QPainter& p, const QRectF& r, const QColor& c) {
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, c.lighter(112));
    g.setColorAt(1, c.darker(112));
    p.fillRect(r, g);
}

void outlineBox(QPainter& p, const QRectF& r, const QColor& fill, qreal radius = 4) {
    p.setPen(QPen(fill.darker(170), 2));
    QLinearGradient g(r.topLeft(), r.bottomRight());
    g.setColorAt(0, fill.lighter(115));
    g.setColorAt(1, fill.darker(108));
    p.setBrush(g);
    p.drawRoundedRect(r.adjusted(1, 1, -1, -1), radius, radius);
}

void knob(QPainter& p, QPointF c, qreal r) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(90, 90, 90));
    p.drawEllipse(c, r, r);
}

// Numerals and signs written as large as they fit (a sum, a times table): what a picture
// shows as writing, never the name of a thing.
void writtenSymbols(QPainter& p, const QRectF& r, const QString& text, const QColor& c) {
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setBold(true);
    for (int size = std::max(8, int(r.height())); size >= 6; size -= 1) {
        f.setPixelSize(size);
        const QRectF need = QFontMetricsF(f).boundingRect(r, Qt::AlignCenter, text);
        if (need.width() <= r.width() && need.height() <= r.height()) break;
    }
    p.setFont(f);
    p.setPen(c);
    p.drawText(r, Qt::AlignCenter, text);
}

// The drawn shapes, by name.
void paintShape(QPainter& p, const QRectF& r, const QString& shape, const QColor& c) {
    const qreal w = r.width(), h = r.height();
    if (shape == QLatin1String("fridge")) {
        outlineBox(p, r, c, 8);
        p.setPen(QPen(c.darker(150), 2));
        p.drawLine(QPointF(r.left() + 3, r.top() + h * 0.35), QPointF(r.right() - 3, r.top() + h * 0.35));
        p.fillRect(QRectF(r.left() + w * 0.1, r.top() + h * 0.12, w * 0.05, h * 0.16), QColor(120, 120, 120));
        p.fillRect(QRectF(r.left() + w * 0.1, r.top() + h * 0.45, w * 0.05, h * 0.2), QColor(120, 120, 120));
    } else if (shape == QLatin1String("cooker")) {
        outlineBox(p, r, c);
        p.setBrush(QColor(40, 40, 40));
        p.setPen(Qt::NoPen);
        const QRectF door(r.left() + w * 0.12, r.top() + h * 0.3, w * 0.76, h * 0.55);
        p.drawRoundedRect(door, 4, 4);
        p.setBrush(QColor(255, 140, 40, 120));
        p.drawRoundedRect(door.adjusted(6, 6, -6, -6), 3, 3);
        for (int i = 0; i < 4; ++i) knob(p, QPointF(r.left() + w * (0.2 + 0.2 * i), r.top() + h * 0.12), 3);
    } else if (shape == QLatin1String("cupboards")) {
        shaded(p, r, c);
        p.setPen(QPen(c.darker(160), 2));
        const int doors = std::max(2, int(w / 60));
        for (int i = 0; i <= doors; ++i) {
            const qreal x = r.left() + w * i / doors;
            p.drawLine(QPointF(x, r.top()), QPointF(x, r.bottom()));
            if (i < doors) knob(p, QPointF(x + w / doors * 0.85, r.top() + h * 0.3), 2.5);
        }
    } else if (shape == QLatin1String("washing machine")) {
        outlineBox(p, r, c);
        p.setPen(QPen(QColor(100, 100, 100), 3));
        p.setBrush(QColor(150, 190, 230));
        const qreal d = std::min(w, h) * 0.6;
        p.drawEllipse(QRectF(r.center().x() - d / 2, r.top() + h * 0.3, d, d));
    } else if (shape == QLatin1String("shelves")) {
        p.setPen(Qt::NoPen);
        p.setBrush(c);
        for (int i = 0; i < 3; ++i) p.drawRect(QRectF(r.left(), r.top() + h * (0.3 + 0.33 * i), w, h * 0.07));
    } else if (shape == QLatin1String("microwave")) {
        outlineBox(p, r, c);
        p.setBrush(QColor(50, 60, 70));
        p.drawRoundedRect(QRectF(r.left() + w * 0.08, r.top() + h * 0.15, w * 0.6, h * 0.7), 3, 3);
        knob(p, QPointF(r.left() + w * 0.82, r.top() + h * 0.35), 3);
        knob(p, QPointF(r.left() + w * 0.82, r.top() + h * 0.65), 3);
    } else if (shape == QLatin1String("sink")) {
        p.setPen(QPen(QColor(110, 110, 120), 2));
        p.setBrush(QColor(200, 205, 215));
        p.drawRoundedRect(r.adjusted(1, 1, -1, -1), h * 0.4, h * 0.4);
    } else if (shape == QLatin1String("drawer")) {
        outlineBox(p, r, c, 2);
        p.fillRect(QRectF(r.center().x() - w * 0.15, r.center().y() - 1.5, w * 0.3, 3), QColor(80, 80, 80));
    } else if (shape == QLatin1String("notice board")) {
        outlineBox(p, r, QColor(190, 140, 90), 2);
        const QColor notes[] = {QColor(255, 255, 150), QColor(180, 230, 255), QColor(255, 190, 200)};
        for (int i = 0; i < 3; ++i)
            p.fillRect(QRectF(r.left() + w * (0.1 + 0.3 * i), r.top() + h * (0.2 + 0.15 * (i % 2)), w * 0.22, h * 0.4), notes[i]);
    } else if (shape == QLatin1String("stool")) {
        p.setPen(QPen(c.darker(150), 4));
        p.drawLine(QPointF(r.left() + w * 0.2, r.bottom()), QPointF(r.left() + w * 0.4, r.top() + h * 0.2));
        p.drawLine(QPointF(r.right() - w * 0.2, r.bottom()), QPointF(r.right() - w * 0.4, r.top() + h * 0.2));
        p.drawLine(QPointF(r.center().x(), r.bottom()), QPointF(r.center().x(), r.top() + h * 0.2));
        p.setPen(Qt::NoPen);
        p.setBrush(c);
        p.drawEllipse(QRectF(r.left(), r.top(), w, h * 0.22));
    } else if (shape == QLatin1String("table")) {
        p.setPen(Qt::NoPen);
        p.setBrush(c);
        p.drawRoundedRect(QRectF(r.left(), r.top(), w, h * 0.45), 6, 6);
        p.setBrush(c.darker(130));
        p.drawRect(QRectF(r.left(), r.top() + h * 0.45, w, h * 0.1));
    } else if (shape == QLatin1String("broom")) {
        p.setPen(QPen(QColor(150, 100, 50), std::max<qreal>(3, w * 0.12)));
        p.drawLine(QPointF(r.center().x(), r.top()), QPointF(r.center().x(), r.bottom() - h * 0.18));
        QPainterPath b;
        b.moveTo(r.center().x() - w * 0.15, r.bottom() - h * 0.2);
        b.lineTo(r.center().x() + w * 0.15, r.bottom() - h * 0.2);
        b.lineTo(r.right(), r.bottom());
        b.lineTo(r.left(), r.bottom());
        b.closeSubpath();
        p.setPen(QPen(c.darker(140), 1));
        p.setBrush(c);
        p.drawPath(b);
    } else if (shape == QLatin1String("leg")) {
        p.fillRect(r, c.darker(130));
    } else if (shape == QLatin1String("kettle")) {
        p.setPen(QPen(QColor(80, 80, 90), 2));
        p.setBrush(c);
        QPainterPath k;
        k.moveTo(r.left() + w * 0.2, r.bottom());
        k.lineTo(r.left() + w * 0.3, r.top() + h * 0.25);
        k.lineTo(r.right() - w * 0.3, r.top() + h * 0.25);
        k.lineTo(r.right() - w * 0.15, r.bottom());
        k.closeSubpath();
        p.drawPath(k);
        p.setBrush(Qt::NoBrush);
        p.drawArc(QRectF(r.left() + w * 0.3, r.top(), w * 0.4, h * 0.45), 0, 180 * 16);
        p.drawLine(QPointF(r.left() + w * 0.22, r.top() + h * 0.6), QPointF(r.left(), r.top() + h * 0.35));
    } else if (shape == QLatin1String("jug")) {
        p.setPen(QPen(c.darker(150), 2));
        p.setBrush(c);
        QPainterPath j;
        j.moveTo(r.left() + w * 0.15, r.top() + h * 0.1);
        j.lineTo(r.right() - w * 0.3, r.top() + h * 0.1);
        j.lineTo(r.right() - w * 0.2, r.bottom());
        j.lineTo(r.left() + w * 0.2, r.bottom());
        j.closeSubpath();
        p.drawPath(j);
        p.setBrush(Qt::NoBrush);
        p.drawArc(QRectF(r.right() - w * 0.45, r.top() + h * 0.25, w * 0.4, h * 0.4), -90 * 16, 180 * 16);
    } else if (shape == QLatin1String("towel")) {
        shaded(p, r, c);
        p.setPen(QPen(Qt::white, 3));
        for (int i = 1; i < 4; ++i) p.drawLine(QPointF(r.left(), r.top() + h * i / 4), QPointF(r.right(), r.top() + h * i / 4));
    } else if (shape == QLatin1String("vacuum cleaner")) {
        p.setPen(QPen(QColor(60, 60, 60), 3));
        p.drawLine(QPointF(r.left() + w * 0.7, r.top()), QPointF(r.left() + w * 0.35, r.bottom() - h * 0.25));
        p.setPen(QPen(QColor(60, 60, 60), 2));
        p.setBrush(c);
        p.drawRoundedRect(QRectF(r.left(), r.bottom() - h * 0.35, w * 0.7, h * 0.33), 8, 8);
        knob(p, QPointF(r.left() + w * 0.15, r.bottom() - 3), 4);
        knob(p, QPointF(r.left() + w * 0.55, r.bottom() - 3), 4);
    } else if (shape == QLatin1String("iron")) {
        p.setPen(QPen(QColor(50, 50, 60), 2));
        p.setBrush(c);
        QPainterPath i;
        i.moveTo(r.left() + w * 0.05, r.bottom() - h * 0.1);
        i.lineTo(r.right() - w * 0.05, r.bottom() - h * 0.1);
        i.quadTo(r.right() - w * 0.1, r.top() + h * 0.4, r.left() + w * 0.35, r.top() + h * 0.4);
        i.closeSubpath();
        p.drawPath(i);
        p.setBrush(Qt::NoBrush);
        p.drawArc(QRectF(r.left() + w * 0.35, r.top() + h * 0.05, w * 0.45, h * 0.6), 0, 180 * 16);
    } else if (shape == QLatin1String("ironing board")) {
        p.setPen(QPen(QColor(60, 60, 60), 3));
        p.drawLine(QPointF(r.left() + w * 0.3, r.top() + h * 0.15), QPointF(r.left() + w * 0.65, r.bottom()));
        p.drawLine(QPointF(r.left() + w * 0.65, r.top() + h * 0.15), QPointF(r.left() + w * 0.3, r.bottom()));
        QPainterPath b;
        b.moveTo(r.left(), r.top());
        b.lineTo(r.right() - w * 0.15, r.top());
        b.quadTo(r.right(), r.top() + h * 0.07, r.right() - w * 0.15, r.top() + h * 0.15);
        b.lineTo(r.left(), r.top() + h * 0.15);
        b.closeSubpath();
        p.setPen(QPen(c.darker(150), 1));
        p.setBrush(c);
        p.drawPath(b);
    } else if (shape.startsWith(QLatin1String("text:"))) {
        writtenSymbols(p, r, shape.mid(5), c);
    } else if (shape == QLatin1String("bottle")) {
        // A bottle of colour c with a white label and a cap.
        p.setPen(QPen(c.darker(160), 2));
        p.setBrush(c);
        QPainterPath b;
        b.moveTo(r.left() + w * 0.42, r.top() + h * 0.08);
        b.lineTo(r.left() + w * 0.58, r.top() + h * 0.08);
        b.lineTo(r.left() + w * 0.58, r.top() + h * 0.3);
        b.quadTo(r.left() + w * 0.75, r.top() + h * 0.36, r.left() + w * 0.75, r.top() + h * 0.48);
        b.lineTo(r.left() + w * 0.75, r.bottom());
        b.lineTo(r.left() + w * 0.25, r.bottom());
        b.lineTo(r.left() + w * 0.25, r.top() + h * 0.48);
        b.quadTo(r.left() + w * 0.25, r.top() + h * 0.36, r.left() + w * 0.42, r.top() + h * 0.3);
        b.closeSubpath();
        p.drawPath(b);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(250, 250, 240));
        p.drawRect(QRectF(r.left() + w * 0.27, r.top() + h * 0.58, w * 0.46, h * 0.2));
        p.setBrush(c.darker(200));
        p.drawRect(QRectF(r.left() + w * 0.4, r.top(), w * 0.2, h * 0.09));
    } else if (shape == QLatin1String("can")) {
        p.setPen(QPen(c.darker(160), 2));
        p.setBrush(c);
        const QRectF body(r.left() + w * 0.25, r.top() + h * 0.15, w * 0.5, h * 0.8);
        p.drawRoundedRect(body, 4, 4);
        p.setBrush(QColor(200, 200, 205));
        p.drawEllipse(QRectF(body.left(), body.top() - h * 0.05, body.width(), h * 0.1));
        p.setPen(QPen(Qt::white, 3));
        p.drawLine(QPointF(body.left() + 3, body.center().y()),
                   QPointF(body.right() - 3, body.center().y() - h * 0.1));
    } else if (shape == QLatin1String("glass")) {
        // A glass filled with a drink of colour c.
        QPainterPath g;
        g.moveTo(r.left() + w * 0.2, r.top() + h * 0.1);
        g.lineTo(r.right() - w * 0.2, r.top() + h * 0.1);
        g.lineTo(r.right() - w * 0.3, r.bottom());
        g.lineTo(r.left() + w * 0.3, r.bottom());
        g.closeSubpath();
        QPainterPath drink;
        drink.addRect(QRectF(r.left(), r.top() + h * 0.3, w, h));
        p.setPen(Qt::NoPen);
        p.setBrush(c);
        p.drawPath(g.intersected(drink));
        p.setPen(QPen(QColor(120, 140, 160), 2));
        p.setBrush(Qt::NoBrush);
        p.drawPath(g);
    } else if (shape == QLatin1String("carton")) {
        p.setPen(QPen(c.darker(170), 2));
        p.setBrush(c);
        QPainterPath k;
        k.moveTo(r.left() + w * 0.25, r.bottom());
        k.lineTo(r.left() + w * 0.25, r.top() + h * 0.3);
        k.lineTo(r.left() + w * 0.5, r.top() + h * 0.08);
        k.lineTo(r.left() + w * 0.75, r.top() + h * 0.3);
        k.lineTo(r.left() + w * 0.75, r.bottom());
        k.closeSubpath();
        p.drawPath(k);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(60, 120, 220));
        p.drawRect(QRectF(r.left() + w * 0.25, r.top() + h * 0.5, w * 0.5, h * 0.2));
    } else if (shape == QLatin1String("jar")) {
        // A glass jar holding something of colour c, with a lid.
        const QRectF body(r.left() + w * 0.2, r.top() + h * 0.25, w * 0.6, h * 0.72);
        p.setPen(QPen(c.darker(160), 2));
        p.setBrush(c);
        p.drawRoundedRect(body, 6, 6);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 255, 255, 170));
        p.drawRect(QRectF(body.left() + body.width() * 0.15, body.top() + body.height() * 0.3,
                          body.width() * 0.7, body.height() * 0.35));
        p.setBrush(QColor(210, 60, 60));
        p.drawRoundedRect(QRectF(r.left() + w * 0.16, r.top() + h * 0.1, w * 0.68, h * 0.17), 3, 3);
    } else if (shape == QLatin1String("tub")) {
        // A pot of yogurt: white, narrowing downwards, a coloured lid.
        QPainterPath t;
        t.moveTo(r.left() + w * 0.15, r.top() + h * 0.3);
        t.lineTo(r.right() - w * 0.15, r.top() + h * 0.3);
        t.lineTo(r.right() - w * 0.25, r.bottom());
        t.lineTo(r.left() + w * 0.25, r.bottom());
        t.closeSubpath();
        p.setPen(QPen(QColor(150, 150, 160), 2));
        p.setBrush(QColor(250, 250, 250));
        p.drawPath(t);
        p.setBrush(c);
        p.drawRoundedRect(QRectF(r.left() + w * 0.1, r.top() + h * 0.2, w * 0.8, h * 0.12), 3, 3);
        p.setPen(Qt::NoPen);
        p.drawEllipse(QRectF(r.center().x() - w * 0.12, r.top() + h * 0.5, w * 0.24, h * 0.22));
    } else if (shape == QLatin1String("crisps")) {
        // A bag of crisps with a window showing them.
        QPainterPath b;
        b.moveTo(r.left() + w * 0.2, r.top() + h * 0.1);
        b.lineTo(r.right() - w * 0.2, r.top() + h * 0.1);
        b.quadTo(r.right() - w * 0.1, r.center().y(), r.right() - w * 0.2, r.bottom() - h * 0.05);
        b.lineTo(r.left() + w * 0.2, r.bottom() - h * 0.05);
        b.quadTo(r.left() + w * 0.1, r.center().y(), r.left() + w * 0.2, r.top() + h * 0.1);
        p.setPen(QPen(c.darker(160), 2));
        p.setBrush(c);
        p.drawPath(b);
        p.setPen(QPen(QColor(180, 120, 30), 1));
        p.setBrush(QColor(245, 200, 90));
        for (int i = 0; i < 3; ++i)
            p.drawEllipse(QRectF(r.left() + w * (0.3 + 0.12 * i),
                                 r.top() + h * (0.45 + 0.08 * (i % 2)), w * 0.2, h * 0.16));
    } else if (shape == QLatin1String("sausages")) {
        p.setPen(QPen(c.darker(150), 2));
        p.setBrush(c);
        for (int i = 0; i < 3; ++i)
            p.drawRoundedRect(
                QRectF(r.left() + w * 0.1, r.top() + h * (0.2 + 0.22 * i), w * 0.8, h * 0.18),
                h * 0.09, h * 0.09);
    } else if (shape == QLatin1String("roll")) {
        p.setPen(QPen(c.darker(150), 2));
        p.setBrush(c);
        const QRectF bun(r.left() + w * 0.12, r.top() + h * 0.3, w * 0.76, h * 0.5);
        p.drawEllipse(bun);
        p.setPen(QPen(c.lighter(140), 3));
        p.drawArc(bun.adjusted(w * 0.12, h * 0.08, -w * 0.12, -h * 0.15), 30 * 16, 120 * 16);
    } else if (shape == QLatin1String("toast")) {
        // A slice of toast: a square with a rounded top, dark crust, golden middle.
        QPainterPath t;
        t.moveTo(r.left() + w * 0.2, r.bottom() - h * 0.05);
        t.lineTo(r.left() + w * 0.2, r.top() + h * 0.35);
        t.cubicTo(r.left() + w * 0.05, r.top(), r.right() - w * 0.05, r.top(), r.right() - w * 0.2,
                  r.top() + h * 0.35);
        t.lineTo(r.right() - w * 0.2, r.bottom() - h * 0.05);
        t.closeSubpath();
        p.setPen(QPen(c.darker(170), 4));
        p.setBrush(c);
        p.drawPath(t);
    } else if (shape == QLatin1String("ham")) {
        // Slices of ham: pink with a white rim, one over the other.
        for (int i = 0; i < 2; ++i) {
            const QRectF slice(r.left() + w * (0.08 + 0.25 * i), r.top() + h * (0.2 + 0.15 * i),
                               w * 0.62, h * 0.6);
            p.setPen(QPen(QColor(250, 235, 235), 4));
            p.setBrush(c);
            p.drawEllipse(slice);
        }
    } else if (shape == QLatin1String("egg cup")) {
        // A boiled egg standing in its cup.
        p.setPen(QPen(c.darker(150), 2));
        p.setBrush(c);
        QPainterPath cup;
        cup.moveTo(r.left() + w * 0.25, r.top() + h * 0.55);
        cup.lineTo(r.right() - w * 0.25, r.top() + h * 0.55);
        cup.quadTo(r.right() - w * 0.3, r.top() + h * 0.8, r.center().x() + w * 0.08,
                   r.top() + h * 0.82);
        cup.lineTo(r.center().x() + w * 0.2, r.bottom());
        cup.lineTo(r.center().x() - w * 0.2, r.bottom());
        cup.lineTo(r.center().x() - w * 0.08, r.top() + h * 0.82);
        cup.quadTo(r.left() + w * 0.3, r.top() + h * 0.8, r.left() + w * 0.25, r.top() + h * 0.55);
        p.setPen(QPen(QColor(190, 160, 120), 2));
        p.setBrush(QColor(250, 240, 220));
        p.drawEllipse(QRectF(r.left() + w * 0.3, r.top() + h * 0.1, w * 0.4, h * 0.55));
        p.setPen(QPen(c.darker(150), 2));
        p.setBrush(c);
        p.drawPath(cup);
    } else if (shape == QLatin1String("egg box")) {
        p.setPen(QPen(c.darker(150), 2));
        p.setBrush(c);
        p.drawRoundedRect(QRectF(r.left(), r.top() + h * 0.45, w, h * 0.5), 4, 4);
        p.setBrush(QColor(250, 240, 220));
        for (int i = 0; i < 4; ++i)
            p.drawEllipse(
                QRectF(r.left() + w * (0.04 + 0.24 * i), r.top() + h * 0.15, w * 0.2, h * 0.45));
    } else if (shape == QLatin1String("plate")) {
        p.setPen(QPen(QColor(170, 170, 180), 2));
        p.setBrush(QColor(250, 250, 252));
        p.drawEllipse(r.adjusted(1, 1, -1, -1));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(r.adjusted(w * 0.15, h * 0.15, -w * 0.15, -h * 0.15));
    } else if (shape == QLatin1String("whiteboard")) {
        outlineBox(p, r, QColor(170, 170, 180), 2);
        p.fillRect(r.adjusted(5, 5, -5, -5), c);
    } else if (shape == QLatin1String("blind")) {
        p.setPen(QPen(c.darker(140), 1));
        p.setBrush(c);
        const int slats = std::max(4, int(h / 6));
        for (int i = 0; i < slats; ++i)
            p.drawRect(QRectF(r.left(), r.top() + h * i / slats, w, h / slats * 0.8));
    } else if (shape == QLatin1String("walrus")) {
        // A heavy brown body lying on its front, the head up, two long white tusks.
        p.setPen(QPen(c.darker(160), 2));
        p.setBrush(c);
        p.drawEllipse(QRectF(r.left() + w * 0.05, r.top() + h * 0.45, w * 0.9, h * 0.5));
        p.drawEllipse(QRectF(r.left() + w * 0.05, r.top() + h * 0.15, w * 0.4, h * 0.45));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(30, 20, 15));
        p.drawEllipse(QPointF(r.left() + w * 0.17, r.top() + h * 0.3), w * 0.025, w * 0.025);
        p.drawEllipse(QPointF(r.left() + w * 0.32, r.top() + h * 0.3), w * 0.025, w * 0.025);
        p.setBrush(c.lighter(125));
        p.drawEllipse(QRectF(r.left() + w * 0.12, r.top() + h * 0.38, w * 0.26, h * 0.16));
        p.setPen(QPen(QColor(250, 248, 235), std::max(2.0, w * 0.035), Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(r.left() + w * 0.19, r.top() + h * 0.5),
                   QPointF(r.left() + w * 0.17, r.top() + h * 0.85));
        p.drawLine(QPointF(r.left() + w * 0.31, r.top() + h * 0.5),
                   QPointF(r.left() + w * 0.33, r.top() + h * 0.85));
        p.setPen(QPen(c.darker(160), 2));
        p.setBrush(c.darker(115));
        p.drawEllipse(QRectF(r.left() + w * 0.78, r.top() + h * 0.75, w * 0.2, h * 0.2));
    } else if (shape == QLatin1String("pelican")) {
        // A white water bird with a long orange bill and its pouch.
        p.setPen(QPen(QColor(150, 150, 160), 2));
        p.setBrush(QColor(250, 250, 250));
        p.drawEllipse(QRectF(r.left() + w * 0.35, r.top() + h * 0.45, w * 0.6, h * 0.4));
        p.drawRect(QRectF(r.left() + w * 0.38, r.top() + h * 0.2, w * 0.12, h * 0.35));
        p.drawEllipse(QRectF(r.left() + w * 0.3, r.top() + h * 0.08, w * 0.25, h * 0.18));
        p.setBrush(QColor(245, 160, 40));
        p.setPen(QPen(QColor(200, 110, 20), 2));
        QPainterPath bill;
        bill.moveTo(r.left() + w * 0.32, r.top() + h * 0.14);
        bill.lineTo(r.left() + w * 0.02, r.top() + h * 0.2);
        bill.quadTo(r.left() + w * 0.12, r.top() + h * 0.42, r.left() + w * 0.34, r.top() + h * 0.24);
        bill.closeSubpath();
        p.drawPath(bill);
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::black);
        p.drawEllipse(QPointF(r.left() + w * 0.44, r.top() + h * 0.15), w * 0.025, w * 0.025);
        p.setPen(QPen(QColor(240, 150, 40), std::max(2.0, w * 0.03)));
        p.drawLine(QPointF(r.left() + w * 0.58, r.top() + h * 0.83),
                   QPointF(r.left() + w * 0.56, r.top() + h * 0.98));
        p.drawLine(QPointF(r.left() + w * 0.72, r.top() + h * 0.83),
                   QPointF(r.left() + w * 0.74, r.top() + h * 0.98));
    } else if (shape == QLatin1String("ostrich")) {
        // A big black-feathered bird with a long bare neck and long legs.
        const QColor skin(235, 175, 160);
        p.setPen(QPen(skin.darker(140), std::max(2.0, w * 0.05), Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(r.left() + w * 0.45, r.top() + h * 0.6),
                   QPointF(r.left() + w * 0.4, r.top() + h * 0.98));
        p.drawLine(QPointF(r.left() + w * 0.6, r.top() + h * 0.6),
                   QPointF(r.left() + w * 0.66, r.top() + h * 0.98));
        p.setPen(QPen(skin.darker(140), std::max(2.0, w * 0.07), Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(r.left() + w * 0.35, r.top() + h * 0.45),
                   QPointF(r.left() + w * 0.25, r.top() + h * 0.1));
        p.setPen(QPen(QColor(20, 20, 20), 2));
        p.setBrush(QColor(35, 35, 35));
        p.drawEllipse(QRectF(r.left() + w * 0.25, r.top() + h * 0.35, w * 0.65, h * 0.3));
        p.setBrush(QColor(245, 245, 245));
        p.drawEllipse(QRectF(r.left() + w * 0.75, r.top() + h * 0.38, w * 0.2, h * 0.14));
        p.setPen(QPen(skin.darker(140), 2));
        p.setBrush(skin);
        p.drawEllipse(QRectF(r.left() + w * 0.15, r.top() + h * 0.02, w * 0.2, h * 0.1));
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::black);
        p.drawEllipse(QPointF(r.left() + w * 0.22, r.top() + h * 0.06), w * 0.02, w * 0.02);
    } else if (shape == QLatin1String("zoo gate")) {
        // Two stone pillars, an arch between them and the open iron gates below.
        const QColor stone(185, 170, 150);
        p.setPen(QPen(stone.darker(150), 2));
        p.setBrush(stone);
        p.drawRect(QRectF(r.left(), r.top() + h * 0.12, w * 0.14, h * 0.88));
        p.drawRect(QRectF(r.right() - w * 0.14, r.top() + h * 0.12, w * 0.14, h * 0.88));
        p.setBrush(c);
        QPainterPath arch;
        arch.moveTo(r.left() + w * 0.1, r.top() + h * 0.32);
        arch.quadTo(r.center().x(), r.top() - h * 0.12, r.right() - w * 0.1, r.top() + h * 0.32);
        arch.lineTo(r.right() - w * 0.1, r.top() + h * 0.2);
        arch.quadTo(r.center().x(), r.top() - h * 0.25, r.left() + w * 0.1, r.top() + h * 0.2);
        arch.closeSubpath();
        p.drawPath(arch);
        p.setPen(QPen(QColor(40, 40, 40), std::max(2.0, w * 0.01)));
        for (int i = 0; i <= 8; ++i) {
            const qreal x = r.left() + w * (0.16 + 0.04 * i);
            p.drawLine(QPointF(x, r.top() + h * 0.45), QPointF(x, r.bottom()));
            const qreal x2 = r.right() - w * (0.16 + 0.04 * i);
            p.drawLine(QPointF(x2, r.top() + h * 0.45), QPointF(x2, r.bottom()));
        }
        p.drawLine(QPointF(r.left() + w * 0.14, r.top() + h * 0.5),
                   QPointF(r.left() + w * 0.48, r.top() + h * 0.5));
        p.drawLine(QPointF(r.right() - w * 0.14, r.top() + h * 0.5),
                   QPointF(r.right() - w * 0.48, r.top() + h * 0.5));
    } else if (!paintStreetShape(p, r, shape, c) && !paintFarmShape(p, r, shape, c)) {
        outlineBox(p, r, c);
    }
}

}  // namespace

void paintItem(QPainter& p, const QRectF& r, const ItemArt& art) {
    if (art.shape.startsWith(QLatin1String("sign:"))) {
        paintSign(p, r, art.shape, art.glyph);
        return;
    }
    p.save();
    if (!art.shape.isEmpty()) paintShape(p, r, art.shape, art.colour);
    if (!art.glyph.isEmpty()) {
        // Several glyphs share the rectangle side by side; a glyph is one grapheme, so
        // sequences joined by ZWJ or carrying a skin tone stay one picture.
        QStringList glyphs;
        QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, art.glyph);
        qsizetype start = 0;
        for (qsizetype end = finder.toNextBoundary(); end != -1; end = finder.toNextBoundary()) {
            glyphs << art.glyph.mid(start, end - start);
            start = end;
        }
        const int n = std::max<qsizetype>(1, glyphs.size());
        const qreal cellW = r.width() / n;
        QFont f(QStringLiteral("Noto Color Emoji"));
        f.setPixelSize(std::max(6, int(std::min(cellW, r.height()) * 0.92)));
        p.setFont(f);
        for (int i = 0; i < glyphs.size(); ++i)
            p.drawText(QRectF(r.left() + cellW * i, r.top(), cellW, r.height()), Qt::AlignCenter, glyphs[i]);
    }
    p.restore();
}

QImage paintScene(const TopicDefinition& d, const SceneArt& art, bool christianWords,
                  bool american) {
    QImage img(toPixels(13935), toPixels(9999), QImage::Format_RGB32);
    img.fill(QColor(192, 192, 192));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    for (const FieldArt& f : art.fields) shaded(p, px(f.left, f.top, f.width, f.height), f.colour);
    // The lowest hot spots first, so what lies on top is drawn last.
    const std::vector<HotSpot>& spots = art.spots.empty() ? d.HotSpots : art.spots;
    for (auto it = spots.rbegin(); it != spots.rend(); ++it) {
        const HotSpot& h = *it;
        const QRectF r = px(h.left, h.top, h.width, h.height);
        if ((american ? art.britishOnly : art.americanOnly).count(h.index)) continue;
        if (american) {
            auto us = art.americanItems.find(h.index);
            if (us != art.americanItems.end()) {
                paintItem(p, r, us->second);
                continue;
            }
        }
        if (!christianWords) {
            auto other = art.withoutChristian.find(h.index);
            if (other != art.withoutChristian.end()) {
                paintItem(p, r, other->second);
                continue;
            }
        }
        const auto& table = h.index < d.ItemCount ? art.items : art.aliases;
        auto a = table.find(h.index);
        if (a == table.end()) continue;
        paintItem(p, r, a->second);
    }
    return img;
}

}  // namespace tam::content
