/*
 * Checks the bathroom page in British and American English: the word and recording of each area,
 * which areas count as right answers, what the quiz, writing and test may ask, and the texts
 * shown. The variety goes in through the fixture's constructor, since SetUp already opens the room
 * with it. Tests that need a certain item name it with nextQuestionIs() or nextWordIs() before
 * they start the activity, then confirm it with asked().
 */
#include <set>

#include "engine/AnswerField.h"
#include "topics/RoomPageFixture.h"
#include "topics/home/bathroom/Bathroom.h"

using namespace tam;
using namespace tam::test;

namespace {

class BathroomPage : public RoomPageFixture {
  protected:
    explicit BathroomPage(bool usEnglish = false) : RoomPageFixture(usEnglish) {}
    void SetUp() override { openRoom(bathroomDefinition()); }
};

class AmericanBathroomPage : public BathroomPage {
  protected:
    AmericanBathroomPage() : BathroomPage(true) {}
};

// The two sets part where one thing has a singular and a plural item: 24, " a faucet ", is quizzed
// but not written, while 26, " faucets ", is written but not quizzed.
const std::set<int> kNeverQuizzed = {3, 4, 12, 16, 18, 25, 26, 30, 34, 35, 36};
const std::set<int> kNeverWritten = {3, 4, 12, 16, 18, 24, 25, 29, 33, 34, 35};

struct SpotCase {
    bool american;
    int spot;
    const char* label;
};

class BathroomSpots : public BathroomPage, public ::testing::WithParamInterface<SpotCase> {
  protected:
    // GetParam() can be used this early because GoogleTest sets the parameter before it constructs
    // the fixture.
    BathroomSpots() : BathroomPage(GetParam().american) {}
};

}  // namespace

// Second areas and aliases name their item's word and speak their own recording.
TEST_P(BathroomSpots, EachAreaNamesItsWordAndSpeaksItsOwnRecording) {
    const SpotCase& c = GetParam();
    EXPECT_EQ(hoverLabel(c.spot), QString::fromUtf8(c.label));
    // The recording goes by the spot, not by the word: 2 and 3 both show " the tiles ", yet each
    // must play its own file.
    EXPECT_EQ(clickSounds(c.spot), QStringList{wordSound(c.spot)});
}

// Test names must be unique and free of blanks, so the variety is part of them: spot 25 occurs as
// British25 and as American25.
INSTANTIATE_TEST_SUITE_P(
    BothVarieties, BathroomSpots,
    ::testing::Values(SpotCase{false, 3, " the tiles "}, SpotCase{false, 2, " the tiles "},
                      SpotCase{false, 12, " a man "}, SpotCase{false, 44, " a man "},
                      SpotCase{false, 43, " a comb "}, SpotCase{false, 25, " a tap "},
                      SpotCase{false, 35, " a towel "}, SpotCase{false, 41, " a face flannel "},
                      SpotCase{false, 5, " the bath "}, SpotCase{true, 5, " the bathtub "},
                      SpotCase{true, 24, " a faucet "}, SpotCase{true, 25, " a faucet "},
                      SpotCase{true, 26, " faucets "}, SpotCase{true, 41, " a washcloth "}),
    [](const auto& info) {
        return std::string(info.param.american ? "American" : "British") +
               std::to_string(info.param.spot);
    });

// Other tests compare with whatever wordSound() returns; this literal name ties that helper to a
// real file name.
TEST_F(BathroomPage, TheSecondAreaOfTheTilesSpeaksItsOwnFile) {
    EXPECT_EQ(wordSound(3), QStringLiteral("Bathroom\\Bath103.wav"));
}

