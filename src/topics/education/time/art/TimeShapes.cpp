#include <QFont>
#include <QPainterPath>
#include <QtMath>

#include "content/kit/ShapeKit.h"

namespace tam::content {

namespace {

// A clock face with its hands at a time, filling a square around its centre.
void clockFace(QPainter& p, QPointF centre, qreal radius, int hour, int minute, bool night) {
    p.setPen(
        QPen(night ? QColor(200, 200, 220) : QColor(60, 60, 70), std::max(2.0, radius * 0.08)));
    p.setBrush(night ? QColor(225, 228, 240) : QColor(255, 255, 250));
    p.drawEllipse(centre, radius, radius);
    p.setPen(QPen(QColor(40, 40, 50), std::max(1.0, radius * 0.04)));
    for (int k = 0; k < 12; ++k) {
        const qreal a = qDegreesToRadians(k * 30.0);
        const qreal in = k % 3 == 0 ? 0.72 : 0.82;
        p.drawLine(centre + QPointF(std::sin(a), -std::cos(a)) * radius * in,
                   centre + QPointF(std::sin(a), -std::cos(a)) * radius * 0.92);
    }
    auto hand = [&](qreal degrees, qreal length, qreal width, QColor c) {
        const qreal a = qDegreesToRadians(degrees);
        p.setPen(QPen(c, width, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(centre, centre + QPointF(std::sin(a), -std::cos(a)) * radius * length);
    };
    hand((hour % 12 + minute / 60.0) * 30.0, 0.5, std::max(2.0, radius * 0.12), QColor(30, 30, 40));
    hand(minute * 6.0, 0.8, std::max(1.5, radius * 0.07), QColor(30, 30, 40));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(200, 30, 30));
    p.drawEllipse(centre, radius * 0.07, radius * 0.07);
}

void picture(QPainter& p, const QRectF& r, const QString& glyph) {
    QFont f(QStringLiteral("Noto Color Emoji"));
    f.setPixelSize(std::max(6, int(r.height() * 0.9)));
    p.setFont(f);
    p.setPen(QColor(0, 0, 0));
    p.drawText(r, Qt::AlignCenter, glyph);
}

// A clock on its card: the face in the upper part, the lower part left clear for the time
// the page writes there; the sun beside midday's clock, the moon and the night sky around
// midnight's.
void clockCard(QPainter& p, const QRectF& r, const QColor& c, int hour, int minute,
               const QString& beside, bool night) {
    outlineBox(p, r, night ? QColor(25, 30, 75) : c, 6);
    const qreal radius = std::min(r.width() * 0.5, r.height() * 0.5) * 0.58;
    const QPointF centre(r.center().x(), r.top() + r.height() * 0.33);
    if (night) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(250, 245, 200));
        for (const QPointF& star : {QPointF(0.1, 0.15), QPointF(0.85, 0.1), QPointF(0.9, 0.45),
                                    QPointF(0.15, 0.5), QPointF(0.75, 0.6)})
            p.drawEllipse(QPointF(r.left() + r.width() * star.x(), r.top() + r.height() * star.y()),
                          2.0, 2.0);
    }
    clockFace(p, centre, radius, hour, minute, night);
    if (!beside.isEmpty()) {
        const qreal side = radius * 1.3;
        picture(
            p, QRectF(r.right() - side - r.width() * 0.04, r.top() + r.height() * 0.06, side, side),
            beside);
    }
}

// The tower of Paris: four lattice legs curving in from a wide arched base to a thin spire,
// with its two platforms, in its brown-grey iron.
void parisTower(QPainter& p, const QRectF& r, const QColor& c) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    const qreal w = r.width(), h = r.height(), cx = r.center().x();
    const qreal base = std::min(w, h * 0.55) / 2;
    auto at = [&](qreal dx, qreal fy) { return QPointF(cx + dx * base, r.top() + fy * h); };
    QPainterPath tower;
    tower.moveTo(at(-1.0, 1.0));
    tower.cubicTo(at(-0.55, 0.7), at(-0.2, 0.45), at(-0.06, 0.12));
    tower.lineTo(at(0.0, 0.0));
    tower.lineTo(at(0.06, 0.12));
    tower.cubicTo(at(0.2, 0.45), at(0.55, 0.7), at(1.0, 1.0));
    tower.lineTo(at(0.62, 1.0));
    // The great arch between the legs.
    tower.quadTo(at(0.0, 0.68), at(-0.62, 1.0));
    tower.closeSubpath();
    p.setPen(QPen(c.darker(150), std::max(1.0, w * 0.015)));
    p.setBrush(c);
    p.drawPath(tower);
    // The lattice: cross braces down the legs.
    p.setPen(QPen(c.darker(160), std::max(1.0, w * 0.01)));
    for (qreal fy = 0.2; fy < 0.95; fy += 0.07) {
        const qreal half = 0.06 + std::pow((fy - 0.12) / 0.88, 1.6) * 0.9;
        p.drawLine(at(-half, fy), at(half * 0.3, fy + 0.05));
        p.drawLine(at(half, fy), at(-half * 0.3, fy + 0.05));
    }
    // The two platforms.
    p.setPen(Qt::NoPen);
    p.setBrush(c.darker(135));
    p.drawRect(QRectF(at(-0.62, 0.64), at(0.62, 0.68)));
    p.drawRect(QRectF(at(-0.28, 0.38), at(0.28, 0.41)));
    p.restore();
}

