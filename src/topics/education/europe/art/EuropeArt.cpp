#include "content/MapTables.h"
#include "content/SceneArt.h"
#include "content/SceneChecks.h"
#include "topics/education/europe/Europe.h"

namespace tam::content {

namespace {

constexpr int kMapWidth = 11760;  // the map fills the scene left of the button column

std::vector<QPointF> corners(std::initializer_list<QPointF> points) {
    return std::vector<QPointF>(points);
}

MapSpec spec() {
    MapSpec s;
    s.atlasFile = atlasPath(QStringLiteral("countries-50m.json"));
    s.frame = QRect(0, 0, kMapWidth, 9999);
    s.project = conicProjection(s.frame, 10, 53, 40, 65, QRectF(-25, 34, 70, 38));
    const auto names = [](std::initializer_list<const char*> l) {
        QStringList out;
        for (const char* n : l) out << QString::fromUtf8(n);
        return out;
    };
    // Item, the atlas's names, and its hot spots (its own first, then its aliases).
    s.countries = {
        {0, names({"France"}), {0, 42, 69}},
        {1, names({"Germany"}), {1}},
        {2, names({"Poland"}), {2}},
        {3, names({"Spain"}), {3, 43, 67}},
        {4, names({"Portugal"}), {4, 53}},
        {5, names({"Italy"}), {5, 40, 41}},
        {6, names({"United Kingdom"}), {6}},
        {7, names({"Ireland"}), {7, 66}},
        {8, names({"Iceland"}), {8}},
        {9, names({"Norway"}), {9, 68}},
        {10, names({"Sweden"}), {10, 44, 45, 50}},
        {11, names({"Denmark"}), {11}},
        // The Aland Islands belong to Finland.
        {12, names({"Finland", "\xC3\x85land"}), {12}},
        {13, names({"Russia"}), {13, 47}},
        {14, names({"Greece"}), {14, 51, 52}},
        {15, names({"Switzerland"}), {15}},
        {16, names({"Austria"}), {16, 46}},
        {17, names({"Turkey"}), {17}},
        {18, names({"Belgium"}), {18}},
        {19, names({"Netherlands"}), {19}},
        {20, names({"Luxembourg"}), {20}},
        {21, names({"Czechia"}), {21}},
        {22, names({"Slovakia"}), {22}},
        {23, names({"Hungary"}), {23, 48}},
        {24, names({"Romania"}), {24}},
        {25, names({"Ukraine"}), {25}},
        // The island is one Cyprus on this map.
        {26, names({"Cyprus", "N. Cyprus"}), {26}},
        {27, names({"Belarus"}), {27}},
        {28, names({"Estonia"}), {28}},
        {29, names({"Latvia"}), {29}},
        {30, names({"Lithuania"}), {30}},
        {31, names({"Bulgaria"}), {31, 49}},
        {32, names({"Croatia"}), {32}},
        {33, names({"Serbia"}), {33}},
        {34, names({"Slovenia"}), {34}, false},
        {35, names({"Bosnia and Herz."}), {35}, false},
        {36, names({"Albania"}), {36}, false},
        {37, names({"Macedonia"}), {37}, false},
        {38, names({"Faeroe Is."}), {38}, false},
        {39, names({"Moldova"}), {39}, false},
    };
    s.silentHotSpots = {59, 60, 61, 63, 64, 65, 70, 71};
    s.seas = {
        {{57, 62}, {corners({{27, 40.9}, {27, 47.5}, {42.5, 47.5}, {42.5, 40.5}})}, {}},
        {{56},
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
        {{55},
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
        {{54},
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
        // The Atlantic Ocean stands where the page has always had it, lowest of all.
        {{58}, {}, QRect(15, 0, 5235, 7695)},
    };
    s.buttonArea = buttonArea(europeDefinition());
    return s;
}

}  // namespace

const MapScene& europeMap() {
    static const MapScene map(spec());
    return map;
}

SceneArt europeArt() {
    const MapScene& map = europeMap();
    SceneArt a;
    a.fields = {{0, 0, 13935, 9999, QColor(150, 200, 235)}};
    const QRect frame = map.spec().frame;
    a.decor = {{frame, shape("europe:land")}};
    for (const MapCountry& c : map.spec().countries) {
        a.items[c.item] =
            ItemArt{QString(), QStringLiteral("europe:%1").arg(c.item), map.colourOf(c.item)};
        a.frames[c.item] = frame;
    }
    // The seas are the water the map lies in.
    a.grounds = {54, 55, 56, 57, 58, 62};
    return a;
}

}  // namespace tam::content
