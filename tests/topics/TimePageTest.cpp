/*
 * Checks the time and weather topic, whose 20 items form two groups: 0 to 9 are weather pictures
 * and 10 to 19 are clocks. The group decides much of the behaviour: the Quiz ignores a click in
 * the group that was not asked, the Test counts it as a mistake, and Writing opens with a question
 * of its own for each group. Sounds are checked by draining the list with sounds() before an
 * action and reading it again afterwards.
 */
#include <QLabel>

#include "support/TopicActivityFixture.h"
#include "topics/education/time/Time.h"

using namespace tam;
using namespace tam::test;

namespace {

constexpr int kTopic = 15;

class TimePage : public TopicActivityFixture {
  protected:
    explicit TimePage(bool usEnglish = false) : TopicActivityFixture(usEnglish) {}
    void SetUp() override {
        useGeneratedPictures();
        open(timeDefinition(), makeTimeRules());
    }
    // The recording that names a clicked item, with the number padded to two digits: item 6 gives
    // Time406.wav and item 19 gives Time419.wav, after the variety's prefix.
    QString answerWord(int item) {
        return soundPrefix() +
               QStringLiteral("Time\\Time4%1.wav").arg(item, 2, 10, QLatin1Char('0'));
    }
    QLabel* spotLabel(int i) {
        // The cast gives null when the spot's widget is not a QLabel, so call this for spots that
        // show text.
        return qobject_cast<QLabel*>(page().hotSpots()[static_cast<size_t>(i)]->widget());
    }
};

class AmericanTimePage : public TimePage {
  protected:
    AmericanTimePage() : TimePage(true) {}
};

}  // namespace

TEST_F(TimePage, EachClockCarriesItsTimeTheWeatherNothing) {
    EXPECT_EQ(page().caption(), QStringLiteral("Tamberlin - Time and Weather"));
    EXPECT_FALSE(page().scene().picture().isNull());
    // Indexed by item less 10. 12:00 stands there twice: items 16 and 19 are midday and midnight,
    // told apart by their words and not by their faces.
    const char* const times[10] = {"2:40", "2:45",  "2:55", "3:00", "3:05",
                                   "3:15", "12:00", "3:20", "3:30", "12:00"};
    for (int i = 0; i < 20; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(page().hotSpots()[static_cast<size_t>(i)]->caption(),
                  i < 10 ? QString() : QString::fromLatin1(times[i - 10]));
        EXPECT_NE(probe(page()).Shape2()[static_cast<size_t>(i)], nullptr);
    }
    const QFont f = spotLabel(13)->font();
    EXPECT_EQ(f.family(), QStringLiteral("Arial"));
    EXPECT_EQ(f.pointSizeF(), 36.0);
    EXPECT_TRUE(f.bold());
}

TEST_F(TimePage, TheLabelSaysItsAndTheWord) {
    const struct {
        int spot;
        const char* label;
    } cases[] = {{4, " It's foggy. "},
                 {5, " It's thunder and lightning. "},
                 {13, " It's three o'clock. "},
                 {19, " It's midnight. "}};
    for (const auto& c : cases) {
        moveTo(c.spot);
        advance(300);
        EXPECT_EQ(page().wordLabel().caption(), QString::fromLatin1(c.label));
        clickOn(c.spot);
        advance(20);
        EXPECT_EQ(sounds(), QStringList{wordSound(c.spot)});
        // Leaves the spot so that the next pass starts its hover afresh.
        moveToBackground();
    }
}

TEST_F(TimePage, TheQuizDropsAClickInTheOtherGroup) {
    nextQuestionIs(4);  // foggy
    press(TopicPage::ButtonQuiz);
    advance(500);
    EXPECT_EQ(page().wordLabel().top(), 8160);
    EXPECT_EQ(page().wordLabel().caption(), QStringLiteral("  Find foggy. "));
    advance(120);
    // Throws away what the prompt has played, so that the empty list below speaks for the click
    // alone.
    sounds();
    clickOn(15);  // the clock at 3:15
    // A long wait, to show that no delayed reaction follows either.
    advance(1000);
    EXPECT_TRUE(sounds().isEmpty());
    EXPECT_EQ(activity().AttemptCount, 0);
    EXPECT_TRUE(activity().AnswersAccepted);
    EXPECT_FALSE(quizBox().visible());
    clickOn(4);
    advance(100);
    // Full marks: the dropped click was not counted as an attempt.
    EXPECT_EQ(activity().ActivityScore, 3);
    EXPECT_EQ(sounds(), QStringList{QStringLiteral("gen101.wav")});
}

TEST_F(TimePage, AClockAskedDropsAWeatherClick) {
    nextQuestionIs(16);  // midday
    press(TopicPage::ButtonQuiz);
    // This click is dropped, so the same question is still open for the next one.
    answerQuiz(2);
    EXPECT_TRUE(sounds().isEmpty());
    EXPECT_EQ(activity().AttemptCount, 0);
    // The other clock at 12:00 is midnight: a wrong answer like any other.
    clickOn(19);
    advance(100);
    EXPECT_EQ(activity().AttemptCount, 1);
    EXPECT_EQ(sounds(), QStringList{answerWord(19)});
}

TEST_F(TimePage, AWrongClickIsNamedAtOnceByItsOwnRecordingAndNothingFollows) {
    nextQuestionIs(0);  // hot
    press(TopicPage::ButtonQuiz);
    answerQuiz(6);  // windy
    EXPECT_EQ(sounds(), QStringList{QStringLiteral("Time\\Time406.wav")});
    ASSERT_TRUE(quizBox().visible());
    EXPECT_EQ(quizBox().Command1->caption(), QStringLiteral("Try Again"));
    // Waits well past the first sound, since a second recording could otherwise still be on its
    // way.
    advance(2000);
    EXPECT_TRUE(sounds().isEmpty());
}

