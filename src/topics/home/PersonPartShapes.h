#pragma once

#include <QRect>
#include <QString>
#include <vector>

#include "content/kit/People.h"
#include "content/kit/ShapeKit.h"
#include "engine/TopicDefinition.h"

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
            [look, figure, spot](QPainter& p, const QRectF& r, const QColor&) {
                const qreal scale = r.width() / spot.width();
                const QRectF whole(r.left() + (figure.left() - spot.left()) * scale,
                                   r.top() + (figure.top() - spot.top()) * scale,
                                   figure.width() * scale, figure.height() * scale);
                p.save();
                p.setClipRect(r);
                paintPerson(p, whole, look);
                p.restore();
            };
    }
}

}  // namespace tam::content
