#include "engine/MarkerPictures.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <map>

#include "platform/twips.h"

namespace tam {

namespace {

// The frame that tells a cut-out from the same place of the scene while it blinks.
void highlight(QPainter& p, int w, int h, bool withWash) {
    p.setPen(QPen(QColor(255, 200, 0), 3));
    p.setBrush(withWash ? QBrush(QColor(255, 255, 160, 140)) : QBrush(Qt::NoBrush));
    p.drawRoundedRect(QRectF(1.5, 1.5, w - 3, h - 3), 6, 6);
}

}  // namespace

QPixmap markerPicture(const ItemMarker& m, const QPixmap& scene) {
    const int w = std::max(1, toPixels(m.width));
    const int h = std::max(1, toPixels(m.height));
    QPixmap pix(w, h);
    pix.fill(Qt::transparent);
    QPainter p(&pix);
    p.setRenderHint(QPainter::Antialiasing, true);
    const QRect place(toPixels(m.left), toPixels(m.top), w, h);
    if (!m.picture.isEmpty() && !scene.isNull() && scene.rect().intersects(place)) {
        // The item as the scene shows it, a little brighter, in a bright frame.
        p.drawPixmap(QPoint(0, 0), scene, place);
        p.fillRect(QRect(0, 0, w, h), QColor(255, 255, 200, 70));
        highlight(p, w, h, false);
    } else if (m.picture.isEmpty()) {
        // A red arrow pointing from where it stands towards its item: drawn pointing down,
        // then turned.
        static const std::map<ItemMarker::Points, qreal> turn = {
            {ItemMarker::Points::Down, 0},    {ItemMarker::Points::DownLeft, 45},
            {ItemMarker::Points::Left, 90},   {ItemMarker::Points::UpLeft, 135},
            {ItemMarker::Points::Up, 180},    {ItemMarker::Points::UpRight, 225},
            {ItemMarker::Points::Right, 270}, {ItemMarker::Points::DownRight, 315}};
        const qreal angle = turn.at(m.points);
        const bool diagonal = int(angle) % 90 != 0;
        // Turned a quarter the arrow spans the box's other side; diagonally it fits a square.
        qreal aw = int(angle) % 180 == 0 ? w : h, ah = int(angle) % 180 == 0 ? h : w;
        if (diagonal) aw = ah = std::min(w, h) / 1.2;
        p.translate(w / 2.0, h / 2.0);
        p.rotate(angle);
        QPainterPath arrow;
        const qreal cx = 0;
        const qreal top = -ah / 2.0, bottom = ah / 2.0 - 1, mid = 0;
        arrow.moveTo(cx - aw * 0.18, top);
        arrow.lineTo(cx + aw * 0.18, top);
        arrow.lineTo(cx + aw * 0.18, mid);
        arrow.lineTo(aw / 2.0 - 1, mid);
        arrow.lineTo(cx, bottom);
        arrow.lineTo(-aw / 2.0 + 1, mid);
        arrow.lineTo(cx - aw * 0.18, mid);
        arrow.closeSubpath();
        p.setPen(QPen(QColor(120, 0, 0), 1));
        p.setBrush(QColor(230, 20, 20));
        p.drawPath(arrow);
    } else if (m.picture == QStringLiteral("ironing board")) {
        // No glyph has one: a board on crossed legs, drawn.
        highlight(p, w, h, true);
        p.setPen(QPen(QColor(60, 60, 60), std::max(2, h / 24)));
        p.drawLine(QPointF(w * 0.3, h * 0.3), QPointF(w * 0.65, h * 0.95));
        p.drawLine(QPointF(w * 0.65, h * 0.3), QPointF(w * 0.3, h * 0.95));
        QPainterPath board;
        board.moveTo(w * 0.05, h * 0.22);
        board.lineTo(w * 0.8, h * 0.22);
        board.quadTo(w * 0.98, h * 0.26, w * 0.8, h * 0.32);
        board.lineTo(w * 0.05, h * 0.32);
        board.closeSubpath();
        p.setPen(QPen(QColor(40, 60, 120), 1));
        p.setBrush(QColor(90, 130, 220));
        p.drawPath(board);
    } else {
        QFont f(QStringLiteral("Noto Color Emoji"));
        f.setPixelSize(std::max(8, std::min(w, h) - 2));
        p.setFont(f);
        // Highlight behind the cut-out so it stands out from the same thing in the scene.
        highlight(p, w, h, true);
        p.drawText(QRect(0, 0, w, h), Qt::AlignCenter, m.picture);
    }
    return pix;
}

}  // namespace tam
