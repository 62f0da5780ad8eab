#include <QFont>
#include <QLinearGradient>
#include <QPainterPath>

#include "content/kit/People.h"
#include "content/kit/ShapeKit.h"

namespace tam::content {

namespace {

void glyphIn(QPainter& p, const QRectF& r, const char* utf8) {
    QFont f(QStringLiteral("Noto Color Emoji"));
    f.setPixelSize(std::max(6, int(std::min(r.width(), r.height()) * 0.92)));
    p.setFont(f);
    p.setPen(Qt::black);
    p.drawText(r, Qt::AlignCenter, QString::fromUtf8(utf8));
}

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
    const char* name;
    QColor ground;
    const char* person;    // a "person:" look, or empty
    qreal px, py, pw, ph;  // where the person stands, as shares of the scene
    const char* things;    // glyphs drawn side by side in their place
    qreal gx, gy, gw, gh;
    void (*extra)(QPainter&, const QRectF&) = nullptr;  // drawn before the person
};

// A cinema: a dark room, the bright screen and the audience's heads from behind.
void cinema(QPainter& p, const QRectF& r) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 35, 60));
    p.drawRoundedRect(r, 6, 6);
    p.setBrush(QColor(235, 240, 255));
    p.drawRect(part(r, 0.12, 0.08, 0.76, 0.45));
    glyphIn(p, part(r, 0.35, 0.1, 0.3, 0.4), "\xF0\x9F\xA6\x96");  // a film on the screen
    p.setBrush(QColor(20, 20, 30));
    for (int k = 0; k < 5; ++k) p.drawEllipse(part(r, 0.08 + 0.18 * k, 0.62, 0.13, 0.2));
    p.setBrush(QColor(150, 30, 40));
    p.drawRect(part(r, 0.0, 0.8, 1.0, 0.2));
}
// A theatre: a stage between red curtains, an actor on it.
void theatre(QPainter& p, const QRectF& r) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(90, 20, 30));
    p.drawRoundedRect(r, 6, 6);
    p.setBrush(QColor(250, 220, 150));
    p.drawRect(part(r, 0.2, 0.12, 0.6, 0.58));
    p.setBrush(QColor(170, 110, 60));
    p.drawRect(part(r, 0.12, 0.7, 0.76, 0.12));
    p.setBrush(QColor(200, 30, 40));
    for (qreal x : {0.05, 0.8}) {
        QPainterPath c;
        const QRectF s = part(r, x, 0.05, 0.15, 0.8);
        c.moveTo(s.topLeft());
        c.lineTo(s.topRight());
        c.quadTo(s.center(), x < 0.5 ? s.bottomRight() : s.bottomLeft());
        c.lineTo(x < 0.5 ? s.bottomLeft() : s.bottomRight());
        c.closeSubpath();
        p.drawPath(c);
    }
    p.drawRect(part(r, 0.05, 0.03, 0.9, 0.1));
    PersonLook actor;
    actor.who = PersonLook::Who::Man;
    actor.pose = PersonLook::Pose::Wave;
    actor.top = QColor(60, 40, 120);
    paintPerson(p, part(r, 0.52, 0.18, 0.22, 0.56), actor);
}
// A pool table's green cloth with its pockets.
void poolTable(QPainter& p, const QRectF& r) {
    const QRectF t = part(r, 0.38, 0.45, 0.57, 0.42);
    p.setPen(QPen(QColor(90, 50, 20), 4));
    p.setBrush(QColor(30, 130, 70));
    p.drawRect(t);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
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
        const QRectF s(a.left() + a.width() * (0.07 + 0.16 * k + (k > 2 ? 0.04 : 0)),
                       a.top() + a.height() * (k % 2 ? 0.52 : 0.12), a.width() * 0.12,
                       a.height() * 0.34);
        p.setPen(QPen(Qt::white, 2, Qt::DotLine));
        p.setBrush(colours[k]);
        p.drawRect(s);
    }
}
// An easel with a painting on it.
void easel(QPainter& p, const QRectF& r) {
    p.setPen(QPen(QColor(120, 80, 40), 3));
    p.drawLine(part(r, 0.55, 0.2, 0, 0).topLeft(), part(r, 0.48, 0.92, 0, 0).topLeft());
    p.drawLine(part(r, 0.75, 0.2, 0, 0).topLeft(), part(r, 0.82, 0.92, 0, 0).topLeft());
    p.setPen(QPen(QColor(100, 100, 100), 1));
    p.setBrush(Qt::white);
    const QRectF c = part(r, 0.45, 0.12, 0.42, 0.45);
    p.drawRect(c);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(120, 190, 240));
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
    glyphIn(p, part(r, 0.45, 0.05, 0.55, 0.9), "\xF0\x9F\x8F\xA0");
}

