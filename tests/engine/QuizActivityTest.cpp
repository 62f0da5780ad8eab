/*
 * Drives the picture quiz of a topic page through its buttons and clicks, moves time on by stated
 * milliseconds, and checks the sounds, labels, boxes and scores that result. A question runs
 * prompt label, prompt recording, answer gate, click, verdict and box; the box then leads to
 * another try, the next question, the score or the end. Reading sounds() also empties the list, so
 * a bare call discards what has been heard and the next check sees only new recordings. Kitchen's
 * own rules are tested first, then substitute rules for a two-step prompt and for the calls made
 * as boxes close.
 */
#include <set>
#include <string>

#include "support/ActivityFixture.h"

using namespace tam;
using namespace tam::test;

namespace {

class KitchenQuiz : public ActivityFixture {
  protected:
    void SetUp() override { open(); }
};

}  // namespace

TEST_F(KitchenQuiz, OneQuestionPromptsThenOpensTheGateAndPraisesARightClick) {
    // The count is taken before the button is pressed, so the check below proves exactly one
    // reseed for each start, whatever opening the page had already done.
    const int reseeds = random().reseeds;
    press(TopicPage::ButtonQuiz);
    EXPECT_EQ(random().reseeds, reseeds + 1);
    EXPECT_EQ(page().mode(), TopicPage::QuizMode);
    EXPECT_EQ(page().highlight().left(), 4995);
    EXPECT_EQ(page().wordLabel().top(), 8610);
    const int item = asked();
    // A fatal check, because a negative item would go on to be used for looking up the word and
    // the right spots.
    ASSERT_GE(item, 0);

    advance(499);
    EXPECT_FALSE(page().wordLabel().visible());
    advance(1);  // 500 ms: the prompt label, centred under the scene
    ASSERT_TRUE(page().wordLabel().visible());
    EXPECT_EQ(page().wordLabel().caption(),
              QStringLiteral("  Find ") + *page().wordOf(item) + QStringLiteral(".  "));
    EXPECT_EQ(page().wordLabel().left(), (13980 - page().wordLabel().width()) / 2);
    advance(19);
    EXPECT_TRUE(sounds().isEmpty());
    advance(1);  // 520 ms: the prompt recording
    EXPECT_EQ(sounds(), QStringList{promptSound(item)});

    advance(90);  // 610 ms: the gate is still shut
    clickOn(rightSpots(item).front());
    advance(0);
    EXPECT_EQ(activity().AttemptCount, 0);
    EXPECT_TRUE(page().wordLabel().visible());
    // From 610 ms this runs to 810 ms, past the opening of the gate at 620 ms. The early click is
    // therefore dropped and not kept for later: no verdict, no box, no attempt counted.
    advance(200);
    EXPECT_TRUE(sounds().isEmpty());
    EXPECT_FALSE(quizBox().visible());

    clickOn(rightSpots(item).front());  // the gate opened at 620 ms
    EXPECT_FALSE(page().wordLabel().visible());
    // The verdict comes 100 ms after an accepted click, with recording and box together, while the
    // label goes at the click itself.
    advance(99);
    EXPECT_TRUE(sounds().isEmpty());
    advance(1);
    EXPECT_EQ(sounds(), QStringList{QStringLiteral("gen101.wav")});
    ASSERT_TRUE(quizBox().visible());
    EXPECT_EQ(quizBox().Label1->caption(), QStringLiteral("Correct !"));
    EXPECT_EQ(quizBox().Command1->caption(), QStringLiteral("Next"));
    EXPECT_TRUE(quizBox().Command2->visible());
    EXPECT_FALSE(quizBox().ComAgain->visible());
    EXPECT_EQ(quizBox().top(), boxTop(7905));
    EXPECT_EQ(quizBox().left(), (screenWidthTwips() - 3375) / 2);
    EXPECT_EQ(activity().ActivityScore, 3);
    // The best score is written as soon as the answer is right, not when the game ends.
    EXPECT_EQ(shared().progress.BestQuizScore[2], 3);

    press(quizBox().Command1);  // "Next": the second question
    EXPECT_FALSE(quizBox().visible());
    EXPECT_EQ(activity().QuestionIndex, 1);
    // "Next" starts the attempts again from 0, so the second question can earn the full 3 points.
    EXPECT_EQ(activity().AttemptCount, 0);
    advance(500);
    EXPECT_TRUE(page().wordLabel().visible());
    EXPECT_NE(asked(), item);
}

