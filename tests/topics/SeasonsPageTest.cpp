/*
 * Drives the page of seasons, months, days and dates through its activities and checks the texts
 * it shows and the sound files it plays. SeasonsPage opens the page, and derived fixtures choose
 * the variety of English or change shared settings before that happens. A test queues an item with
 * nextQuestionIs or nextWordIs, presses an activity button, moves time on with advance and reads
 * sounds(), which hands over what was played since the last call and empties the list. Items 0 to
 * 3 are seasons, 4 to 15 months, 16 to 22 days and 23 to 32 dates.
 */
#include <QLabel>

#include "engine/FileNames.h"
#include "platform/twips.h"
#include "support/TopicActivityFixture.h"
#include "topics/education/seasons/Seasons.h"

using namespace tam;
using namespace tam::test;

namespace {

class SeasonsPage : public TopicActivityFixture {
  protected:
    explicit SeasonsPage(bool usEnglish = false) : TopicActivityFixture(usEnglish) {}
    void SetUp() override { openSeasons(); }
    // Kept apart from SetUp so that SeasonsTips and SeasonsSentences can write their shared
    // settings first and open the page with those already in place.
    void openSeasons() {
        useGeneratedPictures();
        open(seasonsDefinition(), makeSeasonsRules());
    }

    // The digit picks the series of recordings: '1' speaks the word, '3' asks for it in the Quiz,
    // and '4' names it after a wrong click, in a review or after writing. With American English,
    // series('1', 2) gives "US:Seasons\Seasons102.wav".
    QString series(char digit, int item) {
        return soundPrefix() + QStringLiteral("Seasons\\Seasons") + QLatin1Char(digit) +
               names::NN(item) + QStringLiteral(".wav");
    }
    // These recordings belong to a group instead of an item, so a fixed 0 stands where series has
    // its digit. Numbers 2 to 5 lead into a word to be written, for seasons, months, days and
    // dates in that order.
    QString group(int number) {
        return soundPrefix() + QStringLiteral("Seasons\\Seasons0") + names::NN(number) +
               QStringLiteral(".wav");
    }
    QWidget* widget(const char* name) {
        return page().widget()->findChild<QWidget*>(QString::fromLatin1(name));
    }
    QLabel* captionLabel(const char* name) {
        return page().widget()->findChild<QLabel*>(QString::fromLatin1(name));
    }
    // isVisibleTo asks whether the widget would show if the page did, so the answer does not
    // depend on a window being on screen. A missing widget gives false too, so a test that expects
    // false should first assert that the widget exists.
    bool shown(const char* name) {
        QWidget* w = widget(name);
        return w && w->isVisibleTo(page().widget());
    }
};

class AmericanSeasonsPage : public SeasonsPage {
  protected:
    AmericanSeasonsPage() : SeasonsPage(true) {}
};

}  // namespace

TEST_F(SeasonsPage, FourRowsUnderTheirCaptions) {
    EXPECT_EQ(page().caption(), QStringLiteral("Tamberlin - Seasons, Months, Days and Dates"));
    EXPECT_FALSE(page().scene().picture().isNull());
    // Samples the edges of the groups. Seasons have an empty caption, months count from 1, so item
    // 15 reads "12", days show an initial, and dates an ordinal, so item 32 reads "10th".
    const struct {
        int item;
        const char* caption;
    } spots[] = {{0, ""},     {3, ""},     {4, "1"},    {15, "12"},  {16, "M"},
                 {17, "T"},   {19, "T"},   {22, "S"},   {23, "1st"}, {24, "2nd"},
                 {25, "3rd"}, {26, "4th"}, {32, "10th"}};
    for (const auto& sp : spots) {
        EXPECT_EQ(page().hotSpots()[static_cast<size_t>(sp.item)]->caption(),
                  QString::fromLatin1(sp.caption))
            << sp.item;
        EXPECT_TRUE(page().hotSpots()[static_cast<size_t>(sp.item)]->transparent());
    }
    const struct {
        const char* name;
        const char* text;
    } captions[] = {
        {"Label1", "Months:"}, {"Label2", "Days:"}, {"Label3", "Dates:"}, {"Label4", "Seasons:"}};
    for (const auto& c : captions) {
        QLabel* l = captionLabel(c.name);
        ASSERT_NE(l, nullptr) << c.name;
        EXPECT_EQ(l->text(), QString::fromLatin1(c.text));
        EXPECT_TRUE(shown(c.name));
    }
    ASSERT_NE(widget("MonthsPolish"), nullptr);
    EXPECT_FALSE(shown("MonthsPolish"));
    // Each of the 33 items needs its own outline, with no gap in the numbering.
    for (int i = 0; i < 33; ++i) EXPECT_NE(probe(page()).Shape2()[static_cast<size_t>(i)], nullptr);
}

