/*
 * Opens the town topic page in either English variety, with or without Christian words, plays it
 * through simulated pointer moves, clicks and key entry on a hand-advanced clock, and checks
 * labels, scores, pictures and recorded sounds. Fixtures pick the variety, and openTown() then
 * sets the church option and opens the page. Reading sounds() also empties the record, so a bare
 * call discards what earlier steps played and the next check sees only its own. Most checks rest
 * on item and hot spot numbers: 0 is the street, 7 the graveyard, 24 the church. The last fixture
 * starts the whole program instead and arrives through the menu.
 */
#include <QImage>
#include <set>

#include "app/PageHost.h"
#include "engine/FileNames.h"
#include "engine/SentencePage.h"
#include "engine/SentencesActivity.h"
#include "platform/NativePath.h"
#include "shell/IndexPage.h"
#include "shell/Titles.h"
#include "support/TopicActivityFixture.h"
#include "topics/outandabout/town/Town.h"

using namespace tam;
using namespace tam::test;

namespace {

// A town page as the menu opens it: `Town` in British English, `Town_USA` in American.
class TownFixture : public TopicActivityFixture {
  protected:
    // The flag goes to the base and is also kept here, because openTown() needs it to choose
    // between the two definitions and rule sets.
    explicit TownFixture(bool american) : TopicActivityFixture(american), american_(american) {}

    // May be called again within one test to reopen the page under the other setting. Pointers
    // taken from the page before that call must be fetched anew.
    void openTown(bool christian) {
        // Set before open(), so that the page is already built for this choice: its scene, arrow
        // position and pools depend on it.
        shared().settings.ChristianWords = christian;
        if (american_)
            open(townUsaDefinition(), makeTownUsaRules());
        else
            open(townDefinition(), makeTownRules());
    }
    // Both sides of a picture comparison are brought to RGB32, because QImage equality also
    // compares the format. A file that cannot be read gives a null image, which equals no loaded
    // picture, so the check fails.
    static QImage generated(const QString& name) {
        return QImage(nativePath(QStringLiteral(TAMBERLIN_CONTENT_DIR) +
                                 QStringLiteral("/Pictures/") + name))
            .convertToFormat(QImage::Format_RGB32);
    }
    // The running Quiz or Test asks `item` at its current question.
    void ask(int item) {
        // Overwrites one slot and does not swap, so the replaced item is lost and the forced one
        // may turn up again later in the order. That suits tests of a single question; a test that
        // counts distinct items has to swap instead.
        activity().QuestionOrder[static_cast<size_t>(activity().QuestionIndex)] = item;
    }
    QString town(int hotSpot) { return wordSound(hotSpot); }

    // A whole Test; the questions in `wrong` are answered wrong. The items asked.
    std::vector<int> playTestWrongAt(const std::set<int>& wrong) {
        // The numbers in `wrong` are positions in the Test, counted from 0, not items: {0, 1}
        // spoils the first two questions whatever they ask.
        std::vector<int> items;
        // The Test must already be running. The index 24 here is the town's topic number, as in
        // the other progress arrays; that the church is also item 24 is a separate numbering.
        const int length = shared().progress.TestLength[24];
        for (int q = 0; q < length; ++q) {
            items.push_back(asked());
            // The question needs this time before it is answered. Its sounds are then dropped, and
            // the later wait of 400 lets the Test move on, so asked() gives the next item in the
            // next round.
            advance(520);
            sounds();
            clickOn(wrong.count(q) ? wrongSpot(asked()) : rightSpots(asked()).front());
            advance(400);
        }
        return items;
    }

    // Answers the word asked right, then goes on as the learner would; the item asked.
    int writeRightAndGoOn() {
        // Read before anything is written, because the steps below move the game on to another
        // word.
        const int item = page().askedItem();
        write(activity().WritingWord);
        // QuestionIndex runs from 0 to 9, so the first nine words need the button and the tenth
        // does not.
        if (activity().QuestionIndex < 9) {
            press(writer().Command1);  // "Next"
            advance(500);
        } else {
            advance(600);  // the tenth word closes its box by itself
        }
        return item;
    }

