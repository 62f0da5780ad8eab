/*
 * Paints a flag into a new image of the size asked, without picture files. draw picks one of three
 * painters by flag: equal bands, the crosses, or stripes with a canton. Each works in fractions of
 * the rectangle it gets, so the flag follows the image's proportions, and the grey outline comes
 * last, over its edge.
 */
#include "shell/FlagPictures.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <cmath>

namespace tam {

namespace {

void stripes(QPainter& p, const QRectF& r, std::initializer_list<QColor> colours, bool vertical) {
    const int n = int(colours.size());
    int i = 0;
    for (const QColor& c : colours) {
        const QRectF band =
            vertical ? QRectF(r.left() + r.width() * i / n, r.top(), r.width() / n, r.height())
                     : QRectF(r.left(), r.top() + r.height() * i / n, r.width(), r.height() / n);
        // Half a pixel more to the right and below hides the seam that antialiasing would leave
        // between bands with fractional edges. At 20 pixels high, the first of three bands ends at
        // 7.17 and the second starts at 6.67, painting over the surplus.
        p.fillRect(band.adjusted(0, 0, 0.5, 0.5), c);
        ++i;
    }
}

void unionFlag(QPainter& p, const QRectF& r) {
    const QColor blue(1, 33, 105), red(200, 16, 46);
    p.fillRect(r, blue);
    p.save();
    p.setClipRect(r);
    const qreal h = r.height();
    auto line = [&](const QColor& c, qreal width, QPointF a, QPointF b) {
        p.setPen(QPen(c, width, Qt::SolidLine, Qt::FlatCap));
        p.drawLine(a, b);
    };
    // The order makes the flag: each red line lies on a wider white one, and the upright cross
    // covers the middle of the diagonals. At 30 pixels high the diagonals are 6 and 2 wide, the
    // cross 10 and 6.
    line(Qt::white, h / 5, r.topLeft(), r.bottomRight());
    line(Qt::white, h / 5, r.bottomLeft(), r.topRight());
    line(red, h / 15, r.topLeft(), r.bottomRight());
    line(red, h / 15, r.bottomLeft(), r.topRight());
    const QPointF c = r.center();
    line(Qt::white, h / 3, QPointF(r.left(), c.y()), QPointF(r.right(), c.y()));
    line(Qt::white, h / 3, QPointF(c.x(), r.top()), QPointF(c.x(), r.bottom()));
    line(red, h / 5, QPointF(r.left(), c.y()), QPointF(r.right(), c.y()));
    line(red, h / 5, QPointF(c.x(), r.top()), QPointF(c.x(), r.bottom()));
    p.restore();
}

void starsAndStripes(QPainter& p, const QRectF& r) {
    const QColor red(178, 34, 52), blue(60, 59, 110);
    for (int i = 0; i < 13; ++i)
        p.fillRect(
            QRectF(r.left(), r.top() + r.height() * i / 13, r.width(), r.height() / 13 + 0.5),
            i % 2 ? Qt::white : red);
    const QRectF canton(r.left(), r.top(), r.width() * 0.4, r.height() * 7 / 13);
    p.fillRect(canton, blue);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    // The radius follows the canton's height but stays at 0.6 or more, so the dots remain visible
    // on a small button.
    const qreal dot = std::max(0.6, canton.height() / 18);
    for (int row = 0; row < 5; ++row)
        for (int col = 0; col < 6; ++col) {
            // Odd rows move right by a quarter of a column. In a canton 26 wide a column takes 4
            // pixels: row 0 has its dots at 2 to 22, row 1 at 3 to 23.
            const qreal x = canton.left() + canton.width() * (col + 0.5 + (row % 2) * 0.25) / 6.5;
            const qreal y = canton.top() + canton.height() * (row + 0.5) / 5;
            p.drawEllipse(QPointF(x, y), dot, dot);
        }
}

}  // namespace

QImage FlagPictures::draw(Flag flag, QSize pixels) {
    QImage img(pixels, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels until it is filled.
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, true);
    const QRectF r(0, 0, pixels.width(), pixels.height());
    switch (flag) {
        case Flag::British:
            unionFlag(p, r);
            break;
        case Flag::American:
            starsAndStripes(p, r);
            break;
        case Flag::French:
            stripes(p, r, {QColor(0, 85, 164), Qt::white, QColor(239, 65, 53)}, true);
            break;
        case Flag::German:
            stripes(p, r, {Qt::black, QColor(221, 0, 0), QColor(255, 206, 0)}, false);
            break;
        case Flag::Spanish:
            // Red, yellow twice as wide, red.
            stripes(p, r,
                    {QColor(170, 21, 27), QColor(241, 191, 0), QColor(241, 191, 0),
                     QColor(170, 21, 27)},
                    false);
            break;
        case Flag::Polish:
            stripes(p, r, {Qt::white, QColor(220, 20, 60)}, false);
            break;
    }
    // A thin outline, so the white parts stand out from a white panel.
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QColor(128, 128, 128));
    p.setBrush(Qt::NoBrush);
    // One less each way, because the pen draws its right and bottom lines just outside the
    // rectangle's own size.
    p.drawRect(img.rect().adjusted(0, 0, -1, -1));
    return img;
}

}  // namespace tam