// London's red double-decker bus, seen from the side: two decks of windows, the door at the
// front (right), two wheels.
void londonBus(QPainter& p, const QRectF& r, const QColor&) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    const qreal w = r.width(), h = r.height();
    const QRectF body(r.left(), r.top(), w, h * 0.86);
    p.setPen(QPen(QColor(120, 10, 10), 1.5));
    p.setBrush(QColor(205, 25, 30));
    p.drawRoundedRect(body, w * 0.05, w * 0.05);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(235, 235, 225));
    p.drawRect(QRectF(r.left(), r.top() + h * 0.44, w, h * 0.04));  // the band between decks
    p.setBrush(QColor(170, 210, 235));
    for (int deck = 0; deck < 2; ++deck)
        for (int k = 0; k < 5; ++k)
            p.drawRoundedRect(QRectF(r.left() + w * (0.04 + 0.16 * k),
                                     r.top() + h * (deck ? 0.52 : 0.1), w * 0.13, h * 0.2),
                              2, 2);
    p.setBrush(QColor(60, 60, 60));
    p.drawRect(QRectF(r.left() + w * 0.85, r.top() + h * 0.52, w * 0.11, h * 0.32));  // the door
    for (qreal x : {0.2, 0.72}) {
        p.setBrush(QColor(30, 30, 30));
        p.drawEllipse(QPointF(r.left() + w * x, r.top() + h * 0.86), h * 0.12, h * 0.12);
        p.setBrush(QColor(170, 170, 170));
        p.drawEllipse(QPointF(r.left() + w * x, r.top() + h * 0.86), h * 0.05, h * 0.05);
    }
    p.restore();
}

