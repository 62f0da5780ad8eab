/*
 * Paints the store's departments and fittings with QPainter and offers them as a table from shape
 * name to painting function. The scene and the sentence pictures ask for these shapes by name, so
 * a key here and the text given to shape() must match letter for letter. Each function receives
 * the painter, the box to fill and a colour, and works mostly in fractions of the box, so one
 * shape serves hot spots and pictures of different sizes. The departments share one function
 * driven by kDepartments, while the other shapes have their own. shapes() builds the table once
 * and depStoreShapes() hands out a copy.
 */
#include <QFont>
#include <QLinearGradient>
#include <QPainterPath>
#include <QTextBoundaryFinder>

#include "content/kit/ShapeKit.h"

namespace tam::content {

namespace {

// Picture glyphs side by side in a rectangle, each as large as its cell allows.
void glyphs(QPainter& p, const QRectF& r, const char* utf8) {
    // The text is cut at grapheme boundaries, not at single QChars. An emoji outside the basic
    // plane takes two QChars, and some here carry a variation selector as well. The furniture
    // department's upper row therefore gives two cells, a sofa and a chair.
    const QString text = QString::fromUtf8(utf8);
    QStringList list;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype start = 0;
    // The finder starts at 0, so its first answer is the end of the first glyph. It returns -1
    // once the text is used up.
    for (qsizetype end = finder.toNextBoundary(); end != -1; end = finder.toNextBoundary()) {
        list << text.mid(start, end - start);
        start = end;
    }
    // An empty text draws nothing, and leaving here also keeps the cell width from being divided
    // by zero.
    if (list.isEmpty()) return;
    const qreal cell = r.width() / list.size();
    QFont f(QStringLiteral("Noto Color Emoji"));
    // The smaller side of the cell decides. Two glyphs in a box 100 wide and 40 high get cells of
    // 50 by 40 and a font of 36 pixels. The lower limit of 6 keeps the size positive in a tiny
    // box, as setPixelSize() requires.
    f.setPixelSize(std::max(6, int(std::min(cell, r.height()) * 0.9)));
    p.setFont(f);
    for (int i = 0; i < list.size(); ++i)
        p.drawText(QRectF(r.left() + cell * i, r.top(), cell, r.height()), Qt::AlignCenter,
                   list[i]);
}

// A department: its stand of shelves with the goods it sells, two rows of them.
struct Department {
    // The key in the shape table, read as Latin-1, so keep it to plain characters. department()
    // also compares it to find the household department, so a new name for that row has to be
    // changed there too.
    const char* name;
    // Goods on the upper and the lower shelf, as UTF-8 text. More glyphs in a row make each cell
    // narrower and so may make the glyphs smaller.
    const char* upper;
    const char* lower;
    // The base colour of the stand: the boards use it as it is, the back a lighter shade and the
    // outline a darker one.
    QColor stand;
};

// Each row becomes one entry of the shape table, found by its name, so the order of the rows has
// no effect. With a repeated name the later row would replace the earlier one.
const Department kDepartments[] = {
    {"furniture department", "🛋\uFE0F🪑",
     "🛏\uFE0F🪞", QColor(170, 120, 80)},
    // Folded towels (drawn) beside the toilet rolls, a bucket and a sponge.
    {"household department", "🧻", "🪣🧽",
     QColor(120, 170, 200)},
    // A child over the little clothes, so that it differs from the ladies' dresses.
    {"children's department", "🧒👕",
     "🩳🎒", QColor(240, 200, 90)},
    {"baby department", "🍼🧷", "🚼",
     QColor(250, 190, 210)},
    {"men's department", "👔🧥", "👞🎩",
     QColor(90, 110, 150)},
    {"ladies' department", "👗👚", "👠👜",
     QColor(210, 120, 170)},
    {"music department", "🎸🎺", "🎹💿",
     QColor(120, 90, 160)},
    {"DIY department", "🔨🪚", "🪜🔩",
     QColor(200, 140, 60)},
    {"electrical department", "📺💡",
     "🔌📻", QColor(110, 140, 120)},
    {"hardware department", "🍳🫖", "🥄🔪",
     QColor(150, 150, 160)},
    {"toy department", "🧸🪀", "🪁🧩",
     QColor(230, 110, 60)},
    {"food department", "🍞🧀🍎",
     "🥫🥛🥚", QColor(100, 160, 80)},
};

// A pile of folded towels, each a different colour with its fold and a woven stripe.
void folded(QPainter& p, const QRectF& r) {
    const QColor colours[] = {QColor(90, 150, 210), QColor(240, 240, 235), QColor(230, 110, 120),
                              QColor(120, 190, 140)};
    const int n = 4;
    // The pile fills the whole height, a quarter for each towel, whatever the size of the box.
    const qreal th = r.height() / n;
    for (int i = 0; i < n; ++i) {
        const QColor c = colours[i % 4];
        // Counts upwards from the bottom, so the first colour lies lowest. In a box 100 high each
        // layer is 25: towel 0 starts at 75 and towel 3 at 0, each 24 high, which leaves a thin
        // gap. Every other towel is moved right by 3% of the width, and since a towel is 97% wide
        // it still ends inside the box.
        const QRectF t(r.left() + (i % 2) * r.width() * 0.03, r.bottom() - th * (i + 1),
                       r.width() * 0.97, th * 0.96);
        p.setPen(QPen(c.darker(150), 1));
        p.setBrush(c);
        p.drawRoundedRect(t, th * 0.45, th * 0.45);
        // The lengthways line grows with the towel but never gets thinner than 1, so it still
        // shows on small piles.
        p.setPen(QPen(c.darker(125), std::max<qreal>(1, th * 0.12)));
        p.drawLine(QPointF(t.left() + t.width() * 0.12, t.center().y()),
                   QPointF(t.right() - t.width() * 0.12, t.center().y()));
        p.setPen(QPen(c.darker(170), 1));
        p.drawLine(QPointF(t.right() - t.width() * 0.3, t.top() + 1),
                   QPointF(t.right() - t.width() * 0.3, t.bottom() - 1));
    }
}

// Paints back to front: the light back of the stand, the two boards, then the goods over them. It
// leaves its pen, brush and glyph font set on the painter.
void department(QPainter& p, const QRectF& r, const Department& d) {
    p.setPen(QPen(d.stand.darker(160), 2));
    p.setBrush(d.stand.lighter(150));
    p.drawRoundedRect(r.adjusted(2, 2, -2, -2), 6, 6);
    p.setBrush(d.stand);
    for (qreal y : {0.48, 0.96})
        p.drawRect(QRectF(r.left() + 2, r.top() + r.height() * y - 4, r.width() - 4, 6));
    // Each row of goods is 42% of the height. The upper one runs from 5% to 47% and the lower one
    // from 53% to 95%, so they end just above the lines at 48% and 96% on which the boards are
    // placed. Change these fractions together or the goods will float or sink.
    const qreal h = r.height() * 0.42;
    // The one department with a drawn article: folded towels take the left half of the upper row
    // and the glyphs are squeezed into the right half. The lower row is the same for all
    // departments.
    if (QLatin1String(d.name) == QLatin1String("household department")) {
        const QRectF row(r.left() + 6, r.top() + r.height() * 0.05, r.width() - 12, h);
        // Smooth edges are wanted for the towels alone. Restoring puts back the render hint and
        // also the pen and brush that folded() changes.
        p.save();
        p.setRenderHint(QPainter::Antialiasing, true);
        folded(p, QRectF(row.left() + row.width() * 0.04, row.top() + h * 0.15, row.width() * 0.42,
                         h * 0.8));
        p.restore();
        glyphs(p, QRectF(row.center().x(), row.top(), row.width() / 2, h), d.upper);
    } else {
        glyphs(p, QRectF(r.left() + 6, r.top() + r.height() * 0.05, r.width() - 12, h), d.upper);
    }
    glyphs(p, QRectF(r.left() + 6, r.top() + r.height() * 0.53, r.width() - 12, h), d.lower);
}

// One door leaf filling the box, used by the toilet door and, twice, by the emergency exit. The
// knob sits 15% in from the right edge at half height, and its size does not drop below 1.5.
void door(QPainter& p, const QRectF& r, const QColor& c) {
    p.setPen(QPen(c.darker(170), 2));
    p.setBrush(c);
    p.drawRect(r);
    knob(p, QPointF(r.right() - r.width() * 0.15, r.center().y()), std::max(1.5, r.width() * 0.05));
}

// The escalators: two flights of steps with their side panels and hand rails, drawn over the
// box from the first floor's landing down to the basement (4680..9200 x 2640..9100 twips).
void escalators(QPainter& p, const QRectF& r, const QColor& c) {
    // Turns scene coordinates into points of the box, so the corners below can be read against the
    // hot spots. For example x = 7300 gives 2620 / 4520, about 58% of the way across. The offsets
    // and sizes equal the frame set for Escalator in the scene art; change both together or the
    // flights will no longer lie over their hot spots.
    auto at = [&](qreal x, qreal y) {
        return QPointF(r.left() + (x - 4680) / 4520 * r.width(),
                       r.top() + (y - 2640) / 6460 * r.height());
    };
    // Takes the corners in order round the band, clockwise from the upper left. Two corners
    // swapped would make the outline cross itself.
    auto flight = [&](QPointF topLeft, QPointF topRight, QPointF bottomRight, QPointF bottomLeft) {
        QPainterPath band;
        band.moveTo(topLeft);
        band.lineTo(topRight);
        band.lineTo(bottomRight);
        band.lineTo(bottomLeft);
        band.closeSubpath();
        p.setPen(QPen(c.darker(170), 2));
        p.setBrush(c);
        p.drawPath(band);
        // The steps across the flight.
        p.setPen(QPen(c.darker(140), 1.5));
        // Eleven lines divide the band into twelve equal steps. The count leaves out 0 and 12
        // because those lines would fall on the band's own ends.
        for (int i = 1; i < 12; ++i) {
            const qreal t = i / 12.0;
            p.drawLine(topLeft + (bottomLeft - topLeft) * t,
                       topRight + (bottomRight - topRight) * t);
        }
        // The black hand rail along the upper side.
        p.setPen(QPen(QColor(30, 30, 30), std::max(2.0, r.width() * 0.012), Qt::SolidLine,
                      Qt::RoundCap));
        // A rail runs down each long edge, drawn last so that it covers the ends of the step
        // lines.
        p.drawLine(topLeft, bottomLeft);
        p.drawLine(topRight, bottomRight);
    };
    // The first flight leans to the left as it goes down and the second to the right. Each is as
    // wide at its foot as at its top, 1300 and 1100, which keeps its sides parallel.
    flight(at(6000, 2640), at(7300, 2640), at(5980, 6100), at(4680, 6100));
    flight(at(7440, 5880), at(8540, 5880), at(9200, 9100), at(8100, 9100));
}

// One flight of an escalator going down from the upper left to the lower right of its box:
// the side panel under the black hand rail, the steps along its tread line, which runs from
// (5%, 20%) to (95%, 98%) of the box, and the dark truss under it.
void escalatorFlight(QPainter& p, const QRectF& r, const QColor& c) {
    // Here the arguments are fractions of the box from 0 to 1, unlike the scene coordinates used
    // in escalators().
    auto at = [&](qreal x, qreal y) {
        return QPointF(r.left() + r.width() * x, r.top() + r.height() * y);
    };
    // The people in the sentence picture are placed by hand to stand on this line. There the box
    // starts at 300, 300 and measures 3500 by 2300. The woman's middle is at x = 1300, 28.6%
    // across, where the line is 40.4% down, or y = 1230, exactly the bottom of her box. Moving
    // either end of the line means moving both people.
    const QPointF tread0 = at(0.05, 0.2), tread1 = at(0.95, 0.98);
    // Painter y grows downwards, so the rise is negative. The tread line starts at 20% of the
    // height and the rise is also 20%, which puts the upper end of the hand rail on the top edge
    // of the box.
    const QPointF rise(0, -r.height() * 0.2), below(0, r.height() * 0.07);
    p.setPen(QPen(c.darker(170), 2));
    p.setBrush(c.darker(150));
    p.drawPolygon(QPolygonF({tread0, tread1, tread1 + below, tread0 + below}));
    p.setBrush(c.lighter(115));
    p.drawPolygon(QPolygonF({tread0, tread1, tread1 + rise, tread0 + rise}));
    // The steps: a run and a rise each, down the tread line.
    p.setPen(QPen(c.darker(190), 1.5));
    QPainterPath steps;
    steps.moveTo(tread0);
    const int n = 10;
    // One tenth of the tread line, which is 9% of the box's width and 7.8% of its height.
    const QPointF step = (tread1 - tread0) / n;
    for (int i = 0; i < n; ++i) {
        const QPointF from = tread0 + step * i;
        // Goes level first and then drops back to the tread line, so each corner stands above the
        // line and each step starts where the last one ended.
        steps.lineTo(from + QPointF(step.x(), 0));
        steps.lineTo(from + step);
    }
    // The path is open, and drawPath() with a brush set would fill it as if it were closed.
    p.setBrush(Qt::NoBrush);
    p.drawPath(steps);
    p.setPen(
        QPen(QColor(30, 30, 30), std::max(2.0, r.width() * 0.012), Qt::SolidLine, Qt::RoundCap));
    // Drawn last, over the upper edge of the side panel.
    p.drawLine(tread0 + rise, tread1 + rise);
}

const ShapeTable& shapes() {
    // The table is built on the first call and reused afterwards. The functions in it hold no
    // changing state, so one entry can paint any number of boxes.
    static const ShapeTable t = [] {
        ShapeTable t;
        for (const Department& d : kDepartments) {
            // The function keeps its own copy of the row and does not depend on the loop variable.
            const Department dep = d;
            // The colour passed in is left unnamed and ignored, because a department is painted in
            // the colour of its own row. The scene and the pictures ask for departments without
            // giving one.
            t[QString::fromLatin1(d.name)] = [dep](QPainter& p, const QRectF& r, const QColor&) {
                department(p, r, dep);
            };
        }
        t[QStringLiteral("escalators")] = &escalators;
        // Shelves of folded towels, two piles on each shelf.
        t[QStringLiteral("towel shelves")] = [](QPainter& p, const QRectF& r, const QColor& c) {
            p.save();
            p.setRenderHint(QPainter::Antialiasing, true);
            p.setPen(QPen(c.darker(160), 2));
            p.setBrush(c.lighter(140));
            p.drawRect(r.adjusted(1, 1, -1, -1));
            p.setBrush(c);
            // The boards lie at 48% and 98% of the height. Each pile is 36% high and ends 3 above
            // its board's line, so its foot meets the board's upper edge. Across the box the piles
            // cover 6% to 48% and 53% to 95%.
            for (int i = 0; i < 2; ++i) {
                const qreal y = r.top() + r.height() * (0.48 + 0.5 * i);
                p.drawRect(QRectF(r.left(), y - 3, r.width(), 5));
                for (int k = 0; k < 2; ++k)
                    folded(p,
                           QRectF(r.left() + r.width() * (0.06 + 0.47 * k),
                                  y - 3 - r.height() * 0.36, r.width() * 0.42, r.height() * 0.36));
            }
            p.restore();
        };
        // A till on the checkout: its keys, the display on its post, the cash drawer.
        t[QStringLiteral("till")] = [](QPainter& p, const QRectF& r, const QColor& c) {
            const qreal w = r.width(), h = r.height();
            p.save();
            p.setRenderHint(QPainter::Antialiasing, true);
            p.setPen(QPen(c.darker(170), 1.5));
            p.setBrush(c);
            // The post goes first, from 20% to 50% of the height. The display, which ends at 25%,
            // and the body, which starts at 45%, are painted over its two ends and hide the joins.
            p.drawRect(QRectF(r.left() + w * 0.4, r.top() + h * 0.2, w * 0.1, h * 0.3));
            p.setBrush(QColor(40, 50, 50));
            p.drawRoundedRect(QRectF(r.left() + w * 0.2, r.top(), w * 0.5, h * 0.25), 3, 3);
            // A green line stands for the figures on the display. The pen has to be set back
            // afterwards, or the body and the keys would be outlined in green.
            p.setPen(QPen(QColor(120, 240, 120), 1.5));
            p.drawLine(QPointF(r.left() + w * 0.28, r.top() + h * 0.12),
                       QPointF(r.left() + w * 0.6, r.top() + h * 0.12));
            p.setPen(QPen(c.darker(170), 1.5));
            p.setBrush(c);
            p.drawRoundedRect(QRectF(r.left(), r.top() + h * 0.45, w, h * 0.35), 4, 4);
            p.setBrush(c.lighter(130));
            // Two rows of five keys. They start 12% of the width apart from 8%, so the last ends
            // at 64%, and the rows cover 50% to 59% and 63% to 72% of the height, inside the
            // body's 45% to 80%.
            for (int row = 0; row < 2; ++row)
                for (int i = 0; i < 5; ++i)
                    p.drawRect(QRectF(r.left() + w * (0.08 + 0.12 * i),
                                      r.top() + h * (0.5 + 0.13 * row), w * 0.08, h * 0.09));
            p.setBrush(c.darker(120));
            p.drawRect(QRectF(r.left(), r.top() + h * 0.8, w, h * 0.2));
            p.restore();
        };
        // A café chair seen from the front: its back, the seat, four legs.
        t[QStringLiteral("cafe chair")] = [](QPainter& p, const QRectF& r, const QColor& c) {
            const qreal w = r.width(), h = r.height();
            p.save();
            p.setRenderHint(QPainter::Antialiasing, true);
            p.setPen(
                QPen(c.darker(160), std::max<qreal>(2, w * 0.06), Qt::SolidLine, Qt::RoundCap));
            // Each pass draws one side: an upright from 5% to 60% of the height, then a leg from
            // there to the floor. The test on x picks the foot, so the left leg ends at 6% and the
            // right one at 94%, both spread outwards.
            for (qreal x : {0.1, 0.9}) {
                p.drawLine(QPointF(r.left() + w * x, r.top() + h * 0.05),
                           QPointF(r.left() + w * x, r.top() + h * 0.6));
                p.drawLine(QPointF(r.left() + w * x, r.top() + h * 0.6),
                           QPointF(r.left() + w * (x < 0.5 ? 0.06 : 0.94), r.bottom()));
            }
            // A thin outline for the back and the seat, which come after the thick uprights so
            // that they lie over them. The seat covers 55% to 63% and so hides the joint at 60%.
            p.setPen(QPen(c.darker(160), 1));
            p.setBrush(c);
            p.drawRoundedRect(QRectF(r.left() + w * 0.06, r.top(), w * 0.88, h * 0.16), 4, 4);
            p.drawRect(QRectF(r.left(), r.top() + h * 0.55, w, h * 0.08));
            p.restore();
        };
        // A round café table on its pedestal.
        t[QStringLiteral("cafe table")] = [](QPainter& p, const QRectF& r, const QColor& c) {
            const qreal w = r.width(), h = r.height();
            p.setPen(QPen(c.darker(160), 1));
            p.setBrush(c.darker(120));
            // The pedestal reaches up to 10% and down to 95% of the height, a little way into the
            // top and the foot. Both are painted later and cover its ends.
            p.drawRect(QRectF(r.center().x() - w * 0.05, r.top() + h * 0.1, w * 0.1, h * 0.85));
            p.drawRoundedRect(
                QRectF(r.center().x() - w * 0.25, r.bottom() - h * 0.06, w * 0.5, h * 0.06), 3, 3);
            p.setBrush(c);
            p.drawRoundedRect(QRectF(r.left(), r.top(), w, h * 0.12), 4, 4);
        };
        t[QStringLiteral("escalator flight")] = &escalatorFlight;
        t[QStringLiteral("lift")] = [](QPainter& p, const QRectF& r, const QColor& c) {
            // Two steel doors in a frame, the call buttons beside them and the up and down
            // arrows over them.
            p.setPen(QPen(c.darker(170), 2));
            p.setBrush(c.darker(120));
            p.drawRect(r.adjusted(1, 1, -1, -1));
            // The doors take 10% to 75% of the width, which leaves the strip on the right for the
            // button at 87%, and begin at 20% of the height to leave room for the arrows.
            const QRectF doors(r.left() + r.width() * 0.1, r.top() + r.height() * 0.2,
                               r.width() * 0.65, r.height() * 0.78);
            // Runs from the doors' left edge to their right edge in painter coordinates, so both
            // doors share one shading from light to dark.
            QLinearGradient g(doors.topLeft(), doors.topRight());
            g.setColorAt(0, QColor(215, 220, 225));
            g.setColorAt(1, QColor(170, 175, 185));
            p.setBrush(g);
            p.drawRect(doors);
            p.drawLine(QPointF(doors.center().x(), doors.top()),
                       QPointF(doors.center().x(), doors.bottom()));
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(250, 200, 60));
            // The arrows are centred over the doors, not over the whole box. Their height comes
            // from the box's width, so in a box wider than 1.25 times its height they would reach
            // down into the doors.
            const qreal a = r.width() * 0.12, cx = doors.center().x(),
                        ty = r.top() + r.height() * 0.05;
            // The up arrow has its point at the top and the down arrow is its mirror image. In a
            // box 100 wide a is 12 and the doors' middle is at 42.5, so the arrows cover about 26
            // to 38 and 47 to 59.
            p.drawPolygon(QPolygonF({QPointF(cx - a * 1.4, ty + a), QPointF(cx - a * 0.4, ty + a),
                                     QPointF(cx - a * 0.9, ty)}));
            p.drawPolygon(QPolygonF({QPointF(cx + a * 0.4, ty), QPointF(cx + a * 1.4, ty),
                                     QPointF(cx + a * 0.9, ty + a)}));
            knob(p, QPointF(r.left() + r.width() * 0.87, r.top() + r.height() * 0.55),
                 r.width() * 0.05);
        };
        t[QStringLiteral("toilet door")] = [](QPainter& p, const QRectF& r, const QColor& c) {
            // The door starts at 30% of the height and the plaque above it ends at 26%, so the two
            // never touch.
            door(p,
                 QRectF(r.left() + r.width() * 0.1, r.top() + r.height() * 0.3, r.width() * 0.8,
                        r.height() * 0.7),
                 c);
            // The plaque over the door: a man and a woman.
            const QRectF plaque(r.left() + r.width() * 0.1, r.top(), r.width() * 0.8,
                                r.height() * 0.26);
            p.setPen(QPen(QColor(20, 60, 120), 2));
            p.setBrush(QColor(40, 100, 190));
            p.drawRoundedRect(plaque, 3, 3);
            // Each figure is 30% of the plaque's width and stands 12% in from its side, which
            // gives 12% to 42% for the man and 58% to 88% for the woman.
            const qreal fw = plaque.width() * 0.3;
            // Clothes, skin and hair are all set to white, which turns the figure into a plain
            // silhouette like that on a real sign.
            paintKitShape(
                p,
                QRectF(plaque.left() + plaque.width() * 0.12, plaque.top() + 3, fw,
                       plaque.height() - 6),
                QStringLiteral(
                    "person:man:stand:top=#ffffff:bottom=#ffffff:skin=#ffffff:hair=#ffffff"),
                Qt::white);
            paintKitShape(
                p,
                QRectF(plaque.right() - plaque.width() * 0.12 - fw, plaque.top() + 3, fw,
                       plaque.height() - 6),
                QStringLiteral(
                    "person:woman:stand:top=#ffffff:bottom=#ffffff:skin=#ffffff:hair=#ffffff"),
                Qt::white);
        };
        t[QStringLiteral("store cafe")] = [](QPainter& p, const QRectF& r, const QColor& c) {
            // The counter with its cups and cakes, a table and two chairs in front.
            p.setPen(QPen(c.darker(160), 2));
            p.setBrush(c);
            p.drawRect(
                QRectF(r.left() + 2, r.top() + r.height() * 0.3, r.width() - 4, r.height() * 0.35));
            glyphs(p, QRectF(r.left(), r.top(), r.width(), r.height() * 0.3),
                   "☕🍰🧁☕");
            // The row of chairs and table begins at 62% of the height while the counter ends at
            // 65%. It is painted after the counter and so stands in front of it.
            glyphs(p, QRectF(r.left(), r.top() + r.height() * 0.62, r.width(), r.height() * 0.38),
                   "🪑🍵🪑");
        };
        t[QStringLiteral("trolley")] = [](QPainter& p, const QRectF& r, const QColor& c) {
            // A shopping trolley from the side: its wire basket, the handle and four wheels.
            const qreal w = r.width(), h = r.height();
            QPainterPath basket;
            // The basket is wider at the top, from 10% to 95%, than at the bottom, from 25% to
            // 80%. The handle and the two posts below start from these corners, so move them
            // together.
            basket.moveTo(r.left() + w * 0.1, r.top() + h * 0.2);
            basket.lineTo(r.left() + w * 0.95, r.top() + h * 0.2);
            basket.lineTo(r.left() + w * 0.8, r.top() + h * 0.65);
            basket.lineTo(r.left() + w * 0.25, r.top() + h * 0.65);
            basket.closeSubpath();
            p.setPen(QPen(c.darker(160), 2));
            p.setBrush(c.lighter(130));
            p.drawPath(basket);
            p.save();
            // The wires are drawn right across the box and the clip cuts them to the basket's
            // slanting sides. The restore below has to come before the handle, the posts and the
            // wheels, which lie outside the basket and would be cut away.
            p.setClipPath(basket);
            p.setPen(QPen(c.darker(130), 1.5));
            // Repeated adding of 0.1 ends a hair below 1.0, so a last line may be drawn at the
            // right edge of the box. The basket ends at 95%, so the clip hides it.
            for (qreal x = 0.1; x < 1.0; x += 0.1)
                p.drawLine(QPointF(r.left() + w * x, r.top()),
                           QPointF(r.left() + w * x, r.bottom()));
            for (qreal y = 0.28; y < 0.65; y += 0.09)
                p.drawLine(QPointF(r.left(), r.top() + h * y), QPointF(r.right(), r.top() + h * y));
            p.restore();
            p.setPen(QPen(c.darker(170), std::max(2.0, w * 0.05), Qt::SolidLine, Qt::RoundCap));
            p.drawLine(QPointF(r.left() + w * 0.1, r.top() + h * 0.2),
                       QPointF(r.left() + w * 0.02, r.top() + h * 0.05));
            p.drawLine(QPointF(r.left() + w * 0.25, r.top() + h * 0.65),
                       QPointF(r.left() + w * 0.25, r.top() + h * 0.85));
            p.drawLine(QPointF(r.left() + w * 0.8, r.top() + h * 0.65),
                       QPointF(r.left() + w * 0.8, r.top() + h * 0.85));
            // The bar that joins the two posts at 85% of the height and carries the wheels.
            p.drawLine(QPointF(r.left() + w * 0.15, r.top() + h * 0.85),
                       QPointF(r.left() + w * 0.9, r.top() + h * 0.85));
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(40, 40, 40));
            // Both radii come from the width, so the wheels stay round whatever the shape of the
            // box.
            for (qreal x : {0.2, 0.35, 0.72, 0.86})
                p.drawEllipse(QPointF(r.left() + w * x, r.top() + h * 0.92), w * 0.06, w * 0.06);
        };
        t[QStringLiteral("revolving door")] = [](QPainter& p, const QRectF& r, const QColor& c) {
            // A glass drum under its canopy, the four wings turning inside it.
            p.setPen(QPen(c.darker(170), 2));
            p.setBrush(c);
            p.drawRect(QRectF(r.left(), r.top(), r.width(), r.height() * 0.12));
            const QRectF drum(r.left() + r.width() * 0.06, r.top() + r.height() * 0.12,
                              r.width() * 0.88, r.height() * 0.86);
            // Slightly see-through, so that a little of the background shows through the glass.
            p.setBrush(QColor(200, 225, 240, 220));
            // The corner radii are 45% of the drum's width across but only 12% of it down. This
            // bends the top and bottom edges into shallow curves, and the drum looks round.
            p.drawRoundedRect(drum, drum.width() * 0.45, drum.width() * 0.12);
            p.setPen(QPen(c.darker(150), std::max(2.0, r.width() * 0.03)));
            // Only three upright lines are needed, at the drum's middle and near both sides. They
            // stop 3 short of its top and bottom.
            for (qreal x : {0.2, 0.5, 0.8})
                p.drawLine(QPointF(drum.left() + drum.width() * x, drum.top() + 3),
                           QPointF(drum.left() + drum.width() * x, drum.bottom() - 3));
            p.setPen(QPen(c.darker(200), 3));
            p.drawLine(QPointF(drum.left() + 4, drum.bottom() - 2),
                       QPointF(drum.right() - 4, drum.bottom() - 2));
        };
        t[QStringLiteral("emergency exit")] = [](QPainter& p, const QRectF& r, const QColor& c) {
            // A green sign over a double door with its push bar: a running figure by an
            // open doorway and an arrow, no words.
            const QRectF sign(r.left() + r.width() * 0.15, r.top(), r.width() * 0.7,
                              r.height() * 0.18);
            p.setPen(QPen(QColor(0, 90, 40), 2));
            p.setBrush(QColor(0, 150, 70));
            p.drawRect(sign);
            // White fill without an outline serves the doorway and is meant for the arrow too,
            // which sets no pen or brush of its own.
            p.setBrush(Qt::white);
            p.setPen(Qt::NoPen);
            p.drawRect(QRectF(sign.left() + sign.width() * 0.08, sign.top() + sign.height() * 0.15,
                              sign.width() * 0.18, sign.height() * 0.7));
            paintKitShape(
                p,
                QRectF(sign.left() + sign.width() * 0.32, sign.top() + 2, sign.width() * 0.28,
                       sign.height() - 4),
                QStringLiteral(
                    "person:man:run:top=#ffffff:bottom=#ffffff:skin=#ffffff:hair=#ffffff"),
                Qt::white);
            // Seven points, clockwise from the shaft's upper left. The shaft is a fifth of the
            // sign's height and runs from 65% to 78% of its width, where the head widens to 60% of
            // the height and ends in a point at 94%.
            p.drawPolygon(QPolygonF(
                {QPointF(sign.left() + sign.width() * 0.65,
                         sign.center().y() - sign.height() * 0.1),
                 QPointF(sign.left() + sign.width() * 0.78,
                         sign.center().y() - sign.height() * 0.1),
                 QPointF(sign.left() + sign.width() * 0.78, sign.top() + sign.height() * 0.2),
                 QPointF(sign.left() + sign.width() * 0.94, sign.center().y()),
                 QPointF(sign.left() + sign.width() * 0.78, sign.bottom() - sign.height() * 0.2),
                 QPointF(sign.left() + sign.width() * 0.78,
                         sign.center().y() + sign.height() * 0.1),
                 QPointF(sign.left() + sign.width() * 0.65,
                         sign.center().y() + sign.height() * 0.1)}));
            const QRectF doors(r.left() + r.width() * 0.05, r.top() + r.height() * 0.24,
                               r.width() * 0.9, r.height() * 0.76);
            // Two leaves of half the width meet in the middle. The same helper paints both, so
            // each has its knob on its right side.
            door(p, QRectF(doors.left(), doors.top(), doors.width() / 2, doors.height()), c);
            door(p, QRectF(doors.center().x(), doors.top(), doors.width() / 2, doors.height()), c);
            // The push bar comes after the leaves, because it crosses both of them and the line
            // where they meet.
            p.setPen(QPen(QColor(200, 30, 30), std::max(3.0, r.height() * 0.025)));
            p.drawLine(QPointF(doors.left() + 6, doors.top() + doors.height() * 0.45),
                       QPointF(doors.right() - 6, doors.top() + doors.height() * 0.45));
        };
        return t;
    }();
    return t;
}

}  // namespace

// The store's departments, each showing what it sells, and the fittings no glyph shows.
ShapeTable depStoreShapes() {
    // Returned by value, so a caller may add to or change its table without touching the one kept
    // here.
    return shapes();
}

}  // namespace tam::content
