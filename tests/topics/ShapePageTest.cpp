/*
 * Checks the page of coloured shapes: its outlines, the wording in both varieties of English, and
 * the sounds and boxes of its activities. ShapePage opens the page and builds the expected sound
 * names; the American and parameterized fixtures reuse it. Tests queue an item, press an activity
 * button, move time on with advance and then read sounds(), which empties its list as it reports.
 * Circles are the spots that leave 1 when divided by 5 and ovals those that leave 3, which helps
 * in reading the spot numbers below.
 */
#include <map>
#include <set>

#include "support/TopicActivityFixture.h"
#include "topics/education/shape/Shape.h"

using namespace tam;
using namespace tam::test;

namespace {

// The index under which the shared progress keeps this topic, used for its test length.
constexpr int kTopic = 14;

class ShapePage : public TopicActivityFixture {
  protected:
    explicit ShapePage(bool usEnglish = false) : TopicActivityFixture(usEnglish) {}
    void SetUp() override {
        useGeneratedPictures();
        open(shapeDefinition(), makeShapeRules());
    }
    // The spot is padded to two digits and the second recording adds an "a": in British English
    // named(13, true) ends in "Shape113a.wav" and named(1, false) in "Shape101.wav". The arg calls
    // apply to the literal alone, so the sound prefix is not searched for place markers.
    QString named(int spot, bool second) {
        return soundPrefix() + QStringLiteral("Shape\\Shape1%1%2.wav")
                                   .arg(spot, 2, 10, QLatin1Char('0'))
                                   .arg(second ? QStringLiteral("a") : QString());
    }
};

class AmericanShapePage : public ShapePage {
  protected:
    AmericanShapePage() : ShapePage(true) {}
};

}  // namespace

TEST_F(ShapePage, CirclesAndOvalsHaveOvalOutlinesTheCirclesDarkPurple) {
    EXPECT_EQ(page().caption(), QStringLiteral("Tamberlin - Shape and Colour"));
    EXPECT_FALSE(page().scene().picture().isNull());
    const std::set<int> circles{1, 6, 11, 16, 21}, ovals{3, 8, 13, 18, 23};
    for (int i = 0; i < 24; ++i) {
        SCOPED_TRACE(i);
        const Shape* s = probe(page()).Shape2()[static_cast<size_t>(i)];
        ASSERT_NE(s, nullptr);
        // The two counts are combined before the choice is made, so circles and ovals get an oval
        // and the squares, triangles and rectangles share the rounded rectangle.
        EXPECT_EQ(s->kind(), circles.count(i) || ovals.count(i) ? Shape::Kind::Oval
                                                                : Shape::Kind::RoundedRectangle);
        EXPECT_EQ(s->borderColor(), circles.count(i) ? QColor(0x40, 0, 0x40) : QColor(0, 0, 0));
        EXPECT_EQ(s->borderWidth(), 4);
        // Each shape has exactly one right answer, itself; another shape of the same kind or
        // colour does not count.
        EXPECT_EQ(rightSpots(i), std::vector<int>{i});
    }
}

TEST_F(AmericanShapePage, TheCaptionSaysColorAndGreyIsGray) {
    EXPECT_EQ(page().caption(), QStringLiteral("Tamberlin - Shape and Color"));
    moveTo(13);
    advance(300);
    EXPECT_EQ(page().wordLabel().caption(), QStringLiteral(" a gray oval "));
}

namespace {

// A wrong Quiz click, and what names the clicked shape 600 ms after "gen001.wav".
struct WrongCase {
    // The spot asked for, then the one clicked. sameKind says whether both have the same form,
    // whatever their colours.
    int asked, clicked;
    bool sameKind;
};

class ShapeWrongClicks : public ShapePage, public ::testing::WithParamInterface<WrongCase> {};

}  // namespace

// The clicked shape is named, not the asked one. With spot 23 asked, a click on 13, also an oval,
// plays "Shape113a.wav", while a click on the square 20 plays the plain "Shape120.wav".
TEST_P(ShapeWrongClicks, AShapeOfTheAskedKindIsNamedByItsSecondRecording) {
    const WrongCase& c = GetParam();
    nextQuestionIs(c.asked);
    press(TopicPage::ButtonQuiz);
    answerQuiz(c.clicked);
    EXPECT_EQ(sounds(), QStringList{QStringLiteral("gen001.wav")});
    // Stopping 1 ms short shows that the name comes at exactly 600 ms and not earlier.
    advance(599);
    EXPECT_TRUE(sounds().isEmpty());
    advance(1);
    EXPECT_EQ(sounds(), QStringList{named(c.clicked, c.sameKind)});
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, ShapeWrongClicks,
    ::testing::Values(WrongCase{23, 13, true},   // a blue oval: the grey oval
                      WrongCase{23, 20, false},  // a blue oval: the blue square
                      WrongCase{2, 7, true},     // a red triangle: the blue triangle
                      WrongCase{2, 1, false},    // a red triangle: the pink circle
                      WrongCase{0, 5, true},     // the squares
                      WrongCase{16, 1, true},    // the circles
                      WrongCase{4, 19, true},    // the rectangles
                      WrongCase{4, 3, false}),   // a rectangle: an oval
    [](const auto& info) {
        return "Asked" + std::to_string(info.param.asked) + "Clicked" +
               std::to_string(info.param.clicked);
    });

