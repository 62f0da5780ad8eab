/*
 * Turns a TopoJSON world atlas into a clickable, paintable map. readAtlas() stitches shared border
 * arcs into longitude/latitude rings, and MapScene projects these into one painter path for each
 * named country and one for the remaining land. On first need, derived() rasterises the paths into
 * an ownership grid and works out hot spots, click targets, arrows and colours from it; the
 * accessors read that cached result. The projections and paths use twips measured from the frame's
 * top-left corner, while the grid uses whole pixels from the same corner. The painting functions
 * at the end need only the paths, not the grid.
 */
#include "content/WorldMaps.h"

#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <set>

#include "platform/twips.h"

namespace tam::content {

namespace {

using Ring = std::vector<QPointF>;

// The arcs of the file, decoded: quantized positions are delta-encoded, then scaled.
std::vector<Ring> decodeArcs(const QJsonObject& topo) {
    // Without a two-element scale and translate the positions are taken as absolute coordinates.
    // With them each position is a step from the one before, so the sum restarts at zero for every
    // arc. With scale 0.01 and translate -180, x steps of 100 and 5 give longitudes -179 and
    // -178.95.
    const QJsonObject transform = topo.value(QStringLiteral("transform")).toObject();
    const QJsonArray scale = transform.value(QStringLiteral("scale")).toArray();
    const QJsonArray translate = transform.value(QStringLiteral("translate")).toArray();
    const bool quantized = scale.size() == 2 && translate.size() == 2;
    const double sx = quantized ? scale[0].toDouble() : 1, sy = quantized ? scale[1].toDouble() : 1;
    const double tx = quantized ? translate[0].toDouble() : 0;
    const double ty = quantized ? translate[1].toDouble() : 0;
    std::vector<Ring> arcs;
    for (const QJsonValue& a : topo.value(QStringLiteral("arcs")).toArray()) {
        Ring ring;
        double x = 0, y = 0;
        for (const QJsonValue& pos : a.toArray()) {
            const QJsonArray xy = pos.toArray();
            if (quantized) {
                // The running sum stays in the file's integer units and is scaled only when
                // stored, so rounding errors do not pile up along a long arc.
                x += xy[0].toDouble();
                y += xy[1].toDouble();
                ring.emplace_back(x * sx + tx, y * sy + ty);
            } else {
                ring.emplace_back(xy[0].toDouble(), xy[1].toDouble());
            }
        }
        arcs.push_back(std::move(ring));
    }
    return arcs;
}

// Joins arcs end to end into one ring. A negative index names an arc walked backwards, counted by
// bitwise complement: -1 is arc 0 reversed, -3 is arc 2 reversed. Indices past the end of the arc
// list are skipped.
Ring ringOf(const QJsonArray& arcIndices, const std::vector<Ring>& arcs) {
    Ring ring;
    for (const QJsonValue& v : arcIndices) {
        const int i = v.toInt();
        const int index = i >= 0 ? i : ~i;
        if (index < 0 || index >= static_cast<int>(arcs.size())) continue;
        // A copy, because neighbouring countries use the same arc in opposite directions and the
        // reversal must not reach the shared list.
        Ring arc = arcs[static_cast<size_t>(index)];
        if (i < 0) std::reverse(arc.begin(), arc.end());
        // Consecutive arcs share their joining point.
        ring.insert(ring.end(), ring.empty() ? arc.begin() : arc.begin() + 1, arc.end());
    }
    // Quantizing turns +180 into -180 on rings that touch the date line from the east side
    // (Russia, Fiji, Antarctica): put those points back beside their neighbours.
    const size_t n = ring.size();
    // The ring is changed in place, so in a run of points at -180 each corrected point becomes the
    // positive neighbour of the next, and the correction travels along the run. A point with no
    // neighbour east of Greenwich stays at -180.
    for (size_t k = 0; k < n; ++k) {
        if (ring[k].x() > -180 + 1e-9) continue;
        const double before = ring[(k + n - 1) % n].x(), after = ring[(k + 1) % n].x();
        if (before > 0 || after > 0) ring[k].setX(180);
    }
    // A ring that reaches over the date line from the east (Russia's far east) is kept in one
    // piece: its few points west of the line go on past 180, off the map's east edge.
    bool farEast = false, westBeyondLine = false, westNear = false;
    // Runs after the points at the line have been put back, so those count as far east here. A
    // ring with points at 170, 179, -179 and -170 ends up at 170, 179, 181 and 190. One with a
    // point from -160 up to 0 is left alone, since it reaches well into the western half and
    // shifting it would tear it apart.
    for (const QPointF& pt : ring) {
        if (pt.x() > 160) farEast = true;
        if (pt.x() < 0) (pt.x() < -160 ? westBeyondLine : westNear) = true;
    }
    if (farEast && westBeyondLine && !westNear)
        for (QPointF& pt : ring)
            if (pt.x() < 0) pt.setX(pt.x() + 360);
    return ring;
}

}  // namespace

// Returns an empty list exactly when reading fails, with the reason in `error`, which may be null.
// Each geometry gives one country, even if it has another type than the two handled below; such a
// country simply has no polygons.
std::vector<AtlasCountry> readAtlas(const QString& file, QString* error) {
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly)) {
        if (error) *error = QStringLiteral("cannot read %1").arg(file);
        return {};
    }
    // Text that is not valid JSON gives an empty object here, so it is caught by the type check
    // below and needs no test of its own.
    const QJsonObject topo = QJsonDocument::fromJson(f.readAll()).object();
    const QJsonArray geometries = topo.value(QStringLiteral("objects"))
                                      .toObject()
                                      .value(QStringLiteral("countries"))
                                      .toObject()
                                      .value(QStringLiteral("geometries"))
                                      .toArray();
    if (topo.value(QStringLiteral("type")).toString() != QLatin1String("Topology") ||
        geometries.isEmpty()) {
        if (error) *error = QStringLiteral("%1 holds no TopoJSON countries").arg(file);
        return {};
    }
    const std::vector<Ring> arcs = decodeArcs(topo);
    std::vector<AtlasCountry> countries;
    for (const QJsonValue& g : geometries) {
        const QJsonObject geo = g.toObject();
        AtlasCountry c;
        c.name = geo.value(QStringLiteral("properties"))
                     .toObject()
                     .value(QStringLiteral("name"))
                     .toString();
        const QString type = geo.value(QStringLiteral("type")).toString();
        const QJsonArray parts = geo.value(QStringLiteral("arcs")).toArray();
        // A polygon is a list of rings, the outer one first and its holes after it. A Polygon
        // geometry holds one such list and a MultiPolygon a list of them, so both go through this
        // one function.
        auto polygon = [&](const QJsonArray& rings) {
            std::vector<Ring> p;
            for (const QJsonValue& r : rings) p.push_back(ringOf(r.toArray(), arcs));
            c.polygons.push_back(std::move(p));
        };
        if (type == QLatin1String("Polygon"))
            polygon(parts);
        else if (type == QLatin1String("MultiPolygon"))
            for (const QJsonValue& p : parts) polygon(p.toArray());
        countries.push_back(std::move(c));
    }
    return countries;
}