// Chicago's skyline by day: the black Willis Tower stepping up to its two masts, the tapering
// Hancock Center with its pair of aerials and its X braces, and lower towers around them.
void chicagoSkyline(QPainter& p, const QRectF& r, const QColor&) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    const qreal w = r.width(), h = r.height();
    const auto box = [&](qreal x, qreal y, qreal bw, qreal bh) {
        return QRectF(r.left() + w * x, r.top() + h * y, w * bw, h * bh);
    };
    const auto pt = [&](qreal x, qreal y) { return QPointF(r.left() + w * x, r.top() + h * y); };
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(150, 160, 175));
    for (const QRectF& b :
         {box(0.0, 0.62, 0.12, 0.38), box(0.46, 0.55, 0.1, 0.45), box(0.86, 0.6, 0.14, 0.4)})
        p.drawRect(b);
    p.setBrush(QColor(120, 130, 145));
    for (const QRectF& b :
         {box(0.1, 0.45, 0.1, 0.55), box(0.55, 0.4, 0.1, 0.6), box(0.78, 0.5, 0.09, 0.5)})
        p.drawRect(b);
    const QColor black(35, 35, 40);
    p.setBrush(black);
    p.drawRect(box(0.22, 0.3, 0.2, 0.7));
    p.drawRect(box(0.25, 0.18, 0.14, 0.14));
    p.drawRect(box(0.28, 0.1, 0.08, 0.1));
    p.setPen(QPen(black, std::max<qreal>(1.5, w * 0.008)));
    p.drawLine(pt(0.295, 0.1), pt(0.295, 0.0));
    p.drawLine(pt(0.345, 0.1), pt(0.345, 0.0));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(50, 50, 55));
    p.drawPolygon(QPolygonF({pt(0.64, 1.0), pt(0.79, 1.0), pt(0.76, 0.24), pt(0.67, 0.24)}));
    p.setPen(QPen(QColor(50, 50, 55), std::max<qreal>(1.5, w * 0.007)));
    p.drawLine(pt(0.69, 0.24), pt(0.69, 0.1));
    p.drawLine(pt(0.74, 0.24), pt(0.74, 0.1));
    p.setPen(QPen(QColor(120, 120, 125), 1));
    for (int k = 0; k < 4; ++k) {
        const qreal y0 = 0.28 + 0.18 * k, y1 = y0 + 0.18;
        p.drawLine(pt(0.67, y0), pt(0.77, y1));
        p.drawLine(pt(0.77, y0), pt(0.67, y1));
    }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(200, 210, 220));
    for (int k = 0; k < 6; ++k)
        for (qreal x : {0.12, 0.16, 0.57, 0.61}) p.drawRect(box(x, 0.47 + 0.08 * k, 0.02, 0.03));
    p.restore();
}

// Rain falling across the whole picture: slanting streaks.
void rainStreaks(QPainter& p, const QRectF& r, const QColor&) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(QPen(QColor(90, 130, 200, 200), std::max<qreal>(1.2, r.width() * 0.004), Qt::SolidLine,
                  Qt::RoundCap));
    for (int row = 0; row < 7; ++row)
        for (int k = 0; k < 14; ++k) {
            const qreal x = r.left() + r.width() * ((k + (row % 2) * 0.5) / 14.0);
            const qreal y = r.top() + r.height() * (row / 7.0);
            p.drawLine(QPointF(x, y), QPointF(x - r.width() * 0.012, y + r.height() * 0.06));
        }
    p.restore();
}

// The sun going down: the top half of its disc, standing on the horizon.
void settingSun(QPainter& p, const QRectF& r, const QColor&) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(250, 140, 50));
    p.drawChord(QRectF(r.left(), r.top(), r.width(), r.height() * 2), 0, 180 * 16);
    p.restore();
}

}  // namespace

// The clocks of the page, by the time each shows, and the tower that tells Paris.
ShapeTable timeShapes() {
    ShapeTable t;
    const struct {
        const char* name;
        int hour, minute;
        const char* beside;
        bool night;
    } clocks[] = {
        {"clock card 2:40", 2, 40, "", false},   {"clock card 2:45", 2, 45, "", false},
        {"clock card 2:55", 2, 55, "", false},   {"clock card 3:00", 3, 0, "", false},
        {"clock card 3:05", 3, 5, "", false},    {"clock card 3:15", 3, 15, "", false},
        {"clock card 3:20", 3, 20, "", false},   {"clock card 3:30", 3, 30, "", false},
        {"midday card", 12, 0, "☀️", false}, {"midnight card", 12, 0, "🌙", true},
    };
    for (const auto& k : clocks) {
        const int hour = k.hour, minute = k.minute;
        const QString beside = QString::fromUtf8(k.beside);
        const bool night = k.night;
        t[QString::fromLatin1(k.name)] = [=](QPainter& p, const QRectF& r, const QColor& c) {
            clockCard(p, r, c, hour, minute, beside, night);
        };
    }
    t[QStringLiteral("paris tower")] = &parisTower;
    t[QStringLiteral("london bus")] = &londonBus;
    t[QStringLiteral("chicago skyline")] = &chicagoSkyline;
    t[QStringLiteral("rain streaks")] = &rainStreaks;
    t[QStringLiteral("setting sun")] = &settingSun;
    return t;
}

}  // namespace tam::content
