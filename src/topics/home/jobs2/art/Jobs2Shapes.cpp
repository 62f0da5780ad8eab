/*
 * Paints the people of the page, and a kitchen, as vector drawings looked up by name.
 * jobs2Shapes() fills a table of functions that take a painter and a target rectangle and ignore
 * the colour passed in. The usual path is to paint what stands behind, describe the person in a
 * PersonLook, let figure() paint it, and hang hats and tools on the head and hand points it
 * returns. Later strokes cover earlier ones, so the order of calls decides what is in front. Pen,
 * brush and transform changes made here are wrapped in save() and restore().
 */
#include <QPainterPath>

#include "content/kit/ShapeKit.h"
#include "topics/home/jobs/art/JobsShapes.h"

namespace tam::content {

using namespace jobs;

namespace {

using Pose = PersonLook::Pose;

// A surgeon's mask over the lower face.
void mask(QPainter& p, const QRectF& hd, const QColor& c) {
    // Has to follow the painting of the figure, or the face would cover it. The mask runs from 60%
    // to 95% of the head's height and is inset 10% at the sides: on a head 50 wide and 60 high it
    // starts 5 in and 36 down and measures 40 by 21.
    p.save();
    p.setPen(QPen(c.darker(130), 1));
    p.setBrush(c);
    p.drawRoundedRect(QRectF(hd.left() + hd.width() * 0.1, hd.top() + hd.height() * 0.6,
                             hd.width() * 0.8, hd.height() * 0.35),
                      2, 2);
    p.restore();
}

// The eye chart of an optician: rows of letters, smaller and smaller.
void eyeChart(QPainter& p, const QRectF& r) {
    p.save();
    p.setPen(QPen(QColor(150, 150, 150), 1));
    p.setBrush(QColor(252, 252, 252));
    p.drawRect(r);
    p.setPen(QColor(20, 20, 20));
    const char* rows[] = {"E", "F P", "T O Z", "L P E D"};
    // The four rows are sized to fill the chart exactly. On a chart 100 high the letters are 30,
    // 24, 18 and 12 high, and the rows start at 4, 38.5, 66.1 and 86.8; the last is 13.2 high and
    // ends at 100. Changing a size or the spacing pushes the last row out of the frame or leaves a
    // gap.
    qreal y = r.top() + r.height() * 0.04;
    for (int i = 0; i < 4; ++i) {
        QFont f(QStringLiteral("DejaVu Sans"));
        f.setBold(true);
        const qreal size = r.height() * (0.3 - 0.06 * i);
        // Qt accepts only pixel sizes above zero, and a very small chart would round down to 0.
        // The row spacing still uses the unrounded size, so the floor of 4 doesn't move the rows.
        f.setPixelSize(std::max(4, int(size)));
        p.setFont(f);
        p.drawText(QRectF(r.left(), y, r.width(), size * 1.1), Qt::AlignCenter,
                   QString::fromLatin1(rows[i]));
        y += size * 1.15;
    }
    p.restore();
}

}  // namespace

// The keys are the names that the scene and sentence art pass to shape(), so renaming one means
// changing it there as well. The functions capture no painter or rectangle and can be run again at
// another size.
ShapeTable jobs2Shapes() {
    ShapeTable t;
    t[QStringLiteral("job optician")] = [](QPainter& p, const QRectF& r, const QColor&) {
        // The chart goes in before the woman so that her figure lies over it where the two meet.
        eyeChart(p, part(r, 0.62, 0.04, 0.34, 0.5));
        PersonLook l = woman(QColor(120, 170, 210), QColor(60, 70, 100));
        // The fields of the look have to be set before figure(), which paints from them; a change
        // made afterwards would not show. The coat is a separate layer put over the finished
        // figure.
        l.glasses = true;
        PersonPoints at = figure(p, r, l, 0.32, 0.06);
        whiteCoat(p, at, l.top);
        glyphAt(p,
                QPointF(at.rightHand.x() + r.width() * 0.1, at.rightHand.y() - r.height() * 0.04),
                r.height() * 0.15, "👓");  // a pair of glasses
    };
    t[QStringLiteral("job shop assistant")] = [](QPainter& p, const QRectF& r, const QColor&) {
        // Shelves of goods behind her.
        p.save();
        p.setPen(QPen(QColor(120, 90, 60), 1));
        p.setBrush(QColor(215, 190, 150));
        // The shelves end at half height, above the counter's top at 62%, and are painted first so
        // that she stands in front of them.
        const QRectF shelf = part(r, 0.02, 0.05, 0.96, 0.45);
        p.drawRect(shelf);
        p.restore();
        glyphIn(p, part(r, 0.04, 0.07, 0.3, 0.2), "🥫🧃");
        glyphIn(p, part(r, 0.66, 0.07, 0.3, 0.2), "🍪🧃");
        PersonLook l = woman(QColor(220, 90, 40));
        l.apron = true;
        figure(p, r, l, 0.4, 0.1);
        // Painted after the figure, so the counter hides her from 62% of the height downwards and
        // she appears to stand behind it.
        desk(p, part(r, 0.02, 0.62, 0.96, 0.38), QColor(160, 120, 80));
        p.save();
        p.setPen(QPen(QColor(60, 60, 65), 1));
        p.setBrush(QColor(110, 110, 120));  // the till on the counter
        // The till reaches from 50% to 63% of the height, 1% past the counter's top edge, so no
        // gap shows beneath it. The bag below ends at 63% for the same reason.
        const QRectF till = part(r, 0.66, 0.5, 0.28, 0.13);
        p.drawRoundedRect(till, 2, 2);
        p.setBrush(QColor(170, 230, 170));
        // The green display sits on the till's top edge, half as high as the till and centred on
        // it: 15% margin, 70% width, 15% margin.
        p.drawRect(QRectF(till.left() + till.width() * 0.15, till.top() - till.height() * 0.5,
                          till.width() * 0.7, till.height() * 0.5));
        p.restore();
        glyphIn(p, part(r, 0.08, 0.48, 0.22, 0.15), "🛍\uFE0F");  // a bag
    };
    t[QStringLiteral("job electrician")] = [](QPainter& p, const QRectF& r, const QColor&) {
        glyphIn(p, part(r, 0.64, 0.04, 0.34, 0.26), "💡");  // a light bulb
        PersonLook l = man(QColor(60, 100, 170), QColor(50, 85, 150));
        const PersonPoints at = figure(p, r, l, 0.38, 0.1);
        // The helmet is placed by the head point that figure() returns, so it follows the man if
        // his position changes. The tools are tied to his hand points in the same way.
        hardHat(p, at.head, QColor(250, 250, 250));
        glyphAt(p,
                QPointF(at.rightHand.x() + r.width() * 0.1, at.rightHand.y() - r.height() * 0.04),
                r.height() * 0.16, "🔌");  // a plug and its cable
        glyphAt(p, QPointF(at.leftHand.x() - r.width() * 0.06, at.leftHand.y() - r.height() * 0.05),
                r.height() * 0.13, "🪛");  // a screwdriver
    };
    t[QStringLiteral("job surgeon")] = [](QPainter& p, const QRectF& r, const QColor&) {
        PersonLook l = man(QColor(90, 170, 140), QColor(80, 155, 125));
        // This cap is part of the look and is painted by figure(), unlike the hard hats and berets
        // elsewhere, which are laid over the head afterwards. It has the colour of his top.
        l.hat = QColor(90, 170, 140);
        const PersonPoints at = figure(p, r, l, 0.5, 0.06);
        mask(p, at.head, QColor(200, 235, 225));
        p.save();
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(240, 240, 250));  // gloves
        // The gloves have a fixed radius of 3.5 and don't grow with the rectangle. They come
        // before the scalpel so that its handle lies over the glove.
        for (QPointF h : {at.leftHand, at.rightHand}) p.drawEllipse(h, 3.5, 3.5);
        p.restore();
        // The scalpel held up.
        stick(p, at.rightHand,
              QPointF(at.rightHand.x() + r.width() * 0.12, at.rightHand.y() - r.height() * 0.08), 2,
              QColor(190, 195, 205));
        // The lamp of the operating theatre above him.
        p.save();
        p.setPen(QPen(QColor(120, 120, 125), 1));
        p.setBrush(QColor(250, 250, 200));
        // Qt counts these angles in sixteenths of a degree, anticlockwise from three o'clock.
        // Starting at 180 and sweeping 180 gives the lower half of the ellipse with its flat side
        // up, so the lamp shows between 6% and 12% of the height.
        p.drawChord(part(r, 0.66, 0.0, 0.3, 0.12), 180 * 16, 180 * 16);
        p.restore();
    };
    t[QStringLiteral("job musician")] = [](QPainter& p, const QRectF& r, const QColor&) {
        glyphIn(p, part(r, 0.74, 0.04, 0.24, 0.17), "🎶");
        PersonLook l = man(QColor(60, 60, 60), QColor(40, 40, 45));
        l.hair = QColor(30, 25, 20);
        const PersonPoints at = figure(p, r, l, 0.45, 0.06);
        // The guitar held across his body.
        p.save();
        // The origin moves to the bottom centre of the body before the turn, and the guitar's
        // square is centred on that origin, so it tilts about its own middle. Rotating first would
        // swing it away from him. The restore() below undoes both steps.
        p.translate(at.body.center().x(), at.body.bottom());
        p.rotate(-35);
        glyphIn(p, QRectF(-r.width() * 0.3, -r.width() * 0.3, r.width() * 0.6, r.width() * 0.6),
                "🎸");
        p.restore();
    };
    t[QStringLiteral("job gardener")] = [](QPainter& p, const QRectF& r, const QColor&) {
        // The flowers are painted first, so the man and his spade stand in front of them.
        glyphIn(p, part(r, 0.6, 0.7, 0.38, 0.28),
                "🌷🌱🌻");
        PersonLook l = man(QColor(90, 140, 60), QColor(110, 80, 50));
        const PersonPoints at = figure(p, r, l, 0.32, 0.08);
        brimHat(p, at.head, QColor(200, 170, 100));
        // A spade.
        const QPointF grip(at.rightHand.x() + r.width() * 0.06,
                           at.rightHand.y() - r.height() * 0.1);
        // The shaft stops 10% of the height above the bottom to leave room for the blade. With a
        // height of 100 it ends at 90, and the blade, begun 2 higher to overlap the shaft, runs
        // from 88 to 98.
        const QPointF foot(grip.x() + r.width() * 0.05, r.bottom() - r.height() * 0.1);
        stick(p, grip, foot, 2.5, QColor(140, 95, 50));
        p.save();
        p.setPen(QPen(QColor(90, 90, 95), 1));
        p.setBrush(QColor(160, 165, 175));
        p.drawRoundedRect(
            QRectF(foot.x() - r.width() * 0.05, foot.y() - 2, r.width() * 0.1, r.height() * 0.1), 2,
            2);
        p.restore();
    };
    t[QStringLiteral("job dressmaker")] = [](QPainter& p, const QRectF& r, const QColor&) {
        // The dress on its stand.
        stick(p, QPointF(r.left() + r.width() * 0.78, r.top() + r.height() * 0.5),
              QPointF(r.left() + r.width() * 0.78, r.bottom() - 3), 3, QColor(90, 70, 50));
        // The stand at 78% of the width is the centre line of the dress, which spans 58% to 98%.
        // The dress ends at 58% of the height and the stand begins at 50%, so the dress, painted
        // second, hides the pole's upper end.
        glyphIn(p, part(r, 0.58, 0.08, 0.4, 0.5), "👗");
        PersonLook l = woman(QColor(230, 170, 60), QColor(110, 70, 130));
        l.hair = QColor(40, 30, 25);
        const PersonPoints at = figure(p, r, l, 0.3, 0.08);
        p.save();
        p.setPen(QPen(QColor(250, 220, 80), 2));  // the tape measure round her neck
        p.setBrush(Qt::NoBrush);
        // The lower half of an ellipse, in sixteenths of a degree, makes the tape hang in a loop:
        // its ends are 30% of the way down the body and its lowest point is at 70%.
        p.drawArc(
            QRectF(at.body.left() + at.body.width() * 0.1, at.body.top() - at.body.height() * 0.1,
                   at.body.width() * 0.8, at.body.height() * 0.8),
            180 * 16, 180 * 16);
        p.restore();
        glyphAt(p,
                QPointF(at.rightHand.x() + r.width() * 0.06, at.rightHand.y() - r.height() * 0.02),
                r.height() * 0.12, "🧵");  // thread
        glyphAt(p, QPointF(at.leftHand.x() - r.width() * 0.04, at.leftHand.y() - r.height() * 0.04),
                r.height() * 0.1, "🪡");  // a needle
    };
    t[QStringLiteral("job model")] = [](QPainter& p, const QRectF& r, const QColor&) {
        glyphIn(p, part(r, 0.02, 0.02, 0.35, 0.14), "✨");  // the sparkle of the show
        PersonLook l = woman(QColor(200, 30, 80), QColor(190, 25, 70));
        l.hair = QColor(230, 190, 90);
        // The pose moves the hands, so it has to be chosen before figure() works out the points
        // from which the handbag hangs.
        l.pose = Pose::Wave;
        const PersonPoints at = figure(p, r, l, 0.5, 0.1, 0.96);
        // The box begins just above the left hand and reaches down from it, mostly to the left, so
        // the bag seems to hang from her fingers.
        glyphIn(p,
                QRectF(at.leftHand.x() - r.width() * 0.18, at.leftHand.y() - r.height() * 0.02,
                       r.width() * 0.24, r.height() * 0.1),
                "👜");                                     // her handbag
        glyphIn(p, part(r, 0.6, 0.86, 0.38, 0.12), "👠");  // high heels
        p.save();
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(20, 20, 20));  // sunglasses
        const QRectF hd = at.head;
        // A single dark band from 42% to 60% of the head's height covers both eyes. It is painted
        // after the figure because it lies on the face.
        p.drawRoundedRect(QRectF(hd.left() + hd.width() * 0.15, hd.top() + hd.height() * 0.42,
                                 hd.width() * 0.7, hd.height() * 0.18),
                          2, 2);
        p.restore();
    };
    t[QStringLiteral("job dentist")] = [](QPainter& p, const QRectF& r, const QColor&) {
        glyphIn(p, part(r, 0.6, 0.12, 0.36, 0.34), "🦷");  // a tooth
        PersonLook l = man(QColor(120, 160, 220), QColor(60, 70, 100));
        l.glasses = true;
        PersonPoints at = figure(p, r, l, 0.3, 0.06);
        // The coat and then the mask are laid over the painted figure; both take their place from
        // the points of that same figure.
        whiteCoat(p, at, l.top);
        mask(p, at.head, QColor(170, 210, 240));
        // The little mirror on its handle.
        const QPointF tip(at.rightHand.x() + r.width() * 0.1, at.rightHand.y() - r.height() * 0.1);
        // The handle ends at the centre of the mirror, which is painted second and covers the
        // handle's tip.
        stick(p, at.rightHand, tip, 1.5, QColor(170, 170, 180));
        p.save();
        p.setPen(QPen(QColor(120, 120, 130), 1));
        p.setBrush(QColor(220, 235, 245));
        p.drawEllipse(tip, 3.5, 3.5);
        p.restore();
        // The dentist's chair.
        desk(p, part(r, 0.6, 0.7, 0.36, 0.1), QColor(80, 160, 190));
        stick(p, QPointF(r.left() + r.width() * 0.78, r.top() + r.height() * 0.8),
              QPointF(r.left() + r.width() * 0.78, r.bottom() - 3), 4, QColor(150, 150, 155));
    };
    // The driver at the wheel of his lorry (in American English his truck), seen from the
    // front: through the cab's windscreen he sits holding the steering wheel in both hands;
    // below it the grille, the headlamps, the bumper and the wheels.
    auto driver = [](QColor cab) {
        // The cab colour is captured by value because the returned function outlives this call and
        // its parameter; a reference would dangle once the table is in use.
        return [cab](QPainter& p, const QRectF& r, const QColor&) {
            const qreal h = r.height();
            // Keeps the lorry from being stretched in a wide rectangle: its width is at most 95%
            // of the height, centred. For the scene's 3800 by 2400 it is 2280 wide with 760 free
            // on either side. In a narrower rectangle it takes the full width and keeps the full
            // height.
            const qreal lw = std::min(r.width(), h * 0.95);
            const QRectF lr(r.center().x() - lw / 2, r.top(), lw, h);
            p.save();
            p.setRenderHint(QPainter::Antialiasing, true);
            p.setPen(Qt::NoPen);
            // The wheels come first so that the cab, which ends at 82% of the height, and later
            // the bumper cover their tops at 80%.
            p.setBrush(QColor(35, 35, 35));
            for (qreal x : {0.1, 0.72})
                p.drawRoundedRect(part(lr, x, 0.8, 0.18, 0.2), 4, 4);  // the wheels
            p.setPen(QPen(cab.darker(150), 1.5));
            p.setBrush(cab);
            p.drawRoundedRect(part(lr, 0.06, 0.02, 0.88, 0.8), 6, 6);
            p.setBrush(QColor(40, 40, 45));
            p.drawRect(part(lr, 0.0, 0.18, 0.05, 0.14));  // the mirrors
            p.drawRect(part(lr, 0.95, 0.18, 0.05, 0.14));
            const QRectF screen = part(lr, 0.13, 0.08, 0.74, 0.4);
            p.setBrush(QColor(200, 225, 245));
            p.drawRect(screen);
            p.restore();
            // The driver behind the screen, his hands on the wheel's rim.
            const QRectF fr(screen.center().x() - screen.width() * 0.3, screen.top() + h * 0.04,
                            screen.width() * 0.6, h * 0.9);
            const QRectF wheel(screen.center().x() - screen.width() * 0.28,
                               screen.bottom() - h * 0.12, screen.width() * 0.56, h * 0.1);
            PersonLook l = man(QColor(90, 120, 150), QColor(50, 55, 75));
            // Hand positions in the look are shares of the figure's box, so the points on the
            // wheel are converted with the same box that paintPerson() gets. At 8% in from its
            // side the ellipse's rim is about 23% down, so 25% puts the hands practically on it.
            l.leftHandAt = shareOf(fr, QPointF(wheel.left() + wheel.width() * 0.08,
                                              wheel.top() + wheel.height() * 0.25));
            l.rightHandAt = shareOf(fr, QPointF(wheel.right() - wheel.width() * 0.08,
                                               wheel.top() + wheel.height() * 0.25));
            p.save();
            // Cuts the driver off at the edges of the glass; without it his legs would run down
            // over the front of the lorry. The clip has to be lifted by restore() before the
            // grille and lamps are painted, because they lie outside the screen.
            p.setClipRect(screen);
            const PersonPoints at = paintPerson(p, fr, l);
            peakedCap(p, at.head, QColor(200, 50, 40));
            p.setRenderHint(QPainter::Antialiasing, true);
            p.setPen(QPen(QColor(30, 30, 30), std::max<qreal>(2.5, h * 0.025)));
            p.setBrush(Qt::NoBrush);
            p.drawEllipse(wheel);
            // The rim has just been painted across the hands of the figure. Painting them again in
            // the skin colour puts them in front, so that they grip the wheel.
            for (const QPointF& hand : {at.leftHand, at.rightHand}) {
                p.setPen(QPen(l.skin.darker(140), 1));
                p.setBrush(l.skin);
                p.drawEllipse(hand, h * 0.022, h * 0.022);
            }
            p.restore();
            p.save();
            // The earlier restore() calls also put the render hints back, so smoothing has to be
            // switched on again for this block.
            p.setRenderHint(QPainter::Antialiasing, true);
            p.setPen(QPen(cab.darker(150), 1.5));
            p.setBrush(QColor(70, 70, 75));
            p.drawRect(part(lr, 0.3, 0.52, 0.4, 0.2));  // the grille
            p.setPen(QPen(QColor(150, 150, 155), 1.5));
            // Gives four bars, at 56%, 60%, 64% and 68% of the height, inside the grille that
            // spans 52% to 72%. The rectangles of zero size serve to turn shares into points.
            for (qreal y = 0.56; y < 0.7; y += 0.04)
                p.drawLine(part(lr, 0.32, y, 0, 0).topLeft(), part(lr, 0.68, y, 0, 0).topLeft());
            p.setPen(QPen(QColor(120, 120, 90), 1));
            p.setBrush(QColor(250, 240, 170));
            p.drawEllipse(part(lr, 0.12, 0.54, 0.12, 0.1));  // the headlamps
            p.drawEllipse(part(lr, 0.76, 0.54, 0.12, 0.1));
            p.setPen(QPen(QColor(80, 80, 85), 1));
            p.setBrush(QColor(170, 170, 175));
            // Comes last so that it covers the cab's lower edge and the tops of the wheels: it
            // spans 75% to 83% of the height.
            p.drawRect(part(lr, 0.03, 0.75, 0.94, 0.08));  // the bumper
            p.restore();
        };
    };
    // Both names share one drawing and differ in the cab's colour, so a change to the driver
    // reaches the British and the American picture alike.
    t[QStringLiteral("job lorry driver")] = driver(QColor(210, 50, 40));
    t[QStringLiteral("job truck driver")] = driver(QColor(240, 150, 30));
    t[QStringLiteral("job bricklayer")] = [](QPainter& p, const QRectF& r, const QColor&) {
        // The wall he is building, brick by brick.
        p.save();
        p.setPen(QPen(QColor(220, 210, 200), 1));
        p.setBrush(QColor(180, 70, 50));
        const qreal bw = r.width() * 0.12, bh = r.height() * 0.06;
        // Rows count up from the ground. Odd rows shift by half a brick to make the bond, and the
        // top row, number 5, has two bricks instead of four, which leaves the wall unfinished: its
        // bricks span 56% to 80% of the width.
        for (int row = 0; row < 6; ++row)
            for (int i = 0; i < 4 - (row == 5 ? 2 : 0); ++i) {
                const qreal x = r.left() + r.width() * 0.5 + i * bw + (row % 2) * bw / 2;
                p.drawRect(QRectF(x, r.bottom() - (row + 1) * bh - 1, bw, bh));
            }
        p.restore();
        PersonLook l = man(QColor(230, 140, 40), QColor(70, 80, 110));
        const PersonPoints at = figure(p, r, l, 0.24, 0.08);
        hardHat(p, at.head, QColor(245, 200, 30));
        // A trowel.
        p.save();
        p.setPen(QPen(QColor(80, 80, 85), 1));
        p.setBrush(QColor(175, 180, 190));
        QPainterPath blade;
        const QPointF h = at.rightHand;
        // The blade is a triangle with its point 3 to the right of the hand, widening to 9 at its
        // far end. Its length follows the rectangle's width, but its thickness is fixed.
        blade.moveTo(h.x() + 3, h.y());
        blade.lineTo(h.x() + r.width() * 0.12, h.y() - 4);
        blade.lineTo(h.x() + r.width() * 0.12, h.y() + 5);
        blade.closeSubpath();
        p.drawPath(blade);
        p.restore();
    };
    t[QStringLiteral("job artist")] = [](QPainter& p, const QRectF& r, const QColor&) {
        // The easel and its picture.
        p.save();
        p.setPen(QPen(QColor(120, 80, 40), 3));
        // The two legs spread from 66% and 86% of the width at the top to 58% and 96% at the
        // floor. The picture is painted over them, so they show below its box, which ends at 56%
        // of the height.
        p.drawLine(QPointF(r.left() + r.width() * 0.66, r.top() + r.height() * 0.15),
                   QPointF(r.left() + r.width() * 0.58, r.bottom() - 2));
        p.drawLine(QPointF(r.left() + r.width() * 0.86, r.top() + r.height() * 0.15),
                   QPointF(r.left() + r.width() * 0.96, r.bottom() - 2));
        p.restore();
        glyphIn(p, part(r, 0.54, 0.14, 0.44, 0.42), "🖼\uFE0F");
        PersonLook l = man(QColor(240, 240, 235), QColor(60, 60, 90));
        l.beard = true;
        l.apron = true;
        const PersonPoints at = figure(p, r, l, 0.28, 0.08);
        beret(p, at.head, QColor(30, 30, 35));
        glyphAt(p, QPointF(at.leftHand.x() - r.width() * 0.02, at.leftHand.y() - r.height() * 0.05),
                r.height() * 0.16, "🎨");  // his palette
        glyphAt(p,
                QPointF(at.rightHand.x() + r.width() * 0.06, at.rightHand.y() - r.height() * 0.06),
                r.height() * 0.13, "🖌\uFE0F");  // a brush
    };
    t[QStringLiteral("job cleaner")] = [](QPainter& p, const QRectF& r, const QColor&) {
        glyphIn(p, part(r, 0.64, 0.76, 0.32, 0.22), "🪣");  // a bucket
        PersonLook l = man(QColor(100, 160, 200), QColor(60, 100, 150));
        l.apron = true;
        const PersonPoints at = figure(p, r, l, 0.36, 0.06);
        // A mop, from his hands to the floor.
        const QPointF top(at.rightHand.x() + r.width() * 0.02, at.body.top());
        const QPointF foot(at.rightHand.x() + r.width() * 0.12, r.bottom() - r.height() * 0.04);
        stick(p, top, foot, 2.5, QColor(170, 130, 80));
        p.save();
        p.setPen(QPen(QColor(220, 220, 210), 2));
        // Seven strands fan out from the foot, 2.5 apart at their ends and so 7.5 to either side.
        // They fall 3.5% of the height from a foot 4% above the bottom, which keeps them inside
        // the rectangle.
        for (int i = -3; i <= 3; ++i)
            p.drawLine(foot, QPointF(foot.x() + i * 2.5, foot.y() + r.height() * 0.035));
        p.restore();
    };
    t[QStringLiteral("job cook")] = [](QPainter& p, const QRectF& r, const QColor&) {
        PersonLook l = man(QColor(250, 250, 250), QColor(60, 60, 65));
        l.apron = true;
        // His frying pan held out by its handle in his right hand.
        const QRectF fr = figureRect(r, 0.42, 0.14);
        // Measures the figure without painting it, because the grip depends on the body's place
        // and the hand has to be set before painting. figure() does both at once and so can't be
        // used here. The box must be the same for measuring, for shareOf() and for paintPerson(),
        // or the hand would miss the handle.
        const PersonPoints pre = personPoints(fr, l);
        const QPointF grip(pre.body.right() + pre.body.width() * 0.3,
                           pre.body.top() + pre.body.height() * 0.6);
        l.rightHandAt = shareOf(fr, grip);
        const PersonPoints at = paintPerson(p, fr, l);
        chefHat(p, at.head);
        // The glyph's handle runs to its lower right: drawn mirrored, it runs back to his hand
        // at the lower left with the pan out beyond it.
        const qreal pan = r.height() * 0.2;
        p.save();
        // After the flip, x counts leftwards from the grip, so the glyph's centre at minus 36% of
        // its size lands that far to the right. With a pan of 20 the centre is 7.2 right of the
        // grip and 7.2 above it, which brings the handle's end back to the hand. The vertical axis
        // is untouched.
        p.translate(grip.x(), 0);
        p.scale(-1, 1);
        glyphAt(p, QPointF(-pan * 0.36, grip.y() - pan * 0.36), pan, "🍳");
        p.restore();
    };
    // A cook's kitchen: the cooker with its hob, oven door and knobs under the extractor
    // hood, pans on the hob, worktops with cupboards on either side and a shelf of jars.
    t[QStringLiteral("job kitchen")] = [](QPainter& p, const QRectF& r, const QColor&) {
        p.save();
        p.setRenderHint(QPainter::Antialiasing, true);
        // Tiles behind the cooker.
        const QRectF tiles = part(r, 0.0, 0.3, 1.0, 0.3);
        p.fillRect(tiles, QColor(235, 240, 245));
        p.setPen(QPen(QColor(200, 205, 215), 1));
        // Both loops step by 8% of the width, not of the width and the height, so the tiles stay
        // square whatever the shape of the rectangle.
        for (qreal x = tiles.left(); x < tiles.right(); x += r.width() * 0.08)
            p.drawLine(QPointF(x, tiles.top()), QPointF(x, tiles.bottom()));
        for (qreal y = tiles.top(); y < tiles.bottom(); y += r.width() * 0.08)
            p.drawLine(QPointF(tiles.left(), y), QPointF(tiles.right(), y));
        // The hood and its flue.
        p.setPen(QPen(QColor(120, 120, 130), 1.5));
        p.setBrush(QColor(195, 198, 205));
        p.drawRect(part(r, 0.43, 0.0, 0.14, 0.14));
        QPainterPath hood;
        // The hood widens from 18% of the width under the flue to 40% at its lower edge, the same
        // span, 30% to 70%, as the cooker below it.
        hood.moveTo(part(r, 0.41, 0.14, 0, 0).topLeft());
        hood.lineTo(part(r, 0.59, 0.14, 0, 0).topLeft());
        hood.lineTo(part(r, 0.7, 0.3, 0, 0).topLeft());
        hood.lineTo(part(r, 0.3, 0.3, 0, 0).topLeft());
        hood.closeSubpath();
        p.drawPath(hood);
        // The shelf of jars at the right.
        p.setBrush(QColor(170, 120, 70));
        p.drawRect(part(r, 0.76, 0.28, 0.22, 0.025));
        const QColor jars[] = {QColor(230, 80, 60), QColor(240, 200, 60), QColor(120, 180, 90)};
        // The jars stand on the shelf because their 19% top and 9% height add up to its upper edge
        // at 28%. They start at 78%, 85% and 92% of the width, within the shelf's 76% to 98%.
        for (int i = 0; i < 3; ++i) {
            p.setBrush(jars[i]);
            p.drawRoundedRect(part(r, 0.78 + 0.07 * i, 0.19, 0.05, 0.09), 2, 2);
        }
        // The worktops and cupboards either side, the cooker between.
        for (qreal x : {0.0, 0.7}) {
            p.setPen(QPen(QColor(130, 100, 70), 1.5));
            p.setBrush(QColor(200, 170, 130));
            p.drawRect(part(r, x, 0.66, 0.3, 0.34));
            p.drawLine(part(r, x + 0.15, 0.66, 0, 0).topLeft(),
                       part(r, x + 0.15, 1.0, 0, 0).topLeft());
            p.setBrush(QColor(90, 90, 95));
            p.drawRect(part(r, x, 0.6, 0.3, 0.06));
            p.setBrush(QColor(120, 120, 120));
            for (qreal k : {0.11, 0.19})
                p.drawRect(part(r, x + k, 0.75, 0.01, 0.08));
        }
        p.setPen(QPen(QColor(110, 110, 120), 1.5));
        p.setBrush(QColor(245, 245, 248));
        p.drawRect(part(r, 0.3, 0.6, 0.4, 0.4));
        p.setBrush(QColor(40, 40, 45));
        p.drawRect(part(r, 0.3, 0.6, 0.4, 0.04));  // the hob
        p.setBrush(QColor(60, 60, 65));
        p.drawRoundedRect(part(r, 0.35, 0.74, 0.3, 0.2), 3, 3);  // the oven door's window
        // The orange is partly transparent, so the dark window shows through as a warm glow. It is
        // inset by 2% of the width and height to leave a dark rim.
        p.setBrush(QColor(230, 150, 60, 120));
        p.drawRoundedRect(part(r, 0.37, 0.76, 0.26, 0.16), 3, 3);
        p.setBrush(QColor(30, 30, 35));
        for (qreal x : {0.36, 0.44, 0.52, 0.6})
            p.drawEllipse(part(r, x, 0.665, 0.035, 0.035));  // knobs
        p.restore();
        // Pans on the hob: a pot with its steam and a frying pan.
        glyphIn(p, part(r, 0.31, 0.42, 0.2, 0.2), "🍲");
        glyphIn(p, part(r, 0.5, 0.46, 0.2, 0.16), "🍳");
    };
    t[QStringLiteral("job vet")] = [](QPainter& p, const QRectF& r, const QColor&) {
        // The table's top is at 64% of the height and the dog's box ends at 66%, so the dog stands
        // on it without a gap. Both are painted before the vet, who is in front where they
        // overlap.
        desk(p, part(r, 0.5, 0.64, 0.48, 0.36), QColor(190, 195, 205));
        glyphIn(p, part(r, 0.52, 0.36, 0.44, 0.3), "🐕");  // the dog on her table
        PersonLook l = woman(QColor(80, 160, 120), QColor(70, 140, 105));
        l.hair = QColor(60, 40, 30);
        const PersonPoints at = figure(p, r, l, 0.26, 0.06);
        stethoscope(p, at);
        glyphIn(p, part(r, 0.04, 0.02, 0.2, 0.14), "🐾");  // paw prints
    };
    t[QStringLiteral("job dancer")] = [](QPainter& p, const QRectF& r, const QColor&) {
        PersonLook l = woman(QColor(245, 150, 190), QColor(250, 180, 210));
        l.pose = Pose::ArmsUp;
        l.hair = QColor(60, 40, 30);
        const PersonPoints at = figure(p, r, l, 0.5, 0.06);
        // The tutu, wide and light.
        p.save();
        p.setPen(QPen(QColor(220, 120, 160), 1));
        p.setBrush(QColor(255, 200, 225));
        // The tutu is 2.4 times as wide as the body and starts 0.7 of its width to the left, which
        // centres it. It runs from 85% to 125% of the body's height and so covers the join between
        // body and legs.
        p.drawEllipse(QRectF(at.body.left() - at.body.width() * 0.7,
                             at.body.bottom() - at.body.height() * 0.15, at.body.width() * 2.4,
                             at.body.height() * 0.4));
        p.restore();
        glyphIn(p, part(r, 0.02, 0.76, 0.3, 0.2), "🩰");  // ballet shoes
        glyphIn(p, part(r, 0.72, 0.76, 0.26, 0.2), "🎵");
    };
    t[QStringLiteral("job teacher")] = [](QPainter& p, const QRectF& r, const QColor&) {
        // The blackboard with a sum on it.
        p.save();
        const QRectF board = part(r, 0.36, 0.06, 0.6, 0.5);
        p.setPen(QPen(QColor(120, 80, 40), 3));
        p.setBrush(QColor(40, 80, 60));
        p.drawRect(board);
        p.restore();
        // The sum is fitted into the board less 12% at either side and 20% above and below, clear
        // of the wooden frame. It needs the board painted first, since it is drawn in near white
        // on the dark green.
        paintKitShape(p,
                      board.adjusted(board.width() * 0.12, board.height() * 0.2,
                                     -board.width() * 0.12, -board.height() * 0.2),
                      QStringLiteral("text:2+3=5"), QColor(245, 245, 245));
        PersonLook l = woman(QColor(60, 110, 180), QColor(70, 70, 90));
        l.glasses = true;
        const PersonPoints at = figure(p, r, l, 0.18, 0.08);
        // The pointer ends 8% into the board at half its height, just short of the sum, whose box
        // begins at 12%, so it points without crossing the figures.
        stick(p, at.rightHand, QPointF(board.left() + board.width() * 0.08, board.center().y()),
              1.5, QColor(150, 100, 50));  // her pointer
        glyphAt(p, QPointF(at.leftHand.x() - r.width() * 0.02, at.leftHand.y() - r.height() * 0.02),
                r.height() * 0.12, "📕");  // a book
    };
    t[QStringLiteral("job photographer")] = [](QPainter& p, const QRectF& r, const QColor&) {
        PersonLook l = man(QColor(150, 110, 70), QColor(50, 55, 70));
        // The camera held up to his eye in both hands.
        const QRectF fr = figureRect(r, 0.42, 0.06);
        // The head is measured before anything is painted, because the camera's place comes from
        // the head and the hands are then set from the camera. The same box and look go on to
        // paintPerson(), so the measured head and the painted one agree.
        const QRectF head = personPoints(fr, l).head;
        const qreal size = r.height() * 0.16;
        const QPointF camera(head.center().x() + head.width() * 0.35,
                             head.center().y() + head.height() * 0.05);
        // The hands go to the camera's two sides, a little below its centre. With a height of 100
        // the camera is 16 in size, and the hands are about 6.1 to the left and 6.4 to the right
        // of its centre, 4.8 and 4.5 below it.
        l.leftHandAt = shareOf(fr, camera + QPointF(-size * 0.38, size * 0.3));
        l.rightHandAt = shareOf(fr, camera + QPointF(size * 0.4, size * 0.28));
        const PersonPoints at = paintPerson(p, fr, l);
        beret(p, at.head, QColor(90, 60, 40));
        // Painted after the face, hands and beret, so the camera is held in front of the eye and
        // not hidden by any of them.
        glyphAt(p, camera, size, "📷");
        glyphIn(p, part(r, 0.66, 0.04, 0.32, 0.15), "📸");  // a flash
    };
    return t;
}

}  // namespace tam::content