// The name appears 300 ms after the pointer arrives, and a click made while it shows speaks 20 ms
// later.
TEST_F(SeasonsPage, WordsAreNamedAndSpokenByTheirItem) {
    const struct {
        int spot;
        const char* label;
    } cases[] = {{2, " autumn "}, {7, " April "}, {19, " Thursday "}, {23, " first "}};
    for (const auto& c : cases) {
        moveTo(c.spot);
        advance(300);
        EXPECT_EQ(page().wordLabel().caption(), QString::fromLatin1(c.label));
        clickOn(c.spot);
        advance(20);
        EXPECT_EQ(sounds(), QStringList{series('1', c.spot)});
        // Leaving the spot ends this hover, so the next case starts from the background and not
        // from a neighbouring word.
        moveToBackground();
    }
}

// The item number is the same in both varieties; the label and the "US:" before the sound name are
// what differ.
TEST_F(AmericanSeasonsPage, AutumnIsTheFall) {
    moveTo(2);
    advance(300);
    EXPECT_EQ(page().wordLabel().caption(), QStringLiteral(" the fall "));
    clickOn(2);
    advance(20);
    EXPECT_EQ(sounds(), QStringList{QStringLiteral("US:Seasons\\Seasons102.wav")});
}

TEST_F(SeasonsPage, ADateIsAskedWithTheAndTheOthersWithout) {
    const struct {
        int item;
        const char* prompt;
    } cases[] = {{23, "  Find the first. "},
                 {32, "  Find the tenth. "},
                 {6, "  Find March. "},
                 {16, "  Find Monday. "},
                 {0, "  Find spring. "}};
    for (const auto& c : cases) {
        // The item is queued before the button is pressed, because the press starts the Quiz with
        // its first question.
        nextQuestionIs(c.item);
        press(TopicPage::ButtonQuiz);
        ASSERT_EQ(asked(), c.item);
        // The written prompt is due 500 ms after the question starts and its recording 20 ms after
        // that, hence the two separate steps.
        advance(500);
        EXPECT_EQ(page().wordLabel().top(), 8160);
        EXPECT_EQ(page().wordLabel().caption(), QString::fromLatin1(c.prompt));
        advance(20);
        EXPECT_EQ(sounds(), QStringList{series('3', c.item)});
        // Going back to Words leaves the Quiz, so the press in the next pass starts a new one with
        // the newly queued item.
        press(TopicPage::ButtonWords);
    }
}

namespace {

// A wrong Quiz click: the sound at once, and what is said 600 ms later (empty: nothing).
struct HintCase {
    int asked, clicked;
    const char* sound;
    const char* named;
};

class SeasonsHints : public SeasonsPage, public ::testing::WithParamInterface<HintCase> {};

}  // namespace

// There are two outcomes. A click in another group plays the hint for the asked group, 6 for
// seasons, 7 for months, 8 for days and 9 for dates, and nothing follows. A click in the same
// group plays "gen001.wav" and, 600 ms later, names the clicked item from series '4'. So with
// March asked, Monday gives "Seasons007.wav", while April gives "gen001.wav" and then
// "Seasons407.wav".
TEST_P(SeasonsHints, AClickOutsideTheAskedGroupSaysWhichGroupToLookIn) {
    const HintCase& c = GetParam();
    nextQuestionIs(c.asked);
    press(TopicPage::ButtonQuiz);
    answerQuiz(c.clicked);
    EXPECT_EQ(sounds(), QStringList{QString::fromLatin1(c.sound)});
    ASSERT_TRUE(quizBox().visible());
    EXPECT_EQ(quizBox().Command1->caption(), QStringLiteral("Try Again"));
    advance(600);
    // Joining turns an empty list into an empty string, so one comparison covers both the cases
    // that name the item and those that stay silent.
    EXPECT_EQ(sounds().join(QString()), QString::fromLatin1(c.named));
    advance(2000);
    EXPECT_TRUE(sounds().isEmpty());
}

