#include "topics/education/world/art/WorldArt.h"

#include "content/SceneArt.h"
#include "content/SceneChecks.h"
#include "topics/education/world/World.h"

namespace tam::content {

namespace {

std::vector<QPointF> corners(std::initializer_list<QPointF> points) {
    return std::vector<QPointF>(points);
}

MapSpec spec() {
    MapSpec s;
    s.atlasFile = atlasPath(QStringLiteral("countries-110m.json"));
    s.frame = QRect(0, 0, 13935, 9999);
    // From the pole down; the buttons hide the far south of Antarctica.
    s.project = millerProjection(s.frame, 90);
    const auto one = [](const char* n) { return QStringList{QString::fromUtf8(n)}; };
    // Item, the atlas's name, and its hot spots (its own first, then its aliases).
    s.countries = {
        {4, one("Canada"), {4, 43, 62}},
        {5, one("Greenland"), {5}},
        {6, one("United States of America"), {6, 53, 54}},
        {7, one("Mexico"), {7}},
        {8, one("Colombia"), {8}},
        {9, one("Venezuela"), {9, 44}},
        {10, one("Brazil"), {10, 55}},
        {11, one("Peru"), {11}},
        {12, one("Ecuador"), {12}},
        {13, one("Bolivia"), {13}},
        {14, one("Paraguay"), {14}},
        {15, one("Argentina"), {15, 59}},
        {16, one("Chile"), {16, 45, 61}},
        {17, one("Uruguay"), {17}},
        {18, one("Russia"), {18, 46}},
        {19, one("China"), {19, 47}},
        {20, one("India"), {20, 48}},
        {21, one("Japan"), {21, 49}},
        {22, one("Australia"), {22, 50}},
        {23, one("Pakistan"), {23, 51}},
        {24, one("Saudi Arabia"), {24, 52}},
        {25, one("Algeria"), {25}},
        {26, one("Libya"), {26}},
        {27, one("Egypt"), {27}},
        {28, one("Ethiopia"), {28}},
        {29, one("South Africa"), {29}},
        {30, one("Iraq"), {30}},
        {31, one("Afghanistan"), {31}},
        {32, one("Indonesia"), {32}},
        {33, one("Iran"), {33}},
        {34, one("New Zealand"), {34}},
    };
    // Crimea is Ukraine's.
    s.movedParts = {{QStringLiteral("Russia"), QStringLiteral("Ukraine"), {34.1, 45.3}}};
    s.capitals = {
        {4, {-75.697, 45.421}},  {5, {-51.721, 64.181}},  {6, {-77.037, 38.907}},
        {7, {-99.133, 19.433}},  {8, {-74.072, 4.711}},   {9, {-66.904, 10.481}},
        {10, {-47.882, -15.794}}, {11, {-77.043, -12.046}}, {12, {-78.468, -0.181}},
        {13, {-65.262, -19.048}}, {14, {-57.576, -25.263}}, {15, {-58.382, -34.604}},
        {16, {-70.669, -33.449}}, {17, {-56.165, -34.901}}, {18, {37.618, 55.756}},
        {19, {116.407, 39.904}},  {20, {77.209, 28.614}},   {21, {139.692, 35.690}},
        {22, {149.130, -35.281}}, {23, {73.048, 33.685}},   {24, {46.675, 24.713}},
        {25, {3.059, 36.754}},    {26, {13.191, 32.887}},   {27, {31.236, 30.044}},
        {28, {38.757, 9.005}},    {29, {28.188, -25.746}},  {30, {44.366, 33.315}},
        {31, {69.207, 34.555}},   {32, {106.846, -6.208}},  {33, {51.389, 35.689}},
        {34, {174.776, -41.289}},
    };
    s.silentHotSpots = {35, 36, 37, 38, 39, 56, 57, 58, 60, 63, 64};
    s.seas = {
        {{2},
         {corners({{20, -60},
                   {20, -34},
                   {43, 12},
                   {60, 26},
                   {78, 25},
                   {92, 22},
                   {100, 14},
                   {105, 0},
                   {125, -10},
                   {147, -10},
                   {147, -60}})},
         {}},
        {{1, 42},
         {corners({{-100, 65},
                   {-100, 18},
                   {-80, 8},
                   {-70, -60},
                   {20, -60},
                   {20, -34},
                   {10, 5},
                   {-6, 36},
                   {-5, 48},
                   {5, 52},
                   {10, 58},
                   {20, 65}})},
         {}},
        {{0, 40, 41},
         {corners({{-180, -60}, {-180, 65}, {-100, 65}, {-100, 18}, {-80, 8}, {-70, -60}}),
          corners({{180, 65},
                   {130, 65},
                   {105, 25},
                   {105, 0},
                   {125, -10},
                   {147, -10},
                   {147, -60},
                   {180, -60}})},
         {}},
        // The Arctic Ocean is the whole strip along the top (down to 64.6 N), below the others.
        {{3}, {}, QRect(0, 0, 13890, 2175)},
    };
    s.buttonArea = buttonArea(worldDefinition());
    return s;
}

}  // namespace

const MapScene& worldMap() {
    static const MapScene map(spec());
    return map;
}

SceneArt worldArt() {
    const MapScene& map = worldMap();
    SceneArt a;
    a.fields = {{0, 0, 13935, 9999, QColor(150, 200, 235)}};
    const QRect frame = map.spec().frame;
    a.decor = {{frame, shape("world:land")}};
    for (const MapCountry& c : map.spec().countries) {
        a.items[c.item] =
            ItemArt{QString(), QStringLiteral("world:%1").arg(c.item), map.colourOf(c.item)};
        a.frames[c.item] = frame;
    }
    // The oceans are the water the map lies in.
    a.grounds = {0, 1, 2, 3, 40, 41, 42};
    return a;
}

}  // namespace tam::content
