#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <algorithm>
#include <stdexcept>

#include "content/SentenceArt.h"
#include "content/TopicArt.h"
#include "content/kit/People.h"
#include "engine/TopicDefinition.h"
#include "platform/twips.h"
#include "topics/TopicRegistry.h"

using namespace tam;
using namespace tam::content;

// The pictures of the out-and-about pages checked through their data: where the painter put
// each person's hands, head and feet, which pose it drew, and where the things they hold are.

namespace {

QRectF px(const QRect& twips) {
    return QRectF(toPixels(twips.left()), toPixels(twips.top()), toPixels(twips.width()),
                  toPixels(twips.height()));
}

QRect rectOf(const HotSpot& h) {
    return QRect(h.left, h.top, h.width, h.height);
}

const SentenceArt& pictureOf(const char* folder, int n, bool variant = false) {
    const TopicSentenceArt* art = sentenceArtFor(QString::fromLatin1(folder));
    if (!art || !art->picture(n, variant)) throw std::runtime_error("no such sentence picture");
    return *art->picture(n, variant);
}

// The things of a picture drawn as the named shape, or every person for "person".
std::vector<const SentenceThing*> thingsOf(const SentenceArt& a, const QString& name) {
    std::vector<const SentenceThing*> found;
    for (const SentenceThing& t : a.things)
        if (t.art.shape == name ||
            (name == QLatin1String("person") && t.art.shape.startsWith(QLatin1String("person:"))))
            found.push_back(&t);
    return found;
}

// Where the painter puts a person's head, hands and feet in the picture.
PersonPoints pointsOf(const SentenceThing& t) {
    QImage scratch(toPixels(4110), toPixels(2970), QImage::Format_ARGB32);
    QPainter p(&scratch);
    return paintPerson(p, px(t.place), personLook(t.art.shape, t.art.colour));
}

// Every figure a picture's painters draw, shapes of the page included, in picture pixels.
std::vector<DrawnPerson> peopleDrawnIn(const SentenceArt& a, const char* page) {
    std::vector<DrawnPerson> people;
    recordPeople(&people);
    paintSentencePicture(a, shapesFor(QString::fromLatin1(page)));
    recordPeople(nullptr);
    return people;
}

// Every figure of a page's scene (British, with Christian words), in scene pixels, with the
// hot spot each was drawn for found by its rectangle.
std::vector<DrawnPerson> peopleDrawnIn(const char* page) {
    const TopicEntry* entry = nullptr;
    for (const TopicEntry* e : allTopics())
        if (e->definition().PageName == QLatin1String(page)) entry = e;
    if (!entry) throw std::runtime_error("no such page");
    const SceneArt* art = sceneArtFor(QString::fromLatin1(page));
    if (!art) throw std::runtime_error("no scene art");
    std::vector<DrawnPerson> people;
    recordPeople(&people);
    paintScene(entry->definition(), *art);
    recordPeople(nullptr);
    return people;
}

const TopicDefinition& definitionOf(const char* page) {
    for (const TopicEntry* e : allTopics())
        if (e->definition().PageName == QLatin1String(page)) return e->definition();
    throw std::runtime_error("no such page");
}

const HotSpot& hotSpot(const TopicDefinition& d, int index) {
    for (const HotSpot& h : d.HotSpots)
        if (h.index == index) return h;
    throw std::runtime_error("no such hot spot");
}

// The figures drawn inside a hot spot's rectangle (their feet in it), in scene pixels.
std::vector<DrawnPerson> figuresIn(const std::vector<DrawnPerson>& people, const HotSpot& h) {
    const QRectF area = px(rectOf(h)).adjusted(-1, -1, 1, 1);
    std::vector<DrawnPerson> found;
    for (const DrawnPerson& person : people)
        if (area.contains(person.rect.center())) found.push_back(person);
    return found;
}

bool holds(const PersonPoints& who, const QRectF& place, qreal slack = 2) {
    const QRectF area = place.adjusted(-slack, -slack, slack, slack);
    return area.contains(who.leftHand) || area.contains(who.rightHand);
}

qreal distance(QPointF a, QPointF b) {
    return std::hypot(a.x() - b.x(), a.y() - b.y());
}

}  // namespace