    bool american_;
};

// GoogleTest constructs a TEST_F fixture without arguments, so each variety gets a class of its
// own that fixes the flag.
class BritishTown : public TownFixture {
  protected:
    BritishTown() : TownFixture(false) {}
};

// Opens the American twin through the same openTown(), so that its tests differ from the British
// ones only in what they expect.
class AmericanTown : public TownFixture {
  protected:
    AmericanTown() : TownFixture(true) {}
};

// The church rule, hot spot by hot spot, with and without Christian words.
struct ChurchCase {
    bool christian;
    int spot;
    const char* hover;  // the word shown; null: no label
    int takenAs;        // the hot spot the click counts as; -1: the click is dropped
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the same namespace as
// ChurchCase. A failing case then reads, for example, "without Christian words, hot spot 90"
// instead of a dump of bytes.
void PrintTo(const ChurchCase& c, std::ostream* os) {
    *os << (c.christian ? "with" : "without") << " Christian words, hot spot " << c.spot;
}

// The page is opened in SetUp() from the parameter, so the test body starts on a page that already
// follows the case's setting.
class ChurchRule : public BritishTown, public ::testing::WithParamInterface<ChurchCase> {
  protected:
    void SetUp() override { openTown(GetParam().christian); }
};

}  // namespace

// Takes one hot spot through Words, Quiz and Test on the same page, in that order. A dropped click
// has to leave no trace in any of them: no sound, no attempt, no progress.
TEST_P(ChurchRule, HoverShowsTheTableWordAndClicksAreRemappedOrDropped) {
    const ChurchCase& c = GetParam();
    SCOPED_TRACE(::testing::PrintToString(c));
    moveTo(c.spot);
    advance(300);
    if (c.hover) {
        ASSERT_TRUE(page().wordLabel().visible());
        // The caption is the table word with one space on either side, so "a church" is shown as "
        // a church ".
        EXPECT_EQ(page().wordLabel().caption(),
                  QStringLiteral(" ") + QString::fromUtf8(c.hover) + QStringLiteral(" "));
    } else {
        EXPECT_FALSE(page().wordLabel().visible());
    }

    // Words: the remapped hot spot's recording, or nothing at all.
    shared().progress.ListenedWords[24] = false;
    clickOn(c.spot);
    advance(200);
    if (c.takenAs >= 0) {
        // The recording belongs to the spot the click counts as, not the one under the pointer:
        // without Christian words, spot 102 plays the recording of 7.
        EXPECT_EQ(sounds(), QStringList{town(c.takenAs)});
        EXPECT_TRUE(shared().progress.ListenedWords[24]);
    } else {
        EXPECT_TRUE(sounds().isEmpty());
        EXPECT_FALSE(shared().progress.ListenedWords[24]);
    }

    // Quiz, asking the item the church's spots stand for.
    const int item = c.christian ? 24 : 7;
    press(TopicPage::ButtonQuiz);
    // Comes after the button, since it changes the order of the Quiz now running. The item is the
    // one the remapped spot answers, 24 with Christian words and 7 without, so a click that gets
    // through is also a right answer.
    ask(item);
    advance(620);
    // Discards the spoken question, so that the check after the click sees only the response to
    // it.
    sounds();
    clickOn(c.spot);
    advance(100);
    if (c.takenAs >= 0) {
        EXPECT_EQ(activity().AttemptCount, 1);
        EXPECT_EQ(probe(page()).ClickedHotSpot(), c.takenAs);
        EXPECT_TRUE(probe(page()).AnswerRight());
        EXPECT_EQ(sounds(), QStringList{QStringLiteral("gen101.wav")});
        // The box is open only after an answer, so only this branch has one to close. After a
        // dropped click the Test is started straight from the unanswered Quiz.
        press(quizBox().ComOK);  // "End"
    } else {
        // No attempt is used up and answers are still accepted, so the learner can click elsewhere
        // for full marks.
        EXPECT_EQ(activity().AttemptCount, 0);
        EXPECT_TRUE(activity().AnswersAccepted);
        EXPECT_TRUE(sounds().isEmpty());
        EXPECT_FALSE(quizBox().visible());
    }

    // Test: a dropped click plays no "Click.wav" and the question stays.
    press(TopicPage::ButtonTest);
    ask(item);
    advance(520);
    sounds();
    clickOn(c.spot);
    advance(400);
    if (c.takenAs >= 0) {
        EXPECT_EQ(sounds(), QStringList{QStringLiteral("Click.wav")});
        // Result 0 belongs to the question just answered; by now the index has already moved on to
        // 1.
        EXPECT_TRUE(activity().TestResults[0]);
        EXPECT_EQ(activity().QuestionIndex, 1);
    } else {
        EXPECT_TRUE(sounds().isEmpty());
        EXPECT_EQ(activity().QuestionIndex, 0);
        EXPECT_TRUE(activity().AnswersAccepted);
    }
}

// With Christian words, all six spots count as 24. Without them, 24 and 102 turn into the
// graveyard, 7, while 90, 98, 101 and 103 show no label and drop the click.
INSTANTIATE_TEST_SUITE_P(
    Town, ChurchRule,
    ::testing::Values(ChurchCase{true, 24, "a church", 24}, ChurchCase{true, 90, "a church", 24},
                      ChurchCase{true, 98, "a church", 24}, ChurchCase{true, 101, "a church", 24},
                      ChurchCase{true, 102, "a church", 24}, ChurchCase{true, 103, "a church", 24},
                      ChurchCase{false, 24, "a graveyard", 7},
                      ChurchCase{false, 102, "a graveyard", 7}, ChurchCase{false, 90, nullptr, -1},
                      ChurchCase{false, 98, nullptr, -1}, ChurchCase{false, 101, nullptr, -1},
                      ChurchCase{false, 103, nullptr, -1}),
    [](const auto& info) {
        // GoogleTest accepts only letters, digits and underscores here and needs each name to be
        // unique. Setting plus spot gives that, as in "WithoutChristian102".
        return std::string(info.param.christian ? "With" : "Without") + "Christian" +
               std::to_string(info.param.spot);
    });

TEST_F(BritishTown, WithoutChristianWordsAWrongClickOnTheChurchsPlaceSaysGraveyard) {
    openTown(false);
    press(TopicPage::ButtonQuiz);
    ask(11);  // a van
    // The click on 24 is first turned into 7. As 7 is no van the answer is wrong, and the naming
    // that follows after the pause uses 7 as well.
    answerQuiz(24);
    EXPECT_EQ(probe(page()).ClickedHotSpot(), 7);
    EXPECT_EQ(sounds(), QStringList{QStringLiteral("gen001.wav")});
    advance(600);
    EXPECT_EQ(sounds(), QStringList{town(7)});
}

TEST_F(BritishTown, WheelsAnswerForTheirVehicleAndThePetrolPumpForTheStation) {
    openTown(true);
    // The rule has a direction, so the order of the pair matters: asked 4, a click on 15 is right,
    // but asked 15, a click on 4 is wrong. Spot 87 answers for 10 and 23, yet not for the other
    // vehicles 11 and 12.
    const struct {
        int asked, clicked;
        bool right;
    } cases[] = {{10, 23, true}, {10, 87, true}, {10, 29, true}, {23, 87, true},  {23, 95, true},
                 {12, 93, true}, {13, 91, true}, {19, 97, true}, {11, 87, false}, {12, 87, false},
                 {4, 15, true},  {4, 82, true},  {15, 4, false}, {7, 45, true},   {7, 24, false},
                 {24, 7, false}, {8, 61, true},  {25, 99, true}, {0, 40, true},   {14, 81, true}};
    for (const auto& c : cases)
        EXPECT_EQ(page().rules().accepts(page(), c.asked, c.clicked), c.right)
            << "asked " << c.asked << ", clicked " << c.clicked;

    // Asked a van, a click on the lorry's wheel is wrong and is named afterwards.
    press(TopicPage::ButtonQuiz);
    ask(11);
    answerQuiz(87);
    EXPECT_FALSE(probe(page()).AnswerRight());
    sounds();
    advance(600);
    // This spot is not remapped, so the wheel's own recording is played, not that of vehicle 10 or
    // 23, for which it would be a right answer.
    EXPECT_EQ(sounds(), QStringList{town(87)});
}

TEST_F(BritishTown, ThePathAndTheWallsSpeakButAnswerNothing) {
    openTown(true);
    // Eleven spots in all: 27, 28 and 31 to 39. Number 29 is left out because it is the lorry's
    // cab, which does answer a question.
    std::vector<int> spots{27, 28};
    for (int h = 31; h <= 39; ++h) spots.push_back(h);
    for (int h : spots) {
        SCOPED_TRACE(h);
        moveTo(h);
        advance(300);
        ASSERT_TRUE(page().wordLabel().visible());
        EXPECT_EQ(page().wordLabel().caption(),
                  h == 27 ? QStringLiteral(" a path ") : QStringLiteral(" a wall "));
        clickOn(h);
        advance(20);
        EXPECT_EQ(sounds(), QStringList{town(h)});
        // Leaves the spot before the next round. The walls share one caption, so a label still
        // standing from the last wall would pass for the new one.
        moveToBackground();
        // Runs through all 27 items, 0 to 26, so no question can be answered with a path or a
        // wall.
        for (int item = 0; item < 27; ++item) EXPECT_FALSE(page().rules().accepts(page(), item, h));
    }
    // No other number names anything: the word stays as it was.
    probe(page()).CurrentWord() = QStringLiteral("before");
    // 100 and 104 lie just outside the church spots 101 to 103, and -1 lies below the valid
    // numbers. WordList() must leave the current word alone for them, which the marker text makes
    // visible.
    for (int index : {100, 104, -1}) {
        page().WordList(index);
        EXPECT_EQ(page().currentWord(), QStringLiteral("before"));
    }
}

// The pools and the Test's length by ChristianWords.
TEST_F(BritishTown, ThePoolsLeaveTheChurchOutWithoutChristianWords) {
    // The Quiz draws on items 0 to 26, which makes 27. Writing starts at 1 and so has 26. Leaving
    // out the church takes one from each, and the Test is as long as the Quiz pool is large.
    const struct {
        bool christian;
        int quiz, writing, test;
    } cases[] = {{true, 27, 26, 27}, {false, 26, 25, 26}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.christian);
        openTown(c.christian);
        const TopicRules& r = page().rules();
        EXPECT_EQ(r.quizPool(page()).askable(), c.quiz);
        EXPECT_EQ(r.writingPool(page()).askable(), c.writing);
        EXPECT_EQ(r.testSize(page()), c.test);
        EXPECT_EQ(r.writingPool(page()).first, 1);  // the street is never written
        EXPECT_EQ(r.quizPool(page()).isExcluded(24), !c.christian);
        EXPECT_EQ(r.writingPool(page()).isExcluded(24), !c.christian);
    }
}

