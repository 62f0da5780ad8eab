#pragma once

#include <QColor>
#include <QString>
#include <algorithm>
#include <initializer_list>

#include "engine/TopicDefinition.h"
#include "platform/Forms.h"

// Small helpers that topic records share, so a record reads as its table of values.
namespace tam::record {

// A text of the record, written in the source as UTF-8.
inline QString s(const char* text) {
    return QString::fromUtf8(text);
}

// An item's word, its American form and its form without Christian words (empty: the same).
inline ItemWord word(const char* british, const char* american = "", const char* noChristian = "") {
    return ItemWord{s(british), s(american), s(noChristian)};
}

// A sentence statement and its question, the same in both varieties.
inline SentencePair pair(const char* statement, const char* question) {
    SentencePair p;
    p.statement = s(statement);
    p.question = s(question);
    return p;
}

// Colours written as the toolkit's hexadecimal values &H00BBGGRR&.
using tam::bgr;

// An outline marker at a rectangle of the scene.
inline ItemMarker outline(int left, int top, int width, int height, QColor colour,
                          int borderWidth = 3,
                          ItemMarker::ShapeKind shape = ItemMarker::ShapeKind::Rectangle) {
    ItemMarker m;
    m.kind = ItemMarker::Kind::Shape2;
    m.shape = shape;
    m.left = left;
    m.top = top;
    m.width = width;
    m.height = height;
    m.colour = colour;
    m.borderWidth = borderWidth;
    return m;
}

// An outline marker 60 twips around a hot spot, framing it, kept inside the scene.
inline ItemMarker around(const HotSpot& h, QColor colour, int borderWidth = 3,
                         ItemMarker::ShapeKind shape = ItemMarker::ShapeKind::Rectangle) {
    ItemMarker m = outline(0, 0, 0, 0, colour, borderWidth, shape);
    frameHotSpot(m, h);
    const int right = std::min(m.left + m.width, 13935), bottom = std::min(m.top + m.height, 9999);
    m.left = std::max(m.left, 0);
    m.top = std::max(m.top, 0);
    m.width = right - m.left;
    m.height = bottom - m.top;
    return m;
}

// The rectangle that holds all of these hot spots of a record (an item with its alias, for an
// outline that frames the whole thing).
inline HotSpot spanOf(const TopicDefinition& d, std::initializer_list<int> hotSpots) {
    HotSpot out{-1, 0, 0, 0, 0};
    for (const HotSpot& h : d.HotSpots) {
        if (std::find(hotSpots.begin(), hotSpots.end(), h.index) == hotSpots.end()) continue;
        if (out.index < 0) {
            out = h;
            continue;
        }
        const int right = std::max(out.left + out.width, h.left + h.width);
        const int bottom = std::max(out.top + out.height, h.top + h.height);
        out.left = std::min(out.left, h.left);
        out.top = std::min(out.top, h.top);
        out.width = right - out.left;
        out.height = bottom - out.top;
    }
    return out;
}

// The small arrow marker standing at a place and pointing at its item.
inline ItemMarker arrow(int left, int top, ItemMarker::Points points = ItemMarker::Points::Down,
                        int width = 360, int height = 360) {
    ItemMarker m;
    m.kind = ItemMarker::Kind::Arrow;
    m.left = left;
    m.top = top;
    m.width = width;
    m.height = height;
    m.points = points;
    return m;
}

// A cut-out marker: the item itself, cut out of the scene at this rectangle (the picture glyph
// stands in where no scene is loaded).
inline ItemMarker cutout(int left, int top, int width, int height, const char* glyph) {
    ItemMarker m = arrow(left, top, ItemMarker::Points::Down, width, height);
    m.picture = s(glyph);
    return m;
}

}  // namespace tam::record
