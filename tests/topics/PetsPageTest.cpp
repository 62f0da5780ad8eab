/*
 * Drives the page opened from petsDefinition() with simulated pointer moves, clicks and button
 * presses, and compares what it shows, plays and scores with fixed expectations. SetUp opens a
 * page for each test, and the American fixture differs just in the flag it hands to its base.
 * Results are read from the page itself and from the shared progress, activity and sentence
 * records that the activities fill in. Time moves on through advance(), so the delays before
 * labels and sounds are stepped through by the tests.
 */
#include <QImage>
#include <set>

#include "engine/SentencesActivity.h"
#include "platform/NativePath.h"
#include "support/TopicActivityFixture.h"
#include "topics/home/pets/Pets.h"

using namespace tam;
using namespace tam::test;

namespace {

// Index of this topic in the shared progress arrays, such as ListenedWords and TestLength.
constexpr int kTopic = 6;
constexpr int kItems = 21;

class PetsPage : public TopicActivityFixture {
  protected:
    explicit PetsPage(bool usEnglish = false) : TopicActivityFixture(usEnglish) {}
    void SetUp() override {
        // Comes before open() so that the page finds the generated pictures when it loads its
        // scene.
        useGeneratedPictures();
        open(petsDefinition());
    }

    // A whole Test; the items in `wrong` are answered wrong. The items asked.
};

class AmericanPetsPage : public PetsPage {
  protected:
    AmericanPetsPage() : PetsPage(true) {}
};

}  // namespace

TEST_F(PetsPage, TheSceneIsTheGeneratedGardenWithABlackOutlineForEveryAnimal) {
    EXPECT_EQ(page().caption(), QStringLiteral("Tamberlin - Pets"));
    const QImage scene(
        nativePath(shared().paths.PicturePath + QStringLiteral("Pets\\Background.bmp")));
    // Stops here if the file did not load, since two null images would compare equal and the next
    // check would pass on nothing.
    ASSERT_FALSE(scene.isNull());
    // Both sides are brought to one pixel format because QImage counts images of different formats
    // as unequal, even when their colours agree.
    EXPECT_EQ(page().scene().picture().toImage().convertToFormat(QImage::Format_RGB32),
              scene.convertToFormat(QImage::Format_RGB32));
    for (int i = 0; i < kItems; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(probe(page()).Arrow()[static_cast<size_t>(i)], nullptr);
        const Shape* s = probe(page()).Shape2()[static_cast<size_t>(i)];
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->kind(), Shape::Kind::RoundedRectangle);
        EXPECT_EQ(s->borderColor(), QColor(0, 0, 0));
        EXPECT_EQ(s->borderWidth(), 4);
        EXPECT_FALSE(s->visible());
        EXPECT_EQ(rightSpots(i), std::vector<int>{i});  // no aliases, no other accepted click
    }
    const Shape* horse = probe(page()).Shape2()[5];
    EXPECT_EQ(QRect(horse->left(), horse->top(), horse->width(), horse->height()),
              QRect(3480, 2280, 3555, 3255));
}

namespace {

using PetsWords = WordCases<PetsPage>;

}  // namespace

// The label needs the pointer to rest for 300 ms. sounds() hands over what was played since it was
// last called, so the list holds the click's recording and nothing else.
TEST_P(PetsWords, HoverShowsTheWordAndAClickSaysIt) {
    const WordCase& c = GetParam();
    moveTo(c.spot);
    advance(300);
    ASSERT_TRUE(page().wordLabel().visible());
    EXPECT_EQ(page().wordLabel().caption(), QString::fromUtf8(c.label));
    clickOn(c.spot);
    advance(20);
    EXPECT_EQ(sounds(), QStringList{wordSound(c.spot)});
    EXPECT_TRUE(shared().progress.ListenedWords[kTopic]);
}

// Spots 4 and 17 come up in both varieties, so the same hot spot is seen to change its label:
// budgie to budgerigar, ladybird to ladybug.
INSTANTIATE_TEST_SUITE_P(
    BothVarieties, PetsWords,
    ::testing::Values(WordCase{false, 4, " a budgie "}, WordCase{false, 17, " a ladybird "},
                      WordCase{false, 10, " a guinea pig "}, WordCase{false, 19, " a kitten "},
                      WordCase{false, 14, " a gerbil "}, WordCase{true, 4, " a budgerigar "},
                      WordCase{true, 17, " a ladybug "}, WordCase{true, 20, " a hamster "}),
    ByVarietyAndSpot());

// Items run from 0 to 20, so 21 is the first number past the end; 40 and -1 lie further out on
// either side.
TEST_F(PetsPage, WordListLeavesTheCurrentWordForAnyOtherNumber) {
    page().WordList(12);
    EXPECT_EQ(page().currentWord(), QStringLiteral("a pony"));
    for (int other : {21, 40, -1}) {
        page().WordList(other);
        EXPECT_EQ(page().currentWord(), QStringLiteral("a pony")) << other;
    }
}