TEST_F(BritishTown, WithoutChristianWordsTheTestAsksTwentySixItemsNeverTheChurch) {
    openTown(false);
    press(TopicPage::ButtonTest);
    EXPECT_EQ(shared().progress.TestLength[24], 26);
    const std::vector<int> items = playTestWrongAt({});
    const std::set<int> distinct(items.begin(), items.end());
    // 26 questions with 26 different items means that none is repeated; together with the next
    // check, the church is the one left out.
    EXPECT_EQ(distinct.size(), 26u);
    EXPECT_EQ(distinct.count(24), 0u);
    ASSERT_TRUE(testBox().visible());
    EXPECT_EQ(testBox().Label1->caption(), QStringLiteral("You scored 26 out of 26."));
}

TEST_F(BritishTown, WithChristianWordsTheTestAsksAllTwentySevenAndReviewsTheFireEngineHigher) {
    openTown(true);
    press(TopicPage::ButtonTest);
    EXPECT_EQ(shared().progress.TestLength[24], 27);
    // The fire-engine first, then the van, both answered wrong.
    auto& order = activity().QuestionOrder;
    // Swapping keeps every item in the order exactly once, which the count of 27 below relies on.
    // The second search runs over the whole order again, as the first swap may have moved 11; it
    // cannot disturb slot 0, which now holds 12.
    std::iter_swap(order.begin(), std::find(order.begin(), order.end(), 12));
    std::iter_swap(order.begin() + 1, std::find(order.begin(), order.end(), 11));
    const std::vector<int> items = playTestWrongAt({0, 1});
    EXPECT_EQ(std::set<int>(items.begin(), items.end()).size(), 27u);
    ASSERT_TRUE(testBox().visible());
    EXPECT_EQ(testBox().Label1->caption(), QStringLiteral("You scored 25 out of 27."));

    press(testBox().ComYes);
    // The review goes through the wrong answers in the order they were asked, so 12 comes before
    // 11.
    EXPECT_EQ(page().reviewItem(), 12);
    // A smaller top is higher on the page: 4605 for the fire-engine against 7905 for the van.
    EXPECT_EQ(reviewBox().top(), boxTop(4605));
    press(reviewBox().Command1);  // "Next"
    EXPECT_EQ(page().reviewItem(), 11);
    EXPECT_EQ(reviewBox().top(), boxTop(7905));
    press(reviewBox().Command3);
}

