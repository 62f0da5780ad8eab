#include <QPainter>
#include <QPainterPath>

#include "content/Contributors.h"
#include "platform/twips.h"
#include "topics/outandabout/town/Town.h"

namespace tam::content {

namespace {

// The arrow that points at the graveyard from where the church stood: a red arrow pointing
// down, on the churchyard's grass (a bitmap has no transparent ground).
QImage arrow7(int widthTwips, int heightTwips) {
    const int w = std::max(8, toPixels(widthTwips)) * 2;
    const int h = std::max(8, toPixels(heightTwips)) * 2;
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(QColor(125, 180, 90));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, true);
    QPainterPath a;
    const qreal cx = w / 2.0;
    a.moveTo(cx - w * 0.18, 1);
    a.lineTo(cx + w * 0.18, 1);
    a.lineTo(cx + w * 0.18, h * 0.5);
    a.lineTo(w - 2, h * 0.5);
    a.lineTo(cx, h - 2);
    a.lineTo(2, h * 0.5);
    a.lineTo(cx - w * 0.18, h * 0.5);
    a.closeSubpath();
    p.setPen(QPen(QColor(120, 0, 0), 1.5));
    p.setBrush(QColor(230, 20, 20));
    p.drawPath(a);
    return img;
}

}  // namespace

void addTownPictures(Catalogue& catalogue) {
    const ItemMarker& m = townDefinition().ItemMarkers[town::Graveyard];
    const int w = m.width, h = m.height;
    catalogue.addPicture(QString::fromLatin1(kTownArrow7), [w, h] { return arrow7(w, h); });
}

}  // namespace tam::content
