/*
 * Draws the hobby scenes and a few loose objects with QPainter, and publishes them as a table from
 * shape name to painting function. Most of a scene is data: a row of kHobbies gives the ground,
 * the person, the held object and the glyphs, and paintHobby() turns that row into a picture from
 * back to front. Positions are shares of the target rectangle, so a scene can be drawn at
 * different sizes, though some pens and dots have fixed sizes. paintHobby() also looks up held
 * objects in the same table that it is registered in.
 */
#include <QFont>
#include <QLinearGradient>
#include <QPainterPath>

#include "content/kit/People.h"
#include "content/kit/ShapeKit.h"

namespace tam::content {

// Declared early because paintHobby() calls it from above its definition.
ShapeTable hobbiesShapes();

namespace {

// Draws one emoji centred in a box. The font takes 92 percent of the shorter side, so a box of 100
// by 50 gives 46 pixels, and it never goes below 6 because a pixel size must be positive. The
// painter's font and pen stay changed afterwards, so callers set their own again or restore the
// painter.
void glyphIn(QPainter& p, const QRectF& r, const char* utf8) {
    QFont f(QStringLiteral("Noto Color Emoji"));
    f.setPixelSize(std::max(6, int(std::min(r.width(), r.height()) * 0.92)));
    p.setFont(f);
    p.setPen(Qt::black);
    p.drawText(r, Qt::AlignCenter, QString::fromUtf8(utf8));
}

// The ground of a scene: a rounded card shaded from slightly lighter at the top to slightly darker
// at the bottom. Its pen and brush are left set on the painter.
void plate(QPainter& p, const QRectF& r, const QColor& c) {
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, c.lighter(108));
    g.setColorAt(1, c.darker(106));
    p.setPen(QPen(c.darker(125), 1));
    p.setBrush(g);
    p.drawRoundedRect(r, 6, 6);
}

// One small scene: its ground, a person doing the hobby and the things it needs.
struct Hobby {
    // The key under which hobbiesShapes() registers the scene.
    const char* name;
    QColor ground;
    // Must not be null, since paintHobby() reads its first character; the same holds for the
    // things and the held object. The rows start straight with the figure, such as "woman:sit",
    // without a leading "person:".
    const char* person;    // a "person:" look, or empty
    qreal px, py, pw, ph;  // where the person stands, as shares of the scene
    const char* things;    // glyphs drawn side by side in their place
    qreal gx, gy, gw, gh;
    // May be null, which means that nothing is drawn between the ground and the person.
    void (*extra)(QPainter&, const QRectF&) = nullptr;  // drawn before the person
    // What the person holds: a glyph (or a drawn shape) in its place, as shares of the scene,
    // and where on it the hands are, as shares of that place (negative: the pose's own hand).
    const char* held = "";
    qreal hx = 0, hy = 0, hw = 0, hh = 0;
    // Only the x share is tested for being negative, so each hand can be left to the pose
    // separately.
    qreal lx = -1, ly = -1, rx = -1, ry = -1;
};

// A cinema: a dark room, the bright screen and the audience's heads from behind.
void cinema(QPainter& p, const QRectF& r) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 35, 60));
    p.drawRoundedRect(r, 6, 6);
    p.setBrush(QColor(235, 240, 255));
    p.drawRect(part(r, 0.12, 0.08, 0.76, 0.45));
    glyphIn(p, part(r, 0.35, 0.1, 0.3, 0.4), "🦖");  // a film on the screen
    p.setBrush(QColor(20, 20, 30));
    // Five heads at steps of 0.18, the last one running from 0.80 to 0.93 of the width. They reach
    // down to 0.82, so the red row drawn afterwards from 0.8 covers their lower edge.
    for (int k = 0; k < 5; ++k) p.drawEllipse(part(r, 0.08 + 0.18 * k, 0.62, 0.13, 0.2));
    p.setBrush(QColor(150, 30, 40));
    p.drawRect(part(r, 0.0, 0.8, 1.0, 0.2));
}
// A pool table's green cloth with its pockets.
void poolTable(QPainter& p, const QRectF& r) {
    const QRectF t = part(r, 0.38, 0.45, 0.57, 0.42);
    p.setPen(QPen(QColor(90, 50, 20), 4));
    p.setBrush(QColor(30, 130, 70));
    p.drawRect(t);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    // Three places across and two down make six pockets: the four corners and the middle of each
    // long side. Their radius is fixed at 3 and does not grow with the scene.
    for (qreal x : {0.0, 0.5, 1.0})
        for (qreal y : {0.0, 1.0})
            p.drawEllipse(QPointF(t.left() + t.width() * x, t.top() + t.height() * y), 3, 3);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(t.left() + t.width() * 0.3, t.center().y()), 3, 3);
}
// An open album of stamps, each with its serrated edge.
void stampAlbum(QPainter& p, const QRectF& r) {
    const QRectF a = part(r, 0.36, 0.4, 0.6, 0.5);
    p.setPen(QPen(QColor(120, 90, 60), 1));
    p.setBrush(QColor(250, 245, 230));
    p.drawRect(a);
    p.drawLine(QPointF(a.center().x(), a.top()), QPointF(a.center().x(), a.bottom()));
    const QColor colours[] = {QColor(200, 50, 50),  QColor(50, 110, 200), QColor(60, 160, 80),
                              QColor(230, 160, 40), QColor(140, 70, 160), QColor(40, 150, 160)};
    for (int k = 0; k < 6; ++k) {
        // Even stamps sit in the upper row at 0.12 and odd ones in the lower at 0.52. From the
        // fourth stamp on, 0.04 is added to widen the step across the album's middle line: the
        // third starts at 0.39 and the fourth at 0.59, not 0.55.
        const QRectF s(a.left() + a.width() * (0.07 + 0.16 * k + (k > 2 ? 0.04 : 0)),
                       a.top() + a.height() * (k % 2 ? 0.52 : 0.12), a.width() * 0.12,
                       a.height() * 0.34);
        // The dotted white outline makes the serrated edge.
        p.setPen(QPen(Qt::white, 2, Qt::DotLine));
        p.setBrush(colours[k]);
        p.drawRect(s);
    }
}
// An easel with a painting on it.
void easel(QPainter& p, const QRectF& r) {
    p.setPen(QPen(QColor(120, 80, 40), 3));
    // The legs come first so that the canvas hides their upper ends: they start at 0.2, and the
    // canvas covers 0.12 to 0.57. A part() of zero size is used here just to get a point from two
    // shares.
    p.drawLine(part(r, 0.55, 0.2, 0, 0).topLeft(), part(r, 0.48, 0.92, 0, 0).topLeft());
    p.drawLine(part(r, 0.75, 0.2, 0, 0).topLeft(), part(r, 0.82, 0.92, 0, 0).topLeft());
    p.setPen(QPen(QColor(100, 100, 100), 1));
    p.setBrush(Qt::white);
    const QRectF c = part(r, 0.45, 0.12, 0.42, 0.45);
    p.drawRect(c);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(120, 190, 240));
    // Sky and grass meet at half the canvas height. Both stay 2 units inside the outer edge, which
    // leaves a white border within the grey frame.
    p.drawRect(c.adjusted(2, 2, -2, -c.height() * 0.5));
    p.setBrush(QColor(100, 180, 80));
    p.drawRect(c.adjusted(2, c.height() * 0.5, -2, -2));
    p.setBrush(QColor(250, 200, 40));
    p.drawEllipse(QPointF(c.left() + c.width() * 0.75, c.top() + c.height() * 0.25), 4, 4);
}
// A small table to sit at.
void table(QPainter& p, const QRectF& r) {
    p.setPen(QPen(QColor(110, 70, 30), 1));
    p.setBrush(QColor(170, 120, 70));
    p.drawRect(part(r, 0.35, 0.55, 0.6, 0.08));
    p.drawRect(part(r, 0.4, 0.63, 0.04, 0.3));
    p.drawRect(part(r, 0.86, 0.63, 0.04, 0.3));
}
// The water a fisherman stands by.
void water(QPainter& p, const QRectF& r) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(70, 140, 210));
    p.drawRect(part(r, 0.45, 0.6, 0.55, 0.4));
}
// A house with its front door.
void house(QPainter& p, const QRectF& r) {
    glyphIn(p, part(r, 0.45, 0.05, 0.55, 0.9), "🏠");
}

