#pragma once

#include <QColor>
#include <QPainter>
#include <QRectF>
#include <QString>

namespace tam::content {

// The drawn shapes of the farmyard (barn, windmill, scarecrow, gate, fence, pond, mud, a
// ploughed field, a bush, far hills), each filling its rectangle; false when the name is not
// one of them.
bool paintFarmShape(QPainter& p, const QRectF& r, const QString& shape, const QColor& c);

}  // namespace tam::content
