/*
 * Finds the painter for a shape's name and provides the small drawing helpers that shape painters
 * share. A name is looked up first among the fixed shapes, which kitTables merges from the themes,
 * and then by the part before its first colon among the families, whose painters get the rest as a
 * spec. paintShape puts a caller's own table ahead of both. The tables are built at first use and
 * stay unchanged afterwards, and the functions that list or test names read the same tables as the
 * painting.
 */
#include "content/kit/ShapeKit.h"

#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QLinearGradient>

#include "content/kit/People.h"
#include "content/kit/SignPainter.h"

namespace tam::content {

namespace {

// Numerals and signs written as large as they fit (a sum, a times table): what a picture
// shows as writing, never the name of a thing.
void writtenSymbols(QPainter& p, const QRectF& r, const QString& text, const QColor& c) {
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setBold(true);
    // Tries sizes downwards from the height of r and stops at the first whose text fits both ways.
    // If none fits, the font stays at 6 pixels and the text runs over the edges.
    for (int size = std::max(8, int(r.height())); size >= 6; size -= 1) {
        f.setPixelSize(size);
        const QRectF need = QFontMetricsF(f).boundingRect(r, Qt::AlignCenter, text);
        if (need.width() <= r.width() && need.height() <= r.height()) break;
    }
    p.setFont(f);
    p.setPen(c);
    p.drawText(r, Qt::AlignCenter, text);
}

// A card bearing a short caption as the page's own label writes it over the card (a date, a
// day's initial): spec "FONT:POINTS:#RRGGBB:TEXT", the card in the colour given. The caption
// is set in the label's font, bold, and centred as the label centres it, so the label's text
// lies exactly on the picture's.
void captionCard(QPainter& p, const QRectF& r, const QString& spec, const QColor& c) {
    const QStringList parts = spec.split(QLatin1Char(':'));
    outlineBox(p, r, c);
    // An incomplete spec still leaves the empty card drawn above.
    if (parts.size() < 4) return;
    QFont f(parts[0]);
    f.setPointSizeF(parts[1].toDouble());
    f.setBold(true);
    p.setFont(f);
    p.setPen(QColor(parts[2]));
    // Joining the remaining parts puts back any colons of the text itself: "DejaVu
    // Sans:14:#202020:9:30" splits into five parts and shows 9:30.
    p.drawText(r, Qt::AlignCenter, parts.mid(3).join(QLatin1Char(':')));
}

// Keys are prefixes without the colon. The sign painter puts its prefix back because the lookup
// has cut it off, and it ignores the colour.
const std::map<QString, ShapeFamilyPainter>& families() {
    static const std::map<QString, ShapeFamilyPainter> table = {
        {QStringLiteral("text"), &writtenSymbols},
        {QStringLiteral("caption"), &captionCard},
        {QStringLiteral("person"), [](QPainter& p, const QRectF& r, const QString& spec,
                                      const QColor& c) { paintPerson(p, r, personLook(spec, c)); }},
        // Road signs are drawn by paintSign, which also lays their glyph on the face.
        {QStringLiteral("sign"), [](QPainter& p, const QRectF& r, const QString& spec,
                                    const QColor&) { paintSign(p, r, "sign:" + spec, QString()); }},
    };
    return table;
}

struct Kit {
    ShapeTable shapes;
    QStringList twice;  // names two themes give: the second would be lost
};

// Built once, on the first call. emplace does not replace an existing entry, so when two themes
// share a name the one added first keeps it, and the order of the calls below decides which
// painter is used.
const Kit& kitTables() {
    static const Kit kit = [] {
        Kit k;
        auto add = [&k](const ShapeTable& t, const QString& from) {
            for (const auto& [name, painter] : t)
                if (!k.shapes.emplace(name, painter).second)
                    k.twice << QStringLiteral("%1 (again in %2)").arg(name, from);
        };
        add(roomShapes(), QStringLiteral("the room shapes"));
        add(foodShapes(), QStringLiteral("the food shapes"));
        add(streetShapes(), QStringLiteral("the street shapes"));
        add(peopleShapes(), QStringLiteral("the people"));
        add(homeShapes(), QStringLiteral("the home shapes"));
        add(musicShapes(), QStringLiteral("the music shapes"));
        return k;
    }();
    return kit;
}

const ShapeTable& kit() {
    return kitTables().shapes;
}

}  // namespace

// Returns false, with nothing drawn, when neither table knows the name, so that a caller can fall
// back on something else.
bool paintKitShape(QPainter& p, const QRectF& r, const QString& name, const QColor& c) {
    const auto& named = kit();
    if (auto it = named.find(name); it != named.end()) {
        it->second(p, r, c);
        return true;
    }
    // Only the first colon divides the name: "person:girl:walk" goes to the person family with the
    // spec "girl:walk".
    const qsizetype colon = name.indexOf(QLatin1Char(':'));
    if (colon < 0) return false;
    const auto& fam = families();
    auto it = fam.find(name.left(colon));
    if (it == fam.end()) return false;
    it->second(p, r, name.mid(colon + 1), c);
    return true;
}

// own may be null. A shape in it hides a kit shape of the same name.
bool paintShape(const ShapeTable* own, QPainter& p, const QRectF& r, const QString& name,
                const QColor& c) {
    if (own) {
        if (auto it = own->find(name); it != own->end()) {
            it->second(p, r, c);
            return true;
        }
    }
    return paintKitShape(p, r, name, c);
}

// For a family only the prefix is tested, not the spec after it, so "person:" followed by unknown
// words still counts as a kit shape.
bool isKitShape(const QString& name) {
    if (kit().count(name)) return true;
    const qsizetype colon = name.indexOf(QLatin1Char(':'));
    return colon > 0 && families().count(name.left(colon));
}

QStringList kitShapesNamedTwice() {
    return kitTables().twice;
}

QStringList kitShapeNames() {
    QStringList names;
    for (const auto& [name, painter] : kit()) names << name;
    // Families are listed with their colon, as "person:", which tells them from complete names.
    for (const auto& [name, painter] : families()) names << name + QLatin1Char(':');
    return names;
}

void shaded(QPainter& p, const QRectF& r, const QColor& c) {
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, c.lighter(112));
    g.setColorAt(1, c.darker(112));
    p.fillRect(r, g);
}

