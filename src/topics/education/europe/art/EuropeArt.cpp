/*
 * Describes the Europe map and turns it into the art of the page's scene. spec() gathers the
 * projection, the countries, the capitals and the seas, and europeMap() builds one MapScene from
 * them on first use. europeArt() then reads the frame, countries and colours back from that scene
 * and refers to the drawings by shape name, while the sentence views in EuropeShapes.cpp paint
 * from the same scene. Places on the map are given in degrees, longitude first; frames are in
 * scene units.
 */
#include "topics/education/europe/art/EuropeArt.h"

#include "content/SceneArt.h"
#include "content/SceneChecks.h"
#include "topics/education/europe/Europe.h"

namespace tam::content {

namespace {

// Ends 120 short of the buttons, whose left edge is 11880 in ButtonPlaces; the whole scene is
// 13935 wide.
constexpr int kMapWidth = 11760;  // the map fills the scene left of the button column

// Gives a braced list of points a definite type, so that each sea's outline can be written inline
// among nested braces.
std::vector<QPointF> corners(std::initializer_list<QPointF> points) {
    return std::vector<QPointF>(points);
}

// The item numbers and hot spots used here are those of the page's definition, so a change to
// either side has to be carried to the other.
MapSpec spec() {
    using namespace europe;
    MapSpec s;
    // The country names below are looked up in this atlas, so a different atlas file may need
    // different spellings.
    s.atlasFile = atlasPath(QStringLiteral("countries-50m.json"));
    s.frame = QRect(0, 0, kMapWidth, 9999);
    // The last rectangle is a window in degrees, not scene units: longitude runs from -25 to -25 +
    // 70 = 45 and latitude from 34 to 34 + 38 = 72. Its y therefore grows northwards, whereas the
    // frame's y grows downwards.
    s.project = conicProjection(s.frame, 10, 53, 40, 65, QRectF(-25, 34, 70, 38));
    // Takes the atlas's own spellings, which can differ from the page's words: Czech Republic is
    // "Czechia" and Faroe Islands is "Faeroe Is.". One item may gather several names, as Finland
    // does. Reading them as UTF-8 keeps the first letter of "Åland" intact.
    const auto names = [](std::initializer_list<const char*> l) {
        QStringList out;
        for (const char* n : l) out << QString::fromUtf8(n);
        return out;
    };
    // Item, the atlas's names, and its hot spots (its own first, then its aliases).
    s.countries = {
        {France, names({"France"}), {France, 42, 69}},
        {Germany, names({"Germany"}), {Germany}},
        {Poland, names({"Poland"}), {Poland}},
        {Spain, names({"Spain"}), {Spain, 43, 67}},
        {Portugal, names({"Portugal"}), {Portugal, 53}},
        {Italy, names({"Italy"}), {Italy, 40, 41}},
        {UnitedKingdom, names({"United Kingdom"}), {UnitedKingdom}},
        {Ireland, names({"Ireland"}), {Ireland, 66}},
        {Iceland, names({"Iceland"}), {Iceland}},
        {Norway, names({"Norway"}), {Norway, 68}},
        {Sweden, names({"Sweden"}), {Sweden, 44, 45, 50}},
        {Denmark, names({"Denmark"}), {Denmark}},
        // The Aland Islands belong to Finland.
        {Finland, names({"Finland", "Åland"}), {Finland}},
        {Russia, names({"Russia"}), {Russia, 47}},
        {Greece, names({"Greece"}), {Greece, 51, 52}},
        {Switzerland, names({"Switzerland"}), {Switzerland}},
        {Austria, names({"Austria"}), {Austria, 46}},
        {Turkey, names({"Turkey"}), {Turkey}},
        {Belgium, names({"Belgium"}), {Belgium}},
        {Netherlands, names({"Netherlands"}), {Netherlands}},
        {Luxembourg, names({"Luxembourg"}), {Luxembourg}},
        {CzechRepublic, names({"Czechia"}), {CzechRepublic}},
        {Slovakia, names({"Slovakia"}), {Slovakia}},
        {Hungary, names({"Hungary"}), {Hungary, 48}},
        {Romania, names({"Romania"}), {Romania}},
        {Ukraine, names({"Ukraine"}), {Ukraine}},
        // The island is one Cyprus on this map.
        {Cyprus, names({"Cyprus", "N. Cyprus"}), {Cyprus}},
        {Belarus, names({"Belarus"}), {Belarus}},
        {Estonia, names({"Estonia"}), {Estonia}},
        {Latvia, names({"Latvia"}), {Latvia}},
        {Lithuania, names({"Lithuania"}), {Lithuania}},
        {Bulgaria, names({"Bulgaria"}), {Bulgaria, 49}},
        {Croatia, names({"Croatia"}), {Croatia}},
        {Serbia, names({"Serbia"}), {Serbia}},
        {Slovenia, names({"Slovenia"}), {Slovenia}, false},
        {BosniaHerzegovina, names({"Bosnia and Herz."}), {BosniaHerzegovina}, false},
        {Albania, names({"Albania"}), {Albania}, false},
        {Macedonia, names({"Macedonia"}), {Macedonia}, false},
        {FaroeIslands, names({"Faeroe Is."}), {FaroeIslands}, false},
        {Moldova, names({"Moldova"}), {Moldova}, false},
    };
    // Crimea is Ukraine's.
    s.movedParts = {{QStringLiteral("Russia"), QStringLiteral("Ukraine"), {34.1, 45.3}}};
    // One point for each of the 40 items, longitude before latitude: France's {2.352, 48.857} is
    // 2.352 east, 48.857 north, and a western place such as Lisbon has a negative first number.
    // The rings in the first two sentence views use coordinates of their own, so an edit here
    // doesn't move them.
    s.capitals = {
        {France, {2.352, 48.857}},         {Germany, {13.405, 52.520}},
        {Poland, {21.012, 52.230}},        {Spain, {-3.704, 40.417}},
        {Portugal, {-9.139, 38.722}},      {Italy, {12.496, 41.903}},
        {UnitedKingdom, {-0.128, 51.507}}, {Ireland, {-6.260, 53.350}},
        {Iceland, {-21.942, 64.146}},      {Norway, {10.752, 59.914}},
        {Sweden, {18.069, 59.329}},        {Denmark, {12.568, 55.676}},
        {Finland, {24.938, 60.170}},       {Russia, {37.618, 55.756}},
        {Greece, {23.728, 37.984}},        {Switzerland, {7.447, 46.948}},
        {Austria, {16.373, 48.208}},       {Turkey, {32.860, 39.934}},
        {Belgium, {4.352, 50.847}},        {Netherlands, {4.904, 52.368}},
        {Luxembourg, {6.130, 49.611}},     {CzechRepublic, {14.438, 50.076}},
        {Slovakia, {17.107, 48.149}},      {Hungary, {19.040, 47.498}},
        {Romania, {26.103, 44.427}},       {Ukraine, {30.523, 50.450}},
        {Cyprus, {33.382, 35.186}},        {Belarus, {27.559, 53.900}},
        {Estonia, {24.754, 59.437}},       {Latvia, {24.106, 56.950}},
        {Lithuania, {25.280, 54.687}},     {Bulgaria, {23.322, 42.698}},
        {Croatia, {15.982, 45.815}},       {Serbia, {20.457, 44.787}},
        {Slovenia, {14.506, 46.057}},      {BosniaHerzegovina, {18.413, 43.856}},
        {Albania, {19.819, 41.328}},       {Macedonia, {21.432, 41.998}},
        {FaroeIslands, {-6.772, 62.009}},  {Moldova, {28.858, 47.011}},
    };
    // Repeats the SilentHotSpots of the page's definition; a number changed in one list must
    // change in the other.
    s.silentHotSpots = {59, 60, 61, 63, 64, 65, 70, 71};
    // Each entry holds the sea's hot spots, its outline and a rectangle, left empty except for the
    // Atlantic. The outlines are rough bounds, not coastlines: the Black Sea's box takes in the
    // Crimean point (34.1, 45.3). They also overlap, as (0, 56) lies within both the North Sea's
    // and the Atlantic's. Both Black Sea spots share one outline, just as they share one word.
    s.seas = {
        {{BlackSea, BlackSeaPart2},
         {corners({{27, 40.9}, {27, 47.5}, {42.5, 47.5}, {42.5, 40.5}})},
         {}},
        {{BalticSea},
         {corners({{10, 53.5},
                   {10.3, 57.8},
                   {16, 62},
                   {16, 66.5},
                   {26.5, 66.5},
                   {31, 61},
                   {30, 59.5},
                   {24, 59},
                   {21.5, 54.5},
                   {14, 53.4}})},
         {}},
        {{NorthSea},
         {corners({{1.5, 50.9},
                   {-4, 56},
                   {-4, 59},
                   {-1, 61.5},
                   {6, 61.5},
                   {10, 59},
                   {10.3, 57.6},
                   {8.5, 55},
                   {8.5, 53},
                   {4, 51.5}})},
         {}},
        {{MediterraneanSea},
         {corners({{-5.6, 30},
                   {-5.6, 37},
                   {3, 44},
                   {16, 46.5},
                   {26, 41},
                   {28.9, 40.9},
                   {30, 40},
                   {37, 37},
                   {37, 30}})},
         {}},
        // The Atlantic Ocean's hot spot stands where the page has always had it, lowest of all;
        // its water reaches round the British Isles into the Norwegian Sea and south past
        // Gibraltar.
        {{AtlanticOcean},
         {corners({{-60, 20},
                   {-60, 80},
                   {25.8, 80},
                   {25.8, 71.2},
                   {18, 69.5},
                   {14, 67},
                   {10, 64},
                   {5, 62},
                   {4, 58},
                   {2, 51.1},
                   {-1, 49.5},
                   {-1.5, 43.4},
                   {-5.6, 36},
                   {-5.6, 20}})},
         QRect(15, 0, 5235, 7695)},
    };
    // Needs the page's definition, so building the map builds that first; the dependency must run
    // in this direction only.
    s.buttonArea = buttonArea(europeDefinition());
    return s;
}

}  // namespace

const MapScene& europeMap() {
    // Runs spec() once, and the reference stays valid for the rest of the program, so painters may
    // ask for the map on every call.
    static const MapScene map(spec());
    return map;
}

SceneArt europeArt() {
    using namespace europe;
    // Asking here builds the map if no painter has done so yet.
    const MapScene& map = europeMap();
    SceneArt a;
    // The water is this plain field under everything, in the same blue as the sentence pictures,
    // and it also runs behind the button column.
    a.fields = {{0, 0, 13935, 9999, QColor(150, 200, 235)}};
    const QRect frame = map.spec().frame;
    // The "europe:" prefix must match the one europeShapes() passes to mapShapes(), since shapes
    // are found by name.
    a.decor = {{frame, shape("europe:land")}};
    for (const MapCountry& c : map.spec().countries) {
        // The shape is named by item number, so France is "europe:0", and it takes its colour from
        // the map.
        a.items[c.item] =
            ItemArt{QString(), QStringLiteral("europe:%1").arg(c.item), map.colourOf(c.item)};
        // Every country gets the whole map's frame instead of a box of its own, so that the shapes
        // share one scale and fall into place on the land.
        a.frames[c.item] = frame;
    }
    // The seas are the water the map lies in.
    a.grounds = {MediterraneanSea, NorthSea, BalticSea, BlackSea, AtlanticOcean, BlackSeaPart2};
    return a;
}

}  // namespace tam::content