// The props of the sentence pictures are held where the hands are: the nozzle, the bags, the
// suitcase, the ticket, the trolley's and the wheelchair's handles, the cups.
TEST(OutAndAboutPictures, PropsAreHeldInTheHandsThatUseThem) {
    struct Case {
        const char* folder;
        int sentence;
        const char* prop;
        int count;  // how many of the prop there are, each held
    };
    const Case cases[] = {
        {"Town", 1, "shopping bag", 4},     {"Town", 6, "fuel nozzle", 1},
        {"Station", 4, "ticket", 1},        {"Station", 2, "📰", 1},
        {"DepStore", 1, "☕", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.folder) + " " + std::to_string(c.sentence) + " " + c.prop);
        const SentenceArt& a = pictureOf(c.folder, c.sentence);
        std::vector<const SentenceThing*> props = thingsOf(a, QString::fromUtf8(c.prop));
        for (const SentenceThing& t : a.things)
            if (t.art.glyph == QString::fromUtf8(c.prop)) props.push_back(&t);
        ASSERT_EQ(props.size(), size_t(c.count));
        std::vector<PersonPoints> people;
        for (const SentenceThing* t : thingsOf(a, QStringLiteral("person")))
            people.push_back(pointsOf(*t));
        for (const SentenceThing* prop : props) {
            bool held = false;
            for (const PersonPoints& who : people) held = held || holds(who, px(prop->place));
            EXPECT_TRUE(held) << "the prop at " << prop->place.left() << ", " << prop->place.top()
                              << " is in no hand";
        }
    }
}

// What hangs or is pushed by a handle is held by that handle: the handle's point (the top
// middle of a bag or a suitcase, the top left of the trolley, the top right of the
// wheelchair) lies in a hand.
TEST(OutAndAboutPictures, HandlesAreInTheHands) {
    struct Case {
        const char* folder;
        int sentence;
        const char* thing;
        qreal handleX, handleY;  // in fractions of the thing's place
    };
    const Case cases[] = {
        {"Town", 1, "shopping bag", 0.5, 0.0},
        {"Station", 5, "suitcase", 0.5, 0.02},
        {"Station", 0, "luggage trolley", 0.05, 0.0},
        {"Station", 1, "wheelchair side", 0.98, 0.02},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.folder) + " " + std::to_string(c.sentence) + " " + c.thing);
        const SentenceArt& a = pictureOf(c.folder, c.sentence);
        const auto things = thingsOf(a, QString::fromLatin1(c.thing));
        ASSERT_FALSE(things.empty());
        for (const SentenceThing* t : things) {
            const QRectF r = px(t->place);
            const QPointF handle(r.left() + r.width() * c.handleX,
                                 r.top() + r.height() * c.handleY);
            qreal nearest = 1e9;
            for (const SentenceThing* person : thingsOf(a, QStringLiteral("person"))) {
                const PersonPoints who = pointsOf(*person);
                nearest = std::min(
                    {nearest, distance(who.leftHand, handle), distance(who.rightHand, handle)});
            }
            EXPECT_LE(nearest, 4.0) << "the handle is " << nearest << " px from any hand";
        }
    }
}

