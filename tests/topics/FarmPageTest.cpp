/*
 * Checks the Farm page, where spots 0 to 29 are the items that can be asked and higher numbers are
 * extra places: some share an item's word, others stay silent. Most tests open the page through
 * the fixture, fix the next question or word, act, let time pass and compare labels, sounds and
 * attempts. The last test reads the page's record directly, without opening a page. Sounds pile up
 * until they are read, so a test empties the list before it checks a later step.
 */
#include <QRect>
#include <map>
#include <set>

#include "support/TopicActivityFixture.h"
#include "topics/outandabout/farm/Farm.h"

using namespace tam;
using namespace tam::test;

namespace {

class FarmPage : public TopicActivityFixture {
  protected:
    explicit FarmPage(bool usEnglish = false) : TopicActivityFixture(usEnglish) {}
    void SetUp() override { open(farmDefinition(), makeFarmRules()); }

    // The label after the pointer has rested on a hot spot (or nothing when none shows).
    QString labelOver(int hotSpot, QPoint at = QPoint(5, 5)) {
        moveTo(hotSpot, at);
        advance(300);
        // A null QString equals an empty one, so a case can expect "" where no label shows.
        return page().wordLabel().visible() ? page().wordLabel().caption() : QString();
    }
};

// Opens the same page with the same rules, but with US English on, which changes the recording and
// not the label.
class AmericanFarmPage : public FarmPage {
  protected:
    AmericanFarmPage() : FarmPage(true) {}
};

// At 15 twips a pixel this is 6000 right and 900 down from the sky's corner at -120, so x = 5880:
// well left of silent spots 31 (from 8640) and 30 (from 11520).
const QPoint kOpenSky(400, 60);  // pixels inside the sky, clear of everything on it

}  // namespace

TEST_F(FarmPage, PointingNamesTheSkyTheAliasesAndTheMudButNotTheSilentSpots) {
    // The order matters: the sky comes before both 30 and 31, so a label that failed to go away
    // would show up there as " the sky ".
    const struct {
        int hotSpot;
        const char* label;  // empty: no label
    } cases[] = {{0, " the sky "},     {30, ""},         {0, " the sky "}, {31, ""},
                 {32, " mud "},        {33, ""},         {29, " grass "},  {62, " a barn "},
                 {58, " a cockerel "}, {61, " clouds "}, {52, " a wall "}, {43, " a gate "},
                 {28, " mud "}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.hotSpot);
        EXPECT_EQ(labelOver(c.hotSpot, c.hotSpot == 0 ? kOpenSky : QPoint(5, 5)),
                  QString::fromUtf8(c.label));
    }
}

TEST_F(FarmPage, ClicksOnTheSilentSpotsSayNothingAndOthersTheirWord) {
    // Spot 32 is in this list although pointing at it shows " mud ": having a label does not mean
    // that a click speaks.
    for (int h : {30, 31, 32, 33}) {
        clickOn(h);
        advance(1000);
        EXPECT_TRUE(sounds().isEmpty()) << h;
    }
    for (int h : {0, 62, 63, 57}) {
        clickOn(h, Qt::LeftButton, h == 0 ? kOpenSky : QPoint(5, 5));
        advance(1000);
        EXPECT_EQ(sounds(), QStringList{wordSound(h)}) << h;
    }
}