// Each group is asked at least once with a click inside it and one outside. January is tried
// against "the first" because its caption is "1", close to "1st", although it belongs to the
// months.
INSTANTIATE_TEST_SUITE_P(
    Groups, SeasonsHints,
    ::testing::Values(HintCase{6, 16, "Seasons\\Seasons007.wav", ""},           // March: Monday
                      HintCase{6, 7, "gen001.wav", "Seasons\\Seasons407.wav"},  // March: April
                      HintCase{6, 2, "Seasons\\Seasons007.wav", ""},            // March: autumn
                      HintCase{23, 4, "Seasons\\Seasons009.wav", ""},           // the first: the 1
                      HintCase{23, 24, "gen001.wav",
                               "Seasons\\Seasons424.wav"},             // the first: second
                      HintCase{0, 4, "Seasons\\Seasons006.wav", ""},   // spring: January
                      HintCase{0, 30, "Seasons\\Seasons006.wav", ""},  // spring: the eighth
                      HintCase{0, 1, "gen001.wav", "Seasons\\Seasons401.wav"},  // spring: summer
                      HintCase{16, 30, "Seasons\\Seasons008.wav", ""},  // Monday: the eighth
                      HintCase{16, 15, "Seasons\\Seasons008.wav", ""},  // Monday: December
                      HintCase{16, 22, "gen001.wav", "Seasons\\Seasons422.wav"}),  // Monday: Sunday
    [](const auto& info) {
        return "Asked" + std::to_string(info.param.asked) + "Clicked" +
               std::to_string(info.param.clicked);
    });

// The hint replaces the usual sound but not the counting: Monday for March and then March itself
// make two attempts and leave a score of 2.
TEST_F(SeasonsPage, AWrongGroupClickIsAnAttemptLikeAnyOther) {
    nextQuestionIs(6);
    press(TopicPage::ButtonQuiz);
    answerQuiz(16);
    press(quizBox().Command1);  // "Try Again"
    answerQuiz(6);
    EXPECT_EQ(activity().AttemptCount, 2);
    EXPECT_EQ(activity().ActivityScore, 2);
    EXPECT_EQ(sounds(), QStringList{QStringLiteral("gen207.wav")});
}

// The hint is repeated on each of the three misses, and the third also marks the asked item.
TEST_F(SeasonsPage, TheThirdMissInAnotherGroupStillShowsTheAnswer) {
    nextQuestionIs(23);
    press(TopicPage::ButtonQuiz);
    for (int miss = 1; miss <= 3; ++miss) {
        answerQuiz(4);
        EXPECT_EQ(sounds(), QStringList{QStringLiteral("Seasons\\Seasons009.wav")});
        // After the third miss there is no "Try Again" to press; the box stays away for 3000 ms
        // and then comes back with "Next".
        if (miss < 3) press(quizBox().Command1);
    }
    EXPECT_TRUE(page().markerVisible(23));
    EXPECT_FALSE(quizBox().visible());
    advance(3000);
    ASSERT_TRUE(quizBox().visible());
    EXPECT_EQ(quizBox().Command1->caption(), QStringLiteral("Next"));
    EXPECT_TRUE(sounds().isEmpty());
}

// One question is missed on purpose and the other 32 are answered correctly, so the review has a
// single known item to open with.
TEST_F(SeasonsPage, TheTestGivesNoHintAndReviewsWithTheSecondRecording) {
    press(TopicPage::ButtonTest);
    EXPECT_EQ(shared().progress.TestLength[16], 33);
    int wrongItem = -1;
    for (int q = 0; q < 33; ++q) {
        const int item = asked();
        // Lets the prompt at 500 ms and its recording 20 ms later go by; the bare sounds() call
        // then discards them, so the check below sees just the click.
        advance(520);
        sounds();
        if (q == 0) {
            // Another group than the one asked: only the click is heard.
            wrongItem = item;
            // Picks a spot outside the asked group: January for a season, spring for everything
            // else. An asked item 2 gives spot 4, and an asked item 20 gives spot 0.
            clickOn(seasonsGroup(item) == 0 ? 4 : 0);
            EXPECT_EQ(sounds(), QStringList{QStringLiteral("Click.wav")});
            advance(400);
            EXPECT_TRUE(sounds().isEmpty());
            continue;
        }
        clickOn(item);
        advance(400);
    }
    sounds();
    ASSERT_TRUE(testBox().visible());
    EXPECT_EQ(testBox().Label1->caption(), QStringLiteral("You scored 32 out of 33."));
    press(testBox().ComYes);
    EXPECT_EQ(page().reviewItem(), wrongItem);
    EXPECT_EQ(sounds(), QStringList{series('4', wrongItem)});
    EXPECT_EQ(reviewBox().top(), boxTop(7905));
}