// Filling up: the hose runs from the pump to the nozzle in his hand, and the nozzle's spout
// reaches the open petrol cap at the back of the car.
TEST(OutAndAboutPictures, ThePetrolNozzleJoinsHoseHandAndFiller) {
    const SentenceArt& a = pictureOf("Town", 6);
    const auto pumps = thingsOf(a, QStringLiteral("petrol pump"));
    const auto hoses = thingsOf(a, QStringLiteral("fuel hose"));
    const auto nozzles = thingsOf(a, QStringLiteral("fuel nozzle"));
    const auto cars = thingsOf(a, QStringLiteral("car side"));
    ASSERT_EQ(pumps.size(), 1u);
    ASSERT_EQ(hoses.size(), 1u);
    ASSERT_EQ(nozzles.size(), 1u);
    ASSERT_EQ(cars.size(), 1u);
    const QRectF pump = px(pumps[0]->place), hose = px(hoses[0]->place),
                 nozzle = px(nozzles[0]->place), car = px(cars[0]->place);
    EXPECT_TRUE(pump.adjusted(-3, -3, 3, 3).contains(hose.topLeft())) << "the hose leaves the pump";
    EXPECT_TRUE(nozzle.adjusted(-2, -2, 2, 2)
                    .contains(QPointF(hose.right(), hose.top() + hose.height() * 0.4)))
        << "the hose ends at the nozzle";
    const QRectF filler(car.left() + car.width() * 0.03, car.top() + car.height() * 0.34,
                        car.width() * 0.07, car.height() * 0.12);
    EXPECT_TRUE(filler.contains(QPointF(nozzle.right() - 1, nozzle.top() + nozzle.height() * 0.42)))
        << "the spout's tip is not in the car's filler";
}

// On the station scene each of the three tickets is in a hand, and the porter, in a uniform
// no passenger wears, pushes the trolley by its handle.
TEST(OutAndAboutPictures, TheStationsTicketsAreHeldAndThePorterPushesTheTrolley) {
    const TopicDefinition& d = definitionOf("Station");
    const std::vector<DrawnPerson> people = peopleDrawnIn("Station");
    for (int ticket : {22, 23, 37}) {
        SCOPED_TRACE(ticket);
        const QRectF place = px(rectOf(hotSpot(d, ticket)));
        bool held = false;
        for (const DrawnPerson& person : people) held = held || holds(person.points, place, 1);
        EXPECT_TRUE(held);
    }
    const auto porters = figuresIn(people, hotSpot(d, 13));
    ASSERT_EQ(porters.size(), 1u);
    const DrawnPerson& porter = porters[0];
    EXPECT_TRUE(porter.look.hat.isValid()) << "no cap";
    const QRectF trolley = px(rectOf(hotSpot(d, 21)));
    const QPointF handle(trolley.left() + trolley.width() * 0.05, trolley.top());
    EXPECT_LE(distance(porter.points.rightHand, handle), 4.0);
    EXPECT_LE(distance(porter.points.leftHand, handle), 4.0);
    for (int passenger : {19, 20, 32, 33, 34, 35, 36})
        for (const DrawnPerson& other : figuresIn(people, hotSpot(d, passenger))) {
            SCOPED_TRACE(passenger);
            EXPECT_NE(other.look.top, porter.look.top) << "a passenger wears the porter's jacket";
        }
}

