/*
 * Plays the Quiz, the Test, the song and the sentences of the Alphabet page on a manual clock, and
 * checks what is heard and shown at exact milliseconds. Each test presses a button of the page,
 * advances the clock to just before or onto an event, and then looks at sounds, outlines and
 * boxes. Reading the sounds also empties their list, so a check sees what was played since the
 * last reading, and an extra or missing reading changes what the next check gets. The time steps
 * of a test add up, so changing one shifts those after it.
 */
#include <set>

#include "engine/SentencePage.h"
#include "support/ActivityFixture.h"
#include "topics/education/alphabet/Alphabet.h"

using namespace tam;
using namespace tam::test;

namespace {

// Items and hot spots share one numbering here, 0 for A to 25 for Z, so a test can click the asked
// item directly as its right hot spot.
class AlphabetActivities : public ActivityFixture {
  protected:
    explicit AlphabetActivities(bool usEnglish = false) : ActivityFixture(usEnglish) {}
    // Opening the page also runs the clock 20 ms and drops the sounds of the opening, so a test
    // starts with an empty list.
    void SetUp() override { open(alphabetDefinition(), makeAlphabetRules()); }

    QString letterSound(int item) {
        // Recordings are numbered by character code: item 13 (N) gives 65 + 13, so
        // "Alphabet\Alphabet78.wav", with "US:" in front in the American variety.
        return soundPrefix() + QStringLiteral("Alphabet\\Alphabet%1.wav").arg(65 + item);
    }
    QString general(const char* name) { return soundPrefix() + QString::fromLatin1(name); }
    bool outlined(int item) { return probe(page()).Shape2()[static_cast<size_t>(item)]->visible(); }
    // Gives a letter that is sure to be wrong for the item: 1 for item 0, otherwise 0.
    int anyOther(int item) { return item == 0 ? 1 : 0; }

    // Presses "Quiz" and makes the first question ask `item`.
    void quizAsking(int item) {
        press(TopicPage::ButtonQuiz);
        // Overwrites the first place of the order after the press and before the clock moves. The
        // later places stay as drawn, so a test that plays on cannot count on which letters
        // follow.
        activity().QuestionOrder[0] = item;
    }
    // Both steps of the prompt are over and the gate is open (British: 500 + 20 + 800 + 100).
    void waitForTheGate() {
        // Fits the British timing; in American English the letter comes after 400 ms, not 800, and
        // the gate opens at 1020.
        advance(1420);
        sounds();
    }
};

class AmericanAlphabetActivities : public AlphabetActivities {
  protected:
    AmericanAlphabetActivities() : AlphabetActivities(true) {}
};

}  // namespace

TEST_F(AlphabetActivities, TheQuizPromptIsSpokenInTwoStepsWithNoTextShown) {
    quizAsking(13);  // N
    EXPECT_EQ(page().mode(), TopicPage::QuizMode);
    advance(500);
    EXPECT_FALSE(page().wordLabel().visible());
    EXPECT_EQ(page().currentWord(), QStringLiteral("N"));
    // One millisecond short of the prompt at 520 ms; the silent check here and the sound one step
    // later pin the moment from both sides.
    advance(19);
    EXPECT_TRUE(sounds().isEmpty());
    advance(1);
    EXPECT_EQ(sounds(), QStringList{general("gen004.wav")});
    advance(799);
    EXPECT_TRUE(sounds().isEmpty());
    advance(1);  // 800 ms in British English
    EXPECT_EQ(sounds(), QStringList{letterSound(13)});
    EXPECT_FALSE(page().wordLabel().visible());

    // Clicks count 100 ms after the letter started.
    advance(99);
    // A click one millisecond too early must be ignored, not counted as an attempt, or the score
    // below would suffer.
    clickOn(13);
    advance(0);
    EXPECT_EQ(activity().AttemptCount, 0);
    advance(1);
    clickOn(13);
    EXPECT_EQ(probe(page()).ClickedHotSpot(), 65 + 13);  // the Quiz takes a letter by its code
    EXPECT_TRUE(probe(page()).AnswerRight());
    advance(100);
    EXPECT_EQ(sounds(), QStringList{QStringLiteral("gen101.wav")});
    ASSERT_TRUE(quizBox().visible());
    EXPECT_EQ(quizBox().Label1->caption(), QStringLiteral("Correct !"));
    EXPECT_EQ(quizBox().Command1->caption(), QStringLiteral("Next"));
    EXPECT_EQ(quizBox().top(), boxTop(8685));
    // A right answer at the first attempt earns 3 points, and the best score is stored without
    // waiting for the game's end.
    EXPECT_EQ(shared().progress.BestQuizScore[35], 3);
}

