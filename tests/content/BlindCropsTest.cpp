// What a learner sees in one hot spot alone, without its word: the crop under the hot spot
// must show the thing by its own marks (a plate under the chop, the pony's pale shaggy mane,
// the night at the bedroom window), not only by its place in the scene.
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QPainter>
#include <vector>

#include "content/TopicArt.h"
#include "content/kit/People.h"
#include "platform/twips.h"
#include "topics/TopicRegistry.h"

using namespace tam;
using namespace tam::content;

namespace {

struct PaintedScene {
    const TopicDefinition* definition = nullptr;
    std::vector<HotSpot> spots;  // where the scene's things stand
    QImage image;
    SceneInk ink;
    std::vector<DrawnPerson> people;
};

const PaintedScene& painted(const char* page) {
    static std::map<QString, PaintedScene> scenes;
    const QString name = QString::fromLatin1(page);
    auto it = scenes.find(name);
    if (it != scenes.end()) return it->second;
    PaintedScene s;
    const TopicEntry* e = findTopic(name);
    const SceneArt* art = sceneArtFor(name);
    EXPECT_NE(e, nullptr) << page;
    EXPECT_NE(art, nullptr) << page;
    if (e && art) {
        s.definition = &e->definition();
        s.spots = art->spots.empty() ? s.definition->HotSpots : art->spots;
        recordPeople(&s.people);
        s.image = paintScene(*s.definition, *art, true, false, &s.ink);
        recordPeople(nullptr);
    }
    return scenes.emplace(name, std::move(s)).first->second;
}

QRect pixelRect(const PaintedScene& s, int index) {
    for (const HotSpot& h : s.spots)
        if (h.index == index)
            return QRect(toPixels(h.left), toPixels(h.top), toPixels(h.width), toPixels(h.height));
    ADD_FAILURE() << "no hot spot " << index;
    return QRect();
}

bool near(const QColor& a, const QColor& b, int tolerance) {
    return std::abs(a.red() - b.red()) <= tolerance &&
           std::abs(a.green() - b.green()) <= tolerance &&
           std::abs(a.blue() - b.blue()) <= tolerance;
}

// The share of a hot spot's pixels near a colour, and the share its own thing's ink covers.
double colourShare(const PaintedScene& s, const QRect& r, const QColor& c, int tolerance) {
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            n += near(s.image.pixelColor(x, y), c, tolerance);
    return double(n) / (r.width() * r.height());
}

double ownInkShare(const PaintedScene& s, int hotSpot) {
    const QRect r = pixelRect(s, hotSpot);
    const int thing = SceneInk::thingOf(*s.definition, hotSpot);
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) n += s.ink.at(x, y) == thing;
    return double(n) / (r.width() * r.height());
}

// The rows of the scene the thing of a hot spot inks, top and bottom.
std::pair<int, int> inkRows(const PaintedScene& s, int hotSpot) {
    const int thing = SceneInk::thingOf(*s.definition, hotSpot);
    int top = s.ink.height, bottom = -1;
    for (int y = 0; y < s.ink.height; ++y)
        for (int x = 0; x < s.ink.width; ++x)
            if (s.ink.at(x, y) == thing) {
                top = std::min(top, y);
                bottom = std::max(bottom, y);
                break;
            }
    return {top, bottom};
}

}  // namespace