// Directions: coming faces the viewer and going shows the back, and everyone on the move
// shows it (a stride, a walk or a run); the couple crossing the road are drawn at the size of
// the others.
TEST(OutAndAboutPictures, DirectionsMoversShowTheirWayAndTheirMotion) {
    using Pose = PersonLook::Pose;
    const TopicDefinition& d = definitionOf("Going");
    const std::vector<DrawnPerson> people = peopleDrawnIn("Going");
    const struct {
        int item;
        Pose pose;
    } facing[] = {{8, Pose::Back},  {10, Pose::Back}, {2, Pose::Back}, {5, Pose::Back},
                  {6, Pose::Stand}, {1, Pose::Stand}, {4, Pose::Stand}};
    for (const auto& c : facing) {
        SCOPED_TRACE(c.item);
        const auto figures = figuresIn(people, hotSpot(d, c.item));
        ASSERT_FALSE(figures.empty());
        for (const DrawnPerson& f : figures) EXPECT_EQ(f.look.pose, c.pose);
    }
    std::vector<qreal> heights;
    for (const DrawnPerson& f : people) {
        const Pose pose = f.look.pose;
        const bool moving = pose == Pose::Walk || pose == Pose::Run || f.look.striding;
        // Getting up: he sits on the edge of the bed, his feet on the floor; going to bed: he
        // lies in it, pulling the cover up.
        const bool gettingUp = pose == Pose::Sit || pose == Pose::Lie;
        EXPECT_TRUE(moving || gettingUp)
            << "a figure stands still at " << f.rect.left() << ", " << f.rect.top();
        if (!gettingUp && f.look.who != PersonLook::Who::Boy && f.look.who != PersonLook::Who::Girl)
            heights.push_back(f.rect.height());
    }
    std::sort(heights.begin(), heights.end());
    const qreal median = heights[heights.size() / 2];
    for (const DrawnPerson& f : figuresIn(people, hotSpot(d, 4)))
        EXPECT_LE(f.rect.height(), median * 1.2) << "the couple crossing is drawn too large";
}

// The getting-up man sits on the edge of the mattress with his feet on the floor, not standing
// on it; the falling man is on his ladder, not lying on the ground; the diver is in the air
// head first, the swimmer coming out is upright.
TEST(OutAndAboutPictures, DirectionsSentencesShowTheirOwnMovement) {
    using Pose = PersonLook::Pose;
    {
        const auto figures = figuresIn(peopleDrawnIn("Going"), hotSpot(definitionOf("Going"), 11));
        ASSERT_EQ(figures.size(), 1u);
        EXPECT_EQ(figures[0].look.pose, Pose::Sit);
        const QRectF spot = px(rectOf(hotSpot(definitionOf("Going"), 11)));
        EXPECT_GE(figures[0].points.feet.y(), spot.bottom() - 2) << "his feet are not on the floor";
    }
    const struct {
        int sentence;
        bool headBelowFeet;
    } cases[] = {{1, false}, {6, true}, {7, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sentence);
        const auto figures = peopleDrawnIn(pictureOf("Going", c.sentence), "Going");
        ASSERT_EQ(figures.size(), 1u);
        EXPECT_NE(figures[0].look.pose, Pose::Lie);
        EXPECT_EQ(figures[0].points.head.center().y() > figures[0].points.feet.y(),
                  c.headBelowFeet);
    }
    // Falling down the ladder: a hand still on it, his feet off the ground.
    const SentenceArt& fall = pictureOf("Going", 1);
    const auto man = peopleDrawnIn(fall, "Going");
    ASSERT_EQ(man.size(), 1u);
    const qreal ground = toPixels(fall.fields.back().top);
    EXPECT_LT(man[0].points.feet.y(), ground + (toPixels(2970) - ground) / 2);
    // Jumping in and coming out: two questions alike, two pictures drawn otherwise.
    EXPECT_NE(pictureOf("Going", 6).things[0].art.shape, pictureOf("Going", 7).things[0].art.shape);
}

// Questions with near-twin answers get pictures of different drawings: the chick and the
// duckling, the leap into the water and the step out of it.
TEST(OutAndAboutPictures, NearTwinSentencePicturesAreDrawnDifferently) {
    auto art = [](const char* folder, int n) {
        QStringList all;
        for (const SentenceThing& t : pictureOf(folder, n).things)
            all << (t.art.shape.isEmpty() ? t.art.glyph : t.art.shape);
        return all;
    };
    const struct {
        const char* folder;
        int a, b;
    } cases[] = {{"Farm", 4, 5}, {"Going", 6, 7}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.folder) + " " + std::to_string(c.a) + "/" + std::to_string(c.b));
        const QStringList a = art(c.folder, c.a), b = art(c.folder, c.b);
        // The young animal (or the mover) is the thing the pair must tell apart.
        EXPECT_NE(a.last(), b.last());
    }
}

