#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <set>

#include "content/TopicArt.h"
#include "content/kit/People.h"
#include "platform/twips.h"
#include "topics/TopicRegistry.h"
#include "topics/home/house/HouseShapes.h"

using namespace tam;
using namespace tam::content;

namespace {

const SentenceArt& sentencePicture(const char* page, int n) {
    static std::map<QString, TopicSentenceArt> arts;
    const QString name = QString::fromLatin1(page);
    if (!arts.count(name)) {
        const TopicArt* art = topicArtFor(name);
        EXPECT_NE(art, nullptr) << page;
        arts[name] = art && art->sentences ? art->sentences() : TopicSentenceArt();
    }
    const SentenceArt* picture = arts[name].picture(n, false);
    static const SentenceArt none;
    EXPECT_NE(picture, nullptr) << page << " " << n;
    return picture ? *picture : none;
}

bool isPerson(const ItemArt& a) {
    return a.shape.startsWith(QLatin1String("person:"));
}

// Where the kit draws a "person:" thing's parts, in the coordinates of its place.
PersonPoints pointsOf(const QRect& place, const ItemArt& a) {
    return personPoints(QRectF(place), personLook(a.shape.mid(7), a.colour));
}

// The thing of a picture drawn as this shape or glyph; null when there is none.
const SentenceThing* thingDrawnAs(const SentenceArt& s, const char* utf8) {
    const QString name = QString::fromUtf8(utf8);
    for (const SentenceThing& t : s.things)
        if (t.art.shape == name || t.art.glyph == name) return &t;
    return nullptr;
}

const SentenceThing* personIn(const SentenceArt& s) {
    for (const SentenceThing& t : s.things)
        if (isPerson(t.art)) return &t;
    return nullptr;
}

QRect pixelRect(const HotSpot& h) {
    return QRect(toPixels(h.left), toPixels(h.top), toPixels(h.width), toPixels(h.height));
}

const HotSpot& hotSpot(const TopicDefinition& d, int index) {
    for (const HotSpot& h : d.HotSpots)
        if (h.index == index) return h;
    static const HotSpot none{-1, 0, 0, 0, 0};
    ADD_FAILURE() << "no hot spot " << index;
    return none;
}

QRect twipsRect(const HotSpot& h) {
    return QRect(h.left, h.top, h.width, h.height);
}

}  // namespace

// Each prop of the home pages' sentence pictures is held in the hand that uses it: the hand
// the person reaches out lies inside the prop's place, and a prop used on the hair, the teeth
// or the face is up at the head.
TEST(HomePictures, EachPropLiesInTheHandThatUsesIt) {
    const struct {
        const char* page;
        int picture;
        const char* prop;  // its shape or glyph
        bool leftHand;     // as the viewer sees it
        bool atHead;
    } cases[] = {
        {"Bathroom", 0, "comb", false, true},
        {"Bathroom", 1, "hairbrush", false, true},
        {"Bathroom", 2, "toothbrush", false, true},
        {"Bedroom", 3, "hair-dryer", false, true},
        {"Bedroom", 5, "light switch", false, false},
        {"House", 0, "house watering can pouring", false, false},
        {"House", 1, "house hose", false, false},
        {"House", 2, "house mower handle", true, false},
        {"House", 3, "🌷", false, false},  // the tulip she has picked
        {"House", 3, "💐", true, false},   // the flowers picked before
        {"House", 5, "🔨", false, false},  // the hammer on the roof
        {"House", 7, "house door half open", false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 picture %2, %3")
                         .arg(QLatin1String(c.page))
                         .arg(c.picture)
                         .arg(QString::fromUtf8(c.prop))
                         .toStdString());
        const SentenceArt& s = sentencePicture(c.page, c.picture);
        const SentenceThing* person = personIn(s);
        const SentenceThing* prop = thingDrawnAs(s, c.prop);
        ASSERT_NE(person, nullptr);
        ASSERT_NE(prop, nullptr);
        const PersonPoints at = pointsOf(person->place, person->art);
        const QPointF hand = c.leftHand ? at.leftHand : at.rightHand;
        EXPECT_TRUE(QRectF(prop->place).contains(hand))
            << "the hand at " << hand.x() << "," << hand.y() << " is not on the prop";
        if (c.atHead)
            EXPECT_TRUE(QRectF(prop->place).intersects(at.head)) << "the prop is not at the head";
        else
            EXPECT_GT(hand.y(), at.head.bottom()) << "the hand is raised over the head";
    }
}

