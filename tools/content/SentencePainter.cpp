#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>

#include "content/SentenceArt.h"
#include "platform/twips.h"

namespace tam::content {

namespace {

constexpr int kWidth = 4110;
constexpr int kHeight = 2970;

QRectF px(const QRect& twips) {
    return QRectF(toPixels(twips.left()), toPixels(twips.top()), toPixels(twips.width()),
                  toPixels(twips.height()));
}

void field(QPainter& p, const QRectF& r, const QColor& c) {
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, c.lighter(110));
    g.setColorAt(1, c.darker(110));
    p.fillRect(r, g);
}

// Text as the picture itself, as large as fits; a long text (a paragraph) is wrapped on blanks,
// a short one keeps its own lines. The shape "writing" takes its text from the glyph field.
void writing(QPainter& p, const QRectF& r, const QString& text, const QColor& ink) {
    QFont f(QStringLiteral("Comic Neue"));
    f.setBold(true);
    const int flags = Qt::AlignCenter | (text.size() > 30 ? Qt::TextWordWrap : 0);
    for (int size = int(r.height()); size > 6; --size) {
        f.setPixelSize(size);
        const QRectF need = QFontMetricsF(f).boundingRect(r, flags, text);
        if (need.width() <= r.width() && need.height() <= r.height()) break;
    }
    p.setFont(f);
    p.setPen(ink);
    p.drawText(r, flags, text);
}

}  // namespace

QImage paintSentencePicture(const SentenceArt& art, const ShapeTable* own) {
    QImage img(toPixels(kWidth), toPixels(kHeight), QImage::Format_RGB32);
    img.fill(QColor(250, 248, 240));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    for (const FieldArt& f : art.fields)
        field(p, px(QRect(f.left, f.top, f.width, f.height)), f.colour);
    for (const SentenceThing& t : art.things) {
        if (t.art.shape == QLatin1String("writing"))
            writing(p, px(t.place), t.art.glyph, t.art.colour);
        else
            paintItem(p, px(t.place), t.art, own);
    }
    return img;
}

}  // namespace tam::content
