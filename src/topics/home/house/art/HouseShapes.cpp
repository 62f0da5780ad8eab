/*
 * Paints the things of the house scene and its sentence pictures with QPainter, and hands the
 * painters out in a table keyed by name. The painters share one signature: the painter, the place
 * to fill and a main colour, which some ignore in favour of their own. Outlines are given as
 * shares of the place and so stretch with it, while textures such as bricks, tiles and grass
 * repeat at fixed distances. Later strokes cover earlier ones, so the order of calls within a
 * painter matters. Pens and brushes often stay changed on return, but clips and transforms are
 * kept between save and restore.
 */
#include <QLinearGradient>
#include <QPainterPath>
#include <cmath>
#include <vector>

#include "content/kit/ShapeKit.h"
#include "topics/home/house/HouseShapes.h"

namespace tam::content {

namespace {

// The common palette. Shades come from lighter() and darker(), where 100 means unchanged:
// darker(150) divides the brightness by 1.5 and lighter(135) multiplies it by 1.35.
const QColor kWhite(248, 248, 245);
const QColor kGlass(165, 205, 235);
const QColor kBrick(170, 85, 60);
const QColor kStone(200, 195, 185);
const QColor kWood(160, 110, 65);
const QColor kLeaves(70, 140, 60);

using Painter = void (*)(QPainter&, const QRectF&, const QColor&);

using house::climbingBranches;
using house::kCanHandle;
using house::kDoorHandle;

// Fills the rectangle and rules the joints over it. The chimney, garden wall, gatepost and
// conservatory all use it for their brickwork.
void bricks(QPainter& p, const QRectF& r, const QColor& c) {
    p.fillRect(r, c);
    p.setPen(QPen(c.lighter(135), 1));
    // A course is 5 high and a brick 11 long whatever the size of the place, so a bigger wall gets
    // more bricks, not bigger ones.
    const qreal bh = 5, bw = 11;
    int row = 0;
    // Odd courses start half a brick in. On a place 22 wide and 10 high, the first course has
    // uprights at 0 and 11, the second at 5.5 and 16.5.
    for (qreal y = r.top(); y < r.bottom(); y += bh, ++row) {
        p.drawLine(QPointF(r.left(), y), QPointF(r.right(), y));
        // The upright is cut off at the bottom edge: with a height of 12 the third course starts
        // at 10 and its joints end at 12, not 15.
        for (qreal x = r.left() + (row % 2 ? bw / 2 : 0); x < r.right(); x += bw)
            p.drawLine(QPointF(x, y), QPointF(x, std::min(y + bh, r.bottom())));
    }
}

// A leafy mass: overlapping round clumps in shades of green filling the rectangle.
void leafy(QPainter& p, const QRectF& r, const QColor& c, bool rounded) {
    // The outline is an ellipse for a bush and a box with corners of a fifth of the shorter side
    // for a hedge.
    QPainterPath clip;
    if (rounded)
        clip.addEllipse(r);
    else
        clip.addRoundedRect(r, std::min(r.width(), r.height()) * 0.2,
                            std::min(r.width(), r.height()) * 0.2);
    // Guards the caller's clip, which the clip set below replaces.
    p.save();
    p.setPen(QPen(c.darker(150), 1.5));
    p.setBrush(c);
    // The outline is drawn before the clip is set, because clipping would cut away the outer half
    // of its line.
    p.drawPath(clip);
    p.setClipPath(clip);
    p.setPen(Qt::NoPen);
    // The clump size also sets the steps of both loops, so it must stay above zero. A place of 60
    // by 40 gives 10: clumps 9 wide every 8 across and 8 high every 6 down, which makes them
    // overlap. One of 40 by 20 would give 5 and is raised to 6.
    const qreal d = std::max(6.0, std::min(r.width(), r.height()) / 4);
    int i = 0;
    for (qreal y = r.top(); y < r.bottom(); y += d * 0.6)
        for (qreal x = r.left() + (i++ % 2) * d * 0.4; x < r.right(); x += d * 0.8) {
            // The counter moves on once per row, not per clump, so a whole row shares one shade.
            // The first row has i = 1 and is darker, the second is plain, the third lighter, and
            // then the cycle repeats.
            p.setBrush((i % 3 == 0) ? c.lighter(118) : (i % 3 == 1 ? c.darker(112) : c));
            p.drawEllipse(QPointF(x, y), d * 0.45, d * 0.4);
        }
    p.restore();
}

// A window: a white frame, four panes of glass with a light reflection.
void window(QPainter& p, const QRectF& r, const QColor&) {
    // The frame is 7% of the shorter side, but at least 2 so that it survives on small windows. At
    // 100 by 60 it is 4.2.
    const qreal f = std::max(2.0, std::min(r.width(), r.height()) * 0.07);
    p.setPen(QPen(QColor(150, 150, 150), 1));
    p.setBrush(kWhite);
    p.drawRect(r);
    // The glass lies inside the frame, and the bars and the reflection are placed relative to it,
    // not to the whole window.
    const QRectF g = r.adjusted(f, f, -f, -f);
    QLinearGradient grad(g.topLeft(), g.bottomRight());
    grad.setColorAt(0, kGlass.lighter(120));
    grad.setColorAt(1, kGlass.darker(110));
    p.fillRect(g, grad);
    // The two bars are as thick as the frame. Taking off half their thickness centres them, which
    // leaves four equal panes.
    p.fillRect(QRectF(g.center().x() - f / 2, g.top(), f, g.height()), kWhite);
    p.fillRect(QRectF(g.left(), g.center().y() - f / 2, g.width(), f), kWhite);
    p.setPen(QPen(QColor(255, 255, 255, 160), std::max(1.5, f * 0.6)));
    p.drawLine(at(g, 0.1, 0.35), at(g, 0.3, 0.1));
}

// The lower 30% is greyer, which reads as the front edge below a lit top.
void sill(QPainter& p, const QRectF& r, const QColor&) {
    p.setPen(QPen(QColor(140, 140, 140), 1));
    p.setBrush(kWhite);
    p.drawRect(r);
    p.fillRect(part(r, 0, 0.7, 1, 0.3), QColor(205, 205, 205));
}

// The long roof of the house seen from the front, filling its place: tiles in rows, the ridge
// along its top and the bargeboards at its gable ends.
void roof(QPainter& p, const QRectF& r, const QColor& c) {
    // Fills the whole rectangle. slopingRoof() relies on that and cuts the slanted ends out of it.
    p.setPen(QPen(c.darker(150), 2));
    p.setBrush(c);
    p.drawRect(r);
    p.save();
    // The clip is needed because the last row of joints can run past the bottom: at a height of 20
    // it starts at 14 and would end at 21. It must intersect, since replacing the clip would drop
    // the slanted outline that slopingRoof() has set.
    p.setClipRect(r, Qt::IntersectClip);
    p.setPen(QPen(c.darker(125), 1));
    for (qreal y = r.top() + 6; y < r.bottom(); y += 7)
        p.drawLine(QPointF(r.left(), y), QPointF(r.right(), y));
    int row = 0;
    // Tiles are 10 wide, and odd rows shift by 5 so that the joints don't line up.
    for (qreal y = r.top(); y < r.bottom(); y += 7, ++row)
        for (qreal x = r.left() + (row % 2) * 5; x < r.right(); x += 10)
            p.drawLine(QPointF(x, y), QPointF(x, y + 7));
    p.restore();
    // Comes after the tiles so that it covers them. The restore has brought back the caller's
    // clip, so under slopingRoof() the ridge still stops at the slopes.
    p.fillRect(QRectF(r.left(), r.top(), r.width(), std::max(3.0, r.height() * 0.06)),
               c.darker(135));  // the ridge
    // The boards are 0.8% of the width with a minimum of 3, so they only start to grow beyond a
    // width of 375.
    const qreal board = std::max(3.0, r.width() * 0.008);
    for (qreal x : {r.left(), r.right() - board})
        p.fillRect(QRectF(x, r.top(), board, r.height()), kWhite.darker(110));
    // A dark strip along the eaves, drawn last so that it also crosses the feet of the two boards.
    p.fillRect(QRectF(r.left(), r.bottom() - 3, r.width(), 3), c.darker(160));
}

// A roof seen from the front with its ends sloping down, as it stands against the sky.
void slopingRoof(QPainter& p, const QRectF& r, const QColor& c) {
    // The ridge runs from 0.12 to 0.88 of the width and the eaves take all of it.
    QPainterPath path;
    path.moveTo(at(r, 0.0, 1.0));
    path.lineTo(at(r, 0.12, 0.0));
    path.lineTo(at(r, 0.88, 0.0));
    path.lineTo(at(r, 1.0, 1.0));
    path.closeSubpath();
    p.save();
    // With the outline as clip, roof() can paint its full rectangle and the tiles end at the
    // slopes.
    p.setClipPath(path);
    roof(p, r, c);
    p.restore();
    // The edge is drawn after the restore, since the clip would halve its line. Without a brush it
    // leaves the tiles visible.
    p.setPen(QPen(c.darker(150), 2));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
}

// Built from the bottom up: bricks, then the stone band over their upper edge, then two pots whose
// feet overlap the band by 0.01 of the height, so no gaps show.
void chimney(QPainter& p, const QRectF& r, const QColor&) {
    bricks(p, part(r, 0.1, 0.12, 0.8, 0.88), kBrick);
    p.fillRect(part(r, 0.0, 0.08, 1.0, 0.08), kStone);
    p.setPen(QPen(QColor(120, 60, 40), 1));
    p.setBrush(QColor(190, 100, 60));
    p.drawRect(part(r, 0.2, 0.0, 0.22, 0.09));
    p.drawRect(part(r, 0.58, 0.0, 0.22, 0.09));
}

// A television aerial: a mast with a boom of short rods.
void aerial(QPainter& p, const QRectF& r, const QColor&) {
    const QColor metal(70, 70, 75);
    // The line width has a floor of 2.5, because the aerial is small and its rods would vanish at
    // 9% of its height.
    const qreal t = std::max(2.5, r.height() * 0.09);
    p.setPen(QPen(metal, t * 1.4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(at(r, 0.5, 1.0), at(r, 0.5, 0.15));
    p.drawLine(at(r, 0.05, 0.3), at(r, 0.95, 0.3));
    p.setPen(QPen(metal, t, Qt::SolidLine, Qt::RoundCap));
    // Seven rods get shorter along the boom. The first, at 0.1, reaches 0.25 of the height up and
    // down, the last, at 0.88, 0.10.
    for (int i = 0; i < 7; ++i) {
        const qreal x = 0.1 + 0.13 * i, half = 0.25 - 0.025 * i;
        p.drawLine(at(r, x, 0.3 - half), at(r, x, 0.3 + half));
    }
}

// Narrower at the top than at the bottom, so that it seems to lie on the slope of the roof.
void skylight(QPainter& p, const QRectF& r, const QColor&) {
    QPainterPath path;
    path.moveTo(at(r, 0.1, 0.0));
    path.lineTo(at(r, 0.9, 0.0));
    path.lineTo(at(r, 1.0, 1.0));
    path.lineTo(at(r, 0.0, 1.0));
    path.closeSubpath();
    p.setPen(QPen(QColor(60, 60, 60), 2));
    p.setBrush(QColor(90, 90, 95));
    p.drawPath(path);
    QPainterPath glass;
    // The pane repeats the slant of the frame further in, and the uncovered dark rim is the frame.
    glass.moveTo(at(r, 0.17, 0.15));
    glass.lineTo(at(r, 0.83, 0.15));
    glass.lineTo(at(r, 0.9, 0.85));
    glass.lineTo(at(r, 0.1, 0.85));
    glass.closeSubpath();
    p.setBrush(kGlass.lighter(110));
    p.drawPath(glass);
    p.setPen(QPen(Qt::white, 2));
    p.drawLine(at(r, 0.25, 0.7), at(r, 0.45, 0.25));
}

// The wall bracket comes first so that the dish hides the end of its arm. The arm of the receiver
// comes after the dish because it stands in front of it.
void satelliteDish(QPainter& p, const QRectF& r, const QColor&) {
    p.setPen(QPen(QColor(110, 110, 115), 2));
    p.drawLine(at(r, 0.55, 0.55), at(r, 0.95, 0.75));
    p.fillRect(part(r, 0.85, 0.6, 0.12, 0.3), QColor(120, 120, 125));
    p.setBrush(QColor(235, 235, 238));
    p.setPen(QPen(QColor(130, 130, 135), 2));
    p.drawEllipse(part(r, 0.02, 0.05, 0.7, 0.85));
    p.setPen(QPen(QColor(90, 90, 95), 2));
    p.drawLine(at(r, 0.37, 0.48), at(r, 0.72, 0.3));
    p.setBrush(QColor(60, 60, 65));
    // Both radii come from the width, which keeps the receiver round when the place isn't square.
    p.drawEllipse(at(r, 0.74, 0.29), r.width() * 0.05, r.width() * 0.05);
}

// A balcony: its floor slab with a white railing of thin bars.
void balcony(QPainter& p, const QRectF& r, const QColor&) {
    p.setPen(QPen(QColor(120, 120, 120), 1));
    p.setBrush(kStone);
    // The slab takes the bottom fifth, and the rails and bars below end at 0.8, on its upper edge.
    p.drawRect(part(r, 0, 0.8, 1, 0.2));
    p.setPen(QPen(kWhite.darker(130), std::max(2.0, r.height() * 0.06)));
    p.drawLine(at(r, 0.0, 0.05), at(r, 1.0, 0.05));
    p.drawLine(at(r, 0.0, 0.05), at(r, 0.0, 0.8));
    p.drawLine(at(r, 1.0, 0.05), at(r, 1.0, 0.8));
    p.setPen(QPen(kWhite.darker(110), std::max(1.5, r.width() * 0.008)));
    // Thirteen bars at fourteenths of the width. The bars at 0 and 1 are left out because the
    // thicker end posts already stand there.
    for (int i = 1; i < 14; ++i) p.drawLine(at(r, i / 14.0, 0.05), at(r, i / 14.0, 0.8));
}

void frontDoor(QPainter& p, const QRectF& r, const QColor& c) {
    // The thick pale pen is the door frame. The rectangle is set in at the sides and top to make
    // room for it, but reaches the bottom, where the door meets its step.
    p.setPen(QPen(QColor(235, 235, 230), std::max(2.0, r.width() * 0.05)));
    p.setBrush(c);
    p.drawRect(part(r, 0.04, 0.02, 0.92, 0.98));
    p.setPen(QPen(c.darker(140), 1.5));
    p.setBrush(c.lighter(110));
    p.drawRect(part(r, 0.18, 0.08, 0.64, 0.3));
    p.drawRect(part(r, 0.18, 0.55, 0.64, 0.38));
    p.setBrush(kGlass);
    // The oval pane spans 0.12 to 0.30 of the height, inside the upper panel, which runs from 0.08
    // to 0.38.
    p.drawEllipse(part(r, 0.3, 0.12, 0.4, 0.18));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(215, 180, 60));
    // The knob takes both radii from the width, since the door is much taller than wide and shares
    // of each side would stretch it.
    p.drawEllipse(at(r, 0.8, 0.47), r.width() * 0.05, r.width() * 0.05);
}

void letterbox(QPainter& p, const QRectF& r, const QColor&) {
    p.setPen(QPen(QColor(140, 110, 30), 1));
    p.setBrush(QColor(220, 185, 70));
    p.drawRoundedRect(r, 2, 2);
    // The slot keeps 76% of the width and 30% of the height: on a 20 by 10 plate it is 15.2 by 3.
    p.fillRect(
        r.adjusted(r.width() * 0.12, r.height() * 0.35, -r.width() * 0.12, -r.height() * 0.35),
        QColor(50, 40, 20));
}

void step(QPainter& p, const QRectF& r, const QColor&) {
    p.setPen(QPen(kStone.darker(140), 1));
    p.setBrush(kStone);
    p.drawRect(r);
    // The darker lower part is the front face of the step, the rest its tread.
    p.fillRect(part(r, 0, 0.6, 1, 0.4), kStone.darker(115));
}

// A flower bed: dark soil and a row of bright flowers on green stalks.
void flowerbed(QPainter& p, const QRectF& r, const QColor&) {
    p.setPen(QPen(QColor(90, 60, 40), 1));
    p.setBrush(QColor(110, 75, 45));
    // The soil goes down first so that the stalks, which start at 0.7, are seen to grow out of it.
    p.drawRoundedRect(part(r, 0, 0.55, 1, 0.45), 4, 4);
    const QColor petals[] = {QColor(230, 60, 80), QColor(250, 200, 40), QColor(180, 80, 200),
                             QColor(250, 130, 40), QColor(245, 245, 245)};
    // One flower for each 12 units of width, but at least 4: a bed 100 wide gets 8, one 30 wide
    // gets 4 instead of 2.
    const int n = std::max(4, int(r.width() / 12));
    for (int i = 0; i < n; ++i) {
        // Each flower stands in the middle of its own slot, and the heads step through three
        // heights. With five petal colours, a pairing of height and colour returns after 15
        // flowers.
        const qreal fx = (i + 0.5) / n, top = 0.12 + 0.12 * (i % 3);
        p.setPen(QPen(QColor(50, 130, 40), 1.5));
        p.drawLine(at(r, fx, 0.7), at(r, fx, top + 0.1));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(70, 150, 50));
        p.drawEllipse(at(r, fx + 0.02, 0.5), r.width() * 0.012, r.height() * 0.06);
        p.setBrush(petals[i % 5]);
        // The radius is at most 45% of a slot, so neighbouring heads don't touch, and at most 15%
        // of the height. A bed of 100 by 40 has slots of 12.5 and gets the smaller of 5.625 and 6.
        const qreal d = std::min(r.width() / n * 0.45, r.height() * 0.15);
        p.drawEllipse(at(r, fx, top + 0.05), d, d);
        p.setBrush(QColor(250, 220, 80));
        p.drawEllipse(at(r, fx, top + 0.05), d * 0.35, d * 0.35);
    }
}

// The last argument picks the elliptical outline. The wrapper exists because the table takes
// painters of three arguments and leafy() has four.
void bush(QPainter& p, const QRectF& r, const QColor& c) {
    leafy(p, r, c, true);
}

// As for bush(), but with the box outline, so that hedges placed side by side meet along straight
// edges.
void hedge(QPainter& p, const QRectF& r, const QColor& c) {
    leafy(p, r, c, false);
}

// The garage's front: a rendered wall and its ribbed up-and-over door.
void garageFront(QPainter& p, const QRectF& r, const QColor& c) {
    p.setPen(QPen(c.darker(140), 1));
    p.setBrush(c);
    p.drawRect(r);
    // The door reaches the ground, and its ribs and handle are measured from the door, not from
    // the garage.
    const QRectF door = part(r, 0.1, 0.18, 0.8, 0.82);
    p.setBrush(QColor(235, 235, 235));
    p.drawRect(door);
    p.setPen(QPen(QColor(180, 180, 180), 1));
    // Nine lines divide the door into ten ribs.
    for (int i = 1; i < 10; ++i) p.drawLine(at(door, 0, i / 10.0), at(door, 1, i / 10.0));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(90, 90, 90));
    p.drawRect(part(door, 0.45, 0.75, 0.1, 0.04));
}

void garageRoof(QPainter& p, const QRectF& r, const QColor&) {
    p.setPen(QPen(QColor(40, 40, 40), 1));
    p.setBrush(QColor(75, 75, 80));
    p.drawRect(part(r, 0, 0.3, 1, 0.7));
    // The paler top overlaps the dark edge by 0.05 of the height and so covers the edge's upper
    // outline.
    p.fillRect(part(r, 0.02, 0.0, 0.96, 0.35), QColor(110, 110, 115));
}

// The top and bottom edges draw together towards the right, as a wall does that leads away from
// the viewer. The tall left edge is the one that meets the garage's front.
void garageSide(QPainter& p, const QRectF& r, const QColor& c) {
    QPainterPath path;
    path.moveTo(at(r, 0, 0.0));
    path.lineTo(at(r, 1, 0.12));
    path.lineTo(at(r, 1, 0.95));
    path.lineTo(at(r, 0, 1.0));
    path.closeSubpath();
    p.setPen(QPen(c.darker(150), 1));
    // Darker than the front, which is given the same base colour, so the corner between them
    // shows.
    p.setBrush(c.darker(118));
    p.drawPath(path);
    // A small side window, a side door with its handle, and the gutter's downpipe at the
    // corner.
    p.setPen(QPen(kWhite.darker(130), 1.5));
    p.setBrush(kGlass);
    p.drawRect(part(r, 0.2, 0.2, 0.6, 0.14));
    p.setBrush(QColor(120, 90, 60));
    p.drawRect(part(r, 0.2, 0.55, 0.55, 0.4));
    knob(p, at(r, 0.65, 0.76), std::max(1.5, r.width() * 0.04));
    // The pipe runs from 0.12 to 0.96, close to the sloping edges of the wall at that point.
    p.setPen(QPen(QColor(90, 90, 95), std::max(2.0, r.width() * 0.08)));
    p.drawLine(at(r, 0.92, 0.12), at(r, 0.92, 0.96));
}

// Tarmac of the drive, widening towards the gate.
void drive(QPainter& p, const QRectF& r, const QColor& c) {
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    // Covers the whole rectangle with straight sides. The widening comes from driveway(), which
    // sets its outline as the clip before calling this.
    p.drawRect(r);
    p.setBrush(c.lighter(112));
    int i = 0;
    // Rows of light specks. Their start moves by 0, 1, 2 and 3 units in turn, which keeps the
    // columns from looking ruled.
    for (qreal y = r.top() + 3; y < r.bottom(); y += 6)
        for (qreal x = r.left() + 2 + (i++ % 4); x < r.right(); x += 9)
            p.drawEllipse(QPointF(x, y), 1, 1);
}

// Fills a plain rectangle, used as it is for the patio and under a curved clip for the garden
// path.
void pavingSlabs(QPainter& p, const QRectF& r, const QColor& c) {
    p.fillRect(r, c);
    p.setPen(QPen(c.darker(135), 1));
    // A slab is 16 wide and 8 high, and odd rows shift by 8, half a slab.
    const qreal s = 16;
    int row = 0;
    for (qreal y = r.top(); y < r.bottom(); y += s / 2, ++row) {
        p.drawLine(QPointF(r.left(), y), QPointF(r.right(), y));
        for (qreal x = r.left() + (row % 2) * s / 2; x < r.right(); x += s)
            p.drawLine(QPointF(x, y), QPointF(x, std::min(y + s / 2, r.bottom())));
    }
}

// A low garden wall of bricks with a stone coping.
void gardenWall(QPainter& p, const QRectF& r, const QColor&) {
    bricks(p, part(r, 0, 0.18, 1, 0.82), kBrick);
    p.setPen(QPen(kStone.darker(140), 1));
    p.setBrush(kStone);
    // The coping overhangs the place by 1% of the width at each end and overlaps the bricks by
    // 0.02 of the height.
    p.drawRect(part(r, -0.01, 0.0, 1.02, 0.2));
}

// The cap and its ball are drawn after the bricks and overlap them in turn, so the post needs no
// exact joints.
void gatepost(QPainter& p, const QRectF& r, const QColor&) {
    bricks(p, part(r, 0.08, 0.12, 0.84, 0.88), kBrick.darker(108));
    p.setPen(QPen(kStone.darker(140), 1));
    p.setBrush(kStone);
    p.drawRect(part(r, 0, 0.05, 1, 0.09));
    p.drawEllipse(part(r, 0.2, 0.0, 0.6, 0.1));
}

// A wooden gate hung between its posts: a frame of two stiles and rails with an arched top,
// spaced palings to see through, a brace rising from the hinge side, black strap hinges on
// the post it swings from and a latch where it closes. `hingeLeft`: hung on its left post.
void hungGate(QPainter& p, const QRectF& r, const QColor& c, bool hingeLeft) {
    // Mirrors a horizontal share for a gate hung on the right: X(0.06) is 0.06 on a left-hung gate
    // and 0.94 on a right-hung one. It suits points, not the left edges of rectangles.
    const auto X = [&](qreal f) { return hingeLeft ? f : 1.0 - f; };
    const qreal w = r.width();
    p.setPen(QPen(c.darker(150), 1));
    p.setBrush(c);
    // One paling for each 11 units of width, at least 4: a gate 88 wide gets 8.
    const int palings = std::max(4, int(w / 11));
    for (int i = 0; i < palings; ++i) {
        const qreal f = (i + 0.5) / palings;
        // The tops follow a sine, from 0.22 near the sides up to 0.06 in the middle, under the
        // arched rail. The feet all stay at 0.93, which is why the height is 0.93 less the top.
        const qreal top = 0.22 - 0.16 * std::sin(3.14159 * f);
        // A paling fills 60% of its slot, centred, and leaves 40% open to see through.
        p.drawRect(part(r, f - 0.3 / palings, top, 0.6 / palings, 0.93 - top));
    }
    // The arched top rail, the middle and bottom rails, the stiles at both ends.
    QPainterPath arch;
    arch.moveTo(at(r, 0.0, 0.2));
    // The control point lies above the gate, but the curve rises just halfway to it: the crest is
    // at (0.2 - 0.12) / 2 = 0.04, a little above the middle palings.
    arch.quadTo(at(r, 0.5, -0.12), at(r, 1.0, 0.2));
    p.setPen(QPen(c.darker(130), std::max(2.5, r.height() * 0.07)));
    // Without this the area under the arch would be filled and hide the palings.
    p.setBrush(Qt::NoBrush);
    p.drawPath(arch);
    p.setPen(QPen(c.darker(150), 1));
    p.setBrush(c.darker(115));
    // Rails and stiles come after the palings, since they lie across the front of them.
    p.drawRect(part(r, 0, 0.5, 1, 0.09));
    p.drawRect(part(r, 0, 0.82, 1, 0.09));
    p.drawRect(part(r, 0, 0.18, 0.06, 0.78));
    p.drawRect(part(r, 0.94, 0.18, 0.06, 0.78));
    p.setPen(QPen(c.darker(130), std::max(2.0, r.height() * 0.06)));
    // The brace starts low at the hinges and ends high at the latch, so it has to be mirrored with
    // them.
    p.drawLine(at(r, X(0.06), 0.84), at(r, X(0.94), 0.56));
    // Strap hinges on the post side, the latch and its handle on the other.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(30, 30, 30));
    // Both heights lie on the two rails, which start at 0.5 and 0.82.
    for (qreal y : {0.52, 0.84}) {
        // A rectangle is placed by its left edge, so the mirrored strap starts at 1 - 0.3 = 0.7.
        // X(0) would give 1 and put it outside the gate.
        const qreal x0 = hingeLeft ? 0.0 : 0.7;
        p.drawRect(part(r, x0, y, 0.3, 0.05));
        p.drawEllipse(at(r, X(0.02), y + 0.025), r.height() * 0.05, r.height() * 0.05);
    }
    // Mirrored by hand like the straps: 0.86 to 0.96 becomes 0.04 to 0.14.
    p.drawRect(part(r, hingeLeft ? 0.86 : 0.04, 0.4, 0.1, 0.06));
    p.drawEllipse(at(r, X(0.88), 0.62), r.height() * 0.045, r.height() * 0.045);
    p.setPen(QPen(QColor(30, 30, 30), std::max(1.5, r.height() * 0.03)));
    p.drawLine(at(r, X(0.88), 0.62), at(r, X(0.88), 0.72));
}

// Fixes the hinge side, so that the function has the signature the table needs.
void gate(QPainter& p, const QRectF& r, const QColor& c) {
    hungGate(p, r, c, true);
}

// The mirrored partner, for the second leaf of a pair that closes in the middle.
void gateRightHinged(QPainter& p, const QRectF& r, const QColor& c) {
    hungGate(p, r, c, false);
}

// A red lawnmower seen from the side, on its wheels.
void lawnmower(QPainter& p, const QRectF& r, const QColor& c) {
    p.setPen(QPen(c.darker(150), 1.5));
    p.setBrush(c);
    QPainterPath deck;
    deck.moveTo(at(r, 0.05, 0.75));
    deck.lineTo(at(r, 0.12, 0.3));
    deck.lineTo(at(r, 0.85, 0.25));
    deck.lineTo(at(r, 0.97, 0.75));
    deck.closeSubpath();
    p.drawPath(deck);
    p.setBrush(QColor(60, 60, 60));
    // The engine's lower edge ends level with the deck's slanting top or just below it, so it
    // seems to sit on the deck.
    p.drawRect(part(r, 0.35, 0.05, 0.3, 0.25));
    p.setBrush(QColor(30, 30, 30));
    for (qreal fx : {0.22, 0.8}) {
        // Centre at 0.8 plus radius 0.19 gives 0.99, so the wheels just stay inside the place.
        // Both radii come from the height to keep them round.
        p.drawEllipse(at(r, fx, 0.8), r.height() * 0.19, r.height() * 0.19);
    }
    p.setBrush(QColor(190, 190, 190));
    // The hubs need the second loop because their colour differs. They go over the wheels.
    for (qreal fx : {0.22, 0.8})
        p.drawEllipse(at(r, fx, 0.8), r.height() * 0.07, r.height() * 0.07);
}

// The mower's handle rising from the back of its deck, the grass box hanging under it.
void mowerHandle(QPainter& p, const QRectF& r, const QColor&) {
    p.setPen(QPen(QColor(40, 90, 40), 1.5));
    p.setBrush(QColor(60, 130, 60));
    QPainterPath box;
    box.moveTo(at(r, 0.0, 0.55));
    box.lineTo(at(r, 0.55, 0.45));
    box.lineTo(at(r, 0.62, 0.9));
    box.lineTo(at(r, 0.0, 1.0));
    box.closeSubpath();
    // The box is painted before the bar, which passes in front of it.
    p.drawPath(box);
    p.setPen(
        QPen(QColor(70, 70, 75), std::max(2.0, r.width() * 0.07), Qt::SolidLine, Qt::RoundCap));
    p.drawLine(at(r, 0.0, 0.95), at(r, 0.85, 0.08));
    p.setPen(
        QPen(QColor(30, 30, 30), std::max(3.0, r.width() * 0.11), Qt::SolidLine, Qt::RoundCap));
    p.drawLine(at(r, 0.72, 0.0), at(r, 1.0, 0.2));
}

// A garden chair of white plastic, seen from the front.
void gardenChair(QPainter& p, const QRectF& r, const QColor& c) {
    // The legs are drawn first, and the seat later hides their upper ends.
    p.setPen(QPen(c.darker(140), std::max(2.0, r.width() * 0.06), Qt::SolidLine, Qt::RoundCap));
    p.drawLine(at(r, 0.15, 0.55), at(r, 0.1, 1.0));
    p.drawLine(at(r, 0.85, 0.55), at(r, 0.9, 1.0));
    p.setPen(QPen(c.darker(140), 1.5));
    p.setBrush(c);
    p.drawRoundedRect(part(r, 0.12, 0.0, 0.76, 0.5), 5, 5);
    p.setPen(QPen(c.darker(125), 1));
    // Three lines at 0.12, 0.24 and 0.36 divide the back, which ends at 0.5.
    for (int i = 1; i < 4; ++i) p.drawLine(at(r, 0.2, i * 0.12), at(r, 0.8, i * 0.12));
    p.setPen(QPen(c.darker(140), 1.5));
    p.drawRoundedRect(part(r, 0.05, 0.48, 0.9, 0.12), 3, 3);
}

void gardenTable(QPainter& p, const QRectF& r, const QColor& c) {
    p.setPen(QPen(c.darker(140), std::max(2.0, r.width() * 0.025), Qt::SolidLine, Qt::RoundCap));
    // The legs start at 0.25, inside the oval top that is painted over them, and spread slightly
    // towards the ground.
    p.drawLine(at(r, 0.12, 0.25), at(r, 0.08, 1.0));
    p.drawLine(at(r, 0.88, 0.25), at(r, 0.92, 1.0));
    p.setPen(QPen(c.darker(140), 1.5));
    p.setBrush(c);
    p.drawEllipse(part(r, 0.0, 0.0, 1.0, 0.35));
}

// The sunshade's striped canopy, open like a shallow umbrella.
void sunshade(QPainter& p, const QRectF& r, const QColor& c) {
    QPainterPath canopy;
    canopy.moveTo(at(r, 0.0, 0.9));
    canopy.quadTo(at(r, 0.15, 0.1), at(r, 0.5, 0.0));
    canopy.quadTo(at(r, 0.85, 0.1), at(r, 1.0, 0.9));
    canopy.closeSubpath();
    p.setPen(QPen(c.darker(150), 1.5));
    // White is the ground colour, and the wedges add the coloured stripes on it.
    p.setBrush(Qt::white);
    p.drawPath(canopy);
    p.save();
    p.setClipPath(canopy);
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    // Four coloured wedges fan out from the peak and leave four white ones between them: the first
    // covers 0 to 1/8 of the lower edge, the next 2/8 to 3/8. They run down to 1.0, past the
    // canopy's edge at 0.9, and the clip trims them.
    for (int i = 0; i < 8; i += 2) {
        QPainterPath wedge;
        wedge.moveTo(at(r, 0.5, 0.0));
        wedge.lineTo(at(r, i / 8.0, 1.0));
        wedge.lineTo(at(r, (i + 1) / 8.0, 1.0));
        wedge.closeSubpath();
        p.drawPath(wedge);
    }
    p.restore();
    // The outline is drawn again because the wedges have covered its inner half.
    p.setPen(QPen(c.darker(150), 1.5));
    p.setBrush(Qt::NoBrush);
    p.drawPath(canopy);
}

void sunshadePole(QPainter& p, const QRectF& r, const QColor&) {
    p.fillRect(part(r, 0.2, 0, 0.6, 1), QColor(200, 200, 200));
    // The pale strip on the left is the light on a round pole.
    p.fillRect(part(r, 0.2, 0, 0.2, 1), QColor(235, 235, 235));
}

// A conservatory's glass front: white frames around tall panes on a low brick wall.
void conservatory(QPainter& p, const QRectF& r, const QColor&) {
    bricks(p, part(r, 0, 0.78, 1, 0.22), kBrick);
    // The glass ends where the brick base begins, and all bars are measured from this part.
    const QRectF g = part(r, 0, 0, 1, 0.78);
    QLinearGradient grad(g.topLeft(), g.bottomRight());
    grad.setColorAt(0, kGlass.lighter(115));
    grad.setColorAt(1, kGlass);
    p.fillRect(g, grad);
    p.setPen(QPen(kWhite, std::max(2.0, r.width() * 0.025)));
    p.setBrush(Qt::NoBrush);
    p.drawRect(g);
    for (int i = 1; i < 4; ++i) p.drawLine(at(g, i / 4.0, 0), at(g, i / 4.0, 1));
    p.drawLine(at(g, 0, 0.3), at(g, 1, 0.3));
    p.setPen(QPen(QColor(255, 255, 255, 150), 2));
    // Each of the four panes is 0.25 wide and gets its own glint, from 0.05 to 0.18 within it, so
    // none crosses a bar.
    for (int i = 0; i < 4; ++i) p.drawLine(at(g, i / 4.0 + 0.05, 0.7), at(g, i / 4.0 + 0.18, 0.4));
}

void conservatoryRoof(QPainter& p, const QRectF& r, const QColor&) {
    QPainterPath path;
    path.moveTo(at(r, 0.0, 1.0));
    path.lineTo(at(r, 0.08, 0.0));
    path.lineTo(at(r, 1.0, 0.0));
    path.lineTo(at(r, 1.0, 1.0));
    path.closeSubpath();
    p.setPen(QPen(kWhite, 2));
    p.setBrush(kGlass.lighter(125));
    p.drawPath(path);
    // The bars lean right by 0.04 towards the top, half the slant of the left edge, on the way to
    // the upright right edge.
    for (int i = 1; i < 8; ++i) p.drawLine(at(r, i / 8.0 + 0.04, 0.0), at(r, i / 8.0, 1.0));
}

// The edges spread towards the right, so that side looks nearer to the viewer.
void conservatorySide(QPainter& p, const QRectF& r, const QColor&) {
    QPainterPath path;
    path.moveTo(at(r, 0, 0.1));
    path.lineTo(at(r, 1, 0.0));
    path.lineTo(at(r, 1, 1.0));
    path.lineTo(at(r, 0, 0.95));
    path.closeSubpath();
    p.setPen(QPen(kWhite, 2));
    p.setBrush(kGlass.darker(108));
    p.drawPath(path);
    p.drawLine(at(r, 0.5, 0.05), at(r, 0.5, 0.97));
    p.fillRect(part(r, 0, 0.78, 1, 0.2), kBrick.darker(110));
}

// A wooden garden shed: planks, a door and a small window.
void shed(QPainter& p, const QRectF& r, const QColor& c) {
    p.setPen(QPen(c.darker(150), 1));
    p.setBrush(c);
    p.drawRect(r);
    // Planks are 6 wide. The first line is one plank in, as the outline already marks the left
    // edge.
    for (qreal x = r.left() + 6; x < r.right(); x += 6)
        p.drawLine(QPointF(x, r.top()), QPointF(x, r.bottom()));
    p.setBrush(c.darker(125));
    // The door reaches the ground and, like the window, is painted over the plank lines.
    p.drawRect(part(r, 0.55, 0.25, 0.35, 0.75));
    p.setBrush(kGlass);
    p.setPen(QPen(kWhite, 2));
    p.drawRect(part(r, 0.1, 0.25, 0.3, 0.25));
}

void shedRoof(QPainter& p, const QRectF& r, const QColor& c) {
    QPainterPath path;
    path.moveTo(at(r, 0.0, 1.0));
    path.lineTo(at(r, 0.5, 0.0));
    path.lineTo(at(r, 1.0, 1.0));
    path.closeSubpath();
    p.setPen(QPen(c.darker(150), 1.5));
    p.setBrush(c);
    p.drawPath(path);
}

// A wooden panel fence.
void fence(QPainter& p, const QRectF& r, const QColor& c) {
    p.setPen(QPen(c.darker(150), 1));
    p.setBrush(c);
    // One panel for each 40 units of width, at least 2: a fence 200 wide gets 5.
    const int panels = std::max(2, int(r.width() / 40));
    for (int i = 0; i < panels; ++i) {
        // The cast matters: whole-number division would put every panel at 0.
        const QRectF panel = part(r, qreal(i) / panels, 0.1, 1.0 / panels, 0.9);
        p.drawRect(panel);
        for (int k = 1; k < 5; ++k) p.drawLine(at(panel, 0, k / 5.0), at(panel, 1, k / 5.0));
    }
    p.setBrush(c.darker(120));
    // One post more than there are panels, each centred on a joint, so the end posts stick out by
    // 1% of the width. The panels start 0.1 lower, which leaves the posts standing taller.
    for (int i = 0; i <= panels; ++i) p.drawRect(part(r, qreal(i) / panels - 0.01, 0.0, 0.02, 1.0));
}

// A broad tree filling its place: a full crown of leafy clumps down to a short trunk that
// flares into its roots on the grass.
void tree(QPainter& p, const QRectF& r, const QColor&) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    QPainterPath trunk;
    trunk.moveTo(at(r, 0.38, 1.0));
    trunk.quadTo(at(r, 0.44, 0.9), at(r, 0.44, 0.6));
    trunk.lineTo(at(r, 0.56, 0.6));
    trunk.quadTo(at(r, 0.56, 0.9), at(r, 0.62, 1.0));
    trunk.closeSubpath();
    p.setPen(QPen(kWood.darker(150), 1.5));
    p.setBrush(kWood.darker(110));
    // The trunk reaches up to 0.6, well behind the crown that is painted over it down to about
    // 0.83.
    p.drawPath(trunk);
    // The crown: one rounded mass and clumps along its edge, darker below.
    const QRectF crown = part(r, 0.0, 0.0, 1.0, 0.86);
    QLinearGradient g(crown.topLeft(), crown.bottomLeft());
    g.setColorAt(0, kLeaves.lighter(125));
    g.setColorAt(1, kLeaves.darker(115));
    p.setPen(QPen(kLeaves.darker(150), 1.5));
    p.setBrush(g);
    p.drawRoundedRect(crown.adjusted(r.width() * 0.03, r.height() * 0.03, -r.width() * 0.03,
                                     -r.height() * 0.03),
                      r.width() * 0.3, r.height() * 0.25);
    p.setPen(Qt::NoPen);
    const QPointF clumps[] = {{0.2, 0.15}, {0.5, 0.1},  {0.8, 0.15}, {0.12, 0.42}, {0.88, 0.42},
                              {0.2, 0.7},  {0.5, 0.74}, {0.8, 0.7},  {0.5, 0.42}};
    for (const QPointF& k : clumps) {
        // Higher clumps are lighter. A clump at 0.42 gets 105 + 11 = 116 and one at 0.74 gets 105
        // + 5 = 110, as the fraction is dropped.
        p.setBrush(kLeaves.lighter(105 + int(20 * (1 - k.y()))));
        p.drawEllipse(at(r, k.x(), k.y()), r.width() * 0.19, r.height() * 0.13);
    }
    p.setBrush(kLeaves.lighter(150));
    // The highlights wait for a second pass, or a later clump could cover those of its neighbour.
    // They sit up and left of each centre.
    for (const QPointF& k : clumps)
        p.drawEllipse(at(r, k.x() - 0.04, k.y() - 0.03), r.width() * 0.05, r.height() * 0.03);
    p.restore();
}