// The bathroom's girl brushes her teeth in the scene too: the toothbrush's hot spot lies at
// her mouth and holds the hand she reaches to it.
TEST(HomePictures, TheBathroomGirlHoldsHerToothbrushAtHerMouth) {
    const TopicDefinition& d = findTopic(QStringLiteral("Bathroom"))->definition();
    const SceneArt* scene = sceneArtFor(QStringLiteral("Bathroom"));
    ASSERT_NE(scene, nullptr);
    const QRect girl = twipsRect(hotSpot(d, 13));
    const QRect brush = twipsRect(hotSpot(d, 29));
    const PersonPoints at = pointsOf(girl, scene->items.at(13));
    EXPECT_TRUE(QRectF(brush).contains(at.leftHand));
    const QPointF mouth(at.head.center().x(), at.head.top() + at.head.height() * 0.7);
    EXPECT_TRUE(QRectF(brush).adjusted(0, -60, 0, 60).contains(mouth))
        << "the toothbrush is not at her mouth";
}

// Two sentence pictures of one page that a learner must tell apart share no thing: the cup
// being stirred is not the cup the tea is in, the sleeper is not the one the clock wakes.
TEST(HomePictures, PicturesOfOnePageThatCouldBeConfusedAreDrawnFromDifferentThings) {
    const struct {
        const char* page;
        int a, b;
    } cases[] = {{"DiningRoom", 2, 3}, {"Bedroom", 0, 4}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.page);
        auto names = [](const SentenceArt& s) {
            std::set<QString> n;
            for (const SentenceThing& t : s.things) n.insert(t.art.shape + t.art.glyph);
            return n;
        };
        const std::set<QString> a = names(sentencePicture(c.page, c.a));
        for (const QString& n : names(sentencePicture(c.page, c.b)))
            EXPECT_FALSE(a.count(n)) << "both show " << n.toStdString();
    }
}

// "The toys are in the box.": the toys stand inside the open box, its front drawn over them;
// the clothes hang inside the open wardrobe; "The ball's under the chair.": the ball lies
// below the armchair's seat, between its legs.
TEST(HomePictures, TheToysAndClothesAreInTheirBoxAndWardrobeAndTheBallUnderTheChair) {
    const SentenceArt& toys = sentencePicture("LivingRoom", 6);
    const SentenceThing* back = thingDrawnAs(toys, "open toy box back");
    ASSERT_NE(back, nullptr);
    int front = -1, lastToy = -1;
    for (int i = 0; i < int(toys.things.size()); ++i) {
        const SentenceThing& t = toys.things[size_t(i)];
        if (t.art.shape == QLatin1String("open toy box front")) front = i;
        if (!t.art.glyph.isEmpty()) {
            lastToy = i;
            EXPECT_TRUE(back->place.contains(t.place)) << "a toy outside the box";
        }
    }
    ASSERT_GE(lastToy, 0);
    EXPECT_GT(front, lastToy) << "the box's front is not drawn over the toys";

    // "We keep our clothes in a wardrobe.": the clothes hang in its open side.
    const SentenceArt& clothes = sentencePicture("Bedroom", 1);
    const SentenceThing* wardrobe = thingDrawnAs(clothes, "open wardrobe");
    ASSERT_NE(wardrobe, nullptr);
    const QRectF w(wardrobe->place);
    const QRectF open(w.left() + w.width() * (0.14 + 0.86 * 0.05), w.top() + w.height() * 0.04,
                      w.width() * 0.86 * 0.43, w.height() * 0.84);
    int hanging = 0;
    for (const SentenceThing& t : clothes.things)
        if (!t.art.glyph.isEmpty()) {
            ++hanging;
            EXPECT_TRUE(open.contains(QRectF(t.place))) << "clothes outside the wardrobe";
        }
    EXPECT_GE(hanging, 2);

    const SentenceArt& ball = sentencePicture("LivingRoom", 4);
    const SentenceThing* chair = thingDrawnAs(ball, "armchair on legs");
    const SentenceThing* football = thingDrawnAs(ball, "⚽");
    ASSERT_NE(chair, nullptr);
    ASSERT_NE(football, nullptr);
    EXPECT_GE(football->place.top(), chair->place.top() + chair->place.height() * 66 / 100)
        << "the ball is not below the seat";
    EXPECT_TRUE(chair->place.contains(football->place));
}

