/*
 * Checks the body page, above all the patch: a coloured hot spot over his back that appears and
 * disappears with the activities. patchShown() reads its visible flag, while patchPainted() grabs
 * the scene and counts pixels, so a patch that is flagged visible but covered would still be
 * noticed. The tests follow it through Words, Writing, the quiz's misses, the idle page and the
 * test's review. The remaining ones cover overlapping parts, aliases, prompts and typed answers.
 */
#include <algorithm>
#include <set>

#include <QImage>
#include <QPixmap>

#include "support/TopicActivityFixture.h"
#include "topics/education/body/Body.h"

using namespace tam;
using namespace tam::test;

namespace {

// kTopic and kBack are both 17 but unrelated: the first indexes the progress arrays, the second is
// an item and its hot spot.
constexpr int kTopic = 17;
constexpr int kBack = 17;
constexpr int kPatch = 32;

class BodyPage : public TopicActivityFixture {
  protected:
    explicit BodyPage(bool usEnglish = false) : TopicActivityFixture(usEnglish) {}
    void SetUp() override {
        open(bodyDefinition(), makeBodyRules());
        // Without this wait the page would not yet be in Words, which is what hides the patch at
        // the start.
        advance(20);  // the menu's LanguageTimer: Words
    }
    bool patchShown() { return page().hotSpots()[kPatch]->visible(); }

    // The share of the patch's pixels on the scene, outside any arrow shown over it, that
    // are painted in the patch's light cyan.
    double patchPainted() {
        const QImage shot = page().scene().widget()->grab().toImage();
        // The spot's geometry is used directly as pixel positions in the grabbed image, which
        // needs one image pixel per widget unit.
        const QRect patch = spot(kPatch)->geometry();
        int seen = 0, painted = 0;
        // QRect's bottom() and right() are the last row and column inside it, hence <= in both
        // loops.
        for (int y = patch.top(); y <= patch.bottom(); ++y)
            for (int x = patch.left(); x <= patch.right(); ++x) {
                const QPoint p(x, y);
                // An arrow may rightly cover part of the patch. Counting those pixels as unpainted
                // would lower the share, so they are left out of both counts.
                const bool underAnArrow = std::any_of(
                    probe(page()).Arrow().begin(), probe(page()).Arrow().end(), [&](PictureBox* a) {
                        // Items without an arrow have a null entry here.
                        return a && a->visible() && a->widget()->geometry().contains(p);
                    });
                if (underAnArrow) continue;
                ++seen;
                if (QColor(shot.pixel(p)) == QColor(0x84, 0xFF, 0xFF)) ++painted;
            }
        // With no pixel left to judge the result is 0.0, which avoids dividing by zero and reads
        // as "not painted".
        return seen ? double(painted) / seen : 0.0;
    }

    // Three misses on the asked item: the answer is shown and, 3 s later, the "Next" box.
    void missThreeTimes() {
        const int item = asked();
        for (int miss = 0; miss < 3; ++miss) {
            answerQuiz(wrongSpot(item));
            // Only the first two misses offer another try; the third shows the answer instead, so
            // there is nothing to press yet.
            if (miss < 2) press(quizBox().Command1);  // "Try Again"
        }
    }
};

}  // namespace

TEST_F(BodyPage, ThePatchIsALightCyanSpotOverHisBackWithNoWord) {
    EXPECT_EQ(page().caption(), QStringLiteral("Tamberlin - The Body"));
    const tam::Label& patch = *page().hotSpots()[kPatch];
    EXPECT_FALSE(patch.transparent());
    EXPECT_EQ(patch.backColor(), QColor(0x84, 0xFF, 0xFF));
    // The patch shares its top left corner with the spot for his back and is 30 narrower and 15
    // shorter, so it stays inside that spot.
    EXPECT_EQ(QRect(patch.left(), patch.top(), patch.width(), patch.height()),
              QRect(4890, 2730, 435, 630));
    const tam::Label& back = *page().hotSpots()[kBack];
    EXPECT_EQ(QRect(back.left(), back.top(), back.width(), back.height()),
              QRect(4890, 2730, 465, 645));
    EXPECT_FALSE(patchShown());  // Words hid it
    // Sets a known word first. The patch has none, so asking for it must leave "his hand" in
    // place.
    page().WordList(3);
    page().WordList(kPatch);
    EXPECT_EQ(page().currentWord(), QStringLiteral("his hand"));
}

