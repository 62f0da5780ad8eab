/*
 * Paints the shop's garments and the people of the sentence pictures with QPainter, each scaled to
 * whatever rectangle it is given. clothesShapes() copies the garment table built once by shapes(),
 * adds one entry per person and returns the result, keyed by shape name. Garments worn on the
 * upper body mostly fill in a TopLook and hand it to top(), then add their own details; the people
 * go through wearing(), which paints a figure first and dresses it afterwards. Order matters
 * throughout, because later strokes cover earlier ones, and pen() and top() leave their pen and
 * brush set on the painter for whatever is drawn next.
 */
#include <QPainterPath>
#include <algorithm>

#include "content/kit/People.h"
#include "content/kit/ShapeKit.h"

namespace tam::content {

namespace {

// A point of a garment drawn in a unit box, in the rectangle.
struct Unit {
    // Held by reference, so a Unit must not outlive the rectangle it was made from. The painters
    // here make one on the stack for a single call.
    const QRectF& r;
    QPointF operator()(qreal x, qreal y) const {
        return QPointF(r.left() + r.width() * x, r.top() + r.height() * y);
    }
    // Lengths, not positions: the left and top edges are not added. Dots pass w() for both radii,
    // which keeps them round in a box that is not square.
    qreal w(qreal x) const { return r.width() * x; }
    qreal h(qreal y) const { return r.height() * y; }
};

// Outlines are a darker shade of the fill, so a garment needs only one colour. Only the pen
// changes; the brush stays as it was. The width is in the painter's units and is not a share of
// the box.
void pen(QPainter& p, const QColor& c, qreal width = 2) {
    p.setPen(QPen(c.darker(160), width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
}

// The shop's hanger over a garment on the rail.
void hanger(QPainter& p, const Unit& u) {
    p.setPen(QPen(QColor(90, 90, 95), 2));
    p.setBrush(Qt::NoBrush);
    QPainterPath hook;
    hook.moveTo(u(0.5, 0.1));
    hook.lineTo(u(0.5, 0.05));
    // Qt counts angles anticlockwise from three o'clock, so 270 is the bottom of the small circle,
    // at (0.5, 0.05), exactly where the stem ends. The 200 degree sweep goes up the right side and
    // just past the top, which leaves the hook open on the left.
    hook.arcTo(QRectF(u(0.47, 0.0), QSizeF(u.w(0.06), u.h(0.05))), 270, 200);
    p.drawPath(hook);
    p.drawLine(u(0.5, 0.1), u(0.24, 0.16));
    p.drawLine(u(0.5, 0.1), u(0.76, 0.16));
}

enum class Sleeves { None, Short, Long, Wide };
// The neck also decides where the buttons begin. Straps goes further: it replaces the whole body,
// and top() returns before it looks at the front, the stripes or the pockets.
enum class Neck { Round, Collar, V, Lapels, Hood, Straps };
enum class Front { None, Buttons, Zip, Belt };

// What top() needs to draw one garment. Only the colour must be given; the rest defaults to a
// plain long-sleeved, round-necked top. The flare is added on each side, so 0.2 moves the hem from
// 0.28-0.72 out to 0.08-0.92 of the box.
struct TopLook {
    QColor colour;
    Sleeves sleeves = Sleeves::Long;
    Neck neck = Neck::Round;
    Front front = Front::None;
    qreal hem = 0.78;      // where the garment ends, down the box
    qreal flare = 0.0;     // how much wider the hem is than the shoulders
    bool ribbed = false;   // knitted cuffs and hem
    bool stripes = false;  // pyjama stripes
    bool quilted = false;  // padded bands across
    bool pockets = false;
};

// Draws upright stripes over the box and lets the clip cut them to the garment, so the path can
// have any outline.
void stripesIn(QPainter& p, const QPainterPath& shape, const QRectF& box, const QColor& c) {
    p.save();
    // Intersecting keeps a clip the caller may already have set; save() and restore() then drop
    // this one and bring back the caller's pen.
    p.setClipPath(shape, Qt::IntersectClip);
    p.setPen(QPen(c, std::max(1.5, box.width() * 0.025)));
    // The step is a share of the width, so every size of box gets the same 12 stripes, at 0, 0.09
    // and so on to 0.99. A box of no width gets none, as the loop ends before its first pass.
    for (qreal x = box.left(); x < box.right(); x += box.width() * 0.09)
        p.drawLine(QPointF(x, box.top()), QPointF(x, box.bottom()));
    p.restore();
}

// A garment for the top of the body, hanging on its hanger.
void top(QPainter& p, const QRectF& r, const TopLook& t) {
    const Unit u{r};
    // The hanger goes first, so that the garment hides its arms and the hook stands out above the
    // shoulders.
    hanger(p, u);
    const qreal sh = 0.16;  // the shoulders' line
    QPainterPath body;
    body.moveTo(u(0.3, sh));
    body.lineTo(u(0.7, sh));
    body.lineTo(u(0.72 + t.flare, t.hem));
    body.lineTo(u(0.28 - t.flare, t.hem));
    body.closeSubpath();
    QPainterPath sleeves;
    // Builds one sleeve from the shoulder point outwards; s turns the same offsets into a mirror
    // image. A long left sleeve starts at x 0.3 and reaches 0.1 at its cuff, a right one goes from
    // 0.7 to 0.9. With no sleeves the path stays empty and adds nothing.
    auto sleeve = [&](bool left) {
        const qreal s = left ? -1 : 1;
        const qreal x0 = left ? 0.3 : 0.7;
        QPainterPath a;
        switch (t.sleeves) {
            case Sleeves::None:
                return a;
            case Sleeves::Short:
                a.moveTo(u(x0, sh));
                a.lineTo(u(x0 + s * 0.2, sh + 0.16));
                a.lineTo(u(x0 + s * 0.13, sh + 0.26));
                a.lineTo(u(x0, sh + 0.18));
                break;
            case Sleeves::Long:
                a.moveTo(u(x0, sh));
                a.lineTo(u(x0 + s * 0.2, sh + 0.52));
                a.lineTo(u(x0 + s * 0.09, sh + 0.56));
                a.lineTo(u(x0, sh + 0.2));
                break;
            case Sleeves::Wide:
                a.moveTo(u(x0, sh));
                a.lineTo(u(x0 + s * 0.25, sh + 0.5));
                a.lineTo(u(x0 + s * 0.06, sh + 0.56));
                a.lineTo(u(x0, sh + 0.22));
                break;
        }
        a.closeSubpath();
        return a;
    };
    sleeves.addPath(sleeve(true));
    sleeves.addPath(sleeve(false));

    pen(p, t.colour);
    // Sleeves are a shade darker than the body and are painted before it, so the body's edge reads
    // as the seam between them.
    p.setBrush(t.colour.darker(108));
    p.drawPath(sleeves);
    p.setBrush(t.colour);
    if (t.neck == Neck::Straps) {
        // A nightdress: thin straps over the shoulders, the body from the chest down.
        QPainterPath dress;
        dress.moveTo(u(0.34, sh + 0.1));
        dress.lineTo(u(0.66, sh + 0.1));
        dress.lineTo(u(0.74 + t.flare, t.hem));
        dress.lineTo(u(0.26 - t.flare, t.hem));
        dress.closeSubpath();
        p.drawPath(dress);
        p.drawLine(u(0.36, sh), u(0.37, sh + 0.1));
        p.drawLine(u(0.64, sh), u(0.63, sh + 0.1));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 255, 255, 200));
        // Six pale dots along the hem, spread to follow the flare: with 0.1 they run from 0.2 to
        // 0.8, just inside a hem that spans 0.16 to 0.84.
        for (int i = 0; i < 6; ++i)
            p.drawEllipse(u(0.3 - t.flare + i * (0.4 + 2 * t.flare) / 5, t.hem - 0.03), u.w(0.025),
                          u.w(0.025));
        // The rest of the function assumes the ordinary body that starts at the shoulders, which
        // this garment does not have.
        return;
    }
    p.drawPath(body);
    // Both calls get the full box and not the garment's own bounds, so the stripes of body and
    // sleeves fall on one common grid.
    if (t.stripes) {
        stripesIn(p, body, r, t.colour.darker(135));
        stripesIn(p, sleeves, r, t.colour.darker(135));
    }
    if (t.quilted) {
        pen(p, t.colour, 1.5);
        // The bands stop short of the hem: the anorak, which ends at 0.8, gets them at 0.28, 0.4,
        // 0.52, 0.64 and 0.76.
        for (qreal y = sh + 0.12; y < t.hem; y += 0.12) p.drawLine(u(0.29, y), u(0.71, y));
    }
    if (t.ribbed) {
        p.setBrush(t.colour.darker(120));
        pen(p, t.colour, 1.5);
        p.drawRect(QRectF(u(0.28 - t.flare, t.hem - 0.07), u(0.72 + t.flare, t.hem)));
    }
    pen(p, t.colour);
    switch (t.neck) {
        case Neck::Round:
            p.setBrush(t.colour.darker(125));
            // Chord angles are in sixteenths of a degree. Starting at 180 and turning 180 more
            // gives the lower half of the ellipse, a scoop with its flat side close to the
            // shoulder line.
            p.drawChord(QRectF(u(0.41, sh - 0.05), u(0.59, sh + 0.07)), 180 * 16, 180 * 16);
            break;
        case Neck::Collar:
            p.setBrush(t.colour.lighter(110));
            p.drawPolygon(QPolygonF({u(0.42, sh - 0.01), u(0.5, sh + 0.08), u(0.4, sh + 0.1)}));
            p.drawPolygon(QPolygonF({u(0.58, sh - 0.01), u(0.5, sh + 0.08), u(0.6, sh + 0.1)}));
            break;
        case Neck::V:
            p.setBrush(QColor(245, 240, 230));
            p.drawPolygon(QPolygonF({u(0.42, sh), u(0.58, sh), u(0.5, sh + 0.22)}));
            break;
        case Neck::Lapels:
            p.setBrush(QColor(245, 245, 250));
            // The light triangle is the shirt front; the two darker flaps that follow cover its
            // sides and leave a narrow V, whose point is at 0.46.
            p.drawPolygon(QPolygonF({u(0.42, sh), u(0.58, sh), u(0.5, sh + 0.3)}));
            p.setBrush(t.colour.darker(120));
            p.drawPolygon(QPolygonF({u(0.42, sh), u(0.5, sh + 0.3), u(0.38, sh + 0.16)}));
            p.drawPolygon(QPolygonF({u(0.58, sh), u(0.5, sh + 0.3), u(0.62, sh + 0.16)}));
            break;
        case Neck::Hood:
            p.setBrush(t.colour.darker(115));
            p.drawEllipse(QRectF(u(0.38, sh - 0.07), u(0.62, sh + 0.1)));
            p.setBrush(QColor(60, 50, 45));
            p.drawEllipse(QRectF(u(0.43, sh - 0.04), u(0.57, sh + 0.07)));
            break;
        case Neck::Straps:
            break;
    }
    // Height of the first button, just under the neck opening: a V ends at 0.38 and its buttons
    // begin at 0.4, lapels end at 0.46 and theirs begin at 0.48. If a neck is made deeper, this
    // has to move with it.
    const qreal from = t.neck == Neck::Lapels ? sh + 0.32
                       : t.neck == Neck::V    ? sh + 0.24
                                              : sh + 0.1;
    switch (t.front) {
        case Front::None:
            break;
        case Front::Buttons:
            p.setPen(Qt::NoPen);
            p.setBrush(t.colour.darker(200));
            // The number of buttons follows from the neck and the hem. The shirt, from 0.26 with
            // its hem at 0.82, gets five; the jacket, from 0.48 to 0.78, three; the waistcoat,
            // from 0.4 to 0.66, two.
            for (qreal y = from; y < t.hem - 0.06; y += 0.11)
                p.drawEllipse(u(0.5, y), u.w(0.018), u.w(0.018));
            break;
        case Front::Zip:
            p.setPen(QPen(QColor(200, 200, 205), std::max(2.0, u.w(0.02))));
            p.drawLine(u(0.5, sh + 0.08), u(0.5, t.hem));
            break;
        case Front::Belt:
            pen(p, t.colour);
            p.drawLine(u(0.5, sh + 0.2), u(0.44 - t.flare / 2, t.hem));
            p.setBrush(t.colour.darker(130));
            // The belt and its hanging ends sit at fixed heights in the box, down to 0.7, and take
            // no notice of the hem, so this front suits only a long garment such as the
            // dressing-gown.
            p.drawRect(QRectF(u(0.28, 0.5), u(0.72, 0.55)));
            p.drawLine(u(0.5, 0.55), u(0.45, 0.7));
            p.drawLine(u(0.52, 0.55), u(0.57, 0.7));
            break;
    }
    if (t.pockets) {
        pen(p, t.colour, 1.5);
        p.setBrush(Qt::NoBrush);
        // Measured up from the hem, so pockets stay in place on a garment of another length; on
        // the jacket they lie between 0.58 and 0.68.
        p.drawRect(QRectF(u(0.33, t.hem - 0.2), u(0.43, t.hem - 0.1)));
        p.drawRect(QRectF(u(0.57, t.hem - 0.2), u(0.67, t.hem - 0.1)));
    }
}

// Trousers: a waistband and two legs, from `top` to `bottom` of the box.
void legs(QPainter& p, const Unit& u, const QColor& c, qreal top, qreal bottom, qreal wide,
          bool crease) {
    // One closed outline, down the right leg and up the left. `wide` is half the waist: 0.17 gives
    // a waistband from 0.33 to 0.67. Inside this function `top` is a height and hides the function
    // of that name.
    QPainterPath path;
    path.moveTo(u(0.5 - wide, top));
    path.lineTo(u(0.5 + wide, top));
    path.lineTo(u(0.5 + wide + 0.02, bottom));
    path.lineTo(u(0.53, bottom));
    // The legs part 30 per cent of the way down. For the suit, from 0.55 to 0.99, that is about
    // 0.68, just below the jacket's hem at 0.66, so the gap between the legs can still be seen.
    path.lineTo(u(0.5, top + (bottom - top) * 0.3));
    path.lineTo(u(0.47, bottom));
    path.lineTo(u(0.5 - wide - 0.02, bottom));
    path.closeSubpath();
    pen(p, c);
    p.setBrush(c);
    p.drawPath(path);
    p.setBrush(c.darker(120));
    p.drawRect(QRectF(u(0.5 - wide, top), u(0.5 + wide, top + 0.05)));
    if (crease) {
        pen(p, c, 1);
        p.drawLine(u(0.5 - wide / 2 - 0.01, top + 0.1), u(0.5 - wide / 2 - 0.01, bottom));
        p.drawLine(u(0.5 + wide / 2 + 0.01, top + 0.1), u(0.5 + wide / 2 + 0.01, bottom));
    }
}

// The pyjama trousers have no waistband, because the top is painted over their upper edge: they
// begin at 0.58 and it ends at 0.64. The legs part at 0.68, just below that hem.
void stripedLegs(QPainter& p, const Unit& u, const QColor& c, qreal top, qreal bottom) {
    QPainterPath path;
    path.moveTo(u(0.32, top));
    path.lineTo(u(0.68, top));
    path.lineTo(u(0.7, bottom));
    path.lineTo(u(0.53, bottom));
    path.lineTo(u(0.5, top + 0.1));
    path.lineTo(u(0.47, bottom));
    path.lineTo(u(0.3, bottom));
    path.closeSubpath();
    pen(p, c);
    p.setBrush(c);
    p.drawPath(path);
    // Using the whole box again puts these stripes in line with those of the pyjama top.
    stripesIn(p, path, u.r, c.darker(135));
}

// A pair of one shoe glyph: the far one up and to the right, the near one over it.
ShapePainter pairOf(const char* utf8) {
    // The text is made here and captured by value, so the painter depends on nothing of the
    // caller's when it runs later. The colour it is handed is ignored.
    const QString glyphText = QString::fromUtf8(utf8);
    return [glyphText](QPainter& p, const QRectF& r, const QColor&) {
        const qreal w = r.width(), h = r.height();
        // Each shoe gets 70 per cent of the width and 80 per cent of the height. The offsets of
        // 0.3 and 0.2 use up the remainder, so the pair fills the box exactly and overlaps in the
        // middle.
        fittedGlyph(p, QRectF(r.left() + w * 0.3, r.top(), w * 0.7, h * 0.8), glyphText);
        fittedGlyph(p, QRectF(r.left(), r.top() + h * 0.2, w * 0.7, h * 0.8), glyphText);
    };
}

const ShapeTable& shapes() {
    // Built on the first call and shared from then on. The keys are the names clothesArt() passes
    // to shape(), so a name has to change in both places.
    static const ShapeTable t = {
        {QStringLiteral("shirt"),
         [](QPainter& p, const QRectF& r, const QColor& c) {
             TopLook t{c};
             t.neck = Neck::Collar;
             t.front = Front::Buttons;
             t.hem = 0.82;
             top(p, r, t);
             // A breast pocket.
             const Unit u{r};
             // Drawn after top(), which would otherwise paint the body over it.
             pen(p, c, 1.5);
             p.setBrush(Qt::NoBrush);
             p.drawRect(QRectF(u(0.56, 0.36), u(0.65, 0.45)));
         }},
        {QStringLiteral("jacket"),
         [](QPainter& p, const QRectF& r, const QColor& c) {
             TopLook t{c};
             t.neck = Neck::Lapels;
             t.front = Front::Buttons;
             t.pockets = true;
             top(p, r, t);
         }},
        {QStringLiteral("anorak"),
         [](QPainter& p, const QRectF& r, const QColor& c) {
             TopLook t{c};
             t.neck = Neck::Hood;
             t.front = Front::Zip;
             t.quilted = true;
             t.hem = 0.8;
             t.flare = 0.02;
             top(p, r, t);
         }},
        {QStringLiteral("cardigan"),
         [](QPainter& p, const QRectF& r, const QColor& c) {
             TopLook t{c};
             t.neck = Neck::V;
             t.front = Front::Buttons;
             t.ribbed = true;
             t.hem = 0.8;
             top(p, r, t);
         }},
        {QStringLiteral("jersey"),
         [](QPainter& p, const QRectF& r, const QColor& c) {
             TopLook t{c};
             t.neck = Neck::Round;
             t.ribbed = true;
             t.hem = 0.76;
             top(p, r, t);
         }},
        {QStringLiteral("waistcoat"),
         [](QPainter& p, const QRectF& r, const QColor& c) {
             TopLook t{c};
             t.sleeves = Sleeves::None;
             t.neck = Neck::V;
             t.front = Front::Buttons;
             t.hem = 0.66;
             top(p, r, t);
         }},
        {QStringLiteral("dressing-gown"),
         [](QPainter& p, const QRectF& r, const QColor& c) {
             TopLook t{c};
             t.sleeves = Sleeves::Wide;
             t.neck = Neck::V;
             t.front = Front::Belt;
             t.hem = 0.97;
             t.flare = 0.06;
             top(p, r, t);
         }},
        {QStringLiteral("nightdress"),
         [](QPainter& p, const QRectF& r, const QColor& c) {
             TopLook t{c};
             t.sleeves = Sleeves::None;
             t.neck = Neck::Straps;
             t.hem = 0.97;
             t.flare = 0.1;
             top(p, r, t);
         }},
        {QStringLiteral("long dress"),
         [](QPainter& p, const QRectF& r, const QColor& c) {
             // A long dress on its hanger: short sleeves, a sash at the waist, a wide skirt.
             TopLook t{c};
             t.sleeves = Sleeves::Short;
             t.hem = 0.97;
             t.flare = 0.2;
             top(p, r, t);
             const Unit u{r};
             pen(p, c);
             p.setBrush(c.lighter(140));
             p.drawRect(QRectF(u(0.29, 0.36), u(0.71, 0.4)));
             pen(p, c, 1.5);
             // Three folds that fan out from the sash: each one's distance from the middle grows
             // 2.6 times, so the line from 0.38 ends at about 0.19, inside the flared hem that
             // begins at 0.08.
             for (qreal x : {0.38, 0.5, 0.62})
                 p.drawLine(u(x, 0.42), u(0.5 + (x - 0.5) * 2.6, 0.96));
         }},
        {QStringLiteral("suit"),
         [](QPainter& p, const QRectF& r, const QColor& c) {
             // The jacket over its trousers in the same cloth, a shirt and tie showing.
             const Unit u{r};
             // The trousers come first, so the jacket covers their waistband, which lies between
             // 0.55 and 0.6.
             legs(p, u, c, 0.55, 0.99, 0.14, true);
             TopLook t{c};
             t.neck = Neck::Lapels;
             t.front = Front::Buttons;
             t.hem = 0.66;
             top(p, r, t);
             p.setPen(Qt::NoPen);
             p.setBrush(QColor(170, 30, 40));
             // The tie goes on last, over the shirt front that top() has drawn between the lapels;
             // its tip at 0.44 stops just above their point at 0.46.
             p.drawPolygon(QPolygonF(
                 {u(0.49, 0.17), u(0.51, 0.17), u(0.52, 0.4), u(0.5, 0.44), u(0.48, 0.4)}));
         }},
        {QStringLiteral("pyjamas"),
         [](QPainter& p, const QRectF& r, const QColor& c) {
             // A striped top with its collar over the striped trousers.
             const Unit u{r};
             stripedLegs(p, u, c, 0.58, 0.99);
             TopLook t{c};
             t.neck = Neck::Collar;
             t.front = Front::Buttons;
             t.stripes = true;
             t.hem = 0.64;
             top(p, r, t);
         }},
        {QStringLiteral("apron"),
         [](QPainter& p, const QRectF& r, const QColor& c) {
             // The bib on its neck strap, the wide skirt, the waist ties and a pocket.
             const Unit u{r};
             pen(p, c);
             p.setBrush(Qt::NoBrush);
             // The upper half of an ellipse centred at height 0.16, so the strap's ends meet the
             // two top corners of the bib.
             p.drawArc(QRectF(u(0.38, 0.02), u(0.62, 0.3)), 0, 180 * 16);
             p.drawLine(u(0.3, 0.46), u(0.14, 0.58));
             p.drawLine(u(0.7, 0.46), u(0.86, 0.58));
             QPainterPath a;
             a.moveTo(u(0.38, 0.15));
             a.lineTo(u(0.62, 0.15));
             a.lineTo(u(0.62, 0.44));
             a.lineTo(u(0.72, 0.46));
             a.lineTo(u(0.74, 0.95));
             a.lineTo(u(0.26, 0.95));
             a.lineTo(u(0.28, 0.46));
             a.lineTo(u(0.38, 0.44));
             a.closeSubpath();
             p.setBrush(c);
             p.drawPath(a);
             // These stripes are a fixed, half-transparent red whatever the apron's colour. The
             // pocket is painted after them and so stays plain.
             stripesIn(p, a, r, QColor(200, 60, 60, 120));
             p.setBrush(c.darker(110));
             p.drawRect(QRectF(u(0.4, 0.6), u(0.6, 0.75)));
         }},
        {QStringLiteral("trousers"),
         [](QPainter& p, const QRectF& r, const QColor& c) {
             const Unit u{r};
             hanger(p, u);
             legs(p, u, c, 0.14, 0.98, 0.17, true);
         }},
        {QStringLiteral("skirt"),
         [](QPainter& p, const QRectF& r, const QColor& c) {
             const Unit u{r};
             hanger(p, u);
             QPainterPath s;
             s.moveTo(u(0.34, 0.18));
             s.lineTo(u(0.66, 0.18));
             s.lineTo(u(0.8, 0.78));
             s.lineTo(u(0.2, 0.78));
             s.closeSubpath();
             pen(p, c);
             p.setBrush(c);
             p.drawPath(s);
             // The waistband is painted over the skirt's top edge at 0.18 to hide the join. The
             // pleats are drawn after it, starting below it and spreading towards the hem.
             p.setBrush(c.darker(125));
             p.drawRect(QRectF(u(0.34, 0.14), u(0.66, 0.2)));
             pen(p, c, 1.5);
             for (qreal x : {0.4, 0.5, 0.6}) p.drawLine(u(x, 0.22), u(0.5 + (x - 0.5) * 1.9, 0.78));
         }},
        {QStringLiteral("tights"),
         [](QPainter& p, const QRectF& r, const QColor& c) {
             // Two thin legs with their feet, hanging from the waist.
             const Unit u{r};
             QPainterPath t;
             t.moveTo(u(0.38, 0.08));
             t.lineTo(u(0.62, 0.08));
             t.lineTo(u(0.6, 0.8));
             t.lineTo(u(0.7, 0.9));
             t.lineTo(u(0.56, 0.92));
             t.lineTo(u(0.52, 0.82));
             // The legs meet here, high up, which makes them long and thin. The points before and
             // after this one mirror each other about the middle of the box, with the feet turned
             // outwards.
             t.lineTo(u(0.5, 0.3));
             t.lineTo(u(0.48, 0.82));
             t.lineTo(u(0.44, 0.92));
             t.lineTo(u(0.3, 0.9));
             t.lineTo(u(0.4, 0.8));
             t.closeSubpath();
             pen(p, c);
             p.setBrush(c);
             p.drawPath(t);
             p.setBrush(c.darker(130));
             p.drawRect(QRectF(u(0.38, 0.06), u(0.62, 0.12)));
         }},
        {QStringLiteral("bra"),
         [](QPainter& p, const QRectF& r, const QColor& c) {
             // Two cups joined in the middle, the straps and the band.
             const Unit u{r};
             pen(p, c);
             p.setBrush(Qt::NoBrush);
             p.drawLine(u(0.3, 0.55), u(0.34, 0.2));
             p.drawLine(u(0.7, 0.55), u(0.66, 0.2));
             p.drawLine(u(0.08, 0.62), u(0.92, 0.62));
             p.setBrush(c);
             // The upper half of each ellipse, with its flat side at about 0.62 on the band. The
             // cups are painted over the lower ends of the straps.
             p.drawChord(QRectF(u(0.12, 0.35), u(0.5, 0.9)), 0, 180 * 16);
             p.drawChord(QRectF(u(0.5, 0.35), u(0.88, 0.9)), 0, 180 * 16);
         }},
        {QStringLiteral("belt"),
         [](QPainter& p, const QRectF& r, const QColor& c) {
             // A leather strap rolled round, its buckle at the front.
             const Unit u{r};
             // The strap is the same ellipse stroked twice, first 3 units wider and darker, then
             // in the belt's colour, which leaves a dark edge of 1.5 on either side. The lower
             // limit keeps it visible in a tiny box.
             const qreal band = std::max(3.0, u.h(0.14));
             p.setPen(QPen(c.darker(150), band + 3, Qt::SolidLine, Qt::FlatCap));
             p.setBrush(Qt::NoBrush);
             p.drawEllipse(QRectF(u(0.15, 0.3), u(0.85, 0.75)));
             p.setPen(QPen(c, band, Qt::SolidLine, Qt::FlatCap));
             p.drawEllipse(QRectF(u(0.15, 0.3), u(0.85, 0.75)));
             p.setPen(QPen(QColor(210, 180, 60), std::max(2.0, u.w(0.03))));
             // Centred on height 0.75, the lowest point of the ellipse, so the buckle sits across
             // the strap. No brush is set, and the leather shows through it.
             p.drawRect(QRectF(u(0.42, 0.64), u(0.58, 0.86)));
             p.drawLine(u(0.5, 0.64), u(0.5, 0.86));
         }},
        {QStringLiteral("tie"),
         [](QPainter& p, const QRectF& r, const QColor& c) {
             const Unit u{r};
             pen(p, c);
             p.setBrush(c.darker(115));
             p.drawPolygon(QPolygonF({u(0.42, 0.06), u(0.58, 0.06), u(0.55, 0.18), u(0.45, 0.18)}));
             p.setBrush(c);
             p.drawPolygon(QPolygonF(
                 {u(0.45, 0.18), u(0.55, 0.18), u(0.62, 0.82), u(0.5, 0.96), u(0.38, 0.82)}));
             pen(p, c, 1.5);
             for (qreal y : {0.35, 0.55, 0.75}) p.drawLine(u(0.44, y), u(0.58, y - 0.08));
         }},
        {QStringLiteral("bow tie"),
         [](QPainter& p, const QRectF& r, const QColor& c) {
             const Unit u{r};
             pen(p, c);
             p.setBrush(c);
             p.drawPolygon(QPolygonF({u(0.46, 0.44), u(0.12, 0.24), u(0.12, 0.76), u(0.46, 0.56)}));
             p.drawPolygon(QPolygonF({u(0.54, 0.44), u(0.88, 0.24), u(0.88, 0.76), u(0.54, 0.56)}));
             // The knot is wider than the gap between the wings, 0.43 to 0.57 against 0.46 to
             // 0.54, and so hides their blunt inner ends.
             p.setBrush(c.darker(125));
             p.drawRoundedRect(QRectF(u(0.43, 0.38), u(0.57, 0.62)), 3, 3);
             p.setPen(Qt::NoPen);
             p.setBrush(QColor(255, 255, 255, 170));
             for (QPointF d : {u(0.22, 0.4), u(0.3, 0.6), u(0.7, 0.4), u(0.78, 0.6)})
                 p.drawEllipse(d, u.w(0.025), u.w(0.025));
         }},
        // Pairs of footwear: the shoe behind a little up and to the right of the one in front.
        {QStringLiteral("pair of shoes"), pairOf("👞")},
        {QStringLiteral("pair of boots"), pairOf("👢")},
        {QStringLiteral("pair of trainers"), pairOf("👟")},
        {QStringLiteral("pair of sandals"), pairOf("👡")},
        {QStringLiteral("slippers"),
         [](QPainter& p, const QRectF& r, const QColor& c) {
             // A pair of soft slippers seen from the side, a pompom on each.
             const Unit u{r};
             // The second slipper is moved by 0.12 both right and down and is painted over the
             // first. Its sole ends at 0.92 across and 0.9 down, still within the box.
             for (qreal dx : {0.0, 0.12}) {
                 const qreal y = dx > 0 ? 0.12 : 0.0;
                 p.setPen(QPen(QColor(120, 90, 70), 2));
                 p.setBrush(QColor(235, 225, 205));
                 p.drawRoundedRect(QRectF(u(0.06 + dx, 0.66 + y), u(0.8 + dx, 0.78 + y)), 4, 4);
                 pen(p, c);
                 p.setBrush(c);
                 // Only the upper half is drawn; its flat side falls at 0.67, level with the top
                 // of the sole at 0.66, so the upper seems to rest on it.
                 p.drawChord(QRectF(u(0.08 + dx, 0.42 + y), u(0.64 + dx, 0.92 + y)), 0, 180 * 16);
                 p.setPen(Qt::NoPen);
                 p.setBrush(c.lighter(140));
                 p.drawEllipse(u(0.24 + dx, 0.46 + y), u.w(0.06), u.w(0.06));
             }
         }},
    };
    return t;
}

// A person of the sentence pictures, in what the sentence says they wear.
enum class Wearing {
    LongJumper,
    ShortJumper,
    LongSkirt,
    ShortSkirt,
    BigHat,
    SmallHat,
    BigShoes,
    SmallShoes
};

// Paints the figure, then lays the garment over it at the points paintPerson() returns. Sizes are
// taken from the body, the head or the legs and not from the box, so the clothes keep fitting if
// the figure's proportions change.
void wearing(QPainter& p, const QRectF& r, Wearing what, const QColor& c) {
    // Follows the he or she of the sentences: big shoes are his, small shoes hers. A value added
    // to Wearing is drawn as a woman unless it is listed here.
    const bool man =
        what == Wearing::BigHat || what == Wearing::SmallHat || what == Wearing::BigShoes;
    const bool jumper = what == Wearing::LongJumper || what == Wearing::ShortJumper;
    const bool skirt = what == Wearing::LongSkirt || what == Wearing::ShortSkirt;
    PersonLook look;
    look.who = man ? PersonLook::Who::Man : PersonLook::Who::Woman;
    // A jumper is her top, sleeves and all; a skirt of the sentence, or a long jumper, is the
    // only thing over her legs, so her own skirt is left out.
    look.top = man ? QColor(90, 130, 90) : jumper ? c : QColor(235, 235, 235);
    // Tested in order, so the last colour is reached only by the woman in small shoes.
    look.bottom = man                                    ? QColor(60, 60, 90)
                  : skirt || what == Wearing::LongJumper ? QColor(Qt::transparent)
                  : what == Wearing::ShortJumper         ? QColor(60, 60, 90)
                                                         : QColor(235, 200, 170);
    // Leaves the upper 22 per cent of the box free above the head, where the big hat needs room,
    // and 15 per cent at each side for wide brims, skirts and shoes.
    const QRectF figure = r.adjusted(r.width() * 0.15, r.height() * 0.22, -r.width() * 0.15, 0);
    const PersonPoints pts = paintPerson(p, figure, look);
    const QRectF& b = pts.body;
    const qreal legs = pts.feet.y() - b.bottom();
    const qreal bw = b.width();
    pen(p, c);
    switch (what) {
        case Wearing::LongJumper:
        case Wearing::ShortJumper: {
            // The short one ends at her waist, the long one halfway down her legs; both have
            // a ribbed band at the hem and a round neck.
            qreal hem = b.bottom();
            if (what == Wearing::LongJumper) {
                hem = b.bottom() + legs * 0.5;
                p.setBrush(c);
                // Starts 0.3 of the body's height above its lower edge, so the added length
                // overlaps the painted top and no gap shows at the waist.
                p.drawRect(QRectF(b.left(), b.bottom() - b.height() * 0.3, bw,
                                  hem - b.bottom() + b.height() * 0.3));
                // Her hands hang beside it.
                p.setPen(Qt::NoPen);
                // Painted again after the long panel, so that it cannot cover them.
                p.setBrush(look.skin);
                for (QPointF hand : {pts.leftHand, pts.rightHand})
                    p.drawEllipse(hand, bw * 0.115, bw * 0.115);
            }
            const qreal band = b.height() * 0.14;
            pen(p, c, 1);
            p.setBrush(c.darker(125));
            p.drawRect(QRectF(b.left(), hem - band, bw, band));
            // Seven lines divide the band into eight equal ribs.
            for (int i = 1; i < 8; ++i)
                p.drawLine(QPointF(b.left() + bw * i / 8, hem - band),
                           QPointF(b.left() + bw * i / 8, hem));
            p.setBrush(Qt::NoBrush);
            p.setPen(QPen(c.darker(150), std::max<qreal>(1.5, bw * 0.06)));
            p.drawArc(QRectF(b.center().x() - bw * 0.2, b.top() - bw * 0.12, bw * 0.4, bw * 0.3),
                      180 * 16, 180 * 16);
            break;
        }
        case Wearing::LongSkirt:
        case Wearing::ShortSkirt: {
            // Both skirts have the same waist and flare, and length alone tells them apart. The
            // long one stops at 90 per cent of the legs, so her feet still show.
            const qreal len = what == Wearing::LongSkirt ? legs * 0.9 : legs * 0.3;
            QPainterPath s;
            s.moveTo(b.left(), b.bottom() - b.height() * 0.1);
            s.lineTo(b.right(), b.bottom() - b.height() * 0.1);
            s.lineTo(b.right() + bw * 0.3, b.bottom() + len);
            s.lineTo(b.left() - bw * 0.3, b.bottom() + len);
            s.closeSubpath();
            p.setBrush(c);
            p.drawPath(s);
            break;
        }
        case Wearing::BigHat:
        case Wearing::SmallHat: {
            const QRectF& h = pts.head;
            // Scale against the head. At 2.6 the brim is 2.86 heads wide and the crown 1.56 high;
            // at 0.7 they are 0.77 and 0.42, a hat too small for its wearer. The brim's thickness
            // is not scaled.
            const qreal k = what == Wearing::BigHat ? 2.6 : 0.7;
            const QPointF top(h.center().x(), h.top() + h.height() * 0.15);
            p.setBrush(c);
            p.drawRect(QRectF(top.x() - h.width() * k * 0.35, top.y() - h.height() * k * 0.6,
                              h.width() * k * 0.7, h.height() * k * 0.6));
            p.drawRect(QRectF(top.x() - h.width() * k * 0.55, top.y() - h.height() * 0.08,
                              h.width() * k * 1.1, h.height() * 0.12));
            break;
        }
        case Wearing::BigShoes:
        case Wearing::SmallShoes: {
            // A shoe on each foot seen from the side, the toes pointing away from each other:
            // a sole, a heel at the ankle and the upper sloping down to a round toe.
            const qreal len = what == Wearing::BigShoes ? bw * 1.05 : bw * 0.34;
            // The small shoe is taller for its length, so it still reads as a shoe: about 0.17 of
            // the body's width high, against 0.38 for the big one.
            const qreal h = len * (what == Wearing::BigShoes ? 0.36 : 0.5);
            const qreal y = pts.feet.y();
            for (qreal side : {-1.0, 1.0}) {
                // A longer shoe starts nearer the middle: with the body's width as 1, big heels
                // lie 0.12 from the centre and small ones 0.23. The distance stays above zero for
                // both, so the two shoes never cross.
                const qreal heel = pts.feet.x() + side * (bw * 0.28 - len * 0.15);
                const qreal toe = heel + side * len;
                QPainterPath shoe;
                shoe.moveTo(heel, y);
                shoe.lineTo(heel, y - h);
                shoe.lineTo(heel + side * len * 0.35, y - h);
                shoe.quadTo(heel + side * len * 0.55, y - h * 0.45, toe - side * h * 0.3,
                            y - h * 0.5);
                shoe.quadTo(toe, y - h * 0.45, toe, y - h * 0.15);
                shoe.lineTo(toe, y);
                shoe.closeSubpath();
                pen(p, c, 1.5);
                p.setBrush(c);
                p.drawPath(shoe);
                p.setPen(Qt::NoPen);
                p.setBrush(c.darker(170));
                // On the left foot the toe has the smaller x, so the smaller of the two is taken
                // as the left edge and the width stays positive.
                p.drawRect(QRectF(std::min(heel, toe), y - h * 0.16, len, h * 0.16));
            }
            break;
        }
    }
}

}  // namespace

// The garments no picture glyph shows, drawn so that like garments differ: the shirt's collar
// and buttons, the jacket's lapels, the anorak's hood and zip, the cardigan's open V, the
// jersey's round neck.
ShapeTable clothesShapes() {
    // A copy, because the shared table is constant and the people are added only to the one
    // returned.
    ShapeTable t = shapes();
    const std::pair<const char*, Wearing> persons[] = {
        {"woman in a long jumper", Wearing::LongJumper},
        {"woman in a short jumper", Wearing::ShortJumper},
        {"woman in a long skirt", Wearing::LongSkirt},
        {"woman in a short skirt", Wearing::ShortSkirt},
        {"man in a big hat", Wearing::BigHat},
        {"man in a small hat", Wearing::SmallHat},
        {"man in big shoes", Wearing::BigShoes},
        {"woman in small shoes", Wearing::SmallShoes},
    };
    for (const auto& [name, what] : persons) {
        // A structured binding cannot be captured by a lambda before C++20, hence the plain copy.
        // It is captured by value because the painter runs long after this loop has ended.
        const Wearing w = what;
        t[QString::fromLatin1(name)] = [w](QPainter& p, const QRectF& r, const QColor& c) {
            wearing(p, r, w, c);
        };
    }
    return t;
}

}  // namespace tam::content