// "They're climbing a tree.": both children are up in the tree, standing on its lower
// branches with their hands on the upper ones.
TEST(HomePictures, TheChildrenClimbingTheTreeStandAndHoldOnItsBranches) {
    const SentenceArt& s = sentencePicture("House", 4);
    const SentenceThing* tree = thingDrawnAs(s, "house climbing tree");
    ASSERT_NE(tree, nullptr);
    const QRectF t(tree->place);
    // How far a point lies from the nearest branch, in twips.
    auto offBranch = [&t](QPointF at) {
        qreal best = 1e9;
        for (const auto& [from, to] : house::climbingBranches()) {
            const QPointF a(t.left() + t.width() * from.x(), t.top() + t.height() * from.y());
            const QPointF b(t.left() + t.width() * to.x(), t.top() + t.height() * to.y());
            const qreal x0 = std::min(a.x(), b.x()), x1 = std::max(a.x(), b.x());
            if (at.x() < x0 || at.x() > x1) continue;
            const qreal y = a.y() + (b.y() - a.y()) * (at.x() - a.x()) / (b.x() - a.x());
            best = std::min(best, std::abs(at.y() - y));
        }
        return best;
    };
    int children = 0;
    for (const SentenceThing& c : s.things) {
        if (!isPerson(c.art)) continue;
        ++children;
        SCOPED_TRACE(c.art.shape.toStdString());
        EXPECT_TRUE(tree->place.contains(c.place));
        const PersonPoints at = pointsOf(c.place, c.art);
        EXPECT_LT(at.feet.y(), t.top() + t.height() * 0.6) << "standing on the ground";
        EXPECT_LT(offBranch(at.feet), 80) << "the feet are on no branch";
        EXPECT_LT(offBranch(at.leftHand), 80) << "the left hand holds no branch";
        EXPECT_LT(offBranch(at.rightHand), 80) << "the right hand holds no branch";
    }
    EXPECT_EQ(children, 2);
}

// The roof's and the tree's hot spots show the roof and the tree, not the sea, hills and
// grass around them: most of each hot spot is its own thing, and where the label names the
// roof over the sea and the hills the roof is drawn.
TEST(HomePictures, TheHousesRoofAndTreeFillTheirHotSpots) {
    const TopicDefinition& d = findTopic(QStringLiteral("House"))->definition();
    const SceneArt* scene = sceneArtFor(QStringLiteral("House"));
    ASSERT_NE(scene, nullptr);
    SceneInk ink;
    paintScene(d, *scene, true, false, &ink);
    const struct {
        int spot;
        double share;
    } spots[] = {{4, 0.9}, {34, 0.8}};
    for (const auto& c : spots) {
        const QRect r = pixelRect(hotSpot(d, c.spot));
        const int thing = SceneInk::thingOf(d, c.spot);
        int own = 0;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x) own += ink.at(x, y) == thing;
        EXPECT_GE(double(own) / (r.width() * r.height()), c.share) << "hot spot " << c.spot;
    }
    for (const QPoint twips : {QPoint(3300, 1300), QPoint(3400, 2000)})
        EXPECT_EQ(ink.at(toPixels(twips.x()), toPixels(twips.y())), SceneInk::thingOf(d, 4))
            << twips.x() << "," << twips.y();
}

// The bedroom's pillow lies at the head of the bed, under the headboard; the aerial is a thin
// rod standing on a radio drawn without an aerial of its own.
TEST(HomePictures, TheBedroomsPillowIsAtTheHeadAndTheAerialOnTheRadio) {
    const TopicDefinition& d = findTopic(QStringLiteral("Bedroom"))->definition();
    const SceneArt* scene = sceneArtFor(QStringLiteral("Bedroom"));
    ASSERT_NE(scene, nullptr);
    const QRect bed = twipsRect(hotSpot(d, 2));
    const QRect pillow = twipsRect(hotSpot(d, 20));
    EXPECT_LT(pillow.top(), bed.top() + bed.height() / 4);
    const QRect radio = twipsRect(hotSpot(d, 26));
    const QRect aerial = twipsRect(hotSpot(d, 27));
    EXPECT_LE(aerial.width() * 4, radio.width()) << "a thick pole";
    EXPECT_TRUE(radio.contains(QPoint(aerial.center().x(), aerial.bottom())))
        << "the aerial does not stand on the radio";
    EXPECT_TRUE(scene->items.at(26).glyph.isEmpty()) << "a radio glyph brings its own aerial";
}

