/*
 * Paints a flag into a pixmap, with band edges on whole pixels. flagPicture first raises sizes
 * that are too small, then lets one painter fill the area and draws a grey outline on top. Bands
 * have integer shares, so one helper serves equal and unequal stripes.
 */
#include "shell/Flags.h"

#include <QPainter>
#include <QPainterPath>

namespace tam {

namespace {

void stripes(QPainter& p, const QSize& s, std::initializer_list<std::pair<QColor, int>> bands,
             bool vertical) {
    int total = 0;
    for (const auto& b : bands) total += b.second;
    int done = 0;
    for (const auto& [colour, share] : bands) {
        // Both edges come from the running total, so rounding leaves no gap or overlap and the
        // last band ends at the full size. Shares 1, 2, 1 on 30 pixels give edges 0, 7, 22 and 30.
        const int from = (vertical ? s.width() : s.height()) * done / total;
        done += share;
        const int to = (vertical ? s.width() : s.height()) * done / total;
        if (vertical)
            p.fillRect(QRect(from, 0, to - from, s.height()), colour);
        else
            p.fillRect(QRect(0, from, s.width(), to - from), colour);
    }
}

// Drawn on the flag's own 60 x 30 grid, scaled to the size.
void unionFlag(QPainter& p, const QSize& s) {
    p.save();
    p.scale(s.width() / 60.0, s.height() / 30.0);
    p.fillRect(QRectF(0, 0, 60, 30), QColor(1, 33, 105));
    // Cuts off the diagonals' ends, which reach beyond the flag.
    p.setClipRect(QRectF(0, 0, 60, 30));
    p.setPen(QPen(Qt::white, 6));
    p.drawLine(QLineF(0, 0, 60, 30));
    p.drawLine(QLineF(0, 30, 60, 0));
    const QColor red(200, 16, 46);
    p.setPen(QPen(red, 2));
    // The red lines run one unit above or below the middle of the white ones, leaving white
    // margins of about 1.1 and 2.9 units.
    p.drawLine(QLineF(0, -1, 60, 29));
    p.drawLine(QLineF(0, 31, 60, 1));
    // The cross comes after the diagonals to cover their crossing; its red bars leave 2 units of
    // white on either side.
    p.fillRect(QRectF(25, 0, 10, 30), Qt::white);
    p.fillRect(QRectF(0, 10, 60, 10), Qt::white);
    p.fillRect(QRectF(27, 0, 6, 30), red);
    p.fillRect(QRectF(0, 12, 60, 6), red);
    p.restore();
}

void americanFlag(QPainter& p, const QSize& s) {
    const QColor red(178, 34, 52);
    for (int i = 0; i < 13; ++i) {
        // A stripe's bottom is the next one's top by the same formula. At 20 pixels high the first
        // stripes are 1 and 2 pixels.
        const int top = s.height() * i / 13;
        const int bottom = s.height() * (i + 1) / 13;
        p.fillRect(QRect(0, top, s.width(), bottom - top), i % 2 ? Qt::white : red);
    }
    // This height rounds like the seventh stripe's bottom, so the two edges meet.
    const QRect canton(0, 0, s.width() * 2 / 5, s.height() * 7 / 13);
    p.fillRect(canton, QColor(60, 59, 110));
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    const double r = std::max(0.6, canton.height() / 18.0);
    for (int row = 0; row < 5; ++row)
        for (int col = 0; col < 6; ++col)
            p.drawEllipse(
                QPointF(canton.width() * (col + 0.5) / 6.0, canton.height() * (row + 0.5) / 5.0), r,
                r);
}

}  // namespace

QPixmap flagPicture(Flag flag, QSize size) {
    // Raises each side separately: 3 x 10 becomes 6 x 10. An empty size thus still gives a pixmap
    // that can be painted on, and the result may be larger than asked.
    size = size.expandedTo(QSize(6, 4));
    QPixmap pm(size);
    pm.fill(Qt::white);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing, true);
    switch (flag) {
        case Flag::British:
            unionFlag(p, size);
            break;
        case Flag::American:
            americanFlag(p, size);
            break;
        case Flag::French:
            stripes(p, size, {{QColor(0, 85, 164), 1}, {Qt::white, 1}, {QColor(239, 65, 53), 1}},
                    true);
            break;
        case Flag::German:
            stripes(p, size, {{Qt::black, 1}, {QColor(221, 0, 0), 1}, {QColor(255, 206, 0), 1}},
                    false);
            break;
        case Flag::Spanish:
            stripes(p, size,
                    {{QColor(170, 21, 27), 1}, {QColor(241, 191, 0), 2}, {QColor(170, 21, 27), 1}},
                    false);
            break;
        case Flag::Polish:
            stripes(p, size, {{Qt::white, 1}, {QColor(220, 20, 60), 1}}, false);
            break;
    }
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QColor(128, 128, 128));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRect(QPoint(0, 0), size).adjusted(0, 0, -1, -1));
    return pm;
}

}  // namespace tam