// The directory is fixed when the program is built: the macro has to expand to a string literal,
// as it is pasted together with the slash.
QString atlasPath(const QString& name) {
    return QStringLiteral(TAMBERLIN_WORLD_ATLAS_DIR "/") + name;
}

namespace {

// Fits a projection's raw plane (y up) so that the points sampled round a box fill the frame.
std::function<QPointF(double, double)> fitted(QRect frame, QRectF box,
                                              std::function<QPointF(double, double)> raw) {
    // The edges are sampled at 101 points each, not just at the corners, because a projection can
    // bend a straight edge outwards, and its extreme then lies somewhere along the side.
    double x0 = 1e300, x1 = -1e300, y0 = 1e300, y1 = -1e300;
    for (int k = 0; k <= 100; ++k) {
        const double t = k / 100.0;
        for (QPointF ll : {QPointF(box.left() + t * box.width(), box.top()),
                           QPointF(box.left() + t * box.width(), box.bottom()),
                           QPointF(box.left(), box.top() + t * box.height()),
                           QPointF(box.right(), box.top() + t * box.height())}) {
            const QPointF p = raw(ll.x(), ll.y());
            x0 = std::min(x0, p.x());
            x1 = std::max(x1, p.x());
            y0 = std::min(y0, p.y());
            y1 = std::max(y1, p.y());
        }
    }
    // The smaller ratio is used on both axes, so the whole box fits and shapes are not stretched.
    // The projected box must have some width and height, as both are divisors.
    const double scale = std::min(frame.width() / (x1 - x0), frame.height() / (y1 - y0));
    const double cx = (x0 + x1) / 2, cy = (y0 + y1) / 2;
    const double w = frame.width(), h = frame.height();
    // The result is measured from the frame's own corner, whatever the frame's position, and y is
    // flipped because the scene counts downwards. For a 1000 by 500 frame and a plane 2 by 2
    // units, the scale is 250: the plane's centre lands on (500, 250) and a point one unit above
    // it on (500, 0). Everything is captured by value, so the function can outlive this call.
    return [=](double lon, double lat) {
        const QPointF p = raw(lon, lat);
        return QPointF(w / 2 + (p.x() - cx) * scale, h / 2 - (p.y() - cy) * scale);
    };
}

constexpr double kRad = M_PI / 180.0;

}  // namespace

// lat1 and lat2 are the latitudes where the cone meets the globe, and lon0, lat0 is the raw
// plane's origin. The two latitudes must differ and must not mirror each other across the equator,
// or n comes out as 0/0 or as 0, which F then divides by.
std::function<QPointF(double, double)> conicProjection(QRect frame, double lon0, double lat0,
                                                       double lat1, double lat2, QRectF box) {
    // Lambert's conformal conic: shapes stay true across the middle latitudes.
    const double p1 = lat1 * kRad, p2 = lat2 * kRad;
    const double n = std::log(std::cos(p1) / std::cos(p2)) /
                     std::log(std::tan(M_PI / 4 + p2 / 2) / std::tan(M_PI / 4 + p1 / 2));
    const double F = std::cos(p1) * std::pow(std::tan(M_PI / 4 + p1 / 2), n) / n;
    const double rho0 = F / std::pow(std::tan(M_PI / 4 + lat0 * kRad / 2), n);
    auto raw = [=](double lon, double lat) {
        // At a pole the tangent reaches zero or grows without bound, and the radius with it would
        // stop being a usable number; stopping a tenth of a degree short keeps it finite.
        const double phi = std::clamp(lat, -89.9, 89.9) * kRad;
        const double rho = F / std::pow(std::tan(M_PI / 4 + phi / 2), n);
        // Meridians fan out by n times their distance from lon0: with n at 0.7, ten degrees of
        // longitude turn by seven. Longitudes are not wrapped, so the points that ringOf() moves
        // past 180 carry on smoothly from their neighbours.
        const double theta = n * (lon - lon0) * kRad;
        return QPointF(rho * std::sin(theta), rho0 - rho * std::cos(theta));
    };
    return fitted(frame, box, raw);
}

// The frame's width alone sets the scale, and topLat lands on y = 0; how far south the map reaches
// follows from the frame's height. For a width of 7200, each degree of longitude is 20 units:
// longitude 0 falls on 3600, and 190 on 7400, beyond the east edge.
std::function<QPointF(double, double)> millerProjection(QRect frame, double topLat) {
    // Miller's cylindrical: the poles stay finite, so Antarctica shows whole along the bottom.
    auto y = [](double lat) { return 1.25 * std::log(std::tan(M_PI / 4 + 0.4 * lat * kRad)); };
    const double scale = frame.width() / (2 * M_PI);
    const double top = y(topLat);
    return [=](double lon, double lat) {
        return QPointF((lon + 180) * kRad * scale, (top - y(lat)) * scale);
    };
}

// ---------------------------------------------------------------------------------------------

namespace {

// Projects polygons into one path. The odd-even rule makes inner rings into holes whichever way
// round they run, so ring direction does not matter.
QPainterPath pathOf(const std::vector<std::vector<Ring>>& polygons,
                    const std::function<QPointF(double, double)>& project, QRectF keep) {
    QPainterPath path;
    path.setFillRule(Qt::OddEvenFill);
    for (const auto& polygon : polygons) {
        // Each polygon is built separately so that it can be kept or dropped as a whole, together
        // with its holes. A country may thus lose a distant island and keep its mainland.
        QPainterPath part;
        for (const Ring& ring : polygon) {
            if (ring.size() < 3) continue;
            QPolygonF poly;
            poly.reserve(static_cast<qsizetype>(ring.size()));
            for (QPointF ll : ring) poly << project(ll.x(), ll.y());
            part.addPolygon(poly);
            // addPolygon() leaves the outline open; closing it lets the border be stroked along
            // the last edge too and starts the next ring afresh.
            part.closeSubpath();
        }
        // Parts far off the map (overseas lands) are left out.
        if (part.boundingRect().intersects(keep)) path.addPath(part);
    }
    return path;
}

// Both codes are negative so that `>= 0` is enough to tell a named country from everything else.
// Item numbers must therefore start at 0 or above.
constexpr int kWater = -1;
constexpr int kOtherLand = -2;

// Even-odd test with a ray running towards greater x: each edge crossed to the right of the point
// flips the answer. In a square from 0 to 10, a ray from (5, 5) crosses only the side at x = 10,
// so the point is inside. An empty ring holds nothing.
bool ringHolds(const Ring& ring, QPointF pt) {
    bool in = false;
    for (size_t k = 0, j = ring.size() - 1; k < ring.size(); j = k++) {
        const QPointF a = ring[k], b = ring[j];
        // The uneven comparison counts a corner shared by two edges just once when the ray passes
        // through it, and skips horizontal edges, which would make the division below divide by
        // zero.
        if ((a.y() > pt.y()) != (b.y() > pt.y()) &&
            pt.x() < (b.x() - a.x()) * (pt.y() - a.y()) / (b.y() - a.y()) + a.x())
            in = !in;
    }
    return in;
}

// Gives the polygon of one atlas country that holds a point to another; false when none does.
bool movePart(std::vector<AtlasCountry>& atlas, const MovedPart& m) {
    // Both countries are looked up before anything changes, so a wrong name leaves the atlas as it
    // was.
    AtlasCountry* from = nullptr;
    AtlasCountry* to = nullptr;
    for (AtlasCountry& c : atlas) {
        if (c.name == m.from) from = &c;
        if (c.name == m.to) to = &c;
    }
    if (!from || !to) return false;
    for (auto it = from->polygons.begin(); it != from->polygons.end(); ++it) {
        // Only the outer ring is tested, so a point in a hole counts as inside too. The point is
        // compared with the degrees that ringOf() leaves: for a ring carried over the date line it
        // has to be given beyond 180.
        if (it->empty() || it->front().size() < 3 || !ringHolds(it->front(), m.inside)) continue;
        to->polygons.push_back(std::move(*it));
        // Erasing ends the use of the iterator, and only one polygon moves per entry, so the
        // function returns at once.
        from->polygons.erase(it);
        return true;
    }
    return false;
}

}  // namespace

