/*
 * Paints the people of the Jobs 3 page and their tools, one function for each shape name, gathered
 * in a table by jobs3Shapes(). A function draws into the rectangle it is given, mostly by shares
 * of its size, and ignores the colour argument. Painting order is depth: scenery first, then the
 * person, then what is worn or held, placed from the PersonPoints that painting the person
 * returns. Where a hand must reach an exact spot, the points are measured first, the hand is set
 * in the look, and only then is the person painted.
 */
#include <QPainterPath>

#include "content/kit/ShapeKit.h"
#include "topics/home/jobs/art/JobsShapes.h"

namespace tam::content {

using namespace jobs;

namespace {

using Pose = PersonLook::Pose;

// The tall dark helmet of a British policeman, its badge in front.
void custodianHelmet(QPainter& p, const QRectF& hd) {
    // Pen and brush are put back at the end, so the caller's later drawing doesn't inherit the
    // helmet's colours.
    p.save();
    p.setPen(QPen(QColor(10, 10, 30), 1));
    p.setBrush(QColor(25, 30, 60));
    QPainterPath dome;
    // The rim lies 0.3 of the head's height below its top and juts out 5% of its width on each
    // side; the crown rises 0.75 above. For a head 40 by 40 with its top at y 100, the rim is at
    // 112, 44 wide, and the crown at 70.
    dome.moveTo(hd.left() - hd.width() * 0.05, hd.top() + hd.height() * 0.3);
    // The control point is level with the crown, so both curves arrive there flat and meet without
    // a peak.
    dome.quadTo(hd.left(), hd.top() - hd.height() * 0.75, hd.center().x(),
                hd.top() - hd.height() * 0.75);
    dome.quadTo(hd.right(), hd.top() - hd.height() * 0.75, hd.right() + hd.width() * 0.05,
                hd.top() + hd.height() * 0.3);
    // Draws the straight rim from the right end back to the left.
    dome.closeSubpath();
    p.drawPath(dome);
    p.setBrush(QColor(220, 220, 230));
    // Both radii come from the head's width, which keeps the badge round whatever the head's
    // proportions.
    p.drawEllipse(QPointF(hd.center().x(), hd.top() - hd.height() * 0.15), hd.width() * 0.14,
                  hd.width() * 0.14);
    p.restore();
}

}  // namespace

ShapeTable jobs3Shapes() {
    // The keys must match, letter for letter, the names used in jobs3Art and jobs3SentenceArt.
    // Assigning through [] means that a repeated key would quietly replace the earlier painter.
    ShapeTable t;
    t[QStringLiteral("job actress")] = [](QPainter& p, const QRectF& r, const QColor&) {
        // The stage and its red curtains.
        p.save();
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(150, 100, 60));
        p.drawRect(part(r, 0.0, 0.88, 1.0, 0.12));
        p.setBrush(QColor(180, 20, 40));
        // The curtains reach down to 0.9 while the stage begins at 0.88, so their hems overlap the
        // boards. The right one ends at the edge: 0.82 + 0.18 = 1.
        for (qreal x : {0.0, 0.82}) p.drawRect(part(r, x, 0.0, 0.18, 0.9));
        p.drawRect(part(r, 0.0, 0.0, 1.0, 0.08));
        p.restore();
        // Ends at 0.62 + 0.2 = 0.82, just where the right curtain begins.
        glyphIn(p, part(r, 0.62, 0.12, 0.2, 0.2), "🎭");  // the masks of theatre
        PersonLook l = woman(QColor(240, 200, 60), QColor(230, 180, 40));
        l.pose = Pose::Wave;
        l.hair = QColor(150, 40, 30);
        // Painted last, so that she stands in front of the stage and curtains. The look must be
        // complete by now, since it is what figure() draws from.
        figure(p, r, l, 0.44, 0.12, 0.94);
    };
    t[QStringLiteral("job nurse")] = [](QPainter& p, const QRectF& r, const QColor&) {
        PersonLook l = woman(QColor(120, 180, 230), QColor(110, 170, 220));
        l.apron = true;
        const PersonPoints at = figure(p, r, l, 0.42, 0.08);
        p.save();
        const QRectF hd = at.head;
        p.setPen(QPen(QColor(190, 190, 190), 1));
        p.setBrush(QColor(252, 252, 252));  // her cap with its red cross
        // Runs from 0.2 of the head's height above its top to 0.12 below, so the cap sits over the
        // hair rather than floating on it.
        p.drawRect(QRectF(hd.left() + hd.width() * 0.1, hd.top() - hd.height() * 0.2,
                          hd.width() * 0.8, hd.height() * 0.32));
        // Without a pen the two bars merge into one cross; an outline would show where they
        // overlap.
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(220, 30, 30));
        // The middle of the cap: -0.2 + 0.32 / 2 = -0.04 of the head's height. The cross moves
        // with the cap only if this is changed too.
        const QPointF c(hd.center().x(), hd.top() - hd.height() * 0.04);
        p.drawRect(QRectF(c.x() - hd.width() * 0.05, c.y() - hd.height() * 0.12, hd.width() * 0.1,
                          hd.height() * 0.24));
        p.drawRect(QRectF(c.x() - hd.width() * 0.12, c.y() - hd.height() * 0.05, hd.width() * 0.24,
                          hd.height() * 0.1));
        p.restore();
        // Things in the right hand are shifted by plus x and those in the left by minus x, so both
        // move outwards, away from the body.
        glyphAt(p,
                QPointF(at.rightHand.x() + r.width() * 0.12, at.rightHand.y() - r.height() * 0.04),
                r.height() * 0.14, "💉");  // a syringe
        glyphAt(p, QPointF(at.leftHand.x() - r.width() * 0.08, at.leftHand.y() - r.height() * 0.02),
                r.height() * 0.12, "🩹");  // a plaster
    };
    t[QStringLiteral("job waitress")] = [](QPainter& p, const QRectF& r, const QColor&) {
        PersonLook l = woman(QColor(40, 40, 45), QColor(35, 35, 40));
        l.apron = true;
        l.hair = QColor(200, 150, 70);
        const PersonPoints at = figure(p, r, l, 0.4, 0.2);
        // Comes after the figure, so the tray lies over the hand that carries it.
        tray(p, QPointF(at.rightHand.x() + r.width() * 0.1, at.rightHand.y()), r.width() * 0.5,
             "☕🍰");  // coffee and cake
        p.save();
        p.setPen(QPen(QColor(150, 150, 150), 1));
        p.setBrush(QColor(252, 252, 240));  // her notepad
        // The pad's lower edge is level with the hand and its right edge stops 0.03 of the width
        // short of it. In a 100 by 100 rectangle with the hand at (30, 60), it covers x 14 to 27
        // and y 50 to 60.
        p.drawRect(QRectF(at.leftHand.x() - r.width() * 0.16, at.leftHand.y() - r.height() * 0.1,
                          r.width() * 0.13, r.height() * 0.1));
        p.restore();
    };
    t[QStringLiteral("job laundress")] = [](QPainter& p, const QRectF& r, const QColor&) {
        // The washing line with clothes pegged on it.
        p.save();
        // The post is 3 wide and centred on its line, so setting it 3 in from the right edge keeps
        // its full width inside the rectangle.
        p.setPen(QPen(QColor(110, 80, 50), 3));
        p.drawLine(QPointF(r.right() - 3, r.top() + r.height() * 0.08),
                   QPointF(r.right() - 3, r.bottom() - 2));
        p.setPen(QPen(QColor(90, 90, 90), 1));
        // The line hangs at 0.1 of the height, a little below the top of the post at 0.08. The
        // clothes below are fitted to a box whose top is also 0.1, so move them together.
        p.drawLine(QPointF(r.left() + r.width() * 0.3, r.top() + r.height() * 0.1),
                   QPointF(r.right() - 3, r.top() + r.height() * 0.1));
        p.restore();
        glyphIn(p, part(r, 0.42, 0.1, 0.5, 0.22),
                "👕👖🧦");
        glyphIn(p, part(r, 0.6, 0.74, 0.34, 0.24), "🧺");  // the basket of washing
        PersonLook l = woman(QColor(110, 160, 110), QColor(90, 130, 150));
        l.apron = true;
        l.pose = Pose::Wave;
        l.hair = QColor(110, 70, 40);
        // After the washing and the basket, so she stands in front of both.
        figure(p, r, l, 0.3, 0.1);
    };
    t[QStringLiteral("job lecturer")] = [](QPainter& p, const QRectF& r, const QColor&) {
        // The screen behind her with a chart on it, and her lectern.
        p.save();
        p.setPen(QPen(QColor(120, 120, 125), 1));
        p.setBrush(QColor(250, 250, 250));
        // Kept in a variable because the chart is fitted inside the same rectangle, 4 in from each
        // side to leave the border clear.
        const QRectF screen = part(r, 0.45, 0.04, 0.53, 0.46);
        p.drawRect(screen);
        p.restore();
        glyphIn(p, screen.adjusted(4, 4, -4, -4), "📊");
        PersonLook l = woman(QColor(150, 40, 60), QColor(60, 60, 70));
        l.glasses = true;
        l.hair = QColor(70, 50, 40);
        figure(p, r, l, 0.24, 0.08);
        // The lectern is painted after the lecturer so that it hides part of her and seems to
        // stand in front.
        p.save();
        p.setPen(QPen(QColor(90, 60, 30), 1));
        p.setBrush(QColor(150, 100, 55));
        QPainterPath lectern;
        // The top slopes up to the right, from 0.55 to 0.5 of the height, where the screen ends
        // (0.04 + 0.46). It narrows from 0.3 of the width at the top to 0.18 at the foot, both
        // centred on 0.57.
        lectern.moveTo(r.left() + r.width() * 0.42, r.top() + r.height() * 0.55);
        lectern.lineTo(r.left() + r.width() * 0.72, r.top() + r.height() * 0.5);
        lectern.lineTo(r.left() + r.width() * 0.66, r.bottom() - 1);
        lectern.lineTo(r.left() + r.width() * 0.48, r.bottom() - 1);
        lectern.closeSubpath();
        p.drawPath(lectern);
        p.restore();
        glyphIn(p, part(r, 0.78, 0.62, 0.2, 0.18), "🎓");  // a mortarboard
    };
    t[QStringLiteral("job florist")] = [](QPainter& p, const QRectF& r, const QColor&) {
        // The plant and the rose go behind her; the bouquet has to wait until figure() has told
        // where her hand is.
        glyphIn(p, part(r, 0.62, 0.56, 0.36, 0.42), "🪴");  // a potted plant
        glyphIn(p, part(r, 0.66, 0.14, 0.32, 0.3), "🌹");
        PersonLook l = woman(QColor(240, 150, 170), QColor(90, 140, 90));
        l.apron = true;
        const PersonPoints at = figure(p, r, l, 0.34, 0.08);
        glyphAt(p, QPointF(at.rightHand.x() + r.width() * 0.1, at.rightHand.y() - r.height() * 0.1),
                r.height() * 0.24, "💐");  // a bouquet
    };
    t[QStringLiteral("job mechanic")] = [](QPainter& p, const QRectF& r, const QColor&) {
        // Painted before the man, so where the two overlap he is in front of his car.
        glyphIn(p, part(r, 0.36, 0.4, 0.62, 0.58), "🚗");  // the car he mends
        PersonLook l = man(QColor(40, 80, 160), QColor(35, 70, 140));
        const PersonPoints at = figure(p, r, l, 0.18, 0.08);
        peakedCap(p, at.head, QColor(200, 40, 40));
        glyphAt(p,
                QPointF(at.rightHand.x() + r.width() * 0.06, at.rightHand.y() - r.height() * 0.06),
                r.height() * 0.16, "🔧");  // a spanner
        p.save();
        p.setPen(Qt::NoPen);
        // An alpha of 160 out of 255 lets the overalls show through the stain.
        p.setBrush(QColor(30, 30, 30, 160));  // oil on his overalls
        // Centred on the body's lower edge, so half falls above it and half below. The radii are
        // fixed numbers and don't grow with the rectangle, unlike the spanner.
        p.drawEllipse(QPointF(at.body.left() + at.body.width() * 0.3, at.body.bottom()), 2.5, 2);
        p.restore();
    };
    // The fireman holding the hose's nozzle in both hands, its jet of water arcing onto the
    // fire and splashing in the flames.
    t[QStringLiteral("job fireman")] = [](QPainter& p, const QRectF& r, const QColor&) {
        // Kept because the jet is aimed at this same rectangle further down.
        const QRectF fire = part(r, 0.6, 0.44, 0.38, 0.52);
        glyphIn(p, fire, "🔥");
        PersonLook l = man(QColor(50, 50, 55), QColor(45, 45, 50));
        const QRectF fr = figureRect(r, 0.22, 0.08);
        // Measures the man without painting him, as the hose needs the places of his hands before
        // he is drawn.
        const PersonPoints pre = personPoints(fr, l);
        // One hand is low on the body, the other out in front. For a body at (100, 200), 40 wide
        // and 60 tall, back is (120, 254) and front is (160, 227).
        const QPointF back(pre.body.center().x(), pre.body.bottom() - pre.body.height() * 0.1);
        const QPointF front(pre.body.right() + pre.body.width() * 0.5,
                            pre.body.center().y() - pre.body.height() * 0.05);
        // The look holds hands as shares of the figure's rectangle, so the rectangle here must be
        // the one given to paintPerson, or the hands would miss the hose.
        l.leftHandAt = shareOf(fr, back);
        l.rightHandAt = shareOf(fr, front);
        // The hose from the ground to his hands (behind him), then the man.
        stick(p, QPointF(pre.body.left(), r.bottom() - 4), back, 4, QColor(180, 150, 90));
        const PersonPoints at = paintPerson(p, fr, l);
        hardHat(p, at.head, QColor(210, 30, 30));
        p.save();
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(240, 220, 60));  // reflective bands
        p.drawRect(QRectF(at.body.left(), at.body.bottom() - at.body.height() * 0.25,
                          at.body.width(), at.body.height() * 0.1));
        p.restore();
        // This length is painted after the man, so it crosses in front of him. It starts at back,
        // where the length behind him ended, with the same width and colour, so the two read as
        // one hose.
        stick(p, back, front, 4, QColor(180, 150, 90));
        const QPointF nozzle(front.x() + r.width() * 0.06, front.y() - r.height() * 0.04);
        stick(p, front, nozzle, 4, QColor(150, 150, 160));
        // The jet, up and over onto the middle of the flames.
        const QPointF onFire(fire.center().x(), fire.top() + fire.height() * 0.45);
        QPainterPath jet;
        jet.moveTo(nozzle);
        // The curve is pulled towards its control point but doesn't reach it. In a rectangle 100
        // tall with its top at 0, the nozzle at y 50 and the target at 67, the control point is at
        // 12 and the middle of the jet at (50 + 2 * 12 + 67) / 4, about 35.
        jet.quadTo(QPointF((nozzle.x() + onFire.x()) / 2, r.top() + r.height() * 0.12), onFire);
        p.save();
        p.setRenderHint(QPainter::Antialiasing, true);
        // drawPath fills even an open path, so a brush left over from the caller would colour the
        // area under the arc.
        p.setBrush(Qt::NoBrush);
        // The jet is one path stroked twice, a wide blue and then a thin pale core. At a height of
        // 200 the widths are 6 and 2; at 50 the lower limits of 3 and 1 hold, so small pictures
        // still show both. max needs its type spelled out because the limit is an int and the
        // share a qreal.
        p.setPen(QPen(QColor(80, 160, 240), std::max<qreal>(3, r.height() * 0.03), Qt::SolidLine,
                      Qt::RoundCap));
        p.drawPath(jet);
        p.setPen(QPen(QColor(200, 230, 255), std::max<qreal>(1, r.height() * 0.01), Qt::SolidLine,
                      Qt::RoundCap));
        p.drawPath(jet);
        p.setPen(QPen(QColor(80, 160, 240), std::max<qreal>(2, r.height() * 0.015), Qt::SolidLine,
                      Qt::RoundCap));
        // Four drops fly up from where the jet lands, two to each side; all rise by the same 0.05
        // of the height, so the outer ones lie flatter.
        for (qreal dx : {-0.08, -0.04, 0.04, 0.08})
            p.drawLine(onFire, onFire + QPointF(r.width() * dx, -r.height() * 0.05));
        p.restore();
    };
    t[QStringLiteral("job engineer")] = [](QPainter& p, const QRectF& r, const QColor&) {
        glyphIn(p, part(r, 0.66, 0.06, 0.32, 0.24), "⚙\uFE0F");  // a cogwheel
        glyphIn(p, part(r, 0.7, 0.72, 0.28, 0.24), "🔩");           // nut and bolt
        PersonLook l = man(QColor(230, 120, 40), QColor(60, 70, 100));
        const PersonPoints at = figure(p, r, l, 0.36, 0.08);
        // Needs the head from figure(), and has to follow it to cover the hair.
        hardHat(p, at.head, QColor(250, 250, 250));
        p.save();
        p.setPen(QPen(QColor(30, 60, 130), 1));
        p.setBrush(QColor(70, 120, 200));  // the plan rolled in his hand
        // Reaches from 0.12 of the height above the hand to 0.08 below it, so he grips the roll a
        // little under its middle.
        p.drawRoundedRect(QRectF(at.rightHand.x() - 3, at.rightHand.y() - r.height() * 0.12,
                                 r.width() * 0.09, r.height() * 0.2),
                          2, 2);
        p.restore();
    };
    t[QStringLiteral("job reporter")] = [](QPainter& p, const QRectF& r, const QColor&) {
        glyphIn(p, part(r, 0.66, 0.06, 0.32, 0.26), "📰");  // her newspaper
        glyphIn(p, part(r, 0.68, 0.68, 0.3, 0.26), "📹");   // the camera
        PersonLook l = woman(QColor(90, 90, 160), QColor(60, 60, 80));
        l.hair = QColor(40, 30, 25);
        // Her microphone in her right hand, held up to her mouth.
        const QRectF fr = figureRect(r, 0.38, 0.08);
        // Only the head is needed beforehand: both ends of the microphone are worked out from it.
        const QRectF head = personPoints(fr, l).head;
        // For a head 40 by 40 at (100, 100), the mouth is (130, 130) and the grip (146, 160), so
        // the microphone slants up from the lower right.
        const QPointF mouth(head.center().x() + head.width() * 0.25,
                            head.top() + head.height() * 0.75);
        const QPointF grip(head.right() + head.width() * 0.15,
                           head.bottom() + head.height() * 0.5);
        l.rightHandAt = shareOf(fr, grip);
        const PersonPoints at = paintPerson(p, fr, l);
        stick(p, grip, mouth, std::max<qreal>(2, head.width() * 0.14), QColor(40, 40, 45));
        p.save();
        p.setPen(QPen(QColor(60, 60, 65), 1));
        p.setBrush(QColor(170, 170, 180));
        p.drawEllipse(mouth, head.width() * 0.17, head.width() * 0.17);
        // The hand is drawn again as a small disc of skin over the end of the handle, so that it
        // seems to close round it; otherwise the handle would lie on top of the hand.
        p.setPen(QPen(l.skin.darker(140), 1));
        p.setBrush(l.skin);
        p.drawEllipse(grip, head.width() * 0.13, head.width() * 0.13);
        p.restore();
        p.save();
        p.setPen(QPen(QColor(150, 150, 150), 1));
        p.setBrush(QColor(252, 252, 240));  // her notebook
        // Hangs from the left hand as painted, so it needs at, not the points measured before.
        p.drawRect(QRectF(at.leftHand.x() - r.width() * 0.14, at.leftHand.y() - r.height() * 0.1,
                          r.width() * 0.12, r.height() * 0.1));
        p.restore();
    };
    t[QStringLiteral("job architect")] = [](QPainter& p, const QRectF& r, const QColor&) {
        // The drawing board with the plan of a house on it.
        p.save();
        p.setPen(QPen(QColor(110, 80, 50), 3));
        // Both legs start at 0.5 of the height, but the board, painted over them, reaches down to
        // 0.12 + 0.4 = 0.52 and hides the joint.
        p.drawLine(QPointF(r.left() + r.width() * 0.78, r.top() + r.height() * 0.5),
                   QPointF(r.left() + r.width() * 0.7, r.bottom() - 2));
        p.drawLine(QPointF(r.left() + r.width() * 0.78, r.top() + r.height() * 0.5),
                   QPointF(r.left() + r.width() * 0.9, r.bottom() - 2));
        p.setPen(QPen(QColor(120, 120, 125), 1));
        p.setBrush(QColor(235, 240, 250));
        const QRectF board = part(r, 0.52, 0.12, 0.46, 0.4);
        p.drawRect(board);
        p.setPen(QPen(QColor(40, 80, 170), 1.5));
        p.setBrush(Qt::NoBrush);
        // The walls of the house, in shares of the board. On a board 100 by 100 they span x 25 to
        // 75 and y 40 to 88, which leaves room above for the roof.
        const QRectF house = board.adjusted(board.width() * 0.25, board.height() * 0.4,
                                            -board.width() * 0.25, -board.height() * 0.12);
        p.drawRect(house);
        // Each slope runs from a top corner of the walls to the same ridge point, (50, 12) on that
        // board; the two ends must stay equal or the roof opens.
        p.drawLine(house.topLeft(),
                   QPointF(house.center().x(), board.top() + board.height() * 0.12));
        p.drawLine(house.topRight(),
                   QPointF(house.center().x(), board.top() + board.height() * 0.12));
        p.restore();
        glyphIn(p, part(r, 0.5, 0.58, 0.16, 0.14), "📐");  // a set square
        PersonLook l = man(QColor(70, 70, 80), QColor(50, 50, 60));
        l.glasses = true;
        const PersonPoints at = figure(p, r, l, 0.24, 0.08);
        // Starts exactly at the hand and slants up and to the right, towards the board.
        stick(p, at.rightHand,
              QPointF(at.rightHand.x() + r.width() * 0.05, at.rightHand.y() - r.height() * 0.08),
              1.5, QColor(230, 190, 40));  // his pencil
    };
    t[QStringLiteral("job detective")] = [](QPainter& p, const QRectF& r, const QColor&) {
        glyphIn(p, part(r, 0.62, 0.82, 0.3, 0.16), "👣");  // footprints he follows
        PersonLook l = man(QColor(190, 160, 110), QColor(60, 55, 50));
        // His magnifying glass held out in his right hand, by its handle.
        const QRectF fr = figureRect(r, 0.4, 0.1);
        const PersonPoints pre = personPoints(fr, l);
        // Sets both the size of the glass and its shift from the grip. In a rectangle 100 tall it
        // is 20, and the glyph moves 0.34 * 20 = 6.8 up and to the left.
        const qreal lens = r.height() * 0.2;
        // Level with the middle of the body and clear of it by 0.45 of its width, so the arm is
        // held out to the side.
        const QPointF grip(pre.body.right() + pre.body.width() * 0.45,
                           pre.body.top() + pre.body.height() * 0.55);
        l.rightHandAt = shareOf(fr, grip);
        const PersonPoints at = paintPerson(p, fr, l);
        p.save();
        p.setPen(QPen(QColor(140, 110, 70), 1));
        p.setBrush(QColor(190, 160, 110));  // his long coat
        // The coat is 1.2 body widths, a tenth over on each side, and 1.7 body heights, so it
        // hangs below the body. It is painted before the glass, which must stay on top.
        p.drawRoundedRect(QRectF(at.body.left() - at.body.width() * 0.1, at.body.top(),
                                 at.body.width() * 1.2, at.body.height() * 1.7),
                          3, 3);
        p.restore();
        brimHat(p, at.head, QColor(110, 80, 50));
        // The glyph's handle runs to its lower right corner: that corner in his hand.
        glyphAt(p, grip - QPointF(lens * 0.34, lens * 0.34), lens, "🔍");
    };
    t[QStringLiteral("job plumber")] = [](QPainter& p, const QRectF& r, const QColor&) {
        // The burst pipe and its drops.
        p.save();
        p.setPen(QPen(QColor(110, 110, 115), 1));
        p.setBrush(QColor(170, 170, 180));
        // The upright and the arm below share the corner (0.64, 0.2), which makes the elbow. The
        // arm's underside is at 0.28, and the drop starts beneath it at 0.32.
        p.drawRect(part(r, 0.64, 0.2, 0.1, 0.78));
        p.drawRect(part(r, 0.64, 0.2, 0.34, 0.08));
        p.restore();
        glyphIn(p, part(r, 0.76, 0.32, 0.2, 0.16), "💧");
        PersonLook l = man(QColor(40, 90, 160), QColor(35, 80, 145));
        const PersonPoints at = figure(p, r, l, 0.32, 0.08);
        peakedCap(p, at.head, QColor(40, 90, 160));
        glyphAt(p,
                QPointF(at.rightHand.x() + r.width() * 0.08, at.rightHand.y() - r.height() * 0.06),
                r.height() * 0.16, "🔧");                // a wrench
        glyphIn(p, part(r, 0.0, 0.8, 0.2, 0.18), "🧰");  // his toolbox
    };
    t[QStringLiteral("job painter")] = [](QPainter& p, const QRectF& r, const QColor&) {
        // A wall half painted, his ladder, a tin of paint.
        p.save();
        p.setPen(Qt::NoPen);
        // The paint's colour is written out again for the splashes and the roller; change all
        // three together, or the wall will no longer match his paint.
        p.setBrush(QColor(120, 200, 220));
        p.drawRect(part(r, 0.5, 0.04, 0.48, 0.6));
        p.restore();
        // Before the figure, so the ladder stands behind the painter.
        glyphIn(p, part(r, 0.02, 0.08, 0.3, 0.86), "🪜");
        PersonLook l = man(QColor(245, 245, 240), QColor(240, 240, 235));
        l.pose = Pose::Wave;
        const PersonPoints at = figure(p, r, l, 0.44, 0.12);
        peakedCap(p, at.head, QColor(245, 245, 240));
        p.save();
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(120, 200, 220));  // splashes on his overalls
        p.drawEllipse(QPointF(at.body.center().x(), at.body.bottom()), 2.5, 2.5);
        p.restore();
        // The paint roller on its handle, against the wall.
        const QPointF roll(at.rightHand.x() + r.width() * 0.1,
                           at.rightHand.y() - r.height() * 0.06);
        stick(p, at.rightHand, roll, 2, QColor(90, 90, 95));
        p.save();
        p.setPen(QPen(QColor(60, 140, 170), 1));
        p.setBrush(QColor(120, 200, 220));
        // Centred on the end of the handle: half of 0.16 of the width to each side, and half of
        // 0.06 of the height above and below.
        p.drawRoundedRect(QRectF(roll.x() - r.width() * 0.08, roll.y() - r.height() * 0.03,
                                 r.width() * 0.16, r.height() * 0.06),
                          3, 3);
        p.setBrush(QColor(200, 200, 205));
        p.setPen(QPen(QColor(110, 110, 115), 1));
        p.drawRect(part(r, 0.66, 0.84, 0.12, 0.14));  // the paint tin
        p.restore();
    };
    t[QStringLiteral("job baker")] = [](QPainter& p, const QRectF& r, const QColor&) {
        desk(p, part(r, 0.54, 0.66, 0.44, 0.34), QColor(190, 150, 100));
        // The bread's box ends at 0.46 + 0.2 = 0.66, the height where the desk begins, so the
        // loaves rest on it.
        glyphIn(p, part(r, 0.54, 0.46, 0.44, 0.2), "🍞🥐");
        PersonLook l = man(QColor(250, 250, 250), QColor(220, 220, 215));
        l.apron = true;
        const PersonPoints at = figure(p, r, l, 0.28, 0.14);
        chefHat(p, at.head);
        glyphAt(p, QPointF(at.leftHand.x() - r.width() * 0.04, at.leftHand.y() - r.height() * 0.08),
                r.height() * 0.18, "🥖");  // a long loaf
    };
    // The policeman: a tall helmet, or in the American scene an officer's cap.
    auto police = [](bool helmet) {
        // The flag is captured by value because this function is called long after police() has
        // returned, when a reference to its parameter would dangle.
        return [helmet](QPainter& p, const QRectF& r, const QColor&) {
            PersonLook l = man(QColor(25, 30, 70), QColor(20, 25, 55));
            const PersonPoints at = figure(p, r, l, 0.46, 0.14);
            if (helmet)
                custodianHelmet(p, at.head);
            else
                peakedCap(p, at.head, QColor(25, 30, 70), true);
            p.save();
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(235, 200, 70));  // his badge and buttons
            p.drawEllipse(QPointF(at.body.left() + at.body.width() * 0.3,
                                  at.body.top() + at.body.height() * 0.3),
                          2.5, 2.5);
            // Buttons at 0.3, 0.52 and 0.74 of the body's height, down its middle; the first is
            // level with the badge.
            for (int i = 0; i < 3; ++i)
                p.drawEllipse(QPointF(at.body.center().x(),
                                      at.body.top() + at.body.height() * (0.3 + 0.22 * i)),
                              1.3, 1.3);
            p.restore();
            glyphIn(p, part(r, 0.72, 0.02, 0.26, 0.18), "🚨");  // the blue light
        };
    };
    t[QStringLiteral("job policeman")] = police(true);
    // Differs from the policeman in headgear alone. jobs3Art uses this name for the American
    // scene's Policeman, so any other change to the uniform reaches both scenes.
    t[QStringLiteral("job police officer")] = police(false);
    t[QStringLiteral("job pilot")] = [](QPainter& p, const QRectF& r, const QColor&) {
        glyphIn(p, part(r, 0.56, 0.04, 0.42, 0.26), "✈\uFE0F");  // his aeroplane
        PersonLook l = man(QColor(25, 35, 80), QColor(25, 35, 80));
        const PersonPoints at = figure(p, r, l, 0.4, 0.12);
        peakedCap(p, at.head, QColor(25, 35, 80), true);
        p.save();
        p.setPen(QPen(QColor(235, 200, 70), 1.5));  // gold stripes on his sleeves
        // One short level stroke for each arm, 6 long and 6 above the hand. These are fixed
        // distances, so the stripes don't grow with the figure.
        for (QPointF h : {at.leftHand, at.rightHand})
            p.drawLine(QPointF(h.x() - 3, h.y() - 6), QPointF(h.x() + 3, h.y() - 6));
        p.restore();
        glyphIn(p, part(r, 0.62, 0.76, 0.26, 0.22), "🧳");  // his case
    };
    t[QStringLiteral("job shoemaker")] = [](QPainter& p, const QRectF& r, const QColor&) {
        desk(p, part(r, 0.52, 0.66, 0.46, 0.34), QColor(140, 95, 55));
        // As with the baker's bread, 0.44 + 0.22 = 0.66 sets the shoes on the desk top.
        glyphIn(p, part(r, 0.54, 0.44, 0.42, 0.22), "👞🥾");
        PersonLook l = man(QColor(160, 120, 80), QColor(60, 55, 50));
        l.apron = true;
        l.glasses = true;
        l.beard = true;
        // Painted after the desk and shoes, so he is in front where they meet, and the hammer then
        // goes over his hand.
        const PersonPoints at = figure(p, r, l, 0.26, 0.08);
        glyphAt(p,
                QPointF(at.rightHand.x() + r.width() * 0.08, at.rightHand.y() - r.height() * 0.06),
                r.height() * 0.15, "🔨");  // his hammer
    };
    // No painter refers to anything local to this function, so the table stays usable after it
    // returns.
    return t;
}

}  // namespace tam::content
