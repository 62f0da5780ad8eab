#include <QFont>
#include <QLinearGradient>
#include <QPainterPath>
#include <QTextBoundaryFinder>

#include "content/kit/ShapeKit.h"

namespace tam::content {

namespace {

// The goods a shop's window shows, and its awning's colour.
struct Front {
    const char* name;
    const char* goods;  // picture glyphs, side by side in the window
    QColor awning;
};

const Front kFronts[] = {
    {"butcher's front", "🥩🍗🥓", QColor(190, 40, 40)},
    {"chemist's front", "💊🩹🧴", QColor(40, 150, 80)},
    {"hairdresser's front", "💇✂\uFE0F💈",
     QColor(200, 90, 170)},
    {"newsagent's front", "📰🗞\uFE0F🍬",
     QColor(60, 90, 170)},
    {"bank front", "💷🪙💳", QColor(40, 60, 110)},
    {"money front", "💳🪙", QColor(40, 60, 110)},
    {"american bank front", "💵🪙💰",
     QColor(40, 60, 110)},
    {"florist's front", "💐🌷🌻", QColor(230, 120, 160)},
    {"restaurant front", "🍽\uFE0F🍝🍷",
     QColor(150, 30, 40)},
    {"baker's front", "🍞🥖🥐", QColor(210, 150, 60)},
    {"travel agent's front", "✈\uFE0F🏝\uFE0F🧳",
     QColor(40, 150, 200)},
    {"stationer's front", "✏\uFE0F📒📎",
     QColor(240, 190, 40)},
    {"fishmonger's front", "🐟🦐🦀",
     QColor(60, 120, 200)},
    {"toy shop front", "🧸🪀🪁", QColor(240, 120, 40)},
    {"jeweller's front", "💍💎⌚", QColor(120, 60, 150)},
    {"bookshop front", "📚📖📕", QColor(110, 70, 40)},
    {"greengrocer's front", "🍎🥕🥦🍌",
     QColor(70, 160, 60)},
    {"post office front", "📮✉\uFE0F📦",
     QColor(210, 40, 40)},
    {"american post office front", "📪✉\uFE0F📦",
     QColor(40, 70, 160)},
    {"tourist information front",
     "🗺\uFE0Fℹ\uFE0F📷", QColor(30, 120, 110)},
};

// The goods of the supermarket's two long windows: a trolley and packed food of every kind.
const char* const kSupermarketGoods[2] = {
    "🛒🥫🥛🧀🧃",
    "🥚🍪🧻🍎🛒"};

QStringList graphemes(const QString& text) {
    QStringList out;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype start = 0;
    for (qsizetype end = finder.toNextBoundary(); end != -1; end = finder.toNextBoundary()) {
        out << text.mid(start, end - start);
        start = end;
    }
    return out;
}

// Glyphs side by side, each as large as its cell allows.
void goods(QPainter& p, const QRectF& r, const QString& glyphs) {
    const QStringList list = graphemes(glyphs);
    if (list.isEmpty()) return;
    const qreal cell = r.width() / list.size();
    QFont f(QStringLiteral("Noto Color Emoji"));
    f.setPixelSize(std::max(6, int(std::min(cell, r.height()) * 0.9)));
    p.setFont(f);
    for (int i = 0; i < list.size(); ++i)
        p.drawText(QRectF(r.left() + cell * i, r.top(), cell, r.height()), Qt::AlignCenter,
                   list[i]);
}

// A shop window: its frame, the glass, a shelf and the goods on it.
void shopWindow(QPainter& p, const QRectF& r, const QString& glyphs) {
    p.setPen(QPen(QColor(70, 60, 50), 2));
    QLinearGradient glass(r.topLeft(), r.bottomRight());
    glass.setColorAt(0, QColor(215, 235, 250));
    glass.setColorAt(1, QColor(170, 205, 230));
    p.setBrush(glass);
    p.drawRect(r);
    p.fillRect(
        QRectF(r.left() + 2, r.bottom() - r.height() * 0.14, r.width() - 4, r.height() * 0.06),
        QColor(150, 110, 70));
    goods(p, r.adjusted(r.width() * 0.03, r.height() * 0.04, -r.width() * 0.03, -r.height() * 0.16),
          glyphs);
}

void shopDoor(QPainter& p, const QRectF& r, const QColor& c) {
    p.setPen(QPen(c.darker(170), 2));
    p.setBrush(c);
    p.drawRect(r);
    p.setBrush(QColor(200, 225, 245));
    p.drawRect(QRectF(r.left() + r.width() * 0.2, r.top() + r.height() * 0.1, r.width() * 0.6,
                      r.height() * 0.4));
    knob(p, QPointF(r.left() + r.width() * 0.8, r.top() + r.height() * 0.6),
         std::max(1.5, r.width() * 0.06));
}

// The building around a front, with the blank board across its top where the page shows
// the shop's sign, and a striped awning below the board.
QRectF facade(QPainter& p, const QRectF& r, const QColor& awning) {
    const qreal h = r.height();
    p.setPen(QPen(QColor(110, 90, 70), 2));
    QLinearGradient wall(r.topLeft(), r.bottomLeft());
    wall.setColorAt(0, QColor(225, 205, 175));
    wall.setColorAt(1, QColor(200, 180, 150));
    p.setBrush(wall);
    p.drawRect(r.adjusted(1, 1, -1, -1));
    const QRectF board(r.left() + 4, r.top() + h * 0.03, r.width() - 8, h * 0.2);
    p.setPen(QPen(QColor(60, 50, 40), 2));
    p.setBrush(QColor(250, 246, 230));
    p.drawRect(board);
    paintKitShape(p, QRectF(r.left() + 4, board.bottom() + 1, r.width() - 8, h * 0.08),
                  QStringLiteral("awning"), awning);
    return QRectF(r.left(), board.bottom() + h * 0.08, r.width(),
                  r.bottom() - board.bottom() - h * 0.08);
}

void shopFront(QPainter& p, const QRectF& r, const QString& glyphs, const QColor& awning) {
    const QRectF below = facade(p, r, awning);
    const qreal w = r.width(), h = below.height();
    shopWindow(p, QRectF(r.left() + w * 0.04, below.top() + h * 0.08, w * 0.68, h * 0.82), glyphs);
    shopDoor(p, QRectF(r.left() + w * 0.76, below.top() + h * 0.06, w * 0.2, h * 0.92),
             awning.darker(130));
}

// The supermarket: one long front, a window each side of its wide double door.
void supermarketFront(QPainter& p, const QRectF& r, const QColor& awning) {
    const QRectF below = facade(p, r, awning);
    const qreal w = r.width(), h = below.height();
    shopWindow(p, QRectF(r.left() + w * 0.03, below.top() + h * 0.08, w * 0.38, h * 0.82),
               QString::fromUtf8(kSupermarketGoods[0]));
    shopWindow(p, QRectF(r.left() + w * 0.59, below.top() + h * 0.08, w * 0.38, h * 0.82),
               QString::fromUtf8(kSupermarketGoods[1]));
    shopDoor(p, QRectF(r.left() + w * 0.43, below.top() + h * 0.06, w * 0.07, h * 0.92),
             QColor(170, 190, 200));
    shopDoor(p, QRectF(r.left() + w * 0.5, below.top() + h * 0.06, w * 0.07, h * 0.92),
             QColor(170, 190, 200));
}

}  // namespace

// The shop fronts of the street, each showing its goods in its window; no front shows a
// written name (the page's signs name them).
ShapeTable shopsShapes() {
    ShapeTable t;
    for (const Front& f : kFronts) {
        const QString glyphs = QString::fromUtf8(f.goods);
        const QColor awning = f.awning;
        t[QString::fromLatin1(f.name)] = [glyphs, awning](QPainter& p, const QRectF& r,
                                                          const QColor&) {
            shopFront(p, r, glyphs, awning);
        };
    }
    t[QStringLiteral("supermarket front")] = [](QPainter& p, const QRectF& r, const QColor& c) {
        supermarketFront(p, r, c);
    };
    return t;
}

}  // namespace tam::content