// Builds the paths in dependent steps: read, move parts between countries, then project. An early
// return leaves a message in error_ and does not reach the line that sets loaded_. The grid is not
// computed here but on first use, by derived().
MapScene::MapScene(const MapSpec& spec) : spec_(spec) {
    std::vector<AtlasCountry> atlas = readAtlas(spec.atlasFile, &error_);
    if (atlas.empty()) return;
    for (const MovedPart& m : spec.movedParts)
        if (!movePart(atlas, m)) {
            error_ = QStringLiteral("%1: %2 has no part at %3, %4 to give to %5")
                         .arg(spec.atlasFile, m.from)
                         .arg(m.inside.x())
                         .arg(m.inside.y())
                         .arg(m.to);
            return;
        }
    // The frame with a margin of 2000 twips on each side. Land just outside is kept, so a coast
    // that crosses the edge is not cut short.
    const QRectF keep =
        QRectF(0, 0, spec.frame.width(), spec.frame.height()).adjusted(-2000, -2000, 2000, 2000);
    // The map points into `atlas`, which must not grow or shrink from here on; this is why the
    // parts were moved first.
    std::map<QString, const AtlasCountry*> byName;
    for (const AtlasCountry& c : atlas) byName[c.name] = &c;
    QStringList named;
    for (const MapCountry& c : spec.countries) {
        QPainterPath path;
        path.setFillRule(Qt::OddEvenFill);
        // One item can combine several atlas countries into a single path. Their names are also
        // collected, since whatever is not collected becomes other land below. An unknown name
        // stops the loading, so a spelling that differs from the atlas does not pass unnoticed.
        for (const QString& n : c.atlasNames) {
            auto it = byName.find(n);
            if (it == byName.end()) {
                error_ = QStringLiteral("%1 has no country %2").arg(spec.atlasFile, n);
                return;
            }
            path.addPath(pathOf(it->second->polygons, spec.project, keep));
            named << n;
        }
        countries_[c.item] = path;
    }
    otherLand_.setFillRule(Qt::OddEvenFill);
    for (const AtlasCountry& c : atlas)
        if (!named.contains(c.name)) otherLand_.addPath(pathOf(c.polygons, spec.project, keep));
    loaded_ = true;
}

// An unknown item gives a shared empty path, so callers can draw or test the result without
// checking first.
const QPainterPath& MapScene::country(int item) const {
    static const QPainterPath none;
    auto it = countries_.find(item);
    return it == countries_.end() ? none : it->second;
}

// Turns corner lists in degrees into a path in scene twips. No lists at all means the whole frame,
// which lets a sea without a region of its own take whatever water is left.
QPainterPath MapScene::region(const std::vector<std::vector<QPointF>>& lonLat) const {
    QPainterPath path;
    if (lonLat.empty()) {
        path.addRect(QRectF(0, 0, spec_.frame.width(), spec_.frame.height()));
        return path;
    }
    for (const auto& corners : lonLat) {
        // Densified, so that straight edges in longitude and latitude follow the projection.
        QPolygonF poly;
        // Each side contributes 20 points, from its first corner up to but not including its
        // second, which the next side supplies. Four corners thus give 80 points, and the modulo
        // joins the last corner to the first.
        for (size_t k = 0; k < corners.size(); ++k) {
            const QPointF a = corners[k], b = corners[(k + 1) % corners.size()];
            for (int s = 0; s < 20; ++s) {
                const QPointF ll = a + (b - a) * (s / 20.0);
                poly << spec_.project(ll.x(), ll.y());
            }
        }
        path.addPolygon(poly);
        path.closeSubpath();
    }
    return path;
}

// ---------------------------------------------------------------------------------------------
// Deriving the hot spots: on a grid of scene pixels, each country's rectangles are chosen to
// take in as much of the country as no hot spot above has taken, while taking little of the
// countries below; the smallest countries stack on top.

struct MapScene::Derived {
    // The per-pixel tables below run row by row, with pixel (x, y) at y * width + x.
    int width = 0, height = 0;  // pixels of the frame
    std::vector<int> owner;     // by pixel: item, kWater or kOtherLand
    std::vector<int> sea;       // by pixel: the index of the sea whose own water it is, or -1
    std::vector<int> hits;      // by pixel: the hot spot the page takes it as, or -1
    // In stacking order, topmost first: countries from the smallest up, then the silent spots,
    // then the seas.
    std::vector<HotSpot> spots;
    // By item, and only for countries that ask for an arrow and have room for one.
    std::map<int, ItemMarker> arrows;
    std::map<int, QColor> colours;
};

namespace {

// Sums over rectangles of a grid of counts.
class Integral {
  public:
    // One extra row and column of zeros stand before the grid, so a rectangle touching the top or
    // left edge needs no special case in sum().
    Integral(int w, int h) : w_(w), s_(static_cast<size_t>(w + 1) * (h + 1), 0) {}
    template <class F>
    void fill(int h, F value) {
        // Each entry becomes the total of everything above and to the left of it: the entry
        // overhead plus the current row so far. It has to run before sum(), with no more rows than
        // the constructor was given.
        for (int y = 0; y < h; ++y) {
            long row = 0;
            for (int x = 0; x < w_; ++x) {
                row += value(x, y);
                at(x + 1, y + 1) = at(x + 1, y) + row;
            }
        }
    }
    // Over x0 <= x < x1, y0 <= y < y1.
    long sum(int x0, int y0, int x1, int y1) const {
        // Takes the large corner total, removes the strips to the left and above, and adds back
        // the corner removed twice. In a 3 by 3 grid of ones, the sum from (1, 1) to (3, 3) is 9 -
        // 3 - 3 + 1 = 4. The cost is the same for every size of rectangle.
        return get(x1, y1) - get(x0, y1) - get(x1, y0) + get(x0, y0);
    }

