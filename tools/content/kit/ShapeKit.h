#pragma once

#include <QColor>
#include <QPainter>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <functional>
#include <map>

namespace tam::content {

// A drawn shape fills its rectangle in the colour it is given.
using ShapePainter = std::function<void(QPainter&, const QRectF&, const QColor&)>;
using ShapeTable = std::map<QString, ShapePainter>;

// A family of shapes told by a spec after its name ("sign:blue:left", "person:woman:...",
// "text:2+3"): the painter gets what follows the first ":".
using ShapeFamilyPainter =
    std::function<void(QPainter&, const QRectF&, const QString& spec, const QColor&)>;

// The kit's themes. A shape only one topic uses lives in that topic's folder, in the page's own
// shape table, which the painters try before the kit; the kit knows no page.
ShapeTable roomShapes();    // furniture, fittings, household things
ShapeTable foodShapes();    // food and drink, packets, tableware
ShapeTable streetShapes();  // buildings, vehicles, street furniture
ShapeTable peopleShapes();  // people in common poses (see People.h for the spec form)
ShapeTable homeShapes();    // windows, soft furnishings, lamps and ornaments of a home
ShapeTable musicShapes();   // instruments, alone and as played, seats for players, a stage

// A theatre's stage between red curtains, an actor on it.
void paintTheatreStage(QPainter& p, const QRectF& r);

// Draws a named shape or a family member; false (and nothing drawn) when the name is unknown.
bool paintKitShape(QPainter& p, const QRectF& r, const QString& name, const QColor& c);
// Draws a shape of a page's own table `own` (may be null) or, failing that, of the kit.
bool paintShape(const ShapeTable* own, QPainter& p, const QRectF& r, const QString& name,
                const QColor& c);
bool isKitShape(const QString& name);
// Shape names that two of the kit's themes give (each as "name (again in ...)"): the later
// painter would be lost, so the generator refuses them.
QStringList kitShapesNamedTwice();
// Every name the kit knows, for the checks (families as "name:").
QStringList kitShapeNames();

// Drawing helpers the themes and the pages' own shapes share.
// The point and the rectangle at fractions of r.
inline QPointF at(const QRectF& r, qreal fx, qreal fy) {
    return QPointF(r.left() + r.width() * fx, r.top() + r.height() * fy);
}
inline QRectF part(const QRectF& r, qreal fx, qreal fy, qreal fw, qreal fh) {
    return QRectF(r.left() + r.width() * fx, r.top() + r.height() * fy, r.width() * fw,
                  r.height() * fh);
}
// A thick round-ended line with a darker rim: `stroke` for rods and pencils, `bar` with a
// lighter rim for rails and handles.
void stroke(QPainter& p, QPointF a, QPointF b, qreal width, const QColor& c);
void bar(QPainter& p, QPointF a, QPointF b, qreal width, const QColor& c);
void shaded(QPainter& p, const QRectF& r, const QColor& c);
void outlineBox(QPainter& p, const QRectF& r, const QColor& fill, qreal radius = 4);
void knob(QPainter& p, QPointF c, qreal r);
// Rails of boards across a rectangle (a fence, a gate), with a gap between them.
void planks(QPainter& p, const QRectF& r, const QColor& c, int rails);
// A picture glyph drawn as large as its rectangle allows: its ink (not its em box) fitted into
// the rectangle, stretched at most `stretch` times in one direction, standing on the
// rectangle's bottom edge, so that a thing's hot spot is mostly the thing.
void fittedGlyph(QPainter& p, const QRectF& r, const QString& text, qreal stretch = 1.2);

}  // namespace tam::content