TEST_F(BritishTown, TheQuizMemoryClearsOnceEveryAskableItemHasBeenAsked) {
    const struct {
        bool christian;
        size_t askable;
    } cases[] = {{true, 27}, {false, 26}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.christian);
        openTown(c.christian);
        press(TopicPage::ButtonQuiz);
        std::vector<int> all;
        // Three games of ten make 30 questions, more than either pool holds, so the memory has to
        // clear during the third game.
        for (int game = 0; game < 3; ++game) {
            const std::vector<int> items = playRightGame();
            all.insert(all.end(), items.begin(), items.end());
            advance(20);
            if (game < 2) press(quizBox().ComAgain);
        }
        press(quizBox().ComOK);
        // Only the first `askable` answers have to differ; repeats are allowed after that. With 27
        // askable, 3 questions fall after the clearing, with 26 there are 4, and the used count
        // must match.
        const std::set<int> first(all.begin(), all.begin() + static_cast<long>(c.askable));
        EXPECT_EQ(first.size(), c.askable);
        EXPECT_EQ(std::set<int>(all.begin(), all.end()).count(24), c.christian ? 1u : 0u);
        // The rest of the third game comes from the cleared memory.
        EXPECT_EQ(probe(page()).QuizUsed().count, static_cast<int>(30 - c.askable));
    }
}