// These colours must stay above kHobbies, because variables at namespace level are initialised in
// the order in which they are written and the table copies them.
const QColor kGrass(140, 195, 105), kRoom(240, 228, 205), kStreet(205, 205, 210),
    kSky(195, 225, 250), kKitchen(235, 240, 225), kParty(250, 215, 230);

// Values are positional, so a row with a held object must spell out the zeros and nullptr before
// it, while a row without one can stop early and take the defaults. The size is fixed: removing a
// row without lowering 25 would leave an entry whose person is a null pointer, which paintHobby()
// reads. Rows without a person have zeros for the person's place, which is then not used.
const Hobby kHobbies[25] = {
    {"hobby reading",
     kRoom,
     "woman:sit:top=#3c7cc8",
     0.05,
     0.1,
     0.45,
     0.85,
     "",
     0,
     0,
     0,
     0,
     nullptr,
     "📖",
     0.17,
     0.42,
     0.22,
     0.2,
     0.1,
     0.7,
     0.9,
     0.7},
    {"hobby cinema", kRoom, "", 0, 0, 0, 0, "🍿", 0.78, 0.5, 0.22, 0.45, &cinema},
    {"hobby gardening", kGrass, "man:stand:top=#5a8c3c:hat=#c8a050", 0.05, 0.05, 0.35, 0.9,
     "🌷🌻🌷", 0.4, 0.4, 0.58, 0.5},
    {"hobby singing",
     kRoom,
     "woman:stand:top=#c83c78",
     0.05,
     0.05,
     0.45,
     0.92,
     "🎵",
     0.55,
     0.1,
     0.4,
     0.45,
     nullptr,
     "🎤",
     0.265,
     0.11,
     0.14,
     0.18,
     -1,
     -1,
     0.75,
     0.75},
    {"hobby pool",
     kRoom,
     "man:stand:top=#c85028",
     0.02,
     0.05,
     0.35,
     0.9,
     "🎱",
     0.6,
     0.1,
     0.3,
     0.35,
     &poolTable,
     "pool cue",
     0.22,
     0.46,
     0.33,
     0.2,
     0.1,
     0.06,
     0.45,
     0.27},
    {"hobby computer games",
     kRoom,
     "boy:sit:top=#28a0c8",
     0.02,
     0.15,
     0.4,
     0.82,
     "🖥\uFE0F",
     0.55,
     0.1,
     0.42,
     0.6,
     nullptr,
     "🎮",
     0.13,
     0.5,
     0.2,
     0.16,
     0.15,
     0.55,
     0.85,
     0.55},
    {"hobby television", kRoom, "man:sit:top=#785028", 0.02, 0.15, 0.4, 0.82, "📺",
     0.5, 0.1, 0.45, 0.7},
    {"hobby walking", kGrass, "woman:walk:right:top=#e0a030", 0.05, 0.05, 0.4, 0.9,
     "🌳", 0.55, 0.05, 0.4, 0.85},
    {"hobby shopping",
     kStreet,
     "woman:walk:right:top=#a03cc8",
     0.05,
     0.05,
     0.4,
     0.9,
     "",
     0,
     0,
     0,
     0,
     nullptr,
     "🛍\uFE0F",
     0.27,
     0.5,
     0.22,
     0.3,
     -1,
     -1,
     0.45,
     0.12},
    {"hobby stamps",
     kRoom,
     "oldman:sit:glasses:top=#50646e",
     0.0,
     0.1,
     0.38,
     0.85,
     "",
     0,
     0,
     0,
     0,
     &stampAlbum,
     "🔍",
     0.36,
     0.12,
     0.22,
     0.3,
     -1,
     -1,
     0.78,
     0.8},
    {"hobby listening", kRoom, "girl:sit:top=#50b478", 0.02, 0.15, 0.42, 0.82, "🎶",
     0.55, 0.1, 0.4, 0.5, nullptr, "🎧", 0.12, 0.11, 0.22, 0.24},
    {"hobby playing music",
     kRoom,
     "man:stand:top=#3c3c8c",
     0.02,
     0.05,
     0.4,
     0.92,
     "",
     0,
     0,
     0,
     0,
     nullptr,
     "🎸",
     0.1,
     0.3,
     0.36,
     0.4,
     0.35,
     0.65,
     0.8,
     0.25},
    {"hobby painting",
     kRoom,
     "woman:stand:apron:top=#c87850",
     0.02,
     0.05,
     0.4,
     0.92,
     "",
     0,
     0,
     0,
     0,
     &easel,
     "🎨",
     0.02,
     0.42,
     0.16,
     0.2,
     0.5,
     0.6,
     -1,
     -1},
    {"hobby parties", kParty, "girl:armsup:top=#e05050", 0.02, 0.1, 0.35, 0.88,
     "🎈🎂🎉", 0.38, 0.2, 0.6, 0.6},
    {"hobby dancing", kParty, "", 0, 0, 0, 0, "💃🕺", 0.05, 0.05, 0.9,
     0.9},
    {"hobby cards",
     kRoom,
     "man:sit:top=#287850",
     0.0,
     0.15,
     0.38,
     0.82,
     "🃏",
     0.6,
     0.33,
     0.2,
     0.22,
     &table,
     "🂡",
     0.33,
     0.3,
     0.15,
     0.24,
     -1,
     -1,
     0.3,
     0.85},
    {"hobby knitting",
     kRoom,
     "oldwoman:sit:top=#b45078",
     0.02,
     0.12,
     0.42,
     0.85,
     "🧶",
     0.4,
     0.62,
     0.25,
     0.3,
     nullptr,
     "knitting in hands",
     0.1,
     0.45,
     0.28,
     0.2,
     0.04,
     0.3,
     0.96,
     0.3},
    {"hobby fishing",
     kGrass,
     "man:stand:hat=#3c643c:top=#b4a050",
     0.02,
     0.05,
     0.38,
     0.9,
     "",
     0,
     0,
     0,
     0,
     &water,
     "rod with fish",
     0.22,
     0.08,
     0.6,
     0.6,
     0.03,
     0.74,
     0.15,
     0.6},
    {"hobby letters",
     kRoom,
     "woman:sit:top=#6482b4",
     0.0,
     0.15,
     0.38,
     0.82,
     "✉\uFE0F",
     0.5,
     0.38,
     0.28,
     0.18,
     &table,
     "🖊\uFE0F",
     0.5,
     0.33,
     0.13,
     0.18,
     -1,
     -1,
     0.7,
     0.3},
    {"hobby photography",
     kGrass,
     "man:stand:top=#8c5a3c",
     0.02,
     0.05,
     0.4,
     0.92,
     "",
     0,
     0,
     0,
     0,
     nullptr,
     "📷",
     0.12,
     0.06,
     0.2,
     0.15,
     0.1,
     0.8,
     0.9,
     0.8},
    {"hobby visiting",
     kGrass,
     "woman:walk:right:top=#3ca0a0",
     0.02,
     0.05,
     0.38,
     0.9,
     "",
     0,
     0,
     0,
     0,
     &house,
     "💐",
     0.25,
     0.3,
     0.18,
     0.28,
     -1,
     -1,
     0.4,
     0.75},
    {"hobby travelling",
     kSky,
     "man:walk:right:top=#e07828",
     0.02,
     0.08,
     0.35,
     0.9,
     "✈\uFE0F",
     0.5,
     0.1,
     0.45,
     0.5,
     nullptr,
     "🧳",
     0.22,
     0.5,
     0.18,
     0.3,
     -1,
     -1,
     0.5,
     0.1},
    {"hobby cooking",
     kKitchen,
     "man:stand:apron:top=#3c64a0",
     0.02,
     0.05,
     0.4,
     0.92,
     "🍲",
     0.65,
     0.3,
     0.3,
     0.5,
     nullptr,
     "🍳",
     0.3,
     0.3,
     0.26,
     0.26,
     -1,
     -1,
     0.12,
     0.7},
    {"hobby theatre", kRoom, "", 0, 0, 0, 0, "🎭", 0.25, 0.25, 0.3, 0.4,
     &paintTheatreStage},
    {"hobby sewing",
     kRoom,
     "woman:sit:top=#a05ab4",
     0.02,
     0.12,
     0.42,
     0.85,
     "🧵",
     0.55,
     0.3,
     0.35,
     0.5,
     nullptr,
     "🪡",
     0.12,
     0.45,
     0.22,
     0.2,
     0.2,
     0.7,
     0.75,
     0.35},
};