// Waits well beyond the 600 ms at which a wrong click would be named, to show that no name is
// queued after a right one.
TEST_F(ShapePage, ARightClickNamesNothingAfterThePraise) {
    nextQuestionIs(7);
    press(TopicPage::ButtonQuiz);
    answerQuiz(7);
    EXPECT_EQ(sounds(), QStringList{QStringLiteral("gen101.wav")});
    advance(2000);
    EXPECT_TRUE(sounds().isEmpty());
}

namespace {

using ShapeWriting = WritingCases<ShapePage>;

}  // namespace

// The article belongs to the label and follows the colour, so "orange" gives "That's an ". Colour
// and shape are typed together as one word with a space in it.
TEST_P(ShapeWriting, TheArticleIsShownAndTheColourAndShapeAreTyped) {
    const WritingCase& c = GetParam();
    nextWordIs(c.item);
    startWriting();
    ASSERT_TRUE(writer().visible());
    // Compares addresses: this topic must use the second writing box itself, not one that merely
    // looks the same.
    EXPECT_EQ(&writer(), &dialogs_.writer2());
    EXPECT_EQ(writer().Label1->caption(), QString::fromLatin1(c.label));
    EXPECT_EQ(activity().WritingWord, QString::fromLatin1(c.word));
    EXPECT_EQ(sounds(), QStringList{soundPrefix() + (c.american ? QStringLiteral("gen201a.wav")
                                                                : QStringLiteral("gen201.wav"))});
}

INSTANTIATE_TEST_SUITE_P(Words, ShapeWriting,
                         ::testing::Values(WritingCase{false, 9, "That's an ", "orange rectangle"},
                                           WritingCase{false, 22, "That's an ", "orange triangle"},
                                           WritingCase{false, 4, "That's a ", "grey rectangle"},
                                           WritingCase{true, 4, "That's a ", "gray rectangle"},
                                           WritingCase{true, 13, "That's a ", "gray oval"}),
                         ByVarietyAndItem());

// Items 20 and 21 get the raised box, and item 19 is missed as well to supply the ordinary height
// for comparison.
TEST_F(ShapePage, TheReviewBoxStandsHigherForTheBlueSquareAndThePurpleCircle) {
    press(TopicPage::ButtonTest);
    EXPECT_EQ(shared().progress.TestLength[kTopic], 24);
    const std::set<int> wrong{19, 20, 21};
    for (int q = 0; q < 24; ++q) {
        const int item = asked();
        advance(520);
        // Misses just the three chosen items wherever they come in the order, which gives 24 - 3 =
        // 21 right and three reviews.
        clickOn(wrong.count(item) ? wrongSpot(item) : item);
        advance(400);
    }
    ASSERT_TRUE(testBox().visible());
    EXPECT_EQ(testBox().Label1->caption(), QStringLiteral("You scored 21 out of 24."));
    // Empties the list before the review opens, so the callback below finds one name per item.
    sounds();
    press(testBox().ComYes);
    std::map<int, int> tops = reviewTops([&](int item) {
        // The review names the shape by its plain recording, whatever was clicked.
        EXPECT_EQ(sounds(), QStringList{named(item, false)});
    });
    ASSERT_EQ(tops.size(), 3u);
    EXPECT_EQ(tops[20], boxTop(4485));
    EXPECT_EQ(tops[21], boxTop(4485));
    EXPECT_EQ(tops[19], boxTop(7905));
    // 7905 - 4485 = 3420, so whatever boxTop does to a height, it must shift both by the same
    // amount.
    EXPECT_EQ(tops[19] - tops[21], 3420);
}

TEST_F(ShapePage, TheSentencesAreTheDressesAndTheirColours) {
    press(TopicPage::ButtonSentences);
    EXPECT_EQ(shared().sentences.SentenceCount, 8);
    EXPECT_EQ(shared().sentences.SentenceStatements[4],
              QStringLiteral("That dress is red with white spots."));
    EXPECT_EQ(shared().sentences.SentenceQuestions[7],
              QStringLiteral("Which dress has black and white stripes?"));
}

// Statement 4 and question 4 concern the same dress, so the wording has to change in both tables;
// sentence 0 has no spots and stays as it is.
TEST_F(AmericanShapePage, TheSpottedDressesHavePolkaDots) {
    press(TopicPage::ButtonSentences);
    EXPECT_EQ(shared().sentences.SentenceStatements[5],
              QStringLiteral("That dress is black with white polka dots."));
    EXPECT_EQ(shared().sentences.SentenceQuestions[4],
              QStringLiteral("Which dress is red with white polka dots?"));
    EXPECT_EQ(shared().sentences.SentenceStatements[0], QStringLiteral("That dress is dark blue."));
}