TEST_F(KitchenQuiz, AClickOnThePromptSpeaksItAgain) {
    press(TopicPage::ButtonQuiz);
    // 700 ms is past the prompt recording (520) and the gate (620). The first prompt is then
    // discarded, so the one found 20 ms after the click must be the repeat.
    advance(700);
    sounds();
    QTest::mouseClick(page().wordLabel().widget(), Qt::LeftButton);
    advance(20);
    EXPECT_EQ(sounds(), QStringList{promptSound(asked())});
}

TEST_F(KitchenQuiz, AcceptedClicksOfTheRecordCountAsRight) {
    // Taps for the sink, mugs for the shelves, the woman's arm for the woman; not the sink
    // for the taps.
    EXPECT_TRUE(page().rules().accepts(page(), 21, 22));
    EXPECT_TRUE(page().rules().accepts(page(), 8, 18));
    EXPECT_TRUE(page().rules().accepts(page(), 9, 47));
    // The asked item comes first and the clicked one second. Acceptance runs one way: 22 answers
    // 21, but 21 does not answer 22.
    EXPECT_FALSE(page().rules().accepts(page(), 22, 21));

    press(TopicPage::ButtonQuiz);
    const std::vector<int> spots = rightSpots(asked());
    // The last right spot is used where other tests take the first, so an item with several spots
    // is answered by a different one. With a single spot the two are the same.
    answerQuiz(spots.back());
    EXPECT_EQ(sounds().back(), QStringLiteral("gen101.wav"));
    EXPECT_EQ(activity().ActivityScore, 3);
}

namespace {

// One row of the table: the language, the attempt that succeeds, and the score and recording
// expected then. The points fall by one with each miss, so attempt 1 gives 3, attempt 2 gives 2
// and attempt 3 gives 1.
struct AttemptCase {
    bool american;
    int attempt;  // the attempt that is right
    int points;
    const char* praise;
};

class QuizAttempts : public ActivityFixture, public ::testing::WithParamInterface<AttemptCase> {
  protected:
    // GetParam() is static and its value is set before the fixture is built, so it can be handed
    // to the first base class here. The language is thus settled before SetUp opens the page.
    QuizAttempts() : ActivityFixture(GetParam().american) {}
    void SetUp() override { open(); }
};

}  // namespace

TEST_P(QuizAttempts, PointsAndPraiseFollowTheAttempt) {
    const AttemptCase c = GetParam();
    press(TopicPage::ButtonQuiz);
    const int item = asked();
    const int wrong = wrongSpot(item);
    // Misses come before the right attempt: none for attempt 1, two for attempt 3. It must stay
    // below three misses, since the third brings no "Try Again" box to press.
    for (int miss = 1; miss < c.attempt; ++miss) {
        answerQuiz(wrong);
        // An exact comparison: once answerQuiz returns, the verdict is the only recording left in
        // the list, and the prompt is no longer there.
        EXPECT_EQ(sounds(), QStringList{soundPrefix() + QStringLiteral("gen001.wav")});
        ASSERT_TRUE(quizBox().visible());
        EXPECT_EQ(quizBox().Label1->caption(), QStringLiteral("Wrong !"));
        EXPECT_EQ(quizBox().Command1->caption(), QStringLiteral("Try Again"));
        EXPECT_EQ(quizBox().top(), boxTop(7905));
        advance(599);
        EXPECT_TRUE(sounds().isEmpty());
        advance(1);  // the clicked thing is named under the open box
        EXPECT_EQ(sounds(), QStringList{wordSound(wrong)});
        press(quizBox().Command1);  // "Try Again": the same question again
        EXPECT_FALSE(quizBox().visible());
        EXPECT_EQ(asked(), item);
        // "Try Again" keeps the count, unlike "Next", which clears it. The points of a later right
        // answer depend on that.
        EXPECT_EQ(activity().AttemptCount, miss);
    }
    answerQuiz(rightSpots(item).front());
    EXPECT_EQ(sounds().back(), soundPrefix() + QString::fromLatin1(c.praise));
    EXPECT_EQ(activity().ActivityScore, c.points);
    EXPECT_EQ(quizBox().Label1->caption(), QStringLiteral("Correct !"));
    EXPECT_EQ(quizBox().Command1->caption(), QStringLiteral("Next"));
}