TEST_F(AmericanAlphabetActivities, TheLetterFollowsFourHundredMillisecondsLater) {
    quizAsking(0);
    advance(520);
    EXPECT_EQ(sounds(), QStringList{QStringLiteral("US:gen004.wav")});
    advance(399);
    EXPECT_TRUE(sounds().isEmpty());
    advance(1);
    EXPECT_EQ(sounds(), QStringList{QStringLiteral("US:Alphabet\\Alphabet65.wav")});
    advance(100);
    EXPECT_TRUE(activity().AnswersAccepted);
}

TEST_F(AlphabetActivities, AWrongLetterIsAnsweredTryAgainAndNamedAfterTwelveHundredMilliseconds) {
    quizAsking(13);  // N asked, M clicked
    waitForTheGate();
    clickOn(12);
    EXPECT_EQ(probe(page()).ClickedHotSpot(), 77);
    EXPECT_FALSE(probe(page()).AnswerRight());
    advance(100);
    EXPECT_EQ(sounds(), QStringList{QStringLiteral("gen003.wav")});
    ASSERT_TRUE(quizBox().visible());
    EXPECT_EQ(quizBox().Label1->caption(), QStringLiteral("Wrong !"));
    EXPECT_EQ(quizBox().Command1->caption(), QStringLiteral("Try Again"));
    EXPECT_EQ(quizBox().top(), boxTop(8685));
    advance(1199);
    EXPECT_TRUE(sounds().isEmpty());
    advance(1);
    // The recording names the clicked letter, M (65 + 12 = 77), not the asked N.
    EXPECT_EQ(sounds(), QStringList{QStringLiteral("Alphabet\\Alphabet77.wav")});

    // "Try Again" asks the same letter again, in both steps.
    press(quizBox().Command1);
    advance(520);
    EXPECT_EQ(sounds(), QStringList{QStringLiteral("gen004.wav")});
    advance(800);
    EXPECT_EQ(sounds(), QStringList{letterSound(13)});
}

TEST_F(AlphabetActivities, TheThirdMissBlinksTheAskedLettersOutlineUntilNext) {
    quizAsking(2);  // C
    // Two misses each bring "Try Again"; the prompt then runs anew, so the gate has to be waited
    // for every time.
    for (int attempt = 1; attempt <= 2; ++attempt) {
        waitForTheGate();
        clickOn(25);
        advance(100);
        ASSERT_TRUE(quizBox().visible());
        press(quizBox().Command1);
    }
    waitForTheGate();
    clickOn(25);
    advance(100);
    EXPECT_EQ(sounds(), QStringList{QStringLiteral("gen003.wav")});
    EXPECT_TRUE(outlined(2));
    EXPECT_FALSE(quizBox().visible());
    advance(500);
    EXPECT_FALSE(outlined(2));
    advance(500);
    EXPECT_TRUE(outlined(2));
    // 500 + 500 + 200 makes 1200 ms since the feedback, the same delay for naming the clicked
    // letter as after an earlier miss.
    advance(200);
    EXPECT_EQ(sounds(), QStringList{QStringLiteral("Alphabet\\Alphabet90.wav")});
    advance(1800);  // 3000 ms after the miss
    ASSERT_TRUE(quizBox().visible());
    EXPECT_EQ(quizBox().Label1->caption(), QStringLiteral("Wrong !"));
    EXPECT_EQ(quizBox().Command1->caption(), QStringLiteral("Next"));
    EXPECT_EQ(quizBox().top(), boxTop(8685));
    press(quizBox().Command1);
    // "Next" has to stop the blinking and leave no outline behind for the following question.
    for (int i = 0; i < 26; ++i) EXPECT_FALSE(outlined(i));
    EXPECT_EQ(activity().QuestionIndex, 1);
}

TEST_F(AlphabetActivities, TenRightLettersGiveTheScoreBoxInTheEnginesPlace) {
    press(TopicPage::ButtonQuiz);
    std::set<int> letters;
    for (int q = 0; q < 10; ++q) {
        waitForTheGate();
        letters.insert(asked());
        clickOn(asked());
        advance(100);
        if (q < 9) {
            EXPECT_EQ(quizBox().top(), boxTop(8685));
            press(quizBox().Command1);
        }
    }
    EXPECT_EQ(letters.size(), 10u);
    EXPECT_EQ(sounds().back(), QStringLiteral("gen110.wav"));
    EXPECT_EQ(quizBox().Label1->caption(), QStringLiteral("You scored 30 out of 30."));
    // The score box stands 780 twips, or 52 pixels, higher than the box after a single answer.
    EXPECT_EQ(quizBox().top(), boxTop(7905));
    press(quizBox().ComOK);
    EXPECT_EQ(page().mode(), TopicPage::Idle);
}

