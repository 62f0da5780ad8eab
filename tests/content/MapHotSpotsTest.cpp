/*
 * Checks that the hot spots, arrows and hit map stored in the map topics' records equal those the
 * loaded map outlines give, and that the atlas reader decodes TopoJSON correctly. The record test
 * compares stored and derived values as text, then cell by cell. The reader tests pass small JSON
 * documents through a temporary file, because the reader takes a path, and compare the resulting
 * rings with points worked out by hand.
 */
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "content/MapTables.h"
#include "topics/TopicRegistry.h"

using namespace tam;
using namespace tam::content;

namespace {

QString spotText(const HotSpot& h) {
    return QStringLiteral("%1: %2,%3 %4x%5")
        .arg(h.index)
        .arg(h.left)
        .arg(h.top)
        .arg(h.width)
        .arg(h.height);
}

// Leaves out the marker's kind, so two markers of different kinds can give the same text; the
// caller compares the kind separately.
QString markerText(const ItemMarker& m) {
    return QStringLiteral("%1,%2 %3x%4 points %5")
        .arg(m.left)
        .arg(m.top)
        .arg(m.width)
        .arg(m.height)
        .arg(int(m.points));
}

// The directory and its file are deleted on return, so the countries must be read before then.
// Closing first flushes the JSON to disk, where the reader opens it by name.
std::vector<AtlasCountry> readFixture(const QByteArray& json) {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("map.json"));
    QFile f(file);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(json);
    f.close();
    return readAtlas(file);
}

}  // namespace

// The map pages' records hold their hot spots and arrows as data (the program has no map
// outlines); here they are derived from the outlines again and must be what the records hold.
TEST(MapHotSpots, EveryMapRecordHoldsWhatItsMapGives) {
    // A failed ASSERT ends the whole test, so a fault in Europe can leave World unchecked.
    for (const char* name : {"Europe", "World"}) {
        SCOPED_TRACE(name);
        const TopicEntry* e = findTopic(QString::fromLatin1(name));
        ASSERT_NE(e, nullptr);
        const TopicDefinition& d = e->definition();
        const MapScene* map = mapOf(d.PageName);
        ASSERT_NE(map, nullptr);
        ASSERT_TRUE(map->loaded()) << map->error().toStdString();
        QStringList derived, recorded;
        for (const HotSpot& h : map->hotSpots()) derived << spotText(h);
        for (const HotSpot& h : d.HotSpots) recorded << spotText(h);
        // The lists are compared in order, so the same hot spots in another sequence also fail.
        EXPECT_EQ(recorded, derived) << "run tamberlin_maphotspots " << name;
        for (const auto& [item, arrow] : map->arrows()) {
            const ItemMarker& m = d.ItemMarkers.at(static_cast<size_t>(item));
            if (m.kind == ItemMarker::Kind::None) continue;  // an item never asked
            EXPECT_EQ(m.kind, ItemMarker::Kind::Arrow) << item;
            EXPECT_EQ(markerText(m), markerText(arrow)) << item;
        }
        // And which hot spot each point of the map is on.
        const QSize size = map->pixelSize();
        // The sizes must match before the loop below, which uses the map's width and height to
        // index both grids.
        ASSERT_EQ(d.HitMap.columns(), size.width()) << "run tamberlin_maphotspots " << name;
        ASSERT_EQ(d.HitMap.rowCount(), size.height()) << "run tamberlin_maphotspots " << name;
        EXPECT_EQ(d.HitMap.left(), map->spec().frame.left());
        EXPECT_EQ(d.HitMap.top(), map->spec().frame.top());
        // Differing cells are counted so that a stale hit map gives one failure, not one for each
        // pixel. The derived cells lie row by row: in a map 100 wide, x 5, y 2 is cell 205.
        long differ = 0;
        for (int y = 0; y < size.height(); ++y)
            for (int x = 0; x < size.width(); ++x)
                if (d.HitMap.cellAt(x, y) != map->hitCells()[static_cast<size_t>(y * size.width() + x)])
                    ++differ;
        EXPECT_EQ(differ, 0) << "run tamberlin_maphotspots " << name;
        // The reverse of the arrow check above: a recorded arrow must also have one derived from
        // the map.
        for (size_t item = 0; item < d.ItemMarkers.size(); ++item)
            if (d.ItemMarkers[item].kind == ItemMarker::Kind::Arrow) {
                EXPECT_TRUE(map->arrows().count(static_cast<int>(item))) << item;
            }
    }
}

