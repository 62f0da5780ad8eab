/*
 * Checks how the World page maps many hot spots to fewer countries, and which places it names,
 * speaks, asks or ignores. Items 0 to 3 stay out of the pools, which hold the 31 items from 4 to
 * 34; further spots are either extra parts of a country or silent. Tests fix the next item before
 * starting an activity, let the prompt play, then click and look at the answer state.
 */
#include "engine/ItemPool.h"
#include "support/TopicActivityFixture.h"
#include "topics/education/world/World.h"

using namespace tam;
using namespace tam::test;

namespace {

class WorldPage : public TopicActivityFixture {
  protected:
    void SetUp() override { open(worldDefinition(), makeWorldRules()); }
    // Leaves the Quiz a single item to draw by marking the rest of the pool as used. For item 6
    // that marks 4, 5 and 7 to 34, which is 30 entries and agrees with count. The item must lie in
    // 4 to 34, and the call must come before the Quiz starts.
    void nextQuestionIs(int item) {
        PoolMemory& m = probe(page()).QuizUsed();
        m.clear(35);
        for (int k = 4; k < 35; ++k)
            if (k != item) m.used[static_cast<size_t>(k)] = true;
        m.count = 30;
    }
};

}  // namespace

TEST_F(WorldPage, AnOceanIsNamedAndSaidButNeverAsked) {
    moveTo(0);
    advance(300);
    EXPECT_EQ(page().wordLabel().caption(), QStringLiteral(" Pacific Ocean "));
    clickOn(0);
    advance(20);
    EXPECT_EQ(sounds(), QStringList{wordSound(0)});
    for (const ItemPoolDef& pool :
         {page().rules().quizPool(page()), page().rules().writingPool(page())}) {
        EXPECT_EQ(pool.first, 4);
        EXPECT_EQ(pool.count, 31);
    }
}

TEST_F(WorldPage, EveryPartOfACountryIsRightAndHotSpot54IsTheUnitedStates) {
    // The first entry spells out std::pair and so fixes the element type that the plain braces
    // after it are converted to.
    for (auto [item, spots] : {std::pair{16, std::vector<int>{16, 45, 61}},
                               {18, {18, 46}},
                               {19, {19, 47}},
                               {6, {6, 53, 54}}})
        for (int s : spots) EXPECT_TRUE(page().rules().accepts(page(), item, s)) << s;
    moveTo(54);
    advance(300);
    EXPECT_EQ(page().wordLabel().caption(), QStringLiteral(" United States "));
    nextQuestionIs(6);
    press(TopicPage::ButtonQuiz);
    advance(520);
    EXPECT_EQ(page().wordLabel().caption(), QStringLiteral("  Find the United States. "));
    advance(100);
    // Discards the prompt and anything else played so far.
    sounds();
    clickOn(54);
    advance(100);
    EXPECT_TRUE(probe(page()).AnswerRight());
}

TEST_F(WorldPage, ASilentSpotTakesNoClick) {
    nextQuestionIs(4);
    press(TopicPage::ButtonQuiz);
    advance(620);
    // Empties the list of the prompt, so the final check hears only what the click on 35 causes.
    sounds();
    clickOn(35);
    advance(700);
    EXPECT_EQ(activity().AttemptCount, 0);
    EXPECT_TRUE(sounds().isEmpty());
}

TEST_F(WorldPage, EcuadorIsSpeltRightAndEquadorIsStillTakenInWriting) {
    EXPECT_EQ(page().wordOf(12), QStringLiteral("Ecuador"));
    EXPECT_EQ(page().definition().SentencePairs[3].question,
              QStringLiteral("Where are penguins found?"));
    nextWordIs(12);
    startWriting();
    ASSERT_TRUE(writer().visible());
    EXPECT_EQ(writer().Label1->caption(), QStringLiteral("That's "));
    EXPECT_EQ(activity().WritingWord, QStringLiteral("Ecuador"));
    EXPECT_EQ(sounds(), QStringList{QStringLiteral("World\\World002.wav")});
    // The other spelling earns the full 3 points, and the field then shows the page's own spelling
    // instead of what was typed.
    write(QStringLiteral("Equador"));
    EXPECT_EQ(field(), QStringLiteral("Ecuador"));
    EXPECT_EQ(activity().ActivityScore, 3);
}

TEST_F(WorldPage, TheUnitedStatesIsWrittenAfterThe) {
    nextWordIs(6);
    startWriting();
    EXPECT_EQ(writer().Label1->caption(), QStringLiteral("That's The "));
    EXPECT_EQ(activity().WritingWord, QStringLiteral("United States"));
}

namespace {

// A point of the map (pixels of the scene) and what the pointer names there; none: nothing.
struct PlaceCase {
    // Becomes the test's name, so it may hold only letters, digits and underscores: "OffPeru",
    // without a space.
    const char* place;
    QPoint at;
    const char* name;
};

class WorldPlaces : public WorldPage, public ::testing::WithParamInterface<PlaceCase> {};

}  // namespace

// The pointer names the country or ocean it is on and nothing on the lands the page does not
// name, whose click says nothing either.
TEST_P(WorldPlaces, ThePointerNamesThePlaceItIsOn) {
    const PlaceCase& c = GetParam();
    expectPlaceAt(c.at, c.name, QStringLiteral("World\\World"));
}

INSTANTIATE_TEST_SUITE_P(Map, WorldPlaces,
                         ::testing::Values(PlaceCase{"Ottawa", {269, 214}, "Canada"},
                                           PlaceCase{"Wellington", {915, 453}, "New Zealand"},
                                           PlaceCase{"Kyushu", {802, 253}, "Japan"},
                                           PlaceCase{"Jakarta", {740, 356}, "Indonesia"},
                                           PlaceCase{"Paraguay", {314, 400}, "Paraguay"},
                                           PlaceCase{"OffPeru", {252, 371}, "Pacific Ocean"},
                                           PlaceCase{"Mongolia", {730, 211}, nullptr},
                                           PlaceCase{"Kazakhstan", {637, 206}, nullptr}),
                         [](const auto& info) { return std::string(info.param.place); });

// In the Test a click on any part of the asked country counts, as in the Quiz.
TEST_F(WorldPage, TheTestTakesAClickOnKyushuAsJapan) {
    press(TopicPage::ButtonTest);
    // Replaces the current question once the Test has drawn its order but before the prompt is
    // due, so the label asks for Japan, item 21.
    activity().QuestionOrder[static_cast<size_t>(activity().QuestionIndex)] = 21;
    advance(620);
    ASSERT_EQ(page().wordLabel().caption(), QStringLiteral("  Find Japan. "));
    clickOnScene(QPoint(802, 253));
    // The spot clicked may have a number of its own, so it is turned into its item before the
    // comparison.
    EXPECT_EQ(page().definition().itemOf(probe(page()).ClickedHotSpot()), 21);
    EXPECT_TRUE(probe(page()).AnswerRight());
}
