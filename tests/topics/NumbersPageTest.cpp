/*
 * Tests the numbers page, where the hot spots are themselves the numerals on a plain board, and
 * where a prompt is spoken in two timed steps. Much of the checking moves the test clock to one
 * millisecond before an event and then onto it, so the delays are pinned exactly. Reading sounds()
 * also empties it, which is why some calls discard the result: they clear earlier recordings
 * before the next check. Page, quiz and test run on NumbersPage, the typing exercise on
 * NumbersWriting, and both open the same definition and rules.
 */
#include <set>

#include "engine/FileNames.h"
#include "engine/SentencePage.h"
#include "support/TopicActivityFixture.h"
#include "topics/education/numbers/Numbers.h"

using namespace tam;
using namespace tam::test;

namespace {

class NumbersPage : public ActivityFixture {
  protected:
    explicit NumbersPage(bool usEnglish = false) : ActivityFixture(usEnglish) {}
    void SetUp() override { open(numbersDefinition(), makeNumbersRules()); }

    // Recordings are numbered from one and padded to two digits, so item 8 gives E4409.wav and
    // item 42 gives E4443.wav, with the variety's prefix in front.
    QString number(int item) {
        return soundPrefix() +
               QStringLiteral("Numbers\\E44%1.wav").arg(item + 1, 2, 10, QLatin1Char('0'));
    }
    // A hot spot of another number.
    int otherThan(int item) { return item == 0 ? 1 : 0; }
};

class AmericanNumbersPage : public NumbersPage {
  protected:
    AmericanNumbersPage() : NumbersPage(true) {}
};

}  // namespace

TEST_F(NumbersPage, TheNumeralsAreTheHotSpotsOwnCaptionsOnAGreyBoard) {
    EXPECT_EQ(page().caption(), QStringLiteral("Tamberlin - Numbers"));
    EXPECT_TRUE(page().scene().picture().isNull());
    EXPECT_EQ(page().scene().backColor(), bgr(0x00C0C0C0));
    // The loop and the table below index up to 48, so a different count has to end the test here.
    ASSERT_EQ(page().hotSpots().size(), 49u);
    for (int i = 0; i < 49; ++i) {
        const tam::Label& l = *page().hotSpots()[static_cast<size_t>(i)];
        SCOPED_TRACE(i);
        EXPECT_EQ(l.caption(), numbersNumeral(i));
        EXPECT_EQ(l.height(), 1275);
        EXPECT_TRUE(l.transparent());
        EXPECT_EQ(l.widget()->font().pointSizeF(), 56.25);
        EXPECT_TRUE(l.widget()->font().bold());
        ASSERT_NE(probe(page()).Shape2()[static_cast<size_t>(i)], nullptr);
        // Each numeral has an outline, but it stays hidden when the page opens.
        EXPECT_FALSE(probe(page()).Shape2()[static_cast<size_t>(i)]->visible());
    }
    // The rows, their places and colours, as the board gives them.
    const struct {
        // An item is an index, not the number shown. Item 33 is "34", but item 34 is "47", because
        // the board leaves numbers out.
        int item;
        const char* numeral;
        int left, top, width;
        quint32 colour;
    } rows[] = {
        {0, "1", 150, 600, 1365, 0x000000FF},        {9, "10", 12300, 600, 1365, 0x000000FF},
        {10, "11", 150, 1860, 1365, 0x00FF0000},     {20, "21", 150, 3120, 1365, 0x008080FF},
        {33, "34", 4200, 4380, 1365, 0x00404040},    {34, "47", 8250, 4380, 1365, 0x000080FF},
        {37, "50", 12300, 4380, 1365, 0x000080FF},   {38, "60", 150, 5640, 1365, 0x00FF80FF},
        {41, "90", 4200, 5640, 1365, 0x00800080},    {42, "100", 5550, 5640, 2100, 0x000000C0},
        {43, "101", 7635, 5640, 1935, 0x00000000},   {44, "120", 9555, 5640, 2070, 0x00000000},
        {45, "300", 11610, 5640, 2055, 0x00000000},  {46, "1,000", 150, 6900, 3015, 0x00000000},
        {47, "2,000", 3150, 6900, 3255, 0x00000000}, {48, "1,000,000", 8280, 6900, 5385, 0},
    };
    for (const auto& r : rows) {
        const tam::Label& l = *page().hotSpots()[static_cast<size_t>(r.item)];
        SCOPED_TRACE(r.numeral);
        EXPECT_EQ(l.caption(), QString::fromLatin1(r.numeral));
        // Ordinary columns are 1350 apart and rows 1260, each 15 less than a label's width and
        // height, so neighbours overlap slightly. "47" sits at 150 + 6 * 1350 = 8250, the column
        // of the sevens.
        EXPECT_EQ(l.left(), r.left);
        EXPECT_EQ(l.top(), r.top);
        EXPECT_EQ(l.width(), r.width);
        EXPECT_EQ(l.foreColor(), bgr(r.colour));
    }
}