  private:
    long& at(int x, int y) { return s_[static_cast<size_t>(y) * (w_ + 1) + x]; }
    long get(int x, int y) const { return s_[static_cast<size_t>(y) * (w_ + 1) + x]; }
    int w_;
    std::vector<long> s_;
};

// An empty rectangle means that no candidate qualified. The starting score lies far below real
// ones, so even a candidate with a negative score replaces it.
struct Pick {
    QRect r;  // pixels
    double score = -1e300;
};

// What one rectangle is chosen for: the pixels it should take (target), the pixels it must not
// take from what lies below (penalised), and how much of it the target must fill.
struct Goal {
    std::function<bool(int)> target;     // by pixel index
    std::function<bool(int)> penalised;  // by pixel index
    // What one penalised pixel costs, against the one point that a fresh target pixel earns.
    double penalty = 1.5;
    // A share of the rectangle's area, from 0 to 1.
    double minFill = 0.35;
};

// Tries rectangles between the lines of a coarse grid and returns the best one in pixels, or an
// empty one if `bounds` lies outside `allowed` or no candidate is filled enough. `claimed` marks
// pixels already under a chosen hot spot; the caller updates it between calls.
Pick bestRect(int w, int h, const std::vector<char>& claimed, const Goal& goal, QRect bounds,
              QRect allowed) {
    Integral fresh(w, h), all(w, h), bad(w, h);
    // Claimed pixels earn nothing and cost nothing, because a hot spot higher in the stack already
    // covers them. `all` ignores claims, as it serves the fill test and not the score.
    fresh.fill(h, [&](int x, int y) {
        const int i = y * w + x;
        return goal.target(i) && !claimed[static_cast<size_t>(i)] ? 1 : 0;
    });
    all.fill(h, [&](int x, int y) { return goal.target(y * w + x) ? 1 : 0; });
    bad.fill(h, [&](int x, int y) {
        const int i = y * w + x;
        return goal.penalised(i) && !claimed[static_cast<size_t>(i)] ? 1 : 0;
    });
    bounds &= allowed;
    Pick best;
    if (bounds.isEmpty()) return best;
    // Rounded up so that the longer side is cut into at most 40 steps: 100 pixels give a step of
    // 3, 30 pixels a step of 1. With at most 41 lines each way there are no more than 820 by 820
    // rectangles to try, however large the country.
    const int step = std::max(1, (std::max(bounds.width(), bounds.height()) + 39) / 40);
    std::vector<int> xs, ys;
    for (int x = bounds.left(); x <= bounds.right() + 1; x += step) xs.push_back(x);
    // The far edge is added when the steps miss it, or the last columns could not be reached. The
    // coordinates are exclusive ends, hence the + 1 on QRect's inclusive right side.
    if (xs.back() != bounds.right() + 1) xs.push_back(bounds.right() + 1);
    for (int y = bounds.top(); y <= bounds.bottom() + 1; y += step) ys.push_back(y);
    if (ys.back() != bounds.bottom() + 1) ys.push_back(bounds.bottom() + 1);
    for (size_t a = 0; a < xs.size(); ++a)
        for (size_t b = a + 1; b < xs.size(); ++b)
            for (size_t c = 0; c < ys.size(); ++c)
                for (size_t d = c + 1; d < ys.size(); ++d) {
                    const int x0 = xs[a], x1 = xs[b], y0 = ys[c], y1 = ys[d];
                    const long area = long(x1 - x0) * (y1 - y0);
                    if (x1 - x0 < 2 || y1 - y0 < 2) continue;
                    const long mine = all.sum(x0, y0, x1, y1);
                    // Claimed target pixels count towards the fill, so a country partly covered by
                    // a smaller one can still have a rectangle around both.
                    if (mine < goal.minFill * area) continue;
                    // The small charge for area decides between rectangles that catch the same
                    // pixels, in favour of the tighter one. A 10 by 10 candidate with 60 fresh
                    // pixels and 10 penalised ones at 1.5 scores 60 - 15 - 2 = 43.
                    const double score = fresh.sum(x0, y0, x1, y1) -
                                         goal.penalty * bad.sum(x0, y0, x1, y1) - 0.02 * area;
                    if (score > best.score) best = {QRect(x0, y0, x1 - x0, y1 - y0), score};
                }
    if (best.r.isEmpty()) return best;
    // Tightened to the target inside it, so that the target spreads across the whole of it.
    QRect tight;
    // The winner holds at least one target pixel as long as minFill is above zero, so the
    // tightened rectangle cannot come out empty.
    for (int y = best.r.top(); y <= best.r.bottom(); ++y)
        for (int x = best.r.left(); x <= best.r.right(); ++x)
            if (goal.target(y * w + x)) tight |= QRect(x, y, 1, 1);
    best.r = tight;
    return best;
}

// Compares squared distances, which order the same way as the real ones. Ties go to the earlier
// centre, and an empty list gives 0, so the caller must check for that before using the index.
int nearestCentre(const std::vector<QPointF>& centres, QPointF p) {
    int best = 0;
    double bestD = 1e300;
    for (size_t c = 0; c < centres.size(); ++c) {
        const QPointF d = p - centres[c];
        const double dd = d.x() * d.x() + d.y() * d.y();
        if (dd < bestD) {
            bestD = dd;
            best = static_cast<int>(c);
        }
    }
    return best;
}

// The centres of k groups of points, each point nearest to its own group's centre (k-means
// from seeds spread as far apart as they go; the same groups every run).
std::vector<QPointF> groupCentres(const std::vector<QPointF>& pts, int k) {
    std::vector<QPointF> centres;
    if (pts.empty() || k <= 0) return centres;
    centres.push_back(pts.front());
    // For each point, the squared distance to the closest seed so far. Only the newest seed has to
    // be compared in each round, as the older ones are already accounted for.
    std::vector<double> dist(pts.size(), 1e300);
    while (static_cast<int>(centres.size()) < k) {
        size_t far = 0;
        for (size_t i = 0; i < pts.size(); ++i) {
            const QPointF d = pts[i] - centres.back();
            dist[i] = std::min(dist[i], d.x() * d.x() + d.y() * d.y());
            if (dist[i] > dist[far]) far = i;
        }
        // With fewer distinct points than groups, a point is chosen again. The list still ends up
        // with exactly k entries, which callers rely on to pair centres with hot spots.
        centres.push_back(pts[far]);
    }
    // A fixed number of rounds keeps the time bounded; the groups need not have settled
    // completely.
    for (int round = 0; round < 12; ++round) {
        std::vector<QPointF> sum(centres.size(), QPointF());
        std::vector<long> n(centres.size(), 0);
        for (const QPointF& pt : pts) {
            const auto g = static_cast<size_t>(nearestCentre(centres, pt));
            sum[g] += pt;
            ++n[g];
        }
        // A group that attracted no points keeps its centre, which also avoids dividing by zero.
        for (size_t c = 0; c < centres.size(); ++c)
            if (n[c] > 0) centres[c] = sum[c] / double(n[c]);
    }
    return centres;
}

// Bounding box of the target pixels, or a null rectangle when there are none. Each row adds one
// strip from its first to its last hit, so gaps within a row do not matter.
QRect boundsOf(int w, int h, const std::function<bool(int)>& target) {
    QRect box;
    for (int y = 0; y < h; ++y) {
        int first = -1, last = -1;
        for (int x = 0; x < w; ++x)
            if (target(y * w + x)) {
                if (first < 0) first = x;
                last = x;
            }
        if (first >= 0) box |= QRect(first, y, last - first + 1, 1);
    }
    return box;
}

}  // namespace

