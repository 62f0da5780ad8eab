#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <algorithm>
#include <stdexcept>

#include "content/SentenceArt.h"
#include "content/TopicArt.h"
#include "content/kit/People.h"
#include "platform/twips.h"

using namespace tam;
using namespace tam::content;

namespace {

QRectF px(const QRect& twips) {
    return QRectF(toPixels(twips.left()), toPixels(twips.top()), toPixels(twips.width()),
                  toPixels(twips.height()));
}

const SentenceArt& pictureOf(const char* folder, int n) {
    const TopicSentenceArt* art = sentenceArtFor(QString::fromLatin1(folder));
    if (!art || !art->picture(n, false)) throw std::runtime_error("no such sentence picture");
    return *art->picture(n, false);
}

// The things of a picture drawn as the named shape or glyph.
std::vector<const SentenceThing*> thingsOf(const SentenceArt& a, const QString& name) {
    std::vector<const SentenceThing*> found;
    for (const SentenceThing& t : a.things)
        if (t.art.shape == name || (!t.art.glyph.isEmpty() && t.art.glyph == name) ||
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

}  // namespace

// The man knocking holds a raised fist against the door, not walking past it.
TEST(SentencePictures, TheKnockingHandIsRaisedOnTheDoor) {
    const SentenceArt& a = pictureOf("House", 6);
    const auto doors = thingsOf(a, QStringLiteral("house front door"));
    const auto people = thingsOf(a, QStringLiteral("person"));
    ASSERT_EQ(doors.size(), 1u);
    ASSERT_EQ(people.size(), 1u);
    const QRectF door = px(doors[0]->place).adjusted(-2, -2, 2, 2);
    const PersonPoints man = pointsOf(*people[0]);
    bool knocks = false;
    for (QPointF hand : {man.leftHand, man.rightHand})
        knocks = knocks || (hand.y() < man.body.top() && door.contains(hand));
    EXPECT_TRUE(knocks);
}

// Looking through a telescope: her face is at the telescope.
TEST(SentencePictures, TheTelescopeIsAtHerFace) {
    const SentenceArt& a = pictureOf("Going", 5);
    const auto scopes = thingsOf(a, QString::fromUtf8("🔭"));
    const auto people = thingsOf(a, QStringLiteral("person"));
    ASSERT_EQ(scopes.size(), 1u);
    ASSERT_EQ(people.size(), 1u);
    EXPECT_TRUE(px(scopes[0]->place).intersects(pointsOf(*people[0]).head));
}

// Getting on a train against waiting for one: someone already stands up in the carriage
// while those waiting all stand on the platform.
TEST(SentencePictures, GettingOnStandsInTheTrainWaitingOnThePlatform) {
    auto feetOnPlatform = [](const SentenceArt& a) {
        const qreal platformTop = toPixels(a.fields.back().top);
        std::vector<bool> on;
        for (const SentenceThing* t : thingsOf(a, QStringLiteral("person")))
            on.push_back(pointsOf(*t).feet.y() >= platformTop);
        return on;
    };
    const std::vector<bool> waiting = feetOnPlatform(pictureOf("Station", 6));
    const std::vector<bool> boarding = feetOnPlatform(pictureOf("Station", 7));
    ASSERT_FALSE(waiting.empty());
    ASSERT_FALSE(boarding.empty());
    EXPECT_EQ(std::count(waiting.begin(), waiting.end(), false), 0);
    EXPECT_GE(std::count(boarding.begin(), boarding.end(), false), 1);
}

namespace {

bool sameColour(QRgb a, QColor b) {
    return QColor(a).rgb() == b.rgb();
}

// The leftmost and rightmost pixels of a row that differ clearly from the row's first (the
// wall), leaving out the faint shadows under things.
std::pair<int, int> spanOfRow(const QImage& img, int y) {
    const QColor wall(img.pixel(0, y));
    int left = -1, right = -1;
    for (int x = 0; x < img.width(); ++x) {
        const QColor c(img.pixel(x, y));
        if (std::abs(c.red() - wall.red()) + std::abs(c.green() - wall.green()) +
                std::abs(c.blue() - wall.blue()) >
            60) {
            if (left < 0) left = x;
            right = x;
        }
    }
    return {left, right};
}

// The rows and columns where a picture has pixels of exactly this colour.
QRect areaOfColour(const QImage& img, QColor c) {
    QRect area;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (sameColour(img.pixel(x, y), c)) area |= QRect(x, y, 1, 1);
    return area;
}

}  // namespace

// A jumper is the whole top she wears, sleeves and all: none of another top shows out of it.
TEST(SentencePictures, TheJumpersHaveSleeves) {
    for (int n : {0, 2}) {
        const QImage img =
            paintSentencePicture(pictureOf("Clothes", n), shapesFor(QStringLiteral("Clothes")));
        EXPECT_TRUE(areaOfColour(img, QColor(235, 235, 235)).isEmpty()) << "picture " << n;
    }
}

// Under the short skirt only her legs show, not a longer skirt of her own.
TEST(SentencePictures, UnderTheShortSkirtOnlyHerLegsShow) {
    const QImage img =
        paintSentencePicture(pictureOf("Clothes", 3), shapesFor(QStringLiteral("Clothes")));
    const QRect skirt = areaOfColour(img, QColor(60, 90, 180));
    ASSERT_FALSE(skirt.isEmpty());
    const auto [left, right] = spanOfRow(img, skirt.bottom() + 5);
    ASSERT_GE(left, 0);
    EXPECT_LT(right - left, skirt.width() * 6 / 10);
}

// The big shoes are two shoes, toes pointing outwards, not one blob between the feet.
TEST(SentencePictures, TheBigShoesAreTwoShoesApart) {
    const SentenceArt& a = pictureOf("Clothes", 5);
    const QImage img = paintSentencePicture(a, shapesFor(QStringLiteral("Clothes")));
    const QRect shoes = areaOfColour(img, QColor(150, 40, 40));
    ASSERT_FALSE(shoes.isEmpty());
    const int centre = int(px(a.things.front().place).center().x());
    bool between = false;
    for (int y = shoes.top(); y <= shoes.bottom(); ++y)
        between = between || sameColour(img.pixel(centre, y), QColor(150, 40, 40));
    EXPECT_FALSE(between);
    EXPECT_GE(shoes.width(), shoes.height() * 3);
}

// Having something to drink: each of them holds a cup.
TEST(SentencePictures, TheDrinkersHoldTheirCups) {
    const SentenceArt& a = pictureOf("DepStore", 1);
    const auto cups = thingsOf(a, QString::fromUtf8("☕"));
    const auto people = thingsOf(a, QStringLiteral("person"));
    ASSERT_EQ(people.size(), 2u);
    for (const SentenceThing* t : people) {
        const PersonPoints who = pointsOf(*t);
        bool holds = false;
        for (const SentenceThing* cup : cups)
            for (QPointF hand : {who.leftHand, who.rightHand})
                holds = holds || px(cup->place).adjusted(-2, -2, 2, 2).contains(hand);
        EXPECT_TRUE(holds) << t->art.shape.toStdString();
    }
}

// Coming down the escalator: both stand on its steps (its tread line runs from 5%, 20% to
// 95%, 98% of its place), one above the other.
TEST(SentencePictures, ThePeopleStandOnTheEscalatorSteps) {
    const SentenceArt& a = pictureOf("DepStore", 4);
    const auto flights = thingsOf(a, QStringLiteral("escalator flight"));
    const auto people = thingsOf(a, QStringLiteral("person"));
    ASSERT_EQ(flights.size(), 1u);
    ASSERT_EQ(people.size(), 2u);
    const QRectF f = px(flights[0]->place);
    std::vector<qreal> feet;
    for (const SentenceThing* t : people) {
        const QPointF at = pointsOf(*t).feet;
        const qreal share = (at.x() - f.left()) / f.width();
        ASSERT_GT(share, 0.05);
        ASSERT_LT(share, 0.95);
        const qreal tread = f.top() + f.height() * (0.2 + (share - 0.05) / 0.9 * 0.78);
        EXPECT_NEAR(at.y(), tread, f.height() * 0.04);
        feet.push_back(at.y());
    }
    EXPECT_GT(std::abs(feet[0] - feet[1]), f.height() * 0.15);
}

namespace {

const SentenceArt& pictureOf(const char* folder, int n, bool variant) {
    const TopicSentenceArt* art = sentenceArtFor(QString::fromLatin1(folder));
    if (!art || !art->picture(n, variant)) throw std::runtime_error("no such sentence picture");
    return *art->picture(n, variant);
}

// How many of a person's hands lie on the thing.
int handsOn(const PersonPoints& who, const SentenceThing& t) {
    const QRectF place = px(t.place).adjusted(-2, -2, 2, 2);
    return int(place.contains(who.leftHand)) + int(place.contains(who.rightHand));
}

// The most hands any one person of the picture has on one of the things named.
int mostHandsOn(const SentenceArt& a, const QString& name) {
    int most = 0;
    for (const SentenceThing* person : thingsOf(a, QStringLiteral("person"))) {
        const PersonPoints who = pointsOf(*person);
        for (const SentenceThing* t : thingsOf(a, name)) most = std::max(most, handsOn(who, *t));
    }
    return most;
}

bool isSeated(const SentenceThing& t) {
    const QStringList words = t.art.shape.split(QLatin1Char(':'));
    return words.contains(QLatin1String("sit")) || words.contains(QLatin1String("sitback"));
}

bool isSeat(const SentenceThing& t) {
    static const QStringList seats = {QStringLiteral("front chair"), QStringLiteral("piano stool"),
                                      QStringLiteral("stool"), QStringLiteral("armchair"),
                                      QStringLiteral("sofa")};
    return seats.contains(t.art.shape) || t.art.glyph == QString::fromUtf8("🪑");
}

}  // namespace

// A prop is in the hands that use it, not floating beside the person.
TEST(SentencePictures, PropsAreHeldInTheHandsThatUseThem) {
    const struct {
        const char* folder;
        int sentence;
        const char* prop;  // a shape name or a glyph
        int hands;
    } cases[] = {
        {"Music", 0, "played trumpet", 2},
        {"Music", 1, "violin under chin", 2},
        {"Music", 2, "🥁", 2},  // the drum and its sticks
        {"Music", 3, "played guitar", 2},
        {"Music", 4, "upright piano", 2},
        {"Music", 5, "violin under chin", 2},
        {"Music", 5, "🎷", 2},  // the saxophone
        {"Music", 6, "played trumpet", 2},
        {"Music", 6, "played guitar", 2},
        {"Leisure", 0, "🎤", 1},  // the singer's microphone
        {"Leisure", 0, "played guitar", 2},
        {"Leisure", 3, "knitting in hands", 2},
        {"Leisure", 4, "sewing machine", 2},
        {"Leisure", 5, "📷", 2},  // the camera
        {"Leisure", 6, "🧳", 1},  // the suitcase
        {"Leisure", 7, "doorbell push", 1},
        {"Leisure", 8, "rod with fish", 2},
        {"Sport", 6, "cricket bat", 2},
        {"Sport", 2, "🎾", 1},  // a tennis racquet at each end
        {"Sport", 3, "🥊", 1},  // the boxing gloves
        {"Sport", 5, "🏑", 2},  // the hockey stick
        {"Sport", 7, "🎾", 1},
        {"Sport", 8, "🏸", 1},
        {"School", 0, "✏\uFE0F", 1},      // the pencil
        {"School", 1, "🖊\uFE0F", 1},  // the pen
        {"School", 2, "pencil sharpener", 1},
        {"School", 2, "✏\uFE0F", 1},
        {"School", 3, "📖", 2},          // the book
        {"School", 4, "✂\uFE0F", 1},  // the scissors
        {"School", 5, "rubber", 1},
        {"School", 6, "🖍\uFE0F", 1},  // the crayon
        {"School", 7, "baton", 1},                         // the teacher's pointer
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.folder) + " " + std::to_string(c.sentence) + " " + c.prop);
        const SentenceArt& a = pictureOf(c.folder, c.sentence);
        ASSERT_FALSE(thingsOf(a, QString::fromUtf8(c.prop)).empty());
        EXPECT_GE(mostHandsOn(a, QString::fromUtf8(c.prop)), c.hands);
    }
}