TEST_F(BritishTown, AWholeQuizInBritishEnglish) {
    openTown(true);
    press(TopicPage::ButtonQuiz);
    EXPECT_EQ(page().wordLabel().top(), 8640);
    QStringList praise;
    for (int q = 0; q < 10; ++q) {
        const int item = asked();
        // The caption is checked at 500 and the spoken question 20 later. The number is padded to
        // two digits, so item 7 asks with Town\Town307.wav.
        advance(500);
        EXPECT_EQ(page().wordLabel().caption(), QStringLiteral("  Find ") +
                                                    townDefinition().WordTable[size_t(item)].word +
                                                    QStringLiteral(".  "));
        advance(20);
        EXPECT_EQ(
            sounds(),
            QStringList{QStringLiteral("Town\\Town3%1.wav").arg(item, 2, 10, QLatin1Char('0'))});
        advance(100);
        clickOn(rightSpots(item).front());
        advance(100);
        // The question's sound was already taken above, so just the praise for this answer is
        // collected.
        praise << sounds();
        if (q < 9) press(quizBox().Command1);
    }
    // Ten first-attempt answers run through gen101.wav to gen110.wav, one step per question, at 3
    // points each.
    QStringList want;
    for (int n = 1; n <= 10; ++n)
        want << QStringLiteral("gen1%1.wav").arg(n, 2, 10, QLatin1Char('0'));
    EXPECT_EQ(praise, want);
    EXPECT_EQ(quizBox().Label1->caption(), QStringLiteral("You scored 30 out of 30."));
    EXPECT_EQ(shared().progress.BestQuizScore[24], 30);
    press(quizBox().ComOK);
    EXPECT_EQ(page().mode(), TopicPage::Idle);
}

TEST_F(AmericanTown, AWholeQuizInAmericanEnglish) {
    openTown(true);
    press(TopicPage::ButtonQuiz);
    // A second-attempt answer on the first question, then first-attempt answers.
    QStringList praise;
    for (int q = 0; q < 10; ++q) {
        const int item = asked();
        advance(500);
        // The words come from the British definition although the twin is open: its table holds
        // both varieties, and an empty American entry means the British word serves for both.
        const ItemWord& w = townDefinition().WordTable[size_t(item)];
        EXPECT_EQ(page().wordLabel().caption(), QStringLiteral("  Find ") +
                                                    (w.american.isEmpty() ? w.word : w.american) +
                                                    QStringLiteral(".  "));
        advance(20);
        EXPECT_EQ(
            sounds(),
            QStringList{QStringLiteral("US:Town\\Town3%1.wav").arg(item, 2, 10, QLatin1Char('0'))});
        // The first question is spoiled on purpose, then answered at the second attempt. The
        // sounds of the wrong answer and the retry are dropped, so `praise` still gets one entry
        // per question.
        if (q == 0) {
            answerQuiz(wrongSpot(item));
            press(quizBox().Command1);  // "Try Again"
            advance(620);
            sounds();
        } else {
            advance(100);
        }
        clickOn(rightSpots(item).front());
        advance(100);
        praise << sounds();
        if (q < 9) press(quizBox().Command1);
    }
    QStringList want{QStringLiteral("US:gen207a.wav")};
    // The number is the running score divided by 3 and rounded down. The first question brings 2
    // points and each later one 3, so n = 1 gives 5 / 3 = 1 and gen101a, and n = 9 gives 29 / 3 =
    // 9 and gen109a.
    for (int n = 1; n <= 9; ++n)
        want << QStringLiteral("US:gen1%1a.wav").arg((2 + 3 * n) / 3, 2, 10, QLatin1Char('0'));
    EXPECT_EQ(praise, want);
    EXPECT_EQ(quizBox().Label1->caption(), QStringLiteral("You scored 29 out of 30."));
    press(quizBox().ComOK);
}