// The darker line beneath is 2 wider, leaving a rim of 1 on each side. Like the helpers below that
// set a pen or brush directly, it leaves them changed for the caller.
void stroke(QPainter& p, QPointF a, QPointF b, qreal width, const QColor& c) {
    p.setPen(QPen(c.darker(150), width + 2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(a, b);
    p.setPen(QPen(c, width, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(a, b);
}

void bar(QPainter& p, QPointF a, QPointF b, qreal width, const QColor& c) {
    p.setPen(QPen(c.darker(140), width + 2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(a, b);
    p.setPen(QPen(c, width, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(a, b);
}

void planks(QPainter& p, const QRectF& r, const QColor& c, int rails) {
    p.setPen(QPen(c.darker(160), 1));
    p.setBrush(c);
    // The height is split into twice as many strips as rails, with half a strip free at the top
    // and bottom. Three rails in a height of 60 are 10 high and start at 5, 25 and 45.
    const qreal rh = r.height() / (rails * 2.0);
    for (int i = 0; i < rails; ++i)
        p.drawRect(QRectF(r.left(), r.top() + rh * (i * 2 + 0.5), r.width(), rh));
}

void outlineBox(QPainter& p, const QRectF& r, const QColor& fill, qreal radius) {
    p.setPen(QPen(fill.darker(170), 2));
    QLinearGradient g(r.topLeft(), r.bottomRight());
    g.setColorAt(0, fill.lighter(115));
    g.setColorAt(1, fill.darker(108));
    p.setBrush(g);
    // The pen is 2 wide and centred on the edge, so drawing 1 inside keeps the outline within r.
    p.drawRoundedRect(r.adjusted(1, 1, -1, -1), radius, radius);
}

void fittedGlyph(QPainter& p, const QRectF& r, const QString& text, qreal stretch) {
    if (r.width() < 2 || r.height() < 2) return;
    // Rendered larger than the target, within limits, so that scaling mostly shrinks it. A target
    // of 100 by 50 gives a font of 140 pixels on a layer of 280 by 280, which leaves room around
    // the glyph.
    const int em = std::clamp(int(std::max(r.width(), r.height()) * 1.4), 24, 900);
    QImage layer(em * 2, em * 2, QImage::Format_ARGB32_Premultiplied);
    layer.fill(Qt::transparent);
    {
        // The inner block ends this painter before the pixels are read.
        QPainter g(&layer);
        g.setRenderHint(QPainter::TextAntialiasing, true);
        QFont f(QStringLiteral("Noto Color Emoji"));
        f.setPixelSize(em);
        g.setFont(f);
        g.drawText(QRectF(0, 0, em * 2, em * 2), Qt::AlignCenter, text);
    }
    // Searches for the box of pixels that are not fully transparent, since the font's own measures
    // may include empty margins. The start values are inside out, so a layer with no ink leaves x1
    // below x0 and nothing is drawn.
    int x0 = layer.width(), y0 = layer.height(), x1 = -1, y1 = -1;
    for (int y = 0; y < layer.height(); ++y) {
        const QRgb* row = reinterpret_cast<const QRgb*>(layer.constScanLine(y));
        for (int x = 0; x < layer.width(); ++x)
            if (qAlpha(row[x]) > 0) {
                x0 = std::min(x0, x);
                x1 = std::max(x1, x);
                y0 = std::min(y0, y);
                y1 = std::max(y1, y);
            }
    }
    if (x1 < x0) return;
    const QRectF ink(x0, y0, x1 - x0 + 1, y1 - y0 + 1);
    qreal sx = r.width() / ink.width(), sy = r.height() / ink.height();
    // Limits how far the two scales may differ. Ink of 100 by 100 in a target of 200 by 100 with a
    // stretch of 1.2 has sx cut from 2 to 1.2, so it comes out 120 wide and 100 high. A stretch of
    // 1 keeps the proportions.
    if (sx > sy * stretch) sx = sy * stretch;
    if (sy > sx * stretch) sy = sx * stretch;
    const QSizeF size(ink.width() * sx, ink.height() * sy);
    // Centred across but standing on the lower edge, so any spare height is left above the glyph.
    const QRectF to(r.center().x() - size.width() / 2, r.bottom() - size.height(), size.width(),
                    size.height());
    p.save();
    p.setRenderHint(QPainter::SmoothPixmapTransform, true);
    p.drawImage(to, layer, ink);
    p.restore();
}

// Leaves the painter without a pen, so a caller that wants outlines afterwards must set one again.
void knob(QPainter& p, QPointF c, qreal r) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(90, 90, 90));
    p.drawEllipse(c, r, r);
}

}  // namespace tam::content
