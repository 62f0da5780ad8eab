/*
 * Plays the Test activity of a topic page through button presses, hot spot clicks and a clock
 * moved by advance(), and checks the score, the result box and the review of wrong answers. A test
 * starts with ButtonTest, runs its questions, shows testBox and, after Yes, steps through the
 * wrong items in reviewBox. Calls to sounds() return what was played since the last call, so each
 * check also clears the list for the next one. Time matters throughout: a step that advances too
 * far or too little puts the later checks out of step with the page.
 */
#include <set>

#include "engine/FileNames.h"
#include "support/ActivityFixture.h"

using namespace tam;
using namespace tam::test;

namespace {

class KitchenTest : public ActivityFixture {
  protected:
    void SetUp() override { open(); }

    // Plays a whole test; the questions in `wrong` are answered wrong. Each question: the
    // prompt shows at 500 ms and speaks at 520 ms, the click plays "Click.wav", and the
    // next question follows 400 ms later. Right answers use the last hot spot the record
    // accepts (an alias where the item has one).
    void playTest(const std::set<int>& wrong) {
        // Read from the page's progress, so ButtonTest must be pressed before playTest is called.
        const int length = shared().progress.TestLength[2];
        for (int q = 0; q < length; ++q) {
            // A failed ASSERT leaves playTest but not the test that called it, so later failures
            // in the same test may just follow from this one.
            ASSERT_EQ(activity().QuestionIndex, q);
            const int item = asked();
            // Stored before the click, so items[q] is the item of question q, right or wrong.
            items.push_back(item);
            advance(500);
            ASSERT_TRUE(page().wordLabel().visible());
            ASSERT_EQ(page().wordLabel().caption(),
                      QStringLiteral("  Find ") + *page().wordOf(item) + QStringLiteral(".  "));
            advance(20);
            ASSERT_EQ(sounds(), QStringList{promptSound(item)});
            clickOn(wrong.count(q) ? wrongSpot(item) : rightSpots(item).back());
            ASSERT_EQ(sounds(), QStringList{QStringLiteral("Click.wav")});
            ASSERT_FALSE(page().wordLabel().visible());
            // Completes the question at 920 ms, so the next round starts at its time zero. After
            // the last question this same step brings up the result box.
            advance(400);
            ASSERT_TRUE(sounds().isEmpty());  // no right or wrong feedback
        }
    }
    // Grows with each playTest call. A test that plays twice has to clear it to keep items[q]
    // matched to question q.
    std::vector<int> items;
};

}  // namespace