TEST_F(BritishTown, ArrowSevenMovesWithItsOwnPictureWithoutChristianWords) {
    useGeneratedPictures();
    openTown(true);
    PictureBox* a = probe(page()).Arrow()[7];
    EXPECT_EQ(a->left(), 1710);
    EXPECT_EQ(a->top(), 4320);
    // Kept as an image of its own, so that it is still there to compare with once the page has
    // been reopened.
    const QImage designed = a->picture().toImage();
    EXPECT_EQ(page().scene().picture().toImage().convertToFormat(QImage::Format_RGB32),
              generated(QStringLiteral("Town/Background.bmp")));

    openTown(false);
    // Fetched again, because the earlier pointer belongs to the page as it was before reopening.
    a = probe(page()).Arrow()[7];
    EXPECT_EQ(a->left(), 405);
    EXPECT_EQ(a->top(), 2985);
    EXPECT_EQ(a->picture().toImage().convertToFormat(QImage::Format_RGB32),
              generated(QStringLiteral("Town/Arrow7.bmp")));
    // Guards against a page that moves the arrow but keeps the picture designed for the old place.
    EXPECT_NE(a->picture().toImage(), designed);
    EXPECT_EQ(page().scene().picture().toImage().convertToFormat(QImage::Format_RGB32),
              generated(QStringLiteral("Town/Background_A.bmp")));
}

TEST_F(AmericanTown, TheTwinHasItsOwnCaptionScenesAndWordsAndLeavesArrowSevenAlone) {
    useGeneratedPictures();
    for (bool christian : {true, false}) {
        SCOPED_TRACE(christian);
        openTown(christian);
        EXPECT_EQ(page().caption(), QStringLiteral("Tamberlin - Downtown"));
        EXPECT_EQ(page().definition().Folder, QStringLiteral("Town"));
        // The same place under both settings, unlike the British page, where the arrow moves to
        // 405, 2985. On the twin only the scene follows the setting.
        EXPECT_EQ(probe(page()).Arrow()[7]->left(), 1710);
        EXPECT_EQ(probe(page()).Arrow()[7]->top(), 4320);
        EXPECT_EQ(page().scene().picture().toImage().convertToFormat(QImage::Format_RGB32),
                  generated(christian ? QStringLiteral("Town/Background_USA.bmp")
                                      : QStringLiteral("Town/Background_USA_A.bmp")));
    }
    moveTo(29);  // the lorry's cab
    advance(300);
    EXPECT_EQ(page().wordLabel().caption(), QStringLiteral(" a truck "));
    clickOn(29);
    advance(20);
    // The same file name as on the British page, Town1 followed by the hot spot number 29, but
    // with the US: mark in front.
    EXPECT_EQ(sounds(), QStringList{QStringLiteral("US:Town\\Town129.wav")});
}

TEST_F(BritishTown, TheBritishPageKeepsItsCaptionAndWords) {
    openTown(true);
    EXPECT_EQ(page().caption(), QStringLiteral("Tamberlin - In Town"));
    moveTo(29);
    advance(300);
    EXPECT_EQ(page().wordLabel().caption(), QStringLiteral(" a lorry "));
    clickOn(29);
    advance(20);
    EXPECT_EQ(sounds(), QStringList{QStringLiteral("Town\\Town129.wav")});
}

// The sentences: the American ones on the twin, the chatting pair without Christian words.
TEST_F(BritishTown, SentenceSevenFollowsChristianWords) {
    for (bool christian : {true, false}) {
        openTown(christian);
        // Loads the table directly, without going through the Sentences button. The result lands
        // in the shared state, which is why it is read from there.
        page().sentencesActivity().LoadSentences();
        const SentenceTable& t = shared().sentences;
        EXPECT_EQ(t.SentenceCount, 8);
        EXPECT_EQ(t.SentenceStatements[7], christian ? QStringLiteral("They're going to church.")
                                                     : QStringLiteral("They're chatting."));
        EXPECT_EQ(t.SentenceQuestions[7], christian ? QStringLiteral("Who's going to church?")
                                                    : QStringLiteral("Who's chatting?"));
        // A sentence that has nothing to do with the church, to show that the setting leaves the
        // others as they are.
        EXPECT_EQ(t.SentenceStatements[4], QStringLiteral("They're crossing the road."));
    }
}

