/*
 * Opens the Road topic in its British or American variety and plays it as a learner would:
 * pointing, clicking, Quiz, Test, Writing and Sentences. The variety goes to the fixture's
 * constructor, in the parameterised suites straight from the case, and SetUp opens the page before
 * a test body runs. Tests then move time with advance() and compare the recordings played. A call
 * to sounds() also empties the list, so a bare sounds() drops what came before the step under
 * test.
 */
#include <set>

#include "platform/NativePath.h"
#include "support/TopicActivityFixture.h"
#include "topics/outandabout/road/Road.h"

using namespace tam;
using namespace tam::test;

namespace {

class RoadPage : public TopicActivityFixture {
  protected:
    explicit RoadPage(bool usEnglish = false) : TopicActivityFixture(usEnglish) {}
    void SetUp() override {
        useGeneratedPictures();
        open(roadDefinition(), makeRoadRules());
    }

    // The number is padded to two digits after a fixed 1: hot spot 9 gives Road109.wav, where an
    // unpadded number would give Road19.wav. The prefix tells the varieties apart.
    QString sign(int hotSpot) {
        return soundPrefix() +
               QStringLiteral("Road\\Road1%1.wav").arg(hotSpot, 2, 10, QLatin1Char('0'));
    }
    // QImage comparison also looks at the format, so both sides are brought to RGB32 and only the
    // pixels count. A file that can't be loaded gives a null image, which doesn't equal a loaded
    // scene.
    QImage picture(const char* name) {
        return QImage(nativePath(shared().paths.PicturePath + QString::fromLatin1(name)))
            .convertToFormat(QImage::Format_RGB32);
    }
};

class AmericanRoadPage : public RoadPage {
  protected:
    AmericanRoadPage() : RoadPage(true) {}
};

}  // namespace

// Signs 39 to 41 belong to the American scene and 34 to 36 must stay reachable here. The handlers
// are then called directly, because a hidden hot spot gets no pointer events of its own.
TEST_F(RoadPage, TheBritishSceneHasNoAmericanSignsForThePointer) {
    EXPECT_EQ(page().caption(), QStringLiteral("Tamberlin - On the Road"));
    EXPECT_EQ(page().scene().picture().toImage().convertToFormat(QImage::Format_RGB32),
              picture("Road\\Background.bmp"));
    for (int s = 39; s <= 41; ++s)
        EXPECT_FALSE(page().hotSpots()[static_cast<size_t>(s)]->visible());
    for (int s = 34; s <= 36; ++s)
        EXPECT_TRUE(page().hotSpots()[static_cast<size_t>(s)]->visible());
    // Even reached by its handler, an American sign does nothing.
    page().ClickFrameMouseMove(39, 100, 100);
    // The label appears by a timer, so a timer that never started proves more than a label not yet
    // shown.
    EXPECT_FALSE(probe(page()).LabelTimer1()->enabled());
    // ClickFrameClick takes no button argument. The left button is set in the shared state first,
    // so that the silence comes from the sign and not from the button.
    shared().activity.LastMouseButton = LeftButton;
    page().ClickFrameClick(39);
    advance(300);
    EXPECT_TRUE(sounds().isEmpty());
    // The progress arrays are indexed by topic, and Road's slot is 30.
    EXPECT_FALSE(shared().progress.ListenedWords[30]);
}

TEST_F(AmericanRoadPage, TheAmericanSceneShowsItsOwnSigns) {
    EXPECT_EQ(page().scene().picture().toImage().convertToFormat(QImage::Format_RGB32),
              picture("Road\\BackgroundA.bmp"));
    for (int s = 39; s <= 41; ++s)
        EXPECT_TRUE(page().hotSpots()[static_cast<size_t>(s)]->visible());
}

namespace {

// What pointing at and clicking a sign gives in one variety: the label (empty: none) and
// the recording (empty: nothing).
struct SignCase {
    bool american;
    int spot;
    // The caption is compared exactly, with its blank at each end.
    const char* label;
    const char* sound;
};

// GetParam() is static and the parameter is set before the fixture is built, so it can already be
// read while the RoadPage base is being constructed.
class RoadSigns : public RoadPage, public ::testing::WithParamInterface<SignCase> {
  protected:
    RoadSigns() : RoadPage(GetParam().american) {}
};

}  // namespace

