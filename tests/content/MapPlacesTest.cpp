#include <gtest/gtest.h>

#include <map>

#include "content/MapTables.h"
#include "content/SceneChecks.h"
#include "topics/TopicRegistry.h"

using namespace tam;
using namespace tam::content;

// What a learner meets on the map pages: at every pixel of the drawn map, the name that the
// page's own lookup (the one its pointer events go through) shows there, against the country
// or sea the outlines put there.

namespace {

bool silent(const TopicDefinition& d, int spot, bool click) {
    for (const SilentHotSpot& sh : d.SilentHotSpots) {
        if (sh.hotSpot != spot) continue;
        using A = SilentHotSpot::Action;
        if (sh.action == A::NoWordAndIgnore || sh.action == (click ? A::Ignore : A::NoWord))
            return true;
    }
    return false;
}

// The word the page shows over a hot spot; empty where it shows none.
QString nameOf(const TopicDefinition& d, int spot) {
    if (spot < 0 || silent(d, spot, false)) return QString();
    const ItemWord* w = d.wordsOf(spot);
    return w ? w->word : QString();
}

// Whether a click on a hot spot plays anything.
bool plays(const TopicDefinition& d, int spot) {
    return spot >= 0 && !silent(d, spot, true);
}

struct Tally {
    long own = 0, total = 0;
    std::map<QString, long> others;  // what else it shows ("" where nothing), pixels
    QString text() const {
        QStringList l;
        for (const auto& [name, n] : others)
            l << QStringLiteral("%1 on %2 px").arg(name.isEmpty() ? QStringLiteral("nothing") : name).arg(n);
        return l.join(QStringLiteral(", "));
    }
};

struct MapPage {
    const TopicDefinition& d;
    const MapScene& map;
    QRect buttons;
    // The hot spot the page takes the middle of a map pixel as, or -2 where the pointer cannot
    // reach the map (the buttons lie over it).
    int spotAt(int x, int y) const {
        const QRect frame = map.spec().frame;
        const int tx = frame.left() + x * 15 + 7, ty = frame.top() + y * 15 + 7;
        if (buttons.contains(tx, ty)) return -2;
        return d.hotSpotAt(tx, ty);
    }
};

MapPage pageOf(const char* name) {
    const TopicEntry* e = findTopic(QString::fromLatin1(name));
    EXPECT_NE(e, nullptr);
    const TopicDefinition& d = e->definition();
    const MapScene* map = mapOf(d.PageName);
    EXPECT_NE(map, nullptr);
    EXPECT_TRUE(map->loaded()) << map->error().toStdString();
    return {d, *map, buttonArea(d)};
}

class MapPlaces : public ::testing::TestWithParam<const char*> {};

}  // namespace

TEST_P(MapPlaces, EveryNamedCountryAndSeaIsNamedOnItsOwnAreaAndNowhereElse) {
    const MapPage page = pageOf(GetParam());
    const MapSpec& spec = page.map.spec();
    std::map<int, Tally> countries, seas;
    Tally unnamed;
    const QSize size = page.map.pixelSize();
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x) {
            const int spot = page.spotAt(x, y);
            if (spot == -2) continue;
            const MapPlace place = page.map.placeAt(x, y);
            const QString name = nameOf(page.d, spot);
            Tally* t = nullptr;
            QString expected;
            if (place.kind == MapPlace::Kind::Country) {
                t = &countries[place.id];
                for (const MapCountry& c : spec.countries)
                    if (c.item == place.id) expected = nameOf(page.d, c.hotSpots.front());
            } else if (place.kind == MapPlace::Kind::Sea) {
                t = &seas[place.id];
                expected = nameOf(page.d, spec.seas[static_cast<size_t>(place.id)].hotSpots.front());
            } else if (place.kind == MapPlace::Kind::OtherLand) {
                ++unnamed.total;
                if (!name.isEmpty() || plays(page.d, spot))
                    ++unnamed.others[name.isEmpty() ? QStringLiteral("a silent sound") : name];
                continue;
            } else {
                continue;
            }
            ++t->total;
            if (name == expected && !expected.isEmpty())
                ++t->own;
            else
                ++t->others[name];
        }
    auto check = [](const QString& what, const Tally& t) {
        ASSERT_GT(t.total, 0) << what.toStdString() << " is not on the map";
        const double share = double(t.own) / double(t.total);
        EXPECT_GE(share, 0.97) << what.toStdString() << " is named on " << int(share * 1000) / 10.0
                               << "% of its " << t.total << " px; elsewhere "
                               << t.text().toStdString();
        long wrong = 0;
        for (const auto& [name, n] : t.others)
            if (!name.isEmpty()) wrong += n;
        EXPECT_EQ(wrong, 0) << what.toStdString() << " shows other names: "
                            << t.text().toStdString();
    };
    for (const MapCountry& c : spec.countries)
        check(nameOf(page.d, c.hotSpots.front()), countries[c.item]);
    for (size_t k = 0; k < spec.seas.size(); ++k)
        check(nameOf(page.d, spec.seas[k].hotSpots.front()), seas[static_cast<int>(k)]);
    EXPECT_GT(unnamed.total, 0);
    EXPECT_TRUE(unnamed.others.empty())
        << "the lands the page does not name show " << unnamed.text().toStdString();
}

