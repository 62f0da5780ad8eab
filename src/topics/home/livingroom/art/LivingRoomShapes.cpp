#include <QLinearGradient>
#include <QPainterPath>

#include "content/kit/ShapeKit.h"

namespace tam::content {

// The living room's things that no picture glyph shows.
ShapeTable livingRoomShapes() {
    return {
        // A tall wooden cabinet: open shelves above (for the books and the television) and two
        // doors below on a plinth.
        {QStringLiteral("tv cabinet"),
         [](QPainter& p, const QRectF& r, const QColor& c) {
             const qreal w = r.width(), h = r.height();
             p.setPen(QPen(c.darker(160), 2));
             p.setBrush(c);
             p.drawRect(r.adjusted(1, 1, -1, -1));
             p.setBrush(c.darker(135));
             p.drawRect(QRectF(r.left() + w * 0.04, r.top() + h * 0.18, w * 0.92, h * 0.15));
             p.drawRect(QRectF(r.left() + w * 0.04, r.top() + h * 0.36, w * 0.92, h * 0.22));
             p.setBrush(c);
             for (int i = 0; i < 2; ++i)
                 p.drawRect(QRectF(r.left() + w * (0.05 + 0.46 * i), r.top() + h * 0.62, w * 0.44,
                                   h * 0.25));
             knob(p, QPointF(r.left() + w * 0.45, r.top() + h * 0.75), 2.5);
             knob(p, QPointF(r.left() + w * 0.55, r.top() + h * 0.75), 2.5);
             p.setBrush(c.darker(125));
             p.drawRect(QRectF(r.left(), r.top() + h * 0.89, w, h * 0.11));
         }},
        // A stereo: a black unit with a speaker at each end and a dial between.
        {QStringLiteral("stereo"),
         [](QPainter& p, const QRectF& r, const QColor& c) {
             const qreal w = r.width(), h = r.height();
             outlineBox(p, r, c, 4);
             p.setPen(QPen(QColor(20, 20, 20), 1.5));
             p.setBrush(QColor(110, 110, 120));
             for (qreal x : {0.15, 0.85})
                 p.drawEllipse(QPointF(r.left() + w * x, r.center().y()), h * 0.32, h * 0.32);
             p.setBrush(QColor(120, 220, 240));
             p.drawRect(QRectF(r.left() + w * 0.33, r.top() + h * 0.25, w * 0.34, h * 0.22));
             knob(p, QPointF(r.center().x(), r.top() + h * 0.72), h * 0.1);
         }},
        // A newspaper held open: two grey pages of columns and a picture.
        {QStringLiteral("newspaper"),
         [](QPainter& p, const QRectF& r, const QColor& c) {
             const qreal w = r.width(), h = r.height();
             p.setPen(QPen(QColor(150, 150, 150), 1.5));
             p.setBrush(c);
             p.drawRect(r.adjusted(1, 1, -1, -1));
             p.drawLine(QPointF(r.center().x(), r.top()), QPointF(r.center().x(), r.bottom()));
             p.setPen(QPen(QColor(120, 120, 120), 1.5));
             for (int page = 0; page < 2; ++page) {
                 const qreal x0 = r.left() + w * (0.05 + 0.5 * page);
                 p.fillRect(QRectF(x0, r.top() + h * 0.1, w * 0.4, h * 0.12), QColor(60, 60, 60));
                 for (qreal y = 0.32; y < 0.9; y += 0.1)
                     p.drawLine(QPointF(x0, r.top() + h * y),
                                QPointF(x0 + w * 0.4, r.top() + h * y));
             }
             p.fillRect(QRectF(r.left() + w * 0.58, r.top() + h * 0.32, w * 0.15, h * 0.3),
                        QColor(130, 160, 190));
         }},
        // A few magazines lying fanned out, each of its own colour.
        {QStringLiteral("magazines"),
         [](QPainter& p, const QRectF& r, const QColor&) {
             const QColor covers[] = {QColor(220, 60, 80), QColor(60, 140, 220),
                                      QColor(250, 200, 50)};
             const qreal w = r.width(), h = r.height();
             for (int i = 0; i < 3; ++i) {
                 const QRectF m(r.left() + w * 0.25 * i, r.top() + h * 0.05 * i, w * 0.5, h * 0.9);
                 p.setPen(QPen(covers[i].darker(150), 1.5));
                 p.setBrush(covers[i]);
                 p.drawRect(m);
                 p.fillRect(QRectF(m.left() + 3, m.top() + 3, m.width() - 6, m.height() * 0.2),
                            QColor(255, 255, 255, 200));
             }
         }},
        // A dog's lead lying on the carpet: a strap with a hand loop and a clip.
        {QStringLiteral("dog lead"),
         [](QPainter& p, const QRectF& r, const QColor& c) {
             const qreal w = r.width(), h = r.height();
             p.setPen(QPen(c, std::max<qreal>(3, h * 0.3), Qt::SolidLine, Qt::RoundCap));
             p.setBrush(Qt::NoBrush);
             QPainterPath s;
             s.moveTo(r.left() + 3, r.center().y());
             s.cubicTo(r.left() + w * 0.3, r.top(), r.left() + w * 0.5, r.bottom(),
                       r.right() - w * 0.15, r.center().y());
             p.drawPath(s);
             p.drawEllipse(QRectF(r.right() - w * 0.15, r.top() + 2, w * 0.14, h - 4));
             p.setPen(QPen(QColor(180, 180, 190), 2));
             p.setBrush(QColor(200, 200, 210));
             p.drawRect(QRectF(r.left(), r.center().y() - h * 0.25, w * 0.04, h * 0.5));
         }},
        // A television: a dark screen in its frame on a small stand.
        {QStringLiteral("television"),
         [](QPainter& p, const QRectF& r, const QColor& c) {
             const qreal w = r.width(), h = r.height();
             p.setPen(QPen(c.darker(150), 2));
             p.setBrush(c);
             p.drawRoundedRect(QRectF(r.left(), r.top(), w, h * 0.78), 4, 4);
             QLinearGradient g(r.topLeft(), r.bottomRight());
             g.setColorAt(0, QColor(90, 130, 190));
             g.setColorAt(1, QColor(30, 50, 90));
             p.setBrush(g);
             p.drawRect(QRectF(r.left() + w * 0.05, r.top() + h * 0.06, w * 0.9, h * 0.64));
             p.setBrush(c);
             p.drawRect(QRectF(r.left() + w * 0.42, r.top() + h * 0.78, w * 0.16, h * 0.1));
             p.drawRoundedRect(QRectF(r.left() + w * 0.25, r.top() + h * 0.88, w * 0.5, h * 0.12),
                               3, 3);
         }},
        // A remote control: a black bar with coloured buttons.
        {QStringLiteral("remote control"),
         [](QPainter& p, const QRectF& r, const QColor& c) {
             p.setPen(QPen(c.lighter(200), 1));
             p.setBrush(c);
             p.drawRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), r.height() * 0.4,
                               r.height() * 0.4);
             p.setPen(Qt::NoPen);
             const QColor keys[] = {QColor(230, 50, 50), QColor(80, 200, 80),
                                    QColor(240, 240, 240)};
             for (int i = 0; i < 3; ++i) {
                 p.setBrush(keys[i]);
                 p.drawEllipse(QPointF(r.left() + r.width() * (0.2 + 0.2 * i), r.center().y()),
                               r.height() * 0.2, r.height() * 0.2);
             }
         }},
        // A wall socket with two plugs in it, their cables hanging down.
        {QStringLiteral("plugs"),
         [](QPainter& p, const QRectF& r, const QColor& c) {
             const qreal w = r.width(), h = r.height();
             outlineBox(p, QRectF(r.left(), r.top(), w, h * 0.6), c, 3);
             p.setPen(QPen(QColor(40, 40, 40), 1.5));
             p.setBrush(QColor(40, 40, 40));
             for (qreal x : {0.12, 0.55}) {
                 p.drawRect(QRectF(r.left() + w * x, r.top() + h * 0.12, w * 0.33, h * 0.36));
                 p.setPen(QPen(QColor(40, 40, 40), std::max<qreal>(2, w * 0.06)));
                 p.drawLine(QPointF(r.left() + w * (x + 0.16), r.top() + h * 0.48),
                            QPointF(r.left() + w * (x + 0.16), r.bottom()));
                 p.setPen(QPen(QColor(40, 40, 40), 1.5));
             }
         }},
    };
}

}  // namespace tam::content
