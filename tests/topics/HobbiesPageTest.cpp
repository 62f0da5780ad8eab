/*
 * Drives the hobbies page through its prompts, wrong answers, review and writing, mostly by
 * checking what has been heard at exact moments. SetUp opens the page with its own rules object,
 * and the tests then step time with advance and read sounds(), which empties the record at each
 * reading. That is why some calls to sounds() ignore the result: they drop earlier sounds so that
 * the next check sees only new ones.
 */
#include <map>
#include <set>

#include "support/TopicActivityFixture.h"
#include "topics/education/hobbies/Hobbies.h"

using namespace tam;
using namespace tam::test;

namespace {

constexpr int kTopic = 21;

class HobbiesPage : public TopicActivityFixture {
  protected:
    explicit HobbiesPage(bool usEnglish = false) : TopicActivityFixture(usEnglish) {}
    void SetUp() override {
        open(hobbiesDefinition(), makeHobbiesRules());
        advance(20);
    }
    // Builds the expected file name for the variety under test; the prefix comes from
    // soundPrefix(), so British cases can use it too.
    QString us(const char* name) { return soundPrefix() + QString::fromUtf8(name); }
};

class AmericanHobbiesPage : public HobbiesPage {
  protected:
    AmericanHobbiesPage() : HobbiesPage(true) {}
};

// The prompt in one variety: its quoted label, "gen004.wav", then the word after the delay.
struct PromptCase {
    bool american;
    // Time between the start of "gen004.wav" and the word itself.
    int delay;
};
class HobbiesPrompt : public HobbiesPage, public ::testing::WithParamInterface<PromptCase> {
  protected:
    // GetParam() can be used here because the test framework sets the parameter before it
    // constructs the fixture.
    HobbiesPrompt() : HobbiesPage(GetParam().american) {}
};

}  // namespace