const QColor kGrass(140, 195, 105), kRoom(240, 228, 205), kStreet(205, 205, 210),
    kSky(195, 225, 250), kKitchen(235, 240, 225), kParty(250, 215, 230);

const Hobby kHobbies[25] = {
    {"hobby reading", kRoom, "woman:sit:top=#3c7cc8", 0.05, 0.1, 0.45, 0.85, "\xF0\x9F\x93\x96",
     0.42, 0.35, 0.35, 0.4},
    {"hobby cinema", kRoom, "", 0, 0, 0, 0, "\xF0\x9F\x8D\xBF", 0.78, 0.5, 0.22, 0.45, &cinema},
    {"hobby gardening", kGrass, "man:stand:top=#5a8c3c:hat=#c8a050", 0.05, 0.05, 0.35, 0.9,
     "\xF0\x9F\x8C\xB7\xF0\x9F\x8C\xBB\xF0\x9F\x8C\xB7", 0.4, 0.4, 0.58, 0.5},
    {"hobby singing", kRoom, "woman:armsup:top=#c83c78", 0.05, 0.05, 0.45, 0.92,
     "\xF0\x9F\x8E\xA4\xF0\x9F\x8E\xB5", 0.45, 0.1, 0.5, 0.45},
    {"hobby pool", kRoom, "man:stand:top=#c85028", 0.02, 0.05, 0.35, 0.9, "\xF0\x9F\x8E\xB1", 0.6,
     0.1, 0.3, 0.35, &poolTable},
    {"hobby computer games", kRoom, "boy:sit:top=#28a0c8", 0.02, 0.15, 0.4, 0.82,
     "\xF0\x9F\x8E\xAE\xF0\x9F\x96\xA5\xEF\xB8\x8F", 0.4, 0.1, 0.58, 0.6},
    {"hobby television", kRoom, "man:sit:top=#785028", 0.02, 0.15, 0.4, 0.82, "\xF0\x9F\x93\xBA",
     0.5, 0.1, 0.45, 0.7},
    {"hobby walking", kGrass, "woman:walk:right:top=#e0a030", 0.05, 0.05, 0.4, 0.9,
     "\xF0\x9F\x8C\xB3", 0.55, 0.05, 0.4, 0.85},
    {"hobby shopping", kStreet, "woman:walk:right:top=#a03cc8", 0.05, 0.05, 0.4, 0.9,
     "\xF0\x9F\x9B\x8D\xEF\xB8\x8F", 0.5, 0.3, 0.45, 0.6},
    {"hobby stamps", kRoom, "oldman:sit:glasses:top=#50646e", 0.0, 0.1, 0.38, 0.85,
     "\xF0\x9F\x94\x8D", 0.35, 0.05, 0.25, 0.35, &stampAlbum},
    {"hobby listening", kRoom, "girl:sit:top=#50b478", 0.02, 0.15, 0.42, 0.82,
     "\xF0\x9F\x8E\xA7\xF0\x9F\x8E\xB6", 0.45, 0.1, 0.5, 0.5},
    {"hobby playing music", kRoom, "man:stand:top=#3c3c8c", 0.02, 0.05, 0.4, 0.92,
     "\xF0\x9F\x8E\xB8", 0.35, 0.3, 0.45, 0.6},
    {"hobby painting", kRoom, "woman:stand:apron:top=#c87850", 0.02, 0.05, 0.4, 0.92,
     "\xF0\x9F\x8E\xA8", 0.3, 0.55, 0.25, 0.35, &easel},
    {"hobby parties", kParty, "girl:armsup:top=#e05050", 0.02, 0.1, 0.35, 0.88,
     "\xF0\x9F\x8E\x88\xF0\x9F\x8E\x82\xF0\x9F\x8E\x89", 0.38, 0.2, 0.6, 0.6},
    {"hobby dancing", kParty, "", 0, 0, 0, 0, "\xF0\x9F\x92\x83\xF0\x9F\x95\xBA", 0.05, 0.05, 0.9,
     0.9},
    {"hobby cards", kRoom, "man:sit:top=#287850", 0.0, 0.15, 0.38, 0.82,
     "\xF0\x9F\x83\x8F\xF0\x9F\x82\xA1", 0.45, 0.15, 0.5, 0.4, &table},
    {"hobby knitting", kRoom, "oldwoman:sit:top=#b45078", 0.02, 0.12, 0.42, 0.85,
     "\xF0\x9F\xA7\xB6", 0.5, 0.35, 0.4, 0.55},
    {"hobby fishing", kGrass, "man:stand:hat=#3c643c:top=#b4a050", 0.02, 0.05, 0.38, 0.9,
     "\xF0\x9F\x8E\xA3\xF0\x9F\x90\x9F", 0.4, 0.1, 0.58, 0.5, &water},
    {"hobby letters", kRoom, "woman:sit:top=#6482b4", 0.0, 0.15, 0.38, 0.82,
     "\xE2\x9C\x89\xEF\xB8\x8F\xF0\x9F\x96\x8A\xEF\xB8\x8F", 0.42, 0.15, 0.55, 0.4, &table},
    {"hobby photography", kGrass, "man:stand:top=#8c5a3c", 0.02, 0.05, 0.4, 0.92,
     "\xF0\x9F\x93\xB7", 0.4, 0.15, 0.35, 0.4},
    {"hobby visiting", kGrass, "woman:walk:right:top=#3ca0a0", 0.02, 0.05, 0.38, 0.9,
     "\xF0\x9F\x92\x90", 0.3, 0.45, 0.2, 0.3, &house},
    {"hobby travelling", kSky, "man:walk:right:top=#e07828", 0.02, 0.08, 0.35, 0.9,
     "\xF0\x9F\xA7\xB3\xE2\x9C\x88\xEF\xB8\x8F", 0.38, 0.2, 0.6, 0.6},
    {"hobby cooking", kKitchen, "man:stand:apron:top=#3c64a0", 0.02, 0.05, 0.4, 0.92,
     "\xF0\x9F\x8D\xB3\xF0\x9F\x8D\xB2", 0.4, 0.3, 0.58, 0.5},
    {"hobby theatre", kRoom, "", 0, 0, 0, 0, "\xF0\x9F\x8E\xAD", 0.25, 0.25, 0.3, 0.4, &theatre},
    {"hobby sewing", kRoom, "woman:sit:top=#a05ab4", 0.02, 0.12, 0.42, 0.85,
     "\xF0\x9F\xAA\xA1\xF0\x9F\xA7\xB5", 0.45, 0.3, 0.5, 0.5},
};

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
            const qreal w = std::min(at.width(), at.height() * 0.55);
            const QRectF chair(at.center().x() - w * 0.75, at.top() + at.height() * 0.22, w * 1.5,
                               at.height() * 0.78);
            p.setPen(QPen(QColor(110, 40, 40), 1));
            p.setBrush(QColor(170, 70, 60));
            p.drawRoundedRect(QRectF(chair.left() + chair.width() * 0.1, chair.top(),
                                     chair.width() * 0.8, chair.height() * 0.5),
                              4, 4);
            p.drawRoundedRect(QRectF(chair.left(), chair.top() + chair.height() * 0.3,
                                     chair.width(), chair.height() * 0.45),
                              4, 4);
            p.setBrush(QColor(90, 50, 30));
            p.drawRect(QRectF(chair.left() + 2, chair.top() + chair.height() * 0.75, 3,
                              chair.height() * 0.25));
            p.drawRect(QRectF(chair.right() - 5, chair.top() + chair.height() * 0.75, 3,
                              chair.height() * 0.25));
        }
        paintPerson(p, at, personLook(spec, QColor()));
    }
    if (*h.things) {
        // The things side by side in their place, one glyph each.
        const QString all = QString::fromUtf8(h.things);
        QStringList glyphs;
        for (qsizetype k = 0; k < all.size();) {
            qsizetype n = all[k].isHighSurrogate() ? 2 : 1;
            while (k + n < all.size() && (all[k + n] == QChar(0xFE0F))) ++n;
            glyphs << all.mid(k, n);
            k += n;
        }
        const QRectF g = part(r, h.gx, h.gy, h.gw, h.gh);
        const qreal cell = g.width() / glyphs.size();
        for (int k = 0; k < glyphs.size(); ++k) {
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

}  // namespace

ShapeTable hobbiesShapes() {
    ShapeTable t;
    for (const Hobby& h : kHobbies)
        t.emplace(QString::fromLatin1(h.name),
                  [&h](QPainter& p, const QRectF& r, const QColor&) { paintHobby(p, r, h); });
    t.emplace(QStringLiteral("sewing machine"), &sewingMachine);
    t.emplace(QStringLiteral("knitting needles"), &knittingNeedles);
    return t;
}

}  // namespace tam::content
