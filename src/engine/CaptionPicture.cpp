/*
 * Tries font sizes downward from the box height until the text fits, then paints it once at the
 * size found.
 */
#include "engine/CaptionPicture.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>

#include "platform/twips.h"

namespace tam {

QPixmap captionPicture(const QString& text, int widthTwips, int heightTwips) {
    const int w = std::max(1, toPixels(widthTwips));
    const int h = std::max(1, toPixels(heightTwips));
    QPixmap pm(w, h);
    pm.fill(QColor(0, 0, 255));
    QFont font(QStringLiteral("Comic Sans MS"));
    int px = std::max(6, h - 4);
    // Size 6 is the floor and is taken without measuring, so a very long text can still run past
    // the edges.
    for (; px > 6; --px) {
        font.setPixelSize(px);
        const QFontMetrics fm(font);
        if (fm.horizontalAdvance(text) <= w - 4 && fm.height() <= h) break;
    }
    font.setPixelSize(px);
    QPainter p(&pm);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    p.setFont(font);
    p.setPen(Qt::white);
    p.drawText(QRect(0, 0, w, h), Qt::AlignCenter, text);
    return pm;
}

}  // namespace tam
