/*
 * Checks the department store topic: its scene and outlines, spoken labels, quiz answers, prompts,
 * review box and sentences. The three floors, items 21 to 23, are large areas that other hot spots
 * lie on, so a question about a floor accepts many spots, and most answer tests go through
 * quizTakes to try one pair of item and spot. American English renumbers the floors in words only;
 * the item numbers and the accepted spots stay the same.
 */
#include <set>

#include "engine/SentencesActivity.h"
#include "platform/NativePath.h"
#include "support/TopicActivityFixture.h"
#include "topics/outandabout/depstore/DepStore.h"

using namespace tam;
using namespace tam::test;

namespace {

// The topic's index in the progress tables, used for both the test length and the listened flag.
constexpr int kTopic = 32;

class DepStorePage : public TopicActivityFixture {
  protected:
    explicit DepStorePage(bool usEnglish = false) : TopicActivityFixture(usEnglish) {}
    void SetUp() override {
        useGeneratedPictures();
        open(depStoreDefinition(), makeDepStoreRules());
    }

    // The Quiz asks for `item` and the learner clicks `spot`: whether it was right.
    bool quizTakes(int item, int spot) {
        // The item is set before the quiz starts and the verdict is read before Words is pressed.
        // Ending in Words mode lets calls follow one another, each with a fresh quiz and a first
        // attempt.
        nextQuestionIs(item);
        press(TopicPage::ButtonQuiz);
        answerQuiz(spot);
        const bool right = quizBox().Label1->caption() == QStringLiteral("Correct !");
        press(TopicPage::ButtonWords);
        return right;
    }
};

class AmericanDepStorePage : public DepStorePage {
  protected:
    AmericanDepStorePage() : DepStorePage(true) {}
};

}  // namespace

TEST_F(DepStorePage, TheStoreShowsItsSceneWithARedOutlineForEveryItemAndAWhiteLabel) {
    EXPECT_EQ(page().caption(), QStringLiteral("Tamberlin - The Department Store"));
    const QImage scene(
        nativePath(shared().paths.PicturePath + QStringLiteral("DepStore\\Background.bmp")));
    ASSERT_FALSE(scene.isNull());
    EXPECT_EQ(page().scene().picture().toImage().convertToFormat(QImage::Format_RGB32),
              scene.convertToFormat(QImage::Format_RGB32));
    for (int i = 0; i < 24; ++i) {
        SCOPED_TRACE(i);
        const Shape* s = probe(page()).Shape2()[static_cast<size_t>(i)];
        // Ends the test on a missing outline, because the lines below read through the pointer.
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->kind(), Shape::Kind::RoundedRectangle);
        EXPECT_EQ(s->borderColor(), QColor(255, 0, 0));
        EXPECT_EQ(s->borderWidth(), 4);
    }
    EXPECT_EQ(page().wordLabel().backColor(), QColor(255, 255, 255));
    // The floors lie under everything else.
    const auto& spots = def().HotSpots;
    // The size is unsigned, so with fewer than three entries size() - 3 would wrap round to a huge
    // index.
    ASSERT_GE(spots.size(), 3u);
    EXPECT_EQ(spots[spots.size() - 3].index, 21);
    EXPECT_EQ(spots[spots.size() - 2].index, 22);
    EXPECT_EQ(spots[spots.size() - 1].index, 23);
}

namespace {

using DepStoreHover = WordCases<DepStorePage>;

}  // namespace

TEST_P(DepStoreHover, EachPlaceIsNamedAndSpokenByItsHotSpot) {
    const WordCase& c = GetParam();
    moveTo(c.spot);
    advance(300);
    ASSERT_TRUE(page().wordLabel().visible());
    EXPECT_EQ(page().wordLabel().caption(), QString::fromLatin1(c.label));
    clickOn(c.spot);
    advance(20);
    EXPECT_EQ(sounds(), QStringList{wordSound(c.spot)});
    // The click in Words mode also records that this topic's words have been listened to.
    EXPECT_TRUE(shared().progress.ListenedWords[kTopic]);
}

// Item 21 is "the first floor" in British English and "the second floor" in American, and item 22
// goes from "the ground floor" to "the first floor". Spots 31 and 32 lie beyond the 24 items but
// are labelled as the escalator too.
INSTANTIATE_TEST_SUITE_P(
    BothVarieties, DepStoreHover,
    ::testing::Values(WordCase{false, 15, " the DIY (do-it-yourself) department "},
                      WordCase{false, 0, " the lift "}, WordCase{true, 0, " the elevator "},
                      WordCase{true, 1, " the rest rooms "}, WordCase{false, 31, " an escalator "},
                      WordCase{false, 32, " an escalator "}, WordCase{true, 20, " a cart "},
                      WordCase{false, 21, " the first floor "},
                      WordCase{true, 21, " the second floor "},
                      WordCase{true, 22, " the first floor "},
                      WordCase{false, 22, " the ground floor "}),
    ByVarietyAndSpot());