// Computes everything on the first call and returns the stored result afterwards. The steps build
// on each other: ownership, capitals, seas, hot spots, click targets and then arrows, so their
// order has to stay.
const MapScene::Derived& MapScene::derived() const {
    if (derived_) return *derived_;
    auto d = std::make_shared<Derived>();
    // Grid pixel (0, 0) is the frame's top-left corner, whereas hot spots are given in page
    // coordinates. The origin is subtracted on the way into the grid and added on the way out.
    const QPoint origin(toPixels(spec_.frame.left()), toPixels(spec_.frame.top()));
    // Whole pixels only, so that no hot spot reaches past the frame.
    const int w = spec_.frame.width() / kTwipsPerPixel, h = spec_.frame.height() / kTwipsPerPixel;
    d->width = w;
    d->height = h;
    d->owner.assign(static_cast<size_t>(w) * h, kWater);

    // The grid: each pixel's country, drawn as the scene draws it.
    {
        QImage grid(w, h, QImage::Format_RGB32);
        grid.fill(QColor(0, 0, 0));
        QPainter p(&grid);
        // Essential here, because the colours are codes: a blended edge pixel would be read as
        // some other country.
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setPen(Qt::NoPen);
        p.scale(1.0 / kTwipsPerPixel, 1.0 / kTwipsPerPixel);
        p.setBrush(QColor(0, 0, 1));
        p.drawPath(otherLand_);
        // Each country is painted in a colour that spells its number: item 5 becomes green 1, blue
        // 7, which reads back as 256 + 7 = 263, and 263 - 258 = 5. Blue has eight bits, so items
        // must lie between 0 and 253. Countries come after the other land and win where the two
        // overlap.
        for (const auto& [item, path] : countries_) {
            p.setBrush(QColor::fromRgb(0, 1, 2 + item));
            p.drawPath(path);
        }
        p.end();
        for (int y = 0; y < h; ++y) {
            const QRgb* row = reinterpret_cast<const QRgb*>(grid.constScanLine(y));
            for (int x = 0; x < w; ++x) {
                // Drops alpha and red, leaving green and blue as one number; 0 is the untouched
                // background.
                const int v = int(row[x] & 0xFFFF);
                d->owner[static_cast<size_t>(y) * w + x] = v == 0   ? kWater
                                                           : v == 1 ? kOtherLand
                                                                    : v - 258;
            }
        }
    }
    // A capital is its country's, with the water right round it, even where the drawn coast
    // runs past it (a town on the shore, pointed at a pixel off).
    for (const auto& [item, lonLat] : spec_.capitals) {
        const QPointF at = spec_.project(lonLat.x(), lonLat.y()) / kTwipsPerPixel;
        // Rounded down and not merely cut off, since a cast would pull a position just left of the
        // frame, such as -0.5, into column 0.
        const int cx = int(std::floor(at.x())), cy = int(std::floor(at.y()));
        for (int y = cy - 1; y <= cy + 1; ++y)
            for (int x = cx - 1; x <= cx + 1; ++x) {
                if (x < 0 || y < 0 || x >= w || y >= h) continue;
                int& o = d->owner[static_cast<size_t>(y) * w + x];
                // The capital's own pixel changes hands even if another country was drawn there.
                // The eight around it are taken only from water, so no neighbour loses land.
                if ((x == cx && y == cy) || o == kWater) o = item;
            }
    }
    const std::vector<int>& owner = d->owner;
    // Each sea's own water: what its region holds of the water no sea before it has taken.
    d->sea.assign(static_cast<size_t>(w) * h, -1);
    std::vector<std::vector<char>> seaInside;
    // The order of the seas matters: where regions overlap, the water belongs to the one listed
    // first. A broad sea therefore has to come after the small ones within it.
    for (size_t k = 0; k < spec_.seas.size(); ++k) {
        const MapSea& sea = spec_.seas[k];
        std::vector<char> inside(static_cast<size_t>(w) * h, 0);
        // A fixed rectangle without regions serves as the region itself. Otherwise the region is
        // drawn as a mask, which covers the whole frame when the sea has neither.
        if (!sea.fixed.isEmpty() && sea.regions.empty()) {
            const QRect r = QRect(toPixels(sea.fixed.left()) - origin.x(),
                                  toPixels(sea.fixed.top()) - origin.y(),
                                  toPixels(sea.fixed.width()), toPixels(sea.fixed.height())) &
                            QRect(0, 0, w, h);
            for (int y = r.top(); y <= r.bottom(); ++y)
                for (int x = r.left(); x <= r.right(); ++x) inside[static_cast<size_t>(y) * w + x] = 1;
        } else {
            QImage mask(w, h, QImage::Format_Grayscale8);
            mask.fill(0);
            {
                QPainter p(&mask);
                p.setRenderHint(QPainter::Antialiasing, false);
                p.setPen(Qt::NoPen);
                p.setBrush(QColor(255, 255, 255));
                p.scale(1.0 / kTwipsPerPixel, 1.0 / kTwipsPerPixel);
                p.drawPath(region(sea.regions));
            }
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x)
                    inside[static_cast<size_t>(y) * w + x] = mask.constScanLine(y)[x] > 127;
        }
        // Runs after the capitals were settled, so water handed to a capital does not count as
        // sea.
        for (size_t i = 0; i < inside.size(); ++i)
            if (inside[i] && owner[i] == kWater && d->sea[i] < 0) d->sea[i] = static_cast<int>(k);
        // Kept in the order of spec_.seas, because the hot spot step below finds each mask by the
        // sea's position.
        seaInside.push_back(std::move(inside));
    }
    auto own = [&owner](int item) {
        return [&owner, item](int i) { return owner[static_cast<size_t>(i)] == item; };
    };
    auto namedLand = [&owner](int i) { return owner[static_cast<size_t>(i)] >= 0; };
    const QRect buttons =
        spec_.buttonArea.isEmpty()
            ? QRect()
            : QRect(toPixels(spec_.buttonArea.left()) - origin.x(),
                    toPixels(spec_.buttonArea.top()) - origin.y(),
                    toPixels(spec_.buttonArea.width()), toPixels(spec_.buttonArea.height()));
    // Where a hot spot may lie: inside the frame, clear of the buttons' strip.
    QRect allowed(0, 0, w, h);
    if (!buttons.isEmpty()) {
        // A strip that starts at the top of the frame is taken as a column at the right, so hot
        // spots stay to the left of it; otherwise it is a band along the bottom and they stay
        // above it. The - 1 is there because QRect's right and bottom are inclusive.
        if (buttons.top() <= 0)
            allowed.setRight(std::min(allowed.right(), buttons.left() - 1));
        else
            allowed.setBottom(std::min(allowed.bottom(), buttons.top() - 1));
    }

    std::vector<char> claimed(static_cast<size_t>(w) * h, 0);
    // Writes without a bounds check, so the rectangle must already lie within the grid.
    auto claim = [&](const QRect& r) {
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x) claimed[static_cast<size_t>(y) * w + x] = 1;
    };
    auto toSpot = [&](int index, const QRect& r) {
        return HotSpot{index, toTwips(r.left() + origin.x()), toTwips(r.top() + origin.y()),
                       toTwips(r.width()), toTwips(r.height())};
    };

    // The countries, the smallest first.
    std::vector<std::pair<long, const MapCountry*>> bySize;
    for (const MapCountry& c : spec_.countries) {
        long n = 0;
        for (int v : owner)
            if (v == c.item) ++n;
        bySize.emplace_back(n, &c);
    }
    // Stable, so countries of equal size keep the order of the specification and the result is the
    // same on every run.
    std::stable_sort(bySize.begin(), bySize.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    // Small countries choose first and end up on top. A large neighbour chosen later may then
    // spread over them at no cost, since their claimed pixels are no longer penalised.
    for (const auto& [size, c] : bySize) {
        // Only other named countries are penalised. Water and unnamed land may be covered freely,
        // which leaves room for a generous rectangle round a small or ragged country.
        const Goal goal{own(c->item),
                        [&owner, item = c->item](int i) {
                            const int v = owner[static_cast<size_t>(i)];
                            return v >= 0 && v != item;
                        },
                        1.5, 0.35};
        const QRect bounds = boundsOf(w, h, goal.target);
        // With several hot spots, each claims its rectangle before the next is chosen, so the next
        // one is drawn to the part of the country that is still uncovered.
        for (int index : c->hotSpots) {
            Pick pick = bestRect(w, h, claimed, goal, bounds, allowed);
            if (pick.r.isEmpty()) {
                // Nothing of it is on the map: a token spot in its place, never on another.
                pick.r = QRect(bounds.center(), QSize(2, 2)) & allowed;
            }
            claim(pick.r);
            d->spots.push_back(toSpot(index, pick.r));
        }
    }

    // The seas, lowest; the silent hot spots go between them and the countries (below).
    const size_t seasFrom = d->spots.size();
    for (const MapSea& sea : spec_.seas) {
        // A fixed sea keeps its given rectangle in twips, without a round trip through pixels, and
        // uses just the first of its hot spots, so that list must not be empty.
        if (!sea.fixed.isEmpty()) {
            d->spots.push_back({sea.hotSpots.front(), sea.fixed.left(), sea.fixed.top(),
                                sea.fixed.width(), sea.fixed.height()});
            claim(QRect(toPixels(sea.fixed.left()) - origin.x(),
                        toPixels(sea.fixed.top()) - origin.y(), toPixels(sea.fixed.width()),
                        toPixels(sea.fixed.height())) &
                  QRect(0, 0, w, h));
            continue;
        }
        // The sea's position in the list is worked out from its address, which works because the
        // loop goes by reference over a vector's contiguous elements.
        const std::vector<char>& inside = seaInside[static_cast<size_t>(&sea - spec_.seas.data())];
        // Water within the region counts even where an earlier sea owns it; claimed water is
        // already left out of the score. A sea's rectangle must be at least half water, stricter
        // than for countries, while covering named land costs less.
        const Goal goal{[&owner, &inside](int i) {
                            return owner[static_cast<size_t>(i)] == kWater &&
                                   inside[static_cast<size_t>(i)];
                        },
                        namedLand, 1.0, 0.5};
        const QRect bounds = boundsOf(w, h, goal.target);
        for (int index : sea.hotSpots) {
            Pick pick = bestRect(w, h, claimed, goal, bounds, allowed);
            if (pick.r.isEmpty()) pick.r = QRect(bounds.center(), QSize(2, 2));
            claim(pick.r);
            d->spots.push_back(toSpot(index, pick.r));
        }
    }

    // The silent hot spots share out the lands the page does not name: as many groups of their
    // pixels as there are silent hot spots, each hot spot's rectangle round its group.
    std::vector<int> silentOf(static_cast<size_t>(w) * h, -1);
    if (!spec_.silentHotSpots.empty()) {
        // Only pixels where a hot spot may lie shape the groups, so land under the buttons does
        // not pull a centre towards it.
        std::vector<QPointF> pts;
        for (int y = allowed.top(); y <= allowed.bottom(); ++y)
            for (int x = allowed.left(); x <= allowed.right(); ++x)
                if (owner[static_cast<size_t>(y) * w + x] == kOtherLand) pts.emplace_back(x, y);
        const std::vector<QPointF> centres =
            groupCentres(pts, static_cast<int>(spec_.silentHotSpots.size()));
        std::map<int, QRect> boxes;
        // All unnamed land gets a silent spot here, including what lies under the buttons, but
        // only pixels in the allowed area widen a spot's rectangle.
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const size_t i = static_cast<size_t>(y) * w + x;
                if (owner[i] != kOtherLand || centres.empty()) continue;
                // When there is such land, groupCentres() returns as many centres as there are
                // silent spots, so a centre's position doubles as the position in that list.
                silentOf[i] = spec_.silentHotSpots[static_cast<size_t>(
                    nearestCentre(centres, QPointF(x, y)))];
                if (allowed.contains(x, y)) boxes[silentOf[i]] |= QRect(x, y, 1, 1);
            }
        std::vector<HotSpot> silent;
        // A spot whose group has no pixels in the allowed area still gets an entry, two by two
        // pixels in the frame's corner, so that every index appears in the table.
        for (int index : spec_.silentHotSpots)
            silent.push_back(toSpot(index, boxes[index].isEmpty() ? QRect(0, 0, 2, 2) : boxes[index]));
        // Above the seas in the table, as the page has always stacked them.
        d->spots.insert(d->spots.begin() + static_cast<long>(seasFrom), silent.begin(),
                        silent.end());
    }

    // Each pixel's hot spot: one of its place's own, the smallest whose rectangle holds it,
    // else the nearest.
    std::map<int, QRect> rectOf;
    // Converted back from twips, so that the fixed seas, which did not come from the grid, are
    // measured in the same way as the rest.
    for (const HotSpot& hs : d->spots)
        rectOf[hs.index] = QRect(toPixels(hs.left) - origin.x(), toPixels(hs.top) - origin.y(),
                                 toPixels(hs.width), toPixels(hs.height));
    // Returns the chosen hot spot's index, or -1 for an empty list. A bestGap of 0 marks that a
    // rectangle holding the pixel was found; it cannot arise otherwise, as a pixel outside a
    // rectangle is at least 1 away.
    auto pick = [&rectOf](const std::vector<int>& spots, int x, int y) {
        int best = -1;
        long bestArea = 0;
        double bestGap = 1e300;
        for (int index : spots) {
            const QRect& r = rectOf[index];
            if (r.contains(x, y)) {
                const long area = long(r.width()) * r.height();
                // The first rectangle that holds the pixel replaces a merely near one, whatever
                // its size; after that only a smaller one does.
                if (bestGap > 0 || area < bestArea) {
                    best = index;
                    bestArea = area;
                    bestGap = 0;
                }
                continue;
            }
            if (bestGap == 0) continue;
            // Distance to the nearest column of the rectangle, 0 when level with it. For columns
            // 10 to 19, x = 25 gives 6 and x = 7 gives 3.
            const double dx = std::max({r.left() - x, 0, x - r.right()});
            const double dy = std::max({r.top() - y, 0, y - r.bottom()});
            if (dx * dx + dy * dy < bestGap) {
                best = index;
                bestGap = dx * dx + dy * dy;
            }
        }
        return best;
    };
    std::map<int, const std::vector<int>*> spotsOfItem;
    for (const MapCountry& c : spec_.countries) spotsOfItem[c.item] = &c.hotSpots;
    // The answer follows the place under the pixel, not the topmost rectangle there, so a point on
    // a country still leads to that country when a neighbour's rectangle lies over it. Water
    // outside every sea keeps -1.
    d->hits.assign(static_cast<size_t>(w) * h, -1);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const size_t i = static_cast<size_t>(y) * w + x;
            const int v = owner[i];
            if (v >= 0) {
                if (auto it = spotsOfItem.find(v); it != spotsOfItem.end())
                    d->hits[i] = pick(*it->second, x, y);
            } else if (v == kOtherLand) {
                d->hits[i] = silentOf[i];
            } else if (d->sea[i] >= 0) {
                d->hits[i] = pick(spec_.seas[static_cast<size_t>(d->sea[i])].hotSpots, x, y);
            }
        }

    // The arrows: each points down (or, near the top, up) into the deepest part of its
    // country.
    std::map<int, int> itemOfSpot;
    for (const MapCountry& c : spec_.countries)
        for (int index : c.hotSpots) itemOfSpot[index] = c.item;
    // Translates click targets back into items. An arrow's tip is allowed only where ownership and
    // click target agree.
    std::vector<int> clicked(static_cast<size_t>(w) * h, kWater);
    for (size_t i = 0; i < clicked.size(); ++i)
        if (auto it = itemOfSpot.find(d->hits[i]); it != itemOfSpot.end()) clicked[i] = it->second;
    constexpr int kArrow = 360;  // twips
    const int arrowPx = toPixels(kArrow);
    for (const MapCountry& c : spec_.countries) {
        if (!c.arrow) continue;
        // Depth: how many pixels to the nearest pixel that is not the country's (two passes).
        std::vector<int> depth(static_cast<size_t>(w) * h, 0);
        auto at = [&](int x, int y) -> int& { return depth[static_cast<size_t>(y) * w + x]; };
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const size_t i = static_cast<size_t>(y) * w + x;
                // Other pixels stay at depth 0 and act as the shore from which the distance is
                // counted.
                if (owner[i] != c.item || clicked[i] != c.item) continue;
                int v = 1 << 20;
                // The first pass looks left and up, the second right and down, and together they
                // give the distance in horizontal and vertical steps. Beyond the grid counts as 0,
                // so the frame's edge is a shore too. In a 5 by 5 block, the lower right corner
                // gets 5 in the first pass and 1 after the second, while the centre stays at 3.
                v = std::min(v, (x > 0 ? at(x - 1, y) : 0) + 1);
                v = std::min(v, (y > 0 ? at(x, y - 1) : 0) + 1);
                at(x, y) = v;
            }
        for (int y = h - 1; y >= 0; --y)
            for (int x = w - 1; x >= 0; --x) {
                if (at(x, y) == 0) continue;
                int v = at(x, y);
                v = std::min(v, (x < w - 1 ? at(x + 1, y) : 0) + 1);
                v = std::min(v, (y < h - 1 ? at(x, y + 1) : 0) + 1);
                at(x, y) = v;
            }
        int bestDepth = 0;
        ItemMarker best;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const int v = at(x, y);
                // Pixels right at the border are not used as tips. Among equally deep ones the
                // first in reading order stays, so the choice is repeatable.
                if (v < 2 || v <= bestDepth) continue;
                // The box above the tip (pointing down), else below it (pointing up).
                for (const bool down : {true, false}) {
                    const QRect box(x - arrowPx / 2, down ? y - arrowPx : y, arrowPx, arrowPx);
                    // A pixel counts as best only once its box fits the allowed area, so a
                    // shallower spot with room for the arrow beats a deeper one without. Downwards
                    // is tried first.
                    if (!allowed.contains(box)) continue;
                    best = ItemMarker{};
                    best.kind = ItemMarker::Kind::Arrow;
                    best.left = toTwips(box.left() + origin.x());
                    best.top = toTwips(box.top() + origin.y());
                    best.width = kArrow;
                    best.height = kArrow;
                    best.points = down ? ItemMarker::Points::Down : ItemMarker::Points::Up;
                    bestDepth = v;
                    break;
                }
            }
        // A country too thin for a tip, or without room for the box, gets no entry.
        if (bestDepth > 0) d->arrows[c.item] = best;
    }

    // Colours: neighbours (within two pixels) never share one.
    std::map<int, std::set<int>> near;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const int a = owner[static_cast<size_t>(y) * w + x];
            if (a < 0) continue;
            // Looking right and down is enough, because each pair is recorded for both countries.
            // The steps of two pixels catch neighbours separated by a thin gap.
            for (auto [dx, dy] : {std::pair{1, 0}, {2, 0}, {0, 1}, {0, 2}, {1, 1}}) {
                if (x + dx >= w || y + dy >= h) continue;
                const int b = owner[static_cast<size_t>(y + dy) * w + x + dx];
                if (b >= 0 && b != a) {
                    near[a].insert(b);
                    near[b].insert(a);
                }
            }
        }
    const QColor palette[] = {QColor(246, 196, 120), QColor(170, 214, 130), QColor(240, 160, 160),
                              QColor(200, 170, 225), QColor(250, 230, 130), QColor(140, 200, 200),
                              QColor(230, 180, 210)};
    // Greedy choice in order of size: each country takes the first palette colour that no
    // neighbour coloured before it has. If all seven are taken it falls back on the first.
    for (const auto& [size, c] : bySize) {
        (void)size;
        std::set<QRgb> taken;
        for (int n : near[c->item])
            if (auto it = d->colours.find(n); it != d->colours.end())
                taken.insert(it->second.rgb());
        QColor chosen = palette[0];
        for (const QColor& col : palette)
            if (!taken.count(col.rgb())) {
                chosen = col;
                break;
            }
        d->colours[c->item] = chosen;
    }
    // Stored only when complete. Later calls return this same object, so references handed out by
    // hitCells() are not disturbed by them.
    derived_ = d;
    return *derived_;
}