TEST_P(RoadSigns, OnlyTheSignsOfTheVarietyAreNamedAndSpoken) {
    const SignCase& c = GetParam();
    moveTo(c.spot);
    advance(300);
    // A hidden label may still hold an old caption, so it counts as empty.
    EXPECT_EQ(page().wordLabel().visible() ? page().wordLabel().caption() : QString(),
              QString::fromLatin1(c.label));
    clickOn(c.spot);
    advance(200);
    // Joining turns silence into an empty string and a single recording into itself. Two
    // recordings would run together and fail the comparison.
    EXPECT_EQ(sounds().join(QString()), QString::fromLatin1(c.sound));
    // The first character of an empty literal is the terminating zero, so the topic must be marked
    // as listened to exactly when a recording is expected.
    EXPECT_EQ(shared().progress.ListenedWords[30], *c.sound != 0);
}

INSTANTIATE_TEST_SUITE_P(
    BothVarieties, RoadSigns,
    ::testing::Values(SignCase{false, 35, " Picnic area ", "Road\\Road135.wav"},
                      SignCase{false, 36, " End of motorway ", "Road\\Road136.wav"},
                      SignCase{false, 9, " No overtaking ", "Road\\Road109.wav"},
                      SignCase{false, 37, " Stop ", "Road\\Road137.wav"},
                      SignCase{false, 38, " Give way ", "Road\\Road138.wav"},
                      SignCase{true, 35, "", ""}, SignCase{true, 36, "", ""},
                      SignCase{true, 39, " Picnic area ", "US:Road\\Road139.wav"},
                      SignCase{true, 40, " Campground ", "US:Road\\Road140.wav"},
                      SignCase{true, 41, " End of freeway ", "US:Road\\Road141.wav"},
                      SignCase{true, 34, " Campsite ", "US:Road\\Road134.wav"},
                      SignCase{true, 9, " No passing ", "US:Road\\Road109.wav"},
                      SignCase{true, 38, " Yield ", "US:Road\\Road138.wav"}),
    ByVarietyAndSpot());

// Pointing at 35 must leave the hover state untouched: the label is neither replaced nor hidden,
// and 34 stays the hovered hot spot.
TEST_F(AmericanRoadPage, ABritishSignLeavesTheLabelOfTheSignBefore) {
    moveTo(34);
    advance(300);
    ASSERT_TRUE(page().wordLabel().visible());
    page().ClickFrameMouseMove(35, 100, 100);  // the hover ends there
    advance(300);
    EXPECT_TRUE(page().wordLabel().visible());
    EXPECT_EQ(page().wordLabel().caption(), QStringLiteral(" Campsite "));
    EXPECT_EQ(page().hoveredHotSpot(), 34);
}

namespace {

// Of the 42 items, 0 to 41, each variety leaves out five, and 42 - 5 = 37 can be asked.
struct PoolCase {
    bool american;
    std::set<int> neverAsked;
};

class RoadPools : public RoadPage, public ::testing::WithParamInterface<PoolCase> {
  protected:
    RoadPools() : RoadPage(GetParam().american) {}
};

}  // namespace

TEST_P(RoadPools, EachVarietyAsksItsThirtySevenSigns) {
    const PoolCase& c = GetParam();
    // Quiz and Writing must leave out the same items. Comparing sets makes the order of the
    // excluded list irrelevant.
    for (const ItemPoolDef& pool :
         {page().rules().quizPool(page()), page().rules().writingPool(page())}) {
        EXPECT_EQ(pool.askable(), 37);
        EXPECT_EQ(std::set<int>(pool.excluded.begin(), pool.excluded.end()), c.neverAsked);
    }
    // Four Quizzes: every sign of the variety once before any comes again.
    std::vector<int> asked;
    // The order is read as soon as a game starts, so no question has to be answered. At ten
    // questions a game, four games give 40, enough for the 37 taken below; three would give only
    // 30.
    for (int game = 0; game < 4; ++game) {
        press(TopicPage::ButtonQuiz);
        asked.insert(asked.end(), activity().QuestionOrder.begin(), activity().QuestionOrder.end());
        press(TopicPage::ButtonWords);
    }
    // A set drops duplicates, so 37 members out of 37 draws means no sign came twice.
    const std::set<int> first(asked.begin(), asked.begin() + 37);
    EXPECT_EQ(first.size(), 37u);
    for (int item : asked) EXPECT_EQ(c.neverAsked.count(item), 0u) << item;

    // The Test asks the 37 of the variety, each once.
    press(TopicPage::ButtonTest);
    EXPECT_EQ(shared().progress.TestLength[30], 37);
    const std::vector<int>& order = activity().QuestionOrder;
    const std::set<int> tested(order.begin(), order.begin() + 37);
    EXPECT_EQ(tested.size(), 37u);
    for (int item : tested) EXPECT_EQ(c.neverAsked.count(item), 0u) << item;
}