TEST_P(MapPlaces, EveryCapitalNamesItsCountry) {
    const MapPage page = pageOf(GetParam());
    const MapSpec& spec = page.map.spec();
    ASSERT_EQ(spec.capitals.size(), spec.countries.size());
    for (const MapCountry& c : spec.countries) {
        const QString country = nameOf(page.d, c.hotSpots.front());
        SCOPED_TRACE(country.toStdString());
        ASSERT_TRUE(spec.capitals.count(c.item));
        const QPointF lonLat = spec.capitals.at(c.item);
        const QPoint px = page.map.pixelOf(lonLat.x(), lonLat.y());
        EXPECT_EQ(nameOf(page.d, page.spotAt(px.x(), px.y())), country);
        // A pointer a pixel off names it too, unless it is on another land.
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) {
                const MapPlace p = page.map.placeAt(px.x() + dx, px.y() + dy);
                if (p.kind == MapPlace::Kind::OtherLand ||
                    (p.kind == MapPlace::Kind::Country && p.id != c.item))
                    continue;
                EXPECT_EQ(nameOf(page.d, page.spotAt(px.x() + dx, px.y() + dy)), country)
                    << dx << ", " << dy;
            }
    }
}

// A hot spot that no point of the scene takes is one the learner can never meet.
TEST_P(MapPlaces, EveryHotSpotTakesSomeOfTheMap) {
    const MapPage page = pageOf(GetParam());
    std::map<int, long> taken;
    const QSize size = page.map.pixelSize();
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x) ++taken[page.spotAt(x, y)];
    for (const HotSpot& h : page.d.HotSpots) EXPECT_GT(taken[h.index], 0) << "hot spot " << h.index;
}

INSTANTIATE_TEST_SUITE_P(Pages, MapPlaces, ::testing::Values("Europe", "World"),
                         [](const auto& info) { return std::string(info.param); });

// Crimea is drawn and named with Ukraine: on Europe as Ukraine, on the World (which does not
// name Ukraine) as one of the lands the page leaves unnamed, never as Russia.
TEST(MapCrimea, IsDrawnAndNamedWithUkraine) {
    for (const auto& [name, kind, item] :
         {std::tuple{"Europe", MapPlace::Kind::Country, 25},
          std::tuple{"World", MapPlace::Kind::OtherLand, -1}}) {
        SCOPED_TRACE(name);
        const MapPage page = pageOf(name);
        const int russia = std::string(name) == "Europe" ? 13 : 18;
        for (QPointF town : {QPointF(34.10, 44.95), QPointF(34.40, 45.71), QPointF(34.60, 45.05)}) {
            const QPoint px = page.map.pixelOf(town.x(), town.y());
            const QPointF at = page.map.spec().project(town.x(), town.y());
            EXPECT_FALSE(page.map.country(russia).contains(at)) << town.x();
            if (kind == MapPlace::Kind::Country) {
                EXPECT_TRUE(page.map.country(item).contains(at)) << town.x();
                const MapPlace p = page.map.placeAt(px.x(), px.y());
                EXPECT_EQ(p.kind, kind) << town.x();
                EXPECT_EQ(p.id, item) << town.x();
            }
            EXPECT_NE(nameOf(page.d, page.spotAt(px.x(), px.y())),
                      nameOf(page.d, russia)) << town.x();
        }
    }
}