std::vector<HotSpot> MapScene::hotSpots() const {
    return derived().spots;
}

// The size of the grid behind hitCells() and placeAt(), in whole pixels.
QSize MapScene::pixelSize() const {
    const Derived& d = derived();
    return QSize(d.width, d.height);
}

// Takes pixels counted from the frame's corner. Named land is tested first, then other land, then
// the seas, whose number is their position in the specification. Points off the grid and water
// outside every sea give a default place.
MapPlace MapScene::placeAt(int x, int y) const {
    const Derived& d = derived();
    if (x < 0 || y < 0 || x >= d.width || y >= d.height) return {};
    const size_t i = static_cast<size_t>(y) * d.width + x;
    const int v = d.owner[i];
    if (v >= 0) return {MapPlace::Kind::Country, v};
    if (v == kOtherLand) return {MapPlace::Kind::OtherLand, -1};
    if (d.sea[i] >= 0) return {MapPlace::Kind::Sea, d.sea[i]};
    return {};
}

// Uses the same rounding as the capitals in derived(), so both find the same pixel. The result may
// lie outside the grid; placeAt() accepts that.
QPoint MapScene::pixelOf(double lon, double lat) const {
    const QPointF at = spec_.project(lon, lat) / kTwipsPerPixel;
    return QPoint(int(std::floor(at.x())), int(std::floor(at.y())));
}