// What is blown or sung into is at the lips, the violin under the chin: on the player's head.
TEST(SentencePictures, WindInstrumentsAndTheViolinMeetThePlayersHead) {
    const struct {
        const char* folder;
        int sentence;
        const char* prop;
    } cases[] = {
        {"Music", 0, "played trumpet"},     {"Music", 1, "violin under chin"},
        {"Music", 5, "🎷"},   {"Leisure", 0, "🎤"},
        {"Leisure", 5, "📷"},  // the camera at his eye
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.folder) + " " + std::to_string(c.sentence) + " " + c.prop);
        const SentenceArt& a = pictureOf(c.folder, c.sentence);
        bool meets = false;
        for (const SentenceThing* person : thingsOf(a, QStringLiteral("person"))) {
            const PersonPoints who = pointsOf(*person);
            for (const SentenceThing* t : thingsOf(a, QString::fromUtf8(c.prop)))
                meets = meets || (handsOn(who, *t) > 0 && px(t->place).intersects(who.head));
        }
        EXPECT_TRUE(meets);
    }
}

// Everyone sitting in the education and leisure pictures sits on a seat under their hips.
TEST(SentencePictures, EverySittingPersonSitsOnASeat) {
    for (const char* folder : {"Music", "Leisure", "Sport", "School", "Subjects", "Time", "Seasons",
                               "Body", "Numbers", "Shape", "Alphabet"}) {
        const TopicSentenceArt* art = sentenceArtFor(QString::fromLatin1(folder));
        ASSERT_NE(art, nullptr) << folder;
        for (size_t n = 0; n < art->pictures.size(); ++n)
            for (const bool variant : {false, true}) {
                const SentenceArt* a = art->picture(int(n), variant);
                for (const SentenceThing& t : a->things) {
                    if (!t.art.shape.startsWith(QLatin1String("person:")) || !isSeated(t)) continue;
                    const PersonPoints who = pointsOf(t);
                    const QPointF hips(who.body.center().x(), who.body.bottom());
                    bool seated = false;
                    for (const SentenceThing& seat : a->things)
                        seated =
                            seated ||
                            (isSeat(seat) && px(seat.place).adjusted(-2, -3, 2, 0).contains(hips) &&
                             hips.y() - px(seat.place).top() < px(seat.place).height() * 0.6);
                    EXPECT_TRUE(seated) << folder << " " << n << " " << t.art.shape.toStdString();
                }
            }
    }
}

