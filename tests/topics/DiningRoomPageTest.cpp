/*
 * Checks the dining room page: its labels and recordings, which clicks count as right answers,
 * which items the activities may ask, and the writing and sentence texts. The fixture opens the
 * room from its definition alone, and helpers from the shared room fixture play whole quizzes,
 * writing games and tests and hand back the items asked. Items 0 and 1, the wall and the floor,
 * can be pointed at and clicked but are not asked, and the chair, item 7, is left out of writing.
 */
#include <set>

#include "topics/RoomPageFixture.h"
#include "topics/home/diningroom/DiningRoom.h"

using namespace tam;
using namespace tam::test;

namespace {

class DiningRoomPage : public RoomPageFixture {
  protected:
    explicit DiningRoomPage(bool usEnglish = false) : RoomPageFixture(usEnglish) {}
    void SetUp() override { openRoom(diningRoomDefinition()); }
};

class AmericanDiningRoomPage : public DiningRoomPage {
  protected:
    AmericanDiningRoomPage() : DiningRoomPage(true) {}
};

struct SpotCase {
    int spot;
    const char* label;
};

// Has no variety in its parameter, so it runs in British English by the default of DiningRoomPage.
class DiningRoomSpots : public DiningRoomPage, public ::testing::WithParamInterface<SpotCase> {};

}  // namespace

// The people, the wall and the floor are named and spoken like any thing.
TEST_P(DiningRoomSpots, EachAreaNamesItsWordAndSpeaksItsOwnRecording) {
    const SpotCase& c = GetParam();
    EXPECT_EQ(hoverLabel(c.spot), QString::fromUtf8(c.label));
    EXPECT_EQ(clickSounds(c.spot), QStringList{wordSound(c.spot)});
}

// Spots 33 and 43 share the label "a woman" but must play their own recordings. The spot number
// alone names the test, and GoogleTest needs unique names, so a spot may appear only once in this
// list.
INSTANTIATE_TEST_SUITE_P(People, DiningRoomSpots,
                         ::testing::Values(SpotCase{33, " a woman "}, SpotCase{43, " a woman "},
                                           SpotCase{45, " a man "}, SpotCase{49, " a girl "},
                                           SpotCase{55, " a boy "}, SpotCase{0, " the wall "},
                                           SpotCase{1, " the floor "},
                                           SpotCase{59, " the banister "},
                                           SpotCase{57, " a chair "}),
                         [](const auto& info) { return std::to_string(info.param.spot); });

// After a wrong click the page plays the wrong-answer sound and then the recording of what was
// clicked, here 133 for spot 33, not that of the asked item 18. Time is advanced first so that the
// second recording has started.
TEST_F(DiningRoomPage, APersonIsAWrongAnswerNamedAfterwards) {
    nextQuestionIs(18);
    press(TopicPage::ButtonQuiz);
    ASSERT_EQ(asked(), 18);
    answerQuiz(33);
    EXPECT_EQ(quizBox().Label1->caption(), QStringLiteral("Wrong !"));
    advance(600);
    EXPECT_EQ(sounds(), (QStringList{QStringLiteral("gen001.wav"),
                                     QStringLiteral("DiningRoom\\DiningRoom133.wav")}));
    // The retry keeps to the same question, so no new item is queued before the second answer.
    press(quizBox().Command1);  // "Again"
    answerQuiz(0);              // the wall is a wrong answer too
    EXPECT_EQ(quizBox().Label1->caption(), QStringLiteral("Wrong !"));
}