// A tree to climb: its trunk and four strong branches, two on each side, under a crown of
// leaves behind them; the children stand on the lower branches and hold the upper ones.
void climbingTree(QPainter& p, const QRectF& r, const QColor&) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(Qt::NoPen);
    for (const QPointF& k : {QPointF(0.3, 0.25), QPointF(0.7, 0.2), QPointF(0.5, 0.12),
                             QPointF(0.2, 0.5), QPointF(0.8, 0.45), QPointF(0.5, 0.4)}) {
        // Lighter towards the top: a clump at 0.12 gets 122, one at 0.5 gets 112. The foliage
        // comes first so that trunk and branches stay visible before it.
        p.setBrush(kLeaves.lighter(100 + int(25 * (1 - k.y()))));
        p.drawEllipse(at(r, k.x(), k.y()), r.width() * 0.26, r.height() * 0.2);
    }
    const QColor bark = kWood.darker(115);
    p.setBrush(bark);
    p.setPen(QPen(bark.darker(140), 1.5));
    QPainterPath trunk;
    trunk.moveTo(at(r, 0.43, 1.0));
    trunk.lineTo(at(r, 0.47, 0.06));
    trunk.lineTo(at(r, 0.53, 0.06));
    trunk.lineTo(at(r, 0.57, 1.0));
    trunk.closeSubpath();
    p.drawPath(trunk);
    // Branches are 3.5% of the height thick, 7 at a height of 200, and never below 4.
    const qreal thick = std::max(4.0, r.height() * 0.035);
    // The branch points are shared through HouseShapes.h, and the children's places in
    // art/HouseSentenceArt.cpp fit them. The tree there is 2970 high, and under the middle of the
    // boy the lower left branch lies at about 0.549, which is 1630, just where his place ends (600
    // + 1030). Moving a branch leaves the children in the air.
    for (const auto& [from, to] : climbingBranches()) {
        // Two strokes make an outlined branch: the dark one is 2 thicker and shows as a rim of 1
        // on each side.
        p.setPen(QPen(bark.darker(140), thick + 2, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(at(r, from.x(), from.y()), at(r, to.x(), to.y()));
        p.setPen(QPen(bark, thick, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(at(r, from.x(), from.y()), at(r, to.x(), to.y()));
    }
    p.restore();
}

// A front door standing half open into the dim hall: hinged at the right of its doorway, its
// free edge with the handle swung out towards the viewer at the middle of the doorway.
void halfOpenDoor(QPainter& p, const QRectF& r, const QColor& c) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(QPen(QColor(235, 235, 230), std::max(2.0, r.width() * 0.05)));
    p.setBrush(QColor(95, 80, 70));
    p.drawRect(r);
    // The floor of the hall, painted before the door so that the door covers part of it.
    p.fillRect(part(r, 0.03, 0.75, 0.94, 0.24), QColor(150, 110, 75));
    QPainterPath door;
    door.moveTo(at(r, 1.0, 0.0));
    // The free edge lies at 0.5 - 0.06 = 0.44 and runs from -0.03 to 1.03, taller than the hinge
    // edge on the right. That makes it look nearer, and it means the door sticks out of its place
    // by 3% above and below.
    door.lineTo(at(r, kDoorHandle.x() - 0.06, -0.03));
    door.lineTo(at(r, kDoorHandle.x() - 0.06, 1.03));
    door.lineTo(at(r, 1.0, 1.0));
    door.closeSubpath();
    p.setPen(QPen(c.darker(150), 1.5));
    p.setBrush(c);
    p.drawPath(door);
    p.setBrush(c.darker(120));
    p.drawRect(part(r, kDoorHandle.x() - 0.06, -0.03, 0.05, 1.06));  // its free edge
    p.setBrush(QColor(215, 180, 60));
    p.setPen(QPen(QColor(150, 120, 30), 1));
    // The knob sits on the shared handle point, which the sentence picture also gives for the
    // woman's hand. The door's free edge is derived from the same point, so all three move
    // together.
    p.drawEllipse(at(r, kDoorHandle.x(), kDoorHandle.y()), r.width() * 0.045, r.width() * 0.045);
    p.restore();
}

// The watering can tipped forward in a hand that holds its top handle, the water pouring from
// its rose in a shower.
void wateringCanPouring(QPainter& p, const QRectF& r, const QColor& c) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    // The point in the hand. It has to stay put while the can turns, so it is the centre of the
    // rotation.
    const QPointF grip = at(r, kCanHandle.x(), kCanHandle.y());
    QTransform tilt;
    // The step added last acts first on a point: the grip goes to the origin, the can turns by 24
    // degrees, and the grip goes back. With y pointing down the turn is clockwise, which dips the
    // spout on the right.
    tilt.translate(grip.x(), grip.y());
    tilt.rotate(24);
    tilt.translate(-grip.x(), -grip.y());
    // The water is drawn before the tilt is applied, so that it falls straight down. Its starting
    // point must therefore be worked out by hand from the tilted rose.
    const QPointF rose = tilt.map(at(r, 0.84, 0.33));
    p.setPen(QPen(QColor(90, 160, 230), std::max(1.5, r.width() * 0.015), Qt::DotLine));
    // Five streams leave the rose between -0.04 and 0.04 of the width beside its centre and land
    // between -0.02 and 0.10, so they spread and drift forward.
    for (int i = 0; i < 5; ++i)
        p.drawLine(rose + QPointF(r.width() * 0.02 * (i - 2), 0),
                   QPointF(rose.x() + r.width() * (0.03 * i - 0.02), r.bottom()));
    // The second argument adds the tilt to the painter's current transform. Replacing it would
    // lose any scaling or offset the caller has set.
    p.setTransform(tilt, true);
    p.setPen(QPen(c.darker(150), 1.5));
    p.setBrush(c);
    p.drawRoundedRect(part(r, 0.1, 0.35, 0.45, 0.4), 4, 4);
    QPainterPath spout;
    spout.moveTo(at(r, 0.5, 0.6));
    spout.lineTo(at(r, 0.8, 0.3));
    spout.lineTo(at(r, 0.84, 0.36));
    spout.lineTo(at(r, 0.52, 0.7));
    spout.closeSubpath();
    p.drawPath(spout);
    p.setBrush(c.darker(120));
    p.drawEllipse(at(r, 0.84, 0.33), r.width() * 0.045, r.height() * 0.06);  // the rose
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(c.darker(130), std::max(2.0, r.width() * 0.04)));
    // Angles count in sixteenths of a degree, so this is the upper half of an ellipse. Its top is
    // at (0.32, 0.15), next to kCanHandle at (0.32, 0.16), and must stay there for the hand to
    // meet the handle.
    p.drawArc(part(r, 0.12, 0.15, 0.4, 0.45), 0, 180 * 16);
    p.restore();
}