// Row by row, with pixelSize().width() entries to a row; -1 where a click hits nothing.
const std::vector<int>& MapScene::hitCells() const {
    return derived().hits;
}

std::map<int, ItemMarker> MapScene::arrows() const {
    return derived().arrows;
}

// Countries of the specification get their colour from derived(); the neutral tone is for other
// numbers.
QColor MapScene::colourOf(int item) const {
    const auto& colours = derived().colours;
    auto it = colours.find(item);
    return it == colours.end() ? QColor(220, 210, 180) : it->second;
}

namespace {

// Draws a path given in frame twips into `r`. Width and height are scaled separately, so the map
// fills the rectangle even if its proportions differ from the frame's.
void paintPath(QPainter& p, const QRectF& r, QSize frame, const QPainterPath& path,
               const QColor& fill) {
    p.save();
    p.setClipRect(r, Qt::IntersectClip);  // the map ends at its frame
    p.setRenderHint(QPainter::Antialiasing, true);
    p.translate(r.topLeft());
    p.scale(r.width() / frame.width(), r.height() / frame.height());
    p.setPen(Qt::NoPen);
    p.setBrush(fill);
    p.drawPath(path);
    // A faint border: too light to count as the country's own ink beyond its outline.
    QColor edge = fill.darker(170);
    edge.setAlpha(110);
    // The width is in scene units, one pixel at the scene's own size, and grows or shrinks with
    // the map. The border is drawn in a second step because its colour is half transparent and has
    // to lie over the finished fill.
    p.setPen(QPen(edge, kTwipsPerPixel * 1.0));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
    p.restore();
}

}  // namespace