TEST_F(BathroomPage, AcceptedClicksFollowTheOverlapsAndGoOneWay) {
    // Acceptance has a direction and does not chain. 14 asked takes 21, but 21 asked refuses 14; 6
    // takes 37 and 37 takes 43, yet 6 refuses 43. A new pair therefore has to be listed by itself,
    // as it cannot be derived from the others.
    const struct {
        int asked, clicked;
        bool right;
    } cases[] = {
        {6, 37, true},  {6, 43, false},  {10, 37, true}, {10, 43, false}, {37, 43, true},
        {0, 2, true},   {0, 3, true},    {0, 4, true},   {2, 4, true},    {2, 0, false},
        {11, 12, true}, {11, 44, true},  {14, 21, true}, {21, 14, false}, {15, 16, true},
        {15, 23, true}, {23, 15, false}, {17, 18, true}, {24, 25, true},  {24, 26, true},
        {29, 30, true}, {33, 34, true},  {33, 35, true}, {33, 36, true},  {5, 26, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(page().rules().accepts(page(), c.asked, c.clicked), c.right)
            << c.asked << " " << c.clicked;
}

TEST_F(BathroomPage, AskedTheWindowLedgeTheCombsBackIsWrong) {
    // Must come before the press, which already picks the first question.
    nextQuestionIs(6);
    press(TopicPage::ButtonQuiz);
    ASSERT_EQ(asked(), 6);
    advance(500);
    EXPECT_EQ(page().wordLabel().caption(), QStringLiteral("  Find the window ledge.  "));
    EXPECT_EQ(page().wordLabel().top(), 8700);
    answerQuiz(43);
    EXPECT_EQ(quizBox().Label1->caption(), QStringLiteral("Wrong !"));
    advance(600);
    // After the "wrong" sound comes the word of the spot that was clicked, 43, and not of the one
    // asked for, 6.
    EXPECT_EQ(sounds(), (QStringList{QStringLiteral("gen001.wav"), wordSound(43)}));
    press(quizBox().Command1);  // "Again"
    answerQuiz(37);
    // A right answer after one miss leaves 2 points.
    EXPECT_EQ(activity().ActivityScore, 2);
}

TEST_F(BathroomPage, TheQuizAsksTheSingularsAndEachOfItsThirtyTwoOnceBeforeAgain) {
    const std::vector<int> items = playQuizzes(4);
    for (int item : items) EXPECT_EQ(kNeverQuizzed.count(item), 0u) << item;
    // The four quizzes have to yield at least 32 items, or begin() + 32 would run past the end. 32
    // different values in the first 32 draws mean that nothing came twice before the pool was used
    // up.
    EXPECT_EQ(std::set<int>(items.begin(), items.begin() + 32).size(), 32u);
}

TEST_F(BathroomPage, WritingAsksThePluralsAndEachOfItsThirtyTwoOnceBeforeAgain) {
    const std::vector<int> items = playWriting(4);
    for (int item : items) EXPECT_EQ(kNeverWritten.count(item), 0u) << item;
    EXPECT_EQ(std::set<int>(items.begin(), items.begin() + 32).size(), 32u);
}

TEST_F(BathroomPage, TheTestAsksAllThirtyTwoAndReviewsTheBathmatAndTheBoatHigher) {
    // The list names the items to be answered wrongly: three of 32, hence the score of 29 below
    // and the three review boxes.
    const std::vector<int> items = playWholeTest({9, 32, 5});
    EXPECT_EQ(shared().progress.TestLength[0], 32);
    EXPECT_EQ(std::set<int>(items.begin(), items.end()).size(), 32u);
    for (int item : items) EXPECT_EQ(kNeverQuizzed.count(item), 0u) << item;
    ASSERT_TRUE(testBox().visible());
    EXPECT_EQ(testBox().Label1->caption(), QStringLiteral("You scored 29 out of 32."));
    const std::map<int, int> tops = reviewTops();
    // Checked first because at() throws for a missing item, which would hide how many reviews
    // there were.
    ASSERT_EQ(tops.size(), 3u);
    // 5505 is a smaller top than the 7905 of item 5, so these two boxes stand higher on the page.
    EXPECT_EQ(tops.at(9), boxTop(5505));
    EXPECT_EQ(tops.at(32), boxTop(5505));
    EXPECT_EQ(tops.at(5), boxTop(7905));
}

namespace {

// One item's split between what is given and what is typed: the label holds the lead phrase and
// article, the word is the answer alone, and the lead is the recording played at the start.
struct LeadCase {
    bool american;
    int item;
    const char* label;
    const char* word;
    const char* lead;
};

class BathroomWriting : public BathroomPage, public ::testing::WithParamInterface<LeadCase> {
  protected:
    BathroomWriting() : BathroomPage(GetParam().american) {}
};

}  // namespace

// Only "the " and "a " are shown before the field, which stands 60 twips after the label.
TEST_P(BathroomWriting, TheLeadAndTheArticleStandBeforeAWiderGap) {
    const LeadCase& c = GetParam();
    nextWordIs(c.item);
    startWriting();
    ASSERT_EQ(asked(), c.item);
    EXPECT_EQ(writer().Label1->caption(), QString::fromUtf8(c.label));
    EXPECT_EQ(activity().WritingWord, QString::fromUtf8(c.word));
    EXPECT_EQ(field(), AnswerField::mask(activity().WritingWord));
    EXPECT_EQ(sounds(), QStringList{QString::fromUtf8(c.lead)});
    EXPECT_EQ(writer().Text1->left(), writer().Label1->width() + 60);
}

// The cases mix singular, plural and uncountable words. "water" takes no article, so its label is
// just "That's ", while item 2 keeps "the" in the label and leaves "tiles" to type. The American
// cases also expect American lead recordings.
INSTANTIATE_TEST_SUITE_P(
    BothVarieties, BathroomWriting,
    ::testing::Values(LeadCase{false, 30, "They're ", "toothbrushes", "gen202.wav"},
                      LeadCase{false, 31, "That's a ", "sponge", "gen201.wav"},
                      LeadCase{false, 23, "That's ", "water", "gen201.wav"},
                      LeadCase{false, 36, "They're ", "towels", "gen202.wav"},
                      LeadCase{false, 2, "They're the ", "tiles", "gen202.wav"},
                      LeadCase{false, 19, "That's the ", "toilet paper", "gen201.wav"},
                      LeadCase{true, 26, "They're ", "faucets", "US:gen202a.wav"},
                      LeadCase{true, 41, "That's a ", "washcloth", "US:gen201a.wav"}),
    ByVarietyAndItem());

TEST_F(BathroomPage, TheFieldOfTwelveLettersForToothbrushes) {
    nextWordIs(30);
    startWriting();
    // Written out and not built with AnswerField::mask(), so the mask itself is tested: one
    // question mark for each of the twelve letters.
    EXPECT_EQ(field(), QStringLiteral("????????????"));
}

TEST_F(BathroomPage, TheCutOutMarkersShowTheScene) {
    for (int item : {9, 11, 13, 14, 15, 17}) {
        const PictureBox* a = probe(page()).Arrow()[static_cast<size_t>(item)];
        // Entries of Arrow() are pointers that can be null, and the next lines dereference this
        // one.
        ASSERT_NE(a, nullptr) << item;
        EXPECT_FALSE(a->picture().isNull()) << item;
        // Equal sizes mean that the cut-out fills its marker with no bare edge and nothing
        // cropped.
        EXPECT_EQ(a->picture().size(), a->widget()->size()) << item;
    }
}

TEST_F(BathroomPage, TheSentencesAreAboutTheGirlAndTheMan) {
    press(TopicPage::ButtonSentences);
    EXPECT_EQ(shared().sentences.SentenceCount, 6);
    EXPECT_EQ(shared().sentences.SentenceStatements[3], QStringLiteral("He's having a bath."));
    EXPECT_EQ(shared().sentences.SentenceQuestions[4], QStringLiteral("Who's having a shower?"));
}

// Entry 3 is the bath sentence in both varieties, so only its wording may differ, from "having" to
// "taking".
TEST_F(AmericanBathroomPage, TheAmericanSentencesTakeABathAndAShower) {
    press(TopicPage::ButtonSentences);
    EXPECT_EQ(shared().sentences.SentenceStatements[3], QStringLiteral("He's taking a bath."));
    EXPECT_EQ(shared().sentences.SentenceQuestions[3], QStringLiteral("Who's taking a bath?"));
    EXPECT_EQ(shared().sentences.SentenceStatements[4], QStringLiteral("He's taking a shower."));
    EXPECT_EQ(shared().sentences.SentenceStatements[0], QStringLiteral("She's combing her hair."));
}
