/*
 * Checks the station topic, where small hot spots overlap larger ones and several spots can answer
 * for one item. The tests cover the stacking order, which clicks count for which person, the lead
 * phrases of Writing in both varieties, and the Test with its review. The fixture is opened in
 * British or American English by its constructor flag, and clickAnswers() plays one whole Quiz
 * question for each pair of asked and clicked spots.
 */
#include <set>

#include "support/TopicActivityFixture.h"
#include "topics/outandabout/station/Station.h"

using namespace tam;
using namespace tam::test;

namespace {

constexpr int kTopic = 33;

class StationPage : public TopicActivityFixture {
  protected:
    explicit StationPage(bool usEnglish = false) : TopicActivityFixture(usEnglish) {}
    void SetUp() override { open(stationDefinition()); }
    // Whether a click on the hot spot answers the asked item right, in a Quiz question.
    bool clickAnswers(int item, int hotSpot) {
        // The item is set before the Quiz starts, because the first question is drawn on the
        // button press.
        nextQuestionIs(item);
        press(TopicPage::ButtonQuiz);
        answerQuiz(hotSpot);
        // Read before "End" is pressed, while the box still shows the verdict. Ending the Quiz
        // lets the next call start a new one on the same page.
        const bool right = quizBox().Label1->caption() == QStringLiteral("Correct !");
        press(quizBox().Command2);  // "End"
        return right;
    }
};

class AmericanStationPage : public StationPage {
  protected:
    AmericanStationPage() : StationPage(true) {}
};

}  // namespace

TEST_F(AmericanStationPage, TheCaptionAndTwoWordsAreAmerican) {
    EXPECT_EQ(page().caption(), QStringLiteral("Tamberlin - The Railroad Station"));
    // std::pair deduces const char* for the words, so literals of different lengths fit in one
    // list.
    for (const auto& [spot, word] :
         {std::pair{3, " the rest rooms "}, std::pair{15, " a backpack "},
          std::pair{0, " the waiting room "}}) {
        moveTo(spot);
        advance(300);
        EXPECT_EQ(page().wordLabel().caption(), QString::fromLatin1(word));
    }
}

TEST_F(StationPage, TheBritishCaption) {
    EXPECT_EQ(page().caption(), QStringLiteral("Tamberlin - The Railway Station"));
}

// The tickets are small and lie over the people who hold them: the pointer finds the ticket.
TEST_F(StationPage, TheTicketsLieAboveThePeopleAndAnyOfThemAnswersForATicket) {
    const std::vector<HotSpot>& spots = page().definition().HotSpots;
    // Place in the hot spot list, where an earlier entry lies above a later one. A ticket must
    // therefore have a smaller rank than each person it may cover.
    auto rank = [&spots](int index) {
        for (size_t i = 0; i < spots.size(); ++i)
            if (spots[i].index == index) return static_cast<int>(i);
        return -1;
    };
    for (int ticket : {22, 23, 37})
        for (int person : {9, 13, 19, 20, 32, 33, 34, 35, 36})
            EXPECT_LT(rank(ticket), rank(person)) << ticket << " over " << person;
    for (int ticket : {22, 23, 37}) {
        moveTo(ticket);
        advance(300);
        EXPECT_EQ(page().wordLabel().caption(), QStringLiteral(" a ticket ")) << ticket;
    }
    // The three tickets are interchangeable: asked for item 22, a click on 22, 23 or 37 is right.
    EXPECT_EQ(rightSpots(22), (std::vector<int>{22, 23, 37}));
}

TEST_F(StationPage, ClicksOnWhatAPersonCarriesOrWhoStandsBesideCountForThatPerson) {
    struct Case {
        int asked, clicked;
        bool right;
    };
    // The relation runs one way: asked for the passenger (20), a click on the backpack (15) is
    // right, but asked for the backpack, a click on the passenger is wrong. One spot can also
    // serve two people, as 36 does for 19 and 20, while 32 counts for 20 and not for 19.
    const Case cases[] = {
        {20, 15, true}, {15, 20, false}, {19, 35, true}, {19, 36, true}, {19, 32, false},
        {20, 32, true}, {20, 36, true},  {8, 30, true},  {14, 31, true}, {14, 21, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(clickAnswers(c.asked, c.clicked), c.right) << c.asked << " / " << c.clicked;
}

namespace {

using StationWriting = WritingCases<StationPage>;

}  // namespace

// The Writer2 label is the lead phrase joined to the word's article; the mask column holds
// the lead sound.
TEST_P(StationWriting, TheLeadPhraseIsHesForTheMenAndTheyreForThePlurals) {
    const WritingCase& c = GetParam();
    nextWordIs(c.item);
    startWriting();
    ASSERT_TRUE(page().writing().box().visible());
    // Comparing the whole list also proves that nothing but the lead sound was played.
    EXPECT_EQ(sounds(), QStringList{QString::fromLatin1(c.mask)});
    EXPECT_EQ(writer().Label1->caption(), QString::fromLatin1(c.label));
    EXPECT_EQ(activity().WritingWord, QString::fromLatin1(c.word));
    press(writer().Command2);  // "End"
}

// Item 3 appears in both varieties, as toilets and as rest rooms, so a test name needs the variety
// as well as the item. The American recordings differ by the "US:" prefix and an "a" after the
// number.
INSTANTIATE_TEST_SUITE_P(
    BothVarieties, StationWriting,
    ::testing::Values(WritingCase{false, 9, "He's the ", "ticket collector", "gen205.wav"},
                      WritingCase{false, 13, "He's a ", "porter", "gen205.wav"},
                      WritingCase{false, 3, "They're the ", "toilets", "gen202.wav"},
                      WritingCase{false, 2, "They're ", "left luggage lockers", "gen202.wav"},
                      WritingCase{false, 22, "That's a ", "ticket", "gen201.wav"},
                      WritingCase{true, 3, "They're the ", "rest rooms", "US:gen202a.wav"},
                      WritingCase{true, 20, "He's a ", "passenger", "US:gen205a.wav"},
                      WritingCase{true, 15, "That's a ", "backpack", "US:gen201a.wav"}),
    ByVarietyAndItem());

TEST_F(StationPage, TheTestAsksAllAndReviewsThePassengerAndTheTrolleyHigher) {
    press(TopicPage::ButtonTest);
    EXPECT_EQ(shared().progress.TestLength[kTopic], 23);
    // The items passed in are the ones to be answered wrongly; the list returned holds those
    // asked. 23 questions less 3 mistakes gives the score of 20.
    const std::vector<int> items = playTest({20, 21, 0});
    EXPECT_EQ(std::set<int>(items.begin(), items.end()).size(), 23u);
    ASSERT_TRUE(testBox().visible());
    EXPECT_EQ(testBox().Label1->caption(), QStringLiteral("You scored 20 out of 23."));
    press(testBox().ComYes);
    std::map<int, int> tops = reviewTops();
    ASSERT_EQ(tops.size(), 3u);
    EXPECT_EQ(tops[20], boxTop(3905));
    EXPECT_EQ(tops[21], boxTop(3905));
    // Item 0 shows the usual place; the passenger and the trolley stand higher at 3905.
    EXPECT_EQ(tops[0], boxTop(7905));
}