// A swing frame with one seat on its ropes.
void swing(QPainter& p, const QRectF& r, const QColor& c) {
    const qreal t = std::max(3.0, r.width() * 0.035);
    p.setPen(QPen(c, t, Qt::SolidLine, Qt::RoundCap));
    // Each pair of legs meets at a height of 0.04, at 0.14 and 0.86 of the width, and the crossbar
    // runs a little past both joints.
    p.drawLine(at(r, 0.02, 1.0), at(r, 0.14, 0.04));
    p.drawLine(at(r, 0.26, 1.0), at(r, 0.14, 0.04));
    p.drawLine(at(r, 0.98, 1.0), at(r, 0.86, 0.04));
    p.drawLine(at(r, 0.74, 1.0), at(r, 0.86, 0.04));
    p.drawLine(at(r, 0.1, 0.04), at(r, 0.9, 0.04));
    p.setPen(QPen(QColor(90, 80, 60), 1.5));
    p.drawLine(at(r, 0.38, 0.05), at(r, 0.38, 0.75));
    p.drawLine(at(r, 0.62, 0.05), at(r, 0.62, 0.75));
    // The seat is wider than the distance between the ropes and covers their lower ends.
    p.fillRect(part(r, 0.33, 0.74, 0.34, 0.06), QColor(200, 60, 50));
}