TEST_F(KitchenTest, AWholeTestAsksThirtyFourItemsAndOffersTheWrongOnes) {
    // Taken before the press because opening the page may already have reseeded; what counts is
    // one more reseed for the new test.
    const int reseeds = random().reseeds;
    press(TopicPage::ButtonTest);
    EXPECT_EQ(random().reseeds, reseeds + 1);
    EXPECT_EQ(page().mode(), TopicPage::TestMode);
    EXPECT_EQ(page().highlight().left(), 11745);
    EXPECT_EQ(page().wordLabel().top(), 8610);
    EXPECT_EQ(shared().progress.TestLength[2], 34);
    EXPECT_TRUE(activity().AnswersAccepted);
    EXPECT_EQ(activity().TestResults.size(), 34u);

    // Question numbers start at 0, so these are the fifth and the twenty-first: 34 - 2 gives the
    // score of 32.
    playTest({4, 20});
    const std::set<int> distinct(items.begin(), items.end());
    // As many distinct items as questions means that no item was asked twice.
    EXPECT_EQ(distinct.size(), 34u);
    EXPECT_EQ(distinct.count(30), 0u);
    EXPECT_EQ(distinct.count(32), 0u);

    ASSERT_TRUE(testBox().visible());
    EXPECT_EQ(testBox().Label1->caption(), QStringLiteral("You scored 32 out of 34."));
    EXPECT_EQ(testBox().Label2->caption(),
              QStringLiteral("Do you want to see which ones were wrong?"));
    EXPECT_TRUE(testBox().ComYes->visible());
    EXPECT_TRUE(testBox().ComNo->visible());
    EXPECT_FALSE(testBox().ComOK->visible());
    EXPECT_EQ(testBox().top(), boxTop(7905));
    EXPECT_EQ(testBox().left(), (screenWidthTwips() - 3810) / 2);
    EXPECT_EQ(shared().progress.BestTestScore[2], 32);
    // TestResults is indexed by question number, not by item: entry 4 was answered wrong and entry
    // 5 right.
    EXPECT_FALSE(activity().TestResults[4]);
    EXPECT_TRUE(activity().TestResults[5]);

    // The review: the first wrong item blinks and is named.
    press(testBox().ComYes);
    EXPECT_FALSE(testBox().visible());
    const int first = items[4], second = items[20];
    EXPECT_EQ(page().reviewItem(), first);
    EXPECT_TRUE(page().markerVisible(first));
    EXPECT_EQ(sounds(), QStringList{wordSound(first)});
    ASSERT_TRUE(reviewBox().visible());
    EXPECT_TRUE(reviewBox().Command1->enabled());
    EXPECT_EQ(reviewBox().top(), boxTop(7905));
    EXPECT_EQ(reviewBox().left(), (screenWidthTwips() - 3375) / 2);
    advance(500);
    EXPECT_FALSE(page().markerVisible(first));

    // "Repeat": said again, the box again, the same item still blinking.
    press(reviewBox().Command2);
    EXPECT_EQ(sounds(), QStringList{wordSound(first)});
    EXPECT_TRUE(reviewBox().visible());
    EXPECT_EQ(page().reviewItem(), first);
    // Shows that Repeat does not restart the blinking. The marker went off at 500 ms and comes
    // back at 1000 ms; a restart from the visible state would have it off now.
    advance(500);
    EXPECT_TRUE(page().markerVisible(first));

    // "Next": the last wrong item, where "Next" is disabled.
    press(reviewBox().Command1);
    // The first marker was visible just before the press, so this proves that Next clears it and
    // does not leave two items marked.
    EXPECT_FALSE(page().markerVisible(first));
    EXPECT_EQ(page().reviewItem(), second);
    EXPECT_TRUE(page().markerVisible(second));
    EXPECT_EQ(sounds(), QStringList{wordSound(second)});
    ASSERT_TRUE(reviewBox().visible());
    EXPECT_FALSE(reviewBox().Command1->enabled());
    press(reviewBox().Command1);  // disabled: nothing happens
    EXPECT_TRUE(reviewBox().visible());

    // "End": idle at once, "Next" enabled for the next review.
    press(reviewBox().Command3);
    EXPECT_FALSE(reviewBox().visible());
    EXPECT_FALSE(page().markerVisible(second));
    EXPECT_FALSE(probe(page()).TimerFlash2()->enabled());
    EXPECT_EQ(page().mode(), TopicPage::Idle);
    EXPECT_FALSE(page().highlight().visible());
    // The last item disabled Next. If End left it so, a later review with several wrong answers
    // could not move past its first item.
    EXPECT_TRUE(reviewBox().Command1->enabled());
    // Two blink intervals, long enough for a timer left running to show itself.
    advance(1000);
    EXPECT_TRUE(sounds().isEmpty());
}

TEST_F(KitchenTest, EveryRightAnswerIsWellDoneWithOnlyOK) {
    press(TopicPage::ButtonTest);
    playTest({});
    ASSERT_TRUE(testBox().visible());
    EXPECT_EQ(testBox().Label1->caption(), QStringLiteral("You scored 34 out of 34."));
    EXPECT_EQ(testBox().Label2->caption(), QStringLiteral("Well done !"));
    EXPECT_FALSE(testBox().ComYes->visible());
    EXPECT_FALSE(testBox().ComNo->visible());
    EXPECT_TRUE(testBox().ComOK->visible());
    press(testBox().ComOK);
    EXPECT_EQ(shared().run.DialogResult, 0);
    EXPECT_EQ(page().mode(), TopicPage::Idle);
    EXPECT_FALSE(page().highlight().visible());
    EXPECT_FALSE(reviewBox().visible());
}

