/*
 * Drives the sports topic through hovering, the Quiz, the Test, the review and Writing, and checks
 * what the learner would see and hear. SetUp opens the page with the sports rules; the tests then
 * press buttons, move or click by hot spot number, and step the fixture's clock with advance()
 * before they read a label or a box. Item 6 stays out of play throughout, which leaves 29 of the
 * 30 sports to be asked.
 */
#include <set>

#include "support/TopicActivityFixture.h"
#include "topics/education/sports/Sports.h"

using namespace tam;
using namespace tam::test;

namespace {

constexpr int kTopic = 22;
constexpr int kDiving = 6;

class SportsPage : public TopicActivityFixture {
  protected:
    explicit SportsPage(bool usEnglish = false) : TopicActivityFixture(usEnglish) {}
    void SetUp() override {
        open(sportsDefinition(), makeSportsRules());
        advance(20);
    }
};

class AmericanSportsPage : public SportsPage {
  protected:
    AmericanSportsPage() : SportsPage(true) {}
};

}  // namespace

TEST_F(SportsPage, DivingIsHiddenAndEveryOtherSportHasARedRoundedOutline) {
    EXPECT_EQ(page().caption(), QStringLiteral("Tamberlin - Sports"));
    EXPECT_FALSE(page().hotSpots()[kDiving]->visible());
    for (int i = 0; i < 30; ++i) {
        SCOPED_TRACE(i);
        if (i != kDiving) {
            EXPECT_TRUE(page().hotSpots()[static_cast<size_t>(i)]->visible());
        }
        // Diving is not skipped here: its outline exists and is styled like the others although
        // its hot spot is hidden.
        const Shape* s = probe(page()).Shape2()[static_cast<size_t>(i)];
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->kind(), Shape::Kind::RoundedRectangle);
        EXPECT_EQ(s->borderColor(), QColor(255, 0, 0));
        EXPECT_EQ(s->borderWidth(), 4);
    }
    // Nothing shows it again, whatever the learner does.
    for (int button : {TopicPage::ButtonQuiz, TopicPage::ButtonTest, TopicPage::ButtonWords})
        press(button);
    EXPECT_FALSE(page().hotSpots()[kDiving]->visible());
}

TEST_F(SportsPage, NoGameEverAsksDiving) {
    // Sixty questions in the order asked, gathered across games because the draw remembers from
    // one game to the next what it has asked: questions 1 to 29 must all differ, and repeats may
    // start at the 30th.
    std::vector<int> asked_;
    for (int game = 0; game < 6; ++game) {
        press(TopicPage::ButtonQuiz);
        for (int q = 0; q < 10; ++q) {
            asked_.push_back(asked());
            answerQuizRight();
            // Command1 leads to the next question, so ten questions need nine presses; the tenth
            // ends in the score box, closed with ComOK.
            if (q < 9) press(quizBox().Command1);
        }
        press(quizBox().ComOK);
    }
    EXPECT_EQ(std::count(asked_.begin(), asked_.end(), kDiving), 0);
    // The first 29 questions ask every other sport once.
    EXPECT_EQ(std::set<int>(asked_.begin(), asked_.begin() + 29).size(), 29u);

    press(TopicPage::ButtonTest);
    EXPECT_EQ(shared().progress.TestLength[kTopic], 29);
    std::set<int> tested;
    for (int q = 0; q < 29; ++q) {
        tested.insert(asked());
        advance(520);
        clickOn(asked());
        advance(400);
    }
    // 29 questions giving 29 different items means that none came twice.
    EXPECT_EQ(tested.size(), 29u);
    EXPECT_FALSE(tested.count(kDiving));
    EXPECT_EQ(testBox().Label1->caption(), QStringLiteral("You scored 29 out of 29."));
    press(testBox().ComOK);

    for (int game = 0; game < 3; ++game) {
        startWriting();
        // A copy, so it stays valid after "End". The count below needs at least ten entries.
        const std::vector<int> words = activity().QuestionOrder;
        EXPECT_EQ(std::count(words.begin(), words.begin() + 10, kDiving), 0);
        press(writer().Command2);  // "End"
        advance(0);
    }
}

TEST_F(SportsPage, TheReviewBoxStandsHigherForTheLastRowsWaterAndTrackSports) {
    press(TopicPage::ButtonTest);
    std::set<int> wrong = {25, 26, 27, 24};
    for (int q = 0; q < 29; ++q) {
        advance(520);
        // Items in the set are answered wrongly on purpose: asked 25, it clicks 0; asked 3, it
        // clicks 3.
        clickOn(wrong.count(asked()) ? (asked() == 0 ? 1 : 0) : asked());
        advance(400);
    }
    press(testBox().ComYes);
    std::map<int, int> tops = reviewTops();
    // Checked before the lookups, since operator[] on a map adds a 0 for a missing item.
    ASSERT_EQ(tops.size(), 4u);
    for (int item : {25, 26, 27}) EXPECT_EQ(tops[item], boxTop(4605)) << item;
    // Item 24 is the contrast: its box keeps the lower place, 7905 against 4605.
    EXPECT_EQ(tops[24], boxTop(7905));
}

TEST_F(AmericanSportsPage, HockeyAndIceHockeyHaveTheirAmericanNames) {
    moveTo(22);
    advance(300);
    EXPECT_EQ(page().wordLabel().caption(), QStringLiteral(" hockey "));
    moveTo(17);
    advance(300);
    EXPECT_EQ(page().wordLabel().caption(), QStringLiteral(" field hockey "));
}

TEST_F(SportsPage, TheQuizPromptStandsAtItsOwnPlace) {
    press(TopicPage::ButtonQuiz);
    const int item = asked();
    advance(520);
    EXPECT_EQ(page().wordLabel().top(), 8640);
    EXPECT_EQ(page().wordLabel().caption(),
              QStringLiteral("  Find ") + page().wordOf(item).value() + QStringLiteral(".  "));
}

namespace {
struct SportWriting {
    int item;
    const char* typed;
    // What the field holds once the answer is taken: an accepted alternative gives way to the
    // item's own word.
    const char* shown;
};
class SportsWriting : public SportsPage, public ::testing::WithParamInterface<SportWriting> {};
}  // namespace

TEST_P(SportsWriting, TheWholeWordIsWrittenAndItsAlternativesCount) {
    const SportWriting& c = GetParam();
    nextWordIs(c.item);
    startWriting();
    EXPECT_EQ(writer().Label1->caption(), QStringLiteral("That's "));
    EXPECT_TRUE(sounds().contains(QStringLiteral("Sport\\Sport002.wav")));
    write(QString::fromUtf8(c.typed));
    EXPECT_EQ(field(), QString::fromUtf8(c.shown));
    EXPECT_EQ(activity().ActivityScore, 3);
}

INSTANTIATE_TEST_SUITE_P(Alternatives, SportsWriting,
                         ::testing::Values(SportWriting{10, "roller-skating", "roller-skating"},
                                           SportWriting{10, "roller-blading", "roller-skating"},
                                           SportWriting{27, "running??", "athletics"}),
                         [](const auto& info) { return "Case" + std::to_string(info.index); });