// Paints one row of the table in layers: ground, extra scenery, chair, person, held object and
// last the glyphs, which therefore lie over the person where they overlap. The save and restore
// around it keep the many pen, brush and font changes from reaching the caller.
void paintHobby(QPainter& p, const QRectF& r, const Hobby& h) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    plate(p, r, h.ground);
    if (h.extra) h.extra(p, r);
    if (*h.person) {
        const QRectF at = part(r, h.px, h.py, h.pw, h.ph);
        const QString spec = QString::fromLatin1(h.person);
        // A sitting person sits in an armchair.
        if (spec.contains(QLatin1String(":sit"))) {
            // The chair is 1.5 times as wide as w, which is limited by the height so that a wide
            // place does not give a stretched chair. For a place of 45 by 85, w is the smaller of
            // 45 and 46.75, and the chair is 67.5 wide. It starts 22 percent down and takes the
            // other 78 percent, so it ends level with the person's place.
            const qreal w = std::min(at.width(), at.height() * 0.55);
            const QRectF chair(at.center().x() - w * 0.75, at.top() + at.height() * 0.22, w * 1.5,
                               at.height() * 0.78);
            p.setPen(QPen(QColor(110, 40, 40), 1));
            p.setBrush(QColor(170, 70, 60));
            p.drawRoundedRect(QRectF(chair.left() + chair.width() * 0.1, chair.top(),
                                     chair.width() * 0.8, chair.height() * 0.5),
                              4, 4);
            // The seat starts at 0.3 and overlaps the back, which ends at 0.5, so no gap shows. It
            // ends at 0.75, where the legs begin.
            p.drawRoundedRect(QRectF(chair.left(), chair.top() + chair.height() * 0.3,
                                     chair.width(), chair.height() * 0.45),
                              4, 4);
            p.setBrush(QColor(90, 50, 30));
            p.drawRect(QRectF(chair.left() + 2, chair.top() + chair.height() * 0.75, 3,
                              chair.height() * 0.25));
            p.drawRect(QRectF(chair.right() - 5, chair.top() + chair.height() * 0.75, 3,
                              chair.height() * 0.25));
        }
        PersonLook look = personLook(spec, QColor());
        const QRectF held = part(r, h.hx, h.hy, h.hw, h.hh);
        // Turns a point on the held object into a share of the person's place, the form in which
        // the look takes its hands. For reading in a scene of 100 by 100, the book starts at (17,
        // 42) and measures 22 by 20, so its left grip (0.1, 0.7) is the point (19.2, 56). In the
        // person's place, which starts at (5, 10) and measures 45 by 85, that is about (0.32,
        // 0.54). A row with a person therefore needs a width and height above zero.
        const auto hold = [&](qreal x, qreal y) {
            const QPointF pt(held.left() + held.width() * x, held.top() + held.height() * y);
            return QPointF((pt.x() - at.left()) / at.width(), (pt.y() - at.top()) / at.height());
        };
        // The hands must be set before the person is painted. The object follows afterwards and so
        // lies over the hands. An object in a row without a person is not drawn at all.
        if (*h.held && h.lx >= 0) look.leftHandAt = hold(h.lx, h.ly);
        if (*h.held && h.rx >= 0) look.rightHandAt = hold(h.rx, h.ry);
        paintPerson(p, at, look);
        if (*h.held) {
            const QString name = QString::fromUtf8(h.held);
            // A first character in the ASCII range marks the name of a drawn shape, such as "pool
            // cue"; an emoji starts far above 128 and is drawn as text.
            if (name.at(0).unicode() < 128) {
                // Built when a drawn object is first needed, then kept. Building it only registers
                // functions and paints nothing, so it does not come back into this method.
                static const ShapeTable own = hobbiesShapes();
                paintShape(&own, p, held, name, QColor());
            }
            else
                glyphIn(p, held, h.held);
        }
    }
    if (*h.things) {
        // The things side by side in their place, one glyph each.
        const QString all = QString::fromUtf8(h.things);
        QStringList glyphs;
        for (qsizetype k = 0; k < all.size();) {
            // A character outside the basic plane takes two QChars, and a following U+FE0F, which
            // asks for the emoji form, must stay with its sign. "🌷🌻🌷" has six QChars and gives
            // three glyphs; "✉" with its selector has two and gives one. Other joining marks are
            // not kept together, so the table should use simple emoji.
            qsizetype n = all[k].isHighSurrogate() ? 2 : 1;
            while (k + n < all.size() && (all[k + n] == QChar(0xFE0F))) ++n;
            glyphs << all.mid(k, n);
            k += n;
        }
        const QRectF g = part(r, h.gx, h.gy, h.gw, h.gh);
        // The list holds at least one glyph here because the text is not empty, so the division is
        // defined. The three flowers in a scene 100 wide share 58 units, about 19.3 each, and that
        // width then limits their font size.
        const qreal cell = g.width() / glyphs.size();
        for (int k = 0; k < glyphs.size(); ++k) {
            // The bytes need a named variable, as the pointer passed on is valid only while they
            // exist.
            const QByteArray utf8 = glyphs[k].toUtf8();
            glyphIn(p, QRectF(g.left() + cell * k, g.top(), cell, g.height()), utf8.constData());
        }
    }
    p.restore();
}