// Rolling green hills, far ones paler.
void hills(QPainter& p, const QRectF& r, const QColor& c) {
    p.save();
    // The far crests rise above the place, to about -0.055, and would otherwise spill over what
    // lies behind the hills.
    p.setClipRect(r);
    p.setPen(Qt::NoPen);
    for (int layer = 0; layer < 2; ++layer) {
        QPainterPath path;
        // The far hills rise to the shore, the near ones lower down.
        const qreal top = layer == 0 ? -0.08 : 0.35;
        path.moveTo(r.left(), r.bottom());
        const int bumps = 3;
        path.lineTo(at(r, 0, top + 0.2));
        for (int i = 0; i < bumps; ++i) {
            const qreal x0 = qreal(i) / bumps, x1 = (i + 1.0) / bumps;
            // A crest lies halfway between the humps' feet and the control point. For the near
            // hills that is (0.55 + 0.2) / 2 = 0.375, and every second hump is lower. Their
            // control points are moved right by 0.1, so their crests don't hide those of the far
            // hills exactly.
            path.quadTo(at(r, (x0 + x1) / 2 + (layer ? 0.1 : 0), top - 0.15 + 0.1 * (i % 2)),
                        at(r, x1, top + 0.2));
        }
        path.lineTo(r.right(), r.bottom());
        path.closeSubpath();
        p.setBrush(layer == 0 ? c.lighter(118) : c);
        p.drawPath(path);
    }
    p.restore();
}