// Items 37 and 38 are left out in both varieties, although clicking British Stop or Give way still
// speaks its name.
INSTANTIATE_TEST_SUITE_P(BothVarieties, RoadPools,
                         ::testing::Values(PoolCase{false, {37, 38, 39, 40, 41}},
                                           PoolCase{true, {34, 35, 36, 37, 38}}),
                         ByVariety());

namespace {

struct PromptCase {
    bool american;
    const char* caption;
    // The wait between the start of the "Find" recording and the sign's own name.
    int delay;
};

class RoadPrompt : public RoadPage, public ::testing::WithParamInterface<PromptCase> {
  protected:
    RoadPrompt() : RoadPage(GetParam().american) {}
};

}  // namespace

// The British prompt runs 500 to the label, 20 to "Find", 700 to the name and 100 until answers
// count, 1320 in all. The American one waits 500 for the name and takes 1120.
TEST_P(RoadPrompt, TheSignsNameIsQuotedAndSpokenAfterFindInTwoSteps) {
    const PromptCase& c = GetParam();
    // The question must be fixed before the button is pressed, since starting the Quiz draws the
    // order.
    nextQuestionIs(9);
    press(TopicPage::ButtonQuiz);
    ASSERT_EQ(asked(), 9);
    advance(500);
    ASSERT_TRUE(page().wordLabel().visible());
    EXPECT_EQ(page().wordLabel().caption(), QString::fromLatin1(c.caption));
    EXPECT_EQ(page().wordLabel().top(), 8700);
    EXPECT_EQ(page().wordLabel().left(), (13980 - page().wordLabel().width()) / 2);
    advance(20);
    EXPECT_EQ(sounds(), QStringList{soundPrefix() + QStringLiteral("gen004.wav")});
    // Stopping one step short and then adding 1 pins the delay exactly; a name spoken early or
    // late fails.
    advance(c.delay - 1);
    EXPECT_TRUE(sounds().isEmpty());
    advance(1);
    EXPECT_EQ(sounds(), QStringList{sign(9)});
    advance(99);
    EXPECT_FALSE(activity().AnswersAccepted);
    advance(1);
    EXPECT_TRUE(activity().AnswersAccepted);
}

INSTANTIATE_TEST_SUITE_P(BothVarieties, RoadPrompt,
                         ::testing::Values(PromptCase{false, "  Find \"No overtaking\". ", 700},
                                           PromptCase{true, "  Find \"No passing\". ", 500}),
                         ByVariety());

// Stop is never asked itself, but it is still a valid wrong answer, and its own name is spoken
// after the "wrong" recording.
TEST_F(RoadPage, AskedNoLeftTurnAClickOnStopIsWrongAndNamed) {
    nextQuestionIs(6);
    press(TopicPage::ButtonQuiz);
    advance(500 + 20 + 700 + 100);
    sounds();
    clickOn(37);
    advance(100);
    EXPECT_EQ(sounds(), QStringList{QStringLiteral("gen003.wav")});
    ASSERT_TRUE(quizBox().visible());
    EXPECT_EQ(quizBox().Label1->caption(), QStringLiteral("Wrong !"));
    advance(1100);
    EXPECT_EQ(sounds(), QStringList{sign(37)});

    // The third miss blinks the asked sign's outline.
    press(quizBox().Command1);
    for (int miss = 2; miss <= 3; ++miss) {
        // Command1 starts the prompt again, and it must run to its end before a click counts as
        // the next miss.
        advance(500 + 20 + 700 + 100);
        clickOn(7);
        advance(100);
        if (miss == 2) press(quizBox().Command1);
    }
    EXPECT_TRUE(page().markerVisible(6));
    EXPECT_FALSE(quizBox().visible());
}

// A click on a sign of the other variety is ignored, not marked wrong: no attempt is counted, no
// box opens and the Test stays at its first question.
TEST_F(AmericanRoadPage, ABritishSignTakesNoAnswerInTheQuizOrTheTest) {
    press(TopicPage::ButtonQuiz);
    advance(500 + 20 + 500 + 100);
    sounds();
    clickOn(35);
    advance(1200);
    EXPECT_TRUE(activity().AnswersAccepted);
    EXPECT_EQ(activity().AttemptCount, 0);
    EXPECT_TRUE(sounds().isEmpty());
    EXPECT_FALSE(quizBox().visible());

    press(TopicPage::ButtonTest);
    advance(520);
    sounds();
    clickOn(36);
    advance(400);
    EXPECT_TRUE(sounds().isEmpty());
    EXPECT_EQ(activity().QuestionIndex, 0);
    EXPECT_TRUE(activity().AnswersAccepted);
}

