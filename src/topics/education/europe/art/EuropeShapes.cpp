#include <QPainter>

#include "topics/education/europe/Europe.h"
#include "topics/education/europe/art/EuropeArt.h"

namespace tam::content {

namespace {

using namespace europe;

const QColor kSubject(235, 90, 70);     // the country a sentence is about
const QColor kReference(250, 215, 90);  // the country it is placed against
const QColor kArrow(40, 60, 160);

// A capital city: a red ring with a white centre on its country.
void capital(QPainter& p, QPointF at, qreal size) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(QPen(QColor(120, 0, 0), size * 0.35));
    p.setBrush(QColor(255, 255, 255));
    p.drawEllipse(at, size, size);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(200, 0, 0));
    p.drawEllipse(at, size * 0.5, size * 0.5);
    p.restore();
}

// Switzerland in the middle, the country of the sentence marked, and an arrow from
// Switzerland's middle into it.
void neighbour(QPainter& p, const QRectF& r, int country, QPointF towards) {
    const MapScene& map = europeMap();
    const MapView v = paintMapView(p, r, map, QRectF(1.5, 43.0, 15, 7.5),
                                   {{country, kSubject}, {Switzerland, kReference}});
    const QPointF from = v.at(map, 8.2, 46.8);
    const QPointF to = v.at(map, towards.x(), towards.y());
    paintMapArrow(p, from, to, kArrow, r.height() * 0.04);
}

}  // namespace

ShapeTable europeShapes() {
    ShapeTable t = mapShapes(europeMap(), QStringLiteral("europe:"));
    const auto view = [&t](int n, std::function<void(QPainter&, const QRectF&)> f) {
        t[QStringLiteral("europe:view:%1").arg(n)] = [f](QPainter& p, const QRectF& r,
                                                         const QColor&) { f(p, r); };
    };
    // The capitals, on their countries.
    view(0, [](QPainter& p, const QRectF& r) {
        const MapScene& map = europeMap();
        const MapView v =
            paintMapView(p, r, map, QRectF(-11, 49.5, 14, 9.5), {{UnitedKingdom, kSubject}});
        capital(p, v.at(map, -0.13, 51.5), r.height() * 0.035);
    });
    view(1, [](QPainter& p, const QRectF& r) {
        const MapScene& map = europeMap();
        const MapView v = paintMapView(p, r, map, QRectF(-5.5, 42, 14, 9.5), {{France, kSubject}});
        capital(p, v.at(map, 2.35, 48.86), r.height() * 0.035);
    });
    // Which way each neighbour lies from Switzerland.
    view(2, [](QPainter& p, const QRectF& r) { neighbour(p, r, Germany, {9.8, 50.3}); });
    view(3, [](QPainter& p, const QRectF& r) { neighbour(p, r, Italy, {9.0, 44.6}); });
    view(4, [](QPainter& p, const QRectF& r) { neighbour(p, r, Austria, {13.8, 47.4}); });
    view(5, [](QPainter& p, const QRectF& r) { neighbour(p, r, France, {3.6, 46.6}); });
    // Cyprus alone in its sea; Denmark reaching out between the seas.
    view(6, [](QPainter& p, const QRectF& r) {
        paintMapView(p, r, europeMap(), QRectF(30.5, 33.2, 6.5, 3.4), {{Cyprus, kSubject}});
    });
    view(7, [](QPainter& p, const QRectF& r) {
        paintMapView(p, r, europeMap(), QRectF(4.5, 53.6, 12.5, 4.6), {{Denmark, kSubject}});
    });
    return t;
}

}  // namespace tam::content