// The orchestra (on the Music and the Hobbies page) is many seated players, each with an
// instrument in hand, and a conductor seen from behind with his baton raised; the trio is three.
TEST(SentencePictures, TheOrchestraIsSeatedPlayersAndAConductor) {
    const QStringList instruments = {QStringLiteral("violin under chin"),
                                     QStringLiteral("played trumpet"),
                                     QStringLiteral("cello and bow"), QStringLiteral("clarinet")};
    for (const auto& [folder, n] : {std::pair{"Music", 7}, std::pair{"Leisure", 1}}) {
        SCOPED_TRACE(folder);
        const SentenceArt& a = pictureOf(folder, n);
        int players = 0, conductors = 0;
        for (const SentenceThing* person : thingsOf(a, QStringLiteral("person"))) {
            const PersonPoints who = pointsOf(*person);
            if (isSeated(*person)) {
                bool holds = false;
                for (const QString& name : instruments)
                    for (const SentenceThing* t : thingsOf(a, name))
                        holds = holds || handsOn(who, *t) > 0;
                players += holds;
            } else if (person->art.shape.split(':').contains(QLatin1String("back"))) {
                for (const SentenceThing* stick : thingsOf(a, QStringLiteral("baton")))
                    conductors += handsOn(who, *stick) > 0 && who.rightHand.y() < who.body.top();
            }
        }
        EXPECT_GE(players, 6);
        EXPECT_EQ(conductors, 1);
    }
    EXPECT_EQ(thingsOf(pictureOf("Music", 6), QStringLiteral("person")).size(), 3u);
}

