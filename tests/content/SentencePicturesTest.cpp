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
    const auto scopes = thingsOf(a, QString::fromUtf8("\xF0\x9F\x94\xAD"));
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
    const auto cups = thingsOf(a, QString::fromUtf8("\xE2\x98\x95"));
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