// The expected recordings hold for the first question of a game. A right first attempt there plays
// gen101, a later one gen207, and American English adds "a" to the name. Attempts 2 and 3 share
// the recording but not the points.
INSTANTIATE_TEST_SUITE_P(BritishAndAmerican, QuizAttempts,
                         ::testing::Values(AttemptCase{false, 1, 3, "gen101.wav"},
                                           AttemptCase{false, 2, 2, "gen207.wav"},
                                           AttemptCase{false, 3, 1, "gen207.wav"},
                                           AttemptCase{true, 1, 3, "gen101a.wav"},
                                           AttemptCase{true, 2, 2, "gen207a.wav"},
                                           AttemptCase{true, 3, 1, "gen207a.wav"}),
                         [](const ::testing::TestParamInfo<AttemptCase>& info) {
                             // GoogleTest wants these names unique and made of letters, digits or
                             // underscores. The row {true, 2, ...} becomes
                             // "AmericanRightOnAttempt2".
                             return std::string(info.param.american ? "American" : "British") +
                                    "RightOnAttempt" + std::to_string(info.param.attempt);
                         });

TEST_F(KitchenQuiz, TheThirdMissBlinksTheMarkerAndShowsWrongThreeSecondsLater) {
    press(TopicPage::ButtonQuiz);
    const int item = asked();
    const int wrong = wrongSpot(item);
    // Two misses, each closed with "Try Again", keep the same question. The third is made outside
    // the loop because its box comes only 3000 ms later.
    for (int miss = 0; miss < 2; ++miss) {
        answerQuiz(wrong);
        press(quizBox().Command1);
    }
    answerQuiz(wrong);
    EXPECT_EQ(sounds(), QStringList{QStringLiteral("gen001.wav")});
    EXPECT_TRUE(page().markerVisible(item));
    EXPECT_FALSE(quizBox().visible());
    // The marker changes every 500 ms from the miss: shown at 0, hidden at +500, shown again at
    // +1000. The steps 500, 100, 400, 1999 and 1 add up to the 3000 ms at which the box opens.
    advance(500);
    EXPECT_FALSE(page().markerVisible(item));
    advance(100);  // +600: the clicked thing
    EXPECT_EQ(sounds(), QStringList{wordSound(wrong)});
    advance(400);
    EXPECT_TRUE(page().markerVisible(item));
    advance(1999);
    EXPECT_FALSE(quizBox().visible());
    advance(1);  // +3000: the "Next" box, saying "Wrong !"
    ASSERT_TRUE(quizBox().visible());
    EXPECT_EQ(quizBox().Label1->caption(), QStringLiteral("Wrong !"));
    EXPECT_EQ(quizBox().Command1->caption(), QStringLiteral("Next"));
    // Three misses earn nothing, and the game moves on with "Next" instead of offering a fourth
    // try.
    EXPECT_EQ(activity().ActivityScore, 0);

    // The marker blinks on under the open box until it closes.
    const bool before = page().markerVisible(item);
    // One half of the blink must turn the marker over, whichever state it was in when the box
    // opened, so the test need not know that state.
    advance(500);
    EXPECT_NE(page().markerVisible(item), before);
    press(quizBox().Command1);
    EXPECT_FALSE(page().markerVisible(item));
    // Hiding the marker is not enough: a timer still running would show it again during the next
    // question.
    EXPECT_FALSE(probe(page()).TimerFlash()->enabled());
    EXPECT_EQ(activity().QuestionIndex, 1);
    advance(520);
    EXPECT_EQ(sounds(), QStringList{promptSound(asked())});
}

TEST_F(KitchenQuiz, WordsPressedMidQuizStopsEverythingAtOnce) {
    press(TopicPage::ButtonQuiz);
    const int item = asked();
    const int wrong = wrongSpot(item);
    for (int miss = 0; miss < 2; ++miss) {
        answerQuiz(wrong);
        press(quizBox().Command1);
    }
    answerQuiz(wrong);  // third miss: blinking, the word and the box pending
    // Discards the "wrong" recording of the third miss, so that the silence checked after the
    // switch covers only what was still pending.
    sounds();
    EXPECT_TRUE(page().markerVisible(item));

    press(TopicPage::ButtonWords);
    EXPECT_EQ(page().mode(), TopicPage::Words);
    EXPECT_EQ(page().highlight().left(), 2745);
    EXPECT_FALSE(page().markerVisible(item));
    // Long enough for both things the third miss had set going, the word at +600 and the box at
    // +3000. Neither may outlive the change of mode.
    advance(4000);
    EXPECT_TRUE(sounds().isEmpty());
    EXPECT_FALSE(quizBox().visible());
    EXPECT_FALSE(page().markerVisible(item));

    // Stopped between the prompt label and its sound: nothing more is said.
    press(TopicPage::ButtonQuiz);
    // 510 ms falls between the label at 500 and its recording at 520, the short time in which the
    // label is up and the sound is still to come.
    advance(510);
    EXPECT_TRUE(page().wordLabel().visible());
    press(TopicPage::ButtonWords);
    EXPECT_FALSE(page().wordLabel().visible());
    advance(1000);
    EXPECT_TRUE(sounds().isEmpty());
    // Words mode works again.
    moveTo(3);
    advance(300);
    EXPECT_EQ(page().wordLabel().caption(), QStringLiteral(" the table "));
}