// The file number follows the item, not the numeral: one million is item 48 and speaks E4449.wav.
TEST_F(NumbersPage, AClickOnANumeralSpeaksItsNumberCodedRecording) {
    const struct {
        int spot;
        const char* file;
    } cases[] = {{0, "Numbers\\E4401.wav"},
                 {8, "Numbers\\E4409.wav"},
                 {42, "Numbers\\E4443.wav"},
                 {48, "Numbers\\E4449.wav"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        moveTo(c.spot);
        advance(300);
        ASSERT_TRUE(page().wordLabel().visible());
        clickOn(c.spot);
        advance(20);
        EXPECT_EQ(sounds(), QStringList{QString::fromLatin1(c.file)});
    }
    // This page keeps its progress at index 13, the same index its test length uses.
    EXPECT_TRUE(shared().progress.ListenedWords[13]);
}

TEST_F(NumbersPage, HoveringNamesTheNumberInWords) {
    const struct {
        int spot;
        const char* label;
    } cases[] = {{8, " nine "},
                 {20, " twenty-one "},
                 {42, " a hundred "},
                 {44, " a hundred and twenty "},
                 {48, " a million "}};
    for (const auto& c : cases) {
        moveTo(c.spot);
        advance(300);
        EXPECT_EQ(page().wordLabel().caption(), QString::fromLatin1(c.label));
        // Leaving the numeral makes the next moveTo a fresh entry, with its own 300 ms wait.
        moveToBackground();
    }
}

// The same spots carry other words here: 42 is "one hundred" where the British page says "a
// hundred". The recording number stays the same and just gains the "US:" prefix, so item 46 speaks
// E4447.wav.
TEST_F(AmericanNumbersPage, AmericanWordsSayOneHundredAndOneThousand) {
    const struct {
        int spot;
        const char* label;
    } cases[] = {{42, " one hundred "},   {43, " one hundred one "}, {44, " one hundred twenty "},
                 {45, " three hundred "}, {46, " one thousand "},    {48, " one million "}};
    for (const auto& c : cases) {
        moveTo(c.spot);
        advance(300);
        EXPECT_EQ(page().wordLabel().caption(), QString::fromLatin1(c.label));
        moveToBackground();
    }
    clickOn(46);
    advance(200);
    EXPECT_EQ(sounds(), QStringList{QStringLiteral("US:Numbers\\E4447.wav")});
}

namespace {

struct TwoStepCase {
    bool american;
    bool test;  // the Test rather than the Quiz
    // Milliseconds from "gen004.wav" to the number: 800 for British, 400 for American, whichever
    // activity is running.
    int delay;
};

class NumbersTwoStep : public NumbersPage, public ::testing::WithParamInterface<TwoStepCase> {
  protected:
    NumbersTwoStep() : NumbersPage(GetParam().american) {}
};

}  // namespace

// The prompt: "gen004.wav" 20 ms after the label, the number after the accent's delay, and in
// the Quiz the answer gate 100 ms after that.
TEST_P(NumbersTwoStep, TheSecondStepFollowsTheAccentsDelay) {
    const TwoStepCase& c = GetParam();
    press(c.test ? TopicPage::ButtonTest : TopicPage::ButtonQuiz);
    const int item = asked();
    // Counted from the start of the question, the label comes at 500 ms, "gen004.wav" at 520 and
    // the number at 520 + delay. A British Quiz therefore speaks the number at 1320 and takes
    // answers from 1420, the wait used by the Quiz tests below.
    advance(500);
    ASSERT_TRUE(page().wordLabel().visible());
    EXPECT_EQ(page().wordLabel().top(), 8610);
    EXPECT_EQ(page().wordLabel().caption(),
              QStringLiteral("  Find ") + *page().wordOf(item) + QStringLiteral(". "));
    advance(20);
    EXPECT_EQ(sounds(), QStringList{soundPrefix() + QStringLiteral("gen004.wav")});
    // Stops one millisecond short, so a number spoken early would be caught.
    advance(c.delay - 1);
    EXPECT_TRUE(sounds().isEmpty());
    // At this point the Test already takes answers while the Quiz does not, so the expected value
    // is the test flag itself.
    EXPECT_EQ(activity().AnswersAccepted, c.test);
    advance(1);
    EXPECT_EQ(sounds(), QStringList{number(item)});
    if (c.test) {
        // No answer gate is pending in the Test, so the timer must be off. The remaining checks
        // concern the Quiz gate and the repeated prompt, and run for the Quiz alone.
        EXPECT_FALSE(probe(page()).PauseTimer1()->enabled());
        return;
    }
    advance(99);
    EXPECT_FALSE(activity().AnswersAccepted);
    advance(1);
    EXPECT_TRUE(activity().AnswersAccepted);

    // A click on the prompt says both steps again.
    QTest::mouseClick(page().wordLabel().widget(), Qt::LeftButton);
    // A repeat skips the 500 ms wait for the label, which is already showing, and begins with
    // "gen004.wav" after 20 ms.
    advance(20);
    EXPECT_EQ(sounds(), QStringList{soundPrefix() + QStringLiteral("gen004.wav")});
    advance(c.delay);
    EXPECT_EQ(sounds(), QStringList{number(item)});
}

INSTANTIATE_TEST_SUITE_P(BothAccents, NumbersTwoStep,
                         ::testing::Values(TwoStepCase{false, false, 800},
                                           TwoStepCase{true, false, 400},
                                           TwoStepCase{false, true, 800},
                                           TwoStepCase{true, true, 400}),
                         [](const auto& info) {
                             return std::string(info.param.american ? "American" : "British") +
                                    (info.param.test ? "Test" : "Quiz");
                         });

// The Test takes clicks at once: an answer between the prompt's two steps drops the rest of
// that prompt, so the next number is never spoken before its own prompt.
TEST_F(NumbersPage, AnAnswerBetweenThePromptsStepsDropsItsSecondStep) {
    press(TopicPage::ButtonTest);
    const struct {
        const char* name;
        // The three times fall either side of the prompt's steps: 100 is before the label at 500,
        // 510 is before "gen004.wav" at 520, and 900 is before the number at 1320.
        int at;  // ms after the question began
    } cases[] = {{"before the label", 100}, {"before gen004", 510}, {"before the number", 900}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const int item = asked();
        advance(c.at);
        // Clears what the prompt has said so far; in the 900 ms case that includes "gen004.wav".
        sounds();
        clickOn(item);
        EXPECT_EQ(sounds(), QStringList{QStringLiteral("Click.wav")});
        // The next question begins 400 ms after the click, and its own 500 ms wait for the label
        // counts from there.
        advance(400);
        const int next = asked();
        ASSERT_NE(next, item);
        EXPECT_FALSE(page().wordLabel().visible());
        // Covers the moment a leftover step would strike. In the 900 ms case the old number was
        // due 420 ms after the click, which is 20 ms into this question.
        advance(499);
        EXPECT_TRUE(sounds().isEmpty());
        EXPECT_FALSE(page().wordLabel().visible());
        advance(1);
        EXPECT_EQ(page().wordLabel().caption(),
                  QStringLiteral("  Find ") + *page().wordOf(next) + QStringLiteral(". "));
        advance(20);
        EXPECT_EQ(sounds(), QStringList{QStringLiteral("gen004.wav")});
        advance(800);
        EXPECT_EQ(sounds(), QStringList{number(next)});
        // The next case starts from a fresh question.
        clickOn(next);
        advance(400);
        sounds();
    }
}

TEST_F(NumbersPage, AWrongClickSaysTryAgainAndTheClickedNumberElevenHundredMsLater) {
    press(TopicPage::ButtonQuiz);
    // Label and "gen004.wav", the British delay, then the gate: 1420 ms in all. A click made
    // earlier would come before the Quiz accepts answers.
    advance(520 + 800 + 100);
    sounds();
    const int item = asked();
    const int clicked = otherThan(item);
    clickOn(clicked);
    advance(100);
    EXPECT_EQ(sounds(), QStringList{QStringLiteral("gen003.wav")});
    ASSERT_TRUE(quizBox().visible());
    EXPECT_EQ(quizBox().Command1->caption(), QStringLiteral("Try Again"));
    advance(1099);
    EXPECT_TRUE(sounds().isEmpty());
    advance(1);
    // The number spoken is the one clicked, so the learner hears what was chosen rather than the
    // answer.
    EXPECT_EQ(sounds(), QStringList{number(clicked)});
}

TEST_F(NumbersPage, TheNextBoxNeverShowsAgain) {
    // A box left with "Again" showing (as an earlier page may leave it).
    press(TopicPage::ButtonQuiz);
    // Shown by hand, so the check below proves that the "Next" box hides the button itself rather
    // than finding it hidden.
    quizBox().ComAgain->show();
    advance(1420);
    clickOn(asked());
    advance(100);
    ASSERT_TRUE(quizBox().visible());
    EXPECT_EQ(quizBox().Command1->caption(), QStringLiteral("Next"));
    EXPECT_FALSE(quizBox().ComAgain->visible());

    // A finished Quiz closed with "End": the next Quiz's first "Next" box has no "Again".
    for (int q = 0; q < 10; ++q) {
        // Question 0 was answered above and its box is still open, so the first pass just presses
        // "Next". The tenth box is left open for the checks that follow.
        if (q > 0) {
            advance(1420);
            clickOn(asked());
            advance(100);
        }
        if (q < 9) press(quizBox().Command1);
    }
    ASSERT_TRUE(quizBox().ComOK->visible());
    advance(20);
    // The finished Quiz leaves "Again" showing, which is the state the next Quiz has to clear.
    EXPECT_TRUE(quizBox().ComAgain->visible());
    press(quizBox().ComOK);
    press(TopicPage::ButtonQuiz);
    advance(1420);
    clickOn(asked());
    advance(100);
    ASSERT_TRUE(quizBox().visible());
    EXPECT_EQ(quizBox().Command1->caption(), QStringLiteral("Next"));
    EXPECT_FALSE(quizBox().ComAgain->visible());
}

TEST_F(NumbersPage, TheTestAsksAllFortyNineAndReviewsTheLongNumeralsHigher) {
    press(TopicPage::ButtonTest);
    EXPECT_EQ(shared().progress.TestLength[13], 49);
    std::set<int> seen;
    for (int q = 0; q < 49; ++q) {
        const int item = asked();
        seen.insert(item);
        // The number itself is not due until 1320 ms, but the Test takes clicks before then, so
        // there is no need to wait for it.
        advance(520);
        // Two misses give 49 - 2 = 47 in the score. For both items otherThan() clicks item 0.
        const bool wrong = item == 45 || item == 47;
        clickOn(wrong ? otherThan(item) : item);
        advance(400);
    }
    EXPECT_EQ(seen.size(), 49u);
    ASSERT_TRUE(testBox().visible());
    EXPECT_EQ(testBox().Label1->caption(), QStringLiteral("You scored 47 out of 49."));
    // Empties the list so that the callback below finds just the recording that goes with each
    // box.
    sounds();
    press(testBox().ComYes);
    std::map<int, int> tops = reviewTops([&](int item) {
        EXPECT_EQ(sounds(), QStringList{number(item)});
        EXPECT_TRUE(page().markerVisible(item));
    });
    ASSERT_EQ(tops.size(), 2u);
    // Item 45 stands in the row at 5640 and item 47 in the bottom row at 6900. The box for the
    // bottom row is placed 2700 higher.
    EXPECT_EQ(tops[45], boxTop(7905));
    EXPECT_EQ(tops[47], boxTop(5205));
    EXPECT_EQ(tops[45] - tops[47], 2700);
}

// Item 44, "a hundred and twenty", is left out of the pool, so 49 items leave 48 that can be
// asked.
TEST_F(NumbersPage, WritingNeverAsksAHundredAndTwenty) {
    const ItemPoolDef pool = page().rules().writingPool(page());
    EXPECT_EQ(pool.askable(), 48);
    // Five games: the first 48 words are the 48 other numbers, each once.
    std::vector<int> drawn;
    // The same WritingUsed record goes into every draw, so a later game knows what earlier ones
    // took. Five games of ten make 50 draws, enough for the first 48 to be examined.
    for (int game = 0; game < 5; ++game)
        for (int item : drawGame(pool, 10, random(), &probe(page()).WritingUsed()))
            drawn.push_back(item);
    const std::set<int> first(drawn.begin(), drawn.begin() + 48);
    EXPECT_EQ(first.size(), 48u);
    EXPECT_EQ(std::count(drawn.begin(), drawn.end(), 44), 0);
}

TEST_F(NumbersPage, TheSentencesAreTheEightSums) {
    press(TopicPage::ButtonSentences);
    EXPECT_EQ(shared().sentences.TopicFolder, QStringLiteral("Numbers"));
    EXPECT_EQ(shared().sentences.SentenceCount, 8);
    EXPECT_EQ(shared().sentences.SentenceStatements[4],
              QStringLiteral("Eight squared is sixty-four."));
    EXPECT_EQ(shared().sentences.SentenceQuestions[7],
              QStringLiteral("What's the eight times table?"));
    // One press both fills the shared sentence data and opens the page that shows it.
    EXPECT_TRUE(dialogs_.sentencePage().visible());
}

namespace {

// Opens the page just as NumbersPage does, but on the TopicActivityFixture base, for the typing
// tests below.
class NumbersWriting : public TopicActivityFixture {
  protected:
    explicit NumbersWriting(bool usEnglish = false) : TopicActivityFixture(usEnglish) {}
    void SetUp() override { open(numbersDefinition(), makeNumbersRules()); }
};

class AmericanNumbersWriting : public NumbersWriting {
  protected:
    AmericanNumbersWriting() : NumbersWriting(true) {}
};

}  // namespace

TEST_F(NumbersWriting, TheWholeWordIsTypedAfterThatsAndARightAnswerSaysItsNumber) {
    nextWordIs(42);
    startWriting();
    EXPECT_EQ(sounds(), QStringList{QStringLiteral("gen006.wav")});
    ASSERT_TRUE(writer().visible());
    EXPECT_EQ(writer().name(), QStringLiteral("Writer"));
    EXPECT_EQ(writer().Label1->caption(), QStringLiteral("That's "));
    EXPECT_EQ(probe(page()).WritingPrefix(), QString());
    // The article is part of what must be typed, unlike on pages whose label ends in "a" or "an".
    // The label stops at "That's " and the mask shows the "a" as a question mark of its own.
    EXPECT_EQ(activity().WritingWord, QStringLiteral("a hundred"));
    EXPECT_EQ(field(), QStringLiteral("? ???????"));
    EXPECT_EQ(activity().WriterSoundPrefix, QStringLiteral("Numbers\\Numbers1"));
    EXPECT_TRUE(page().markerVisible(42));

    write(QStringLiteral("a hundred"));
    EXPECT_EQ(sounds(), QStringList{QStringLiteral("gen005.wav")});
    advance(1149);
    EXPECT_TRUE(sounds().isEmpty());
    advance(1);
    // The recording comes 1150 ms after the answer and is the number's own, E4443.wav, not a name
    // built on WriterSoundPrefix.
    EXPECT_EQ(sounds(), QStringList{QStringLiteral("Numbers\\E4443.wav")});
    EXPECT_EQ(activity().ActivityScore, 3);
}

TEST_F(NumbersWriting, AHyphenStaysShownAndTheThirdMissShowsTheNumber) {
    nextWordIs(20);
    startWriting();
    // Six question marks stand for "twenty" and three for "one", with the hyphen left readable.
    // The backslash stops two question marks and the hyphen from forming a trigraph.
    EXPECT_EQ(field(), QStringLiteral("?????\?-???"));
    sounds();
    for (int miss = 0; miss < 3; ++miss) write(wrongFor(activity().WritingWord));
    EXPECT_EQ(field(), QStringLiteral("twenty-one"));
    EXPECT_EQ(writer().Command1->caption(), QStringLiteral("Next"));
    // Looks at the last sound alone, since the list was not emptied between the three misses.
    EXPECT_EQ(sounds().last(), QStringLiteral("gen007.wav"));
    // After the word is revealed the number follows in 550 ms, sooner than the 1150 ms after a
    // right answer.
    advance(549);
    EXPECT_TRUE(sounds().isEmpty());
    advance(1);
    EXPECT_EQ(sounds(), QStringList{QStringLiteral("Numbers\\E4421.wav")});
}

TEST_F(AmericanNumbersWriting, TheLeadSoundHasNoAmericanFormAndTheWordsAreAmerican) {
    nextWordIs(46);
    startWriting();
    EXPECT_EQ(sounds(), QStringList{QStringLiteral("US:gen006.wav")});
    EXPECT_EQ(activity().WritingWord, QStringLiteral("one thousand"));
    EXPECT_EQ(field(), QStringLiteral("??? ????????"));
    write(QStringLiteral("one thousand"));
    // Nothing is read between the answer and this wait, so the list holds both recordings and
    // their order is checked too.
    advance(1150);
    EXPECT_EQ(sounds(), (QStringList{QStringLiteral("US:gen005.wav"),
                                     QStringLiteral("US:Numbers\\E4447.wav")}));
}