// The people at work of the jobs pages' sentence pictures are drawn whole: nothing of the
// worker is cut off at the picture's edges.
TEST(HomePictures, EveryWorkerOfTheJobsSentencePicturesIsWholeInThePicture) {
    constexpr int kMargin = 80;  // pixels round the picture
    for (const char* page : {"Jobs1", "Jobs2", "Jobs3"}) {
        const TopicArt* art = topicArtFor(QString::fromLatin1(page));
        ASSERT_NE(art, nullptr);
        const TopicSentenceArt sentences = art->sentences();
        for (size_t n = 0; n < sentences.pictures.size(); ++n) {
            const SentenceThing& worker = sentences.pictures[n].things.front();
            SCOPED_TRACE(QStringLiteral("%1 picture %2 (%3)")
                             .arg(QLatin1String(page))
                             .arg(n)
                             .arg(worker.art.shape)
                             .toStdString());
            const QSize picture(toPixels(4110), toPixels(2970));
            QImage img(picture + QSize(2 * kMargin, 2 * kMargin), QImage::Format_ARGB32);
            img.fill(Qt::transparent);
            QPainter p(&img);
            p.translate(kMargin, kMargin);
            const QRect& w = worker.place;
            ASSERT_TRUE(paintShape(shapesFor(QLatin1String(page)), p,
                                      QRectF(toPixels(w.left()), toPixels(w.top()),
                                             toPixels(w.width()), toPixels(w.height())),
                                      worker.art.shape, worker.art.colour));
            p.end();
            int outside = 0;
            for (int y = 0; y < img.height(); ++y)
                for (int x = 0; x < img.width(); ++x)
                    if (qAlpha(img.pixel(x, y)) > 0 &&
                        !QRect(QPoint(kMargin, kMargin), picture).contains(x, y))
                        ++outside;
            EXPECT_EQ(outside, 0) << "pixels of the worker beyond the picture's edge";
        }
    }
}

// A person's spec can reach a hand to a point of its rectangle (to hold a thing there); a
// spec without a reach, or with one that is no pair of numbers, leaves the pose's hands.
TEST(People, AHandReachesWhereItsSpecSays) {
    const QRectF place(100, 200, 1000, 2400);
    const PersonPoints still = personPoints(place, personLook(QStringLiteral("girl:stand"), {}));
    const struct {
        const char* spec;
        QPointF left, right;  // expected hands
    } cases[] = {
        {"girl:stand:rhand=0.8,0.1", still.leftHand, QPointF(900, 440)},
        {"girl:stand:lhand=0.25,0.5", QPointF(350, 1400), still.rightHand},
        {"girl:stand:lhand=0,1:rhand=1,0", QPointF(100, 2600), QPointF(1100, 200)},
        {"girl:stand:rhand=high", still.leftHand, still.rightHand},
        {"girl:stand:rhand=0.5", still.leftHand, still.rightHand},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.spec);
        const PersonPoints at =
            personPoints(place, personLook(QString::fromLatin1(c.spec), QColor()));
        EXPECT_NEAR(at.leftHand.x(), c.left.x(), 0.01);
        EXPECT_NEAR(at.leftHand.y(), c.left.y(), 0.01);
        EXPECT_NEAR(at.rightHand.x(), c.right.x(), 0.01);
        EXPECT_NEAR(at.rightHand.y(), c.right.y(), 0.01);
        EXPECT_EQ(at.head, still.head) << "reaching moved the head";
    }
}

namespace {

// The rows and columns where a painter left pixels of exactly this colour.
QRect areaOf(const QImage& img, QColor c) {
    QRect area;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (img.pixelColor(x, y) == c) area |= QRect(x, y, 1, 1);
    return area;
}

}  // namespace