TEST_F(FarmPage, QuizAcceptsWhatStandsInFrontOrOnTheAskedThing) {
    // The relation runs one way. A click on 4 is right when 6 is asked, but a click on 6 is wrong
    // when 4 is asked; 0 and 18 behave alike.
    const struct {
        int asked, clicked;
        bool right;
    } cases[] = {{6, 4, true},   {6, 60, true},  {4, 6, false},  {4, 43, true},  {5, 4, true},
                 {5, 43, true},  {0, 18, true},  {0, 61, true},  {18, 0, false}, {18, 61, true},
                 {28, 63, true}, {1, 41, true},  {14, 54, true}, {16, 58, true}, {27, 55, true},
                 {21, 57, true}, {19, 56, true}, {7, 59, true},  {10, 45, true}, {22, 21, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.asked << " " << c.clicked);
        nextQuestionIs(c.asked);
        press(TopicPage::ButtonQuiz);
        sounds();  // what the last answer said
        advance(500 + 20);
        EXPECT_EQ(sounds(), QStringList{promptSound(c.asked)});
        EXPECT_EQ(page().wordLabel().caption(),
                  QStringLiteral("  Find ") + *page().wordOf(c.asked) + QStringLiteral(".  "));
        EXPECT_EQ(page().wordLabel().top(), 8760);
        // With the 520 above this makes 620 before the click, time for the prompt to sound and for
        // the page to begin taking answers.
        advance(100);
        clickOn(c.clicked, Qt::LeftButton, c.clicked == 0 ? kOpenSky : QPoint(5, 5));
        advance(100);
        EXPECT_EQ(activity().AttemptCount, 1);
        EXPECT_EQ(probe(page()).AnswerRight(), c.right);
        // Leaves the answered quiz, so that the next case starts a new one and its single click is
        // again attempt 1.
        press(TopicPage::ButtonWords);
    }
}

TEST_F(FarmPage, TheWetGroundIsNoAttemptWhenMudIsAsked) {
    nextQuestionIs(28);
    press(TopicPage::ButtonQuiz);
    advance(620);
    sounds();
    for (int h : {32, 33, 30}) clickOn(h);
    // Waits long enough for a late sound or answer to turn up before the three clicks are judged
    // to have done nothing. The question must still be open, since the click on 63 then has to be
    // right.
    advance(1200);
    EXPECT_EQ(activity().AttemptCount, 0);
    EXPECT_TRUE(activity().AnswersAccepted);
    EXPECT_TRUE(sounds().isEmpty());
    clickOn(63);
    advance(100);
    EXPECT_TRUE(probe(page()).AnswerRight());
}

TEST_F(FarmPage, TheTestAsksAllThirtyAndReviewsHensCockerelAndBushHigher) {
    press(TopicPage::ButtonTest);
    std::set<int> askedItems;
    for (int q = 0; q < 30; ++q) {
        // Read before the click, because the page moves on to the next question afterwards.
        const int item = asked();
        askedItems.insert(item);
        advance(520);
        // Four items are missed by clicking spot 9 instead, which gives the score of 30 - 4 = 26
        // and a review of four items.
        const bool miss = item == 11 || item == 16 || item == 27 || item == 2;
        clickOn(miss ? 9 : item, Qt::LeftButton, item == 0 ? kOpenSky : QPoint(5, 5));
        advance(400);
    }
    EXPECT_EQ(askedItems.size(), 30u);
    ASSERT_TRUE(testBox().visible());
    EXPECT_EQ(testBox().Label1->caption(), QStringLiteral("You scored 26 out of 30."));
    press(testBox().ComYes);
    std::map<int, int> tops =
        reviewTops([&](int item) { EXPECT_TRUE(page().markerVisible(item)); });
    ASSERT_EQ(tops.size(), 4u);
    EXPECT_EQ(tops[2], boxTop(7905));
    // Item 2 gives the usual height to measure from. A smaller top is higher on the screen, so the
    // difference is positive for the three raised boxes.
    for (int item : {11, 16, 27}) EXPECT_EQ(tops[2] - tops[item], 2700) << item;
}

TEST_F(FarmPage, MarkersAreArrowsOrRoundedOutlinesByItem) {
    const std::set<int> arrows = {0, 1, 5, 9, 13, 14, 17, 18, 24, 27, 28, 29};
    for (int i = 0; i < 30; ++i) {
        const bool arrow = arrows.count(i) > 0;
        // Each item has exactly one kind of marker: where one list holds a pointer the other holds
        // null. With 12 arrows, 18 outlines remain.
        EXPECT_EQ(probe(page()).Arrow()[static_cast<size_t>(i)] != nullptr, arrow) << i;
        EXPECT_EQ(probe(page()).Shape2()[static_cast<size_t>(i)] != nullptr, !arrow) << i;
        if (!arrow) {
            EXPECT_EQ(def().ItemMarkers[static_cast<size_t>(i)].shape,
                      ItemMarker::ShapeKind::RoundedRectangle);
        }
    }
}

