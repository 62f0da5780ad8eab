#pragma once

#include <QColor>
#include <QPainter>
#include <QPointF>
#include <QRectF>

#include "content/kit/People.h"

// What the people at work of the three jobs pages are drawn with: the kit's person, and
// the props of a job put in the figure's hands, on its head or beside it.
namespace tam::content::jobs {

PersonLook man(QColor top, QColor bottom = QColor(50, 55, 80));
PersonLook woman(QColor top, QColor skirt = QColor());

// The figure standing (or sitting) in r with its middle at the share `x` of r's width, from
// the share `top` of r's height down to the share `bottom`.
PersonPoints figure(QPainter& p, const QRectF& r, const PersonLook& look, qreal x = 0.5,
                    qreal top = 0.04, qreal bottom = 1.0);
// The rectangle `figure` draws the person in (kept whole inside r), and a point as shares of a
// rectangle (for a hand's reach).
QRectF figureRect(const QRectF& r, qreal x = 0.5, qreal top = 0.04, qreal bottom = 1.0);
QPointF shareOf(const QRectF& r, QPointF at);

// A picture glyph (Noto Color Emoji) as a prop: centred on a point, `size` pixels high, or
// filling a rectangle.
void glyphAt(QPainter& p, QPointF centre, qreal size, const char* utf8);
void glyphIn(QPainter& p, const QRectF& r, const char* utf8);

// A stick between two points: a handle, a rod, a pointer.
void stick(QPainter& p, QPointF from, QPointF to, qreal width, const QColor& c);

// Headgear over a drawn head.
void peakedCap(QPainter& p, const QRectF& head, const QColor& c, bool badge = false);
void hardHat(QPainter& p, const QRectF& head, const QColor& c);
void chefHat(QPainter& p, const QRectF& head);
void beret(QPainter& p, const QRectF& head, const QColor& c);
void brimHat(QPainter& p, const QRectF& head, const QColor& c);

// A white coat over the figure's body, open at the front.
void whiteCoat(QPainter& p, const PersonPoints& at, const QColor& under);
// A stethoscope round the neck.
void stethoscope(QPainter& p, const PersonPoints& at);
// A tray held flat on a hand, with things on it.
void tray(QPainter& p, QPointF hand, qreal width, const char* utf8);
// A desk or counter in front of a figure, from its top edge to the foot of r.
void desk(QPainter& p, const QRectF& r, const QColor& c);
// A floor line with a shadow under the figure's feet.
void shadow(QPainter& p, const PersonPoints& at, qreal width);

}  // namespace tam::content::jobs
