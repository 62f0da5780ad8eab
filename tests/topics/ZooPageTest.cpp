/*
 * Drives the zoo page the way a learner would and checks what it shows, plays and scores: hovering
 * and clicking, the quiz, the test, writing and the sentences. The fixture opens the page, and
 * time passes through advance(), so delays can be checked to the millisecond. The tests rely on
 * sounds() handing over only what was played since its last call. Where the order of questions
 * matters, the next item is fixed before the exercise starts.
 */
#include <QImage>
#include <set>

#include "engine/SentencePage.h"
#include "engine/SentencesActivity.h"
#include "platform/NativePath.h"
#include "support/TopicActivityFixture.h"
#include "topics/outandabout/zoo/Zoo.h"

using namespace tam;
using namespace tam::test;

namespace {

// Index of this topic in the shared progress tables, such as ListenedWords and TestLength.
constexpr int kTopic = 27;

class ZooPage : public TopicActivityFixture {
  protected:
    explicit ZooPage(bool usEnglish = false) : TopicActivityFixture(usEnglish) {}
    void SetUp() override {
        // The pictures are set up before the page opens; the scene test later compares the page
        // with the generated Background.bmp.
        useGeneratedPictures();
        open(zooDefinition());
    }

    // Answers the word asked right, then goes on as the learner would; the item asked.
    int writeRightAndGoOn() {
        // Read before answering, because going on moves to another item.
        const int item = asked();
        write(activity().WritingWord);
        // QuestionIndex counts from 0: at 0 to 8 another word follows, at 9 the game of ten is
        // over and there is no "Next" to press.
        if (activity().QuestionIndex < 9) {
            press(writer().Command1);  // "Next"
            advance(500);
        } else {
            advance(600);  // the tenth word closes its box by itself
        }
        return item;
    }
};

// The same page and set-up in American English, for words, sounds and sentences that differ
// between the varieties.
class AmericanZooPage : public ZooPage {
  protected:
    AmericanZooPage() : ZooPage(true) {}
};

}  // namespace

TEST_F(ZooPage, TheSceneIsTheGeneratedZooWithAnOutlineForEveryItem) {
    EXPECT_EQ(page().caption(), QStringLiteral("Tamberlin - The Zoo"));
    const QImage scene(
        nativePath(shared().paths.PicturePath + QStringLiteral("Zoo\\Background.bmp")));
    ASSERT_FALSE(scene.isNull());
    // QImage equality also compares the pixel format, so both sides are brought to RGB32 first;
    // otherwise equal pictures could differ.
    EXPECT_EQ(page().scene().picture().toImage().convertToFormat(QImage::Format_RGB32),
              scene.convertToFormat(QImage::Format_RGB32));
    for (int i = 0; i < 26; ++i) {
        SCOPED_TRACE(i);
        // Items here are marked by an outline, so the arrow slot of each one stays null.
        EXPECT_EQ(probe(page()).Arrow()[static_cast<size_t>(i)], nullptr);
        const Shape* s = probe(page()).Shape2()[static_cast<size_t>(i)];
        // ASSERT rather than EXPECT, since the lines below dereference the shape.
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->kind(), Shape::Kind::RoundedRectangle);
        EXPECT_EQ(s->borderColor(), QColor(255, 0, 0));
        EXPECT_EQ(s->borderWidth(), 4);
        EXPECT_FALSE(s->visible());
        EXPECT_EQ(rightSpots(i), std::vector<int>{i});  // no aliases, no other accepted click
    }
}

namespace {

using ZooWords = WordCases<ZooPage>;

}  // namespace

TEST_P(ZooWords, HoverShowsTheWordAndAClickSaysIt) {
    const WordCase& c = GetParam();
    moveTo(c.spot);
    advance(300);
    ASSERT_TRUE(page().wordLabel().visible());
    EXPECT_EQ(page().wordLabel().caption(), QString::fromUtf8(c.label));
    clickOn(c.spot);
    advance(20);
    // sounds() is first read here, after the click, so the single entry also shows that hovering
    // alone played nothing.
    EXPECT_EQ(sounds(), QStringList{wordSound(c.spot)});
    EXPECT_TRUE(shared().progress.ListenedWords[kTopic]);
}

