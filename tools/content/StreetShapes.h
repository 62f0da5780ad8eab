#pragma once

#include <QColor>
#include <QPainter>
#include <QRectF>
#include <QString>

namespace tam::content {

// The drawn shapes of street scenes (buildings, vehicles, street furniture, the church),
// each filling its rectangle; false when the name is not one of them.
bool paintStreetShape(QPainter& p, const QRectF& r, const QString& shape, const QColor& c);

}  // namespace tam::content