namespace {

// An animal asked and its twin beside it (the grown animal and its young, the parrot and
// the budgie).
struct TwinCase {
    int asked;
    int twin;
};

class PetsTwins : public PetsPage, public ::testing::WithParamInterface<TwinCase> {};

}  // namespace

// A wrong answer plays its sound at once and names the clicked animal 600 ms later. "Again" keeps
// the same question open, and the right answer on this second attempt brings 2 points.
TEST_P(PetsTwins, OnlyTheAskedAnimalsOwnHotSpotIsRightNotItsTwins) {
    const TwinCase& c = GetParam();
    nextQuestionIs(c.asked);
    press(TopicPage::ButtonQuiz);
    ASSERT_EQ(asked(), c.asked);
    answerQuiz(c.twin);
    EXPECT_EQ(sounds(), QStringList{QStringLiteral("gen001.wav")});
    EXPECT_EQ(quizBox().Label1->caption(), QStringLiteral("Wrong !"));
    advance(600);
    EXPECT_EQ(sounds(), QStringList{wordSound(c.twin)});  // the twin is named
    press(quizBox().Command1);                            // "Again"
    answerQuiz(c.asked);
    EXPECT_EQ(quizBox().Label1->caption(), QStringLiteral("Correct !"));
    EXPECT_EQ(activity().ActivityScore, 2);
}

INSTANTIATE_TEST_SUITE_P(SideBySide, PetsTwins,
                         ::testing::Values(TwinCase{0, 19}, TwinCase{19, 0}, TwinCase{8, 18},
                                           TwinCase{18, 8}, TwinCase{5, 12}, TwinCase{12, 5},
                                           TwinCase{9, 4}, TwinCase{4, 9}, TwinCase{10, 20},
                                           TwinCase{14, 3}),
                         [](const auto& info) {
                             // Gives names such as "0Not19". GoogleTest wants them unique and made
                             // of letters, digits and underscores.
                             return std::to_string(info.param.asked) + "Not" +
                                    std::to_string(info.param.twin);
                         });

TEST_F(PetsPage, TheThirdMissShowsTheAnimalsOutline) {
    nextQuestionIs(19);
    press(TopicPage::ButtonQuiz);
    for (int attempt = 0; attempt < 3; ++attempt) {
        answerQuiz(0);
        // "Again" follows the first two misses only; the third one is left standing, and that is
        // when the outline appears.
        if (attempt < 2) press(quizBox().Command1);  // "Again"
    }
    EXPECT_TRUE(page().markerVisible(19));
    EXPECT_FALSE(page().markerVisible(0));
}

TEST_F(PetsPage, TheTestAsksAllTwentyOneAndScoresOutOfTwentyOne) {
    press(TopicPage::ButtonTest);
    EXPECT_EQ(shared().progress.TestLength[kTopic], kItems);
    const std::vector<int> items = playTestOnOwnSpots({12});
    // A set drops repeats, so a size of 21 proves that no animal was asked twice. With item 12
    // answered wrong, 20 points remain.
    EXPECT_EQ(std::set<int>(items.begin(), items.end()).size(), size_t(kItems));
    ASSERT_TRUE(testBox().visible());
    EXPECT_EQ(testBox().Label1->caption(), QStringLiteral("You scored 20 out of 21."));
}

TEST_F(PetsPage, NineSentencesOfChildrenAndTheirPets) {
    press(TopicPage::ButtonSentences);
    const SentenceTable& t = shared().sentences;
    EXPECT_EQ(t.SentenceCount, 9);
    EXPECT_EQ(t.TopicFolder, QStringLiteral("Pets"));
    EXPECT_EQ(t.SentenceStatements[0], QStringLiteral("She's got a goldfish."));
    EXPECT_EQ(t.SentenceStatements[1], QStringLiteral("He's got a budgie."));
    EXPECT_EQ(t.SentenceQuestions[1], QStringLiteral("Who's got a budgie?"));
    EXPECT_EQ(t.SentenceQuestions[6], QStringLiteral("Who's got a guinea pig?"));
    EXPECT_EQ(t.SentenceStatements[8], QStringLiteral("He's got a snake."));
}

// Loads the table directly, without opening the Sentences window. Entry 1 takes the American word
// in both statement and question, while entry 2 shows a sentence with no such word.
TEST_F(AmericanPetsPage, TheBudgieIsABudgerigarInTheSentences) {
    page().sentencesActivity().LoadSentences();
    const SentenceTable& t = shared().sentences;
    EXPECT_EQ(t.SentenceCount, 9);
    EXPECT_EQ(t.SentenceStatements[1], QStringLiteral("He's got a budgerigar."));
    EXPECT_EQ(t.SentenceQuestions[1], QStringLiteral("Who's got a budgerigar?"));
    EXPECT_EQ(t.SentenceStatements[2], QStringLiteral("He's got a cat."));
}
