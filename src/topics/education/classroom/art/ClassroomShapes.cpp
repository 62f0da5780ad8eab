#include <QLinearGradient>
#include <QPainterPath>

#include "content/kit/People.h"
#include "content/kit/ShapeKit.h"

namespace tam::content {

namespace {

// A pencil lying from a to b: painted wood, a sharpened tip at b.
void pencil(QPainter& p, QPointF a, QPointF b, qreal width, const QColor& c) {
    const QPointF d = b - a;
    const QPointF tipStart = a + d * 0.82;
    stroke(p, a, tipStart, width, c);
    QLineF axis(a, b);
    QLineF across = axis.normalVector();
    across.setLength(width / 2);
    const QPointF n = across.p2() - across.p1();
    QPainterPath tip;
    tip.moveTo(tipStart + n);
    tip.lineTo(b);
    tip.lineTo(tipStart - n);
    tip.closeSubpath();
    p.setPen(QPen(QColor(150, 110, 70), 1));
    p.setBrush(QColor(235, 200, 150));
    p.drawPath(tip);
    p.setPen(Qt::NoPen);
    p.setBrush(c.darker(130));
    p.drawEllipse(b - d * 0.05, width * 0.2, width * 0.2);
}

// A pupil sitting at a desk, seen from the front above the desk's top: head, jumper, the
// left hand on the desk and the right arm reaching out to write.
void pupil(QPainter& p, const QRectF& r, const QColor& jumper, bool girl, const QColor& hair) {
    const QColor skin(240, 200, 165);
    const QRectF head = part(r, 0.14, 0.03, 0.4, 0.52);
    const qreal arm = r.height() * 0.13;
    // The jumper, and the arms over the desk.
    p.setPen(QPen(jumper.darker(150), 1.5));
    p.setBrush(jumper);
    p.drawRoundedRect(part(r, 0.02, 0.55, 0.64, 0.45), r.width() * 0.08, r.width() * 0.08);
    stroke(p, at(r, 0.08, 0.66), at(r, 0.14, 0.9), arm, jumper);
    stroke(p, at(r, 0.6, 0.66), at(r, 0.84, 0.88), arm, jumper);
    p.setPen(QPen(skin.darker(140), 1));
    p.setBrush(skin);
    p.drawEllipse(at(r, 0.17, 0.9), arm * 0.75, arm * 0.6);
    p.drawEllipse(at(r, 0.9, 0.86), arm * 0.8, arm * 0.65);
    pencil(p, at(r, 0.93, 0.7), at(r, 0.99, 0.96), arm * 0.35, QColor(230, 190, 40));
    // The head, the hair and the face.
    p.setPen(QPen(hair.darker(130), 1));
    p.setBrush(hair);
    if (girl) {
        p.drawRoundedRect(part(r, 0.1, 0.1, 0.48, 0.5), r.width() * 0.08, r.width() * 0.08);
        p.drawEllipse(part(r, 0.06, 0.22, 0.1, 0.16));
        p.drawEllipse(part(r, 0.52, 0.22, 0.1, 0.16));
    }
    p.setPen(QPen(skin.darker(140), 1));
    p.setBrush(skin);
    p.drawRect(part(r, 0.3, 0.5, 0.08, 0.07));
    p.drawEllipse(head);
    p.setPen(Qt::NoPen);
    p.setBrush(hair);
    QPainterPath top;
    top.moveTo(head.left(), head.center().y());
    top.arcTo(head, 180, -180);
    top.quadTo(head.center().x(), head.top() + head.height() * (girl ? 0.3 : 0.2), head.left(),
               head.center().y());
    p.drawPath(top);
    p.setBrush(QColor(40, 30, 30));
    const qreal eye = std::max<qreal>(1.0, head.width() * 0.06);
    p.drawEllipse(QPointF(head.left() + head.width() * 0.34, head.top() + head.height() * 0.55),
                  eye, eye);
    p.drawEllipse(QPointF(head.left() + head.width() * 0.66, head.top() + head.height() * 0.55),
                  eye, eye);
    p.setPen(QPen(QColor(170, 60, 60), std::max<qreal>(1.0, head.width() * 0.05)));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(head.left() + head.width() * 0.34, head.top() + head.height() * 0.62,
                     head.width() * 0.32, head.height() * 0.16),
              200 * 16, 140 * 16);
}

}  // namespace