TEST_F(AmericanTown, TheTwinsSentencesAreTheAmericanOnesFromTheTownFolder) {
    openTown(false);
    press(TopicPage::ButtonSentences);
    const SentenceTable& t = shared().sentences;
    // The twin's page is named Town_USA but takes its sentences from the Town folder.
    EXPECT_EQ(t.TopicFolder, QStringLiteral("Town"));
    EXPECT_EQ(t.SentenceStatements[0], QStringLiteral("She's pushing a baby buggy."));
    EXPECT_EQ(t.SentenceQuestions[4], QStringLiteral("Who's crossing the street?"));
    EXPECT_EQ(t.SentenceStatements[6], QStringLiteral("He's filling up with gas."));
    EXPECT_EQ(t.SentenceStatements[7], QStringLiteral("They're chatting."));
    EXPECT_EQ(t.SentenceStatements[1], QStringLiteral("They're carrying shopping bags."));
    // Hiding the sentence page is what ends the activity; advancing by 0 lets work that is already
    // due run, and the topic page is then idle again.
    dialogs_.sentencePage().hide();
    advance(0);
    EXPECT_EQ(page().mode(), TopicPage::Idle);
}

namespace {

// The whole program, from the menu.
class TownFromTheMenu : public ::testing::Test {
  protected:
    void start(TestApp& t) {
        t.app().Main();
        // 7610 in all. The clock has to run through the opening before the button on the titles
        // can be clicked to reach the menu.
        t.advance(20 + 3850 + 4 * 935);
        t.app().titles().Command1->click();
        t.advance(20);
        // Empties the record, so that the test finds only what the opened page plays.
        t.takeSounds();
    }
    static void clickTitle(TestApp& t) {
        QTest::mouseClick(t.app().menu().PageSelector[24]->widget(), Qt::LeftButton);
    }
};

}  // namespace

TEST_F(TownFromTheMenu, TitleTwentyFourOpensTheTownByTheEnglishVariety) {
    const struct {
        bool us;
        const char* page;
        int variant;
        const char* sound;
    } cases[] = {{false, "Town", 2, "Town\\Town001.wav"},
                 {true, "Town_USA", 1, "US:Town\\Town001.wav"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.page);
        Settings s = TestApp::defaultSettings();
        s.USEnglish = c.us;
        TestApp t(true, s);
        start(t);
        clickTitle(t);
        TopicPage* page = t.app().pages().page();
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->definition().PageName, QString::fromLatin1(c.page));
        EXPECT_EQ(t.shared().run.FeedbackVariant, c.variant);
        EXPECT_EQ(t.shared().run.CurrentTopic, 24);
        // Checked before the clock moves: the opening sound starts with the click itself, whereas
        // the page enters Words mode only after a further 20.
        EXPECT_EQ(t.takeSounds(), QStringList{QString::fromLatin1(c.sound)});
        t.advance(20);
        EXPECT_EQ(page->mode(), TopicPage::Words);
        EXPECT_FALSE(page->scene().picture().isNull());
    }
}