TEST_F(TimePage, TheTestJudgesAClickInTheOtherGroupAsWrong) {
    press(TopicPage::ButtonTest);
    EXPECT_EQ(shared().progress.TestLength[kTopic], 20);
    int wrongItem = -1;
    for (int q = 0; q < 20; ++q) {
        const int item = asked();
        advance(520);
        EXPECT_EQ(page().wordLabel().top(), 8160);
        // Drains the prompt's sounds, so that the check after the wrong click finds "Click.wav"
        // alone.
        sounds();
        if (q == 0) {
            wrongItem = item;
            // Picks a spot from the group that was not asked: asked 4, it clicks the clock 16;
            // asked 12, it clicks the weather picture 2. Either must cost the point that makes the
            // score 19.
            clickOn(item < 10 ? 16 : 2);
            EXPECT_EQ(sounds(), QStringList{QStringLiteral("Click.wav")});
        } else {
            clickOn(item);
        }
        advance(400);
    }
    ASSERT_TRUE(testBox().visible());
    EXPECT_EQ(testBox().Label1->caption(), QStringLiteral("You scored 19 out of 20."));
    sounds();
    press(testBox().ComYes);
    // The single mistake is the item under review.
    EXPECT_EQ(page().reviewItem(), wrongItem);
}

namespace {

using TimeWriting = WritingCases<TimePage>;

}  // namespace

TEST_P(TimeWriting, ItsLeadsTheWholeWordAndTheHourIsShown) {
    const WritingCase& c = GetParam();
    nextWordIs(c.item);
    startWriting();
    ASSERT_TRUE(writer().visible());
    EXPECT_EQ(&writer(), &dialogs_.writer2());
    EXPECT_EQ(writer().Label1->caption(), QStringLiteral("It's "));
    EXPECT_EQ(probe(page()).WritingPrefix(), QString());
    EXPECT_EQ(activity().WritingWord, QString::fromLatin1(c.word));
    EXPECT_EQ(field(), QString::fromLatin1(c.mask));
    // The group's own question, the same recording in both varieties.
    EXPECT_EQ(sounds(),
              QStringList{soundPrefix() + (c.item < 10 ? QStringLiteral("Time\\Time002.wav")
                                                       : QStringLiteral("Time\\Time003.wav"))});
    // The whole text is written, including the part that was already shown.
    write(activity().WritingWord);
    EXPECT_EQ(activity().ActivityScore, 3);
}

// The third column is the label, "It's " throughout. Items 16 and 5 run in American English with
// the same words.
INSTANTIATE_TEST_SUITE_P(
    Words, TimeWriting,
    ::testing::Values(WritingCase{false, 0, "It's ", "hot", "???"},
                      WritingCase{false, 15, "It's ", "quarter past three", "??????? ???? three"},
                      WritingCase{false, 10, "It's ", "twenty to three", "?????? ?? three"},
                      WritingCase{false, 13, "It's ", "three o'clock", "three ?'?????"},
                      WritingCase{true, 16, "It's ", "midday", "??????"},
                      WritingCase{true, 5, "It's ", "thunder and lightning",
                                  "??????? ??? ?????????"}),
    ByVarietyAndItem());

TEST_F(TimePage, ThreeOClockStartsOnTheFirstHiddenLetterAfterThree) {
    nextWordIs(13);
    startWriting();
    // "three " takes positions 0 to 5, so the first hidden letter, the o, is at 6.
    EXPECT_EQ(writer().field().cursor(), 6);
    // Typing on from there fills the rest of the time.
    QWidget* w = writer().Text1->widget();
    for (char ch : std::string("o'clock")) {
        // Letters are mapped by their distance from a: o is 14 on, which gives Qt::Key_O. The
        // apostrophe lies outside that range and needs its own key. It is typed too, although the
        // mask already shows it.
        const Qt::Key key = ch == '\'' ? Qt::Key_Apostrophe : Qt::Key(Qt::Key_A + (ch - 'a'));
        QTest::sendKeyEvent(QTest::Click, w, key, QString(QLatin1Char(ch)), Qt::NoModifier);
    }
    EXPECT_EQ(field(), QStringLiteral("three o'clock"));
}

TEST_F(TimePage, MistyIsTakenForFoggy) {
    nextWordIs(4);
    startWriting();
    write(QStringLiteral("misty"));
    // The accepted alternative is replaced in the field by the item's own word.
    EXPECT_EQ(field(), QStringLiteral("foggy"));
    EXPECT_EQ(activity().ActivityScore, 3);
}

TEST_F(AmericanTimePage, TheAmericanSentencesAreByTheSeaInNewYorkAndChicago) {
    press(TopicPage::ButtonSentences);
    const SentenceTable& t = shared().sentences;
    EXPECT_EQ(t.SentenceCount, 8);
    EXPECT_EQ(t.SentenceStatements[0], QStringLiteral("It's windy by the sea."));
    EXPECT_EQ(t.SentenceQuestions[0], QStringLiteral("What's the weather like by the sea?"));
    EXPECT_EQ(t.SentenceStatements[2], QStringLiteral("It's foggy in New York."));
    EXPECT_EQ(t.SentenceStatements[3], QStringLiteral("It's raining in Chicago."));
    EXPECT_EQ(t.SentenceQuestions[3], QStringLiteral("What's the weather like in Chicago?"));
    // Sentence 1 names no place from the test's title, and is checked to show that the numbering
    // around it holds.
    EXPECT_EQ(t.SentenceStatements[1], QStringLiteral("It's snowing in the mountains."));
}
