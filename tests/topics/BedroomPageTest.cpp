/*
 * Checks the bedroom page in both varieties, using the same room helpers for hovering, clicking,
 * quizzes, writing and whole tests. Much of it concerns who may be asked about what: the girl's
 * spots have a word and recordings but belong to no item, and the wall, the floor and the boy are
 * each left out of some activities. The writing cases also carry the expected mask as a literal,
 * so the field is compared with text and not with a computed value.
 */
#include <set>

#include "topics/RoomPageFixture.h"
#include "topics/home/bedroom/Bedroom.h"

using namespace tam;
using namespace tam::test;

namespace {

class BedroomPage : public RoomPageFixture {
  protected:
    explicit BedroomPage(bool usEnglish = false) : RoomPageFixture(usEnglish) {}
    void SetUp() override { openRoom(bedroomDefinition()); }
};

class AmericanBedroomPage : public BedroomPage {
  protected:
    AmericanBedroomPage() : BedroomPage(true) {}
};

struct SpotCase {
    bool american;
    int spot;
    const char* label;
};

class BedroomSpots : public BedroomPage, public ::testing::WithParamInterface<SpotCase> {
  protected:
    BedroomSpots() : BedroomPage(GetParam().american) {}
};

}  // namespace

TEST_P(BedroomSpots, EachAreaNamesItsWordAndSpeaksItsOwnRecording) {
    const SpotCase& c = GetParam();
    EXPECT_EQ(hoverLabel(c.spot), QString::fromUtf8(c.label));
    // Spots 50, 53 and 58 all show " a girl ", so only the recording tells them apart.
    EXPECT_EQ(clickSounds(c.spot), QStringList{wordSound(c.spot)});
}

INSTANTIATE_TEST_SUITE_P(
    BothVarieties, BedroomSpots,
    ::testing::Values(SpotCase{false, 50, " a girl "}, SpotCase{false, 53, " a girl "},
                      SpotCase{false, 58, " a girl "}, SpotCase{false, 64, " a boy "},
                      SpotCase{false, 47, " the wardrobe "}, SpotCase{false, 65, " CDs "},
                      SpotCase{true, 47, " the closet "}, SpotCase{true, 5, " a bureau "},
                      SpotCase{true, 8, " drapes "}, SpotCase{true, 27, " an antenna "}),
    [](const auto& info) {
        return std::string(info.param.american ? "American" : "British") +
               std::to_string(info.param.spot);
    });

TEST_F(BedroomPage, TheGirlsSpotsSpeakTheirOwnFiles) {
    EXPECT_EQ(wordSound(53), QStringLiteral("Bedroom\\Bedroom153.wav"));
    // -1 means that the spot belongs to no item. The girl can be hovered over and heard, but has
    // nothing to be asked as.
    for (int h = 50; h <= 58; ++h) EXPECT_EQ(def().itemOf(h), -1) << h;
}

TEST_F(BedroomPage, AClickOnTheGirlCountsAsAnAttemptAndIsWrong) {
    nextQuestionIs(24);
    press(TopicPage::ButtonQuiz);
    ASSERT_EQ(asked(), 24);
    answerQuiz(55);
    // The click is not ignored for want of an item: it uses up an attempt like any other miss.
    EXPECT_EQ(activity().AttemptCount, 1);
    EXPECT_EQ(quizBox().Label1->caption(), QStringLiteral("Wrong !"));
    advance(600);
    EXPECT_EQ(sounds(), (QStringList{QStringLiteral("gen001.wav"), wordSound(55)}));
}

