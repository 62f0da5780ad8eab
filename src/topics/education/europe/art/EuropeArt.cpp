#include "topics/education/europe/art/EuropeArt.h"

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
        {12, names({"Finland", "Åland"}), {12}},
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
    // Crimea is Ukraine's.
    s.movedParts = {{QStringLiteral("Russia"), QStringLiteral("Ukraine"), {34.1, 45.3}}};
    s.capitals = {
        {0, {2.352, 48.857}},   {1, {13.405, 52.520}},  {2, {21.012, 52.230}},
        {3, {-3.704, 40.417}},  {4, {-9.139, 38.722}},  {5, {12.496, 41.903}},
        {6, {-0.128, 51.507}},  {7, {-6.260, 53.350}},  {8, {-21.942, 64.146}},
        {9, {10.752, 59.914}},  {10, {18.069, 59.329}}, {11, {12.568, 55.676}},
        {12, {24.938, 60.170}}, {13, {37.618, 55.756}}, {14, {23.728, 37.984}},
        {15, {7.447, 46.948}},  {16, {16.373, 48.208}}, {17, {32.860, 39.934}},
        {18, {4.352, 50.847}},  {19, {4.904, 52.368}},  {20, {6.130, 49.611}},
        {21, {14.438, 50.076}}, {22, {17.107, 48.149}}, {23, {19.040, 47.498}},
        {24, {26.103, 44.427}}, {25, {30.523, 50.450}}, {26, {33.382, 35.186}},
        {27, {27.559, 53.900}}, {28, {24.754, 59.437}}, {29, {24.106, 56.950}},
        {30, {25.280, 54.687}}, {31, {23.322, 42.698}}, {32, {15.982, 45.815}},
        {33, {20.457, 44.787}}, {34, {14.506, 46.057}}, {35, {18.413, 43.856}},
        {36, {19.819, 41.328}}, {37, {21.432, 41.998}}, {38, {-6.772, 62.009}},
        {39, {28.858, 47.011}},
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
        // The Atlantic Ocean's hot spot stands where the page has always had it, lowest of all;
        // its water reaches round the British Isles into the Norwegian Sea and south past
        // Gibraltar.
        {{58},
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