TEST_F(KitchenTest, NoLeavesThePageIdleWithoutAReview) {
    press(TopicPage::ButtonTest);
    playTest({0});
    press(testBox().ComNo);
    EXPECT_EQ(page().mode(), TopicPage::Idle);
    EXPECT_FALSE(reviewBox().visible());
    EXPECT_FALSE(page().markerVisible(items[0]));
}

// Question 33 is the last of the 34, so the review is also checked at the very end of the results.
TEST_F(KitchenTest, TheReviewWalksTheWrongAnswersInAskingOrder) {
    press(TopicPage::ButtonTest);
    playTest({2, 9, 33});
    press(testBox().ComYes);
    std::vector<int> reviewed;
    std::vector<bool> nextEnabled;
    while (reviewBox().visible()) {
        reviewed.push_back(page().reviewItem());
        nextEnabled.push_back(reviewBox().Command1->enabled());
        // Next does nothing once disabled, so End has to be pressed on the last item for the box
        // to close and the loop to finish.
        press(nextEnabled.back() ? reviewBox().Command1 : reviewBox().Command3);
    }
    EXPECT_EQ(reviewed, (std::vector<int>{items[2], items[9], items[33]}));
    EXPECT_EQ(nextEnabled, (std::vector<bool>{true, true, false}));
    EXPECT_EQ(page().mode(), TopicPage::Idle);
}

TEST_F(KitchenTest, ClicksAfterAnAnswerCountForTheNextQuestionOnlyOnceItStarts) {
    press(TopicPage::ButtonTest);
    advance(520);
    // Drops the prompt's recording so that the next check sees the click alone.
    sounds();
    clickOn(rightSpots(asked()).front());
    EXPECT_EQ(sounds(), QStringList{QStringLiteral("Click.wav")});
    advance(200);
    clickOn(3);  // inside the 400 ms: nothing
    EXPECT_TRUE(sounds().isEmpty());
    advance(200);  // the next question starts; its gate is open before its prompt shows
    EXPECT_EQ(activity().QuestionIndex, 1);
    EXPECT_FALSE(page().wordLabel().visible());
    clickOn(rightSpots(asked()).front());
    EXPECT_EQ(sounds(), QStringList{QStringLiteral("Click.wav")});
    // Both clicks were right, and the second counted although its prompt had not yet shown.
    EXPECT_EQ(activity().ActivityScore, 2);
}

TEST_F(KitchenTest, ALateAnswerTimerCannotReachTheNextActivity) {
    press(TopicPage::ButtonTest);
    advance(520);
    clickOn(rightSpots(asked()).front());
    advance(100);
    press(TopicPage::ButtonQuiz);  // while TimerWait2 is pending
    EXPECT_FALSE(probe(page()).TimerWait2()->enabled());
    // The old timer had 300 ms left, so this passes its deadline. Had it still fired, the question
    // index or the score could have moved.
    advance(400);
    EXPECT_EQ(page().mode(), TopicPage::QuizMode);
    EXPECT_EQ(activity().QuestionIndex, 0);
    EXPECT_FALSE(activity().AnswersAccepted);
    EXPECT_EQ(activity().ActivityScore, 0);
    advance(220);  // the Quiz's own gate opens at 620 ms
    EXPECT_TRUE(activity().AnswersAccepted);
    EXPECT_FALSE(testBox().visible());
}

TEST_F(KitchenTest, TheBestTestScoreIsNeverLowered) {
    // Two wrong answers give 32, below this preset 33, so the stored best must stay. The perfect
    // second run gives 34 and must replace it.
    shared().progress.BestTestScore[2] = 33;
    press(TopicPage::ButtonTest);
    playTest({0, 1});
    EXPECT_EQ(shared().progress.BestTestScore[2], 33);
    press(testBox().ComNo);
    press(TopicPage::ButtonTest);
    items.clear();
    playTest({});
    EXPECT_EQ(shared().progress.BestTestScore[2], 34);
}