TEST_F(BedroomPage, PartsCountForTheWholeOneWayOnly) {
    // Read each row as asked, clicked. The larger thing takes its parts, not the reverse: 11
    // accepts 10 and 12, but neither accepts 11. 2 accepts 46 as well as 3, which itself accepts
    // 46.
    const struct {
        int asked, clicked;
        bool right;
    } cases[] = {
        {2, 3, true},   {2, 22, true},  {2, 46, true},   {2, 45, true},   {3, 2, false},
        {3, 46, true},  {9, 8, true},   {9, 14, true},   {9, 15, true},   {14, 9, false},
        {11, 10, true}, {11, 12, true}, {10, 11, false}, {12, 11, false}, {23, 65, true},
        {4, 47, true},  {7, 49, true},  {6, 48, true},   {22, 2, false},  {24, 50, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(page().rules().accepts(page(), c.asked, c.clicked), c.right)
            << c.asked << " " << c.clicked;
}

TEST_F(BedroomPage, TheQuizNeverAsksTheWallTheFloorOrTheBoy) {
    const std::vector<int> items = playQuizzes(3);
    // 0 is the wall, 1 the floor and 28 the boy.
    for (int item : items) EXPECT_TRUE(item >= 2 && item != 28) << item;
    EXPECT_EQ(std::set<int>(items.begin(), items.begin() + 29).size(), 29u);
}

TEST_F(BedroomPage, WritingAsksTheWallAndTheFloorButNeverTheBoy) {
    const std::vector<int> items = playWriting(4);
    for (int item : items) EXPECT_NE(item, 28);
    // The writing pool is the quiz's 29 items plus the wall and the floor, 31 in all. The rounds
    // must yield at least that many, or begin() + 31 would run past the end.
    const std::set<int> first(items.begin(), items.begin() + 31);
    EXPECT_EQ(first.size(), 31u);
    EXPECT_TRUE(first.count(0) && first.count(1));
}

TEST_F(BedroomPage, TheTestAsksTwentyNineAndReviewsTheThingsOnTheFloorHigher) {
    // These four are answered wrongly, so the review must show exactly four boxes.
    const std::vector<int> items = playWholeTest({23, 26, 27, 2});
    EXPECT_EQ(shared().progress.TestLength[3], 29);
    EXPECT_EQ(std::set<int>(items.begin(), items.end()).size(), 29u);
    ASSERT_TRUE(testBox().visible());
    const std::map<int, int> tops = reviewTops();
    ASSERT_EQ(tops.size(), 4u);
    // 4455 against 7905: the three things on the floor get their box higher up than item 2 does.
    for (int low : {23, 26, 27}) EXPECT_EQ(tops.at(low), boxTop(4455)) << low;
    EXPECT_EQ(tops.at(2), boxTop(7905));
}

namespace {

using BedroomWriting = WritingCases<BedroomPage>;

}  // namespace

TEST_P(BedroomWriting, TheArticleIsShownAfterTheLeadPhrase) {
    const WritingCase& c = GetParam();
    nextWordIs(c.item);
    startWriting();
    ASSERT_EQ(asked(), c.item);
    EXPECT_EQ(writer().Label1->caption(), QString::fromUtf8(c.label));
    EXPECT_EQ(activity().WritingWord, QString::fromUtf8(c.word));
    EXPECT_EQ(field(), QString::fromUtf8(c.mask));
}

INSTANTIATE_TEST_SUITE_P(
    Words, BedroomWriting,
    ::testing::Values(WritingCase{false, 24, "That's a ", "hair-dryer", "???\?-?????"},
                      WritingCase{false, 23, "They're ", "CDs", "???"},
                      WritingCase{false, 27, "That's an ", "aerial", "??????"},
                      WritingCase{false, 0, "That's the ", "wall", "????"},
                      WritingCase{true, 8, "They're ", "drapes", "??????"},
                      WritingCase{true, 27, "That's an ", "antenna", "???????"}),
    ByVarietyAndItem());

TEST_F(BedroomPage, HairDrierTypedForHairDryerIsRight) {
    nextWordIs(24);
    startWriting();
    write(QStringLiteral("hair-drier"));
    advance(600);
    // The field ends up with the page's own spelling and not the typed one, and the variant still
    // earns the full 3 points.
    EXPECT_EQ(field(), QStringLiteral("hair-dryer"));
    EXPECT_EQ(activity().ActivityScore, 3);
}

TEST_F(AmericanBedroomPage, TheClothesGoInACloset) {
    press(TopicPage::ButtonSentences);
    EXPECT_EQ(shared().sentences.SentenceCount, 6);
    EXPECT_EQ(shared().sentences.SentenceStatements[1],
              QStringLiteral("We keep our clothes in a closet."));
    EXPECT_EQ(shared().sentences.SentenceQuestions[1],
              QStringLiteral("Where do we keep our clothes?"));
}