void lawn(QPainter& p, const QRectF& r, const QColor& c) {
    shaded(p, r, c);
    p.setPen(QPen(c.darker(130), 1));
    int i = 0;
    for (qreal y = r.top() + 6; y < r.bottom(); y += 9)
        for (qreal x = r.left() + 4 + (i++ % 2) * 5; x < r.right(); x += 11) {
            // Two strokes from one foot make a small V, a tuft of grass.
            p.drawLine(QPointF(x, y), QPointF(x - 2, y - 4));
            p.drawLine(QPointF(x, y), QPointF(x + 2, y - 4));
        }
}

void sky(QPainter& p, const QRectF& r, const QColor& c) {
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    // Deeper blue above, fading to a paler tone at the lower edge.
    g.setColorAt(0, c.darker(108));
    g.setColorAt(1, c.lighter(112));
    p.fillRect(r, g);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 230));
    for (const QPointF& f : {QPointF(0.06, 0.35), QPointF(0.33, 0.25), QPointF(0.78, 0.4)}) {
        const QPointF c0 = at(r, f.x(), f.y());
        // The clouds take their size from the height alone, so a wide sky doesn't stretch them. A
        // height of 100 gives 18, and the main puff is then 79.2 wide and 36 high.
        const qreal d = r.height() * 0.18;
        p.drawEllipse(c0, d * 2.2, d);
        p.drawEllipse(c0 + QPointF(d * 1.2, -d * 0.5), d * 1.3, d);
        p.drawEllipse(c0 + QPointF(-d * 1.1, -d * 0.3), d, d * 0.8);
    }
}

