/*
 * Drives the living room page through its fixture and checks what a learner sees and hears: hover
 * labels, click recordings, accepted answers, scores and the writing exercise. SetUp opens the
 * room before each test body, and the variety of English is fixed earlier still, by a flag handed
 * up through the constructors. Tests that need a certain question choose it before they start the
 * activity, then confirm it with asked(). Expected sounds are compared as whole lists, so an extra
 * recording fails as surely as a missing one.
 */
#include <set>

#include "topics/RoomPageFixture.h"
#include "topics/home/livingroom/LivingRoom.h"

using namespace tam;
using namespace tam::test;

namespace {

class LivingRoomPage : public RoomPageFixture {
  protected:
    // The default argument keeps the fixture default-constructible, which TEST_F needs, while
    // derived fixtures can still pass true.
    explicit LivingRoomPage(bool usEnglish = false) : RoomPageFixture(usEnglish) {}
    void SetUp() override { openRoom(livingRoomDefinition()); }
};

class AmericanLivingRoomPage : public LivingRoomPage {
  protected:
    AmericanLivingRoomPage() : LivingRoomPage(true) {}
};

struct SpotCase {
    bool american;
    int spot;
    const char* label;
    const char* sound;
};

class LivingRoomSpots : public LivingRoomPage, public ::testing::WithParamInterface<SpotCase> {
  protected:
    // GoogleTest sets the parameter before it constructs the fixture, so GetParam() is already
    // valid here, in time for the base class to receive the variety.
    LivingRoomSpots() : LivingRoomPage(GetParam().american) {}
};

}  // namespace

// The page's files are in the folder "Living"; every area speaks its own recording.
TEST_P(LivingRoomSpots, EachAreaNamesItsItemAndSpeaksItsOwnRecording) {
    const SpotCase& c = GetParam();
    EXPECT_EQ(hoverLabel(c.spot), QString::fromUtf8(c.label));
    EXPECT_EQ(clickSounds(c.spot), QStringList{soundPrefix() + QString::fromUtf8(c.sound)});
}

// The file number is 100 plus the spot: 56 gives Living156.wav and 0 gives Living100.wav. Spots 56
// and 21 share a label but not a recording.
INSTANTIATE_TEST_SUITE_P(
    BothVarieties, LivingRoomSpots,
    ::testing::Values(SpotCase{false, 56, " the television ", "Living\\Living156.wav"},
                      SpotCase{false, 21, " the television ", "Living\\Living121.wav"},
                      SpotCase{false, 57, " books ", "Living\\Living157.wav"},
                      SpotCase{false, 46, " a man ", "Living\\Living146.wav"},
                      SpotCase{false, 52, " cushions ", "Living\\Living152.wav"},
                      SpotCase{false, 17, " the dog's lead ", "Living\\Living117.wav"},
                      SpotCase{true, 0, " the wallpaper ", "Living\\Living100.wav"},
                      SpotCase{true, 28, " a photograph ", "Living\\Living128.wav"}),
    [](const auto& info) {
        // Test names must be unique and free of punctuation, so variety plus spot gives names such
        // as British56; repeating a pair would clash.
        return std::string(info.param.american ? "American" : "British") +
               std::to_string(info.param.spot);
    });

