/*
 * Paints a topic's scene into one image and, when the caller passes an ink record, notes for each
 * pixel which thing shows there. paintScene lays down the fields, then the decor, then the hot
 * spots' items from last to first. Decor and items pass through LayeredScene::draw, which hands
 * the drawing to paintItem. The ink record depends on this order, since a later item takes over
 * the pixels it covers.
 */
#include <QFont>
#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QTextBoundaryFinder>

#include "content/SceneArt.h"
#include "content/TopicArt.h"
#include "content/kit/ShapeKit.h"
#include "platform/twips.h"

namespace tam::content {

namespace {

QRectF px(int left, int top, int width, int height) {
    return QRectF(toPixels(left), toPixels(top), toPixels(width), toPixels(height));
}

// Each thing is drawn on a layer of its own and laid onto the scene, so the painter knows
// which pixels show it.
class LayeredScene {
  public:
    // `own`: the page's own shapes, tried before the kit.
    LayeredScene(QImage& img, SceneInk* ink, const ShapeTable* own)
        : img_(img), ink_(ink), own_(own) {
        // One owner per pixel, row after row; until something is drawn, all of it is ground.
        if (ink_) {
            ink_->width = img.width();
            ink_->height = img.height();
            ink_->owner.assign(static_cast<size_t>(img.width()) * img.height(), SceneInk::kGround);
        }
    }

    void draw(const QRectF& r, const ItemArt& art, int thing) {
        if (!ink_) {
            QPainter p(&img_);
            p.setRenderHint(QPainter::Antialiasing, true);
            p.setRenderHint(QPainter::TextAntialiasing, true);
            paintItem(p, r, art, own_);
            return;
        }
        // Shapes may reach a little past their rectangle (pens, glyph bearings).
        const QRect area =
            r.toAlignedRect().adjusted(-kMargin, -kMargin, kMargin, kMargin) & img_.rect();
        // The item lies wholly outside the picture, so there is nothing to paint or record.
        if (area.isEmpty()) return;
        QImage layer(area.size(), QImage::Format_ARGB32_Premultiplied);
        layer.fill(Qt::transparent);
        {
            // This painter ends with its block, so the layer is finished before it is copied and
            // scanned.
            QPainter p(&layer);
            p.setRenderHint(QPainter::Antialiasing, true);
            p.setRenderHint(QPainter::TextAntialiasing, true);
            // The item keeps its scene coordinates: with an area starting at (94, 44), scene point
            // (100, 50) lands on layer pixel (6, 6).
            p.translate(-area.topLeft());
            paintItem(p, r, art, own_);
        }
        QPainter onto(&img_);
        onto.drawImage(area.topLeft(), layer);
        // Pixels at least half opaque change owner; fainter edges show in the image but leave the
        // owner as it was. In a scene 900 wide, layer pixel (3, 2) of an area at (10, 20) is entry
        // 22 * 900 + 13 = 19813.
        for (int y = 0; y < layer.height(); ++y) {
            const QRgb* row = reinterpret_cast<const QRgb*>(layer.constScanLine(y));
            for (int x = 0; x < layer.width(); ++x)
                if (qAlpha(row[x]) >= 128)
                    ink_->owner[static_cast<size_t>(area.top() + y) * ink_->width + area.left() +
                                x] = thing;
        }
    }

  private:
    static constexpr int kMargin = 6;
    QImage& img_;
    SceneInk* ink_;
    const ShapeTable* own_;
};

}  // namespace

void paintItem(QPainter& p, const QRectF& r, const ItemArt& art, const ShapeTable* own) {
    if (art.shape.startsWith(QLatin1String("sign:"))) {
        paintSign(p, r, art.shape, art.glyph);
        return;
    }
    // Keeps the font set below from leaking into the caller's painter.
    p.save();
    if (!art.shape.isEmpty()) paintShape(own, p, r, art.shape, art.colour);
    if (!art.glyph.isEmpty()) {
        // Several glyphs share the rectangle side by side; a glyph is one grapheme, so
        // sequences joined by ZWJ or carrying a skin tone stay one picture.
        QStringList glyphs;
        QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, art.glyph);
        qsizetype start = 0;
        for (qsizetype end = finder.toNextBoundary(); end != -1; end = finder.toNextBoundary()) {
            glyphs << art.glyph.mid(start, end - start);
            start = end;
        }
        const int n = std::max<qsizetype>(1, glyphs.size());
        const qreal cellW = r.width() / n;
        QFont f(QStringLiteral("Noto Color Emoji"));
        // Two glyphs in a 100 x 40 rectangle get cells 50 wide; min(50, 40) * 0.92 = 36.8 gives 36
        // pixels. The floor of 6 keeps the size valid in a tiny rectangle.
        f.setPixelSize(std::max(6, int(std::min(cellW, r.height()) * 0.92)));
        p.setFont(f);
        for (int i = 0; i < glyphs.size(); ++i)
            p.drawText(QRectF(r.left() + cellW * i, r.top(), cellW, r.height()), Qt::AlignCenter,
                       glyphs[i]);
    }
    p.restore();
}

QImage paintScene(const TopicDefinition& d, const SceneArt& art, bool christianWords, bool american,
                  SceneInk* ink) {
    QImage img(toPixels(13935), toPixels(9999), QImage::Format_RGB32);
    img.fill(QColor(192, 192, 192));
    {
        // Must end before LayeredScene paints, as an image takes one active painter at a time.
        QPainter p(&img);
        for (const FieldArt& f : art.fields)
            shaded(p, px(f.left, f.top, f.width, f.height), f.colour);
    }
    LayeredScene scene(img, ink, shapesFor(d.PageName));
    for (const auto& [place, thing] : art.decor)
        scene.draw(px(place.left(), place.top(), place.width(), place.height()), thing,
                   SceneInk::kGround);
    // The lowest hot spots first, so what lies on top is drawn last.
    const std::vector<HotSpot>& spots = art.spots.empty() ? d.HotSpots : art.spots;
    // The art's own spots, when it has any, replace the topic's whole list.
    for (auto it = spots.rbegin(); it != spots.rend(); ++it) {
        const HotSpot& h = *it;
        if ((american ? art.britishOnly : art.americanOnly).count(h.index)) continue;
        const ItemArt* a = nullptr;
        // The first match wins: an American item comes before one without Christian words, and the
        // base tables come last.
        if (american) {
            auto us = art.americanItems.find(h.index);
            if (us != art.americanItems.end()) a = &us->second;
        }
        if (!a && !christianWords) {
            auto other = art.withoutChristian.find(h.index);
            if (other != art.withoutChristian.end()) a = &other->second;
        }
        if (!a) {
            // With an ItemCount of 20, index 19 is looked up in items and index 20 in aliases.
            const auto& table = h.index < d.ItemCount ? art.items : art.aliases;
            auto found = table.find(h.index);
            if (found != table.end()) a = &found->second;
        }
        if (!a) continue;
        // A frame changes only where the item is drawn; the hot spot keeps its own rectangle.
        auto frame = art.frames.find(h.index);
        const QRectF r = frame == art.frames.end()
                             ? px(h.left, h.top, h.width, h.height)
                             : px(frame->second.left(), frame->second.top(), frame->second.width(),
                                  frame->second.height());
        // An item listed in grounds is painted like the others but recorded as ground, even over
        // things drawn before it.
        scene.draw(r, *a,
                   art.grounds.count(h.index) ? SceneInk::kGround : SceneInk::thingOf(d, h.index));
    }
    return img;
}

}  // namespace tam::content