// An item without a path draws nothing, as country() then returns an empty one.
void MapScene::paintCountry(QPainter& p, const QRectF& r, int item, const QColor& c) const {
    paintPath(p, r, spec_.frame.size(), country(item), c);
}

void MapScene::paintOtherLand(QPainter& p, const QRectF& r) const {
    paintPath(p, r, spec_.frame.size(), otherLand_, QColor(222, 216, 200));
}

MapView paintMapView(QPainter& p, const QRectF& r, const MapScene& map, QRectF lonLatBox,
                     const std::map<int, QColor>& marked) {
    // The box's projected outline, fitted into the rectangle with its shape kept.
    QRectF box;
    // The sides are sampled at 21 points each, as the projection may bend them.
    for (int k = 0; k <= 20; ++k) {
        const double t = k / 20.0;
        // Each point is added as a tiny rectangle, since QRectF leaves a null rectangle out when
        // uniting and a bare point would be lost.
        for (QPointF ll : {QPointF(lonLatBox.left() + t * lonLatBox.width(), lonLatBox.top()),
                           QPointF(lonLatBox.left() + t * lonLatBox.width(), lonLatBox.bottom()),
                           QPointF(lonLatBox.left(), lonLatBox.top() + t * lonLatBox.height()),
                           QPointF(lonLatBox.right(), lonLatBox.top() + t * lonLatBox.height())})
            box |= QRectF(map.spec().project(ll.x(), ll.y()), QSizeF(1e-6, 1e-6));
    }
    const double scale = std::min(r.width() / box.width(), r.height() / box.height());
    MapView view;
    // Qt applies these in reverse order to a point: the box's centre moves to zero, then comes the
    // scaling, then the shift to the rectangle's centre. With scale 0.1, box centre (5000, 3000)
    // and rectangle centre (200, 150), the point (5100, 3000) lands on (210, 150).
    view.toRect.translate(r.center().x(), r.center().y());
    view.toRect.scale(scale, scale);
    view.toRect.translate(-box.center().x(), -box.center().y());
    p.save();
    // Clip and background come before the transform is set, because `r` is in the caller's
    // coordinates. The background serves as the water.
    p.setClipRect(r);
    p.fillRect(r, QColor(150, 200, 235));
    p.setRenderHint(QPainter::Antialiasing, true);
    // Combined with the painter's current transform, not replacing it, so the caller's own offset
    // or scaling stays in effect.
    p.setTransform(view.toRect, true);
    // Divided by the scale so that borders come out 1.2 units wide in the rectangle at every zoom.
    const QPen edge(QColor(90, 90, 90, 160), 1.2 / scale);
    p.setPen(edge);
    p.setBrush(QColor(222, 216, 200));
    p.drawPath(map.otherLand());
    for (const MapCountry& c : map.spec().countries) {
        auto it = marked.find(c.item);
        p.setBrush(it == marked.end() ? QColor(236, 230, 212) : it->second);
        p.drawPath(map.country(c.item));
    }
    p.restore();
    // The returned transform lets the caller place its own marks over the map, from scene
    // coordinates into the rectangle's.
    return view;
}

// Draws a shaft with a triangular head whose tip is exactly at `to`. The two points must differ,
// since the direction comes from the line between them.
void paintMapArrow(QPainter& p, QPointF from, QPointF to, const QColor& c, qreal width) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    const QLineF line(from, to);
    const QLineF unit = line.unitVector();
    const QPointF d(unit.dx(), unit.dy()), n(-unit.dy(), unit.dx());
    // The shaft ends at the base of the head, so its round cap is hidden and does not blunt the
    // tip. At width 10 the head is 22 long and 30 across.
    const QPointF base = to - d * width * 2.2;
    p.setPen(QPen(c, width, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(from, base);
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawPolygon(QPolygonF({to, base + n * width * 1.5, base - n * width * 1.5}));
    p.restore();
}

// Offers the map's parts as named shapes: with prefix "map", item 3 is "map3" and the unnamed land
// is "mapland". The functions hold a reference to the scene, which must outlive the table.
ShapeTable mapShapes(const MapScene& map, const QString& prefix) {
    ShapeTable t;
    // The colour handed in is ignored, as the unnamed land has a fixed one.
    t[prefix + QStringLiteral("land")] = [&map](QPainter& p, const QRectF& r, const QColor&) {
        map.paintOtherLand(p, r);
    };
    for (const MapCountry& c : map.spec().countries)
        t[prefix + QString::number(c.item)] = [&map, item = c.item](QPainter& p, const QRectF& r,
                                                                    const QColor& col) {
            map.paintCountry(p, r, item, col);
        };
    return t;
}

}  // namespace tam::content