TEST_F(KitchenQuiz, EndInTheStepBoxLeavesThePageIdle) {
    // Both step boxes have to end the game in the same way, so the second round also proves that a
    // quiz can be started again from the idle page.
    for (bool afterRight : {false, true}) {
        SCOPED_TRACE(afterRight ? "Next box" : "Try Again box");
        press(TopicPage::ButtonQuiz);
        if (afterRight)
            answerQuizRight();
        else
            answerQuiz(wrongSpot(asked()));
        ASSERT_TRUE(quizBox().visible());
        press(quizBox().Command2);  // "End"
        EXPECT_FALSE(quizBox().visible());
        EXPECT_EQ(shared().run.DialogResult, 0);
        EXPECT_EQ(page().mode(), TopicPage::Idle);
        EXPECT_FALSE(page().highlight().visible());
        sounds();
        advance(1000);  // a pending named click may still speak; nothing else comes
        // In Words mode, resting on a thing brings up its label within 300 ms. Here 400 ms pass
        // after the move and again after a click, and neither may bring a label or a box.
        moveTo(3);
        advance(400);
        clickOn(3);
        advance(400);
        EXPECT_FALSE(page().wordLabel().visible());
        EXPECT_FALSE(quizBox().visible());
        QStringList rest = sounds();
        // The word of a wrong click is due 600 ms after the verdict and may still be heard after
        // "End", so it is taken out before the list has to be empty. This relies on asked() still
        // giving the last question.
        rest.removeAll(wordSound(wrongSpot(asked())));
        EXPECT_TRUE(rest.isEmpty());
    }
}

TEST_F(KitchenQuiz, TenRightAnswersScoreThirtyOutOfThirty) {
    press(TopicPage::ButtonQuiz);
    QStringList praise;
    for (int q = 0; q < 10; ++q) {
        answerQuizRight();
        praise << sounds().back();
        // No press after the tenth answer: the score box hides Command1, and the checks below need
        // that box open.
        if (q < 9) press(quizBox().Command1);
    }
    QStringList want;
    // Praise for a right first attempt follows the question number: n = 1 gives gen101.wav and n =
    // 10 gives gen110.wav, with n padded to two digits.
    for (int n = 1; n <= 10; ++n)
        want << QStringLiteral("gen1%1.wav").arg(n, 2, 10, QLatin1Char('0'));
    EXPECT_EQ(praise, want);
    ASSERT_TRUE(quizBox().visible());
    EXPECT_EQ(quizBox().Label1->caption(), QStringLiteral("You scored 30 out of 30."));
    EXPECT_FALSE(quizBox().Command1->visible());
    EXPECT_FALSE(quizBox().Command2->visible());
    EXPECT_TRUE(quizBox().ComOK->visible());
    EXPECT_FALSE(quizBox().ComAgain->visible());
    // ComAgain appears 20 ms after the rest of the score box. Tests that go on to press it have to
    // let this time pass first.
    advance(20);  // the score layout completes
    EXPECT_TRUE(quizBox().ComAgain->visible());
    EXPECT_EQ(shared().progress.BestQuizScore[2], 30);

    press(quizBox().ComOK);  // "End"
    EXPECT_EQ(page().mode(), TopicPage::Idle);
    EXPECT_FALSE(page().highlight().visible());
    // The box is back in its step layout, with no "Again" for the next game.
    EXPECT_TRUE(quizBox().Command1->visible());
    EXPECT_TRUE(quizBox().Command2->visible());
    EXPECT_FALSE(quizBox().ComOK->visible());
    EXPECT_FALSE(quizBox().ComAgain->visible());
    // A new game from the button has to get the step layout, with Command2 as its "End" and
    // nothing left over from the score box.
    press(TopicPage::ButtonQuiz);
    answerQuizRight();
    EXPECT_TRUE(quizBox().Command2->visible());
    EXPECT_FALSE(quizBox().ComAgain->visible());
}