namespace {

QStringList drawnNames(const SentenceArt& a) {
    QStringList names;
    for (const SentenceThing& t : a.things)
        names << (t.art.shape.isEmpty() ? t.art.glyph : t.art.shape);
    return names;
}

}  // namespace

// Pictures a learner could mix up each show what names their own sentence, and the other
// does not: rain in Chicago is its skyline by day, rain in the evening a sunset; history is a
// castle and an old scroll, drama a stage.
TEST(SentencePictures, PicturesThatCouldBeMixedUpEachShowTheirOwnThing) {
    const struct {
        const char* folder;
        int first;
        bool firstVariant;
        const char* firstOwn;
        int second;
        bool secondVariant;
        const char* secondOwn;
    } cases[] = {
        {"Time", 3, true, "chicago skyline", 6, false, "setting sun"},
        {"Subjects", 2, false, "🏰📜⏳", 5, false,
         "theatre stage"},
        {"Sport", 1, false, "golf course", 4, false, "🏌\uFE0F"},
        {"Sport", 0, false, "sports pitch", 6, false, "cricket field"},
        {"Sport", 5, false, "sports pitch", 6, false, "wicket"},
        {"Seasons", 5, false, "daffodils", 6, false,
         "☀\uFE0F🏖\uFE0F"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.folder) + " " + std::to_string(c.first) + ", " +
                     std::to_string(c.second));
        const QStringList first = drawnNames(pictureOf(c.folder, c.first, c.firstVariant));
        const QStringList second = drawnNames(pictureOf(c.folder, c.second, c.secondVariant));
        const QString firstOwn = QString::fromUtf8(c.firstOwn);
        const QString secondOwn = QString::fromUtf8(c.secondOwn);
        EXPECT_TRUE(first.contains(firstOwn) && !second.contains(firstOwn));
        EXPECT_TRUE(second.contains(secondOwn) && !first.contains(secondOwn));
    }
    // Crowns belong to neither history nor drama.
    for (int n : {2, 5})
        for (const SentenceThing& t : pictureOf("Subjects", n).things)
            for (const char* crown : {"👑", "🤴", "👸"})
                EXPECT_FALSE(t.art.glyph.contains(QString::fromUtf8(crown))) << "Subjects " << n;
}