TEST_F(DepStorePage, AFloorIsFoundByAnythingOnIt) {
    // The first floor: its own band, the cafe, the lift; not the escalator or the basement.
    EXPECT_TRUE(quizTakes(21, 6));
    EXPECT_TRUE(quizTakes(21, 0));
    EXPECT_TRUE(quizTakes(21, 21));
    // The escalator has several spots, and which floor they count for depends on the spot: 10
    // belongs to the ground floor, 32 to the basement, and 31 is refused for both of those.
    EXPECT_FALSE(quizTakes(21, 10));
    EXPECT_FALSE(quizTakes(21, 30));
    // The ground floor: the escalator's area there, the revolving door; not its flight down.
    EXPECT_TRUE(quizTakes(22, 10));
    EXPECT_TRUE(quizTakes(22, 13));
    EXPECT_FALSE(quizTakes(22, 31));
    // The basement: the toy department, the trolley, the escalator's part in the basement.
    EXPECT_TRUE(quizTakes(23, 18));
    EXPECT_TRUE(quizTakes(23, 20));
    EXPECT_TRUE(quizTakes(23, 32));
    EXPECT_FALSE(quizTakes(23, 31));
    EXPECT_FALSE(quizTakes(23, 8));
}

TEST_F(DepStorePage, TheFoodDepartmentTakesItsTrolleyButNotTheOtherWayRound) {
    EXPECT_TRUE(quizTakes(19, 20));
    EXPECT_FALSE(quizTakes(20, 19));
    // Asked for the escalator, item 10, its own spot and the three further ones are all right,
    // even those that a floor question refuses.
    for (int spot : {10, 30, 31, 32}) EXPECT_TRUE(quizTakes(10, spot)) << spot;
}

TEST_F(AmericanDepStorePage, TheAmericanFloorsAreCountedFromTheStreetAndAnsweredAlike) {
    nextQuestionIs(22);
    press(TopicPage::ButtonQuiz);
    advance(500);
    EXPECT_EQ(page().wordLabel().caption(), QStringLiteral("  Find the first floor.  "));
    press(TopicPage::ButtonWords);
    // Spot 9 is right for item 22 and spot 5 for item 21: the answer depends on the item number,
    // not on the floor's American name.
    EXPECT_TRUE(quizTakes(22, 9));
    EXPECT_TRUE(quizTakes(21, 5));
}

TEST_F(DepStorePage, TheDiyDepartmentIsAskedByItsShortNameInTheQuizAndTheTest) {
    nextQuestionIs(15);
    press(TopicPage::ButtonQuiz);
    advance(500);
    // The hover label is " the DIY (do-it-yourself) department ", but the prompt leaves out the
    // part in brackets.
    EXPECT_EQ(page().wordLabel().caption(), QStringLiteral("  Find the DIY department.  "));
    EXPECT_EQ(page().wordLabel().top(), 8760);
    // The test is started straight from the running quiz, and its prompt must stand at the same
    // height.
    press(TopicPage::ButtonTest);
    advance(500);
    EXPECT_EQ(page().wordLabel().top(), 8760);
    EXPECT_EQ(shared().progress.TestLength[kTopic], 24);
}

TEST_F(DepStorePage, TheReviewBoxStandsHigherForTheLowThings) {
    press(TopicPage::ButtonTest);
    for (int q = 0; q < 24; ++q) {
        advance(620);
        // A fixed spot will not do as the wrong answer here: spot 0, the lift, is right when the
        // first floor is asked. wrongSpot picks one to suit the asked item.
        clickOn(wrongSpot(asked()));  // every answer wrong
        advance(400);
    }
    ASSERT_TRUE(testBox().visible());
    press(testBox().ComYes);
    int reviewed = 0;
    walkReviews([&](int item) {
        // Items 17, 18 and 23 move the box up from its usual position at 7905 to 4605.
        const bool high = item == 17 || item == 18 || item == 23;
        EXPECT_EQ(reviewBox().top(), boxTop(high ? 4605 : 7905)) << item;
        ++reviewed;
    });
    // Without this count, a review that showed no items would pass, since the position checks run
    // only inside the callback.
    EXPECT_EQ(reviewed, 24);
}

TEST_F(DepStorePage, TheSentencesAreAboutTheStore) {
    page().sentencesActivity().LoadSentences();
    const SentenceTable& t = shared().sentences;
    EXPECT_EQ(t.SentenceCount, 8);
    EXPECT_EQ(t.SentenceStatements[0], QStringLiteral("He's waiting for the lift."));
    EXPECT_EQ(t.SentenceQuestions[5], QStringLiteral("Where would you buy a frying pan?"));
    EXPECT_EQ(t.SentenceStatements[6], QStringLiteral("You'd buy a hammer in the DIY department."));
}

TEST_F(AmericanDepStorePage, TheAmericanSentencesSayElevatorAndSkillet) {
    page().sentencesActivity().LoadSentences();
    const SentenceTable& t = shared().sentences;
    EXPECT_EQ(t.SentenceStatements[0], QStringLiteral("He's waiting for the elevator."));
    EXPECT_EQ(t.SentenceQuestions[0], QStringLiteral("Who's waiting for the elevator?"));
    EXPECT_EQ(t.SentenceStatements[5],
              QStringLiteral("You'd buy a skillet in the hardware department."));
    // Statement and question at one index must change together: "frying pan" in the British
    // question is "skillet" in both American texts.
    EXPECT_EQ(t.SentenceQuestions[5], QStringLiteral("Where would you buy a skillet?"));
    EXPECT_EQ(t.SentenceStatements[1], QStringLiteral("They're having something to drink."));
}