TEST_F(KitchenQuiz, AgainStartsANewGameWhoseStepBoxEndsFromComOK) {
    press(TopicPage::ButtonQuiz);
    playRightGame();
    advance(20);
    // Read after the first game has started, so the increase of one below belongs to "Again"
    // alone.
    const int reseeds = random().reseeds;
    press(quizBox().ComAgain);
    EXPECT_FALSE(quizBox().visible());
    EXPECT_EQ(random().reseeds, reseeds + 1);
    EXPECT_EQ(page().mode(), TopicPage::QuizMode);
    EXPECT_TRUE(page().highlight().visible());
    EXPECT_EQ(activity().ActivityScore, 0);
    EXPECT_EQ(activity().QuestionIndex, 0);
    sounds();
    advance(520);
    EXPECT_EQ(sounds(), QStringList{promptSound(asked())});

    answerQuiz(wrongSpot(asked()));
    ASSERT_TRUE(quizBox().visible());
    EXPECT_EQ(quizBox().Command1->caption(), QStringLiteral("Try Again"));
    EXPECT_TRUE(quizBox().Command1->visible());
    EXPECT_TRUE(quizBox().ComOK->visible());  // "End" of this box
    // After "Again" the step box keeps ComOK from the score box as its "End" and leaves Command2
    // hidden. Pressing ComOK goes idle and puts the usual pair back.
    EXPECT_FALSE(quizBox().Command2->visible());
    EXPECT_FALSE(quizBox().ComAgain->visible());
    press(quizBox().ComOK);
    EXPECT_EQ(page().mode(), TopicPage::Idle);
    EXPECT_TRUE(quizBox().Command2->visible());
    EXPECT_FALSE(quizBox().ComOK->visible());
}

// Items used in one game stay out of the next until the supply of 35 runs out. Three games take
// 30; the fourth takes the 5 left and has to fill its other 5 places with items asked before.
TEST_F(KitchenQuiz, FourGamesAskEveryAskableItemBeforeAnyComesAgain) {
    press(TopicPage::ButtonQuiz);
    std::vector<int> all;
    for (int game = 0; game < 4; ++game) {
        const std::vector<int> items = playRightGame();
        // Ten different items in each game, the fourth included: the items brought back there must
        // not repeat one already asked in that same game.
        EXPECT_EQ(std::set<int>(items.begin(), items.end()).size(), 10u) << "game " << game;
        all.insert(all.end(), items.begin(), items.end());
        advance(20);
        if (game < 3) press(quizBox().ComAgain);
    }
    ASSERT_EQ(all.size(), 40u);
    // The set drops duplicates, so a size of 35 means that none of the first 35 questions came
    // twice. Items 30 and 32 are not among them.
    const std::set<int> first35(all.begin(), all.begin() + 35);
    EXPECT_EQ(first35.size(), 35u);
    EXPECT_EQ(first35.count(30), 0u);
    EXPECT_EQ(first35.count(32), 0u);
}

TEST_F(KitchenQuiz, TheBestScoreRisesOnlyAboveItself) {
    // With 5 stored, the first right answer makes 3 and changes nothing; the second makes 6 and is
    // stored during the game. The later game reaches only 3, so 6 stays.
    shared().progress.BestQuizScore[2] = 5;
    press(TopicPage::ButtonQuiz);
    answerQuizRight();
    EXPECT_EQ(shared().progress.BestQuizScore[2], 5);
    press(quizBox().Command1);
    answerQuizRight();
    EXPECT_EQ(shared().progress.BestQuizScore[2], 6);
    press(quizBox().Command2);
    // A poorer game later leaves it.
    press(TopicPage::ButtonQuiz);
    answerQuizRight();
    EXPECT_EQ(shared().progress.BestQuizScore[2], 6);
}

TEST_F(KitchenQuiz, AQuizStartedFromATestTakesNoClickBeforeItsOwnGate) {
    press(TopicPage::ButtonTest);
    EXPECT_TRUE(activity().AnswersAccepted);  // the Test's gate is open at once
    press(TopicPage::ButtonQuiz);
    // The gate left open by the Test must be shut as the quiz starts, or the click at 100 ms would
    // be judged before the question has been put. The 200 ms after it would be enough for a
    // verdict to show.
    EXPECT_FALSE(activity().AnswersAccepted);
    advance(100);
    sounds();
    clickOn(rightSpots(asked()).front());
    advance(200);
    EXPECT_EQ(activity().AttemptCount, 0);
    EXPECT_TRUE(sounds().isEmpty());
    EXPECT_FALSE(quizBox().visible());
}

TEST_F(KitchenQuiz, APoolSmallerThanAGameGivesAShortGameAndNeverHangs) {
    TopicDefinition d = kitchenDefinition();
    // The pool starts at item 2 and holds 4 items, so only 2, 3, 4 and 5 can be asked.
    d.QuizPool = {2, 4, {}};
    // SetUp has already opened a page with the usual definition; it is let go before one is opened
    // with the small pool.
    page_.reset();
    open(d);
    press(TopicPage::ButtonQuiz);
    std::set<int> items;
    for (int q = 0; q < 4; ++q) {
        items.insert(asked());
        answerQuizRight();
        if (q < 3) press(quizBox().Command1);
    }
    EXPECT_EQ(items, (std::set<int>{2, 3, 4, 5}));
    // The total stays at 30 even in a short game: four right answers give 4 x 3 = 12. The score
    // box comes after the fourth, when the pool has nothing new to ask.
    EXPECT_EQ(quizBox().Label1->caption(), QStringLiteral("You scored 12 out of 30."));
}