// Acceptance has a direction. Asked 4, a click on 21 is right, but asked 21, a click on 4 is
// wrong; likewise 26 accepts 28 while 28 refuses 26.
TEST_F(LivingRoomPage, TheCabinetTakesWhatIsInItAndAPictureTakesThePhotograph) {
    const struct {
        int asked, clicked;
        bool right;
    } cases[] = {
        {4, 21, true},  {4, 55, true},  {4, 56, true},  {4, 22, true},   {4, 57, true},
        {4, 42, true},  {4, 44, true},  {21, 4, false}, {21, 42, false}, {21, 43, false},
        {21, 56, true}, {22, 4, false}, {26, 28, true}, {28, 26, false}, {7, 32, true},
        {8, 35, true},  {30, 52, true}, {25, 49, true}, {2, 53, true},   {6, 54, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(page().rules().accepts(page(), c.asked, c.clicked), c.right)
            << c.asked << " " << c.clicked;
}

TEST_F(LivingRoomPage, AskedACabinetTheTelevisionInItIsRightAtOnce) {
    // The choice has to precede the button press, because pressing it begins the first question.
    nextQuestionIs(4);
    press(TopicPage::ButtonQuiz);
    ASSERT_EQ(asked(), 4);
    answerQuiz(55);
    EXPECT_EQ(quizBox().Label1->caption(), QStringLiteral("Correct !"));
    EXPECT_EQ(activity().ActivityScore, 3);
}

TEST_F(LivingRoomPage, AskedThePhotographAPictureIsWrongAndNamedAfterwards) {
    nextQuestionIs(28);
    press(TopicPage::ButtonQuiz);
    ASSERT_EQ(asked(), 28);
    answerQuiz(26);
    EXPECT_EQ(quizBox().Label1->caption(), QStringLiteral("Wrong !"));
    advance(600);
    // The second recording belongs to the clicked area, 26, not to the asked item, 28.
    EXPECT_EQ(sounds(),
              (QStringList{QStringLiteral("gen001.wav"), QStringLiteral("Living\\Living126.wav")}));
}

TEST_F(LivingRoomPage, TheTestAsksAllThirtyOneAndReviewsTheLowThingsHigher) {
    // The four listed items are the ones missed, hence 31 - 4 = 27 in the score and four entries
    // in reviewTops().
    const std::vector<int> items = playWholeTest({1, 10, 17, 3});
    EXPECT_EQ(shared().progress.TestLength[1], 31);
    EXPECT_EQ(std::set<int>(items.begin(), items.end()).size(), 31u);
    ASSERT_TRUE(testBox().visible());
    EXPECT_EQ(testBox().Label1->caption(), QStringLiteral("You scored 27 out of 31."));
    const std::map<int, int> tops = reviewTops();
    // Checked first because tops.at() throws for an item that has no entry.
    ASSERT_EQ(tops.size(), 4u);
    for (int low : {1, 10, 17}) EXPECT_EQ(tops.at(low), boxTop(4485)) << low;
    EXPECT_EQ(tops.at(3), boxTop(7905));
}

TEST_F(LivingRoomPage, TheQuizCanAskTheWallpaperAndTheCarpet) {
    const std::vector<int> items = playQuizzes(4);
    // Needs at least 31 questions from the four quizzes. If the first 31 are all different,
    // nothing came round again before every item had been asked.
    EXPECT_EQ(std::set<int>(items.begin(), items.begin() + 31).size(), 31u);
}

namespace {

using LivingRoomWriting = WritingCases<LivingRoomPage>;

}  // namespace

// The article belongs to the label, so the learner types the bare word. The mask has one question
// mark per letter and leaves spaces and apostrophes readable.
TEST_P(LivingRoomWriting, TheArticleIsShownAfterTheLeadPhrase) {
    const WritingCase& c = GetParam();
    nextWordIs(c.item);
    startWriting();
    ASSERT_EQ(asked(), c.item);
    EXPECT_EQ(writer().Label1->caption(), QString::fromUtf8(c.label));
    EXPECT_EQ(activity().WritingWord, QString::fromUtf8(c.word));
    EXPECT_EQ(field(), QString::fromUtf8(c.mask));
    // The field starts 30 units past the label, so it moves with the length of the lead phrase.
    EXPECT_EQ(writer().Text1->left(), writer().Label1->width() + 30);
}

// The backslash in the mask for "dog's lead" keeps two question marks and an apostrophe from being
// read as a trigraph.
INSTANTIATE_TEST_SUITE_P(
    Words, LivingRoomWriting,
    ::testing::Values(WritingCase{false, 15, "They're ", "magazines", "?????????"},
                      WritingCase{false, 5, "That's an ", "armchair", "????????"},
                      WritingCase{false, 17, "That's the ", "dog's lead", "??\?'? ????"},
                      WritingCase{false, 22, "They're ", "books", "?????"},
                      WritingCase{true, 30, "They're ", "cushions", "????????"}),
    ByVarietyAndItem());

TEST_F(LivingRoomPage, CarsTypedForToysAreRight) {
    nextWordIs(18);
    startWriting();
    // Item 18 has "toys" as its own word; the accepted "cars" is replaced by it in the field and
    // still earns the full 3.
    write(QStringLiteral("cars"));
    advance(600);
    EXPECT_EQ(field(), QStringLiteral("toys"));
    EXPECT_EQ(activity().ActivityScore, 3);
}

// Runs on the American fixture, so a variety switch that altered the count, the folder or these
// texts would show here.
TEST_F(AmericanLivingRoomPage, TheSentencesStayAsTheyAreAndTheVaseQuestionHasItsMark) {
    press(TopicPage::ButtonSentences);
    EXPECT_EQ(shared().sentences.SentenceCount, 9);
    EXPECT_EQ(shared().sentences.TopicFolder, QStringLiteral("Living"));
    EXPECT_EQ(shared().sentences.SentenceStatements[7],
              QStringLiteral("The telephone table's beside the chair."));
    EXPECT_EQ(shared().sentences.SentenceQuestions[5], QStringLiteral("What's in the vase?"));
}
