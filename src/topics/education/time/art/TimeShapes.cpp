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
    return t;
}

}  // namespace tam::content