namespace {

// One word to write. The label is the text shown before the typing field and word is what has to
// be typed, so "the" sits in the label for "first" but in the word for "the fall".
struct SeasonsWritingCase {
    bool american;
    int item;
    const char* label;
    const char* word;
    int lead;  // the group's TopicSound
};

class SeasonsWriting : public SeasonsPage,
                       public ::testing::WithParamInterface<SeasonsWritingCase> {
  protected:
    // The variety has to reach the base constructor, before SetUp opens the page. GetParam can be
    // called this early because googletest sets the parameter before it creates the fixture.
    SeasonsWriting() : SeasonsPage(GetParam().american) {}
};

}  // namespace

// Follows one word from the group's lead, heard on starting, through correct typing to
// "gen002.wav", and 600 ms later to the recording of the word itself.
TEST_P(SeasonsWriting, TheWholeWordIsWrittenAfterTheGroupsLead) {
    const SeasonsWritingCase& c = GetParam();
    nextWordIs(c.item);
    startWriting();
    EXPECT_EQ(sounds(), QStringList{group(c.lead)});
    ASSERT_TRUE(writer().visible());
    EXPECT_EQ(writer().Label1->caption(), QString::fromLatin1(c.label));
    EXPECT_EQ(probe(page()).WritingPrefix(), QString());
    EXPECT_EQ(activity().WritingWord, QString::fromLatin1(c.word));
    // This is the stem of the final sound name, without variety or item: for item 23 it becomes
    // "Seasons\Seasons423.wav".
    EXPECT_EQ(activity().WriterSoundPrefix, QStringLiteral("Seasons\\Seasons4"));
    write(activity().WritingWord);
    EXPECT_EQ(sounds(), QStringList{soundPrefix() + QStringLiteral("gen002.wav")});
    advance(600);
    EXPECT_EQ(sounds(), QStringList{series('4', c.item)});
}

// Covers the four leads, 2 to 5, and autumn in both varieties, where the word changes but the lead
// does not.
INSTANTIATE_TEST_SUITE_P(Groups, SeasonsWriting,
                         ::testing::Values(SeasonsWritingCase{false, 23, "That's the ", "first", 5},
                                           SeasonsWritingCase{false, 2, "That's ", "autumn", 2},
                                           SeasonsWritingCase{true, 2, "That's ", "the fall", 2},
                                           SeasonsWritingCase{false, 12, "That's ", "September", 3},
                                           SeasonsWritingCase{true, 20, "That's ", "Friday", 4}),
                         ByVarietyAndItem());

namespace {

class SeasonsTips : public SeasonsPage, public ::testing::WithParamInterface<int> {
  protected:
    void SetUp() override {
        // Set before the page opens, so that the captions are built under this help language.
        shared().settings.HelpLanguage = GetParam();
        openSeasons();
    }
};

}  // namespace

TEST_P(SeasonsTips, TheCaptionsTakeTheHelpLanguagesTips) {
    // Rows are HelpLanguage 0 to 4 and columns follow Label1 to Label4. The months cell of the
    // last row is empty because a picture, MonthsPolish, takes the place of that tip. The table
    // needs fromUtf8 for the accented "días".
    const char* const tips[5][4] = {
        {"", "", "", ""},
        {" mois ", " jours ", " dates ", " saisons "},
        {" Monate ", " Tage ", " Daten ", " Jahreszeiten "},
        {" meses ", " días ", " fechas ", " estaciones "},
        {"", " Dni ", " Daty ", " Pory roku "},
    };
    const char* const names[4] = {"Label1", "Label2", "Label3", "Label4"};
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(widget(names[k])->toolTip(),
                  GetParam() < 0 ? QString() : QString::fromUtf8(tips[GetParam()][k]))
            << names[k];
}

// The value -1 selects no row of the table and stands for a page without tips; the test checks for
// it before indexing.
INSTANTIATE_TEST_SUITE_P(EveryLanguage, SeasonsTips, ::testing::Values(-1, 0, 1, 2, 3, 4));