// The sentence pictures' own things.
void sewingMachine(QPainter& p, const QRectF& r, const QColor& c) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    // A valid colour from the caller replaces the cream body; the other parts keep their colours.
    const QColor body = c.isValid() ? c : QColor(240, 240, 235);
    p.setPen(QPen(body.darker(150), 1.5));
    p.setBrush(body);
    QPainterPath m;
    m.moveTo(part(r, 0.05, 0.85, 0, 0).topLeft());
    m.lineTo(part(r, 0.05, 0.6, 0, 0).topLeft());
    m.lineTo(part(r, 0.25, 0.6, 0, 0).topLeft());
    m.lineTo(part(r, 0.25, 0.15, 0, 0).topLeft());
    m.lineTo(part(r, 0.9, 0.15, 0, 0).topLeft());
    m.lineTo(part(r, 0.9, 0.4, 0, 0).topLeft());
    // The outline steps in to 0.75 between the heights 0.4 and 0.6, which leaves an opening on the
    // right below the head. The needle is drawn there at 0.8 and stops at 0.58, just above the
    // bed.
    m.lineTo(part(r, 0.75, 0.4, 0, 0).topLeft());
    m.lineTo(part(r, 0.75, 0.6, 0, 0).topLeft());
    m.lineTo(part(r, 0.95, 0.6, 0, 0).topLeft());
    m.lineTo(part(r, 0.95, 0.85, 0, 0).topLeft());
    m.closeSubpath();
    p.drawPath(m);
    p.setBrush(QColor(90, 90, 90));
    p.drawRect(part(r, 0.0, 0.85, 1.0, 0.08));
    p.setPen(QPen(QColor(60, 60, 60), 2));
    p.drawLine(part(r, 0.8, 0.4, 0, 0).topLeft(), part(r, 0.8, 0.58, 0, 0).topLeft());
    p.setBrush(QColor(200, 60, 60));
    p.setPen(Qt::NoPen);
    p.drawEllipse(part(r, 0.45, 0.05, 0.12, 0.12));
    p.setBrush(QColor(120, 120, 130));
    p.drawEllipse(part(r, 0.88, 0.2, 0.1, 0.2));
    p.restore();
}