void sea(QPainter& p, const QRectF& r, const QColor& c) {
    shaded(p, r, c);
    p.setPen(QPen(c.lighter(140), 1.2));
    int i = 0;
    for (qreal y = r.top() + 5; y < r.bottom(); y += 7, ++i)
        for (qreal x = r.left() + (i % 2) * 12; x < r.right(); x += 24)
            p.drawArc(QRectF(x, y, 10, 5), 0, 180 * 16);
}

// The garden path from the doorstep down to the gate: a narrow paved strip with its edging
// stones, curving away to the right across the lawn, grass on both sides.
void path(QPainter& p, const QRectF& r, const QColor& c) {
    QPainterPath shape;
    // The outline runs down the right edge, across the foot and back up the left. The path is 0.36
    // of the width at the doorstep and 0.15 at the gate, which also leads the eye round the bend.
    shape.moveTo(at(r, 0.16, 0.0));
    shape.lineTo(at(r, 0.52, 0.0));
    shape.cubicTo(at(r, 0.54, 0.35), at(r, 0.8, 0.45), at(r, 0.93, 0.62));
    shape.lineTo(at(r, 0.93, 1.0));
    shape.lineTo(at(r, 0.78, 1.0));
    shape.cubicTo(at(r, 0.6, 0.75), at(r, 0.22, 0.6), at(r, 0.16, 0.0));
    shape.closeSubpath();
    p.save();
    p.setClipPath(shape);
    // The slabs are laid over the full rectangle, and the clip keeps those on the path.
    pavingSlabs(p, r, c);
    p.restore();
    p.setPen(QPen(c.darker(170), std::max(2.0, r.width() * 0.012)));
    // The edging is drawn over the finished slabs, so a brush here would paint them out.
    p.setBrush(Qt::NoBrush);
    p.drawPath(shape);
}

