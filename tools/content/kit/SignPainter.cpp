/*
 * Draws a road sign in layers: the plate with its rim, the symbol and any glyph on the face, then
 * an optional red bar over them. paintSign splits the spec, paints the plate for its frame and, on
 * the way, settles the ink colour and the face rectangle that the later layers use. symbol turns a
 * name into line work inside that face, with arrow and turnArrow for the arrows, and writes a name
 * it doesn't recognise as text. Most sizes are fractions of the sign's side, so the proportions
 * hold when it is scaled. The painter's state is saved before the first layer and restored after
 * the last.
 */
#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QtMath>

#include "content/kit/SignPainter.h"

#include "content/SceneArt.h"

namespace tam::content {

namespace {

// These colours are fixed by the sign's kind; the caller has no colour to pass in. The red also
// serves symbols that stay red whatever the ink is.
const QColor kSignBlue(0, 85, 170);
const QColor kSignRed(200, 20, 30);
const QColor kSignYellow(250, 205, 0);
const QColor kSignBrown(120, 70, 30);
const QColor kSignGreen(0, 110, 60);

QPolygonF polygon(const QPointF& c, qreal radius, int corners, qreal startDegrees) {
    QPolygonF poly;
    for (int i = 0; i < corners; ++i) {
        const qreal a = qDegreesToRadians(startDegrees + 360.0 * i / corners);
        poly << QPointF(c.x() + radius * std::cos(a), c.y() + radius * std::sin(a));
    }
    return poly;
}

// A filled arrow from `from` to `to`, its head at `to`.
void arrow(QPainter& p, QPointF from, QPointF to, qreal width, const QColor& c) {
    // The shaft stops where the head begins, so its square end doesn't show beside the point. With
    // width 10 and length 100 the head is 22 long and the shaft ends at 0.78 of the way. An arrow
    // shorter than its head gets a shaft of no length, and the head then starts at `from`.
    const QLineF line(from, to);
    const qreal head = width * 2.2;
    QLineF shaft(from, line.pointAt(std::max<qreal>(0, 1 - head / line.length())));
    p.setPen(QPen(c, width, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(shaft);
    // QLineF measures angles anticlockwise, while the sines and cosines here work with y
    // downwards, so the sign is flipped. `side` is at right angles to the arrow: for one pointing
    // right it is (0, 0.7 * head), which makes the head about 3.1 shaft widths across.
    const qreal angle = qDegreesToRadians(-line.angle());
    const QPointF back = shaft.p2();
    const QPointF side(-std::sin(angle) * head * 0.7, std::cos(angle) * head * 0.7);
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawPolygon(QPolygonF{to, back + side, back - side});
}

// A bent arrow: up the middle, then to the left or right.
void turnArrow(QPainter& p, const QRectF& r, bool left, const QColor& c) {
    // The upright stands one stroke width off centre, away from the turn, which leaves the arrow
    // more room on the side it points to.
    const qreal w = r.width() * 0.14;
    const QPointF bottom(r.center().x() + (left ? w : -w), r.bottom());
    const QPointF corner(bottom.x(), r.top() + r.height() * 0.4);
    p.setPen(QPen(c, w, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    p.drawLine(bottom, corner);
    // The cross stroke starts half a width beyond the upright's middle, on its outer edge. Both
    // strokes have flat ends, so starting at `corner` itself would leave a notch in the bend.
    arrow(p, corner + QPointF(left ? w / 2 : -w / 2, 0),
          QPointF(left ? r.left() : r.right(), corner.y()), w, c);
}

// `r` is the sign's face and `c` its ink; strokes are 14% of the face's width. The names are
// tested in turn, an empty name draws nothing, and each branch sets its own pen.
void symbol(QPainter& p, const QRectF& r, const QString& name, const QColor& c) {
    const qreal w = r.width() * 0.14;
    const QPointF m = r.center();
    // Clears the brush left over from the plate, or drawPath would fill the open curve of "bends"
    // with it.
    p.setBrush(Qt::NoBrush);
    if (name == QLatin1String("left")) {
        arrow(p, QPointF(r.right(), m.y()), QPointF(r.left(), m.y()), w, c);
    } else if (name == QLatin1String("right")) {
        arrow(p, QPointF(r.left(), m.y()), QPointF(r.right(), m.y()), w, c);
    } else if (name == QLatin1String("up")) {
        arrow(p, QPointF(m.x(), r.bottom()), QPointF(m.x(), r.top()), w, c);
    } else if (name == QLatin1String("leftturn") || name == QLatin1String("rightturn")) {
        turnArrow(p, r, name == QLatin1String("leftturn"), c);
    } else if (name == QLatin1String("uturn")) {
        // Up the right side, over a half circle and down the left. Both straight parts meet the
        // arc at its centre height, 35% down the face. drawArc counts in sixteenths of a degree,
        // starting at three o'clock and going anticlockwise, so 180 * 16 covers the upper half.
        p.setPen(QPen(c, w, Qt::SolidLine, Qt::FlatCap));
        const QRectF arc(r.left() + r.width() * 0.2, r.top() + r.height() * 0.1, r.width() * 0.5,
                         r.height() * 0.5);
        p.drawLine(QPointF(arc.right(), r.bottom()), QPointF(arc.right(), arc.center().y()));
        p.drawArc(arc, 0, 180 * 16);
        arrow(p, QPointF(arc.left(), arc.center().y()), QPointF(arc.left(), r.bottom()), w, c);
    } else if (name == QLatin1String("bends")) {
        // The two control points pull to opposite sides, right first and then left, which gives
        // the S shape.
        QPainterPath path(QPointF(m.x() - w, r.bottom()));
        path.cubicTo(QPointF(m.x() + r.width() * 0.5, r.bottom() - r.height() * 0.3),
                     QPointF(m.x() - r.width() * 0.5, r.top() + r.height() * 0.4),
                     QPointF(m.x() + w, r.top()));
        p.setPen(QPen(c, w, Qt::SolidLine, Qt::FlatCap));
        p.drawPath(path);
    } else if (name == QLatin1String("cross")) {
        p.setPen(QPen(c, w, Qt::SolidLine, Qt::FlatCap));
        p.drawLine(QPointF(m.x(), r.top()), QPointF(m.x(), r.bottom()));
        p.drawLine(QPointF(r.left(), m.y()), QPointF(r.right(), m.y()));
    } else if (name == QLatin1String("hill")) {
        p.setPen(Qt::NoPen);
        p.setBrush(c);
        p.drawPolygon(QPolygonF{r.bottomLeft(), r.bottomRight(),
                                QPointF(r.right(), r.top() + r.height() * 0.3)});
    } else if (name == QLatin1String("tunnel")) {
        p.setPen(Qt::NoPen);
        p.setBrush(c);
        // The opening is cut out of the block, not painted over it, so the plate shows through in
        // whatever colour it has. arcTo first draws a line up from the foot to the arc's left end;
        // the sweep of -180 then goes over the top to the right.
        QPainterPath path;
        path.addRect(r.adjusted(0, r.height() * 0.2, 0, 0));
        QPainterPath hole;
        hole.moveTo(QPointF(r.left() + r.width() * 0.25, r.bottom()));
        hole.arcTo(QRectF(r.left() + r.width() * 0.25, r.top() + r.height() * 0.35, r.width() * 0.5,
                          r.height() * 0.6),
                   180, -180);
        hole.lineTo(QPointF(r.left() + r.width() * 0.75, r.bottom()));
        hole.closeSubpath();
        p.drawPath(path.subtracted(hole));
    } else if (name == QLatin1String("twoway")) {
        // The arrows point opposite ways, so the wide head of one lies beside the thin shaft of
        // the other. Centres are 2.4 widths apart; two heads side by side would need about 3.1.
        arrow(p, QPointF(m.x() - w * 1.2, r.bottom()), QPointF(m.x() - w * 1.2, r.top()), w, c);
        arrow(p, QPointF(m.x() + w * 1.2, r.top()), QPointF(m.x() + w * 1.2, r.bottom()), w, c);
    } else if (name == QLatin1String("roundabout")) {
        // Three arrows chasing each other round the centre.
        const qreal rad = r.width() * 0.42;
        // Angles here run anticlockwise, hence the minus before each sine. The first arrow is a
        // straight chord from 90 to 185 degrees and the next starts at 210, so a gap of 25 degrees
        // separates them.
        for (int i = 0; i < 3; ++i) {
            const qreal a0 = qDegreesToRadians(90.0 + 120.0 * i);
            const qreal a1 = qDegreesToRadians(90.0 + 120.0 * i + 95.0);
            arrow(p, m + QPointF(rad * std::cos(a0), -rad * std::sin(a0)),
                  m + QPointF(rad * std::cos(a1), -rad * std::sin(a1)), w, c);
        }
    } else if (name == QLatin1String("deadend")) {
        p.setPen(Qt::NoPen);
        p.setBrush(c);
        // The stem starts 30% down and the red bar above it ends at about 29% on a square face, so
        // the two colours meet without overlapping.
        p.drawRect(QRectF(m.x() - w / 2, r.top() + r.height() * 0.3, w, r.height() * 0.7));
        p.setBrush(kSignRed);
        p.drawRect(
            QRectF(r.left() + r.width() * 0.15, r.top() + r.height() * 0.15, r.width() * 0.7, w));
    } else if (name == QLatin1String("oneway")) {
        arrow(p, QPointF(r.left(), m.y()), QPointF(r.right(), m.y()), w * 1.2, c);
    } else if (name == QLatin1String("junction")) {
        p.setPen(QPen(c, w, Qt::SolidLine, Qt::FlatCap));
        p.drawLine(QPointF(m.x() - w, r.bottom()), QPointF(m.x() - w, r.top()));
        // The branch starts on the main line's middle, 70% down the face, so its flat end is
        // hidden in that line.
        arrow(p, QPointF(m.x() - w, m.y() + r.height() * 0.2),
              QPointF(r.right(), r.top() + r.height() * 0.1), w * 0.8, c);
    } else if (name == QLatin1String("motorway")) {
        // Two carriageways running into the distance under a bridge.
        p.setPen(Qt::NoPen);
        p.setBrush(c);
        // Each half is wide at the bottom and narrow at the top, mirrored about the middle; the
        // strip left between them is the central reserve.
        p.drawPolygon(QPolygonF{QPointF(r.left(), r.bottom()), QPointF(m.x() - w * 0.6, r.bottom()),
                                QPointF(m.x() - w * 0.3, r.top() + r.height() * 0.35),
                                QPointF(m.x() - w * 0.6, r.top() + r.height() * 0.35)});
        p.drawPolygon(QPolygonF{QPointF(r.right(), r.bottom()),
                                QPointF(m.x() + w * 0.6, r.bottom()),
                                QPointF(m.x() + w * 0.3, r.top() + r.height() * 0.35),
                                QPointF(m.x() + w * 0.6, r.top() + r.height() * 0.35)});
        p.drawRect(QRectF(r.left(), r.top() + r.height() * 0.1, r.width(), w * 0.8));
    } else if (name == QLatin1String("x")) {
        // The two strokes stay red and take no account of `c`.
        p.setPen(QPen(kSignRed, w, Qt::SolidLine, Qt::FlatCap));
        p.drawLine(r.topLeft(), r.bottomRight());
        p.drawLine(r.topRight(), r.bottomLeft());
    } else if (!name.isEmpty()) {
        // A number or a letter on the sign's face (a speed, "P").
        QFont f(QStringLiteral("DejaVu Sans"));
        f.setBold(true);
        // The size follows the face's height, not the length of the text. The lower limit of 6
        // keeps it valid on tiny signs, since a pixel size must be above zero.
        f.setPixelSize(std::max(6, int(r.height() * 0.8)));
        p.setFont(f);
        p.setPen(c);
        p.drawText(r, Qt::AlignCenter, name);
    }
}

}  // namespace

// Expects `spec` to begin with "sign:", as the first five characters are dropped unread.
// "sign:red:50/" gives the frame "red", the symbol "50" and a bar. A missing symbol comes back as
// an empty string, and parts after a third ":" are ignored.
void paintSign(QPainter& p, const QRectF& box, const QString& spec, const QString& glyph) {
    // spec: "sign:" frame [":" symbol] [ "/" for a red bar across the face].
    const QStringList parts = spec.mid(5).split(QLatin1Char(':'));
    const QString frame = parts.value(0);
    QString sym = parts.value(1);
    // Read before the slash is cut off below; it may stand after the frame or after the symbol.
    bool slash = frame.endsWith(QLatin1Char('/')) || sym.endsWith(QLatin1Char('/'));
    const QString kind = frame.endsWith(QLatin1Char('/')) ? frame.chopped(1) : frame;
    if (sym.endsWith(QLatin1Char('/'))) sym.chop(1);

    const qreal side = std::min(box.width(), box.height());
    // The largest square that fits, centred in the box, so round signs stay round in an oblong
    // one.
    const QRectF r(box.center().x() - side / 2, box.center().y() - side / 2, side, side);
    const QPointF c = r.center();
    const qreal rim = side * 0.1;
    QColor ink = Qt::white;
    QRectF face = r.adjusted(side * 0.24, side * 0.24, -side * 0.24, -side * 0.24);

    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    if (kind == QLatin1String("blue") || kind == QLatin1String("restriction")) {
        p.setPen(QPen(Qt::white, side * 0.03));
        p.setBrush(kSignBlue);
        p.drawEllipse(r.adjusted(2, 2, -2, -2));
        if (kind == QLatin1String("restriction")) {
            p.setPen(QPen(kSignRed, rim));
            p.setBrush(Qt::NoBrush);
            // The ring is drawn a full rim inside the square, so a narrow edge of blue remains
            // outside it.
            p.drawEllipse(r.adjusted(rim, rim, -rim, -rim));
        }
    } else if (kind == QLatin1String("red") || kind == QLatin1String("end") ||
               kind == QLatin1String("noentry")) {
        p.setPen(Qt::NoPen);
        p.setBrush(kind == QLatin1String("noentry") ? kSignRed : QColor(Qt::white));
        p.drawEllipse(r.adjusted(2, 2, -2, -2));
        if (kind == QLatin1String("red")) {
            p.setPen(QPen(kSignRed, rim));
            p.setBrush(Qt::NoBrush);
            // A pen straddles its line, so half a rim is added to the disc's inset of 2. At a side
            // of 100 the line lies 7 in and the ring covers 2 to 12, flush with the disc's edge.
            p.drawEllipse(r.adjusted(rim / 2 + 2, rim / 2 + 2, -rim / 2 - 2, -rim / 2 - 2));
            ink = Qt::black;
        } else if (kind == QLatin1String("end")) {
            p.setPen(QPen(Qt::black, 2));
            p.drawEllipse(r.adjusted(2, 2, -2, -2));
            p.setPen(QPen(Qt::black, side * 0.16, Qt::SolidLine, Qt::FlatCap));
            p.drawLine(r.topRight() + QPointF(-side * 0.2, side * 0.2),
                       r.bottomLeft() + QPointF(side * 0.2, -side * 0.2));
        } else {
            p.setBrush(Qt::white);
            p.drawRect(
                QRectF(r.left() + side * 0.18, c.y() - side * 0.09, side * 0.64, side * 0.18));
        }
    } else if (kind == QLatin1String("warning") || kind == QLatin1String("giveway")) {
        const bool down = kind == QLatin1String("giveway");
        // A triangle's centre lies twice as far from its corners as from its sides, so it is
        // shifted by 12% of the side to sit evenly. The upright one then has its tip 7% down and
        // its base near 90%; unshifted, the tip would be above the square.
        const QPolygonF tri = polygon(QPointF(c.x(), c.y() + (down ? -side * 0.12 : side * 0.12)),
                                      side * 0.55, 3, down ? 90 : -90);
        p.setPen(QPen(kSignRed, rim, Qt::SolidLine, Qt::SquareCap, Qt::RoundJoin));
        p.setBrush(Qt::white);
        p.drawPolygon(tri);
        ink = Qt::black;
        face = QRectF(c.x() - side * 0.24, c.y() - side * 0.1, side * 0.48, side * 0.42);
    } else if (kind == QLatin1String("diamond")) {
        p.setPen(QPen(Qt::black, side * 0.03));
        p.setBrush(kSignYellow);
        // Starting at 0 degrees puts corners at the right, bottom, left and top, so the square
        // stands on its point.
        p.drawPolygon(polygon(c, side * 0.49, 4, 0));
        ink = Qt::black;
    } else if (kind == QLatin1String("stop")) {
        p.setPen(QPen(Qt::white, side * 0.05));
        p.setBrush(kSignRed);
        p.drawPolygon(polygon(c, side * 0.5, 8, 22.5));
    } else {
        // Rectangular signs: information (blue), tourist (brown), American (green), white.
        QColor fill = kSignBlue;
        // Any frame not matched above ends here, and stays blue unless it is one of these three.
        if (kind == QLatin1String("brown")) fill = kSignBrown;
        if (kind == QLatin1String("green")) fill = kSignGreen;
        if (kind == QLatin1String("white")) fill = Qt::white;
        ink = kind == QLatin1String("white") ? QColor(Qt::black) : QColor(Qt::white);
        p.setPen(QPen(kind == QLatin1String("white") ? QColor(Qt::black) : QColor(Qt::white),
                      side * 0.04));
        p.setBrush(fill);
        p.drawRoundedRect(r.adjusted(3, 3, -3, -3), side * 0.08, side * 0.08);
        // A rectangle has more usable room than a disc, so its face is 60% of the side instead of
        // 52%.
        face = r.adjusted(side * 0.2, side * 0.2, -side * 0.2, -side * 0.2);
    }
    // From here the order is the stacking order: the bar must come last to cross out what is on
    // the face.
    symbol(p, face, sym, ink);
    if (!glyph.isEmpty()) paintItem(p, face, ItemArt{glyph, QString(), QColor()});
    if (slash) {
        p.setPen(QPen(kSignRed, side * 0.08, Qt::SolidLine, Qt::FlatCap));
        p.drawLine(c + QPointF(-side * 0.3, side * 0.3), c + QPointF(side * 0.3, -side * 0.3));
    }
    p.restore();
}

}  // namespace tam::content