TEST_F(BodyPage, ThePatchFollowsTheActivityButtons) {
    press(TopicPage::ButtonWriting);
    EXPECT_TRUE(patchShown());
    // Adds no time, but lets work that is already due run before the next press.
    advance(0);
    press(writer().Command2);  // "End": the page is idle with the patch still shown
    advance(0);
    EXPECT_EQ(page().mode(), TopicPage::Idle);
    EXPECT_TRUE(patchShown());
    press(TopicPage::ButtonWords);
    EXPECT_FALSE(patchShown());
    for (int button : {TopicPage::ButtonQuiz, TopicPage::ButtonTest}) {
        // Writing followed by "End" leaves the patch shown, so each pass proves that the button
        // under test is what hides it.
        press(TopicPage::ButtonWriting);
        advance(0);
        press(writer().Command2);
        advance(0);
        press(button);
        EXPECT_FALSE(patchShown()) << button;
    }
}

TEST_F(BodyPage, HisBackMissedThreeTimesShowsThePatchUntilTheNextBoxCloses) {
    nextQuestionIs(kBack);
    press(TopicPage::ButtonQuiz);
    ASSERT_EQ(asked(), kBack);
    missThreeTimes();
    EXPECT_TRUE(patchShown());
    EXPECT_TRUE(page().markerVisible(kBack));
    advance(500);  // only the arrow blinks
    EXPECT_FALSE(page().markerVisible(kBack));
    EXPECT_TRUE(patchShown());
    // Together with the 500 ms above this makes the 3 s after which the "Next" box opens.
    advance(2500);
    ASSERT_TRUE(quizBox().visible());
    EXPECT_EQ(quizBox().Command1->caption(), QStringLiteral("Next"));
    press(quizBox().Command1);
    EXPECT_FALSE(patchShown());
}

TEST_F(BodyPage, EndInTheNextBoxLeavesThePatchShown) {
    // The second pass misses item 3, where the patch stays hidden at the third miss, yet "End" in
    // the "Next" box still brings it up. The patch after "End" therefore does not depend on the
    // item.
    for (bool back : {true, false}) {
        nextQuestionIs(back ? kBack : 3);
        press(TopicPage::ButtonQuiz);
        missThreeTimes();
        EXPECT_EQ(patchShown(), back);
        advance(3000);
        press(quizBox().Command2);  // "End"
        EXPECT_EQ(page().mode(), TopicPage::Idle);
        EXPECT_TRUE(patchShown()) << back;
        // Words hides the patch again, so the next pass starts without it.
        press(TopicPage::ButtonWords);
    }
    // "End" after a miss, in the "Try Again" box, leaves it hidden.
    press(TopicPage::ButtonQuiz);
    answerQuiz(wrongSpot(asked()));
    press(quizBox().Command2);
    EXPECT_FALSE(patchShown());
}

TEST_F(BodyPage, TheReviewShowsThePatchWhileEachWrongItemIsPointedAt) {
    press(TopicPage::ButtonTest);
    EXPECT_EQ(shared().progress.TestLength[kTopic], 32);
    // The trailing underscore keeps the set from hiding the fixture's asked(), which the loop
    // calls.
    std::set<int> asked_;
    for (int q = 0; q < 32; ++q) {
        const int item = asked();
        asked_.insert(item);
        advance(520);
        // Three items are missed on purpose, his back and two others, so the review can show that
        // the patch appears for each of them and not just for his back.
        clickOn(item == kBack || item == 25 || item == 3 ? wrongSpot(item) : item);
        advance(400);
    }
    EXPECT_EQ(asked_.size(), 32u);
    ASSERT_TRUE(testBox().visible());
    EXPECT_FALSE(patchShown());
    press(testBox().ComYes);
    int reviewed = 0;
    walkReviews([&](int item) {
        EXPECT_TRUE(patchShown()) << item;
        EXPECT_TRUE(page().markerVisible(item));
        ++reviewed;
    });
    // The checks inside the callback run only if it is called; the count proves that it was, once
    // for each missed item.
    EXPECT_EQ(reviewed, 3);
    EXPECT_EQ(page().mode(), TopicPage::Idle);
    EXPECT_FALSE(patchShown());  // not left over the idle page
}