TEST_F(KitchenQuiz, CommandOneTipsFollowTheHelpLanguage) {
    shared().settings.HelpLanguage = 1;
    press(TopicPage::ButtonQuiz);
    answerQuiz(wrongSpot(asked()));
    EXPECT_EQ(quizBox().Command1->toolTip(), QStringLiteral(" Essaie de nouveau! "));
    press(quizBox().Command1);
    answerQuizRight();
    EXPECT_EQ(quizBox().Command1->toolTip(), QStringLiteral(" Suivant "));
    press(quizBox().Command2);

    shared().settings.HelpLanguage = 4;
    press(TopicPage::ButtonQuiz);
    answerQuiz(wrongSpot(asked()));
    // Language 4 has no text tip on this button; its tips are pictures, shown by the box itself.
    EXPECT_TRUE(quizBox().Command1->toolTip().isEmpty());
}

TEST_F(KitchenQuiz, PolishTipsShowAsPicturesNearThePointer) {
    shared().settings.HelpLanguage = 4;
    press(TopicPage::ButtonQuiz);
    answerQuiz(wrongSpot(asked()));  // "Try Again"
    QuizForm& b = quizBox();
    hover(b.Command1->widget(), QPoint(20, 10));
    advance(699);
    EXPECT_FALSE(b.TryAgainPolish->visible());
    advance(1);
    ASSERT_TRUE(b.TryAgainPolish->visible());
    EXPECT_FALSE(b.NextPolish->visible());
    // The picture's place is worked out in twips from the button's corner plus the pointer's
    // position inside it, then moved 240 left and 300 up.
    EXPECT_EQ(b.TryAgainPolish->left(), b.Command1->left() + toTwips(20) - 240);
    EXPECT_EQ(b.TryAgainPolish->top(), b.Command1->top() + toTwips(10) - 300);
    EXPECT_FALSE(b.TryAgainPolish->picture().isNull());
    hover(b.widget(), QPoint(2, 2));  // onto the box: hidden
    EXPECT_FALSE(b.TryAgainPolish->visible());

    press(b.Command1);
    answerQuizRight();  // "Next"
    hover(b.Command1->widget(), QPoint(20, 10));
    advance(700);
    EXPECT_TRUE(b.NextPolish->visible());
    // Moving straight to another button must hide the picture too, not only moving onto the bare
    // box.
    hover(b.Command2->widget(), QPoint(5, 5));
    EXPECT_FALSE(b.NextPolish->visible());
}

TEST_F(KitchenQuiz, NoPictureTipsInOtherLanguages) {
    shared().settings.HelpLanguage = 2;
    press(TopicPage::ButtonQuiz);
    answerQuizRight();
    hover(quizBox().Command1->widget(), QPoint(20, 10));
    // Well past the 700 ms after which language 4 would show its picture.
    advance(1000);
    EXPECT_FALSE(quizBox().NextPolish->visible());
    EXPECT_FALSE(quizBox().TryAgainPolish->visible());
}

namespace {

// A topic with a two-step prompt and its own wrong-answer rules, as some topics have.
class TwoStepRules final : public TopicRules {
  public:
    // A click on item 1 gets this topic's own recording; other clicks go to the base class, which
    // gives the sound set in the definition.
    QString wrongSound(const TopicPage& page, int asked, int clicked) const override {
        return clicked == 1 ? QStringLiteral("Kitchen\\Kitchen401.wav")
                            : TopicRules::wrongSound(page, asked, clicked);
    }
    QString sayClicked(const TopicPage& page, int asked, int clicked) const override {
        // Naming no recording for item 1 means that nothing is spoken after its wrong sound.
        return clicked == 1 ? QString() : TopicRules::sayClicked(page, asked, clicked);
    }
    int placement(const TopicPage& page, ActivityDialog dialog, int item) const override {
        // The score box and the step boxes get different heights, both unlike Kitchen's usual
        // 7905, so a test can tell which value was used.
        return dialog == ActivityDialog::QuizScore ? 7000 : 8685;
    }
    void beforeNextBox(TopicPage& page) override { ++nextBoxes; }
    int nextBoxes = 0;
};

// Turns the Kitchen topic into one with a two-step prompt. The first delay in the pair serves
// American English and the second British, and a wrong click is named after 1100 ms instead of
// 600.
class TwoStepQuiz : public ActivityFixture {
  protected:
    void SetUp() override {
        TopicDefinition& d = def_;
        d = kitchenDefinition();
        d.PromptStyle = PromptStyle::TwoStepPrompt;
        d.TwoStepDelay = {400, 800};
        d.WrongSound = QStringLiteral("gen003.wav");
        d.SayClicked = {1100, '1'};
        auto rules = std::make_unique<TwoStepRules>();
        // The plain pointer has to be taken before the move, which leaves the local one empty.
        // Ownership passes on with open(), so rules_ only observes and must not be deleted here.
        rules_ = rules.get();
        open(def_, std::move(rules));
    }
    TopicDefinition def_;
    TwoStepRules* rules_ = nullptr;
};

}  // namespace

