/*
 * Describes the world map as data and turns it into the page's art. spec() ties each country and
 * sea to its item and hot spots, worldMap() builds one scene from that, and worldArt() lists what
 * to paint: water, land, then a shape for each country. The art names its shapes by strings
 * starting with "world:", which worldShapes() must supply from the same scene.
 */
#include "topics/education/world/art/WorldArt.h"

#include "content/SceneArt.h"
#include "content/SceneChecks.h"
#include "topics/education/world/World.h"

namespace tam::content {

namespace {

// Gives a brace list of points a definite type, so that an outline can sit inside a sea's list of
// outlines without its braces being read as another level.
std::vector<QPointF> corners(std::initializer_list<QPointF> points) {
    return std::vector<QPointF>(points);
}

// Points are longitude first, then latitude, in degrees, with west and south negative; rectangles
// are in the units of the page.
MapSpec spec() {
    using namespace world;
    MapSpec s;
    s.atlasFile = atlasPath(QStringLiteral("countries-110m.json"));
    // Set before the projection, which is made from it on the next statement. worldArt() paints
    // the water over the same 13935 by 9999, so the two sizes must change together.
    s.frame = QRect(0, 0, 13935, 9999);
    // From the pole down; the buttons hide the far south of Antarctica.
    s.project = millerProjection(s.frame, 90);
    // Wraps a single name in the list a country takes. The spelling has to be the atlas's, not the
    // page's: the item shown as "United States" is "United States of America" here.
    const auto one = [](const char* n) { return QStringList{QString::fromUtf8(n)}; };
    // Item, the atlas's name, and its hot spots (its own first, then its aliases).
    s.countries = {
        {Canada, one("Canada"), {Canada, 43, 62}},
        {Greenland, one("Greenland"), {Greenland}},
        {UnitedStates, one("United States of America"), {UnitedStates, 53, 54}},
        {Mexico, one("Mexico"), {Mexico}},
        {Colombia, one("Colombia"), {Colombia}},
        {Venezuela, one("Venezuela"), {Venezuela, 44}},
        {Brazil, one("Brazil"), {Brazil, 55}},
        {Peru, one("Peru"), {Peru}},
        {Ecuador, one("Ecuador"), {Ecuador}},
        {Bolivia, one("Bolivia"), {Bolivia}},
        {Paraguay, one("Paraguay"), {Paraguay}},
        {Argentina, one("Argentina"), {Argentina, 59}},
        {Chile, one("Chile"), {Chile, 45, 61}},
        {Uruguay, one("Uruguay"), {Uruguay}},
        {Russia, one("Russia"), {Russia, 46}},
        {China, one("China"), {China, 47}},
        {India, one("India"), {India, 48}},
        {Japan, one("Japan"), {Japan, 49}},
        {Australia, one("Australia"), {Australia, 50}},
        {Pakistan, one("Pakistan"), {Pakistan, 51}},
        {SaudiArabia, one("Saudi Arabia"), {SaudiArabia, 52}},
        {Algeria, one("Algeria"), {Algeria}},
        {Libya, one("Libya"), {Libya}},
        {Egypt, one("Egypt"), {Egypt}},
        {Ethiopia, one("Ethiopia"), {Ethiopia}},
        {SouthAfrica, one("South Africa"), {SouthAfrica}},
        {Iraq, one("Iraq"), {Iraq}},
        {Afghanistan, one("Afghanistan"), {Afghanistan}},
        {Indonesia, one("Indonesia"), {Indonesia}},
        {Iran, one("Iran"), {Iran}},
        {NewZealand, one("New Zealand"), {NewZealand}},
    };
    // Crimea is Ukraine's.
    s.movedParts = {{QStringLiteral("Russia"), QStringLiteral("Ukraine"), {34.1, 45.3}}};
    // Longitude comes first here too: Canada's -75.697, 45.421 is 75.697 west and 45.421 north.
    s.capitals = {
        {Canada, {-75.697, 45.421}},       {Greenland, {-51.721, 64.181}},
        {UnitedStates, {-77.037, 38.907}}, {Mexico, {-99.133, 19.433}},
        {Colombia, {-74.072, 4.711}},      {Venezuela, {-66.904, 10.481}},
        {Brazil, {-47.882, -15.794}},      {Peru, {-77.043, -12.046}},
        {Ecuador, {-78.468, -0.181}},      {Bolivia, {-65.262, -19.048}},
        {Paraguay, {-57.576, -25.263}},    {Argentina, {-58.382, -34.604}},
        {Chile, {-70.669, -33.449}},       {Uruguay, {-56.165, -34.901}},
        {Russia, {37.618, 55.756}},        {China, {116.407, 39.904}},
        {India, {77.209, 28.614}},         {Japan, {139.692, 35.690}},
        {Australia, {149.130, -35.281}},   {Pakistan, {73.048, 33.685}},
        {SaudiArabia, {46.675, 24.713}},   {Algeria, {3.059, 36.754}},
        {Libya, {13.191, 32.887}},         {Egypt, {31.236, 30.044}},
        {Ethiopia, {38.757, 9.005}},       {SouthAfrica, {28.188, -25.746}},
        {Iraq, {44.366, 33.315}},          {Afghanistan, {69.207, 34.555}},
        {Indonesia, {106.846, -6.208}},    {Iran, {51.389, 35.689}},
        {NewZealand, {174.776, -41.289}},
    };
    // The same eleven numbers as the silent hot spots in make(); a change to one list belongs in
    // the other.
    s.silentHotSpots = {35, 36, 37, 38, 39, 56, 57, 58, 60, 63, 64};
    // Neighbouring seas repeat each other's corners along their common border, as the Pacific and
    // the Atlantic do from -100, 65 to -70, -60, so a corner must be moved in both. The Pacific
    // needs two outlines because the map is cut at the 180th meridian, which runs through it.
    s.seas = {
        {{IndianOcean},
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
        {{AtlanticOcean, 42},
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
        {{PacificOcean, 40, 41},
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
        {{ArcticOcean}, {}, QRect(0, 0, 13890, 2175)},
    };
    // Calls for the finished topic definition, so this file depends on World.cpp and never the
    // other way round.
    s.buttonArea = buttonArea(worldDefinition());
    return s;
}

}  // namespace

// The scene is built on the first call and then shared, so the page's art and the sentence views
// are drawn from the same outlines.
const MapScene& worldMap() {
    static const MapScene map(spec());
    return map;
}

// Needs the scene only for its frame, its list of countries and their colours; the drawing itself
// is left to the named shapes.
SceneArt worldArt() {
    using namespace world;
    const MapScene& map = worldMap();
    SceneArt a;
    a.fields = {{0, 0, 13935, 9999, QColor(150, 200, 235)}};
    const QRect frame = map.spec().frame;
    a.decor = {{frame, shape("world:land")}};
    for (const MapCountry& c : map.spec().countries) {
        // The name is the prefix and the item number, so Canada, item 4, asks for "world:4".
        a.items[c.item] =
            ItemArt{QString(), QStringLiteral("world:%1").arg(c.item), map.colourOf(c.item)};
        // Each country gets the frame of the whole map, the same one as the land, and not a box of
        // its own; that keeps its shape in register with the land beneath.
        a.frames[c.item] = frame;
    }
    // The oceans are the water the map lies in.
    a.grounds = {PacificOcean, AtlanticOcean, IndianOcean, ArcticOcean, 40, 41, 42};
    return a;
}

}  // namespace tam::content
