#pragma once

#include <QColor>
#include <QImage>
#include <QRect>
#include <QString>
#include <map>
#include <set>
#include <vector>

#include "content/kit/ShapeKit.h"
#include "content/kit/SignPainter.h"
#include "engine/TopicDefinition.h"

namespace tam::content {

// How one thing of a scene is drawn inside its hot spot: a picture glyph (Noto Color Emoji)
// or a named drawn shape, never its written name.
struct ItemArt {
    QString glyph;  // one or more glyphs, drawn side by side
    QString shape;  // a drawn shape of the kit or of the topic (kit/ShapeKit.h) when no glyph fits
    QColor colour = QColor(180, 180, 180);
};

// A flat field of colour with a little shading (walls, floors, sky, grass, roads).
struct FieldArt {
    int left, top, width, height;
    QColor colour;
};

// A thing drawn as its picture glyph, or as a named drawn shape.
inline ItemArt glyph(const char* utf8) {
    return ItemArt{QString::fromUtf8(utf8), QString(), QColor()};
}
inline ItemArt shape(const char* name, QColor c = QColor(180, 180, 180)) {
    return ItemArt{QString(), QString::fromLatin1(name), c};
}

// The picture of one topic's scene: fields first, then each item in its hot spots.
struct SceneArt {
    std::vector<FieldArt> fields;
    std::map<int, ItemArt> items;    // by item: drawn in the item's own hot spot
    std::map<int, ItemArt> aliases;  // alias hot spots that show a thing of their own
    // Where the items stand when the scene's hot spots are not the record's (a page whose
    // scene has answer hot spots of its own); empty: the record's.
    std::vector<HotSpot> spots;
    // The scene for ChristianWords 0: what the hot spots show instead, by hot spot (an art
    // with neither glyph nor shape shows what lies below).
    std::map<int, ItemArt> withoutChristian;
    // Where the American picture differs: hot spots drawn in one variety's picture only, and
    // things drawn otherwise in the American one.
    std::set<int> britishOnly, americanOnly;
    std::map<int, ItemArt> americanItems;
    // Where a hot spot's art is drawn when not in the hot spot itself, in twips: a thing drawn
    // whole across several hot spots of its item (a person's head and body, a vacuum cleaner
    // with its hose) is drawn once over them all.
    std::map<int, QRect> frames;
    // Hot spots that are the scene's large lowest areas (a wall, the floor, the sky): painted
    // as fields, not drawn as things.
    std::set<int> grounds;
    // Things of the scene that are no hot spot's (a window frame, a far tree): drawn over the
    // fields, below every hot spot's thing, and counted as ground.
    std::vector<std::pair<QRect, ItemArt>> decor;
};

// Which thing of a scene each pixel shows, as the painter drew it: the ink of each thing.
// A thing is an item (its aliases' art counts to it), or a hot spot that names no item.
struct SceneInk {
    static constexpr int kGround = -1;
    int width = 0, height = 0;  // pixels
    std::vector<int> owner;     // by pixel, row by row: the thing drawn on top there, or kGround

    static int thingOf(const TopicDefinition& d, int hotSpot) {
        const int item = d.itemOf(hotSpot);
        return item >= 0 ? item : 100000 + hotSpot;
    }
    int at(int x, int y) const {
        if (x < 0 || y < 0 || x >= width || y >= height) return kGround;
        return owner[static_cast<size_t>(y) * width + x];
    }
};

// Draws the scene at its size (13935 x 9999 twips) from the topic's hot-spot table, for the
// case of the file: with or without Christian words, British or American.
QImage paintScene(const TopicDefinition& d, const SceneArt& art, bool christianWords = true,
                  bool american = false, SceneInk* ink = nullptr);

// Draws one thing into a rectangle of an image (also used for sentence pictures); a shape
// is looked up in the page's own table `own` (when given) before the kit.
void paintItem(QPainter& p, const QRectF& r, const ItemArt& art, const ShapeTable* own = nullptr);

}  // namespace tam::content