namespace {

// A topic that names reviewed items with another recording and places the review box
// higher for some of them, as several topics do.
class ReviewRules final : public TopicRules {
  public:
    QString reviewSound(const TopicPage& page, int item) const override {
        return names::AnswerWordSound(page.definition(), item);
    }
    int placement(const TopicPage& page, ActivityDialog dialog, int item) const override {
        // Moves just the review box, and just for even items: item 6 goes to 5205, while item 7
        // and the other dialogs keep the base class's place.
        if (dialog == ActivityDialog::TestNextForm && item % 2 == 0) return 5205;
        return TopicRules::placement(page, dialog, item);
    }
    void reviewItem(TopicPage& page, int item) override { reviewed.push_back(item); }
    std::vector<int> reviewed;
};

class ReviewRulesTest : public KitchenTest {
  protected:
    // Replaces KitchenTest's SetUp instead of extending it, so the page is opened once, with these
    // rules.
    void SetUp() override {
        auto rules = std::make_unique<ReviewRules>();
        // The raw pointer is taken before the move, which leaves `rules` empty. Ownership passes
        // to open(); rules_ is just for reading the record and must not be deleted.
        rules_ = rules.get();
        open(kitchenDefinition(), std::move(rules));
    }
    ReviewRules* rules_ = nullptr;
};

}  // namespace

TEST_F(ReviewRulesTest, TheTopicsReviewSoundAndPlaceAreUsed) {
    press(TopicPage::ButtonTest);
    playTest({0, 1, 2});
    press(testBox().ComYes);
    for (int q = 0; q < 3; ++q) {
        const int item = items[static_cast<size_t>(q)];
        EXPECT_EQ(sounds(), QStringList{QStringLiteral("Kitchen\\Kitchen4") + names::NN(item) +
                                        QStringLiteral(".wav")});
        EXPECT_EQ(reviewBox().top(), boxTop(item % 2 == 0 ? 5205 : 7905));
        press(q < 2 ? reviewBox().Command1 : reviewBox().Command3);
    }
    // One call per item in asking order shows that the hook runs once for each step of the review.
    EXPECT_EQ(rules_->reviewed, (std::vector<int>{items[0], items[1], items[2]}));
}

namespace {

// A topic whose test is longer than the results ever held before.
TopicDefinition seventyItems() {
    // Starts from the Kitchen record and replaces what depends on the item count. The alias spots
    // and accepted clicks are emptied because they refer to Kitchen's own items.
    TopicDefinition d = kitchenDefinition();
    d.ItemCount = 70;
    d.WordTable.clear();
    d.HotSpots.clear();
    d.AliasHotSpots.clear();
    d.AcceptedClicks.clear();
    d.ItemMarkers.assign(70, ItemMarker{});
    for (int i = 0; i < 70; ++i) {
        d.WordTable.push_back({QStringLiteral("thing %1").arg(i), QString(), QString()});
        // Lays the spots out in seven rows of ten: item 23 falls in column 3 of row 2, at 3900 and
        // 2400. Spot and item share a number.
        d.HotSpots.push_back({i, (i % 10) * 1300, (i / 10) * 1200, 1200, 1100});
    }
    d.QuizPool = {0, 70, {}};
    d.TestSize = 70;
    return d;
}

class LongTest : public ActivityFixture {
  protected:
    void SetUp() override {
        def_ = seventyItems();
        open(def_);
    }
    // A member, so the definition lasts as long as the fixture and not just for the SetUp call.
    TopicDefinition def_;
};

}  // namespace

TEST_F(LongTest, TestResultsAreSizedByTheTestLength) {
    press(TopicPage::ButtonTest);
    EXPECT_EQ(shared().progress.TestLength[2], 70);
    EXPECT_EQ(activity().TestResults.size(), 70u);
    EXPECT_EQ(activity().QuestionOrder.size(), 70u);
    for (int q = 0; q < 70; ++q) {
        advance(520);
        // The item number can be clicked directly, as each item's own spot has the same number.
        // Just the last question is answered wrong, so entries 68 and 69 must differ, which shows
        // that the end of the results is really written.
        clickOn(q == 69 ? wrongSpot(asked()) : asked());
        advance(400);
    }
    ASSERT_TRUE(testBox().visible());
    EXPECT_EQ(testBox().Label1->caption(), QStringLiteral("You scored 69 out of 70."));
    EXPECT_TRUE(activity().TestResults[68]);
    EXPECT_FALSE(activity().TestResults[69]);
}
