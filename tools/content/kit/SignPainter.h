#pragma once

#include <QPainter>
#include <QRectF>
#include <QString>

namespace tam::content {

// A road sign: shape "sign:" + frame (blue, red, restriction, noentry, end, warning,
// giveway, diamond, stop, square, brown, green, white) + optionally ":" + a symbol drawn on
// its face (left, right, up, leftturn, rightturn, uturn, bends, cross, hill, tunnel, twoway,
// roundabout, deadend, oneway, junction, motorway, x, or a number or letter), and a final "/"
// for a red bar across it; the glyph, if any, is drawn on the face.
void paintSign(QPainter& p, const QRectF& r, const QString& spec, const QString& glyph);

}  // namespace tam::content