TEST_F(AlphabetActivities, TheTestAsksAllTwentySixLettersAndReviewsTheWrongOnes) {
    press(TopicPage::ButtonTest);
    EXPECT_EQ(shared().progress.TestLength[35], 26);
    std::vector<int> items;
    // These are places in the order of asking, not letters: the fourth and the eighteenth question
    // are answered wrong, whichever letters they ask.
    const std::set<int> wrong = {3, 17};
    for (int q = 0; q < 26; ++q) {
        const int item = asked();
        items.push_back(item);
        advance(500);
        ASSERT_FALSE(page().wordLabel().visible());
        advance(20);
        ASSERT_EQ(sounds(), QStringList{QStringLiteral("gen004.wav")});
        advance(800);
        ASSERT_EQ(sounds(), QStringList{letterSound(item)});
        ASSERT_TRUE(activity().AnswersAccepted);
        clickOn(wrong.count(q) ? anyOther(item) : item);
        ASSERT_EQ(sounds(), QStringList{QStringLiteral("Click.wav")});
        // The Test keeps the plain item number of the clicked letter, where the Quiz keeps its
        // character code.
        ASSERT_EQ(probe(page()).ClickedHotSpot(), wrong.count(q) ? anyOther(item) : item);
        advance(400);
    }
    EXPECT_EQ(std::set<int>(items.begin(), items.end()).size(), 26u);

    ASSERT_TRUE(testBox().visible());
    EXPECT_EQ(testBox().Label1->caption(), QStringLiteral("You scored 24 out of 26."));
    EXPECT_EQ(testBox().top(), boxTop(7905));
    EXPECT_EQ(shared().progress.BestTestScore[35], 24);
    press(testBox().ComYes);

    // The review: the first wrong letter's outline blinks, its name is said, the box at 8805.
    EXPECT_EQ(page().reviewItem(), items[3]);
    EXPECT_TRUE(outlined(items[3]));
    EXPECT_EQ(sounds(), QStringList{letterSound(items[3])});
    ASSERT_TRUE(reviewBox().visible());
    EXPECT_EQ(reviewBox().top(), boxTop(8805));
    advance(500);
    EXPECT_FALSE(outlined(items[3]));
    press(reviewBox().Command2);  // "Repeat"
    EXPECT_EQ(sounds(), QStringList{letterSound(items[3])});
    press(reviewBox().Command1);  // "Next"
    EXPECT_FALSE(outlined(items[3]));
    EXPECT_EQ(page().reviewItem(), items[17]);
    // The clock has not moved since the first outline went dark, so the next letter's outline must
    // come on at once, not at the next blink.
    EXPECT_TRUE(outlined(items[17]));
    EXPECT_EQ(sounds(), QStringList{letterSound(items[17])});
    // With two wrong answers the second review is the last, so there is no next one to go to.
    EXPECT_FALSE(reviewBox().Command1->enabled());
    press(reviewBox().Command3);  // "End"
    EXPECT_EQ(page().mode(), TopicPage::Idle);
    for (int i = 0; i < 26; ++i) EXPECT_FALSE(outlined(i));
}

TEST_F(AlphabetActivities, TheSongStopsWhenTheQuizStarts) {
    press(TopicPage::ButtonWriting);
    EXPECT_EQ(sounds(), QStringList{QStringLiteral("Alphabet_Song.wav")});
    advance(1000);
    EXPECT_TRUE(outlined(1));
    press(TopicPage::ButtonQuiz);
    EXPECT_FALSE(outlined(1));
    EXPECT_EQ(page().mode(), TopicPage::QuizMode);
    // Runs on well past the press to show that the song's outlining was stopped, not just hidden
    // once: a step still pending would light a letter during the Quiz.
    advance(19120);
    for (int i = 0; i < 26; ++i) EXPECT_FALSE(outlined(i));
    EXPECT_EQ(page().mode(), TopicPage::QuizMode);
}

TEST_F(AlphabetActivities, SentencesPresentTheSixSentencesAboutWriting) {
    press(TopicPage::ButtonSentences);
    EXPECT_EQ(page().mode(), TopicPage::Sentences);
    SentencePage& sp = dialogs_.sentencePage();
    ASSERT_TRUE(sp.visible());
    EXPECT_EQ(sp.top(), page().top() + 375);
    const SentenceTable& t = shared().sentences;
    EXPECT_EQ(t.TopicFolder, QStringLiteral("Alphabet"));
    EXPECT_EQ(t.SentenceCount, 6);
    EXPECT_EQ(t.SentenceStatements[0], QStringLiteral("These are capital or upper case letters."));
    EXPECT_EQ(t.SentenceQuestions[5], QStringLiteral("Find the punctuation marks."));
    advance(20);
    EXPECT_EQ(sp.Label->caption(), QStringLiteral(" These are capital or upper case letters. "));
    advance(400);
    // Sentence recordings share the letters' folder and name stem; this one's number, 20, lies
    // outside the letters' 65 to 90.
    EXPECT_EQ(sounds(), QStringList{QStringLiteral("Alphabet\\Alphabet20.wav")});
    press(sp.ComStop);
    EXPECT_FALSE(sp.visible());
    EXPECT_EQ(page().mode(), TopicPage::Idle);
}
