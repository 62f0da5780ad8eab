/*
 * Holds the painters of the people of the first jobs page, stored by name in a table. A painter
 * gets a rectangle and builds its picture from back to front: things behind the person, the
 * figure, then clothes and held props placed from the head, body and hand points the figure
 * returns. The order of the calls is therefore part of the picture, as later paint covers earlier
 * paint. Places are mostly shares of the rectangle or the body, with some line widths and small
 * offsets fixed. The small helpers at the top draw details that the shared props don't offer.
 */
#include <QPainterPath>

#include "content/kit/ShapeKit.h"
#include "topics/home/jobs/art/JobsShapes.h"

namespace tam::content {

using namespace jobs;

namespace {

using Pose = PersonLook::Pose;


// A hand closed round a thing it holds, drawn over the thing.
void hand_(QPainter& p, QPointF at, const QColor& skin, qreal size) {
    p.save();
    p.setPen(QPen(skin.darker(140), 1));
    p.setBrush(skin);
    // The size is a radius here, so the hand comes out twice as wide as the number given.
    p.drawEllipse(at, size, size);
    p.restore();
}

// A judge's white wig: curls down both sides of the head.
void wig(QPainter& p, const QRectF& h) {
    p.save();
    p.setPen(QPen(QColor(190, 190, 190), 1));
    p.setBrush(QColor(245, 245, 240));
    // The box grows at the sides and top but not at the bottom. The half ellipse ends at 0.44 of
    // the head's height, which leaves the lower face free.
    p.drawChord(h.adjusted(-h.width() * 0.12, -h.height() * 0.12, h.width() * 0.12, 0), 0,
                180 * 16);
    for (int i = 0; i < 3; ++i)
        for (qreal side : {-1.0, 1.0}) {
            // The curls sit just outside the head's edge, at 0.56 of its width from the middle.
            // Their centres are 0.28 of the head's height apart and each is 0.30 high, so the
            // three on a side overlap into one run.
            const qreal x = h.center().x() + side * h.width() * 0.56;
            p.drawEllipse(QPointF(x, h.top() + h.height() * (0.35 + 0.28 * i)), h.width() * 0.16,
                          h.height() * 0.15);
        }
    p.restore();
}

// A plain cross of gold on the chest.
void crossOnChest(QPainter& p, const QRectF& body) {
    p.save();
    p.setPen(QPen(QColor(230, 190, 60), std::max<qreal>(1.5, body.width() * 0.08)));
    const qreal x = body.center().x(), y = body.top() + body.height() * 0.45;
    // The upright runs from 0.27 to 0.67 of the body's height and the arm crosses it at 0.40,
    // above its middle, which gives the long lower limb.
    p.drawLine(QPointF(x, y - body.height() * 0.18), QPointF(x, y + body.height() * 0.22));
    p.drawLine(QPointF(x - body.width() * 0.14, y - body.height() * 0.05),
               QPointF(x + body.width() * 0.14, y - body.height() * 0.05));
    p.restore();
}

// The white collar of a clergyman, or a waiter's bow tie, at the neck.
void atNeck(QPainter& p, const PersonPoints& at, const QColor& c, bool bow) {
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    const qreal x = at.body.center().x(), y = at.body.top() + at.body.height() * 0.06;
    // This unit sizes both forms. For a body 50 wide it is 7: the collar is then 14 by 8.4, and
    // the bow 19.6 from end to end.
    const qreal s = at.body.width() * 0.14;
    if (bow) {
        // The bow is two triangles whose points meet at the neck, joined in one path so that a
        // single call fills both.
        QPainterPath b;
        b.moveTo(x, y);
        b.lineTo(x - s * 1.4, y - s * 0.8);
        b.lineTo(x - s * 1.4, y + s * 0.8);
        b.closeSubpath();
        b.moveTo(x, y);
        b.lineTo(x + s * 1.4, y - s * 0.8);
        b.lineTo(x + s * 1.4, y + s * 0.8);
        b.closeSubpath();
        p.drawPath(b);
    } else {
        p.drawRect(QRectF(x - s, y - s * 0.6, s * 2, s * 1.2));
    }
    p.restore();
}

void gavel(QPainter& p, QPointF hand, qreal s) {
    stick(p, hand, QPointF(hand.x() + s * 0.5, hand.y() - s * 0.6), s * 0.12, QColor(120, 70, 30));
    p.save();
    // The origin moves to just past the end of the handle, so the head can be given as a rectangle
    // centred on zero and turned about its own middle. The restore below undoes the move and the
    // turn, which would otherwise shift whatever is painted next.
    p.translate(hand.x() + s * 0.55, hand.y() - s * 0.65);
    p.rotate(-50);
    p.setPen(QPen(QColor(80, 45, 20), 1));
    p.setBrush(QColor(140, 85, 40));
    p.drawRoundedRect(QRectF(-s * 0.35, -s * 0.15, s * 0.7, s * 0.3), 2, 2);
    p.restore();
}

}  // namespace

// The keys must be spelled exactly as in jobs1Art and jobs1SentenceArt, which ask for them by
// name. There are twenty: the nineteen people and the judge. The same painter can serve the scene
// and a sentence picture, whose rectangles differ in shape, so it has to work from r and not from
// fixed places. The colour that a painter is passed goes unused in all of them.
ShapeTable jobs1Shapes() {
    ShapeTable t;
    t[QStringLiteral("job butcher")] = [](QPainter& p, const QRectF& r, const QColor&) {
        desk(p,
             QRectF(r.left() + r.width() * 0.6, r.top() + r.height() * 0.62, r.width() * 0.38,
                    r.height() * 0.38),
             QColor(170, 120, 70));
        // The meat's box ends at 0.64 of the height and the block begins at 0.62, so the meat
        // overlaps the block's top and seems to rest on it.
        glyphIn(p,
                QRectF(r.left() + r.width() * 0.6, r.top() + r.height() * 0.44, r.width() * 0.38,
                       r.height() * 0.2),
                "🥩");  // meat on the block
        PersonLook l = man(QColor(245, 245, 245), QColor(60, 60, 70));
        l.apron = true;
        l.hat = QColor(250, 250, 250);
        const PersonPoints at = figure(p, r, l, 0.36);
        p.save();
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(200, 40, 40, 200));  // the butcher's striped apron
        // The stripes start at 0.25, 0.45 and 0.65 of the body's width. They run from 0.35 to 1.25
        // of its height, so they carry on below the body. Being slightly see-through, they let the
        // cloth show.
        for (int i = 0; i < 3; ++i)
            p.drawRect(QRectF(at.body.left() + at.body.width() * (0.25 + 0.2 * i),
                              at.body.top() + at.body.height() * 0.35, at.body.width() * 0.06,
                              at.body.height() * 0.9));
        p.restore();
        glyphAt(p,
                QPointF(at.rightHand.x() + r.width() * 0.08, at.rightHand.y() - r.height() * 0.05),
                r.height() * 0.16, "🔪");  // a knife
    };
    t[QStringLiteral("job astronaut")] = [](QPainter& p, const QRectF& r, const QColor&) {
        // Both sides of the box are taken from r's width, which keeps it square whatever the
        // height of r.
        glyphIn(p,
                QRectF(r.left() + r.width() * 0.66, r.top() + r.height() * 0.05, r.width() * 0.32,
                       r.width() * 0.32),
                "🚀");  // a rocket
        PersonLook l = man(QColor(235, 235, 240), QColor(225, 225, 232));
        const PersonPoints at = figure(p, r, l, 0.4, 0.06);
        p.save();
        p.setPen(QPen(QColor(130, 130, 140), 2));
        // The helmet is see-through and goes over the finished figure, so the face shows behind
        // the glass. It reaches 0.3 of a head above the head, which is one reason the figure must
        // not start at the very top of r.
        p.setBrush(QColor(170, 210, 240, 110));
        const QRectF hd = at.head;
        p.drawEllipse(hd.adjusted(-hd.width() * 0.35, -hd.height() * 0.3, hd.width() * 0.35,
                                  hd.height() * 0.25));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(200, 40, 40));
        p.drawRect(QRectF(at.body.left() + at.body.width() * 0.55,
                          at.body.top() + at.body.height() * 0.2, at.body.width() * 0.3,
                          at.body.height() * 0.15));
        p.setBrush(QColor(120, 120, 130));
        p.drawRoundedRect(
            QRectF(at.body.left() + at.body.width() * 0.15, at.body.top() + at.body.height() * 0.5,
                   at.body.width() * 0.7, at.body.height() * 0.22),
            2, 2);
        p.restore();
    };
    t[QStringLiteral("job soldier")] = [](QPainter& p, const QRectF& r, const QColor&) {
        PersonLook l = man(QColor(95, 110, 60), QColor(85, 100, 55));
        const PersonPoints at = figure(p, r, l, 0.45, 0.06);
        hardHat(p, at.head, QColor(80, 95, 50));
        // The rifle held upright at his side.
        const QPointF hnd = at.rightHand;
        // The rifle is two sticks on one upright line. The thin dark barrel rises to the top of
        // the head, and the thicker brown stock, drawn second, hides its lower part round the
        // hand.
        stick(p, QPointF(hnd.x() + 2, hnd.y() + r.height() * 0.08),
              QPointF(hnd.x() + 2, at.head.top()), 2.5, QColor(55, 55, 60));
        stick(p, QPointF(hnd.x() + 2, hnd.y() + r.height() * 0.1),
              QPointF(hnd.x() + 2, hnd.y() - r.height() * 0.12), 5, QColor(120, 75, 35));
        p.save();
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(70, 85, 45));  // patches of camouflage
        // The remainder of i by 2 sets the middle patch lower than its neighbours: the three lie
        // at 0.3, 0.5 and 0.3 of the body's height.
        for (int i = 0; i < 3; ++i)
            p.drawEllipse(QPointF(at.body.left() + at.body.width() * (0.3 + 0.25 * i),
                                  at.body.top() + at.body.height() * (0.3 + 0.2 * (i % 2))),
                          at.body.width() * 0.1, at.body.height() * 0.07);
        p.restore();
    };
    t[QStringLiteral("job postman")] = [](QPainter& p, const QRectF& r, const QColor&) {
        glyphIn(p,
                QRectF(r.left() + r.width() * 0.72, r.top() + r.height() * 0.55, r.width() * 0.27,
                       r.height() * 0.42),
                "📮");  // the post box
        PersonLook l = man(QColor(40, 70, 150), QColor(30, 40, 90));
        const PersonPoints at = figure(p, r, l, 0.38, 0.06);
        peakedCap(p, at.head, QColor(30, 45, 110), true);
        p.save();
        // The letter bag on its strap across the body.
        p.setPen(QPen(QColor(110, 70, 30), std::max<qreal>(2, at.body.width() * 0.1)));
        // The strap ends at the lower edge of the body, above the left hand's place. The bag is
        // drawn afterwards and starts slightly higher, so it covers that end.
        p.drawLine(at.body.topRight(), QPointF(at.leftHand.x(), at.body.bottom()));
        p.setPen(QPen(QColor(90, 55, 25), 1));
        p.setBrush(QColor(150, 100, 45));
        p.drawRoundedRect(
            QRectF(at.leftHand.x() - r.width() * 0.13, at.body.bottom() - r.height() * 0.03,
                   r.width() * 0.24, r.height() * 0.13),
            3, 3);
        p.restore();
        glyphAt(p,
                QPointF(at.rightHand.x() + r.width() * 0.08, at.rightHand.y() - r.height() * 0.04),
                r.height() * 0.12, "✉\uFE0F");  // a letter
    };
    t[QStringLiteral("job sailor")] = [](QPainter& p, const QRectF& r, const QColor&) {
        glyphIn(p,
                QRectF(r.left() + r.width() * 0.68, r.top() + r.height() * 0.62, r.width() * 0.3,
                       r.height() * 0.3),
                "⚓");  // an anchor
        PersonLook l = man(QColor(250, 250, 250), QColor(30, 40, 100));
        const PersonPoints at = figure(p, r, l, 0.42, 0.07);
        p.save();
        const QRectF hd = at.head, b = at.body;
        // The blue sailor's collar and the round white cap with its band.
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(30, 50, 130));
        // The collar is a triangle as wide as the body, pointing down to 0.45 of its height. The
        // white piece drawn next lies inside it and leaves blue on both sides.
        QPainterPath collar;
        collar.moveTo(b.left(), b.top());
        collar.lineTo(b.right(), b.top());
        collar.lineTo(b.center().x(), b.top() + b.height() * 0.45);
        collar.closeSubpath();
        p.drawPath(collar);
        p.setBrush(QColor(250, 250, 250));
        p.drawRect(
            QRectF(b.center().x() - b.width() * 0.12, b.top(), b.width() * 0.24, b.height() * 0.2));
        p.setPen(QPen(QColor(170, 170, 175), 1));
        p.drawEllipse(QRectF(hd.left() - hd.width() * 0.1, hd.top() - hd.height() * 0.2,
                             hd.width() * 1.2, hd.height() * 0.45));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(30, 50, 130));
        // The band crosses the lower part of the cap, so it has to follow the cap's ellipse.
        p.drawRect(QRectF(hd.left() - hd.width() * 0.02, hd.top() + hd.height() * 0.08,
                          hd.width() * 1.04, hd.height() * 0.1));
        p.restore();
    };
    t[QStringLiteral("job librarian")] = [](QPainter& p, const QRectF& r, const QColor&) {
        // Shelves of books behind her.
        p.save();
        const QRectF shelf(r.left() + r.width() * 0.55, r.top() + r.height() * 0.02,
                           r.width() * 0.43, r.height() * 0.55);
        p.setPen(QPen(QColor(100, 65, 30), 1));
        p.setBrush(QColor(150, 100, 55));
        p.drawRect(shelf);
        const QColor spines[] = {QColor(190, 40, 40), QColor(40, 90, 170), QColor(60, 140, 70),
                                 QColor(220, 170, 40), QColor(120, 60, 140)};
        p.setPen(Qt::NoPen);
        for (int row = 0; row < 3; ++row)
            for (int i = 0; i < 6; ++i) {
                // Each row starts two colours further on, so neither the next book nor the one
                // straight above has the same colour. Row 0 takes colours 0 1 2 3 4 0, row 1 takes
                // 2 3 4 0 1 2 and row 2 takes 4 0 1 2 3 4.
                p.setBrush(spines[(row * 2 + i) % 5]);
                // A book is 0.11 of the shelf's width and the step is 0.15, which leaves a gap of
                // 0.04. The last row ends at 0.95 of the height, inside the shelf.
                p.drawRect(QRectF(shelf.left() + shelf.width() * (0.06 + 0.15 * i),
                                  shelf.top() + shelf.height() * (0.05 + 0.32 * row),
                                  shelf.width() * 0.11, shelf.height() * 0.26));
            }
        p.restore();
        PersonLook l = woman(QColor(120, 60, 130));
        l.pose = Pose::Sit;
        l.glasses = true;
        figure(p, r, l, 0.32, 0.04, 0.9);
        // The desk comes after the figure and hides her from 0.6 of the height down. The books
        // follow the desk so that they lie on it.
        desk(p,
             QRectF(r.left() + r.width() * 0.02, r.top() + r.height() * 0.6, r.width() * 0.96,
                    r.height() * 0.4),
             QColor(170, 120, 70));
        glyphIn(p,
                QRectF(r.left() + r.width() * 0.55, r.top() + r.height() * 0.4, r.width() * 0.3,
                       r.height() * 0.25),
                "📚");  // books on the desk
        glyphIn(p,
                QRectF(r.left() + r.width() * 0.16, r.top() + r.height() * 0.5, r.width() * 0.3,
                       r.height() * 0.18),
                "📖");  // an open book
    };
    t[QStringLiteral("job miner")] = [](QPainter& p, const QRectF& r, const QColor&) {
        p.save();
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(30, 30, 30));  // lumps of coal
        // The remainder picks the column and the whole-number division picks the row, so four
        // lumps form two rows of two. Neighbouring lumps overlap a little and read as one heap.
        for (int i = 0; i < 4; ++i)
            p.drawEllipse(QRectF(r.left() + r.width() * (0.62 + 0.09 * (i % 2)),
                                 r.bottom() - r.height() * (0.07 + 0.05 * (i / 2)),
                                 r.width() * 0.14, r.height() * 0.06));
        p.restore();
        PersonLook l = man(QColor(70, 70, 78), QColor(50, 50, 56));
        const PersonPoints at = figure(p, r, l, 0.4, 0.07);
        hardHat(p, at.head, QColor(240, 200, 30));
        p.save();
        p.setPen(QPen(QColor(150, 130, 20), 1));
        p.setBrush(QColor(255, 250, 190));
        // The lamp's middle is just below the top of the head, on the front of the hat, so the hat
        // must be drawn first.
        p.drawEllipse(QPointF(at.head.center().x(), at.head.top() + at.head.height() * 0.05),
                      at.head.width() * 0.16, at.head.width() * 0.16);  // the lamp
        p.restore();
        glyphAt(p,
                QPointF(at.rightHand.x() + r.width() * 0.14, at.rightHand.y() - r.height() * 0.12),
                r.height() * 0.3, "⛏\uFE0F");  // a pick
    };
    t[QStringLiteral("job scientist")] = [](QPainter& p, const QRectF& r, const QColor&) {
        desk(p,
             QRectF(r.left() + r.width() * 0.6, r.top() + r.height() * 0.6, r.width() * 0.38,
                    r.height() * 0.4),
             QColor(200, 200, 205));
        glyphIn(p,
                QRectF(r.left() + r.width() * 0.6, r.top() + r.height() * 0.33, r.width() * 0.38,
                       r.height() * 0.28),
                "🔬");  // a microscope
        PersonLook l = man(QColor(70, 120, 170), QColor(50, 55, 80));
        l.glasses = true;
        l.hair = QColor(60, 50, 40);
        PersonPoints at = figure(p, r, l, 0.33, 0.06);
        // The opening of the coat takes the colour of his own top, so changing the look changes
        // both. The test tube follows, as the coat could cover it.
        whiteCoat(p, at, l.top);
        glyphAt(p, QPointF(at.leftHand.x() - r.width() * 0.02, at.leftHand.y() - r.height() * 0.06),
                r.height() * 0.14, "🧪");  // a test tube
    };
    t[QStringLiteral("job fisherman")] = [](QPainter& p, const QRectF& r, const QColor&) {
        const qreal w = r.width(), h = r.height();
        // The water before him and the wooden jetty he stands on.
        const QRectF water(r.left() + w * 0.42, r.top() + h * 0.8, w * 0.58, h * 0.2);
        p.save();
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(70, 130, 200));
        p.drawRect(water);
        p.setPen(QPen(QColor(150, 195, 240), 1.2));
        // Ripples are laid out in steps until the water ends. Measured from the water's corner,
        // rows fall at 0.04, 0.10 and 0.16 of h and arcs at 0.03, 0.17, 0.31 and 0.45 of w. That
        // makes twelve, and the limit of 0.06 w before the right edge keeps the last arc inside
        // the water.
        for (qreal y = water.top() + h * 0.04; y < water.bottom(); y += h * 0.06)
            for (qreal x = water.left() + w * 0.03; x < water.right() - w * 0.06; x += w * 0.14)
                p.drawArc(QRectF(x, y, w * 0.08, h * 0.03), 0, 180 * 16);
        p.setPen(QPen(QColor(110, 75, 40), 1));
        p.setBrush(QColor(160, 115, 70));
        // The jetty overlaps the water's left end by 0.04 of the width, so no gap shows between
        // them. Its top is at 0.95 of the height, the same share at which the figure below ends,
        // so his feet stand on it. Change the two together.
        p.drawRect(QRectF(r.left(), r.top() + h * 0.95, w * 0.46, h * 0.05));
        p.restore();
        PersonLook l = man(QColor(240, 200, 40), QColor(40, 60, 90));
        l.beard = true;
        const PersonPoints at = figure(p, r, l, 0.24, 0.1, 0.95);
        brimHat(p, at.head, QColor(240, 200, 40));
        // The rod from his hand up over the water, the line down from its tip and a fish
        // caught on it just above the water, splashing.
        const QPointF tip(r.left() + w * 0.8, r.top() + h * 0.06);
        // The tip is fixed in r while the other end follows the hand, so the rod still meets the
        // hand if the figure is moved.
        stick(p, at.rightHand, tip, 2, QColor(110, 70, 40));
        const QPointF hook(tip.x(), r.top() + h * 0.6);
        p.save();
        p.setPen(QPen(QColor(60, 60, 60), 1));
        p.drawLine(tip, hook);
        p.restore();
        // The fish hangs by its mouth (its left end) from the hook.
        const qreal fish = h * 0.18;
        // The glyph is centred on the point it gets, so the fish is shifted right by 0.38 of its
        // size. That leaves 0.12 of its box to the left of the line. Its box ends near 0.70 of the
        // height, clear of the water at 0.8.
        glyphAt(p, QPointF(hook.x() + fish * 0.38, hook.y() + fish * 0.05), fish,
                "🐟");
        p.save();
        p.setPen(QPen(QColor(200, 225, 250), 1.5, Qt::SolidLine, Qt::RoundCap));
        // The upper end of a drop lies 1.5 times as far from the line as its lower end, so the
        // drops lean outwards: the one at -0.1 of the width rises to -0.15.
        for (qreal dx : {-0.1, -0.05, 0.04, 0.08})
            p.drawLine(QPointF(hook.x() + w * dx, water.top() - h * 0.01),
                       QPointF(hook.x() + w * dx * 1.5, water.top() - h * 0.05));
        p.restore();
    };
    // The farmer driving his tractor, seen from the side: he sits on its seat under the cab's
    // roof, his hands on the steering wheel.
    t[QStringLiteral("job farmer")] = [](QPainter& p, const QRectF& r, const QColor&) {
        const qreal w = r.width(), h = r.height();
        // The tractor's own place: as wide as a tractor is for its height.
        const qreal tw = std::min(w, h * 1.45);
        const QRectF tr(r.center().x() - tw / 2, r.top(), tw, h);
        const QColor green(60, 150, 60), yellow(240, 200, 40), tyre(45, 45, 45);
        p.save();
        p.setRenderHint(QPainter::Antialiasing, true);
        // The wheel paints tyre, hub and axle as ever smaller circles on one centre. It leaves the
        // painter's pen and brush changed, so whatever follows a wheel has to set its own.
        auto wheel = [&](QPointF c, qreal rad) {
            p.setPen(QPen(QColor(20, 20, 20), 1));
            p.setBrush(tyre);
            p.drawEllipse(c, rad, rad);
            p.setBrush(yellow);
            p.drawEllipse(c, rad * 0.5, rad * 0.5);
            p.setBrush(tyre);
            p.drawEllipse(c, rad * 0.15, rad * 0.15);
        };
        // The cab: its roof on two posts over the seat.
        p.setPen(QPen(QColor(40, 40, 40), std::max<qreal>(2, tw * 0.02)));
        // A part with no width or height is used just for its corner, as a way to name a point on
        // the tractor. The posts start at 0.04 of the height, under the roof, which is drawn next
        // and hides their upper ends.
        for (qreal x : {0.5, 0.86})
            p.drawLine(part(tr, x, 0.04, 0, 0).topLeft(), part(tr, x, 0.5, 0, 0).topLeft());
        p.setPen(QPen(green.darker(150), 1));
        p.setBrush(green.darker(110));
        p.drawRoundedRect(part(tr, 0.46, 0.0, 0.44, 0.06), 2, 2);
        // The seat and its back.
        p.setBrush(QColor(60, 60, 65));
        p.drawRoundedRect(part(tr, 0.62, 0.45, 0.2, 0.05), 2, 2);
        p.drawRoundedRect(part(tr, 0.78, 0.26, 0.05, 0.22), 2, 2);
        // The body: the bonnet at the front, the engine under it, the mudguard over the big
        // back wheel, the exhaust pipe.
        p.setPen(QPen(green.darker(150), 1.5));
        p.setBrush(green);
        p.drawRoundedRect(part(tr, 0.06, 0.42, 0.48, 0.26), 4, 4);
        p.drawRect(part(tr, 0.46, 0.5, 0.44, 0.18));
        p.setBrush(QColor(60, 60, 65));
        // The exhaust pipe ends at 0.42 of the height, where the bonnet begins, so it seems to
        // stand on it.
        p.drawRect(part(tr, 0.3, 0.22, 0.04, 0.2));
        p.setBrush(QColor(220, 220, 150));
        p.drawEllipse(part(tr, 0.05, 0.46, 0.05, 0.08));  // its headlamp
        // The radii come from the height alone, which keeps the wheels round at any width. The
        // front one reaches down to 0.97 of the height and the back one to 0.99, so both stand
        // near the foot of the picture.
        wheel(part(tr, 0.2, 0.8, 0, 0).topLeft(), h * 0.17);
        wheel(part(tr, 0.68, 0.72, 0, 0).topLeft(), h * 0.27);
        p.setPen(QPen(green.darker(150), 1.5));
        p.setBrush(green.lighter(110));
        // The mudguard shares the back wheel's centre but has a radius of 0.32 of the height
        // against 0.27, so a rim shows beyond the tyre. It spans the angles from 20 to 160
        // degrees, over the top of the wheel, and must be drawn after it.
        p.drawChord(QRectF(part(tr, 0.68, 0.72, 0, 0).topLeft() - QPointF(h * 0.32, h * 0.32),
                           QSizeF(h * 0.64, h * 0.64)),
                    20 * 16, 140 * 16);
        // The steering wheel on its column.
        p.setPen(QPen(QColor(40, 40, 40), std::max<qreal>(2, tw * 0.015)));
        // The column ends at 0.5 and 0.32, the exact middle of the steering wheel's box. Moving
        // one means moving the other.
        p.drawLine(part(tr, 0.54, 0.48, 0, 0).topLeft(), part(tr, 0.5, 0.32, 0, 0).topLeft());
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QRectF(part(tr, 0.44, 0.28, 0.12, 0.08)));
        // Besides pen and brush, this puts back the antialiasing setting that was switched on
        // above.
        p.restore();
        // The farmer on his seat.
        PersonLook l = man(QColor(200, 50, 50), QColor(60, 90, 160));
        l.pose = Pose::Sit;
        // The person's box is 0.35 of the height wide, turned into a share of the tractor's width
        // and centred on 0.72, above the seat. In the scene it is about 719 wide, or 0.27 of 2655.
        // Working from the height keeps his build the same when the tractor is wider.
        const QRectF fr = part(tr, 0.72 - 0.35 * h / tw / 2, 0.07, 0.35 * h / tw, 0.62);
        // The look takes hand places as shares of the person's own box, so points on the tractor
        // are converted first. The wheel lies in front of that box, so the shares across are
        // negative: about -0.42 for this hand in the scene. Both must be set before the person is
        // painted.
        l.leftHandAt = shareOf(fr, part(tr, 0.47, 0.31, 0, 0).topLeft());
        l.rightHandAt = shareOf(fr, part(tr, 0.54, 0.34, 0, 0).topLeft());
        const PersonPoints at = paintPerson(p, fr, l);
        brimHat(p, at.head, QColor(225, 195, 120));
    };
    t[QStringLiteral("job secretary")] = [](QPainter& p, const QRectF& r, const QColor&) {
        PersonLook l = woman(QColor(200, 70, 100));
        l.pose = Pose::Sit;
        l.hair = QColor(60, 40, 30);
        figure(p, r, l, 0.62, 0.04, 0.9);
        // As with the librarian, the desk hides her lower part, and the computer and telephone are
        // then set on it, each box ending at 0.62 of the height, just below the desk's upper edge.
        desk(p,
             QRectF(r.left() + r.width() * 0.02, r.top() + r.height() * 0.6, r.width() * 0.96,
                    r.height() * 0.4),
             QColor(120, 120, 130));
        glyphIn(p,
                QRectF(r.left() + r.width() * 0.06, r.top() + r.height() * 0.3, r.width() * 0.38,
                       r.height() * 0.32),
                "💻");  // her computer
        glyphIn(p,
                QRectF(r.left() + r.width() * 0.74, r.top() + r.height() * 0.44, r.width() * 0.22,
                       r.height() * 0.18),
                "☎\uFE0F");  // the telephone
    };
    t[QStringLiteral("job stewardess")] = [](QPainter& p, const QRectF& r, const QColor&) {
        glyphIn(p,
                QRectF(r.left() + r.width() * 0.02, r.top() + r.height() * 0.02, r.width() * 0.3,
                       r.width() * 0.3),
                "✈\uFE0F");  // her aeroplane
        PersonLook l = woman(QColor(30, 60, 130), QColor(30, 50, 110));
        l.hair = QColor(200, 160, 70);
        // The figure starts lower than most so that the little hat, which rises above the head,
        // has room.
        const PersonPoints at = figure(p, r, l, 0.5, 0.12);
        p.save();
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(210, 40, 40));  // scarf and the small hat
        QPainterPath scarf;
        scarf.moveTo(at.body.center().x() - at.body.width() * 0.25, at.body.top());
        scarf.lineTo(at.body.center().x() + at.body.width() * 0.25, at.body.top());
        scarf.lineTo(at.body.center().x(), at.body.top() + at.body.height() * 0.3);
        scarf.closeSubpath();
        p.drawPath(scarf);
        p.setBrush(QColor(30, 50, 110));
        p.drawRoundedRect(
            QRectF(at.head.left() + at.head.width() * 0.15, at.head.top() - at.head.height() * 0.15,
                   at.head.width() * 0.7, at.head.height() * 0.25),
            2, 2);
        p.restore();
        // The tray's middle lies to the right of the hand, so the hand carries it from under its
        // left half: from the hand it reaches 0.13 of r's width one way and 0.25 the other.
        tray(p, QPointF(at.rightHand.x() + r.width() * 0.06, at.rightHand.y()), r.width() * 0.38,
             "☕");  // a cup of coffee on her tray
    };
    t[QStringLiteral("job carpenter")] = [](QPainter& p, const QRectF& r, const QColor&) {
        // His sawhorse with a plank on it, a hammer lying there.
        p.save();
        p.setPen(QPen(QColor(110, 70, 30), 3));
        // This is the underside of the plank. The legs start here and the plank is built upwards
        // from it, while the hammer's box ends at 0.56 of the height, the plank's upper side.
        const qreal y = r.top() + r.height() * 0.62;
        // The four values are the feet of the legs. Feet left of 0.7 join at 0.57 and the others
        // at 0.91, which gives two spread pairs.
        for (qreal x : {0.52, 0.62, 0.86, 0.96})
            p.drawLine(QPointF(r.left() + r.width() * (x < 0.7 ? 0.57 : 0.91), y),
                       QPointF(r.left() + r.width() * x, r.bottom() - 2));
        p.setPen(QPen(QColor(150, 100, 50), 1));
        p.setBrush(QColor(215, 165, 100));
        p.drawRect(QRectF(r.left() + r.width() * 0.45, y - r.height() * 0.06, r.width() * 0.54,
                          r.height() * 0.06));
        p.restore();
        glyphIn(p,
                QRectF(r.left() + r.width() * 0.68, r.top() + r.height() * 0.42, r.width() * 0.18,
                       r.height() * 0.14),
                "🔨");  // a hammer
        PersonLook l = man(QColor(200, 120, 50), QColor(60, 80, 130));
        l.apron = true;
        const PersonPoints at = figure(p, r, l, 0.22, 0.06);
        glyphAt(p,
                QPointF(at.rightHand.x() + r.width() * 0.1, at.rightHand.y() - r.height() * 0.02),
                r.height() * 0.2, "🪚");  // a saw
    };
    t[QStringLiteral("job welder")] = [](QPainter& p, const QRectF& r, const QColor&) {
        p.save();
        p.setPen(QPen(QColor(80, 80, 85), 1));
        p.setBrush(QColor(140, 140, 150));  // the steel he welds
        const QRectF beam(r.left() + r.width() * 0.58, r.top() + r.height() * 0.7, r.width() * 0.4,
                          r.height() * 0.12);
        p.drawRect(beam);
        // The post under the beam takes whatever height is left down to the foot of r, so it still
        // reaches the ground if the beam is moved.
        p.drawRect(QRectF(beam.left() + beam.width() * 0.4, beam.bottom(), beam.width() * 0.2,
                          r.bottom() - beam.bottom() - 1));
        p.restore();
        PersonLook l = man(QColor(90, 100, 115), QColor(80, 90, 105));
        const PersonPoints at = figure(p, r, l, 0.32, 0.06);
        p.save();
        // The welding mask over his face, its dark window.
        const QRectF hd = at.head;
        p.setPen(QPen(QColor(50, 50, 55), 1));
        p.setBrush(QColor(95, 95, 100));
        // The mask covers the face that the figure has just painted, and the window then goes on
        // the mask.
        p.drawRoundedRect(hd.adjusted(-hd.width() * 0.12, -hd.height() * 0.08, hd.width() * 0.12,
                                      hd.height() * 0.05),
                          3, 3);
        p.setBrush(QColor(20, 30, 25));
        p.drawRect(QRectF(hd.left() + hd.width() * 0.1, hd.top() + hd.height() * 0.35,
                          hd.width() * 0.8, hd.height() * 0.22));
        p.restore();
        // The torch's stick and the sparks both start from this one point on the beam's upper
        // side, so they stay together.
        const QPointF flame(beam.left() + beam.width() * 0.15, beam.top());
        stick(p, at.rightHand, flame, 3, QColor(60, 60, 65));
        p.save();
        p.setPen(Qt::NoPen);
        const QColor sparks[] = {QColor(255, 240, 120), QColor(255, 170, 40),
                                 QColor(255, 255, 255)};
        for (int i = 0; i < 9; ++i) {
            p.setBrush(sparks[i % 3]);
            // The y axis points down, so negative angles throw the sparks upwards. They fan out
            // from -0.4 to -2.48 radians, about -23 to -142 degrees.
            const qreal a = -0.4 - i * 0.26;
            // Distance and colour both follow the remainder of i by 3, so the sparks lie on three
            // arcs, at 0.05, 0.08 and 0.11 of r's width, with one colour to an arc.
            const qreal d = r.width() * (0.05 + 0.03 * (i % 3));
            p.drawEllipse(QPointF(flame.x() + d * std::cos(a), flame.y() + d * std::sin(a)), 1.8,
                          1.8);
        }
        p.restore();
    };
    t[QStringLiteral("job waiter")] = [](QPainter& p, const QRectF& r, const QColor&) {
        PersonLook l = man(QColor(30, 30, 35), QColor(25, 25, 30));
        l.pose = Pose::Wave;
        // Starting at 0.24 leaves almost a quarter of the height free above his head for the tray
        // and what stands on it.
        const PersonPoints at = figure(p, r, l, 0.4, 0.24);
        p.save();
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(250, 250, 250));  // his white shirt front
        p.drawRect(QRectF(at.body.center().x() - at.body.width() * 0.15, at.body.top(),
                          at.body.width() * 0.3, at.body.height() * 0.8));
        p.setBrush(QColor(250, 250, 250));  // the napkin over his arm
        p.drawRect(QRectF(at.leftHand.x() - r.width() * 0.06, at.leftHand.y() - r.height() * 0.1,
                          r.width() * 0.1, r.height() * 0.14));
        p.restore();
        // The shirt front begins at the top of the body and would cover the bow tie, so the tie
        // comes after it.
        atNeck(p, at, QColor(20, 20, 20), true);
        tray(p, QPointF(at.rightHand.x(), at.rightHand.y() - 2), r.width() * 0.5,
             "🍷🍽\uFE0F");  // wine and a meal
    };
    t[QStringLiteral("job priest")] = [](QPainter& p, const QRectF& r, const QColor&) {
        glyphIn(p,
                QRectF(r.left() + r.width() * 0.66, r.top() + r.height() * 0.02, r.width() * 0.32,
                       r.width() * 0.32),
                "⛪");  // his church
        PersonLook l = man(QColor(25, 25, 30), QColor(20, 20, 25));
        l.hair = QColor(110, 100, 90);
        const PersonPoints at = figure(p, r, l, 0.42, 0.08);
        atNeck(p, at, QColor(250, 250, 250), false);
        // The cross is placed from the body alone, so it must follow the figure, whose dark
        // clothes would otherwise hide it.
        crossOnChest(p, at.body);
        p.save();
        p.setPen(QPen(QColor(10, 10, 10), 1));
        p.setBrush(QColor(40, 30, 60));  // the book in his hand
        // The book's box reaches just below the hand's point, so he holds it by its lower edge.
        p.drawRect(QRectF(at.rightHand.x() - 2, at.rightHand.y() - r.height() * 0.08,
                          r.width() * 0.14, r.height() * 0.09));
        p.restore();
    };
    t[QStringLiteral("job judge")] = [](QPainter& p, const QRectF& r, const QColor&) {
        glyphIn(p,
                QRectF(r.left() + r.width() * 0.66, r.top() + r.height() * 0.02, r.width() * 0.32,
                       r.width() * 0.32),
                "⚖\uFE0F");  // the scales of justice
        PersonLook l = man(QColor(20, 20, 25), QColor(20, 20, 25));
        l.hair = QColor(245, 245, 240);
        // The place is the same as the priest's, whose item the judge takes over, so the two stand
        // alike in the scene.
        const PersonPoints at = figure(p, r, l, 0.42, 0.08);
        p.save();
        p.setPen(QPen(QColor(10, 10, 10), 1));
        p.setBrush(QColor(20, 20, 25));  // his long robe
        // The robe is wider than the body and nearly twice as high, so it paints over much of the
        // figure. The red strip, the collar, the wig and the gavel have to come after it.
        p.drawRoundedRect(QRectF(at.body.left() - at.body.width() * 0.12, at.body.top(),
                                 at.body.width() * 1.24, at.body.height() * 1.9),
                          3, 3);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(170, 30, 40));
        p.drawRect(QRectF(at.body.center().x() - at.body.width() * 0.12, at.body.top(),
                          at.body.width() * 0.24, at.body.height() * 1.9));
        p.restore();
        atNeck(p, at, QColor(250, 250, 250), false);
        wig(p, at.head);
        gavel(p, at.rightHand, r.width() * 0.3);
    };
    t[QStringLiteral("job singer")] = [](QPainter& p, const QRectF& r, const QColor&) {
        glyphIn(p,
                QRectF(r.left() + r.width() * 0.02, r.top() + r.height() * 0.04, r.width() * 0.26,
                       r.width() * 0.26),
                "🎵");
        glyphIn(p,
                QRectF(r.left() + r.width() * 0.74, r.top() + r.height() * 0.14, r.width() * 0.24,
                       r.width() * 0.24),
                "🎶");
        PersonLook l = woman(QColor(150, 50, 170), QColor(130, 40, 150));
        l.hair = QColor(30, 25, 25);
        // The microphone in her right hand, its head at her mouth.
        const QRectF fr = figureRect(r, 0.5, 0.08);
        // The hand must be near the mouth, yet the head's place depends on the figure. So the
        // points are worked out first without painting, the hand is set from the head, and the
        // person is painted last. The same rectangle has to serve all three steps, or the
        // microphone would miss the mouth.
        const QRectF head = personPoints(fr, l).head;
        const QPointF mouth(head.center().x() + head.width() * 0.22,
                            head.top() + head.height() * 0.72);
        const QPointF hand(head.right() + head.width() * 0.12,
                           head.bottom() + head.height() * 0.45);
        // The look wants a share of the figure's rectangle, so the point is converted just as for
        // the farmer's hands.
        l.rightHandAt = shareOf(fr, hand);
        paintPerson(p, fr, l);
        // The handle runs from hand to mouth and is at least 2 wide, so it doesn't vanish in a
        // small picture. It is painted over the person, then the microphone's head covers its
        // upper end.
        stick(p, hand, mouth, std::max<qreal>(2, head.width() * 0.14), QColor(40, 40, 45));
        p.save();
        p.setPen(QPen(QColor(60, 60, 65), 1));
        p.setBrush(QColor(170, 170, 180));
        p.drawEllipse(mouth, head.width() * 0.17, head.width() * 0.17);
        p.restore();
        // The hand is painted once more on top, in the look's own skin colour, so that the fingers
        // seem to close round the handle.
        hand_(p, hand, l.skin, head.width() * 0.13);
    };
    t[QStringLiteral("job doctor")] = [](QPainter& p, const QRectF& r, const QColor&) {
        PersonLook l = man(QColor(90, 150, 200), QColor(50, 55, 80));
        l.hair = QColor(40, 35, 30);
        PersonPoints at = figure(p, r, l, 0.45, 0.06);
        whiteCoat(p, at, l.top);
        // The stethoscope lies on the coat, so these two calls can't change places.
        stethoscope(p, at);
        p.save();
        p.setPen(QPen(QColor(110, 70, 30), 1));
        p.setBrush(QColor(170, 120, 60));  // his clipboard of notes
        // The right edge of the board is at the left hand's point, so he holds it by its side and
        // it stays clear of his chest.
        const QRectF board(at.leftHand.x() - r.width() * 0.2, at.leftHand.y() - r.height() * 0.14,
                           r.width() * 0.2, r.height() * 0.16);
        p.drawRect(board);
        p.setBrush(QColor(250, 250, 250));
        // The paper is inset by fixed amounts, with one more at the top, so a rim of the board
        // shows all round.
        p.drawRect(board.adjusted(2, 3, -2, -2));
        p.restore();
    };
    t[QStringLiteral("job hairdresser")] = [](QPainter& p, const QRectF& r, const QColor&) {
        glyphIn(p,
                QRectF(r.left() + r.width() * 0.7, r.top() + r.height() * 0.3, r.width() * 0.3,
                       r.height() * 0.45),
                "💈");  // the barber's pole
        PersonLook l = man(QColor(40, 150, 150), QColor(40, 40, 45));
        l.pose = Pose::Wave;
        const PersonPoints at = figure(p, r, l, 0.4, 0.12);
        // The scissors' middle is set slightly to the right of and above the hand, so they seem to
        // stick out of it.
        glyphAt(p,
                QPointF(at.rightHand.x() + r.width() * 0.05, at.rightHand.y() - r.height() * 0.02),
                r.height() * 0.16, "✂\uFE0F");  // scissors
        p.save();
        p.setPen(QPen(QColor(30, 30, 30), 2));  // a comb
        const QPointF c = at.leftHand;
        p.drawLine(QPointF(c.x() - r.width() * 0.1, c.y() - 3), QPointF(c.x() + 2, c.y() - 3));
        // The teeth stand 0.02 of r's width apart over 0.1 of it, so the sixth falls exactly at
        // the hand's point. They hang down from the comb's back, which runs 2 further.
        for (int i = 0; i < 6; ++i)
            p.drawLine(QPointF(c.x() - r.width() * 0.1 + i * r.width() * 0.02, c.y() - 3),
                       QPointF(c.x() - r.width() * 0.1 + i * r.width() * 0.02, c.y() + 2));
        p.restore();
    };
    return t;
}

}  // namespace tam::content