TEST(MapHotSpots, TopoJsonArcsAreDeltaDecodedJoinedAndReversed) {
    // Two arcs, quantized (half a degree a step from 10 E, 20 N).
    const QByteArray json = R"({"type": "Topology",
        "transform": {"scale": [0.5, 0.5], "translate": [10, 20]},
        "arcs": [[[0, 0], [2, 0], [0, 2]], [[2, 2], [-2, -2]]],
        "objects": {"countries": {"type": "GeometryCollection", "geometries": [
            {"type": "Polygon", "arcs": [[0, 1]], "properties": {"name": "Forward"}},
            {"type": "MultiPolygon", "arcs": [[[-2, -1]]], "properties": {"name": "Backward"}},
            {"type": null, "properties": {"name": "Nothing"}}]}}})";
    const std::vector<AtlasCountry> c = readFixture(json);
    ASSERT_EQ(c.size(), 3u);
    EXPECT_EQ(c[0].name, QStringLiteral("Forward"));
    ASSERT_EQ(c[0].polygons.size(), 1u);
    // Arc 0 adds up its steps to (0,0), (2,0), (2,2), which scale to (10,20), (11,20), (11,21).
    // Arc 1 starts at that last point, which is kept only once in the joined ring.
    EXPECT_EQ(c[0].polygons[0][0], (std::vector<QPointF>{{10, 20}, {11, 20}, {11, 21}, {10, 20}}));
    ASSERT_EQ(c[1].polygons.size(), 1u);
    // A negative index means the arc numbered -index - 1, run backwards: -2 is arc 1 and -1 is arc
    // 0.
    EXPECT_EQ(c[1].polygons[0][0], (std::vector<QPointF>{{10, 20}, {11, 21}, {11, 20}, {10, 20}}));
    // A null geometry still yields a country, with no polygons.
    EXPECT_TRUE(c[2].polygons.empty());
}

TEST(MapHotSpots, APointOnTheDateLineStaysBesideItsNeighbours) {
    // Quantizing writes +180 as -180; between eastern neighbours it is +180 again.
    const QByteArray json = R"({"type": "Topology",
        "transform": {"scale": [1, 1], "translate": [-180, 0]},
        "arcs": [[[359, 10], [1, 0], [-360, 0], [359, -5], [0, -5]]],
        "objects": {"countries": {"type": "GeometryCollection", "geometries": [
            {"type": "Polygon", "arcs": [[0]], "properties": {"name": "East"}}]}}})";
    const std::vector<AtlasCountry> c = readFixture(json);
    ASSERT_EQ(c.size(), 1u);
    // The third step brings 360 back to 0, which decodes to -180; the expected ring has 180 there.
    EXPECT_EQ(c[0].polygons[0][0],
              (std::vector<QPointF>{{179, 10}, {180, 10}, {180, 10}, {179, 5}, {179, 0}}));
}

TEST(MapHotSpots, AMissingOrForeignFileIsReported) {
    QString error;
    EXPECT_TRUE(readAtlas(QStringLiteral("/nowhere/countries.json"), &error).empty());
    EXPECT_TRUE(error.contains(QStringLiteral("/nowhere/countries.json")));
    // This is valid JSON, but its type is not Topology, so no countries come back.
    EXPECT_TRUE(readFixture(R"({"type": "FeatureCollection"})").empty());
}