TEST_P(HobbiesPrompt, TheQuotedPromptIsSpokenInTwoSteps) {
    const int delay = GetParam().delay;
    // Quiz and Test share the prompt and its timing, so one loop covers both on the same page.
    for (int button : {TopicPage::ButtonQuiz, TopicPage::ButtonTest}) {
        SCOPED_TRACE(button);
        nextQuestionIs(7);
        press(button);
        const int item = asked();
        advance(500);
        EXPECT_EQ(
            page().wordLabel().caption(),
            QStringLiteral("  Find \"") + page().wordOf(item).value() + QStringLiteral("\".  "));
        EXPECT_EQ(page().wordLabel().top(), 8670);
        advance(20);
        EXPECT_EQ(sounds(), QStringList{us("gen004.wav")});
        // Stopping one short of the delay pins the moment down. In British English nothing is
        // heard after 799, and the word comes at 800.
        advance(delay - 1);
        EXPECT_TRUE(sounds().isEmpty());
        advance(1);
        EXPECT_EQ(sounds(), QStringList{wordSound(item)});
        if (button == TopicPage::ButtonQuiz) {
            // In the Quiz, answers stay locked until after the word has been spoken; a click at
            // this point would come too early.
            EXPECT_FALSE(activity().AnswersAccepted);
            advance(100);
            EXPECT_TRUE(activity().AnswersAccepted);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(BothVarieties, HobbiesPrompt,
                         ::testing::Values(PromptCase{false, 800}, PromptCase{true, 500}),
                         ByVariety());

TEST_F(HobbiesPage, AWrongClickIsAnsweredAndTheClickedHobbyNamedLater) {
    nextQuestionIs(3);
    press(TopicPage::ButtonQuiz);
    // The British prompt in full: 500 + 20 + 800 + 100 = 1420, the point at which the Quiz has
    // begun to accept answers.
    advance(1420);
    sounds();
    clickOn(10);
    advance(100);
    EXPECT_EQ(sounds(), QStringList{QStringLiteral("gen003.wav")});
    // With the 100 already passed, the clicked hobby is named 1200 after the click and not before.
    advance(1099);
    EXPECT_TRUE(sounds().isEmpty());
    advance(1);
    EXPECT_EQ(sounds(), QStringList{wordSound(10)});
    // This page has no alias areas: each of the 25 items is answered by its own spot alone.
    for (int i = 0; i < 25; ++i) EXPECT_EQ(rightSpots(i), std::vector<int>{i});
}

TEST_F(HobbiesPage, TheReviewSaysTheAnswerWordAndStandsHigherForTravellingAndCooking) {
    press(TopicPage::ButtonTest);
    EXPECT_EQ(shared().progress.TestLength[kTopic], 25);
    const std::set<int> wrong = {21, 22, 0};
    for (int q = 0; q < 25; ++q) {
        // The Test takes the click as early as 520, when only the first part of the prompt has
        // been played.
        advance(520);
        clickOn(wrong.count(asked()) ? wrongSpot(asked()) : asked());
        advance(400);
    }
    // Clears the sounds of the Test, so that the callback below finds only the review's recording
    // for its first item.
    sounds();
    press(testBox().ComYes);
    std::map<int, int> tops = reviewTops([&](int item) {
        // The item is padded to two digits after the series number 4: item 0 gives Leisure400.wav
        // and item 21 gives Leisure421.wav.
        EXPECT_EQ(
            sounds(),
            QStringList{
                QStringLiteral("Leisure\\Leisure4%1.wav").arg(item, 2, 10, QLatin1Char('0'))});
        EXPECT_TRUE(page().markerVisible(item));
    });
    ASSERT_EQ(tops.size(), 3u);
    EXPECT_EQ(tops[21], boxTop(4605));
    EXPECT_EQ(tops[22], boxTop(4605));
    EXPECT_EQ(tops[0], boxTop(7905));
}

namespace {
using HobbiesWriting = WritingCases<HobbiesPage>;
}  // namespace

TEST_P(HobbiesWriting, GoingToAndOnlyOnePlayingAreShownBeforeTheWord) {
    const WritingCase& c = GetParam();
    nextWordIs(c.item);
    startWriting();
    ASSERT_TRUE(writer().visible());
    EXPECT_EQ(sounds(), QStringList{us("Leisure\\Leisure002.wav")});
    // The label and the word together make the whole phrase; only the second part has to be
    // written. For item 1 "That's going to " is shown and "the cinema" is written.
    EXPECT_EQ(writer().Label1->caption(), QString::fromUtf8(c.label));
    EXPECT_EQ(activity().WritingWord, QString::fromUtf8(c.word));
    write(activity().WritingWord);
    advance(600);
    // Looks for the series 4 recording among the sounds, since others may have been played since
    // the lead phrase.
    EXPECT_TRUE(
        sounds().contains(us("Leisure\\Leisure4%1.wav").arg(c.item, 2, 10, QLatin1Char('0'))));
}

INSTANTIATE_TEST_SUITE_P(
    Words, HobbiesWriting,
    ::testing::Values(WritingCase{false, 1, "That's going to ", "the cinema"},
                      WritingCase{true, 1, "That's going to ", "a movie"},
                      WritingCase{false, 4, "That's ", "playing pool"},
                      WritingCase{false, 5, "That's playing ", "computer games"},
                      WritingCase{false, 13, "That's going to ", "parties"},
                      WritingCase{true, 21, "That's ", "traveling"},
                      WritingCase{true, 23, "That's going to ", "the theater"}),
    ByVarietyAndItem());

TEST_F(HobbiesPage, AWordsClickMarksTheTopicListenedTo) {
    clickOn(19);
    advance(200);
    EXPECT_EQ(sounds(), QStringList{wordSound(19)});
    // Hearing one word in the Words activity is enough to mark the whole topic as listened to.
    EXPECT_TRUE(shared().progress.ListenedWords[kTopic]);
}
