#include "content/MapTables.h"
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
         {corners({{-100, 64},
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
                   {20, 64}})},
         {}},
        {{0, 40, 41},
         {corners({{-180, -60}, {-180, 64}, {-100, 64}, {-100, 18}, {-80, 8}, {-70, -60}}),
          corners({{180, 64},
                   {130, 64},
                   {105, 25},
                   {105, 0},
                   {125, -10},
                   {147, -10},
                   {147, -60},
                   {180, -60}})},
         {}},
        // The Arctic Ocean is the whole strip along the top.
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
