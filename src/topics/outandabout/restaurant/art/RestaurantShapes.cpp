#include <QLinearGradient>
#include <QPainterPath>

#include "content/kit/ShapeKit.h"

namespace tam::content {

namespace {

QPainterPath poly(const QRectF& r, std::initializer_list<QPointF> fractions) {
    QPainterPath path;
    bool first = true;
    for (const QPointF& f : fractions) {
        const QPointF pt = at(r, f.x(), f.y());
        if (first)
            path.moveTo(pt);
        else
            path.lineTo(pt);
        first = false;
    }
    path.closeSubpath();
    return path;
}

void fill(QPainter& p, const QPainterPath& path, const QColor& c, qreal pen = 1.5) {
    p.setPen(QPen(c.darker(170), pen));
    p.setBrush(c);
    p.drawPath(path);
}

// A tall straight glass of a drink, with a darker rim.
void tumbler(QPainter& p, const QRectF& g, const QColor& drink, qreal level = 0.25) {
    fill(p, poly(g, {{0, 0}, {1, 0}, {0.9, 1}, {0.1, 1}}), QColor(225, 238, 245));
    p.setPen(Qt::NoPen);
    p.setBrush(drink);
    p.drawPath(poly(g, {{0.03 + 0.1 * level * 0.4, level},
                        {0.97 - 0.1 * level * 0.4, level},
                        {0.9, 0.97},
                        {0.1, 0.97}}));
}

// A contour bottle of dark cola: the narrow neck with its red cap, the bulge, the waist and
// the wide base, a red label with its white wave and the glass's shine.
void colaBottle(QPainter& p, const QRectF& r, const QColor& label) {
    QPainterPath b;
    b.moveTo(at(r, 0.36, 0.06));
    b.lineTo(at(r, 0.64, 0.06));
    b.cubicTo(at(r, 0.68, 0.3), at(r, 0.95, 0.36), at(r, 0.82, 0.55));
    b.cubicTo(at(r, 0.72, 0.7), at(r, 0.98, 0.8), at(r, 0.92, 0.99));
    b.lineTo(at(r, 0.08, 0.99));
    b.cubicTo(at(r, 0.02, 0.8), at(r, 0.28, 0.7), at(r, 0.18, 0.55));
    b.cubicTo(at(r, 0.05, 0.36), at(r, 0.32, 0.3), at(r, 0.36, 0.06));
    fill(p, b, QColor(70, 35, 20));
    p.setPen(QPen(QColor(130, 20, 20), 1));
    p.setBrush(QColor(215, 30, 35));
    p.drawRoundedRect(part(r, 0.33, 0.0, 0.34, 0.07), 2, 2);
    p.setPen(Qt::NoPen);
    p.setBrush(label);
    p.drawRect(part(r, 0.14, 0.6, 0.72, 0.17));
    p.setPen(QPen(QColor(255, 255, 255), std::max<qreal>(1.5, r.height() * 0.02)));
    p.setBrush(Qt::NoBrush);
    QPainterPath wave;
    wave.moveTo(at(r, 0.18, 0.71));
    wave.cubicTo(at(r, 0.4, 0.58), at(r, 0.6, 0.8), at(r, 0.82, 0.64));
    p.drawPath(wave);
    p.setPen(QPen(QColor(255, 255, 255, 110), std::max<qreal>(1.5, r.width() * 0.06), Qt::SolidLine,
                  Qt::RoundCap));
    p.drawLine(at(r, 0.3, 0.4), at(r, 0.26, 0.52));
    p.drawLine(at(r, 0.24, 0.82), at(r, 0.22, 0.93));
}

// A drinks can: a metal cylinder in its colours, the silver top with its ring-pull, the rim
// at the bottom and the fruit of the drink on its side.
void drinksCan(QPainter& p, const QRectF& r, const QColor& c, const QColor& fruit) {
    const QRectF body = part(r, 0.05, 0.08, 0.9, 0.86);
    QLinearGradient g(body.topLeft(), body.topRight());
    g.setColorAt(0, c.darker(135));
    g.setColorAt(0.35, c.lighter(130));
    g.setColorAt(1, c.darker(150));
    p.setPen(QPen(c.darker(170), 1.5));
    p.setBrush(g);
    p.drawRect(body);
    const qreal lid = r.height() * 0.07;
    QLinearGradient silver(body.topLeft(), body.topRight());
    silver.setColorAt(0, QColor(150, 150, 155));
    silver.setColorAt(0.4, QColor(235, 235, 240));
    silver.setColorAt(1, QColor(140, 140, 145));
    p.setBrush(silver);
    p.setPen(QPen(QColor(110, 110, 115), 1.5));
    p.drawEllipse(QRectF(body.left(), body.bottom() - lid, body.width(), lid * 2));
    p.drawRect(QRectF(body.left(), body.top() - lid * 0.2, body.width(), lid * 0.6));
    p.drawEllipse(QRectF(body.left(), body.top() - lid, body.width(), lid * 2));
    // The ring-pull: its tab and ring on the lid.
    p.setPen(QPen(QColor(90, 90, 95), std::max<qreal>(1.2, r.width() * 0.03)));
    p.setBrush(QColor(200, 200, 205));
    const QPointF centre(body.center().x(), body.top());
    p.drawRoundedRect(QRectF(centre.x() - body.width() * 0.2, centre.y() - lid * 0.35,
                             body.width() * 0.28, lid * 0.7),
                      lid * 0.3, lid * 0.3);
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QRectF(centre.x() + body.width() * 0.02, centre.y() - lid * 0.45,
                         body.width() * 0.22, lid * 0.9));
    p.setPen(QPen(QColor(60, 60, 60), 1));
    p.setBrush(QColor(40, 40, 45));
    p.drawEllipse(QRectF(centre.x() - body.width() * 0.28, centre.y() - lid * 0.25,
                         body.width() * 0.1, lid * 0.5));
    // The label: a white band with the fruit on it.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 220));
    p.drawRect(
        QRectF(body.left(), body.top() + body.height() * 0.38, body.width(), body.height() * 0.26));
    p.setPen(QPen(fruit.darker(150), 1));
    p.setBrush(fruit);
    const qreal fr = std::min(body.width() * 0.2, body.height() * 0.11);
    p.drawEllipse(QPointF(body.center().x(), body.top() + body.height() * 0.51), fr * 1.3, fr);
}

void bubbles(QPainter& p, const QRectF& r, int n, const QColor& c) {
    p.setPen(QPen(c, 1));
    p.setBrush(Qt::NoBrush);
    for (int i = 0; i < n; ++i) {
        const qreal fx = 0.25 + 0.5 * ((i * 37) % 10) / 10.0;
        const qreal fy = 0.3 + 0.6 * ((i * 53) % 10) / 10.0;
        p.drawEllipse(at(r, fx, fy), r.width() * 0.05, r.width() * 0.05);
    }
}

}  // namespace

