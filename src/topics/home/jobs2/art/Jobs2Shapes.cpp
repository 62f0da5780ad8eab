#include <QPainterPath>

#include "content/kit/ShapeKit.h"
#include "topics/home/jobs/art/JobsShapes.h"

namespace tam::content {

using namespace jobs;

namespace {

using Pose = PersonLook::Pose;

// A surgeon's mask over the lower face.
void mask(QPainter& p, const QRectF& hd, const QColor& c) {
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
    qreal y = r.top() + r.height() * 0.04;
    for (int i = 0; i < 4; ++i) {
        QFont f(QStringLiteral("DejaVu Sans"));
        f.setBold(true);
        const qreal size = r.height() * (0.3 - 0.06 * i);
        f.setPixelSize(std::max(4, int(size)));
        p.setFont(f);
        p.drawText(QRectF(r.left(), y, r.width(), size * 1.1), Qt::AlignCenter,
                   QString::fromLatin1(rows[i]));
        y += size * 1.15;
    }
    p.restore();
}

}  // namespace

ShapeTable jobs2Shapes() {
    ShapeTable t;
    t[QStringLiteral("job optician")] = [](QPainter& p, const QRectF& r, const QColor&) {
        eyeChart(p, part(r, 0.62, 0.04, 0.34, 0.5));
        PersonLook l = woman(QColor(120, 170, 210), QColor(60, 70, 100));
        l.glasses = true;
        PersonPoints at = figure(p, r, l, 0.32, 0.06);
        whiteCoat(p, at, l.top);
        glyphAt(p,
                QPointF(at.rightHand.x() + r.width() * 0.1, at.rightHand.y() - r.height() * 0.04),
                r.height() * 0.15, "\xF0\x9F\x91\x93");  // a pair of glasses
    };
    t[QStringLiteral("job shop assistant")] = [](QPainter& p, const QRectF& r, const QColor&) {
        // Shelves of goods behind her.
        p.save();
        p.setPen(QPen(QColor(120, 90, 60), 1));
        p.setBrush(QColor(215, 190, 150));
        const QRectF shelf = part(r, 0.02, 0.05, 0.96, 0.45);
        p.drawRect(shelf);
        p.restore();
        glyphIn(p, part(r, 0.04, 0.07, 0.3, 0.2), "\xF0\x9F\xA5\xAB\xF0\x9F\xA7\x83");
        glyphIn(p, part(r, 0.66, 0.07, 0.3, 0.2), "\xF0\x9F\x8D\xAA\xF0\x9F\xA7\x83");
        PersonLook l = woman(QColor(220, 90, 40));
        l.apron = true;
        figure(p, r, l, 0.4, 0.1);
        desk(p, part(r, 0.02, 0.62, 0.96, 0.38), QColor(160, 120, 80));
        p.save();
        p.setPen(QPen(QColor(60, 60, 65), 1));
        p.setBrush(QColor(110, 110, 120));  // the till on the counter
        const QRectF till = part(r, 0.66, 0.5, 0.28, 0.13);
        p.drawRoundedRect(till, 2, 2);
        p.setBrush(QColor(170, 230, 170));
        p.drawRect(QRectF(till.left() + till.width() * 0.15, till.top() - till.height() * 0.5,
                          till.width() * 0.7, till.height() * 0.5));
        p.restore();
        glyphIn(p, part(r, 0.08, 0.48, 0.22, 0.15), "\xF0\x9F\x9B\x8D\xEF\xB8\x8F");  // a bag
    };
    t[QStringLiteral("job electrician")] = [](QPainter& p, const QRectF& r, const QColor&) {
        glyphIn(p, part(r, 0.64, 0.04, 0.34, 0.26), "\xF0\x9F\x92\xA1");  // a light bulb
        PersonLook l = man(QColor(60, 100, 170), QColor(50, 85, 150));
        const PersonPoints at = figure(p, r, l, 0.38, 0.1);
        hardHat(p, at.head, QColor(250, 250, 250));
        glyphAt(p,
                QPointF(at.rightHand.x() + r.width() * 0.1, at.rightHand.y() - r.height() * 0.04),
                r.height() * 0.16, "\xF0\x9F\x94\x8C");  // a plug and its cable
        glyphAt(p, QPointF(at.leftHand.x() - r.width() * 0.06, at.leftHand.y() - r.height() * 0.05),
                r.height() * 0.13, "\xF0\x9F\xAA\x9B");  // a screwdriver
    };
    t[QStringLiteral("job surgeon")] = [](QPainter& p, const QRectF& r, const QColor&) {
        PersonLook l = man(QColor(90, 170, 140), QColor(80, 155, 125));
        l.hat = QColor(90, 170, 140);
        const PersonPoints at = figure(p, r, l, 0.5, 0.06);
        mask(p, at.head, QColor(200, 235, 225));
        p.save();
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(240, 240, 250));  // gloves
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
        p.drawChord(part(r, 0.66, 0.0, 0.3, 0.12), 180 * 16, 180 * 16);
        p.restore();
    };
    t[QStringLiteral("job musician")] = [](QPainter& p, const QRectF& r, const QColor&) {
        glyphIn(p, part(r, 0.74, 0.04, 0.24, 0.17), "\xF0\x9F\x8E\xB6");
        PersonLook l = man(QColor(60, 60, 60), QColor(40, 40, 45));
        l.hair = QColor(30, 25, 20);
        const PersonPoints at = figure(p, r, l, 0.45, 0.06);
        // The guitar held across his body.
        p.save();
        p.translate(at.body.center().x(), at.body.bottom());
        p.rotate(-35);
        glyphIn(p, QRectF(-r.width() * 0.3, -r.width() * 0.3, r.width() * 0.6, r.width() * 0.6),
                "\xF0\x9F\x8E\xB8");
        p.restore();
    };
    t[QStringLiteral("job gardener")] = [](QPainter& p, const QRectF& r, const QColor&) {
        glyphIn(p, part(r, 0.6, 0.7, 0.38, 0.28),
                "\xF0\x9F\x8C\xB7\xF0\x9F\x8C\xB1\xF0\x9F\x8C\xBB");
        PersonLook l = man(QColor(90, 140, 60), QColor(110, 80, 50));
        const PersonPoints at = figure(p, r, l, 0.32, 0.08);
        brimHat(p, at.head, QColor(200, 170, 100));
        // A spade.
        const QPointF grip(at.rightHand.x() + r.width() * 0.06,
                           at.rightHand.y() - r.height() * 0.1);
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
        glyphIn(p, part(r, 0.58, 0.08, 0.4, 0.5), "\xF0\x9F\x91\x97");
        PersonLook l = woman(QColor(230, 170, 60), QColor(110, 70, 130));
        l.hair = QColor(40, 30, 25);
        const PersonPoints at = figure(p, r, l, 0.3, 0.08);
        p.save();
        p.setPen(QPen(QColor(250, 220, 80), 2));  // the tape measure round her neck
        p.setBrush(Qt::NoBrush);
        p.drawArc(
            QRectF(at.body.left() + at.body.width() * 0.1, at.body.top() - at.body.height() * 0.1,
                   at.body.width() * 0.8, at.body.height() * 0.8),
            180 * 16, 180 * 16);
        p.restore();
        glyphAt(p,
                QPointF(at.rightHand.x() + r.width() * 0.06, at.rightHand.y() - r.height() * 0.02),
                r.height() * 0.12, "\xF0\x9F\xA7\xB5");  // thread
        glyphAt(p, QPointF(at.leftHand.x() - r.width() * 0.04, at.leftHand.y() - r.height() * 0.04),
                r.height() * 0.1, "\xF0\x9F\xAA\xA1");  // a needle
    };
    t[QStringLiteral("job model")] = [](QPainter& p, const QRectF& r, const QColor&) {
        glyphIn(p, part(r, 0.02, 0.02, 0.35, 0.14), "\xE2\x9C\xA8");  // the sparkle of the show
        PersonLook l = woman(QColor(200, 30, 80), QColor(190, 25, 70));
        l.hair = QColor(230, 190, 90);
        l.pose = Pose::Wave;
        const PersonPoints at = figure(p, r, l, 0.5, 0.1, 0.96);
        glyphIn(p,
                QRectF(at.leftHand.x() - r.width() * 0.18, at.leftHand.y() - r.height() * 0.02,
                       r.width() * 0.24, r.height() * 0.1),
                "\xF0\x9F\x91\x9C");                                     // her handbag
        glyphIn(p, part(r, 0.6, 0.86, 0.38, 0.12), "\xF0\x9F\x91\xA0");  // high heels
        p.save();
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(20, 20, 20));  // sunglasses
        const QRectF hd = at.head;
        p.drawRoundedRect(QRectF(hd.left() + hd.width() * 0.15, hd.top() + hd.height() * 0.42,
                                 hd.width() * 0.7, hd.height() * 0.18),
                          2, 2);
        p.restore();
    };
    t[QStringLiteral("job dentist")] = [](QPainter& p, const QRectF& r, const QColor&) {
        glyphIn(p, part(r, 0.6, 0.12, 0.36, 0.34), "\xF0\x9F\xA6\xB7");  // a tooth
        PersonLook l = man(QColor(120, 160, 220), QColor(60, 70, 100));
        l.glasses = true;
        PersonPoints at = figure(p, r, l, 0.3, 0.06);
        whiteCoat(p, at, l.top);
        mask(p, at.head, QColor(170, 210, 240));
        // The little mirror on its handle.
        const QPointF tip(at.rightHand.x() + r.width() * 0.1, at.rightHand.y() - r.height() * 0.1);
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
    // The driver by his vehicle: a lorry, or in American English a truck.
    auto driver = [](const char* vehicle) {
        return [vehicle](QPainter& p, const QRectF& r, const QColor&) {
            glyphIn(p, part(r, 0.3, 0.12, 0.68, 0.86), vehicle);
            PersonLook l = man(QColor(90, 120, 150), QColor(50, 55, 75));
            const PersonPoints at = figure(p, r, l, 0.14, 0.08);
            peakedCap(p, at.head, QColor(200, 50, 40));
            p.save();
            p.setPen(QPen(QColor(40, 40, 40), 2.5));  // a steering wheel in his hands
            p.setBrush(Qt::NoBrush);
            const qreal s = r.height() * 0.1;
            p.drawEllipse(QPointF(at.body.center().x(), at.body.bottom() - s * 0.2), s, s);
            p.restore();
        };
    };
    t[QStringLiteral("job lorry driver")] = driver("\xF0\x9F\x9A\x9B");
    t[QStringLiteral("job truck driver")] = driver("\xF0\x9F\x9A\x9A");
    t[QStringLiteral("job bricklayer")] = [](QPainter& p, const QRectF& r, const QColor&) {
        // The wall he is building, brick by brick.
        p.save();
        p.setPen(QPen(QColor(220, 210, 200), 1));
        p.setBrush(QColor(180, 70, 50));
        const qreal bw = r.width() * 0.12, bh = r.height() * 0.06;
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
        p.drawLine(QPointF(r.left() + r.width() * 0.66, r.top() + r.height() * 0.15),
                   QPointF(r.left() + r.width() * 0.58, r.bottom() - 2));
        p.drawLine(QPointF(r.left() + r.width() * 0.86, r.top() + r.height() * 0.15),
                   QPointF(r.left() + r.width() * 0.96, r.bottom() - 2));
        p.restore();
        glyphIn(p, part(r, 0.54, 0.14, 0.44, 0.42), "\xF0\x9F\x96\xBC\xEF\xB8\x8F");
        PersonLook l = man(QColor(240, 240, 235), QColor(60, 60, 90));
        l.beard = true;
        l.apron = true;
        const PersonPoints at = figure(p, r, l, 0.28, 0.08);
        beret(p, at.head, QColor(30, 30, 35));
        glyphAt(p, QPointF(at.leftHand.x() - r.width() * 0.02, at.leftHand.y() - r.height() * 0.05),
                r.height() * 0.16, "\xF0\x9F\x8E\xA8");  // his palette
        glyphAt(p,
                QPointF(at.rightHand.x() + r.width() * 0.06, at.rightHand.y() - r.height() * 0.06),
                r.height() * 0.13, "\xF0\x9F\x96\x8C\xEF\xB8\x8F");  // a brush
    };
    t[QStringLiteral("job cleaner")] = [](QPainter& p, const QRectF& r, const QColor&) {
        glyphIn(p, part(r, 0.64, 0.76, 0.32, 0.22), "\xF0\x9F\xAA\xA3");  // a bucket
        PersonLook l = man(QColor(100, 160, 200), QColor(60, 100, 150));
        l.apron = true;
        const PersonPoints at = figure(p, r, l, 0.36, 0.06);
        // A mop, from his hands to the floor.
        const QPointF top(at.rightHand.x() + r.width() * 0.02, at.body.top());
        const QPointF foot(at.rightHand.x() + r.width() * 0.12, r.bottom() - r.height() * 0.04);
        stick(p, top, foot, 2.5, QColor(170, 130, 80));
        p.save();
        p.setPen(QPen(QColor(220, 220, 210), 2));
        for (int i = -3; i <= 3; ++i)
            p.drawLine(foot, QPointF(foot.x() + i * 2.5, foot.y() + r.height() * 0.035));
        p.restore();
    };
    t[QStringLiteral("job cook")] = [](QPainter& p, const QRectF& r, const QColor&) {
        PersonLook l = man(QColor(250, 250, 250), QColor(60, 60, 65));
        l.apron = true;
        const PersonPoints at = figure(p, r, l, 0.42, 0.14);
        chefHat(p, at.head);
        glyphAt(p,
                QPointF(at.rightHand.x() + r.width() * 0.12, at.rightHand.y() - r.height() * 0.04),
                r.height() * 0.17, "\xF0\x9F\x8D\xB3");  // his frying pan
        glyphAt(p, QPointF(at.leftHand.x() - r.width() * 0.06, r.bottom() - r.height() * 0.1),
                r.height() * 0.16, "\xF0\x9F\x8D\xB2");  // a pot of stew
    };
    t[QStringLiteral("job vet")] = [](QPainter& p, const QRectF& r, const QColor&) {
        desk(p, part(r, 0.5, 0.64, 0.48, 0.36), QColor(190, 195, 205));
        glyphIn(p, part(r, 0.52, 0.36, 0.44, 0.3), "\xF0\x9F\x90\x95");  // the dog on her table
        PersonLook l = woman(QColor(80, 160, 120), QColor(70, 140, 105));
        l.hair = QColor(60, 40, 30);
        const PersonPoints at = figure(p, r, l, 0.26, 0.06);
        stethoscope(p, at);
        glyphIn(p, part(r, 0.04, 0.02, 0.2, 0.14), "\xF0\x9F\x90\xBE");  // paw prints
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
        p.drawEllipse(QRectF(at.body.left() - at.body.width() * 0.7,
                             at.body.bottom() - at.body.height() * 0.15, at.body.width() * 2.4,
                             at.body.height() * 0.4));
        p.restore();
        glyphIn(p, part(r, 0.02, 0.76, 0.3, 0.2), "\xF0\x9F\xA9\xB0");  // ballet shoes
        glyphIn(p, part(r, 0.72, 0.76, 0.26, 0.2), "\xF0\x9F\x8E\xB5");
    };
    t[QStringLiteral("job teacher")] = [](QPainter& p, const QRectF& r, const QColor&) {
        // The blackboard with a sum on it.
        p.save();
        const QRectF board = part(r, 0.36, 0.06, 0.6, 0.5);
        p.setPen(QPen(QColor(120, 80, 40), 3));
        p.setBrush(QColor(40, 80, 60));
        p.drawRect(board);
        p.restore();
        paintKitShape(p,
                      board.adjusted(board.width() * 0.12, board.height() * 0.2,
                                     -board.width() * 0.12, -board.height() * 0.2),
                      QStringLiteral("text:2+3=5"), QColor(245, 245, 245));
        PersonLook l = woman(QColor(60, 110, 180), QColor(70, 70, 90));
        l.glasses = true;
        const PersonPoints at = figure(p, r, l, 0.18, 0.08);
        stick(p, at.rightHand, QPointF(board.left() + board.width() * 0.08, board.center().y()),
              1.5, QColor(150, 100, 50));  // her pointer
        glyphAt(p, QPointF(at.leftHand.x() - r.width() * 0.02, at.leftHand.y() - r.height() * 0.02),
                r.height() * 0.12, "\xF0\x9F\x93\x95");  // a book
    };
    t[QStringLiteral("job photographer")] = [](QPainter& p, const QRectF& r, const QColor&) {
        PersonLook l = man(QColor(150, 110, 70), QColor(50, 55, 70));
        const PersonPoints at = figure(p, r, l, 0.42, 0.06);
        beret(p, at.head, QColor(90, 60, 40));
        // The camera held up to his eye.
        glyphAt(
            p,
            QPointF(at.head.right() + r.width() * 0.08, at.head.center().y() + r.height() * 0.02),
            r.height() * 0.16, "\xF0\x9F\x93\xB7");
        stick(p, at.rightHand, QPointF(at.head.right() + r.width() * 0.1, at.head.bottom()), 3,
              l.top);
        glyphIn(p, part(r, 0.66, 0.04, 0.32, 0.15), "\xF0\x9F\x93\xB8");  // a flash
    };
    return t;
}

}  // namespace tam::content
