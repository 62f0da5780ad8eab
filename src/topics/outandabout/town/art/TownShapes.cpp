#include <QPainterPath>

#include "content/kit/ShapeKit.h"

namespace tam::content {

namespace {

// One gravestone: a round-topped slab with a cross-less inscription of lines.
void gravestone(QPainter& p, const QRectF& s, const QColor& c) {
    QPainterPath g;
    g.moveTo(s.left(), s.bottom());
    g.lineTo(s.left(), s.top() + s.width() * 0.5);
    g.arcTo(QRectF(s.left(), s.top(), s.width(), s.width()), 180, -180);
    g.lineTo(s.right(), s.bottom());
    g.closeSubpath();
    p.setPen(QPen(c.darker(160), 1.5));
    p.setBrush(c);
    p.drawPath(g);
    p.setPen(QPen(c.darker(140), 1));
    for (int i = 0; i < 3; ++i) {
        const qreal y = s.top() + s.height() * (0.45 + 0.12 * i);
        p.drawLine(QPointF(s.left() + s.width() * 0.25, y),
                   QPointF(s.right() - s.width() * 0.25, y));
    }
}

}  // namespace

// The town's own drawn things: those a glyph shows too thin or too small for their place.
ShapeTable townShapes() {
    return {
        {QStringLiteral("flight of steps"),
         [](QPainter& p, const QRectF& r, const QColor& c) {
             // Stone steps climbing away from the viewer: each step's tread in the light and
             // its riser in the shade, narrowing towards the top, a handrail on posts along
             // each side.
             p.save();
             p.setRenderHint(QPainter::Antialiasing, true);
             const int n = 9;
             const qreal w = r.width(), h = r.height();
             auto edge = [&](qreal t, bool left) {  // t: 0 at the bottom, 1 at the top
                 const qreal inset = w * (0.04 + 0.08 * t);
                 return left ? r.left() + inset : r.right() - inset;
             };
             qreal y = r.bottom();
             qreal stepH = h / (n * 0.82);
             for (int i = 0; i < n; ++i) {
                 const qreal t0 = 1 - (y - r.top()) / h;
                 const qreal riser = stepH * 0.45, tread = stepH * 0.55;
                 const qreal yTop = std::max(r.top(), y - riser - tread);
                 const qreal t1 = 1 - (yTop - r.top()) / h;
                 QPainterPath front;
                 front.moveTo(edge(t0, true), y);
                 front.lineTo(edge(t0, false), y);
                 front.lineTo(edge(t0, false), y - riser);
                 front.lineTo(edge(t0, true), y - riser);
                 front.closeSubpath();
                 p.setPen(QPen(c.darker(170), 1));
                 p.setBrush(c.darker(135));
                 p.drawPath(front);
                 QPainterPath top;
                 top.moveTo(edge(t0, true), y - riser);
                 top.lineTo(edge(t0, false), y - riser);
                 top.lineTo(edge(t1, false), yTop);
                 top.lineTo(edge(t1, true), yTop);
                 top.closeSubpath();
                 p.setBrush(c.lighter(115));
                 p.drawPath(top);
                 p.setPen(QPen(c.lighter(130), 1));
                 p.drawLine(QPointF(edge(t0, true) + 1, y - riser),
                            QPointF(edge(t0, false) - 1, y - riser));
                 y = yTop;
                 stepH *= 0.93;
                 if (y <= r.top()) break;
             }
             // The handrails: a dark rail on posts, higher near the viewer.
             const QColor rail(45, 50, 60);
             for (bool left : {true, false}) {
                 const qreal x0 = edge(0, left) + (left ? w * 0.05 : -w * 0.05);
                 const qreal x1 = edge(1, left) + (left ? w * 0.05 : -w * 0.05);
                 const QPointF foot0(x0, r.bottom() - h * 0.03), foot1(x1, r.top() + h * 0.04);
                 const QPointF top0 = foot0 - QPointF(0, h * 0.16),
                               top1 = foot1 - QPointF(0, h * 0.06);
                 p.setPen(QPen(rail, std::max<qreal>(1.5, w * 0.018), Qt::SolidLine,
                               Qt::RoundCap));
                 for (qreal t : {0.0, 0.33, 0.66, 1.0}) {
                     const QPointF f = foot0 + (foot1 - foot0) * t;
                     const QPointF u = top0 + (top1 - top0) * t;
                     p.drawLine(f, u);
                 }
                 p.setPen(QPen(rail, std::max<qreal>(2.5, w * 0.03), Qt::SolidLine,
                               Qt::RoundCap));
                 p.drawLine(top0, top1);
                 p.setPen(QPen(QColor(150, 155, 165), 1));
                 p.drawLine(top0 - QPointF(0, 1), top1 - QPointF(0, 1));
             }
             p.restore();
         }},
        {QStringLiteral("fuel price sign"),
         [](QPainter& p, const QRectF& r, const QColor& c) {
             // The filling station's tall sign at the roadside: a petrol pump on its top, the
             // prices of the fuels below, on a post.
             p.save();
             p.setRenderHint(QPainter::Antialiasing, true);
             const qreal w = r.width(), h = r.height();
             p.fillRect(QRectF(r.center().x() - w * 0.08, r.top() + h * 0.6, w * 0.16, h * 0.4),
                        QColor(130, 135, 140));
             const QRectF board(r.left(), r.top(), w, h * 0.62);
             p.setPen(QPen(c.darker(160), 1.5));
             p.setBrush(c);
             p.drawRoundedRect(board, 3, 3);
             const QRectF badge(board.left() + w * 0.1, board.top() + w * 0.1, w * 0.8, w * 0.8);
             p.setPen(Qt::NoPen);
             p.setBrush(QColor(250, 250, 250));
             p.drawRoundedRect(badge, w * 0.12, w * 0.12);
             fittedGlyph(p, badge.adjusted(w * 0.06, w * 0.06, -w * 0.06, -w * 0.06),
                         QString::fromUtf8("⛽"));
             QFont f(QStringLiteral("DejaVu Sans Mono"));
             f.setBold(true);
             const qreal rowTop = badge.bottom() + w * 0.15;
             const qreal rowH = (board.bottom() - rowTop - w * 0.1) / 3;
             f.setPixelSize(std::max(5, int(std::min(rowH * 0.75, w * 0.3))));
             p.setFont(f);
             const char* const prices[] = {"145.9", "152.9", "158.9"};
             for (int i = 0; i < 3; ++i) {
                 const QRectF row(board.left() + w * 0.08, rowTop + rowH * i, w * 0.84,
                                  rowH * 0.88);
                 p.setPen(Qt::NoPen);
                 p.setBrush(QColor(25, 25, 25));
                 p.drawRect(row);
                 p.setPen(QColor(255, 190, 40));
                 p.drawText(row, Qt::AlignCenter, QString::fromLatin1(prices[i]));
             }
             p.restore();
         }},
        {QStringLiteral("gravestones"),
         [](QPainter& p, const QRectF& r, const QColor& c) {
             // Grey gravestones in a row, each on its patch of grass.
             const int n = std::max(2, int(r.width() / (r.height() * 0.6) + 0.5));
             const qreal cell = r.width() / n;
             const qreal tall = std::min(r.height() * 0.94, cell * 1.5);
             for (int i = 0; i < n; ++i)
                 gravestone(
                     p, QRectF(r.left() + cell * (i + 0.12), r.bottom() - tall, cell * 0.76, tall),
                     c);
         }},
        {QStringLiteral("tents"),
         [](QPainter& p, const QRectF& r, const QColor& c) {
             // Three ridge tents side by side, each with its open door.
             const qreal cell = r.width() / 3;
             for (int i = 0; i < 3; ++i) {
                 const QRectF t(r.left() + cell * (i + 0.04), r.top() + r.height() * 0.05,
                                cell * 0.92, r.height() * 0.93);
                 QPainterPath tent;
                 tent.moveTo(t.left(), t.bottom());
                 tent.lineTo(t.center().x(), t.top());
                 tent.lineTo(t.right(), t.bottom());
                 tent.closeSubpath();
                 p.setPen(QPen(c.darker(160), 1.5));
                 p.setBrush(i == 1 ? c.darker(115) : c);
                 p.drawPath(tent);
                 QPainterPath door;
                 door.moveTo(t.center().x() - t.width() * 0.15, t.bottom());
                 door.lineTo(t.center().x(), t.top() + t.height() * 0.3);
                 door.lineTo(t.center().x() + t.width() * 0.15, t.bottom());
                 door.closeSubpath();
                 p.setBrush(QColor(60, 40, 30));
                 p.drawPath(door);
             }
         }},
        {QStringLiteral("crosswalk ladder"),
         [](QPainter& p, const QRectF& r, const QColor&) {
             // The American crosswalk: two white lines across the road with broad bars
             // between them.
             p.setPen(Qt::NoPen);
             p.setBrush(QColor(245, 245, 245));
             p.drawRect(part(r, 0.02, 0, 0.1, 1));
             p.drawRect(part(r, 0.88, 0, 0.1, 1));
             for (int i = 0; i < 5; ++i) p.drawRect(part(r, 0.12, 0.02 + 0.2 * i, 0.76, 0.1));
         }},
        {QStringLiteral("street lamp"),
         [](QPainter& p, const QRectF& r, const QColor& c) {
             // A lamp on a tall post, its arm and its light at the top, a broad foot.
             const qreal w = r.width(), h = r.height();
             p.setPen(Qt::NoPen);
             p.setBrush(c);
             p.drawRect(QRectF(r.center().x() - w * 0.22, r.top() + h * 0.04, w * 0.44, h * 0.96));
             p.drawRect(QRectF(r.left() + w * 0.05, r.bottom() - h * 0.06, w * 0.9, h * 0.06));
             p.drawRoundedRect(QRectF(r.left(), r.top(), w, h * 0.07), 3, 3);
             p.setBrush(QColor(255, 235, 140));
             p.drawEllipse(QRectF(r.left() + w * 0.12, r.top() + h * 0.055, w * 0.76, h * 0.035));
         }},
        // A shopping bag held up by its two handles, which meet at the top middle of its place.
        {QStringLiteral("shopping bag"),
         [](QPainter& p, const QRectF& r, const QColor& c) {
             p.save();
             p.setRenderHint(QPainter::Antialiasing, true);
             const qreal w = r.width(), h = r.height();
             p.setPen(QPen(c.darker(160), std::max<qreal>(1.5, w * 0.05)));
             p.setBrush(Qt::NoBrush);
             QPainterPath handles;
             handles.moveTo(r.left() + w * 0.22, r.top() + h * 0.32);
             handles.quadTo(r.left() + w * 0.3, r.top(), r.center().x(), r.top());
             handles.quadTo(r.left() + w * 0.7, r.top(), r.right() - w * 0.22, r.top() + h * 0.32);
             handles.moveTo(r.left() + w * 0.36, r.top() + h * 0.32);
             handles.quadTo(r.left() + w * 0.42, r.top() + h * 0.04, r.center().x(), r.top());
             handles.quadTo(r.left() + w * 0.58, r.top() + h * 0.04, r.right() - w * 0.36,
                            r.top() + h * 0.32);
             p.drawPath(handles);
             p.setPen(QPen(c.darker(150), 1));
             p.setBrush(c);
             p.drawRect(QRectF(r.left(), r.top() + h * 0.3, w, h * 0.7));
             p.setBrush(c.lighter(140));
             p.drawRect(QRectF(r.left(), r.top() + h * 0.3, w, h * 0.08));
             // Goods showing over the top: a loaf and a green bunch.
             p.setBrush(QColor(215, 160, 80));
             p.drawEllipse(QRectF(r.left() + w * 0.08, r.top() + h * 0.2, w * 0.36, h * 0.16));
             p.setBrush(QColor(80, 160, 60));
             p.drawEllipse(QRectF(r.left() + w * 0.58, r.top() + h * 0.18, w * 0.3, h * 0.18));
             p.restore();
         }},
        // A petrol pump: its body with the price display and the empty holster of the nozzle
        // on its right side, from where the hose goes out.
        {QStringLiteral("petrol pump"),
         [](QPainter& p, const QRectF& r, const QColor& c) {
             p.save();
             p.setRenderHint(QPainter::Antialiasing, true);
             p.setPen(QPen(c.darker(160), 1.5));
             p.setBrush(c);
             p.drawRoundedRect(part(r, 0.05, 0.08, 0.9, 0.88), 6, 6);
             p.setBrush(QColor(250, 250, 250));
             p.drawRoundedRect(part(r, 0.0, 0.0, 1.0, 0.1), 4, 4);
             p.setBrush(QColor(30, 40, 40));
             p.drawRect(part(r, 0.18, 0.18, 0.64, 0.16));
             p.setPen(QPen(QColor(120, 240, 120), 1.5));
             for (int i = 0; i < 4; ++i)
                 p.drawLine(
                     QPointF(r.left() + r.width() * (0.24 + 0.14 * i), r.top() + r.height() * 0.26),
                     QPointF(r.left() + r.width() * (0.32 + 0.14 * i),
                             r.top() + r.height() * 0.26));
             p.setPen(QPen(c.darker(170), 1.5));
             p.setBrush(c.darker(140));
             p.drawRect(part(r, 0.78, 0.4, 0.14, 0.14));
             p.setBrush(QColor(60, 60, 65));
             p.drawRect(part(r, 0.0, 0.94, 1.0, 0.06));
             p.restore();
         }},
        // The pump's black hose: from the top left of its place it hangs down in a loop and
        // comes up to the right edge at 40% of the height, where the nozzle is held.
        {QStringLiteral("fuel hose"),
         [](QPainter& p, const QRectF& r, const QColor&) {
             p.save();
             p.setRenderHint(QPainter::Antialiasing, true);
             QPainterPath hose;
             hose.moveTo(r.topLeft());
             hose.cubicTo(QPointF(r.left() + r.width() * 0.1, r.bottom()),
                          QPointF(r.left() + r.width() * 0.75, r.bottom()),
                          QPointF(r.right(), r.top() + r.height() * 0.4));
             p.setPen(QPen(QColor(25, 25, 25), std::max<qreal>(3, r.height() * 0.05), Qt::SolidLine,
                           Qt::RoundCap));
             p.setBrush(Qt::NoBrush);
             p.drawPath(hose);
             p.restore();
         }},
        // The fuel nozzle seen from the side: the grip and trigger at the left, where the hand
        // holds it, the spout reaching out to the right into the car's filler.
        {QStringLiteral("fuel nozzle"),
         [](QPainter& p, const QRectF& r, const QColor& c) {
             p.save();
             p.setRenderHint(QPainter::Antialiasing, true);
             p.setPen(QPen(c.darker(160), 1));
             p.setBrush(c);
             QPainterPath body;
             body.moveTo(part(r, 0.0, 0.3, 0, 0).topLeft());
             body.lineTo(part(r, 0.62, 0.15, 0, 0).topLeft());
             body.lineTo(part(r, 0.66, 0.5, 0, 0).topLeft());
             body.lineTo(part(r, 0.3, 0.6, 0, 0).topLeft());
             body.lineTo(part(r, 0.2, 1.0, 0, 0).topLeft());
             body.lineTo(part(r, 0.0, 1.0, 0, 0).topLeft());
             body.closeSubpath();
             p.drawPath(body);
             p.setPen(QPen(QColor(150, 150, 155), std::max<qreal>(2, r.height() * 0.16),
                           Qt::SolidLine, Qt::FlatCap));
             p.drawLine(part(r, 0.6, 0.3, 0, 0).topLeft(), part(r, 1.0, 0.42, 0, 0).topLeft());
             p.restore();
         }},
        // A car seen from the side, facing right: its petrol cap open at the back, at 5% of
        // the width and 40% of the height.
        {QStringLiteral("car side"),
         [](QPainter& p, const QRectF& r, const QColor& c) {
             p.save();
             p.setRenderHint(QPainter::Antialiasing, true);
             QPainterPath body;
             body.moveTo(part(r, 0.0, 0.35, 0, 0).topLeft());
             body.lineTo(part(r, 0.2, 0.32, 0, 0).topLeft());
             body.lineTo(part(r, 0.32, 0.05, 0, 0).topLeft());
             body.lineTo(part(r, 0.7, 0.05, 0, 0).topLeft());
             body.lineTo(part(r, 0.82, 0.32, 0, 0).topLeft());
             body.lineTo(part(r, 1.0, 0.4, 0, 0).topLeft());
             body.lineTo(part(r, 1.0, 0.8, 0, 0).topLeft());
             body.lineTo(part(r, 0.0, 0.8, 0, 0).topLeft());
             body.closeSubpath();
             p.setPen(QPen(c.darker(160), 1.5));
             p.setBrush(c);
             p.drawPath(body);
             p.setBrush(QColor(170, 210, 240));
             p.drawRect(part(r, 0.35, 0.11, 0.15, 0.2));
             p.drawRect(part(r, 0.53, 0.11, 0.15, 0.2));
             p.setBrush(QColor(40, 40, 45));
             p.drawRect(part(r, 0.03, 0.34, 0.07, 0.12));
             p.setBrush(c.darker(130));
             p.drawRect(part(r, 0.0, 0.2, 0.03, 0.16));
             p.setBrush(QColor(30, 30, 30));
             for (qreal x : {0.2, 0.8})
                 p.drawEllipse(QPointF(r.left() + r.width() * x, r.top() + r.height() * 0.8),
                               r.height() * 0.18, r.height() * 0.18);
             p.setBrush(QColor(170, 170, 175));
             for (qreal x : {0.2, 0.8})
                 p.drawEllipse(QPointF(r.left() + r.width() * x, r.top() + r.height() * 0.8),
                               r.height() * 0.08, r.height() * 0.08);
             p.restore();
         }},
    };
}

}  // namespace tam::content
