/*
 * Builds the table of named painters that bathroomArt() and bathroomSentenceArt() ask for through
 * shape("..."). An entry receives the painter, the rectangle to fill and a colour, and draws its
 * thing from shares of that rectangle, mixed with a few fixed sizes such as pen widths and corner
 * radii that do not scale. The entries keep no state between calls, but pen and brush stay as the
 * last step left them, so a drawing sets its own and its order of steps decides what covers what.
 * A few helpers are shared: one toothbrush serves both directions, one look serves the man and his
 * legs, and one metal finish serves the shower and the taps.
 */
#include <QLinearGradient>
#include <QPainterPath>
#include <cmath>

#include "content/kit/People.h"
#include "content/kit/ShapeKit.h"

namespace tam::content {

namespace {

// The man of the scene, and what part of his whole figure the legs' area is.
PersonLook bathroomMan() {
    // Both the whole man and his legs' area take their look from here. A change of clothes made in
    // only one of the two painters would show as a break where the areas meet.
    return personLook(QStringLiteral("man:stand:top=#3a6fc4:bottom=#9fc3e8:hair=#5a3a1a"),
                      QColor());
}
// The legs' hot spot is 2100 twips high and the man's frame in bathroomArt() is 5300, so the legs
// are the lowest 39.6% or so of the figure. If either height changes in the scene, this ratio must
// follow, or the legs are drawn at another scale than the body.
constexpr qreal kManLegsShare = 2100.0 / 5300.0;

// Sets the pen and brush and leaves them set, without saving the old ones. A painter that switches
// to another colour in between has to call it again before its next metal part.
void chrome(QPainter& p) {
    p.setPen(QPen(QColor(110, 115, 125), 1.5));
    p.setBrush(QColor(205, 210, 220));
}

}  // namespace

// The fittings and toiletries of the bathroom that no picture glyph shows.
namespace {

// Draws the brush with its head at the left; the entry with the head at the right mirrors this
// drawing. The middle of the handle lies at 0.65 of the height (0.45 + 0.4 / 2), which is the
// height of the grip that the sentence picture gives, so moving the handle here takes it out of
// the girl's hand.
void toothbrush(QPainter& p, const QRectF& r, const QColor& c) {
    const qreal w = r.width(), h = r.height();
    p.setPen(QPen(c.darker(150), 1.5));
    p.setBrush(c);
    p.drawRoundedRect(QRectF(r.left() + w * 0.2, r.top() + h * 0.45, w * 0.8, h * 0.4), h * 0.2,
                      h * 0.2);
    // The neck runs to 0.3 of the width while the handle starts at 0.2, so the two overlap and no
    // gap opens between them at any size.
    p.drawRect(QRectF(r.left(), r.top() + h * 0.5, w * 0.3, h * 0.3));
    p.setPen(QPen(QColor(170, 200, 230), 1));
    p.setBrush(QColor(250, 250, 255));
    // The bristles end at 0.52 of the height, just below the neck's upper edge at 0.5, so they
    // stand on the neck without a gap.
    p.drawRect(QRectF(r.left() + w * 0.02, r.top() + h * 0.05, w * 0.26, h * 0.47));
}

}  // namespace

// The names are the link to the art tables: a shape renamed here must be renamed in each
// shape("...") call that uses it, as the compiler cannot check the strings.
ShapeTable bathroomShapes() {
    return {
        // Square wall tiles in a grid, pale blue with white joints.
        {QStringLiteral("tiles"),
         [](QPainter& p, const QRectF& r, const QColor& c) {
             p.fillRect(r, c);
             p.setPen(QPen(QColor(250, 250, 255), 1.5));
             // The step is fixed and not a share of the rectangle, so the three tiled areas of the
             // scene show tiles of one size. The grid starts at each area's own top left corner,
             // and the last row or column is cut off where the size is no multiple of 16: a width
             // of 40 gives joints at 0, 16 and 32.
             const qreal step = 16;
             for (qreal x = r.left(); x <= r.right(); x += step)
                 p.drawLine(QPointF(x, r.top()), QPointF(x, r.bottom()));
             for (qreal y = r.top(); y <= r.bottom(); y += step)
                 p.drawLine(QPointF(r.left(), y), QPointF(r.right(), y));
         }},
        // A white bath seen from the front: its long side with a rounded rim and feet.
        {QStringLiteral("bath"),
         [](QPainter& p, const QRectF& r, const QColor& c) {
             const qreal w = r.width(), h = r.height();
             QLinearGradient g(r.topLeft(), r.bottomLeft());
             g.setColorAt(0, c.lighter(105));
             g.setColorAt(1, c.darker(115));
             p.setPen(QPen(c.darker(150), 2));
             p.setBrush(g);
             // The side spans 0.08 to 0.88 of the height. The rim drawn after it covers its top
             // edge, and the feet start at 0.86, so they reach a little into it.
             p.drawRoundedRect(QRectF(r.left(), r.top() + h * 0.08, w, h * 0.8), h * 0.2, h * 0.2);
             p.setBrush(c.lighter(110));
             // The rim stands out 2 beyond the rectangle at each end, so this shape paints
             // slightly outside the area it is given.
             p.drawRoundedRect(QRectF(r.left() - 2, r.top(), w + 4, h * 0.14), h * 0.07, h * 0.07);
             p.setBrush(QColor(180, 150, 60));
             for (qreal x : {0.08, 0.88})
                 p.drawRoundedRect(QRectF(r.left() + w * x, r.top() + h * 0.86, w * 0.05, h * 0.14),
                                   3, 3);
         }},
        // A white panel radiator with its fins.
        {QStringLiteral("radiator"),
         [](QPainter& p, const QRectF& r, const QColor& c) {
             outlineBox(p, r, c, 3);
             p.setPen(QPen(c.darker(135), 2));
             // A wider radiator gets more fins, not wider gaps: at a width of 60 they stand at 8,
             // 17, 26, 35, 44 and 53. The limit keeps the last one off the outline at the right.
             for (qreal x = r.left() + 8; x < r.right() - 4; x += 9)
                 p.drawLine(QPointF(x, r.top() + 4), QPointF(x, r.bottom() - 4));
         }},
        // A soft mat on the floor with a fringe at its ends.
        {QStringLiteral("bathmat"),
         [](QPainter& p, const QRectF& r, const QColor& c) {
             const qreal w = r.width(), h = r.height();
             // The mat leaves 4% of the width free on both sides; the fringe strokes below fill
             // exactly these margins, from the rectangle's edge to the mat's.
             const QRectF mat(r.left() + w * 0.04, r.top() + h * 0.15, w * 0.92, h * 0.7);
             p.setPen(QPen(c.darker(140), 2));
             p.setBrush(c);
             p.drawRoundedRect(mat, 8, 8);
             p.setPen(QPen(c.lighter(135), 3));
             p.setBrush(Qt::NoBrush);
             p.drawRoundedRect(mat.adjusted(6, 5, -6, -5), 5, 5);
             p.setPen(QPen(c.darker(120), 1.5));
             for (qreal y = mat.top() + 3; y < mat.bottom(); y += 5) {
                 p.drawLine(QPointF(r.left(), y), QPointF(mat.left(), y));
                 p.drawLine(QPointF(mat.right(), y), QPointF(r.right(), y));
             }
         }},
        // A wall cabinet: a wooden box whose door holds the mirror.
        {QStringLiteral("bathroom cabinet"),
         [](QPainter& p, const QRectF& r, const QColor& c) {
             outlineBox(p, r, c, 3);
             // The mirror is an item of its own, and its hot spot ends 200 twips short of the
             // cabinet's right edge. The knob sits close to that edge because the mirror covers
             // the middle of the door.
             knob(p, QPointF(r.right() - 5, r.center().y()), 3);
         }},
        // A mirror: silvery glass with light streaks.
        {QStringLiteral("mirror"),
         [](QPainter& p, const QRectF& r, const QColor& c) {
             QLinearGradient g(r.topLeft(), r.bottomRight());
             g.setColorAt(0, QColor(235, 245, 250));
             // The caller's colour tints only the middle of the glass; both corners keep their
             // fixed silver tones whatever colour is passed.
             g.setColorAt(0.5, c);
             g.setColorAt(1, QColor(200, 215, 225));
             p.setPen(QPen(QColor(150, 160, 170), 2));
             p.setBrush(g);
             // Half of the 2 wide pen falls outside the line it follows, so the inset of 1 keeps
             // the frame within the rectangle.
             p.drawRect(r.adjusted(1, 1, -1, -1));
             p.setPen(QPen(QColor(255, 255, 255, 220), 4));
             // The two streaks run parallel, each going 0.3 of the width across and 0.5 of the
             // height up; the second is the first moved by 0.15 and 0.1. Change both together to
             // keep them so.
             p.drawLine(QPointF(r.left() + r.width() * 0.2, r.bottom() - r.height() * 0.3),
                        QPointF(r.left() + r.width() * 0.5, r.top() + r.height() * 0.2));
             p.drawLine(QPointF(r.left() + r.width() * 0.35, r.bottom() - r.height() * 0.2),
                        QPointF(r.left() + r.width() * 0.65, r.top() + r.height() * 0.3));
         }},
        // A washbasin's bowl seen from the front.
        {QStringLiteral("basin"),
         [](QPainter& p, const QRectF& r, const QColor& c) {
             const qreal w = r.width(), h = r.height();
             QPainterPath b;
             b.moveTo(r.left(), r.top() + h * 0.1);
             b.lineTo(r.right(), r.top() + h * 0.1);
             // The control points are the rectangle's lower corners, so each curve leaves the rim
             // straight down and arrives level at the bottom centre, where the two halves join
             // without a kink.
             b.quadTo(r.right(), r.bottom(), r.center().x(), r.bottom());
             b.quadTo(r.left(), r.bottom(), r.left(), r.top() + h * 0.1);
             p.setPen(QPen(c.darker(150), 2));
             p.setBrush(c);
             p.drawPath(b);
             p.setBrush(c.lighter(108));
             // Drawn last so that the rim, 0 to 0.2 of the height, hides the bowl's straight upper
             // edge at 0.1.
             p.drawRoundedRect(QRectF(r.left() - 2, r.top(), w + 4, h * 0.2), 4, 4);
         }},
        // The basin's pedestal, narrowing to its foot.
        {QStringLiteral("pedestal"),
         [](QPainter& p, const QRectF& r, const QColor& c) {
             const qreal w = r.width(), h = r.height();
             QPainterPath s;
             s.moveTo(r.left() + w * 0.2, r.top());
             s.lineTo(r.right() - w * 0.2, r.top());
             // The column narrows from 0.6 of the width at the top to 0.4 here, then spreads to
             // the full width in the last tenth. In the scene its area starts at 4100 twips, where
             // the basin's ends (3350 + 750), so the top has to begin at the very edge of the
             // rectangle.
             s.lineTo(r.right() - w * 0.3, r.bottom() - h * 0.1);
             s.lineTo(r.right(), r.bottom());
             s.lineTo(r.left(), r.bottom());
             s.lineTo(r.left() + w * 0.3, r.bottom() - h * 0.1);
             s.closeSubpath();
             p.setPen(QPen(c.darker(150), 2));
             p.setBrush(c);
             p.drawPath(s);
         }},
        // A toilet bowl with its seat, seen from the front.
        {QStringLiteral("toilet bowl"),
         [](QPainter& p, const QRectF& r, const QColor& c) {
             const qreal w = r.width(), h = r.height();
             p.setPen(QPen(c.darker(150), 2));
             p.setBrush(c);
             QPainterPath b;
             b.moveTo(r.left() + w * 0.05, r.top() + h * 0.2);
             b.lineTo(r.right() - w * 0.05, r.top() + h * 0.2);
             b.quadTo(r.right() - w * 0.05, r.top() + h * 0.65, r.right() - w * 0.3,
                      r.top() + h * 0.7);
             b.lineTo(r.right() - w * 0.25, r.bottom());
             b.lineTo(r.left() + w * 0.25, r.bottom());
             b.lineTo(r.left() + w * 0.3, r.top() + h * 0.7);
             b.quadTo(r.left() + w * 0.05, r.top() + h * 0.65, r.left() + w * 0.05,
                      r.top() + h * 0.2);
             p.drawPath(b);
             p.setBrush(QColor(235, 235, 240));
             // The seat covers 0.08 to 0.24 of the height and so hides the bowl's upper edge at
             // 0.2; it must come after the bowl.
             p.drawRoundedRect(QRectF(r.left(), r.top() + h * 0.08, w, h * 0.16), 6, 6);
         }},
        // The cistern on the wall above the bowl, with its flush button.
        {QStringLiteral("cistern"),
         [](QPainter& p, const QRectF& r, const QColor& c) {
             // The box stops a tenth above the bottom to leave room for the short pipe. The pipe
             // starts at 0.88 of the height, slightly inside the box, so that no gap shows between
             // them.
             outlineBox(p, r.adjusted(0, 0, 0, -r.height() * 0.1), c, 6);
             p.setPen(QPen(c.darker(160), 1.5));
             p.setBrush(QColor(200, 205, 215));
             // Both radii are taken from the width, which keeps the button round when the
             // cistern's proportions change.
             p.drawEllipse(QPointF(r.center().x(), r.top() + r.height() * 0.25), r.width() * 0.08,
                           r.width() * 0.08);
             p.setBrush(c);
             p.drawRect(QRectF(r.center().x() - r.width() * 0.1, r.bottom() - r.height() * 0.12,
                               r.width() * 0.2, r.height() * 0.12));
         }},
        // A toilet brush in its pot: the round head of stiff bristles sitting in the pot's open
        // mouth, its long handle rising to a grip, the pot tapering to a wide foot.
        {QStringLiteral("toilet brush"),
         [](QPainter& p, const QRectF& r, const QColor& c) {
             const qreal w = r.width(), h = r.height();
             const qreal cx = r.center().x();
             const QColor handle(235, 235, 240);
             // The handle is one line drawn twice: a grey stroke, then a thinner light one on top,
             // which leaves a grey edge. At a width of 40 the strokes are 4 and 2.8 wide, so 0.6
             // shows on each side. The lower limits of 3 and 2 keep that edge when the shape is
             // small.
             p.setPen(QPen(QColor(150, 150, 160), std::max<qreal>(3, w * 0.1), Qt::SolidLine,
                           Qt::RoundCap));
             p.drawLine(QPointF(cx, r.top() + h * 0.08), QPointF(cx, r.top() + h * 0.55));
             p.setPen(QPen(handle, std::max<qreal>(2, w * 0.07), Qt::SolidLine, Qt::RoundCap));
             p.drawLine(QPointF(cx, r.top() + h * 0.08), QPointF(cx, r.top() + h * 0.55));
             p.setPen(QPen(QColor(150, 150, 160), 1.5));
             p.setBrush(handle);
             p.drawEllipse(QPointF(cx, r.top() + h * 0.07), w * 0.11, h * 0.05);
             // The bristles: short strokes fanning out round the head's core.
             const QPointF head(cx, r.top() + h * 0.56);
             const qreal br = w * 0.42;
             p.setPen(QPen(QColor(60, 60, 65), std::max<qreal>(1.2, w * 0.03)));
             for (int i = 0; i < 15; ++i) {
                 // The angle runs from half a turn to a full turn, and y grows downwards, so the
                 // strokes fan over the upper half only: i = 0 points left, i = 7 straight up, i =
                 // 14 right. The pot is painted afterwards and covers the lower end of the head.
                 const qreal a = 3.14159 * (1.0 + 1.0 * i / 14.0);
                 p.drawLine(head, head + QPointF(std::cos(a) * br, std::sin(a) * br * 0.8));
             }
             // The pot: a tapering cup with a rim and a dark open mouth.
             QPainterPath pot;
             pot.moveTo(r.left() + w * 0.12, r.top() + h * 0.6);
             pot.lineTo(r.right() - w * 0.12, r.top() + h * 0.6);
             pot.lineTo(r.right() - w * 0.04, r.bottom() - 1);
             pot.lineTo(r.left() + w * 0.04, r.bottom() - 1);
             pot.closeSubpath();
             p.setPen(QPen(c.darker(160), 1.5));
             p.setBrush(c);
             p.drawPath(pot);
             p.setBrush(c.lighter(125));
             p.drawRoundedRect(QRectF(r.left() + w * 0.06, r.top() + h * 0.57, w * 0.88, h * 0.06),
                               3, 3);
             p.setBrush(c.darker(115));
             // This darker band takes the lowest 6% of the pot and forms its foot.
             p.drawRect(QRectF(r.left() + w * 0.05, r.bottom() - h * 0.06, w * 0.9, h * 0.06));
         }},
        // A shower: a rail on the wall, the hose, and the shower head spraying.
        {QStringLiteral("shower"),
         [](QPainter& p, const QRectF& r, const QColor& c) {
             const qreal w = r.width(), h = r.height();
             chrome(p);
             p.drawRect(QRectF(r.left() + w * 0.68, r.top() + h * 0.05, w * 0.1, h * 0.75));
             p.setPen(QPen(QColor(150, 155, 165), std::max<qreal>(3, w * 0.07)));
             // A path is filled with the current brush even when it is open, so without this the
             // curve of the hose would become a solid metal patch.
             p.setBrush(Qt::NoBrush);
             QPainterPath hose;
             hose.moveTo(r.left() + w * 0.73, r.top() + h * 0.14);
             hose.cubicTo(r.left() + w * 0.2, r.top() + h * 0.3, r.left() + w * 0.1,
                          r.top() + h * 0.9, r.left() + w * 0.6, r.bottom() - 2);
             p.drawPath(hose);
             // The hose has replaced the pen and cleared the brush, so the metal finish is set
             // again for the shower head.
             chrome(p);
             QPainterPath head;
             head.moveTo(r.left() + w * 0.72, r.top() + h * 0.12);
             head.lineTo(r.left() + w * 0.35, r.top() + h * 0.02);
             head.lineTo(r.left() + w * 0.15, r.top() + h * 0.12);
             head.lineTo(r.left() + w * 0.65, r.top() + h * 0.18);
             head.closeSubpath();
             p.drawPath(head);
             // The spray, a fan of water under the head.
             QPainterPath spray;
             spray.moveTo(r.left() + w * 0.2, r.top() + h * 0.15);
             spray.lineTo(r.left() + w * 0.6, r.top() + h * 0.17);
             spray.lineTo(r.left() + w * 0.55, r.top() + h * 0.45);
             spray.lineTo(r.left(), r.top() + h * 0.45);
             spray.closeSubpath();
             p.setPen(Qt::NoPen);
             // The colour is rebuilt with its own alpha of 170, so the water lets what lies behind
             // it show through; an alpha given by the caller is dropped.
             p.setBrush(QColor(c.red(), c.green(), c.blue(), 170));
             p.drawPath(spray);
             p.setPen(QPen(QColor(255, 255, 255), 1.5, Qt::DashLine));
             // The four streaks start 0.1 of the width apart and end 0.13 apart, so they spread
             // like the spray: the first goes from 0.22 to 0.05, the last from 0.52 to 0.44.
             for (int i = 0; i < 4; ++i)
                 p.drawLine(QPointF(r.left() + w * (0.22 + 0.1 * i), r.top() + h * 0.17),
                            QPointF(r.left() + w * (0.05 + 0.13 * i), r.top() + h * 0.44));
         }},
        // Clear water standing in a basin, with ripples.
        {QStringLiteral("water"),
         [](QPainter& p, const QRectF& r, const QColor& c) {
             p.setPen(QPen(c.darker(130), 1.5));
             p.setBrush(c);
             p.drawEllipse(r.adjusted(1, 1, -1, -1));
             p.setPen(QPen(QColor(255, 255, 255, 200), 1.5));
             p.setBrush(Qt::NoBrush);
             // The ripple is inset by 30% on each side, which leaves a ring of 40% of the width
             // and height in the middle.
             p.drawEllipse(r.adjusted(r.width() * 0.3, r.height() * 0.3, -r.width() * 0.3,
                                      -r.height() * 0.3));
         }},
        // One chrome tap: its head and its spout.
        {QStringLiteral("tap"),
         [](QPainter& p, const QRectF& r, const QColor&) {
             const qreal w = r.width(), h = r.height();
             // The colour argument is ignored here and in the pair of taps: the finish is fixed,
             // and bathroomArt() passes none for either shape.
             chrome(p);
             p.drawRoundedRect(QRectF(r.left() + w * 0.35, r.top() + h * 0.3, w * 0.3, h * 0.7), 2,
                               2);
             p.drawRoundedRect(QRectF(r.left() + w * 0.1, r.top() + h * 0.05, w * 0.8, h * 0.3), 3,
                               3);
             p.drawRoundedRect(QRectF(r.left() + w * 0.55, r.top() + h * 0.5, w * 0.45, h * 0.18),
                               2, 2);
         }},
        // The bath's pair of taps, one red-topped and one blue-topped, with the spout between.
        {QStringLiteral("taps"),
         [](QPainter& p, const QRectF& r, const QColor&) {
             const qreal w = r.width(), h = r.height();
             chrome(p);
             p.drawRoundedRect(QRectF(r.left() + w * 0.4, r.top() + h * 0.35, w * 0.2, h * 0.5), 2,
                               2);
             const QColor tops[] = {QColor(220, 50, 50), QColor(50, 100, 220)};
             for (int i = 0; i < 2; ++i) {
                 const qreal x = r.left() + w * (i == 0 ? 0.05 : 0.7);
                 // Needed in each pass, because the first one leaves the red brush set and the
                 // second stem would otherwise come out red.
                 chrome(p);
                 // The stem is centred under its top: 0.08 + 0.09 / 2 gives 0.125, half of the
                 // top's width of 0.25. The top is drawn after it and covers its upper end.
                 p.drawRect(QRectF(x + w * 0.08, r.top() + h * 0.35, w * 0.09, h * 0.6));
                 p.setBrush(tops[i]);
                 p.drawEllipse(QRectF(x, r.top() + h * 0.1, w * 0.25, h * 0.3));
             }
         }},
        // A tube of toothpaste lying down, its cap at the right.
        {QStringLiteral("toothpaste"),
         [](QPainter& p, const QRectF& r, const QColor& c) {
             const qreal w = r.width(), h = r.height();
             QPainterPath t;
             t.moveTo(r.left(), r.top() + h * 0.3);
             t.lineTo(r.left() + w * 0.8, r.top() + h * 0.4);
             t.lineTo(r.left() + w * 0.8, r.top() + h * 0.9);
             t.lineTo(r.left(), r.bottom());
             t.closeSubpath();
             p.setPen(QPen(c.darker(150), 1.5));
             p.setBrush(c);
             p.drawPath(t);
             p.setPen(Qt::NoPen);
             p.setBrush(QColor(250, 250, 250));
             p.drawRect(QRectF(r.left() + w * 0.25, r.top() + h * 0.5, w * 0.35, h * 0.25));
             p.setBrush(QColor(60, 60, 70));
             // The cap begins at 0.8 of the width, exactly where the tube's body ends, so the two
             // numbers belong together.
             p.drawRoundedRect(QRectF(r.left() + w * 0.8, r.top() + h * 0.48, w * 0.2, h * 0.35), 2,
                               2);
         }},
        // A mug holding three toothbrushes of different colours.
        {QStringLiteral("toothbrush mug"),
         [](QPainter& p, const QRectF& r, const QColor& c) {
             const qreal w = r.width(), h = r.height();
             const QColor brushes[] = {QColor(230, 60, 60), QColor(60, 170, 80),
                                       QColor(250, 180, 40)};
             for (int i = 0; i < 3; ++i) {
                 const qreal x = r.left() + w * (0.28 + 0.22 * i);
                 p.setPen(
                     QPen(brushes[i], std::max<qreal>(2.5, w * 0.09), Qt::SolidLine, Qt::RoundCap));
                 // The brushes stand at 0.28, 0.5 and 0.72 of the width and all run to one point
                 // at 0.6 of the height. That is below the mug's upper edge at 0.5, so the mug,
                 // painted last, hides where they meet.
                 p.drawLine(QPointF(x, r.top() + h * 0.12),
                            QPointF(r.center().x(), r.top() + h * 0.6));
                 p.setPen(QPen(QColor(255, 255, 255), std::max<qreal>(3, w * 0.12)));
                 p.drawLine(QPointF(x, r.top() + h * 0.05), QPointF(x, r.top() + h * 0.16));
             }
             p.setPen(QPen(c.darker(150), 1.5));
             p.setBrush(c);
             p.drawRoundedRect(QRectF(r.left() + w * 0.15, r.top() + h * 0.5, w * 0.7, h * 0.5), 4,
                               4);
         }},
        // A pile of folded towels of three colours.
        {QStringLiteral("towel pile"),
         [](QPainter& p, const QRectF& r, const QColor& c) {
             const qreal h = r.height();
             const QColor colours[] = {c, QColor(250, 250, 250), QColor(120, 190, 230)};
             for (int i = 0; i < 3; ++i) {
                 // Counts from the bottom up, with each towel 3 narrower on both sides than the
                 // one below. At a height of 60 the tops lie at 40, 20 and 0, and each towel is 19
                 // high, which leaves a line of 1 between them. The rectangle must be wider than
                 // 12, or the top towel has no width left.
                 const QRectF t(r.left() + i * 3, r.bottom() - h * (i + 1) / 3.0, r.width() - i * 6,
                                h / 3.0 - 1);
                 p.setPen(QPen(colours[i].darker(140), 1.5));
                 p.setBrush(colours[i]);
                 p.drawRoundedRect(t, t.height() * 0.4, t.height() * 0.4);
             }
         }},
        // A comb, its back lying on the ledge and its teeth below.
        {QStringLiteral("comb"),
         [](QPainter& p, const QRectF& r, const QColor& c) {
             const qreal h = r.height();
             p.setPen(Qt::NoPen);
             p.setBrush(c);
             p.drawRoundedRect(QRectF(r.left(), r.top(), r.width(), h * 0.45), 2, 2);
             p.setPen(QPen(c, 1.2));
             // The teeth start at 0.4 of the height, inside the back that ends at 0.45, so they
             // always join it. Their spacing is fixed, so a longer comb has more teeth. The scene
             // uses this shape for both of the comb's areas, each drawing a full comb in its own
             // rectangle.
             for (qreal x = r.left() + 2; x < r.right() - 1; x += 3)
                 p.drawLine(QPointF(x, r.top() + h * 0.4), QPointF(x, r.bottom()));
         }},
        // A hairbrush: an oval head of bristles and a handle.
        {QStringLiteral("hairbrush"),
         [](QPainter& p, const QRectF& r, const QColor& c) {
             const qreal w = r.width(), h = r.height();
             p.setPen(QPen(c.darker(150), 1.5));
             p.setBrush(c);
             p.drawRoundedRect(QRectF(r.left() + w * 0.5, r.top() + h * 0.4, w * 0.5, h * 0.25), 3,
                               3);
             // The head is drawn over the handle, which starts at 0.5 of the width, so the
             // handle's rounded end disappears under it.
             p.drawEllipse(QRectF(r.left(), r.top() + h * 0.15, w * 0.55, h * 0.75));
             p.setPen(QPen(QColor(40, 40, 40), 1.2));
             // Gives 5 rows of 4 points. Both limits fall between two steps (rows at 0.78 and 0.9,
             // columns at 0.4 and 0.5), so rounding in the repeated additions cannot add or lose a
             // row or column.
             for (qreal y = 0.3; y < 0.8; y += 0.12)
                 for (qreal x = 0.1; x < 0.45; x += 0.1)
                     p.drawPoint(QPointF(r.left() + w * x, r.top() + h * y));
         }},
        // A roller blind pulled halfway down, with its cord and ring.
        {QStringLiteral("roller blind"),
         [](QPainter& p, const QRectF& r, const QColor& c) {
             const qreal w = r.width(), h = r.height();
             p.setPen(QPen(c.darker(140), 1.5));
             p.setBrush(c.darker(115));
             p.drawRoundedRect(QRectF(r.left(), r.top(), w, h * 0.14), 4, 4);
             p.setBrush(c);
             p.drawRect(QRectF(r.left() + 4, r.top() + h * 0.14, w - 8, h * 0.72));
             p.setPen(QPen(c.darker(160), 1.5));
             // The cord stops 5 above the bottom and the ring's top lies 6 above it, so they
             // always touch: both are measured from the bottom edge and not as shares of the
             // height.
             p.drawLine(QPointF(r.center().x(), r.top() + h * 0.86),
                        QPointF(r.center().x(), r.bottom() - 5));
             p.setBrush(Qt::NoBrush);
             p.drawEllipse(QPointF(r.center().x(), r.bottom() - 3), 3, 3);
         }},
        // A small square face cloth hanging over an edge.
        {QStringLiteral("flannel"),
         [](QPainter& p, const QRectF& r, const QColor& c) {
             p.setPen(QPen(c.darker(150), 1.5));
             p.setBrush(c);
             p.drawRoundedRect(r.adjusted(1, 1, -1, -1), 3, 3);
             p.setPen(QPen(c.lighter(140), 1.5, Qt::DotLine));
             // The brush still holds the cloth's own colour, so only the dotted line shows, as a
             // seam inside the edge.
             p.drawRect(r.adjusted(4, 4, -4, -4));
         }},
        // A glass shelf on two brackets.
        {QStringLiteral("shelf"),
         [](QPainter& p, const QRectF& r, const QColor& c) {
             p.setPen(QPen(c.darker(150), 1));
             p.setBrush(c);
             p.drawRect(QRectF(r.left(), r.top(), r.width(), r.height() * 0.6));
             p.setBrush(QColor(150, 150, 160));
             // The brackets are 0.04 wide, so 0.1 and 0.86 leave the same tenth free at either
             // end.
             for (qreal x : {0.1, 0.86})
                 p.drawRect(QRectF(r.left() + r.width() * x, r.top() + r.height() * 0.6,
                                   r.width() * 0.04, r.height() * 0.4));
         }},
        // A toothbrush lying across: a thick handle and its head of white bristles.
        {QStringLiteral("toothbrush"), toothbrush},
        // The same toothbrush with its head at the right, held by a left hand to the mouth.
        {QStringLiteral("toothbrush head right"),
         [](QPainter& p, const QRectF& r, const QColor& c) {
             p.save();
             // Together with the scale this maps x to left + right - x: in a rectangle from 100 to
             // 160, 100 becomes 160 and 160 becomes 100, so the drawing stays in place. The
             // translation has to come first; the other way round, the brush would land outside
             // its rectangle. The grip at 0.8 of the width moves to 0.2, which is where the girl's
             // hand holds it in the scene: (12624 - 12500) / 620.
             p.translate(r.left() + r.right(), 0);
             p.scale(-1, 1);
             toothbrush(p, r, c);
             p.restore();
         }},
        // A razor: its blade head across the top and the handle below.
        {QStringLiteral("razor"),
         [](QPainter& p, const QRectF& r, const QColor& c) {
             const qreal w = r.width(), h = r.height();
             p.setPen(QPen(c.darker(150), 1.5));
             p.setBrush(c);
             p.drawRoundedRect(QRectF(r.left() + w * 0.35, r.top() + h * 0.3, w * 0.3, h * 0.7),
                               w * 0.1, w * 0.1);
             p.setBrush(QColor(215, 220, 228));
             // The head reaches down to 0.35 of the height and is drawn over the handle, which
             // starts at 0.3, so the joint is hidden.
             p.drawRoundedRect(QRectF(r.left(), r.top(), w, h * 0.35), 3, 3);
             p.setPen(QPen(QColor(120, 120, 130), 1));
             p.drawLine(QPointF(r.left() + 3, r.top() + h * 0.12),
                        QPointF(r.right() - 3, r.top() + h * 0.12));
         }},
        // A window ledge: a board with its front edge.
        {QStringLiteral("ledge"),
         [](QPainter& p, const QRectF& r, const QColor& c) {
             p.setPen(QPen(c.darker(140), 1.5));
             p.setBrush(c);
             // The board fills only 0.3 to 0.7 of the height, with the front edge just below. In
             // the scene that puts it at 3420 to 3660 twips, behind the lower part of the comb's
             // areas.
             p.drawRect(QRectF(r.left(), r.top() + r.height() * 0.3, r.width(), r.height() * 0.4));
             p.setBrush(c.darker(115));
             p.drawRect(QRectF(r.left() + 3, r.top() + r.height() * 0.7, r.width() - 6,
                               r.height() * 0.15));
         }},
        // The man's legs: the lower part of his whole figure, so that it joins his body.
        {QStringLiteral("bathroom man legs"),
         [](QPainter& p, const QRectF& r, const QColor&) {
             // Works back from the legs' height to that of the whole figure: 2100 gives 5300.
             // Measured up from the bottom of the legs' area at 8000 twips, the figure then starts
             // at 2700, the top of the man's own frame, so both drawings coincide.
             const qreal full = r.height() / kManLegsShare;
             p.save();
             // Whole pixels, so that the legs meet the body without a seam.
             p.setClipRect(QRectF(QPointF(std::round(r.left()), std::round(r.top())),
                                  QPointF(std::round(r.right()), std::round(r.bottom()))));
             // The whole man is painted, and the clip keeps only his legs; without it his head and
             // body would be drawn a second time above this area. The restore afterwards lifts the
             // clip for whatever is painted next.
             paintPerson(p, QRectF(r.left(), r.bottom() - full, r.width(), full), bathroomMan());
             p.restore();
         }},
        {QStringLiteral("bathroom man"),
         [](QPainter& p, const QRectF& r, const QColor&) { paintPerson(p, r, bathroomMan()); }},
    };
}

}  // namespace tam::content
