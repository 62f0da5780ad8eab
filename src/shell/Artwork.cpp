#include "shell/Artwork.h"

#include <QFile>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QTextStream>
#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

// The resources live in a static library: their registration has to be asked for by name.
static void initArtworkResources() {
    Q_INIT_RESOURCE(resources);
}

namespace tam::artwork {

// ---------------------------------------------------------------------------------------------
// The world map

namespace {

struct Outline {
    bool land = true;
    QPolygonF points;  // longitude, latitude
};

std::vector<Outline> readOutlines() {
    initArtworkResources();
    std::vector<Outline> out;
    QFile f(QStringLiteral(":/world.txt"));
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) return out;
    QTextStream in(&f);
    while (!in.atEnd()) {
        const QString line = in.readLine().trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#'))) continue;
        const int colon = line.indexOf(QLatin1Char(':'));
        if (colon < 0) continue;
        Outline o;
        o.land = line.startsWith(QLatin1String("land"));
        const QStringList pairs = line.mid(colon + 1).split(QLatin1Char(' '), Qt::SkipEmptyParts);
        for (const QString& pair : pairs) {
            const QStringList xy = pair.split(QLatin1Char(','));
            if (xy.size() == 2) o.points << QPointF(xy[0].toDouble(), xy[1].toDouble());
        }
        if (o.points.size() >= 3) out.push_back(std::move(o));
    }
    return out;
}

// A Miller cylindrical projection of one turn of the globe onto kWorldPeriod pixels, Europe
// near the middle of the first view.
constexpr double kLongitudeShift = 20.0;
constexpr double kTopLatitude = 82.0;

double millerY(double latitude) {
    const double phi = latitude * std::numbers::pi / 180.0;
    return 1.25 * std::log(std::tan(std::numbers::pi / 4 + 0.4 * phi));
}

QPointF project(QPointF lonLat) {
    const double scale = kWorldPeriod / (2 * std::numbers::pi);
    const double x = (lonLat.x() + 180.0 + kLongitudeShift) / 360.0 * kWorldPeriod;
    const double y = (millerY(kTopLatitude) - millerY(std::clamp(lonLat.y(), -89.0, 89.0))) * scale;
    return {x, y};
}

// One period of the map; the panorama is made of copies of it, so it repeats exactly.
QImage worldTile() {
    QImage tile(kWorldPeriod, kPanoramaHeight, QImage::Format_RGB32);
    const QColor sea(92, 214, 232);
    tile.fill(sea);
    QPainter p(&tile);
    p.setRenderHint(QPainter::Antialiasing, true);

    // A faint grid of meridians and parallels on the sea.
    p.setPen(QPen(QColor(132, 228, 240), 1));
    for (int lon = -180; lon < 180; lon += 30) {
        const double x = project(QPointF(lon, 0)).x();
        for (double shift : {-double(kWorldPeriod), 0.0, double(kWorldPeriod)})
            p.drawLine(QPointF(x + shift, 0), QPointF(x + shift, kPanoramaHeight));
    }
    for (int lat = -60; lat <= 60; lat += 30) {
        const double y = project(QPointF(0, lat)).y();
        p.drawLine(QPointF(0, y), QPointF(kWorldPeriod, y));
    }

    const std::vector<Outline> outlines = readOutlines();
    for (bool landPass : {true, false}) {
        for (const Outline& o : outlines) {
            if (o.land != landPass) continue;
            QPolygonF poly;
            for (const QPointF& ll : o.points) poly << project(ll);
            if (o.land) {
                p.setPen(QPen(QColor(38, 118, 48), 0));  // a hairline: cheap to draw
                p.setBrush(QColor(84, 178, 74));
            } else {
                p.setPen(QPen(QColor(38, 118, 48), 0));
                p.setBrush(sea);
            }
            // Shapes that cross the tile's edge come in again on the other side.
            const QRectF bounds = poly.boundingRect();
            for (double shift : {-double(kWorldPeriod), 0.0, double(kWorldPeriod)})
                if (bounds.translated(shift, 0).intersects(QRectF(tile.rect())))
                    p.drawPolygon(poly.translated(shift, 0));
        }
    }
    return tile;
}

}  // namespace