TEST_F(FarmPage, WritingLeadsWithTheFarmersOwnSound) {
    // The sound cannot be told from the label: "the farmer" and "the sky" both follow "That's the
    // ", yet the farmer has gen203 and the sky shares gen201 with "a tractor".
    const struct {
        int item;
        const char* label;
        const char* word;
        const char* sound;
    } cases[] = {
        {23, "That's the ", "farmer", "gen203.wav"}, {11, "They're ", "hens", "gen202.wav"},
        {26, "They're ", "huts", "gen202.wav"},      {0, "That's the ", "sky", "gen201.wav"},
        {29, "That's ", "grass", "gen201.wav"},      {3, "That's a ", "tractor", "gen201.wav"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item);
        nextWordIs(c.item);
        startWriting();
        EXPECT_EQ(writer().Label1->caption(), QString::fromUtf8(c.label));
        EXPECT_EQ(activity().WritingWord, QString::fromUtf8(c.word));
        EXPECT_EQ(activity().WriterSoundPrefix, QStringLiteral("Farm\\Farm1"));
        EXPECT_EQ(sounds(), QStringList{QString::fromUtf8(c.sound)});
        EXPECT_TRUE(page().markerVisible(c.item));
        write(activity().WritingWord);
        advance(600);
        EXPECT_EQ(sounds(), (QStringList{QStringLiteral("gen002.wav"), wordSound(c.item)}));
        press(writer().Command2);  // "End"
    }
}

TEST_F(AmericanFarmPage, TheFarmerIsLedInWithTheAmericanRecording) {
    nextWordIs(23);
    startWriting();
    EXPECT_EQ(writer().Label1->caption(), QStringLiteral("That's the "));
    EXPECT_EQ(sounds(), QStringList{QStringLiteral("US:gen203a.wav")});
}

TEST_F(FarmPage, TheSentencesAreAboutYoungAnimals) {
    press(TopicPage::ButtonSentences);
    EXPECT_EQ(shared().sentences.SentenceCount, 8);
}

TEST(FarmRecord, SkyAndGrassLieLowestUnderTheSilentSpots) {
    const TopicDefinition& d = farmDefinition();
    // The numbers run from 0 to 63 with 34 to 39 left out: 64 - 6 = 58.
    EXPECT_EQ(d.HotSpots.size(), 58u);
    std::map<int, HotSpot> byIndex;
    for (const HotSpot& h : d.HotSpots) byIndex[h.index] = h;
    for (int i = 34; i <= 39; ++i) EXPECT_EQ(byIndex.count(i), 0u) << i;
    const auto rect = [&](int i) {
        const HotSpot& h = byIndex[i];
        return QRect(h.left, h.top, h.width, h.height);
    };
    EXPECT_EQ(rect(0), QRect(-120, 0, 14040, 3075));
    EXPECT_EQ(rect(29), QRect(0, 3120, 13920, 6075));
    EXPECT_EQ(rect(30), QRect(11520, 2040, 2400, 975));
    EXPECT_EQ(rect(31), QRect(8640, 1320, 960, 975));
    EXPECT_EQ(rect(32), QRect(8520, 7800, 1500, 375));
    EXPECT_EQ(rect(33), QRect(12960, 8400, 960, 795));
    // Spots listed later lie lower, so sky and grass must come last or they would cover the silent
    // spots: 30 and 31 lie within the sky, 32 and 33 within the grass. Their own order is free, as
    // the sky ends at 3075 and the grass begins at 3120.
    const size_t n = d.HotSpots.size();
    const std::set<int> lowest = {d.HotSpots[n - 1].index, d.HotSpots[n - 2].index};
    EXPECT_EQ(lowest, (std::set<int>{0, 29}));
}
