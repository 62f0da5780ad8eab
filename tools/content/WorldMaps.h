#pragma once

#include <QColor>
#include <QPainterPath>
#include <QPointF>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QTransform>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "content/kit/ShapeKit.h"
#include "engine/TopicDefinition.h"

namespace tam::content {

// Country outlines read from a world-atlas TopoJSON file (Natural Earth): rings of
// longitude/latitude points, the first ring of each polygon its outline, the others its holes.
struct AtlasCountry {
    QString name;
    std::vector<std::vector<std::vector<QPointF>>> polygons;
};

// Reads a TopoJSON file of world-atlas ("countries-50m.json"); empty with `error` set when the
// file is missing or not TopoJSON.
std::vector<AtlasCountry> readAtlas(const QString& file, QString* error = nullptr);
// The path of a world-atlas file in the folder the build was given.
QString atlasPath(const QString& name);

// A sea or ocean: the water inside a region of longitude/latitude points.
struct MapSea {
    std::vector<int> hotSpots;                  // the first is its own; the rest are its aliases
    // Lon/lat polygons holding its water; none: the water of its fixed hot spot.
    std::vector<std::vector<QPointF>> regions;
    QRect fixed;  // twips: a hot spot the page gives (empty: derived)
};

// A country the page names, drawn from one or more atlas countries.
struct MapCountry {
    int item;
    QStringList atlasNames;
    std::vector<int> hotSpots;  // the item's own hot spot first, then its aliases
    bool arrow = true;          // whether it has an arrow marker
};

// A part of one atlas country that the map gives to another: the polygon of `from` whose
// outline holds the longitude/latitude point `inside` (where the atlas draws the line that is
// held in fact rather than the one recognised).
struct MovedPart {
    QString from;
    QString to;
    QPointF inside;
};

// One map page: which data, how it is projected into the scene, and what it names.
struct MapSpec {
    QString atlasFile;
    QRect frame;                                             // twips of the scene the map fills
    std::function<QPointF(double lon, double lat)> project;  // to twips inside the frame
    std::vector<MovedPart> movedParts;
    std::vector<MapCountry> countries;
    // Each named country's capital, by item (longitude, latitude): the pointer on it names the
    // country even where the outline's coast passes by it.
    std::map<int, QPointF> capitals;
    std::vector<int> silentHotSpots;  // share out the lands the page does not name
    std::vector<MapSea> seas;         // the first one on top where their regions overlap
    QRect buttonArea;                 // twips: no hot spot or marker may reach it
};

// What a map shows at one pixel (15 twips) of its frame.
struct MapPlace {
    enum class Kind { Water, OtherLand, Country, Sea };
    Kind kind = Kind::Water;
    int id = -1;  // Country: the item; Sea: its index in MapSpec::seas; else -1
};

// Projections, each fitted so that a longitude/latitude box fills the frame's width or height
// and stands centred in it.
std::function<QPointF(double, double)> conicProjection(QRect frame, double lon0, double lat0,
                                                       double lat1, double lat2, QRectF box);
std::function<QPointF(double, double)> millerProjection(QRect frame, double topLat);

// The drawn map of a page: its countries as paths in twips inside the frame.
class MapScene {
  public:
    explicit MapScene(const MapSpec& spec);

    const MapSpec& spec() const { return spec_; }
    bool loaded() const { return loaded_; }
    QString error() const { return error_; }
    // A named country by item (empty when unknown), every land the page does not name, and a
    // longitude/latitude region, all in twips inside the frame.
    const QPainterPath& country(int item) const;
    const QPainterPath& otherLand() const { return otherLand_; }
    QPainterPath region(const std::vector<std::vector<QPointF>>& lonLat) const;
    // A fill colour for each named country, neighbours told apart.
    QColor colourOf(int item) const;

    // The hot spots derived from the outlines, in stacking order (the top one first), and an
    // arrow marker for each country that has one, pointing into it; both in scene twips.
    std::vector<HotSpot> hotSpots() const;
    std::map<int, ItemMarker> arrows() const;

    // The frame in pixels, what each pixel shows (a sea: its own water, below the seas before
    // it), and the pixel a longitude/latitude point falls on.
    QSize pixelSize() const;
    MapPlace placeAt(int x, int y) const;
    QPoint pixelOf(double lon, double lat) const;
    // The hot spot the page takes each pixel as (-1: none), row by row: a named country's or
    // sea's pixels are one of its own hot spots (the smallest whose rectangle holds the pixel,
    // else the nearest), the other lands are shared out among the silent hot spots. The map
    // page's record holds it as its hit map.
    const std::vector<int>& hitCells() const;

    // Paints the page's map parts into a rectangle that stands for the frame.
    void paintCountry(QPainter& p, const QRectF& r, int item, const QColor& c) const;
    void paintOtherLand(QPainter& p, const QRectF& r) const;

  private:
    struct Derived;
    const Derived& derived() const;

    MapSpec spec_;
    bool loaded_ = false;
    QString error_;
    std::map<int, QPainterPath> countries_;
    QPainterPath otherLand_;
    mutable std::shared_ptr<Derived> derived_;
};

// A part of a map drawn into a rectangle (a sentence picture): the water, every land, the
// countries `marked` in their colours and all others in a plain land colour; `at` gives where a
// longitude/latitude point is drawn.
struct MapView {
    QTransform toRect;  // from the map's twips to the rectangle
    QPointF at(const MapScene& map, double lon, double lat) const {
        return toRect.map(map.spec().project(lon, lat));
    }
};
MapView paintMapView(QPainter& p, const QRectF& r, const MapScene& map, QRectF lonLatBox,
                     const std::map<int, QColor>& marked);
// A bold arrow from one point to another, for the pictures that say which way a place lies.
void paintMapArrow(QPainter& p, QPointF from, QPointF to, const QColor& c, qreal width);

// The shapes that draw a map page's parts: prefix + "land", prefix + item number.
ShapeTable mapShapes(const MapScene& map, const QString& prefix);

}  // namespace tam::content