// The picture waits 700 ms after the pointer reaches the caption, and moving onto the scene both
// hides a showing picture and cancels a waiting one.
TEST_F(SeasonsPage, WithPolishHelpMonthsShowsItsPictureAndTheSceneHidesIt) {
    QWidget* months = widget("Label1");
    hover(months, QPoint(10, 6));
    advance(1000);
    EXPECT_FALSE(shown("MonthsPolish"));  // English help: no picture

    // Changed while the page is open, so the language must be looked up when the pointer moves and
    // not just when the page is built.
    shared().settings.HelpLanguage = 4;
    hover(months, QPoint(10, 6));
    advance(699);
    EXPECT_FALSE(shown("MonthsPolish"));
    advance(1);
    ASSERT_TRUE(shown("MonthsPolish"));
    QWidget* polish = widget("MonthsPolish");
    // The picture is placed from the point where the pointer was, (10, 6), turned into twips,
    // offset and turned back into pixels.
    EXPECT_EQ(polish->y(), toPixels(3330 + toTwips(6) + 315));
    EXPECT_EQ(polish->x(), toPixels(150 + toTwips(10) - 240));

    // Moving on the caption while it shows changes nothing; the scene hides it, in any mode.
    hover(months, QPoint(30, 8));
    advance(1000);
    EXPECT_EQ(polish->x(), toPixels(150 + toTwips(10) - 240));
    press(TopicPage::ButtonQuiz);
    hover(page().scene().widget(), QPoint(400, 600));
    EXPECT_FALSE(shown("MonthsPolish"));
    // Here the pointer leaves before the 700 ms are over, so the later advance must not bring the
    // picture up.
    hover(months, QPoint(10, 6));
    hover(page().scene().widget(), QPoint(400, 600));
    advance(1000);
    EXPECT_FALSE(shown("MonthsPolish"));
}

namespace {

// n indexes both the statements and the questions, so the two texts belong to the same sentence,
// and it must stay below the 9 that are loaded.
struct SentenceCase {
    bool american, christian;
    int n;
    const char* statement;
    const char* question;
};

class SeasonsSentences : public SeasonsPage, public ::testing::WithParamInterface<SentenceCase> {
  protected:
    SeasonsSentences() : SeasonsPage(GetParam().american) {}
    void SetUp() override {
        // Written before the page opens, like the help language in SeasonsTips.
        shared().settings.ChristianWords = GetParam().christian;
        openSeasons();
    }
};

}  // namespace

TEST_P(SeasonsSentences, TheSentencesFollowTheVarietyAndTheChristianWords) {
    const SentenceCase& c = GetParam();
    press(TopicPage::ButtonSentences);
    EXPECT_EQ(shared().sentences.SentenceCount, 9);
    EXPECT_EQ(shared().sentences.SentenceStatements[static_cast<size_t>(c.n)],
              QString::fromLatin1(c.statement));
    EXPECT_EQ(shared().sentences.SentenceQuestions[static_cast<size_t>(c.n)],
              QString::fromLatin1(c.question));
}

// Without Christian words, sentence 0 changes from Christmas Day to New Year's Day in either
// variety, while sentences 2 and 7 change with the variety.
INSTANTIATE_TEST_SUITE_P(
    Variants, SeasonsSentences,
    ::testing::Values(SentenceCase{false, true, 0, "Christmas Day is the 25th of December.",
                                   "What date is Christmas Day?"},
                      SentenceCase{false, false, 0, "New Year's Day is the first of January.",
                                   "What date is New Year's Day?"},
                      SentenceCase{true, false, 0, "New Year's Day is the first of January.",
                                   "What date is New Year's Day?"},
                      SentenceCase{false, true, 2, "Guy Fawkes Night is the 5th of November.",
                                   "What date is Guy Fawkes Night?"},
                      SentenceCase{true, true, 2, "Independence Day is the 4th of July.",
                                   "What date is Independence Day?"},
                      SentenceCase{true, true, 6, "People go on vacation in summer.",
                                   "When do people go on vacation?"},
                      SentenceCase{true, true, 7, "The leaves fall from the trees in the fall.",
                                   "When do the leaves fall from the trees?"},
                      SentenceCase{false, true, 7, "The leaves fall from the trees in autumn.",
                                   "When do the leaves fall from the trees?"}),
    [](const auto& info) {
        // googletest needs a different name for each case, so all three inputs go into it, as in
        // "AmericanWithoutChristianWords0".
        return std::string(info.param.american ? "American" : "British") +
               (info.param.christian ? "" : "WithoutChristianWords") + std::to_string(info.param.n);
    });