// The drive, narrow at the garage and widening towards the gate.
void driveway(QPainter& p, const QRectF& r, const QColor& c) {
    QPainterPath shape;
    // The top is 0.72 of the width and the bottom all of it. The tarmac from drive() is cut to
    // this outline.
    shape.moveTo(at(r, 0.14, 0.0));
    shape.lineTo(at(r, 0.86, 0.0));
    shape.lineTo(at(r, 1.0, 1.0));
    shape.lineTo(at(r, 0.0, 1.0));
    shape.closeSubpath();
    p.save();
    p.setClipPath(shape);
    drive(p, r, c);
    p.restore();
    // Parked on the drive, facing the gate: a car seen from the front.
    const QRectF car = part(r, 0.3, 0.3, 0.4, 0.58);
    p.setPen(QPen(QColor(40, 40, 40), 1.5));
    p.setBrush(QColor(30, 30, 30));
    // The tyres come first and the body, which ends at 0.84, hides their tops. What shows is the
    // part below it.
    p.drawRoundedRect(part(car, 0.04, 0.8, 0.18, 0.2), 2, 2);
    p.drawRoundedRect(part(car, 0.78, 0.8, 0.18, 0.2), 2, 2);
    const QColor paint(200, 40, 40);
    p.setBrush(paint.darker(110));
    QPainterPath cab;
    cab.moveTo(at(car, 0.2, 0.45));
    cab.lineTo(at(car, 0.28, 0.05));
    cab.lineTo(at(car, 0.72, 0.05));
    cab.lineTo(at(car, 0.8, 0.45));
    cab.closeSubpath();
    p.drawPath(cab);
    QPainterPath screen;
    screen.moveTo(at(car, 0.27, 0.42));
    screen.lineTo(at(car, 0.32, 0.12));
    screen.lineTo(at(car, 0.68, 0.12));
    screen.lineTo(at(car, 0.73, 0.42));
    screen.closeSubpath();
    p.setBrush(kGlass);
    p.drawPath(screen);
    p.setBrush(paint);
    // The body starts at 0.42 and covers the lower edge of the cab, which ends at 0.45, so the two
    // join without a seam.
    p.drawRoundedRect(part(car, 0.0, 0.42, 1.0, 0.42), 4, 4);
    p.setBrush(QColor(250, 240, 180));
    p.drawEllipse(part(car, 0.06, 0.5, 0.16, 0.13));
    p.drawEllipse(part(car, 0.78, 0.5, 0.16, 0.13));
    p.setBrush(QColor(250, 220, 60));
    p.drawRect(part(car, 0.36, 0.66, 0.28, 0.1));
    p.setPen(QPen(QColor(60, 60, 60), 1));
    for (int i = 0; i < 3; ++i)
        p.drawLine(at(car, 0.3, 0.52 + 0.04 * i), at(car, 0.7, 0.52 + 0.04 * i));
}