TEST_F(TwoStepQuiz, TheWordFollowsTheFirstStepAndOpensTheGate) {
    press(TopicPage::ButtonQuiz);
    const int item = asked();
    advance(520);
    EXPECT_EQ(sounds(), QStringList{QStringLiteral("gen004.wav")});
    advance(799);
    EXPECT_TRUE(sounds().isEmpty());
    advance(1);  // 800 ms in British English
    EXPECT_EQ(sounds(), QStringList{wordSound(item)});
    // In a two-step prompt the gate opens 100 ms after the word, not after the first recording. In
    // British English that makes 520 + 800 + 100 = 1420 ms, the wait the tests below use before
    // each click.
    advance(99);
    EXPECT_FALSE(activity().AnswersAccepted);
    advance(1);
    EXPECT_TRUE(activity().AnswersAccepted);

    // A click on the label repeats both steps.
    QTest::mouseClick(page().wordLabel().widget(), Qt::LeftButton);
    advance(20);
    EXPECT_EQ(sounds(), QStringList{QStringLiteral("gen004.wav")});
    advance(800);
    EXPECT_EQ(sounds(), QStringList{wordSound(item)});
}

TEST_F(TwoStepQuiz, TheTopicsWrongSoundsAndBoxPlacesAreUsed) {
    press(TopicPage::ButtonQuiz);
    const int item = asked();
    // Item 1 has its own sounds under these rules, so another item is clicked to see the
    // definition's general wrong sound and delay.
    const int wrong = wrongSpot(item) == 1 ? 2 : wrongSpot(item);
    advance(1420);
    sounds();
    clickOn(wrong);
    advance(100);
    EXPECT_EQ(sounds(), QStringList{QStringLiteral("gen003.wav")});
    EXPECT_EQ(quizBox().top(), boxTop(8685));
    advance(1099);
    EXPECT_TRUE(sounds().isEmpty());
    advance(1);  // the topic's delay before the clicked thing is named
    EXPECT_EQ(sounds(), QStringList{wordSound(wrong)});
    press(quizBox().Command1);

    // The item asked is left to chance. This part runs only when item 1 is truly a wrong answer to
    // it; otherwise the click would count as right.
    if (item != 1 && !page().rules().accepts(page(), item, 1)) {
        advance(1420);
        sounds();
        clickOn(1);
        advance(100);
        EXPECT_EQ(sounds(), QStringList{QStringLiteral("Kitchen\\Kitchen401.wav")});
        advance(2000);
        EXPECT_TRUE(sounds().isEmpty());  // nothing named after the topic's own wrong sound
        press(quizBox().Command1);
    }
    // "Try Again" boxes do not call beforeNextBox; the count first rises with the right answer
    // below.
    EXPECT_EQ(rules_->nextBoxes, 0);
    advance(1420);
    clickOn(rightSpots(item).front());
    advance(100);
    EXPECT_EQ(rules_->nextBoxes, 1);
    EXPECT_EQ(quizBox().top(), boxTop(8685));
}

TEST_F(TwoStepQuiz, TheScoreBoxTakesItsOwnPlace) {
    press(TopicPage::ButtonQuiz);
    for (int q = 0; q < 10; ++q) {
        advance(1420);
        clickOn(rightSpots(asked()).front());
        advance(100);
        if (q < 9) press(quizBox().Command1);
    }
    EXPECT_EQ(quizBox().Label1->caption(), QStringLiteral("You scored 30 out of 30."));
    EXPECT_EQ(quizBox().top(), boxTop(7000));
    // Nine calls for ten right answers, because the last leads to the score box and not to a
    // "Next" box.
    EXPECT_EQ(rules_->nextBoxes, 9);
}