// "To boil water you use a kettle.": the kettle stands on its base, its handle arches over
// its top, and steam rises from its spout at the front, above everything else.
TEST(HomePictures, TheBoilingKettleHasItsBaseHandleAndSteamFromItsSpout) {
    const ShapeTable shapes = topicArtFor(QStringLiteral("Kitchen"))->shapes();
    const auto kettle = shapes.find(QStringLiteral("boiling kettle"));
    ASSERT_NE(kettle, shapes.end());
    QImage img(220, 200, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    QPainter p(&img);
    const QRectF place(10, 10, 200, 180);
    kettle->second(p, place, QColor(200, 205, 215));
    p.end();
    const QRect base = areaOf(img, QColor(60, 60, 65));
    const QRect handle = areaOf(img, QColor(40, 40, 45));
    const QRect window = areaOf(img, QColor(120, 180, 235));
    ASSERT_FALSE(base.isEmpty());
    ASSERT_FALSE(handle.isEmpty());
    ASSERT_FALSE(window.isEmpty());
    EXPECT_GE(base.bottom(), 180) << "the base is not at the foot";
    EXPECT_GT(base.top(), window.bottom()) << "the base is not under the body";
    EXPECT_LT(handle.top(), window.top() - 40) << "the handle is not over the top";
    // Only the steam reaches the top tenth, and it does so at the spout's side.
    int steamAtSpout = 0, inkElsewhere = 0;
    for (int y = 10; y < 28; ++y)
        for (int x = 10; x < 210; ++x)
            if (qAlpha(img.pixel(x, y)) > 0) ++(x < 80 ? steamAtSpout : inkElsewhere);
    EXPECT_GT(steamAtSpout, 20);
    EXPECT_EQ(inkElsewhere, 0);
}

namespace {

QImage paintedShape(const char* page, const char* name, QSize size) {
    QImage img(size, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    const ShapeTable shapes = topicArtFor(QString::fromLatin1(page))->shapes();
    const auto it = shapes.find(QString::fromLatin1(name));
    EXPECT_NE(it, shapes.end()) << name;
    if (it == shapes.end()) return img;
    QPainter p(&img);
    it->second(p, QRectF(QPointF(0, 0), QSizeF(size)), QColor());
    return img;
}

int pixelsOf(const QImage& img, QColor c, const QRect& in) {
    int n = 0;
    for (int y = std::max(0, in.top()); y <= std::min(img.height() - 1, in.bottom()); ++y)
        for (int x = std::max(0, in.left()); x <= std::min(img.width() - 1, in.right()); ++x)
            n += img.pixelColor(x, y) == c;
    return n;
}

}  // namespace

// The people at work use their things where the work is done: the fireman's jet lands in the
// flames, the fisherman's line hangs over the water, the farmer sits up on his tractor and the
// lorry driver sits in his cab behind the windscreen.
TEST(HomePictures, TheJobsPeopleUseTheirThingsWhereTheWorkIs) {
    const QSize size(300, 260);
    {
        const QImage fireman = paintedShape("Jobs3", "job fireman", size);
        const QRect fire(180, 114, 114, 135);  // the flames' place: 0.6, 0.44, 0.38, 0.52
        EXPECT_GT(pixelsOf(fireman, QColor(80, 160, 240), fire), 10) << "the jet misses the fire";
    }
    {
        const QImage fisher = paintedShape("Jobs1", "job fisherman", size);
        const QRect water = areaOf(fisher, QColor(70, 130, 200));
        const QRect line = areaOf(fisher, QColor(60, 60, 60));
        ASSERT_FALSE(water.isEmpty());
        ASSERT_FALSE(line.isEmpty());
        EXPECT_LT(line.bottom(), water.top()) << "the line does not end above the water";
        EXPECT_GE(line.left(), water.left()) << "the line hangs over dry land";
        EXPECT_LE(line.right(), water.right());
    }
    {
        const QImage farmer = paintedShape("Jobs1", "job farmer", size);
        const QRect trousers = areaOf(farmer, QColor(60, 90, 160));
        const QRect tractor = areaOf(farmer, QColor(60, 150, 60));
        ASSERT_FALSE(trousers.isEmpty());
        ASSERT_FALSE(tractor.isEmpty());
        EXPECT_LT(trousers.bottom(), size.height() * 3 / 4) << "he stands on the ground";
        EXPECT_TRUE(tractor.adjusted(-2, -2, 2, 2).contains(trousers.center()))
            << "he is not on the tractor";
    }
    for (const char* driver : {"job lorry driver", "job truck driver"}) {
        SCOPED_TRACE(driver);
        const QImage cab = paintedShape("Jobs2", driver, size);
        const QRect screen = areaOf(cab, QColor(200, 225, 245));
        ASSERT_FALSE(screen.isEmpty());
        const QColor skin = PersonLook().skin;
        EXPECT_GT(pixelsOf(cab, skin, screen), 100) << "no driver behind the windscreen";
        // His hands on the wheel, low in the screen on either side.
        const QRect low(screen.left(), screen.top() + screen.height() * 2 / 3, screen.width(),
                        screen.height() / 3 + 1);
        EXPECT_GT(pixelsOf(cab, skin, low.adjusted(0, 0, -low.width() / 2, 0)), 5);
        EXPECT_GT(pixelsOf(cab, skin, low.adjusted(low.width() / 2, 0, 0, 0)), 5);
    }
}