QImage worldPanorama() {
    const QImage tile = worldTile();
    QImage pano(kPanoramaWidth, kPanoramaHeight, QImage::Format_RGB32);
    QPainter p(&pano);
    for (int x = 0; x < kPanoramaWidth; x += kWorldPeriod) p.drawImage(x, 0, tile);
    return pano;
}

// ---------------------------------------------------------------------------------------------
// The menu background

QPixmap menuBackground(QSize size) {
    QPixmap pix(size);
    const QColor base(155, 215, 164);
    pix.fill(base);
    QPainter p(&pix);
    p.setRenderHint(QPainter::Antialiasing, true);

    // A light scatter of dots, so the green reads as paper rather than a flat fill; drawn
    // once on a tile that the brush repeats.
    QPixmap dots(22, 44);
    dots.fill(base);
    {
        QPainter d(&dots);
        d.setRenderHint(QPainter::Antialiasing, true);
        d.setPen(Qt::NoPen);
        d.setBrush(QColor(170, 224, 178));
        d.drawEllipse(QPointF(10, 10), 2.2, 2.2);
        d.drawEllipse(QPointF(21, 32), 2.2, 2.2);
        d.drawEllipse(QPointF(-1, 32), 2.2, 2.2);
    }
    p.fillRect(QRect(QPoint(0, 0), size), QBrush(dots));

    // One panel per column of titles, its heading at the top (pixel columns of the titles).
    struct Panel {
        double left, right;
        QColor tint;
    };
    const Panel panels[] = {{76, 274, QColor(255, 236, 190)},
                            {346, 588, QColor(214, 232, 255)},
                            {652, 850, QColor(255, 214, 214)}};
    for (const Panel& panel : panels) {
        const QRectF r(panel.left, 22, panel.right - panel.left, 560);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(110, 170, 120, 140));
        p.drawRoundedRect(r.translated(4, 4), 16, 16);
        QLinearGradient g(r.topLeft(), r.bottomLeft());
        g.setColorAt(0, panel.tint);
        g.setColorAt(1, QColor(226, 246, 228));
        p.setBrush(g);
        p.setPen(QPen(QColor(96, 156, 108), 2));
        p.drawRoundedRect(r, 16, 16);
        p.setPen(QPen(QColor(96, 156, 108), 1));
        p.drawLine(QPointF(r.left() + 14, 58), QPointF(r.right() - 14, 58));
    }

    // A rule between the titles and the buttons along the bottom.
    p.setPen(QPen(QColor(96, 156, 108), 2));
    p.drawLine(QPointF(76, 604), QPointF(850, 604));
    return pix;
}

// ---------------------------------------------------------------------------------------------
// Texts as pictures

QPixmap textPicture(const QString& text, QSize size, const QString& family, double maxPoints,
                    const QColor& back, const QColor& fore, bool border) {
    QPixmap pix(size);
    pix.fill(back);
    QPainter p(&pix);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    const QRectF room = QRectF(QPointF(0, 0), QSizeF(size)).adjusted(3, 1, -3, -1);
    QFont font(family);
    for (double pt = maxPoints; pt >= 5.0; pt -= 0.25) {
        font.setPointSizeF(pt);
        const QRectF need =
            QFontMetricsF(font, &pix).boundingRect(room, Qt::AlignCenter | Qt::TextWordWrap, text);
        if (need.width() <= room.width() && need.height() <= room.height()) break;
    }
    p.setFont(font);
    p.setPen(fore);
    p.drawText(room, Qt::AlignCenter | Qt::TextWordWrap, text);
    if (border) {
        p.setPen(QPen(Qt::black, 1));
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRectF(0.5, 0.5, size.width() - 1, size.height() - 1));
    }
    return pix;
}

}  // namespace tam::artwork