TEST_F(BritishTown, AWholeWritingGameNeverAsksTheStreetAndLeadsWithThatsOrTheyre) {
    openTown(true);
    startWriting();
    for (int w = 0; w < 10; ++w) {
        const int item = page().askedItem();
        SCOPED_TRACE(item);
        EXPECT_NE(item, 0);
        // These two items take "They're" and gen202.wav; the others take "That's" and gen201.wav.
        const bool theyre = item == 16 || item == 25;
        EXPECT_EQ(sounds(), QStringList{theyre ? QStringLiteral("gen202.wav")
                                               : QStringLiteral("gen201.wav")});
        EXPECT_EQ(writer().Label1->caption(),
                  (theyre ? QStringLiteral("They're ") : QStringLiteral("That's ")) +
                      probe(page()).WritingPrefix());
        // The table word is split between label and field. For item 12 the label ends in "a " and
        // "fire-engine" is to be written; joined, they must give the table entry back.
        EXPECT_EQ(probe(page()).WritingPrefix() + activity().WritingWord,
                  townDefinition().WordTable[size_t(item)].word);
        EXPECT_EQ(activity().WriterSoundPrefix, QStringLiteral("Town\\Town1"));
        write(activity().WritingWord);
        advance(600);
        // The order counts: first the response to the right answer, then the word itself, whose
        // name is the sound prefix plus the two-digit item.
        EXPECT_EQ(
            sounds(),
            (QStringList{QStringLiteral("gen002.wav"),
                         QStringLiteral("Town\\Town1%1.wav").arg(item, 2, 10, QLatin1Char('0'))}));
        if (w < 9) {
            press(writer().Command1);
            advance(500);
        }
    }
    ASSERT_TRUE(writingScore().visible());
    EXPECT_EQ(writingScore().Label1->caption(), QStringLiteral("You scored 30 out of 30."));
    EXPECT_EQ(shared().progress.BestWritingScore[24], 30);
    press(writingScore().ComOK);
    EXPECT_EQ(page().mode(), TopicPage::Idle);
}

TEST_F(BritishTown, AFireTenderIsTakenForTheFireEngine) {
    openTown(true);
    // Set before the game starts, because the first word is already chosen when the writer opens.
    nextWordIs(12);
    startWriting();
    EXPECT_EQ(writer().Label1->caption(), QStringLiteral("That's a "));
    EXPECT_EQ(activity().WritingWord, QStringLiteral("fire-engine"));
    write(QStringLiteral("fire-tender"));
    // The accepted alternative is replaced in the field by the expected word and still earns the
    // full 3 points.
    EXPECT_EQ(field(), QStringLiteral("fire-engine"));
    EXPECT_EQ(activity().ActivityScore, 3);
    press(writer().Command2);  // "End"
}

TEST_F(BritishTown, TheWritingMemoryClearsOnceEveryAskableWordHasBeenWritten) {
    const struct {
        bool christian;
        size_t askable;
    } cases[] = {{true, 26}, {false, 25}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.christian);
        openTown(c.christian);
        std::vector<int> all;
        startWriting();
        for (int game = 0; game < 3; ++game) {
            // 30 words over three games against a pool of 26 or 25, so 4 or 5 of them are written
            // after the memory has cleared.
            for (int w = 0; w < 10; ++w) all.push_back(writeRightAndGoOn());
            advance(20);
            press(game < 2 ? writingScore().ComAgain : writingScore().ComOK);
        }
        const std::set<int> first(all.begin(), all.begin() + static_cast<long>(c.askable));
        EXPECT_EQ(first.size(), c.askable);
        const std::set<int> every(all.begin(), all.end());
        EXPECT_EQ(every.count(0), 0u);
        EXPECT_EQ(every.count(24), c.christian ? 1u : 0u);
        EXPECT_EQ(probe(page()).WritingUsed().count, static_cast<int>(30 - c.askable));
    }
}

TEST_F(AmericanTown, WritingTakesTheAmericanWordsAndLeadSounds) {
    openTown(true);
    // The cases cover the ways a label can end: "a", "an", "the", and no article at all after
    // "They're".
    const struct {
        int item;
        const char* label;
        const char* word;
        const char* sound;
    } cases[] = {{10, "That's a ", "truck", "US:gen201a.wav"},
                 {16, "They're ", "traffic lights", "US:gen202a.wav"},
                 {1, "That's an ", "apartment building", "US:gen201a.wav"},
                 {8, "That's the ", "sidewalk", "US:gen201a.wav"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item);
        nextWordIs(c.item);
        startWriting();
        EXPECT_EQ(writer().Label1->caption(), QString::fromUtf8(c.label));
        EXPECT_EQ(activity().WritingWord, QString::fromUtf8(c.word));
        EXPECT_EQ(sounds(), QStringList{QString::fromUtf8(c.sound)});
        write(activity().WritingWord);
        advance(600);
        // The lead sounds above end in "a", as in gen201a.wav, but gen002.wav has only the US:
        // mark.
        EXPECT_EQ(
            sounds(),
            (QStringList{
                QStringLiteral("US:gen002.wav"),
                QStringLiteral("US:Town\\Town1%1.wav").arg(c.item, 2, 10, QLatin1Char('0'))}));
        // Ends the game after one word, so that the next round can start a new one with its own
        // chosen item.
        press(writer().Command2);  // "End"
    }
}
