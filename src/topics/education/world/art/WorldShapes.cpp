/*
 * Supplies the shapes that the world page and its sentence pictures ask for by name. The map's own
 * shapes come from the shared scene, and eight views are added that show the whole world with one
 * country or one region marked. A region is an outline used as a clip, so the marking follows the
 * coasts and not the rough outline.
 */
#include <QPainter>

#include "topics/education/world/World.h"
#include "topics/education/world/art/WorldArt.h"

namespace tam::content {

namespace {

using Region = std::vector<QPointF>;

// The parts of the world the sentences speak of, as longitude/latitude outlines that cut the
// land where the continents meet (the Urals, Suez, Panama).
const Region kNorthAmerica = {{-180, 90},   {-10, 90},    {-10, 78}, {-18, 70},
                              {-26, 65},    {-40, 59},    {-55, 30}, {-60, 13},
                              {-77.2, 8.7}, {-77.9, 7.2}, {-82, 5},  {-180, 5}};
// Shares three points with North America at Panama, from -82, 5 to -77.2, 8.7; move them in both.
const Region kSouthAmerica = {{-95, 5},  {-82, 5}, {-77.9, 7.2}, {-77.2, 8.7}, {-72, 12.7},
                              {-60, 13}, {-30, 5}, {-25, -60},   {-95, -60}};
const Region kAfrica = {{-26, 36},    {-5.5, 36}, {8, 38},    {11.5, 37.5}, {12, 36},
                        {15, 35},     {22, 34},   {28, 32.5}, {32.3, 31.5}, {32.6, 29.9},
                        {43.3, 12.6}, {51.5, 12}, {60, -10},  {60, -40},    {-26, -40}};
// Repeats Africa's points from 32.3, 31.5 to 51.5, 12, down Suez and the Red Sea.
const Region kAsia = {
    {180, 85},    {68, 85},   {66, 69},   {60, 65},     {59, 58},     {60, 52},     {52, 51.5},
    {51.5, 47},   {49, 46},   {47.5, 43}, {41.5, 42.5}, {41.5, 41.5}, {36, 42},     {29, 41.3},
    {26.5, 40.5}, {26, 39},   {27, 36.8}, {35, 35.5},   {34.2, 31.3}, {32.3, 31.5}, {32.6, 29.9},
    {43.3, 12.6}, {51.5, 12}, {60, -12},  {141, -12},   {141, 1},     {180, 1}};
const Region kArctic = {{-180, 66.56}, {180, 66.56}, {180, 90}, {-180, 90}};
const Region kAntarctic = {{-180, -60}, {180, -60}, {180, -90}, {-180, -90}};

const QColor kMarked(235, 90, 70);

// The whole world, the land inside a region marked.
void world(QPainter& p, const QRectF& r, const Region& region) {
    const MapScene& map = worldMap();
    const MapView v = paintMapView(p, r, map, QRectF(-180, -85, 360, 170), {});
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    // Set while the painter still uses the caller's coordinates; after the transform below, r
    // would be read as map coordinates.
    p.setClipRect(r);
    // The true combines this with the painter's present transform, so the picture keeps its place
    // on the page.
    p.setTransform(v.toRect, true);
    // Intersecting keeps the limit to r. Russia is filled whole below, yet for Asia only its part
    // beyond the Urals shows.
    p.setClipPath(map.region({region}), Qt::IntersectClip);
    p.setPen(Qt::NoPen);
    p.setBrush(kMarked);
    // The countries that are items are not part of the other land, so both must be filled to cover
    // a continent.
    p.drawPath(map.otherLand());
    for (const MapCountry& c : map.spec().countries) p.drawPath(map.country(c.item));
    p.restore();
}

// One country marked on the whole world.
void country(QPainter& p, const QRectF& r, int item) {
    paintMapView(p, r, worldMap(), QRectF(-180, -85, 360, 170), {{item, kMarked}});
}

}  // namespace

ShapeTable worldShapes() {
    ShapeTable t = mapShapes(worldMap(), QStringLiteral("world:"));
    const auto view = [&t](const char* name, std::function<void(QPainter&, const QRectF&)> f) {
        // Holds f by value, since the shape is called long after view is gone.
        t[QString::fromLatin1(name)] = [f](QPainter& p, const QRectF& r, const QColor&) {
            f(p, r);
        };
    };
    // The function world() does not get in the way here: before :: only namespaces and types are
    // looked up.
    view("world:view:australia",
         [](QPainter& p, const QRectF& r) { country(p, r, world::Australia); });
    view("world:view:china", [](QPainter& p, const QRectF& r) { country(p, r, world::China); });
    view("world:view:arctic", [](QPainter& p, const QRectF& r) { world(p, r, kArctic); });
    view("world:view:antarctic", [](QPainter& p, const QRectF& r) { world(p, r, kAntarctic); });
    view("world:view:africa", [](QPainter& p, const QRectF& r) { world(p, r, kAfrica); });
    view("world:view:southamerica",
         [](QPainter& p, const QRectF& r) { world(p, r, kSouthAmerica); });
    view("world:view:northamerica",
         [](QPainter& p, const QRectF& r) { world(p, r, kNorthAmerica); });
    view("world:view:asia", [](QPainter& p, const QRectF& r) { world(p, r, kAsia); });
    return t;
}

}  // namespace tam::content