TEST_F(RoadPage, TheReviewBoxStandsHigherForTheMotorwayJunction) {
    press(TopicPage::ButtonTest);
    for (int q = 0; q < 37; ++q) {
        const int item = asked();
        advance(520);
        // Signs 32 and 33 are answered with sign 0, which is wrong for both, so 37 - 2 = 35 are
        // right and just these two come up for review.
        clickOn(item == 33 || item == 32 ? 0 : item);
        advance(400);
    }
    ASSERT_TRUE(testBox().visible());
    EXPECT_EQ(testBox().Label1->caption(), QStringLiteral("You scored 35 out of 37."));
    // Emptied here so that the first review step finds only its own recording.
    sounds();
    press(testBox().ComYes);
    std::map<int, int> tops = reviewTops([&](int item) {
        EXPECT_EQ(sounds(), QStringList{sign(item)});
        EXPECT_TRUE(page().markerVisible(item));
    });
    // An item that was not reviewed would read as 0 from the map and fail here.
    EXPECT_EQ(tops[32], boxTop(7905));
    EXPECT_EQ(tops[33], boxTop(4805));
    EXPECT_EQ(tops[32] - tops[33], 3100);
}

// No asked item lacks a marker, because the pools of both varieties leave out 37 and 38.
TEST_F(RoadPage, StopAndGiveWayHaveNoMarker) {
    for (int i = 0; i < 42; ++i) {
        const bool none = i == 37 || i == 38;
        EXPECT_EQ(probe(page()).Shape2()[static_cast<size_t>(i)] == nullptr, none) << i;
        EXPECT_EQ(probe(page()).Arrow()[static_cast<size_t>(i)], nullptr);
    }
}

namespace {

using RoadWriting = WritingCases<RoadPage>;

}  // namespace

// Label and word together make the sign's name: " End of " is shown and "speed limit" is written.
// With an empty label the whole name is written, capital included.
TEST_P(RoadWriting, TheLabelShowsOnlyTheStartOfTheSignsName) {
    const WritingCase& c = GetParam();
    nextWordIs(c.item);
    startWriting();
    EXPECT_EQ(sounds(), QStringList{soundPrefix() + QStringLiteral("Road\\Road002.wav")});
    ASSERT_TRUE(writer().visible());
    EXPECT_EQ(writer().Label1->caption(), QString::fromLatin1(c.label));
    EXPECT_EQ(probe(page()).WritingPrefix(), QString::fromLatin1(c.label));
    EXPECT_EQ(activity().WritingWord, QString::fromLatin1(c.word));
    // This prefix carries no variety, yet the recording heard at the end does, as sign() expects.
    EXPECT_EQ(activity().WriterSoundPrefix, QStringLiteral("Road\\Road1"));
    EXPECT_TRUE(page().markerVisible(c.item));

    write(activity().WritingWord);
    EXPECT_EQ(sounds(), QStringList{soundPrefix() + QStringLiteral("gen005.wav")});
    advance(1150);
    EXPECT_EQ(sounds(), QStringList{sign(c.item)});
}

INSTANTIATE_TEST_SUITE_P(BothVarieties, RoadWriting,
                         ::testing::Values(WritingCase{false, 3, " No ", "entry"},
                                           WritingCase{false, 1, " Go ", "straight ahead"},
                                           WritingCase{false, 5, " End of ", "speed limit"},
                                           WritingCase{false, 23, "", "School"},
                                           WritingCase{false, 0, "", "Turn left"},
                                           WritingCase{true, 41, " End of ", "freeway"},
                                           WritingCase{true, 9, " No ", "passing"},
                                           WritingCase{true, 21, "", "Crosswalk"}),
                         ByVarietyAndItem());

// Ending in the middle of a word must also stop the flash timer, or it could go on working on a
// marker that is already hidden.
TEST_F(RoadPage, EndOfWritingHidesEveryMarkerAndLeavesThePageIdle) {
    nextWordIs(12);
    startWriting();
    EXPECT_TRUE(page().markerVisible(12));
    press(writer().Command2);  // "End"
    advance(0);
    EXPECT_FALSE(page().markerVisible(12));
    EXPECT_FALSE(probe(page()).TimerFlash()->enabled());
    EXPECT_EQ(page().mode(), TopicPage::Idle);
    EXPECT_FALSE(page().highlight().visible());
}

// The count and one entry from each list are checked as a sample.
TEST_F(RoadPage, TheSentencesAreAboutTheSigns) {
    press(TopicPage::ButtonSentences);
    EXPECT_EQ(shared().sentences.SentenceCount, 8);
    EXPECT_EQ(shared().sentences.SentenceStatements[3], QStringLiteral("You can't park here."));
    EXPECT_EQ(shared().sentences.SentenceQuestions[6],
              QStringLiteral("Where might you see wild animals?"));
}