namespace {
class AmericanTwoStep : public TwoStepQuiz {
  protected:
    // Runs before SetUp, so the language and sound folder are in place when the page is opened.
    AmericanTwoStep() {
        shared().settings.USEnglish = true;
        shared().paths.SoundPath = QStringLiteral("\\nowhere\\Sounds_US\\");
    }
};
}  // namespace

TEST_F(AmericanTwoStep, TheSecondStepComesSoonerInAmericanEnglish) {
    press(TopicPage::ButtonQuiz);
    advance(520);
    sounds();
    // 400 ms here against 800 in British English, counted from the first recording at 520.
    advance(400);
    EXPECT_EQ(sounds(), QStringList{wordSound(asked())});
}

namespace {

// A topic that follows the third miss and every result box as it closes.
class BoxWatchingRules final : public TopicRules {
  public:
    // What was told about one closed box. The defaulted comparison lets single entries and whole
    // lists be checked in one step, order included.
    struct Closed {
        QuizBox box;
        int item;
        bool goesOn;
        bool operator==(const Closed&) const = default;
    };
    void thirdMiss(TopicPage& page, int item) override {
        missed.push_back(item);
        // Read during the call, because the marker blinks and a later look could find it hidden.
        markerShownAtMiss = page.markerVisible(item);
    }
    void quizBoxClosed(TopicPage& page, QuizBox box, int item, bool goesOn) override {
        closed.push_back({box, item, goesOn});
        // Overwritten at each call, so it tells only whether the page was already idle when the
        // latest box was reported.
        idleWhenClosed = page.mode() == TopicPage::Idle;
    }
    std::vector<int> missed;
    bool markerShownAtMiss = false;
    std::vector<Closed> closed;
    bool idleWhenClosed = false;
};

// Starts the quiz in SetUp as well, so its tests begin with the first question already chosen.
class QuizHooks : public ActivityFixture {
  protected:
    void SetUp() override {
        auto rules = std::make_unique<BoxWatchingRules>();
        rules_ = rules.get();
        open(kitchenDefinition(), std::move(rules));
        press(TopicPage::ButtonQuiz);
    }
    BoxWatchingRules* rules_ = nullptr;
};

using Closed = BoxWatchingRules::Closed;

}  // namespace

TEST_F(QuizHooks, TheThirdMissIsToldWithTheAnswersMarkerShown) {
    const int item = asked();
    for (int miss = 0; miss < 2; ++miss) {
        answerQuiz(wrongSpot(item));
        EXPECT_TRUE(rules_->missed.empty());
        press(quizBox().Command1);  // "Try Again"
    }
    answerQuiz(wrongSpot(item));
    EXPECT_EQ(rules_->missed, std::vector<int>{item});
    // An item whose marker is of kind None has nothing to show, so it passes without a visible
    // marker.
    EXPECT_TRUE(rules_->markerShownAtMiss ||
                def().ItemMarkers[static_cast<size_t>(item)].kind == ItemMarker::Kind::None);
    // Only the two "Try Again" boxes are reported so far, both with goesOn true; the third miss
    // has not opened its box yet.
    EXPECT_EQ(rules_->closed, (std::vector<Closed>{{QuizBox::TryAgain, item, true},
                                                   {QuizBox::TryAgain, item, true}}));
    advance(3000);
    press(quizBox().Command2);  // "End" in the "Next" box
    EXPECT_EQ(rules_->closed.back(), (Closed{QuizBox::Next, item, false}));
    // "End" makes the page idle before it reports the box, so rules that look at the mode during
    // the call see the game as over.
    EXPECT_TRUE(rules_->idleWhenClosed);
}

TEST_F(QuizHooks, EachBoxIsToldWithTheItemItWasAboutAndWhetherTheGameGoesOn) {
    std::vector<Closed> expected;
    for (int q = 0; q < 10; ++q) {
        // Kept before the answer, because "Next" moves asked() on to the following question while
        // the report must name the one the box was about.
        const int item = asked();
        answerQuizRight();
        if (q < 9) {
            press(quizBox().Command1);  // "Next"
            expected.push_back({QuizBox::Next, item, true});
        } else {
            advance(20);
            press(quizBox().ComAgain);
            // "Again" in the score box counts as going on, and the item reported is that of the
            // tenth question.
            expected.push_back({QuizBox::Score, item, true});
        }
    }
    EXPECT_EQ(rules_->closed, expected);
    EXPECT_EQ(page().mode(), TopicPage::QuizMode);  // "Again" started the next game
    const int item = asked();
    answerQuiz(wrongSpot(item));
    press(quizBox().Command2);  // "End" in the "Try Again" box
    EXPECT_EQ(rules_->closed.back(), (Closed{QuizBox::TryAgain, item, false}));
    EXPECT_TRUE(rules_->idleWhenClosed);
}