// The patch is seen: its light cyan covers his back on the scene whenever it is shown.
TEST_F(BodyPage, TheShownPatchIsPaintedOverHisBack) {
    EXPECT_EQ(patchPainted(), 0.0);  // Words: hidden, the scene shows
    press(TopicPage::ButtonWriting);
    advance(0);
    // The limit just below 1 leaves room for a few stray pixels but not for a patch that is partly
    // covered.
    EXPECT_GT(patchPainted(), 0.99) << "in Writing";
    press(writer().Command2);  // "End"
    advance(0);
    EXPECT_GT(patchPainted(), 0.99) << "on the idle page after Writing";

    nextQuestionIs(kBack);
    press(TopicPage::ButtonQuiz);
    EXPECT_EQ(patchPainted(), 0.0);
    missThreeTimes();
    EXPECT_GT(patchPainted(), 0.99) << "at the third miss on his back";
    advance(3000);
    press(quizBox().Command2);  // "End"

    press(TopicPage::ButtonTest);
    for (int q = 0; q < 32; ++q) {
        const int item = asked();
        advance(520);
        // Only his back is missed here, which makes for a single review below.
        clickOn(item == kBack ? wrongSpot(item) : item);
        advance(400);
    }
    ASSERT_TRUE(testBox().visible());
    press(testBox().ComYes);
    int reviewed = 0;
    walkReviews([&](int item) {
        EXPECT_GT(patchPainted(), 0.99) << "in the review of " << item;
        ++reviewed;
    });
    EXPECT_EQ(reviewed, 1);
}

TEST_F(BodyPage, APartInsideAnotherCountsForTheLargerOne) {
    auto accepts = [this](int item, int spot) {
        return page().rules().accepts(page(), item, spot);
    };
    EXPECT_TRUE(accepts(25, 29));   // her teeth for her mouth
    EXPECT_FALSE(accepts(29, 25));  // but not her mouth for her teeth
    // Acceptance also crosses sides: spot 40, his other hand, counts for his fingers, while 3, his
    // hand itself, does not.
    EXPECT_TRUE(accepts(6, 40));    // his other hand for his fingers
    EXPECT_FALSE(accepts(6, 3));
    EXPECT_TRUE(accepts(12, 44));
    EXPECT_TRUE(accepts(12, 45));
    for (int h : {3, 6, 7}) EXPECT_TRUE(accepts(h, 60)) << h;
    // Even while it covers his back, the patch is not an answer for it.
    EXPECT_FALSE(accepts(kBack, kPatch));
}

TEST_F(BodyPage, AnAliasShowsItsItemsWordAndSaysItsOwnRecording) {
    moveTo(44);
    advance(300);
    EXPECT_EQ(page().wordLabel().caption(), QStringLiteral(" his leg "));
    clickOn(44);
    advance(20);
    // The word comes from the item, the recording from the spot: 44 gives Body144.wav.
    EXPECT_EQ(sounds(), QStringList{QStringLiteral("Body\\Body144.wav")});
}

TEST_F(BodyPage, TheFindPromptEndsWithOneBlank) {
    nextQuestionIs(21);
    press(TopicPage::ButtonQuiz);
    advance(520);
    // Two blanks lead and one follows; the bathroom's prompt has two at both ends.
    EXPECT_EQ(page().wordLabel().caption(), QStringLiteral("  Find her eyelashes. "));
    // The prompt has a recording of its own, numbered 300 plus the item, where the word's is 100
    // plus the spot.
    EXPECT_TRUE(sounds().contains(QStringLiteral("Body\\Body321.wav")));
}

namespace {
using BodyWriting = WritingCases<BodyPage>;
}  // namespace

// "his" or "her" belongs to the label, so only the bare noun has to be typed.
TEST_P(BodyWriting, HisAndHerAreShownBeforeTheWord) {
    const WritingCase& c = GetParam();
    nextWordIs(c.item);
    startWriting();
    EXPECT_EQ(writer().Label1->caption(), QString::fromUtf8(c.label));
    EXPECT_EQ(activity().WritingWord, QString::fromUtf8(c.word));
}

// The item alone is enough for a unique test name, as no item occurs twice. These cases give no
// mask, so the test must not read one.
INSTANTIATE_TEST_SUITE_P(ManAndWoman, BodyWriting,
                         ::testing::Values(WritingCase{false, 21, "They're her ", "eyelashes"},
                                           WritingCase{false, 17, "That's his ", "back"},
                                           WritingCase{true, 16, "They're his ", "toes"},
                                           WritingCase{false, 0, "That's his ", "head"}),
                         [](const auto& info) { return "Item" + std::to_string(info.param.item); });

TEST_F(BodyPage, HairIsTakenForHisHead) {
    nextWordIs(0);
    startWriting();
    write(QStringLiteral("hair"));
    // The accepted "hair" is replaced by the item's own word, and still scores the full 3 points.
    EXPECT_EQ(field(), QStringLiteral("head"));
    EXPECT_EQ(activity().ActivityScore, 3);
}
