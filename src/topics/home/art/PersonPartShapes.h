#pragma once

#include <QRect>
#include <QString>
#include <vector>

#include "content/kit/People.h"
#include "content/kit/ShapeKit.h"
#include "engine/TopicDefinition.h"
#include "platform/twips.h"

namespace tam::content {

// A person laid over several hot spots that name no item: each hot spot is a thing of its
// own, so each draws its own part of the one figure. Adds the shape `name` + " " + the hot
// spot's number for each part: the whole figure standing in `figure` (twips), clipped to
// the part's hot spot.
inline void addPersonParts(ShapeTable& table, const QString& name, const PersonLook& look,
                           const QRect& figure, const std::vector<HotSpot>& spots,
                           const std::vector<int>& parts) {
    for (const HotSpot& h : spots) {
        bool part = false;
        for (int i : parts) part = part || i == h.index;
        if (!part) continue;
        const QRect spot(h.left, h.top, h.width, h.height);
        table[name + QLatin1Char(' ') + QString::number(h.index)] =
            [look, figure, spot](QPainter& p, const QRectF&, const QColor&) {
                // In the scene's pixels, the part's edges rounded as the painter rounds the
                // hot spots, so that neighbouring parts meet without a gap.
                const QRectF clip(QPointF(toPixels(spot.left()), toPixels(spot.top())),
                                  QPointF(toPixels(spot.left() + spot.width()),
                                          toPixels(spot.top() + spot.height())));
                const qreal k = 1.0 / kTwipsPerPixel;
                const QRectF whole(figure.left() * k, figure.top() * k, figure.width() * k,
                                   figure.height() * k);
                p.save();
                p.setClipRect(clip);
                paintPerson(p, whole, look);
                p.restore();
            };
    }
}

}  // namespace tam::content