// The department store's escalator outline frames the escalator alone: no department or
// other thing's hot spot lies inside it.
TEST(OutAndAboutPictures, TheEscalatorsOutlineFramesOnlyTheEscalator) {
    const TopicDefinition& d = definitionOf("DepStore");
    const ItemMarker& m = d.ItemMarkers[10];
    const QRect outline(m.left, m.top, m.width, m.height);
    for (const HotSpot& h : d.HotSpots) {
        if (d.itemOf(h.index) == 10 || d.itemOf(h.index) >= 21) continue;  // itself, the floors
        SCOPED_TRACE(h.index);
        EXPECT_FALSE(outline.intersects(rectOf(h)));
    }
}

// Sitting people sit on a seat: the store's café pair on their chairs, their hips on the seat.
TEST(OutAndAboutPictures, TheCafePairSitOnChairs) {
    const SentenceArt& a = pictureOf("DepStore", 1);
    const auto chairs = thingsOf(a, QStringLiteral("cafe chair"));
    const auto people = thingsOf(a, QStringLiteral("person"));
    ASSERT_EQ(people.size(), 2u);
    for (const SentenceThing* t : people) {
        const PersonPoints who = pointsOf(*t);
        const QPointF hips(who.body.center().x(), who.body.bottom());
        bool seated = false;
        for (const SentenceThing* chair : chairs) {
            const QRectF c = px(chair->place);
            // The seat lies at 55% to 63% of the chair's height.
            const QRectF seat(c.left(), c.top() + c.height() * 0.5, c.width(), c.height() * 0.18);
            seated = seated || seat.contains(hips);
        }
        EXPECT_TRUE(seated) << qPrintable(t->art.shape);
    }
}

// Looking at clothes: at least one of the shoppers turns to the rail, not both their backs.
TEST(OutAndAboutPictures, AShopperFacesTheClothes) {
    const auto people = peopleDrawnIn(pictureOf("DepStore", 3), "DepStore");
    ASSERT_EQ(people.size(), 2u);
    EXPECT_TRUE(std::any_of(people.begin(), people.end(), [](const DrawnPerson& f) {
        return f.look.pose != PersonLook::Pose::Back;
    }));
}

// Hot spots that show under the activity boxes (the Quiz and review boxes at 7905, centred
// on the scene) hide their things; the mushrooms stand beside them.
TEST(OutAndAboutPictures, TheMushroomsAreNotUnderTheActivityBoxes) {
    const TopicDefinition& d = definitionOf("FruitAndVeg");
    const int width = 3810;  // the widest of the boxes placed there
    const QRect boxes((13935 - width) / 2, d.DialogPlacement.resultTop, width, 9999);
    EXPECT_FALSE(boxes.intersects(rectOf(hotSpot(d, 30))));
}