// A green watering can, its spout to the right, water falling from the rose.
void wateringCan(QPainter& p, const QRectF& r, const QColor& c) {
    p.setPen(QPen(c.darker(150), 1.5));
    p.setBrush(c);
    // Body, spout and handle have the same shares as in wateringCanPouring(), so a change to the
    // can's form belongs in both.
    p.drawRoundedRect(part(r, 0.1, 0.35, 0.45, 0.4), 4, 4);
    QPainterPath spout;
    spout.moveTo(at(r, 0.5, 0.6));
    spout.lineTo(at(r, 0.8, 0.3));
    spout.lineTo(at(r, 0.84, 0.36));
    spout.lineTo(at(r, 0.52, 0.7));
    spout.closeSubpath();
    p.drawPath(spout);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(c.darker(130), std::max(2.0, r.width() * 0.04)));
    p.drawArc(part(r, 0.12, 0.15, 0.4, 0.45), 0, 180 * 16);
    p.setPen(QPen(QColor(90, 160, 230), 1.5, Qt::DotLine));
    for (int i = 0; i < 4; ++i)
        p.drawLine(at(r, 0.84 + 0.03 * i, 0.38), at(r, 0.86 + 0.04 * i, 0.95));
}

// A garden hose held out, its spray of water arcing away.
void hose(QPainter& p, const QRectF& r, const QColor& c) {
    p.setPen(QPen(c, std::max(2.0, r.height() * 0.06), Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    QPainterPath pipe;
    pipe.moveTo(at(r, 0.0, 0.95));
    // The hose ends at (0.22, 0.35), the point that the sentence picture in
    // art/HouseSentenceArt.cpp places in the man's hand.
    pipe.cubicTo(at(r, 0.1, 0.6), at(r, 0.05, 0.4), at(r, 0.22, 0.35));
    p.drawPath(pipe);
    p.setPen(QPen(QColor(90, 160, 230), 1.5));
    for (int i = 0; i < 5; ++i) {
        QPainterPath spray;
        spray.moveTo(at(r, 0.24, 0.34));
        // Each jet starts just beyond the nozzle. The higher its arc, the nearer it lands: the
        // first comes down at 0.75 of the width, the last at 0.95.
        spray.quadTo(at(r, 0.6, 0.0 + 0.05 * i), at(r, 0.75 + 0.05 * i, 0.95));
        p.drawPath(spray);
    }
}

// An open doorway: the white frame and the dim hall behind it.
void doorway(QPainter& p, const QRectF& r, const QColor&) {
    p.setPen(QPen(QColor(235, 235, 230), std::max(2.0, r.width() * 0.05)));
    p.setBrush(QColor(95, 80, 70));
    p.drawRect(r);
    p.fillRect(part(r, 0.03, 0.75, 0.94, 0.24), QColor(150, 110, 75));
}

// The sound of a knock: three short arcs opening away from the knuckles at the left.
void knock(QPainter& p, const QRectF& r, const QColor& c) {
    p.setPen(QPen(c, std::max(1.5, r.width() * 0.08), Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    for (int i = 0; i < 3; ++i) {
        // The radii are 0.35, 0.65 and 0.95 of the width, so the widest arc still ends inside the
        // right edge.
        const qreal d = r.width() * (0.35 + 0.3 * i);
        // The circles are centred on the middle of the left edge, and each arc spans 80 degrees,
        // from 40 below the horizontal to 40 above, in sixteenths of a degree.
        p.drawArc(QRectF(r.left() - d, r.center().y() - d, 2 * d, 2 * d), -40 * 16, 80 * 16);
    }
}

// The house's front wall, rendered and painted.
void frontWall(QPainter& p, const QRectF& r, const QColor& c) {
    shaded(p, r, c);
    p.setPen(QPen(c.darker(125), 1));
    // The border follows the shading so that it isn't covered by it.
    p.drawRect(r);
}

}  // namespace

// The way in to the painters above, which are private to this namespace. A new shape needs an
// entry here before its name can be found in the table.
ShapeTable houseShapes() {
    // The names are the strings that the art files pass to shape(), so both sides must be changed
    // together. Two are easily mixed up: "house drive" is a plain rectangle of tarmac, "house
    // driveway" the widening drive with its car.
    const std::pair<const char*, Painter> named[] = {
        {"house window", &window},
        {"house windowsill", &sill},
        {"house roof", &roof},
        {"house sloping roof", &slopingRoof},
        {"house chimney", &chimney},
        {"house aerial", &aerial},
        {"house skylight", &skylight},
        {"house satellite dish", &satelliteDish},
        {"house balcony", &balcony},
        {"house front door", &frontDoor},
        {"house letterbox", &letterbox},
        {"house doorstep", &step},
        {"house flowerbed", &flowerbed},
        {"house bush", &bush},
        {"house hedge", &hedge},
        {"house garage front", &garageFront},
        {"house garage roof", &garageRoof},
        {"house garage side", &garageSide},
        {"house drive", &drive},
        {"house paving", &pavingSlabs},
        {"house garden wall", &gardenWall},
        {"house gatepost", &gatepost},
        {"house gate", &gate},
        {"house gate hinged right", &gateRightHinged},
        {"house lawnmower", &lawnmower},
        {"house mower handle", &mowerHandle},
        {"house garden chair", &gardenChair},
        {"house garden table", &gardenTable},
        {"house sunshade", &sunshade},
        {"house sunshade pole", &sunshadePole},
        {"house conservatory", &conservatory},
        {"house conservatory roof", &conservatoryRoof},
        {"house conservatory side", &conservatorySide},
        {"house shed", &shed},
        {"house shed roof", &shedRoof},
        {"house fence", &fence},
        {"house tree", &tree},
        {"house climbing tree", &climbingTree},
        {"house door half open", &halfOpenDoor},
        {"house watering can pouring", &wateringCanPouring},
        {"house swing", &swing},
        {"house hills", &hills},
        {"house lawn", &lawn},
        {"house front wall", &frontWall},
        {"house sky", &sky},
        {"house watering can", &wateringCan},
        {"house hose", &hose},
        {"house doorway", &doorway},
        {"house knock", &knock},
        {"house sea", &sea},
        {"house path", &path},
        {"house driveway", &driveway},
    };
    ShapeTable t;
    // The names are plain ASCII, for which the Latin-1 conversion is exact.
    for (const auto& [name, painter] : named) t.emplace(QString::fromLatin1(name), painter);
    return t;
}

}  // namespace tam::content
