#pragma once

#include <QColor>
#include <QImage>
#include <QString>

#include <map>
#include <set>
#include <vector>

#include "engine/TopicDefinition.h"

namespace tam::content {

// How one thing of a scene is drawn inside its hot spot: a picture glyph (Noto Color Emoji)
// or a named drawn shape, never its written name.
struct ItemArt {
    QString glyph;   // one or more glyphs, drawn side by side
    QString shape;   // a drawn shape (see ScenePainter.cpp) when no glyph fits
    QColor colour = QColor(180, 180, 180);
};

// A flat field of colour with a little shading (walls, floors, sky, grass, roads).
struct FieldArt {
    int left, top, width, height;
    QColor colour;
};

// A thing drawn as its picture glyph, or as a named drawn shape.
inline ItemArt glyph(const char* utf8) { return ItemArt{QString::fromUtf8(utf8), QString(), QColor()}; }
inline ItemArt shape(const char* name, QColor c = QColor(180, 180, 180)) {
    return ItemArt{QString(), QString::fromLatin1(name), c};
}

// The picture of one topic's scene: fields first, then each item in its hot spots.
struct SceneArt {
    std::vector<FieldArt> fields;
    std::map<int, ItemArt> items;        // by item: drawn in the item's own hot spot
    std::map<int, ItemArt> aliases;      // alias hot spots that show a thing of their own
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
};

// Draws the scene at its size (13935 x 9999 twips) from the topic's hot-spot table, for the
// case of the file: with or without Christian words, British or American.
QImage paintScene(const TopicDefinition& d, const SceneArt& art, bool christianWords = true,
                  bool american = false);

// Draws one thing into a rectangle of an image (also used for sentence pictures).
void paintItem(QPainter& p, const QRectF& r, const ItemArt& art);

// A road sign: shape "sign:" + frame (blue, red, restriction, noentry, end, warning,
// giveway, diamond, stop, square, brown, green, white) + optionally ":" + a symbol drawn on
// its face (left, right, up, leftturn, rightturn, uturn, bends, cross, hill, tunnel, twoway,
// roundabout, deadend, oneway, junction, motorway, x, or a number or letter), and a final "/"
// for a red bar across it; the glyph, if any, is drawn on the face.
void paintSign(QPainter& p, const QRectF& r, const QString& spec, const QString& glyph);

}  // namespace tam::content