// Two knitting needles crossed, their round knobs at the top.
void knittingNeedles(QPainter& p, const QRectF& r, const QColor&) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    const QColor steel(150, 155, 170);
    for (bool left : {true, false}) {
        const QPointF top = part(r, left ? 0.1 : 0.9, 0.05, 0, 0).topLeft();
        const QPointF tip = part(r, left ? 0.8 : 0.2, 0.95, 0, 0).topLeft();
        // Each needle is drawn twice, a wide dark line below a narrower light one, so that a dark
        // edge remains on both sides. The two needles cross at half the width, a little below the
        // middle.
        p.setPen(QPen(steel.darker(140), 5, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(top, tip);
        p.setPen(QPen(steel, 3, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(top, tip);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(220, 60, 60));
        p.drawEllipse(top, 5, 5);
    }
    p.restore();
}

// Knitting as it is done: two needles, one held at its end in each hand, their tips meeting
// in the middle, the knitted piece hanging from them and its yarn running off at the bottom
// right to the ball of wool.
void knittingInHands(QPainter& p, const QRectF& r, const QColor& c) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    // No colour, or exactly this grey, selects the pink wool.
    const QColor wool = c.isValid() && c != QColor(180, 180, 180) ? c : QColor(230, 60, 120);
    // Needle thickness grows with the picture but stays visible in a small one: a height of 700
    // gives 21, while a height of 20 would give 0.6 and is raised to 1.5.
    const qreal w = std::max<qreal>(1.5, r.height() * 0.03);
    p.setPen(QPen(wool.darker(120), w * 0.8, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    QPainterPath yarn;
    // The yarn starts inside the area of the knitted piece, which is painted later and hides the
    // loose end.
    yarn.moveTo(part(r, 0.62, 0.8, 0, 0).topLeft());
    yarn.quadTo(part(r, 0.8, 1.05, 0, 0).topLeft(), part(r, 1.0, 0.97, 0, 0).topLeft());
    p.drawPath(yarn);
    // The knitted piece: rows of stitches.
    const QRectF piece = part(r, 0.28, 0.22, 0.44, 0.6);
    p.setPen(QPen(wool.darker(140), 1));
    p.setBrush(wool);
    p.drawRect(piece);
    p.setPen(QPen(wool.lighter(130), 1));
    const int rows = 6, cols = 5;
    for (int y = 0; y < rows; ++y)
        for (int x = 0; x < cols; ++x) {
            // Each stitch is a V from a down to m and up to b, inside its own cell of the 6 by 5
            // grid. The added fractions keep the strokes of neighbouring cells apart.
            const QPointF a(piece.left() + piece.width() * (x + 0.15) / cols,
                            piece.top() + piece.height() * (y + 0.2) / rows);
            const QPointF m(piece.left() + piece.width() * (x + 0.5) / cols,
                            piece.top() + piece.height() * (y + 0.8) / rows);
            const QPointF b(piece.left() + piece.width() * (x + 0.85) / cols, a.y());
            p.drawLine(a, m);
            p.drawLine(m, b);
        }
    const QColor steel(150, 155, 170);
    for (bool left : {true, false}) {
        // The knob ends are where the hands must be. The knitting row of kHobbies uses the same
        // shares, 0.04 and 0.96 across and 0.3 down, and the sentence picture uses the same
        // points: 944 + 0.04 * 1200 = 992 and 1500 + 0.3 * 700 = 1710. Moving the ends here means
        // changing both.
        const QPointF end = part(r, left ? 0.04 : 0.96, 0.3, 0, 0).topLeft();
        const QPointF tip = part(r, left ? 0.66 : 0.34, 0.14, 0, 0).topLeft();
        p.setPen(QPen(steel.darker(140), w + 2, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(end, tip);
        p.setPen(QPen(steel, w, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(end, tip);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(220, 60, 60));
        p.drawEllipse(end, w * 1.3, w * 1.3);
    }
    p.restore();
}

// A doorbell's push beside a door, its button pressed, rings of sound around it.
void doorbellPush(QPainter& p, const QRectF& r, const QColor&) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    // This local variable hides the function plate() for the rest of the method.
    const QRectF plate = part(r, 0.3, 0.3, 0.4, 0.4);
    p.setPen(QPen(QColor(120, 110, 100), 1));
    p.setBrush(QColor(245, 240, 225));
    p.drawRoundedRect(plate, 2, 2);
    p.setBrush(QColor(240, 190, 60));
    // The button lies at the centre of the whole rectangle, where the sentence picture puts the
    // caller's finger: (2350, 1375) in a rectangle of 400 by 450 at (2150, 1150).
    p.drawEllipse(plate.center(), plate.width() * 0.28, plate.width() * 0.28);
    p.setPen(QPen(QColor(60, 60, 60), 1.5, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    for (int k = 1; k <= 2; ++k) {
        const QRectF ring = plate.adjusted(-r.width() * 0.12 * k, -r.height() * 0.12 * k,
                                           r.width() * 0.12 * k, r.height() * 0.12 * k);
        // Qt counts arc angles in sixteenths of a degree, anticlockwise from the right. The two
        // arcs cover 20 to 80 and 100 to 160 degrees, so the sound shows above the button with a
        // gap at the very top. The larger ring reaches from 0.06 to 0.94 of the rectangle and
        // stays inside it.
        p.drawArc(ring, 20 * 16, 60 * 16);
        p.drawArc(ring, 100 * 16, 60 * 16);
    }
    p.restore();
}

// A fishing rod held at its butt (bottom left), bent to its tip at the top right, the line
// hanging from the tip with the caught fish on its end.
void rodWithFish(QPainter& p, const QRectF& r, const QColor&) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    // The lower end of the rod is the part that is held. The fishing row and the sentence picture
    // place their hands along it, so a change to the curve needs new hand points in both.
    const QPointF butt = part(r, 0.0, 0.78, 0, 0).topLeft();
    const QPointF tip = part(r, 0.86, 0.02, 0, 0).topLeft();
    QPainterPath rod;
    rod.moveTo(butt);
    rod.quadTo(part(r, 0.55, 0.25, 0, 0).topLeft(), tip);
    p.setPen(QPen(QColor(60, 40, 25), std::max<qreal>(2.0, r.width() * 0.02), Qt::SolidLine,
                  Qt::RoundCap));
    // Without this the brush left by the caller would fill the area between the bent rod and its
    // chord.
    p.setBrush(Qt::NoBrush);
    p.drawPath(rod);
    p.setPen(QPen(QColor(40, 40, 40), 2));
    p.drawEllipse(part(r, 0.06, 0.64, 0.07, 0.07));  // the reel
    // The hook has the same x share as the tip, so the line hangs straight down. The fish below
    // spans 0.76 to 0.96, centred on 0.86, and its top at 0.5 touches the hook.
    const QPointF hook = part(r, 0.86, 0.5, 0, 0).topLeft();
    p.setPen(QPen(QColor(90, 90, 90), 1));
    p.drawLine(tip, hook);
    // The fish hangs head up from the hook, its tail down.
    const QRectF fish = part(r, 0.76, 0.5, 0.2, 0.38);
    p.setPen(QPen(QColor(40, 90, 140), 1));
    p.setBrush(QColor(90, 160, 210));
    p.drawEllipse(fish);
    // The tail starts inside the lower end of the body, so the two join without a gap. It ends at
    // 0.88 + 0.3 * 0.38 = 0.994 of the height, just within the rectangle.
    QPolygonF tail(
        {QPointF(fish.center().x(), fish.bottom() - fish.height() * 0.1),
         QPointF(fish.left() - fish.width() * 0.05, fish.bottom() + fish.height() * 0.3),
         QPointF(fish.right() + fish.width() * 0.05, fish.bottom() + fish.height() * 0.3)});
    p.drawPolygon(tail);
    p.setBrush(Qt::black);
    p.setPen(Qt::NoPen);
    const QPointF eye(fish.center().x() + fish.width() * 0.15, fish.top() + fish.height() * 0.2);
    p.drawEllipse(eye, fish.width() * 0.09, fish.width() * 0.09);
    p.restore();
}

// A pool cue, its butt at the top left and its tip at the bottom right.
void poolCue(QPainter& p, const QRectF& r, const QColor&) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(QPen(QColor(110, 70, 35), std::max<qreal>(2.0, r.height() * 0.06), Qt::SolidLine,
                  Qt::RoundCap));
    p.drawLine(r.topLeft(), r.bottomRight());
    p.setPen(QPen(QColor(230, 210, 170), std::max<qreal>(1.0, r.height() * 0.03)));
    // Covers the last 40 percent of the dark cue with a thinner light line for the front part, so
    // it has to be drawn second.
    p.drawLine(r.topLeft() + (r.bottomRight() - r.topLeft()) * 0.6, r.bottomRight());
    p.restore();
}

}  // namespace

// Registers the scenes and the loose objects under the names that other code asks for. A new drawn
// object for a person to hold must be added here too, with a name that starts with an ASCII
// character.
ShapeTable hobbiesShapes() {
    ShapeTable t;
    // The function keeps a reference to its row rather than a copy. That holds because kHobbies
    // lives until the program ends. The colour passed in is ignored for scenes.
    for (const Hobby& h : kHobbies)
        t.emplace(QString::fromLatin1(h.name),
                  [&h](QPainter& p, const QRectF& r, const QColor&) { paintHobby(p, r, h); });
    t.emplace(QStringLiteral("sewing machine"), &sewingMachine);
    t.emplace(QStringLiteral("knitting needles"), &knittingNeedles);
    t.emplace(QStringLiteral("knitting in hands"), &knittingInHands);
    t.emplace(QStringLiteral("doorbell push"), &doorbellPush);
    t.emplace(QStringLiteral("rod with fish"), &rodWithFish);
    t.emplace(QStringLiteral("pool cue"), &poolCue);
    return t;
}

}  // namespace tam::content