// The classroom's own drawn things: the school things no glyph shows large or plain enough,
// the pupils at their desks and the teacher with the pointer.
ShapeTable classroomShapes() {
    return {
        {QStringLiteral("window ledge"),
         [](QPainter& p, const QRectF& r, const QColor& c) {
             // The sill under the window, seen a little from above, standing out past the
             // window at both ends: its top in the light, its front edge in the shade. Above it
             // the foot of the window's white frame: its posts and bottom rail round the glass.
             const qreal h = r.height() * 250 / 650, w = r.width();
             const QRectF sillBox(r.left(), r.bottom() - h, w, h);
             const QRectF top = part(sillBox, 0, 0, 1, 0.45);
             const QRectF front = part(sillBox, 0, 0.45, 1, 0.55);
             const QColor frame(245, 245, 245);
             p.setPen(QPen(QColor(120, 120, 130), 1));
             p.setBrush(frame);
             const qreal post = w * 0.045;
             const qreal frameLeft = r.left() + w * 0.055, frameRight = r.right() - w * 0.055;
             p.drawRect(QRectF(frameLeft, r.top(), post, sillBox.top() - r.top()));
             p.drawRect(QRectF(frameRight - post, r.top(), post, sillBox.top() - r.top()));
             p.drawRect(QRectF(frameLeft, sillBox.top() - h * 0.45, frameRight - frameLeft,
                               h * 0.45));
             p.setPen(Qt::NoPen);
             p.setBrush(QColor(70, 70, 70, 60));
             p.drawRect(QRectF(front.left() + 2, front.bottom() - 1, front.width() - 2, 3));
             QLinearGradient g(top.topLeft(), top.bottomLeft());
             g.setColorAt(0, c.darker(108));
             g.setColorAt(1, c.lighter(104));
             p.setPen(QPen(c.darker(150), 1));
             p.setBrush(g);
             QPainterPath sill;
             sill.moveTo(top.left() + h * 0.35, top.top());
             sill.lineTo(top.right() - h * 0.35, top.top());
             sill.lineTo(top.right(), top.bottom());
             sill.lineTo(top.left(), top.bottom());
             sill.closeSubpath();
             p.drawPath(sill);
             p.setBrush(c.darker(125));
             p.drawRect(front);
             p.setPen(QPen(c.darker(160), 1));
             p.drawLine(front.topLeft(), front.topRight());
         }},
        {QStringLiteral("globe on stand"),
         [](QPainter& p, const QRectF& r, const QColor& c) {
             // The globe turns on its tilted half ring, over a stem and a round foot.
             const qreal w = r.width(), h = r.height();
             const qreal d = std::min(w * 0.86, h * 0.74);
             const QRectF ball(r.center().x() - d / 2, r.top() + h * 0.02, d, d);
             p.setPen(QPen(c.darker(140), 1));
             p.setBrush(c);
             p.drawRect(QRectF(r.center().x() - w * 0.05, ball.bottom() - 2, w * 0.1,
                               r.bottom() - h * 0.08 - ball.bottom() + 2));
             p.drawEllipse(QRectF(r.center().x() - w * 0.32, r.bottom() - h * 0.12, w * 0.64,
                                  h * 0.12));
             QFont f(QStringLiteral("Noto Color Emoji"));
             f.setPixelSize(std::max(6, int(d * 0.92)));
             p.setFont(f);
             p.drawText(ball.adjusted(-d * 0.1, -d * 0.1, d * 0.1, d * 0.1), Qt::AlignCenter,
                        QString::fromUtf8("🌍"));
             p.setPen(QPen(c, std::max<qreal>(2, w * 0.05), Qt::SolidLine, Qt::RoundCap));
             p.setBrush(Qt::NoBrush);
             p.drawArc(ball.adjusted(-w * 0.06, -w * 0.06, w * 0.06, w * 0.06), -60 * 16,
                       -190 * 16);
         }},
        {QStringLiteral("floorboards"),
         [](QPainter& p, const QRectF& r, const QColor& c) {
             // Long wooden boards, their joins staggered from row to row, with the grain.
             const qreal row = std::max<qreal>(6, r.height() / 26);
             int k = 0;
             for (qreal y = r.top(); y < r.bottom(); y += row, ++k) {
                 const QRectF band(r.left(), y, r.width(), std::min(row, r.bottom() - y));
                 p.fillRect(band, k % 2 ? c : c.darker(106));
                 p.setPen(QPen(c.darker(145), 1));
                 p.drawLine(band.topLeft(), band.topRight());
                 const qreal length = row * 14;
                 for (qreal x = r.left() + (k % 3) * length / 3; x < r.right(); x += length)
                     p.drawLine(QPointF(x, band.top()), QPointF(x, band.bottom()));
                 p.setPen(QPen(c.darker(118), 1));
                 p.drawLine(QPointF(r.left(), band.center().y()),
                            QPointF(r.right(), band.center().y() + (k % 2 ? 1 : -1)));
             }
         }},
        {QStringLiteral("school desk"),
         [](QPainter& p, const QRectF& r, const QColor& c) {
             // The top and a front panel down to the floor.
             p.setPen(QPen(c.darker(160), 1.5));
             p.setBrush(c.lighter(110));
             p.drawRect(part(r, 0, 0, 1, 0.35));
             p.setBrush(c.darker(112));
             p.drawRect(part(r, 0.02, 0.35, 0.96, 0.65));
             p.setPen(QPen(c.darker(140), 1));
             p.drawLine(at(r, 0.02, 0.42), at(r, 0.98, 0.42));
         }},
        {QStringLiteral("pupil girl"),
         [](QPainter& p, const QRectF& r, const QColor& c) {
             pupil(p, r, c, true, QColor(140, 80, 30));
         }},
        {QStringLiteral("pupil fair girl"),
         [](QPainter& p, const QRectF& r, const QColor& c) {
             pupil(p, r, c, true, QColor(220, 175, 80));
         }},
        {QStringLiteral("pupil boy"),
         [](QPainter& p, const QRectF& r, const QColor& c) {
             pupil(p, r, c, false, QColor(70, 45, 25));
         }},
        {QStringLiteral("pupil fair boy"),
         [](QPainter& p, const QRectF& r, const QColor& c) {
             pupil(p, r, c, false, QColor(200, 150, 70));
         }},
        {QStringLiteral("teacher with pointer"),
         [](QPainter& p, const QRectF& r, const QColor& c) {
             // The teacher standing at the right, a long pointer held up towards the map at
             // the left.
             PersonLook look;
             look.who = PersonLook::Who::Woman;
             look.top = c;
             look.bottom = QColor(50, 55, 90);
             look.hair = QColor(60, 40, 25);
             look.glasses = true;
             // Her arm reaches out towards the map, the pointer in her hand.
             look.leftHandAt = QPointF(-0.12, 0.25);
             const PersonPoints pts = paintPerson(p, part(r, 0.333, 0, 0.667, 1), look);
             const QPointF from = pts.leftHand;
             const QPointF to = at(r, 0.12, 0.12);
             p.setPen(QPen(QColor(110, 70, 30), std::max<qreal>(3, r.width() * 0.035),
                           Qt::SolidLine, Qt::RoundCap));
             p.drawLine(from, to);
         }},
        {QStringLiteral("exercise book"),
         [](QPainter& p, const QRectF& r, const QColor& c) {
             // A closed book with a coloured cover and a white label.
             p.setPen(QPen(c.darker(160), 1.5));
             p.setBrush(c);
             p.drawRoundedRect(r.adjusted(1, 1, -1, -1), 2, 2);
             p.setBrush(c.darker(130));
             p.drawRect(part(r, 0, 0, 0.1, 1));
             p.setPen(QPen(QColor(120, 120, 120), 1));
             p.setBrush(QColor(250, 250, 250));
             p.drawRect(part(r, 0.3, 0.2, 0.55, 0.3));
             p.drawLine(at(r, 0.35, 0.3), at(r, 0.8, 0.3));
             p.drawLine(at(r, 0.35, 0.4), at(r, 0.8, 0.4));
         }},
        {QStringLiteral("sheet of paper"),
         [](QPainter& p, const QRectF& r, const QColor& c) {
             // A white sheet with ruled lines and a folded corner.
             QPainterPath s;
             s.moveTo(at(r, 0.02, 0.02));
             s.lineTo(at(r, 0.8, 0.02));
             s.lineTo(at(r, 0.98, 0.25));
             s.lineTo(at(r, 0.98, 0.98));
             s.lineTo(at(r, 0.02, 0.98));
             s.closeSubpath();
             p.setPen(QPen(QColor(140, 140, 150), 1.5));
             p.setBrush(c);
             p.drawPath(s);
             p.setPen(QPen(QColor(120, 160, 220), 1));
             for (int i = 1; i <= 5; ++i)
                 p.drawLine(at(r, 0.1, 0.2 + 0.13 * i), at(r, 0.9, 0.2 + 0.13 * i));
         }},
        {QStringLiteral("pen"),
         [](QPainter& p, const QRectF& r, const QColor& c) {
             // A ballpoint pen lying across: the barrel, its cap and clip, the point.
             const qreal h = r.height();
             p.setPen(QPen(c.darker(160), 1.5));
             p.setBrush(c);
             p.drawRoundedRect(part(r, 0.12, 0.25, 0.88, 0.5), h * 0.2, h * 0.2);
             p.setBrush(c.darker(140));
             p.drawRoundedRect(part(r, 0.62, 0.2, 0.38, 0.6), h * 0.2, h * 0.2);
             p.setBrush(QColor(200, 200, 205));
             p.drawRect(part(r, 0.66, 0.05, 0.3, 0.2));
             QPainterPath point;
             point.moveTo(at(r, 0.13, 0.27));
             point.lineTo(at(r, 0, 0.5));
             point.lineTo(at(r, 0.13, 0.73));
             point.closeSubpath();
             p.setBrush(QColor(200, 200, 205));
             p.drawPath(point);
         }},
        {QStringLiteral("ruler"),
         [](QPainter& p, const QRectF& r, const QColor& c) {
             // A flat ruler with its marks.
             p.setPen(QPen(c.darker(160), 1.5));
             p.setBrush(c);
             p.drawRect(r.adjusted(1, r.height() * 0.15, -1, -r.height() * 0.15));
             p.setPen(QPen(QColor(40, 40, 40), 1));
             const int marks = std::max(5, int(r.width() / 5));
             for (int i = 1; i < marks; ++i) {
                 const qreal x = r.left() + r.width() * i / marks;
                 const qreal len = i % 5 == 0 ? 0.35 : 0.18;
                 p.drawLine(QPointF(x, r.top() + r.height() * 0.15),
                            QPointF(x, r.top() + r.height() * (0.15 + len)));
             }
         }},
        {QStringLiteral("coloured pencils"),
         [](QPainter& p, const QRectF& r, const QColor&) {
             // Five pencils of five colours side by side, their tips up.
             const QColor colours[] = {QColor(220, 40, 40), QColor(250, 170, 30),
                                       QColor(240, 220, 40), QColor(40, 160, 70),
                                       QColor(40, 90, 220)};
             const qreal cell = r.width() / 5;
             for (int i = 0; i < 5; ++i) {
                 const qreal x = r.left() + cell * (i + 0.5);
                 pencil(p, QPointF(x, r.bottom() - 2),
                        QPointF(x, r.top() + 2 + (i % 2) * r.height() * 0.08), cell * 0.72,
                        colours[i]);
             }
         }},
        {QStringLiteral("scissors"),
         [](QPainter& p, const QRectF& r, const QColor& c) {
             // Two finger loops at the left and two crossed blades pointing right.
             const qreal h = r.height();
             p.setPen(QPen(QColor(90, 90, 100), 1.5));
             p.setBrush(QColor(210, 215, 225));
             QPainterPath top;
             top.moveTo(at(r, 0.38, 0.4));
             top.lineTo(at(r, 1, 0.3));
             top.lineTo(at(r, 0.45, 0.56));
             top.closeSubpath();
             QPainterPath bottom;
             bottom.moveTo(at(r, 0.38, 0.6));
             bottom.lineTo(at(r, 1, 0.7));
             bottom.lineTo(at(r, 0.45, 0.44));
             bottom.closeSubpath();
             p.drawPath(top);
             p.drawPath(bottom);
             p.setPen(QPen(c, h * 0.12));
             p.setBrush(Qt::NoBrush);
             p.drawEllipse(part(r, 0.04, 0.06, 0.32, 0.36));
             p.drawEllipse(part(r, 0.04, 0.58, 0.32, 0.36));
             p.setPen(Qt::NoPen);
             p.setBrush(QColor(60, 60, 60));
             p.drawEllipse(at(r, 0.45, 0.5), h * 0.05, h * 0.05);
         }},
        {QStringLiteral("pencil sharpener"),
         [](QPainter& p, const QRectF& r, const QColor& c) {
             // A small block with a round hole, a pencil's sharpened end in it and a curl
             // of shaving beside.
             p.setPen(QPen(c.darker(170), 1.5));
             p.setBrush(c);
             p.drawRoundedRect(part(r, 0.05, 0.2, 0.6, 0.75), 3, 3);
             p.setBrush(QColor(60, 60, 70));
             p.drawEllipse(part(r, 0.2, 0.4, 0.3, 0.35));
             p.setBrush(QColor(200, 200, 210));
             p.drawRect(part(r, 0.08, 0.25, 0.54, 0.1));
             pencil(p, at(r, 1, 0.1), at(r, 0.38, 0.56), r.height() * 0.2, QColor(230, 190, 40));
             p.setPen(QPen(QColor(200, 150, 90), 1.5));
             p.setBrush(Qt::NoBrush);
             p.drawArc(part(r, 0.62, 0.7, 0.3, 0.25), 0, 300 * 16);
         }},
        {QStringLiteral("pencil case"),
         [](QPainter& p, const QRectF& r, const QColor& c) {
             // A long zipped pouch with a pencil and a pen standing out of its open end.
             pencil(p, at(r, 0.62, 0.5), at(r, 0.98, 0.02), r.height() * 0.16, QColor(40, 160, 70));
             pencil(p, at(r, 0.55, 0.5), at(r, 0.8, 0.0), r.height() * 0.16, QColor(220, 40, 40));
             p.setPen(QPen(c.darker(160), 1.5));
             p.setBrush(c);
             p.drawRoundedRect(part(r, 0.02, 0.32, 0.96, 0.64), r.height() * 0.25,
                               r.height() * 0.25);
             p.setPen(QPen(QColor(60, 60, 60), std::max<qreal>(2, r.height() * 0.06), Qt::DotLine));
             p.drawLine(at(r, 0.08, 0.42), at(r, 0.92, 0.42));
             p.setPen(QPen(QColor(200, 200, 200), 1));
             p.setBrush(QColor(220, 220, 225));
             p.drawRoundedRect(part(r, 0.06, 0.36, 0.08, 0.2), 1, 1);
         }},
        {QStringLiteral("rubber"),
         [](QPainter& p, const QRectF& r, const QColor& c) {
             // A block rubber, half pink and half blue, worn at one end.
             p.setPen(QPen(c.darker(160), 1.5));
             p.setBrush(c);
             p.drawRoundedRect(part(r, 0.02, 0.15, 0.55, 0.7), 4, 4);
             p.setBrush(QColor(80, 130, 220));
             p.drawRoundedRect(part(r, 0.5, 0.15, 0.48, 0.7), 2, 2);
         }},
        {QStringLiteral("school chair"),
         [](QPainter& p, const QRectF& r, const QColor& c) {
             // A chair seen from the front: a broad back, the seat and four legs.
             p.setPen(QPen(QColor(70, 70, 80), std::max<qreal>(3, r.width() * 0.06)));
             for (qreal f : {0.12, 0.88}) p.drawLine(at(r, f, 0.0), at(r, f, 1.0));
             p.drawLine(at(r, 0.22, 0.6), at(r, 0.22, 1.0));
             p.drawLine(at(r, 0.78, 0.6), at(r, 0.78, 1.0));
             p.setPen(QPen(c.darker(160), 1.5));
             p.setBrush(c);
             p.drawRoundedRect(part(r, 0.06, 0.02, 0.88, 0.38), 4, 4);
             p.drawRoundedRect(part(r, 0.02, 0.52, 0.96, 0.14), 3, 3);
         }},
    };
}

}  // namespace tam::content