// Fruit and vegetables drawn so that their word is plain: the cabbage's leaves have veins,
// the banana alias shows yellow bananas, the carrot alias orange carrots, the raspberries
// their drupelets (many small round highlights), the raisins are dark.
TEST(OutAndAboutPictures, FruitAndVegetablesShowWhatTheyAre) {
    const TopicArt* page = topicArtFor(QStringLiteral("FruitAndVeg"));
    ASSERT_NE(page, nullptr);
    const ShapeTable shapes = page->shapes();
    const SceneArt* scene = sceneArtFor(QStringLiteral("FruitAndVeg"));
    ASSERT_NE(scene, nullptr);
    auto paint = [&](const ItemArt& art) {
        QImage img(160, 120, QImage::Format_ARGB32);
        img.fill(Qt::transparent);
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing, true);
        const auto own = shapes.find(art.shape);
        EXPECT_NE(own, shapes.end()) << qPrintable(art.shape);
        if (own != shapes.end()) own->second(p, QRectF(10, 10, 140, 100), art.colour);
        p.end();
        return img;
    };
    // The share of the ink whose colour is near `c`.
    auto share = [](const QImage& img, auto near) {
        int ink = 0, hit = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x) {
                const QColor c = img.pixelColor(x, y);
                if (c.alpha() < 200) continue;
                ++ink;
                hit += near(c) ? 1 : 0;
            }
        return ink ? double(hit) / ink : 0.0;
    };
    const auto yellow = [](QColor c) { return c.red() > 200 && c.green() > 170 && c.blue() < 120; };
    const auto orange = [](QColor c) {
        return c.red() > 170 && c.green() > 70 && c.green() < 170 && c.blue() < 90;
    };
    const auto dark = [](QColor c) { return c.lightness() < 100; };
    const struct {
        const char* what;
        ItemArt art;
        std::function<bool(QColor)> near;
        double least;
    } cases[] = {
        {"the banana alias", scene->aliases.at(43), yellow, 0.35},
        {"the carrot alias", scene->aliases.at(40), orange, 0.3},
        {"the American raisins", scene->americanItems.at(18), dark, 0.2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_GE(share(paint(c.art), c.near), c.least);
    }
    // Veins: pale lines across the cabbage's green, a good share of its ink.
    const ItemArt cabbage = scene->items.at(23);
    const QColor vein = cabbage.colour.lighter(150);
    EXPECT_GE(share(paint(cabbage),
                    [&](QColor c) {
                        return std::abs(c.red() - vein.red()) + std::abs(c.green() - vein.green()) +
                                   std::abs(c.blue() - vein.blue()) <
                               40;
                    }),
              0.03);
    // Drupelets: each berry is many small balls, each with its white highlight.
    const QImage berries = paint(scene->items.at(6));
    int highlights = 0;
    for (int y = 1; y + 1 < berries.height(); ++y)
        for (int x = 1; x + 1 < berries.width(); ++x) {
            const QColor c = berries.pixelColor(x, y);
            if (c.alpha() > 200 && c.lightness() > 200 &&
                berries.pixelColor(x - 1, y).lightness() <= 200 &&
                berries.pixelColor(x, y - 1).lightness() <= 200)
                ++highlights;
        }
    EXPECT_GE(highlights, 40) << "the raspberries are smooth balls";
}

// Drinks that read as themselves: the tea in the cup is clear amber, not milky; the coke
// bottle is dark with a red label.
TEST(OutAndAboutPictures, TheRestaurantsDrinksReadAsThemselves) {
    const TopicArt* page = topicArtFor(QStringLiteral("FoodAndDrink"));
    ASSERT_NE(page, nullptr);
    const ShapeTable shapes = page->shapes();
    auto paint = [&](const char* name, QColor c) {
        QImage img(200, 200, QImage::Format_ARGB32);
        img.fill(QColor(250, 244, 228));
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing, true);
        const auto own = shapes.find(QString::fromLatin1(name));
        EXPECT_NE(own, shapes.end()) << name;
        if (own != shapes.end()) own->second(p, QRectF(0, 0, 200, 200), c);
        p.end();
        return img;
    };
    const SceneArt* scene = sceneArtFor(QStringLiteral("FoodAndDrink"));
    ASSERT_NE(scene, nullptr);
    const QImage tea = paint("cup of tea", scene->items.at(9).colour);
    // The tea's surface in the cup, near its far rim: amber is red with little green and
    // almost no blue; tea with milk has much more of both.
    const QColor surface = tea.pixelColor(int(200 * 0.86), int(200 * 0.63));
    EXPECT_LE(surface.green(), surface.red() * 0.58) << "the tea is milky, not amber";
    EXPECT_LE(surface.blue(), surface.red() * 0.25) << "the tea is milky, not amber";
    const QImage coke = paint("cola bottle", QColor(220, 20, 30));
    EXPECT_LT(coke.pixelColor(100, int(200 * 0.9)).lightness(), 70) << "the cola is not dark";
    const QColor label = coke.pixelColor(100, int(200 * 0.62));
    EXPECT_TRUE(label.red() > 180 && label.green() < 80) << "no red label";
}