// Puts pairs of asked item and clicked spot straight to the rules. Acceptance has a direction:
// asked for 4, a click on 11 is right, but asked for 11, a click on 4 is wrong. Some neighbours,
// such as 22 and 23, are refused both ways. Spot 57 is labelled as a chair too and counts for item
// 7.
TEST_F(DiningRoomPage, WhatLiesWithinOrOverTheAskedThingCountsOneWayOnly) {
    const struct {
        int asked, clicked;
        bool right;
    } cases[] = {
        {4, 11, true},  {4, 31, true},   {4, 59, true},   {11, 4, false},  {31, 59, true},
        {12, 14, true}, {12, 58, true},  {14, 12, false}, {24, 25, true},  {25, 24, false},
        {26, 27, true}, {27, 26, false}, {22, 23, false}, {23, 22, false}, {7, 56, true},
        {7, 57, true},  {3, 40, true},   {3, 18, false},  {18, 44, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(page().rules().accepts(page(), c.asked, c.clicked), c.right)
            << c.asked << " " << c.clicked;
}

// The first 30 written words must all differ, so no word returns before then. Thirty is the 31
// items of the test below less the chair.
TEST_F(DiningRoomPage, NoActivityAsksTheWallOrTheFloorAndWritingNeverTheChair) {
    for (int item : playQuizzes(4)) EXPECT_GE(item, 2);
    const std::vector<int> written = playWriting(4);
    for (int item : written) EXPECT_TRUE(item >= 2 && item != 7) << item;
    EXPECT_EQ(std::set<int>(written.begin(), written.begin() + 30).size(), 30u);
}

// The six listed items are the ones that come up for review. Five of them need the box at 5205
// instead of the usual 7905; the chair is included to show that the usual place still applies.
TEST_F(DiningRoomPage, TheTestAsksTheChairAndReviewsTheLowThingsOnTheTableHigher) {
    const std::vector<int> items = playWholeTest({24, 25, 26, 29, 30, 7});
    EXPECT_EQ(shared().progress.TestLength[4], 31);
    const std::set<int> tested(items.begin(), items.end());
    EXPECT_EQ(tested.size(), 31u);
    EXPECT_EQ(tested.count(7), 1u);
    ASSERT_TRUE(testBox().visible());
    const std::map<int, int> tops = reviewTops();
    // Checked before the lookups, since at() throws for an item that was not reviewed.
    ASSERT_EQ(tops.size(), 6u);
    for (int low : {24, 25, 26, 29, 30}) EXPECT_EQ(tops.at(low), boxTop(5205)) << low;
    EXPECT_EQ(tops.at(7), boxTop(7905));
}

TEST_F(DiningRoomPage, TheWallAndTheFloorHaveNoMarker) {
    EXPECT_EQ(def().ItemMarkers[0].kind, ItemMarker::Kind::None);
    EXPECT_EQ(def().ItemMarkers[1].kind, ItemMarker::Kind::None);
    EXPECT_FALSE(page().markerVisible(0));
}

namespace {

using DiningRoomWriting = WritingCases<DiningRoomPage>;

}  // namespace

// The expected field has one question mark for each letter and keeps the space, so "wine glasses"
// becomes four marks, a space and seven marks.
TEST_P(DiningRoomWriting, TheArticleIsShownAfterTheLeadPhrase) {
    const WritingCase& c = GetParam();
    nextWordIs(c.item);
    startWriting();
    ASSERT_EQ(asked(), c.item);
    EXPECT_EQ(writer().Label1->caption(), QString::fromUtf8(c.label));
    EXPECT_EQ(activity().WritingWord, QString::fromUtf8(c.word));
    EXPECT_EQ(field(), QString::fromUtf8(c.mask));
}

// Milk and sugar take no article and follow a bare "That's ", plurals follow "They're ", and the
// salt pot gets "That's a ". Items must stay unique here because they name the tests.
INSTANTIATE_TEST_SUITE_P(
    Words, DiningRoomWriting,
    ::testing::Values(WritingCase{false, 14, "They're ", "wine glasses", "???? ???????"},
                      WritingCase{false, 23, "That's ", "milk", "????"},
                      WritingCase{false, 15, "They're ", "ornaments", "?????????"},
                      WritingCase{false, 27, "That's ", "sugar", "?????"},
                      WritingCase{false, 28, "That's a ", "salt pot", "???? ???"}),
    [](const auto& info) { return std::to_string(info.param.item); });

// Pressing the button also loads the sentences. Sentence 7 carries the American word "pitcher",
// while its question and sentence 0 contain nothing that depends on the variety.
TEST_F(AmericanDiningRoomPage, OnlyTheMilkSentenceChanges) {
    press(TopicPage::ButtonSentences);
    EXPECT_EQ(shared().sentences.SentenceCount, 8);
    EXPECT_EQ(shared().sentences.SentenceStatements[7],
              QStringLiteral("The milk's in the pitcher."));
    EXPECT_EQ(shared().sentences.SentenceQuestions[7], QStringLiteral("Where's the milk?"));
    EXPECT_EQ(shared().sentences.SentenceStatements[0], QStringLiteral("We eat with a fork."));
}