// A person's hands can be held where a prop is: at the given shares of the figure's place,
// whatever the pose; a word that gives no two numbers leaves the figure as drawn without it.
TEST(SentencePictures, HandsAreHeldWhereTheSpecPutsThem) {
    const QRectF place(40, 20, 60, 150);
    for (const char* pose : {"stand", "sit", "sitback", "back", "walk", "armsup"}) {
        SCOPED_TRACE(pose);
        QImage scratch(160, 200, QImage::Format_ARGB32);
        QPainter p(&scratch);
        const PersonPoints who = paintPerson(
            p, place,
            personLook(QStringLiteral("man:%1:lhand=0.9,0.1:rhand=-0.2,0.45").arg(pose), QColor()));
        EXPECT_NEAR(who.leftHand.x(), 40 + 60 * 0.9, 0.01);
        EXPECT_NEAR(who.leftHand.y(), 20 + 150 * 0.1, 0.01);
        EXPECT_NEAR(who.rightHand.x(), 40 - 60 * 0.2, 0.01);
        EXPECT_NEAR(who.rightHand.y(), 20 + 150 * 0.45, 0.01);
    }
    const auto drawn = [&place](const char* spec) {
        QImage img(160, 200, QImage::Format_ARGB32);
        img.fill(Qt::transparent);
        QPainter p(&img);
        paintPerson(p, place, personLook(QString::fromLatin1(spec), QColor()));
        return img;
    };
    EXPECT_EQ(drawn("woman:wave:lhand=x"), drawn("woman:wave"));
    EXPECT_NE(drawn("woman:wave:lhand=0.5,0.3"), drawn("woman:wave"));
}