// Each case gives the American flag, the spot and the label with its surrounding blanks. Spots 13
// and 18 appear in both varieties because their words differ; the others cover "a", "an" and
// "the".
INSTANTIATE_TEST_SUITE_P(
    BothVarieties, ZooWords,
    ::testing::Values(WordCase{false, 13, " a rhinoceros "},
                      WordCase{false, 18, " a hippopotamus "}, WordCase{false, 7, " an elephant "},
                      WordCase{false, 25, " the entrance "}, WordCase{false, 0, " a giraffe "},
                      WordCase{true, 13, " a rhino "}, WordCase{true, 18, " a hippo "},
                      WordCase{true, 14, " a polar bear "}, WordCase{true, 22, " an ostrich "}),
    ByVarietyAndSpot());

TEST_F(ZooPage, WordListLeavesTheCurrentWordForAnyOtherNumber) {
    page().WordList(4);
    EXPECT_EQ(page().currentWord(), QStringLiteral("a crocodile"));
    // Items run from 0 to 25: 26 is the first number past the end, 40 lies well beyond it and -1
    // below the start.
    for (int other : {26, 40, -1}) {
        page().WordList(other);
        EXPECT_EQ(page().currentWord(), QStringLiteral("a crocodile")) << other;
    }
}

TEST_F(AmericanZooPage, TheQuizAsksForTheRhinoAndTakesOnlyItsOwnHotSpot) {
    // Must come before the quiz button, as the quiz chooses its first question when it starts.
    nextQuestionIs(13);
    press(TopicPage::ButtonQuiz);
    ASSERT_EQ(asked(), 13);
    advance(620);
    EXPECT_EQ(page().wordLabel().caption(), QStringLiteral("  Find a rhino.  "));
    EXPECT_EQ(page().wordLabel().top(), 8610);
    EXPECT_TRUE(sounds().contains(promptSound(13)));
    EXPECT_EQ(promptSound(13), QStringLiteral("US:Zoo\\Zoo313.wav"));

    // The hippo next to it is wrong, and named 600 ms later.
    clickOn(18);
    advance(100);
    EXPECT_EQ(sounds(), QStringList{QStringLiteral("US:gen001.wav")});
    EXPECT_EQ(quizBox().Label1->caption(), QStringLiteral("Wrong !"));
    // Counted from the click, the wrong sound comes at 100 ms, so this stops at 699 ms, one short
    // of the naming at 700.
    advance(599);
    EXPECT_TRUE(sounds().isEmpty());
    advance(1);  // 600 ms after the wrong sound
    EXPECT_EQ(sounds(), QStringList{wordSound(18)});
    press(quizBox().Command1);  // "Again"
    answerQuiz(13);
    EXPECT_EQ(quizBox().Label1->caption(), QStringLiteral("Correct !"));
}

TEST_F(ZooPage, TheQuizMemoryClearsOnceAllTwentySixHaveBeenAsked) {
    std::vector<int> all;
    for (int game = 0; game < 3; ++game) {
        press(TopicPage::ButtonQuiz);
        for (int q = 0; q < 10; ++q) {
            all.push_back(asked());
            answerQuizRight();
            if (q < 9) press(quizBox().Command1);  // "Next"
        }
        // Ten questions answered right at the first attempt earn three points each.
        EXPECT_EQ(quizBox().Label1->caption(), QStringLiteral("You scored 30 out of 30."));
        press(quizBox().ComOK);
    }
    // Three games ask 30 questions. The first 26 must all differ; then the memory clears and the
    // remaining 30 - 26 = 4 are the ones it holds.
    EXPECT_EQ(std::set<int>(all.begin(), all.begin() + 26).size(), 26u);
    EXPECT_EQ(probe(page()).QuizUsed().count, 4);
}