// The restaurant's drinks and dishes that a glyph shows wrongly or too small: each drawn so
// that it is told from its neighbours (tea from coffee, lemonade from wine).
ShapeTable restaurantShapes() {
    return {
        // A grilled pork chop on a white plate: the meat's comma shape with its pale rim of fat
        // round the outer curve, the rib bone along its straight side ending in a knuckle, a
        // sprig of green beside it.
        {QStringLiteral("pork chop on a plate"),
         [](QPainter& p, const QRectF& r, const QColor& c) {
             p.setPen(QPen(QColor(170, 170, 180), 1.5));
             p.setBrush(QColor(250, 250, 252));
             p.drawEllipse(part(r, 0.01, 0.08, 0.98, 0.9));
             p.setBrush(QColor(232, 232, 238));
             p.drawEllipse(part(r, 0.12, 0.2, 0.76, 0.66));
             QPainterPath chop;
             chop.moveTo(at(r, 0.26, 0.3));
             chop.lineTo(at(r, 0.7, 0.26));
             chop.cubicTo(at(r, 0.86, 0.3), at(r, 0.88, 0.62), at(r, 0.74, 0.76));
             chop.cubicTo(at(r, 0.6, 0.88), at(r, 0.34, 0.86), at(r, 0.26, 0.66));
             chop.cubicTo(at(r, 0.22, 0.55), at(r, 0.22, 0.4), at(r, 0.26, 0.3));
             fill(p, chop, QColor(245, 232, 205), 1.5);  // the fat
             QPainterPath meat;
             meat.moveTo(at(r, 0.3, 0.35));
             meat.lineTo(at(r, 0.66, 0.32));
             meat.cubicTo(at(r, 0.78, 0.36), at(r, 0.79, 0.6), at(r, 0.69, 0.7));
             meat.cubicTo(at(r, 0.57, 0.8), at(r, 0.37, 0.78), at(r, 0.31, 0.62));
             meat.cubicTo(at(r, 0.28, 0.54), at(r, 0.28, 0.42), at(r, 0.3, 0.35));
             fill(p, meat, c, 1);
             // Grill marks across the meat.
             p.setPen(QPen(c.darker(190), std::max<qreal>(1.5, r.height() * 0.035)));
             for (int i = 0; i < 3; ++i)
                 p.drawLine(at(r, 0.38 + 0.1 * i, 0.38), at(r, 0.3 + 0.1 * i, 0.72));
             // The bone along the top edge, its round knuckle out past the meat.
             p.setPen(QPen(QColor(190, 175, 150), 1.5));
             p.setBrush(QColor(248, 243, 228));
             QPainterPath bone;
             bone.moveTo(at(r, 0.24, 0.25));
             bone.lineTo(at(r, 0.72, 0.21));
             bone.lineTo(at(r, 0.72, 0.3));
             bone.lineTo(at(r, 0.25, 0.35));
             bone.closeSubpath();
             p.drawPath(bone);
             p.drawEllipse(part(r, 0.12, 0.17, 0.14, 0.2));
             p.setBrush(QColor(70, 150, 60));
             p.setPen(QPen(QColor(40, 100, 35), 1));
             for (int i = 0; i < 3; ++i)
                 p.drawEllipse(part(r, 0.78 + 0.04 * i, 0.62 - 0.05 * i, 0.07, 0.1));
         }},
        {QStringLiteral("red wine"),
         [](QPainter& p, const QRectF& r, const QColor& c) {
             // A dark bottle with a label and a glass of red wine beside it.
             fill(p,
                  poly(r, {{0.1, 0.35},
                           {0.2, 0.22},
                           {0.2, 0.02},
                           {0.32, 0.02},
                           {0.32, 0.22},
                           {0.42, 0.35},
                           {0.42, 0.98},
                           {0.1, 0.98}}),
                  QColor(30, 70, 40));
             p.setPen(QPen(QColor(150, 140, 110), 1));
             p.setBrush(QColor(245, 235, 205));
             p.drawRect(part(r, 0.13, 0.55, 0.26, 0.22));
             p.setBrush(c);
             p.drawRect(part(r, 0.2, 0.02, 0.12, 0.08));
             // The glass: a bowl on a stem.
             p.setPen(QPen(QColor(120, 130, 140), 1.5));
             p.setBrush(QColor(225, 238, 245));
             p.drawChord(part(r, 0.5, 0.1, 0.48, 0.6), 180 * 16, 180 * 16);
             p.setBrush(c);
             p.drawChord(part(r, 0.52, 0.22, 0.44, 0.46), 180 * 16, 180 * 16);
             p.setPen(QPen(QColor(120, 130, 140), std::max<qreal>(2, r.width() * 0.04)));
             p.drawLine(at(r, 0.74, 0.68), at(r, 0.74, 0.95));
             p.drawLine(at(r, 0.6, 0.97), at(r, 0.88, 0.97));
         }},
        {QStringLiteral("champagne"),
         [](QPainter& p, const QRectF& r, const QColor& c) {
             // A dark bottle with a gold neck and its cork flying off, a tall flute of
             // bubbling wine beside it.
             fill(p,
                  poly(r, {{0.06, 0.42},
                           {0.18, 0.28},
                           {0.2, 0.1},
                           {0.34, 0.1},
                           {0.36, 0.28},
                           {0.48, 0.42},
                           {0.48, 0.98},
                           {0.06, 0.98}}),
                  QColor(25, 60, 35));
             fill(p, poly(r, {{0.18, 0.28}, {0.2, 0.1}, {0.34, 0.1}, {0.36, 0.28}}),
                  QColor(230, 190, 60));
             p.setPen(QPen(QColor(150, 110, 60), 1));
             p.setBrush(QColor(210, 170, 110));
             p.drawRoundedRect(part(r, 0.3, 0.0, 0.12, 0.08), 2, 2);
             p.setBrush(QColor(245, 235, 205));
             p.drawRect(part(r, 0.09, 0.6, 0.36, 0.2));
             const QRectF flute = part(r, 0.62, 0.05, 0.3, 0.62);
             fill(p, poly(flute, {{0, 0}, {1, 0}, {0.7, 1}, {0.3, 1}}), QColor(225, 238, 245));
             p.setPen(Qt::NoPen);
             p.setBrush(c);
             p.drawPath(poly(flute, {{0.06, 0.2}, {0.94, 0.2}, {0.7, 0.98}, {0.3, 0.98}}));
             bubbles(p, flute, 6, QColor(255, 255, 240));
             p.setPen(QPen(QColor(120, 130, 140), std::max<qreal>(2, r.width() * 0.04)));
             p.drawLine(at(r, 0.77, 0.67), at(r, 0.77, 0.95));
             p.drawLine(at(r, 0.64, 0.97), at(r, 0.9, 0.97));
         }},
        {QStringLiteral("cola"),
         [](QPainter& p, const QRectF& r, const QColor& c) {
             // A contour bottle of dark cola with its red label, and a glass of cola with
             // ice and a straw.
             colaBottle(p, part(r, 0.02, 0.02, 0.46, 0.96), c);
             const QRectF g = part(r, 0.52, 0.3, 0.44, 0.68);
             tumbler(p, g, QColor(70, 35, 20), 0.15);
             p.setPen(QPen(QColor(200, 220, 235), 1));
             p.setBrush(QColor(235, 245, 250, 220));
             p.drawRect(part(g, 0.2, 0.2, 0.25, 0.16));
             p.drawRect(part(g, 0.5, 0.28, 0.25, 0.16));
             p.setPen(QPen(c, std::max<qreal>(2, r.width() * 0.035)));
             p.drawLine(at(g, 0.65, 0.5), at(g, 0.9, -0.35));
         }},
        {QStringLiteral("lemonade"),
         [](QPainter& p, const QRectF& r, const QColor& c) {
             // A tall glass of cloudy lemonade with a straw, bubbles and a slice of lemon on
             // its rim, and a whole lemon beside it.
             const QRectF g = part(r, 0.12, 0.18, 0.52, 0.8);
             tumbler(p, g, c, 0.12);
             bubbles(p, g, 7, QColor(255, 255, 255));
             p.setPen(QPen(QColor(230, 60, 120), std::max<qreal>(2, r.width() * 0.04)));
             p.drawLine(at(g, 0.6, 0.5), at(g, 0.85, -0.2));
             p.setPen(QPen(QColor(200, 170, 20), 1.5));
             p.setBrush(QColor(255, 235, 80));
             p.drawPie(part(r, 0.02, 0.06, 0.3, 0.3), 0, -180 * 16);
             p.setPen(QPen(QColor(250, 250, 200), 1));
             for (int i = 0; i < 4; ++i) {
                 const QPointF centre = at(r, 0.17, 0.21);
                 QTransform t;
                 t.rotate(22.5 + 45 * i);
                 p.drawLine(centre, centre + t.map(QPointF(r.width() * 0.12, 0)));
             }
             p.setPen(QPen(QColor(200, 170, 20), 1.5));
             p.setBrush(QColor(250, 220, 40));
             p.drawEllipse(part(r, 0.64, 0.68, 0.34, 0.3));
         }},
        {QStringLiteral("cup of tea"),
         [](QPainter& p, const QRectF& r, const QColor& c) {
             // A round teapot pouring clear amber tea into a white cup on its saucer, a tea
             // bag's string and label over the cup's rim, steam rising.
             p.setPen(QPen(QColor(120, 120, 130), std::max<qreal>(2, r.width() * 0.03)));
             p.setBrush(Qt::NoBrush);
             p.drawArc(part(r, 0.0, 0.42, 0.14, 0.28), 90 * 16, 180 * 16);
             fill(p, poly(r, {{0.38, 0.62}, {0.42, 0.5}, {0.56, 0.3}, {0.58, 0.34}, {0.46, 0.64}}),
                  QColor(245, 245, 250));
             p.setPen(QPen(QColor(120, 120, 130), 1.5));
             p.setBrush(QColor(245, 245, 250));
             p.drawEllipse(part(r, 0.04, 0.36, 0.4, 0.5));
             p.setBrush(QColor(60, 110, 190));
             p.drawRect(part(r, 0.07, 0.56, 0.34, 0.07));
             p.setBrush(QColor(245, 245, 250));
             p.drawEllipse(part(r, 0.14, 0.3, 0.2, 0.1));
             p.drawEllipse(part(r, 0.21, 0.25, 0.06, 0.06));
             // The stream of tea from the spout into the cup.
             p.setPen(QPen(c, std::max<qreal>(2, r.width() * 0.02), Qt::SolidLine, Qt::RoundCap));
             p.setBrush(Qt::NoBrush);
             QPainterPath stream;
             stream.moveTo(at(r, 0.57, 0.31));
             stream.quadTo(at(r, 0.68, 0.3), at(r, 0.7, 0.56));
             p.drawPath(stream);
             // The cup and saucer.
             p.setPen(QPen(QColor(120, 120, 130), 1.5));
             p.setBrush(QColor(245, 245, 250));
             p.drawEllipse(part(r, 0.5, 0.84, 0.5, 0.12));
             p.setBrush(Qt::NoBrush);
             p.setPen(QPen(QColor(120, 120, 130), std::max<qreal>(2, r.width() * 0.025)));
             p.drawArc(part(r, 0.86, 0.58, 0.12, 0.2), -90 * 16, 180 * 16);
             p.setPen(QPen(QColor(120, 120, 130), 1.5));
             p.setBrush(QColor(245, 245, 250));
             p.drawChord(part(r, 0.56, 0.33, 0.36, 0.6), 180 * 16, 180 * 16);
             // Clear tea: deep amber with the light shining through near the rim.
             QRadialGradient tea(at(r, 0.7, 0.62), r.width() * 0.2);
             tea.setColorAt(0, c.lighter(150));
             tea.setColorAt(1, c);
             p.setBrush(tea);
             p.setPen(QPen(c.darker(140), 1));
             p.drawEllipse(part(r, 0.57, 0.58, 0.34, 0.1));
             p.setPen(QPen(QColor(250, 250, 250), 1));
             p.drawLine(at(r, 0.85, 0.61), at(r, 0.9, 0.4));
             p.setPen(QPen(QColor(60, 60, 60), 1));
             p.setBrush(QColor(240, 200, 60));
             p.drawRect(part(r, 0.87, 0.4, 0.08, 0.1));
             p.setPen(QPen(QColor(200, 200, 205, 200), std::max<qreal>(1.5, r.width() * 0.015)));
             p.setBrush(Qt::NoBrush);
             for (qreal x : {0.66, 0.76}) {
                 QPainterPath steam;
                 steam.moveTo(at(r, x, 0.5));
                 steam.cubicTo(at(r, x - 0.04, 0.42), at(r, x + 0.04, 0.36), at(r, x, 0.28));
                 p.drawPath(steam);
             }
         }},
        {QStringLiteral("cola bottle"),
         [](QPainter& p, const QRectF& r, const QColor& c) { colaBottle(p, r, c); }},
        {QStringLiteral("drinks can"),
         [](QPainter& p, const QRectF& r, const QColor& c) {
             drinksCan(p, r, c, QColor(250, 220, 40));
         }},
        {QStringLiteral("cherry soda can"),
         [](QPainter& p, const QRectF& r, const QColor& c) {
             drinksCan(p, r, c, QColor(200, 20, 40));
         }},
        {QStringLiteral("ham joint"),
         [](QPainter& p, const QRectF& r, const QColor& c) {
             // A ham on the bone with its white fat and a frill, and pink slices cut from it.
             p.setPen(QPen(QColor(180, 170, 160), 1.5));
             p.setBrush(QColor(245, 240, 230));
             p.drawEllipse(part(r, 0.0, 0.78, 1.0, 0.22));
             p.setBrush(QColor(250, 250, 245));
             p.drawRoundedRect(part(r, 0.62, 0.1, 0.3, 0.14), 4, 4);
             p.drawRect(part(r, 0.78, 0.04, 0.16, 0.26));
             p.setPen(QPen(QColor(200, 150, 120), 2));
             p.setBrush(QColor(245, 225, 200));
             p.drawEllipse(part(r, 0.05, 0.1, 0.72, 0.72));
             p.setPen(QPen(QColor(180, 80, 90), 1.5));
             p.setBrush(c);
             p.drawEllipse(part(r, 0.1, 0.16, 0.62, 0.6));
             for (int i = 0; i < 2; ++i) {
                 p.setPen(QPen(QColor(250, 240, 235), 3));
                 p.setBrush(c.lighter(105));
                 p.drawEllipse(part(r, 0.5 + 0.12 * i, 0.52 + 0.06 * i, 0.4, 0.3));
             }
         }},
        {QStringLiteral("fish on a plate"),
         [](QPainter& p, const QRectF& r, const QColor& c) {
             // A whole cooked fish on an oval plate with a wedge of lemon.
             p.setPen(QPen(QColor(170, 170, 180), 1.5));
             p.setBrush(QColor(250, 250, 252));
             p.drawEllipse(part(r, 0, 0.05, 1, 0.9));
             QPainterPath f;
             f.moveTo(at(r, 0.12, 0.5));
             f.quadTo(at(r, 0.4, 0.15), at(r, 0.72, 0.42));
             f.lineTo(at(r, 0.92, 0.22));
             f.lineTo(at(r, 0.88, 0.5));
             f.lineTo(at(r, 0.92, 0.78));
             f.lineTo(at(r, 0.72, 0.58));
             f.quadTo(at(r, 0.4, 0.85), at(r, 0.12, 0.5));
             fill(p, f, c);
             p.setPen(QPen(c.darker(140), 1));
             for (qreal x : {0.4, 0.5, 0.6}) p.drawLine(at(r, x, 0.36), at(r, x - 0.04, 0.64));
             p.setPen(Qt::NoPen);
             p.setBrush(QColor(30, 30, 30));
             p.drawEllipse(at(r, 0.22, 0.46), r.height() * 0.04, r.height() * 0.04);
             p.setPen(QPen(QColor(200, 170, 20), 1));
             p.setBrush(QColor(255, 230, 60));
             p.drawPie(part(r, 0.05, 0.55, 0.3, 0.4), 20 * 16, 140 * 16);
         }},
        {QStringLiteral("ice cream sundae"),
         [](QPainter& p, const QRectF& r, const QColor& c) {
             // Three scoops in a glass dish on a foot, with a wafer.
             p.setPen(QPen(QColor(140, 150, 160), 1.5));
             p.setBrush(QColor(225, 238, 245));
             p.drawChord(part(r, 0.08, 0.2, 0.84, 0.7), 180 * 16, 180 * 16);
             p.drawRect(part(r, 0.44, 0.55, 0.12, 0.3));
             p.drawEllipse(part(r, 0.25, 0.86, 0.5, 0.12));
             const QColor scoops[] = {QColor(250, 240, 210), c, QColor(130, 80, 50)};
             const QRectF places[] = {part(r, 0.12, 0.22, 0.34, 0.36),
                                      part(r, 0.54, 0.22, 0.34, 0.36),
                                      part(r, 0.33, 0.02, 0.34, 0.36)};
             for (int i = 0; i < 3; ++i) {
                 p.setPen(QPen(scoops[i].darker(140), 1));
                 p.setBrush(scoops[i]);
                 p.drawEllipse(places[i]);
             }
             p.setPen(QPen(QColor(190, 140, 70), 1));
             p.setBrush(QColor(235, 190, 110));
             p.drawRect(part(r, 0.7, 0.0, 0.1, 0.3));
         }},
        {QStringLiteral("honey pot"),
         [](QPainter& p, const QRectF& r, const QColor& c) {
             // A round pot of golden honey, a dipper in it, honey dripping down its side.
             p.setPen(QPen(c.darker(160), 1.5));
             p.setBrush(c);
             p.drawEllipse(part(r, 0.08, 0.22, 0.84, 0.76));
             p.setBrush(c.darker(120));
             p.drawRoundedRect(part(r, 0.16, 0.16, 0.68, 0.14), 4, 4);
             p.setPen(QPen(QColor(150, 100, 50), std::max<qreal>(3, r.width() * 0.05)));
             p.drawLine(at(r, 0.55, 0.2), at(r, 0.82, 0.0));
             p.setPen(Qt::NoPen);
             p.setBrush(QColor(250, 190, 40));
             p.drawEllipse(part(r, 0.3, 0.26, 0.12, 0.3));
             p.setBrush(QColor(245, 235, 205));
             p.drawRect(part(r, 0.25, 0.5, 0.5, 0.26));
         }},
    };
}

}  // namespace tam::content