// The figure kit's hand places and its recorder: a hand goes where it is asked, and a figure
// asked for nothing is drawn as before, whether or not it is being recorded.
TEST(OutAndAboutPictures, PeoplesHandsGoWhereAskedAndRecordingChangesNothing) {
    auto draw = [](const PersonLook& look, std::vector<DrawnPerson>* into) {
        QImage img(120, 200, QImage::Format_ARGB32);
        img.fill(Qt::transparent);
        QPainter p(&img);
        recordPeople(into);
        const PersonPoints pts = paintPerson(p, QRectF(20, 10, 80, 180), look);
        recordPeople(nullptr);
        p.end();
        return std::make_pair(img, pts);
    };
    const PersonLook plain = personLook(QStringLiteral("woman:stand"), QColor(200, 60, 90));
    std::vector<DrawnPerson> drawn;
    const auto recorded = draw(plain, &drawn);
    EXPECT_EQ(recorded.first, draw(plain, nullptr).first);
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_EQ(drawn[0].rect, QRectF(20, 10, 80, 180));
    EXPECT_EQ(drawn[0].points.rightHand, recorded.second.rightHand);

    const PersonLook reaching =
        personLook(QStringLiteral("woman:stand:lhand=0.1,0.2:rhand=1.2,0.5:stride"), QColor());
    EXPECT_TRUE(reaching.striding);
    const PersonPoints pts = draw(reaching, nullptr).second;
    EXPECT_EQ(pts.leftHand, QPointF(20 + 80 * 0.1, 10 + 180 * 0.2));
    EXPECT_EQ(pts.rightHand, QPointF(20 + 80 * 1.2, 10 + 180 * 0.5));
}

// "Find a pair of ...": the shoes, boots, trainers and sandals each show two of their kind,
// one behind the other, so their ink reaches further across and up than one of them alone.
TEST(OutAndAboutPictures, FootwearIsDrawnInPairs) {
    const TopicArt* page = topicArtFor(QStringLiteral("Clothes"));
    ASSERT_NE(page, nullptr);
    const ShapeTable shapes = page->shapes();
    const SceneArt* scene = sceneArtFor(QStringLiteral("Clothes"));
    ASSERT_NE(scene, nullptr);
    auto inkOf = [](const std::function<void(QPainter&, const QRectF&)>& draw) {
        QImage img(200, 140, QImage::Format_ARGB32);
        img.fill(Qt::transparent);
        QPainter p(&img);
        draw(p, QRectF(10, 10, 180, 120));
        p.end();
        QRect ink;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                if (qAlpha(img.pixel(x, y)) > 40) ink |= QRect(x, y, 1, 1);
        return ink;
    };
    const struct {
        int item;
        const char* single;
    } cases[] = {{33, "👞"},
                 {32, "👢"},
                 {24, "👟"},
                 {37, "👡"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item);
        const ItemArt& art = scene->items.at(c.item);
        const auto own = shapes.find(art.shape);
        ASSERT_NE(own, shapes.end()) << qPrintable(art.shape);
        const QRect pair =
            inkOf([&](QPainter& p, const QRectF& r) { own->second(p, r, art.colour); });
        // One of them, as large as it would be drawn alone in the near shoe's place.
        const QRect one = inkOf([&](QPainter& p, const QRectF& r) {
            fittedGlyph(
                p, QRectF(r.left(), r.top() + r.height() * 0.2, r.width() * 0.7, r.height() * 0.8),
                QString::fromUtf8(c.single));
        });
        ASSERT_FALSE(one.isEmpty());
        EXPECT_GE(pair.right() - one.right(), one.width() / 5) << "no second one behind";
        EXPECT_GE(one.top() - pair.top(), one.height() / 8) << "no second one behind";
    }
}