TEST_F(ZooPage, TheTestAsksAllTwentySixAndReviewsTheEntranceHigher) {
    press(TopicPage::ButtonTest);
    EXPECT_EQ(shared().progress.TestLength[kTopic], 26);
    // The listed items are answered wrong, which leaves 26 - 2 = 24 right.
    const std::vector<int> items = playTest({25, 7});
    EXPECT_EQ(std::set<int>(items.begin(), items.end()).size(), 26u);
    ASSERT_TRUE(testBox().visible());
    EXPECT_EQ(testBox().Label1->caption(), QStringLiteral("You scored 24 out of 26."));

    // Throws away the sounds of the test, so that the review's first check sees only its own.
    sounds();
    press(testBox().ComYes);
    std::map<int, int> tops = reviewTops([&](int item) {
        EXPECT_EQ(sounds(), QStringList{wordSound(item)});
        EXPECT_TRUE(page().markerVisible(item));
    });
    // Checked before the lookups below, since operator[] on a map would add a missing item with
    // the value 0. Two entries also mean that only the missed items were reviewed.
    ASSERT_EQ(tops.size(), 2u);
    EXPECT_EQ(tops[25], boxTop(5205));
    EXPECT_EQ(tops[7], boxTop(7905));
}

TEST_F(ZooPage, AWholeTestRightIsTwentySixOutOfTwentySix) {
    press(TopicPage::ButtonTest);
    playTest({});
    ASSERT_TRUE(testBox().visible());
    EXPECT_EQ(testBox().Label1->caption(), QStringLiteral("You scored 26 out of 26."));
}

TEST_F(ZooPage, AnAlligatorIsTakenForTheCrocodile) {
    nextWordIs(4);
    startWriting();
    EXPECT_EQ(activity().WritingWord, QStringLiteral("crocodile"));
    write(QStringLiteral("alligator"));
    // The accepted word is replaced in the field by the one asked for, and still earns the three
    // points.
    EXPECT_EQ(field(), QStringLiteral("crocodile"));
    EXPECT_EQ(activity().ActivityScore, 3);
    press(writer().Command2);  // "End"
}

TEST_F(ZooPage, TheWritingMemoryClearsOnceAllTwentySixHaveBeenWritten) {
    std::vector<int> all;
    startWriting();
    for (int game = 0; game < 3; ++game) {
        for (int w = 0; w < 10; ++w) all.push_back(writeRightAndGoOn());
        advance(20);
        ASSERT_TRUE(writingScore().visible());
        // "Again" starts the next game without a new startWriting(), so the memory of used words
        // carries on; "OK" after the third returns the page to Idle.
        press(game < 2 ? writingScore().ComAgain : writingScore().ComOK);
    }
    EXPECT_EQ(std::set<int>(all.begin(), all.begin() + 26).size(), 26u);
    // As in the quiz, 30 words written less the 26 before the memory clears leaves 4.
    EXPECT_EQ(probe(page()).WritingUsed().count, 4);
    EXPECT_EQ(page().mode(), TopicPage::Idle);
}

TEST_F(AmericanZooPage, TheSentencesTellOfPolkaDotsInAmericanEnglish) {
    press(TopicPage::ButtonSentences);
    const SentenceTable& t = shared().sentences;
    EXPECT_EQ(t.SentenceCount, 8);
    EXPECT_EQ(t.TopicFolder, QStringLiteral("Zoo"));
    EXPECT_EQ(t.SentenceStatements[6], QStringLiteral("The leopard has polka dots."));
    EXPECT_EQ(t.SentenceQuestions[6], QStringLiteral("Which animal has polka dots?"));
    EXPECT_EQ(t.SentenceStatements[0], QStringLiteral("The monkey's got a long tail."));
    EXPECT_EQ(t.SentenceQuestions[7], QStringLiteral("Which animal has a long neck?"));
}

TEST_F(ZooPage, TheBritishLeopardHasSpots) {
    // Loads the table directly, without entering the exercise; the American test gets there
    // through the button.
    page().sentencesActivity().LoadSentences();
    EXPECT_EQ(shared().sentences.SentenceStatements[6], QStringLiteral("The leopard has spots."));
    EXPECT_EQ(shared().sentences.SentenceQuestions[5], QStringLiteral("Which animal has stripes?"));
}