// Each redrawn thing covers its hot spot, and its crop holds the mark a learner names it by.
TEST(BlindCrops, EachCropShowsTheMarkOfItsThing) {
    const struct {
        const char* page;
        int hotSpot;
        const char* mark;
        QColor colour;
        int tolerance;
        double share;  // at least this share of the crop is the mark
    } cases[] = {
        {"FoodAndDrink", 19, "the white plate under the chop", QColor(250, 250, 252), 12, 0.15},
        {"FoodAndDrink", 19, "the pale rim of fat", QColor(245, 232, 205), 10, 0.03},
        {"FruitAndVeg", 42, "pale green stalks", QColor(185, 220, 140), 35, 0.05},
        {"FruitAndVeg", 42, "the leaves", QColor(60, 140, 50), 25, 0.03},
        {"Bathroom", 20, "the dark bristles of the head", QColor(60, 60, 65), 20, 0.04},
        {"Pets", 5, "the horse's black mane and tail", QColor(35, 25, 20), 20, 0.02},
        {"Pets", 5, "the saddle", QColor(90, 45, 25), 20, 0.01},
        {"Pets", 12, "the pony's pale shaggy mane and feathers", QColor(245, 235, 215), 20,
         0.08},
        {"Kitchen", 59, "the handle's red grip", QColor(200, 40, 40), 30, 0.08},
        {"Kitchen", 60, "the nozzle's bristles and grey head", QColor(40, 40, 40), 30, 0.08},
        {"Kitchen", 16, "the boy's bare legs below his shorts", QColor(240, 200, 165), 15, 0.06},
        {"Kitchen", 54, "the boy's bare arm below his T-shirt", QColor(240, 200, 165), 15, 0.2},
        {"LivingRoom", 54, "the cup of coffee on the table", QColor(250, 250, 252), 10, 0.005},
        {"LivingRoom", 19, "the yellow telephone directory", QColor(245, 200, 40), 20, 0.015},
        {"LivingRoom", 19, "the telephone's black curly cord", QColor(30, 30, 30), 25, 0.01},
        {"LivingRoom", 44, "the brass drawer handles", QColor(220, 180, 70), 25, 0.01},
        {"House", 20, "the gate's black hinges and latch", QColor(30, 30, 30), 20, 0.03},
        {"House", 49, "the gate's black hinges and latch", QColor(30, 30, 30), 20, 0.03},
        {"House", 53, "the car parked on the drive", QColor(200, 40, 40), 25, 0.04},
        {"House", 69, "the garage's side window", QColor(165, 205, 235), 15, 0.02},
        {"DiningRoom", 6, "the kitchen's white tiles through the hatch", QColor(235, 240, 240), 8,
         0.15},
        {"DiningRoom", 40, "the cloth's blue checks", QColor(190, 212, 235), 25, 0.2},
        {"Farm", 40, "the barn doors' white cross braces", QColor(245, 245, 240), 12, 0.03},
        {"Farm", 40, "the hay in the loft", QColor(230, 195, 80), 20, 0.01},
        {"Farm", 59, "the donkey's grey rump over its tail", QColor(150, 145, 140), 12, 0.15},
        {"Clothes", 11, "a whole dress: its bodice's sash", QColor(200, 70, 120).lighter(140), 20,
         0.003},
        {"LivingRoom", 47, "the girl's rosy cheeks", QColor(240, 170, 160), 18, 0.01},
        {"Bedroom", 47, "the wardrobe's two tall doors", QColor(215, 175, 120).lighter(108), 10,
         0.3},
        {"Bedroom", 46, "the headboard's curved panel beside its post", QColor(190, 140, 85), 12,
         0.2},
        {"Bedroom", 43, "the duvet over the bed's corner", QColor(90, 150, 220), 15, 0.1},
        {"Bedroom", 44, "the duvet over the bed's corner", QColor(90, 150, 220), 15, 0.1},
        {"DiningRoom", 58, "the tray's shining silver floor by its handle",
         QColor(190, 195, 205).lighter(115), 15, 0.1},
        {"LivingRoom", 9, "the girl's white knee socks", QColor(250, 250, 250), 6, 0.02},
        {"Going", 14, "the night sky at the window", QColor(25, 35, 90), 20, 0.05},
        {"Going", 14, "the cover over him", QColor(90, 130, 210), 20, 0.1},
    };
    for (const auto& c : cases) {
        const PaintedScene& s = painted(c.page);
        ASSERT_NE(s.definition, nullptr) << c.page;
        EXPECT_GE(ownInkShare(s, c.hotSpot), 0.3)
            << c.page << " " << c.hotSpot << ": its thing is not drawn across the hot spot";
        EXPECT_GE(colourShare(s, pixelRect(s, c.hotSpot), c.colour, c.tolerance),
                  c.share)
            << c.page << " " << c.hotSpot << ": " << c.mark;
    }
}

// Of two things told apart by size, the bigger one's figure stands clearly taller: the grown
// horse over the small pony, the woman over the boy.
TEST(BlindCrops, TheBiggerThingStandsClearlyTaller) {
    const struct {
        const char* page;
        int taller, shorter;  // hot spots of the two things
        double ratio;         // at least this many times as tall
    } cases[] = {
        {"Pets", 5, 12, 1.5},
        {"Kitchen", 9, 16, 1.3},
    };
    for (const auto& c : cases) {
        const PaintedScene& s = painted(c.page);
        ASSERT_NE(s.definition, nullptr) << c.page;
        const auto [tallTop, tallBottom] = inkRows(s, c.taller);
        const auto [shortTop, shortBottom] = inkRows(s, c.shorter);
        ASSERT_GE(tallBottom, 0) << c.page;
        ASSERT_GE(shortBottom, 0) << c.page;
        EXPECT_GE(tallBottom - tallTop, (shortBottom - shortTop) * c.ratio)
            << c.page << " " << c.taller << " over " << c.shorter;
    }
}

// The garden path is a narrow strip across the lawn: across the middle of its hot spot, the
// path lies in the middle and the grass on both sides (a patio would fill it).
TEST(BlindCrops, TheGardenPathIsANarrowStripWithGrassBothSides) {
    const PaintedScene& s = painted("House");
    ASSERT_NE(s.definition, nullptr);
    const QRect r = pixelRect(s, 18);
    const int path = SceneInk::thingOf(*s.definition, 18);
    const int y = r.top() + r.height() / 4;
    int first = -1, last = -1;
    for (int x = r.left(); x <= r.right(); ++x)
        if (s.ink.at(x, y) == path) {
            if (first < 0) first = x;
            last = x;
        }
    ASSERT_GE(first, 0) << "no path across its hot spot";
    EXPECT_GE(first - r.left(), r.width() / 10) << "no grass on the path's left";
    EXPECT_GE(r.right() - last, r.width() / 10) << "no grass on the path's right";
    EXPECT_LT(last - first, r.width() * 3 / 4);
}

// Going to bed: the one person of the picture lies in the bed (not walking beside it).
TEST(BlindCrops, GoingToBedShowsHimLyingInBed) {
    const PaintedScene& s = painted("Going");
    ASSERT_NE(s.definition, nullptr);
    const SceneArt* art = sceneArtFor(QStringLiteral("Going"));
    ASSERT_NE(art, nullptr);
    const int item = s.definition->itemOf(14);
    ASSERT_TRUE(art->items.count(item));
    const QRect spot = pixelRect(s, 14);
    QImage image(spot.size(), QImage::Format_ARGB32);
    image.fill(Qt::white);
    std::vector<DrawnPerson> people;
    recordPeople(&people);
    {
        QPainter p(&image);
        paintItem(p, QRectF(QPointF(0, 0), QSizeF(spot.size())), art->items.at(item),
                  shapesFor(QStringLiteral("Going")));
    }
    recordPeople(nullptr);
    ASSERT_EQ(people.size(), 1u);
    EXPECT_EQ(people[0].look.pose, PersonLook::Pose::Lie);
}
