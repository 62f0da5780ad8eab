#include "content/kit/ShapeKit.h"

#include <QFont>
#include <QFontMetricsF>
#include <QLinearGradient>

#include "content/TopicArt.h"
#include "content/kit/People.h"

namespace tam::content {

namespace {

// Numerals and signs written as large as they fit (a sum, a times table): what a picture
// shows as writing, never the name of a thing.
void writtenSymbols(QPainter& p, const QRectF& r, const QString& text, const QColor& c) {
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setBold(true);
    for (int size = std::max(8, int(r.height())); size >= 6; size -= 1) {
        f.setPixelSize(size);
        const QRectF need = QFontMetricsF(f).boundingRect(r, Qt::AlignCenter, text);
        if (need.width() <= r.width() && need.height() <= r.height()) break;
    }
    p.setFont(f);
    p.setPen(c);
    p.drawText(r, Qt::AlignCenter, text);
}

const std::map<QString, ShapeFamilyPainter>& families() {
    static const std::map<QString, ShapeFamilyPainter> table = {
        {QStringLiteral("text"), &writtenSymbols},
        {QStringLiteral("person"), [](QPainter& p, const QRectF& r, const QString& spec,
                                      const QColor& c) { paintPerson(p, r, personLook(spec, c)); }},
        // Road signs are drawn by paintSign, which also lays their glyph on the face.
        {QStringLiteral("sign"), [](QPainter& p, const QRectF& r, const QString& spec,
                                    const QColor&) { paintSign(p, r, "sign:" + spec, QString()); }},
    };
    return table;
}

const ShapeTable& kit() {
    static const ShapeTable table = [] {
        ShapeTable all;
        auto add = [&all](const ShapeTable& t) { all.insert(t.begin(), t.end()); };
        add(roomShapes());
        add(foodShapes());
        add(streetShapes());
        add(peopleShapes());
        for (const TopicArt& t : topicArtTable())
            if (t.shapes) add(t.shapes());
        return all;
    }();
    return table;
}

}  // namespace

bool paintKitShape(QPainter& p, const QRectF& r, const QString& name, const QColor& c) {
    const auto& named = kit();
    if (auto it = named.find(name); it != named.end()) {
        it->second(p, r, c);
        return true;
    }
    const qsizetype colon = name.indexOf(QLatin1Char(':'));
    if (colon < 0) return false;
    const auto& fam = families();
    auto it = fam.find(name.left(colon));
    if (it == fam.end()) return false;
    it->second(p, r, name.mid(colon + 1), c);
    return true;
}

bool isKitShape(const QString& name) {
    if (kit().count(name)) return true;
    const qsizetype colon = name.indexOf(QLatin1Char(':'));
    return colon > 0 && families().count(name.left(colon));
}

QStringList kitShapeNames() {
    QStringList names;
    for (const auto& [name, painter] : kit()) names << name;
    for (const auto& [name, painter] : families()) names << name + QLatin1Char(':');
    return names;
}

void shaded(QPainter& p, const QRectF& r, const QColor& c) {
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, c.lighter(112));
    g.setColorAt(1, c.darker(112));
    p.fillRect(r, g);
}

void outlineBox(QPainter& p, const QRectF& r, const QColor& fill, qreal radius) {
    p.setPen(QPen(fill.darker(170), 2));
    QLinearGradient g(r.topLeft(), r.bottomRight());
    g.setColorAt(0, fill.lighter(115));
    g.setColorAt(1, fill.darker(108));
    p.setBrush(g);
    p.drawRoundedRect(r.adjusted(1, 1, -1, -1), radius, radius);
}

void knob(QPainter& p, QPointF c, qreal r) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(90, 90, 90));
    p.drawEllipse(c, r, r);
}

}  // namespace tam::content
