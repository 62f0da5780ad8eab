/*
 * Checks the school subjects topic: 19 outlined pictures, the American word for maths, the typing
 * of whole names in Writing, and the order in which the Quiz and the Test draw their items. Item
 * numbers double as hot spot numbers, and each picture answers for itself alone. Reading sounds()
 * also empties the list, so successive checks see just what was played in between.
 */
#include <set>

#include "support/TopicActivityFixture.h"
#include "topics/education/subjects/Subjects.h"

using namespace tam;
using namespace tam::test;

namespace {

constexpr int kTopic = 12;

class SubjectsPage : public TopicActivityFixture {
  protected:
    explicit SubjectsPage(bool usEnglish = false) : TopicActivityFixture(usEnglish) {}
    void SetUp() override {
        // Comes before open() so that the page finds its background; the first test relies on a
        // picture that is not null.
        useGeneratedPictures();
        open(subjectsDefinition());
    }
};

class AmericanSubjectsPage : public SubjectsPage {
  protected:
    AmericanSubjectsPage() : SubjectsPage(true) {}
};

}  // namespace

TEST_F(SubjectsPage, NineteenPicturesEachFramedByARedRoundedOutline) {
    EXPECT_EQ(page().caption(), QStringLiteral("Tamberlin - School Subjects"));
    EXPECT_FALSE(page().scene().picture().isNull());
    for (int i = 0; i < 19; ++i) {
        SCOPED_TRACE(i);
        const Shape* s = probe(page()).Shape2()[static_cast<size_t>(i)];
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->kind(), Shape::Kind::RoundedRectangle);
        EXPECT_EQ(s->borderColor(), QColor(255, 0, 0));
        EXPECT_EQ(s->borderWidth(), 4);
        EXPECT_EQ(rightSpots(i), std::vector<int>{i});
    }
    // The third row holds business studies and chemistry after the first three.
    const auto top = [&](int i) { return page().hotSpots()[static_cast<size_t>(i)]->top(); };
    // Item numbers do not follow the layout: 17 and 18 sit in the row of 10 and 12, while 13
    // already belongs to a lower row.
    EXPECT_EQ(top(17), top(10));
    EXPECT_EQ(top(18), top(12));
    EXPECT_GT(top(13), top(18));
}

TEST_F(AmericanSubjectsPage, MathsIsMathInTheLabelThePromptAndWriting) {
    moveTo(2);
    advance(300);
    EXPECT_EQ(page().wordLabel().caption(), QStringLiteral(" math "));
    nextQuestionIs(2);
    press(TopicPage::ButtonQuiz);
    advance(500);
    EXPECT_EQ(page().wordLabel().caption(), QStringLiteral("  Find math. "));
    // Leaves the Quiz before Writing starts on the same item.
    press(TopicPage::ButtonWords);
    nextWordIs(2);
    startWriting();
    EXPECT_EQ(activity().WritingWord, QStringLiteral("math"));
    EXPECT_EQ(sounds(), QStringList{QStringLiteral("US:gen201a.wav")});
}

namespace {

struct NameCase {
    int item;
    const char* typed;  // as the learner types it
    // The field before typing: one question mark for each hidden letter, with spaces left as they
    // are. "home economics" gives four marks, a space and nine marks.
    const char* mask;
};

class SubjectsWriting : public SubjectsPage, public ::testing::WithParamInterface<NameCase> {};

}  // namespace

TEST_P(SubjectsWriting, TheWholeNameIsTypedAfterThatsInTheWideBox) {
    const NameCase& c = GetParam();
    nextWordIs(c.item);
    startWriting();
    EXPECT_EQ(sounds(), QStringList{QStringLiteral("gen201.wav")});
    ASSERT_TRUE(writer().visible());
    // Compares addresses: the box in use must be the Writer2 dialog itself, not one that merely
    // looks like it.
    EXPECT_EQ(&writer(), &dialogs_.writer2());
    EXPECT_EQ(writer().Label1->caption(), QStringLiteral("That's "));
    // No part of the name is given away in front of the field.
    EXPECT_EQ(probe(page()).WritingPrefix(), QString());
    EXPECT_EQ(field(), QString::fromLatin1(c.mask));
    write(QString::fromLatin1(c.typed));
    EXPECT_EQ(activity().ActivityScore, 3);
    // The sound for a right answer comes first, and the word's own recording follows within the
    // next 600.
    EXPECT_EQ(sounds(), QStringList{QStringLiteral("gen002.wav")});
    advance(600);
    EXPECT_EQ(sounds(), QStringList{wordSound(c.item)});
}

INSTANTIATE_TEST_SUITE_P(
    Names, SubjectsWriting,
    ::testing::Values(NameCase{9, "home economics", "???? ?????????"},
                      NameCase{4, "religious education", "????????? ?????????"},
                      // A typed small letter takes the capital where the name has one.
                      NameCase{0, "english", "???????"}, NameCase{15, "art", "???"}),
    [](const auto& info) { return "Item" + std::to_string(info.param.item); });

TEST_F(SubjectsPage, TheQuizAsksEverySubjectBeforeItsMemoryEmptiesAndTheTestAsksAll) {
    std::set<int> asked19;
    for (int game = 0; game < 2; ++game) {
        press(TopicPage::ButtonQuiz);
        for (int q = 0; q < 10; ++q) {
            // Two games ask 20 questions for 19 subjects. The memory is used up after the 19th, so
            // the 20th may repeat any subject and is left out: 10 from the first game and 9 from
            // the second.
            if (game == 0 || q < 9) asked19.insert(asked());
            answerQuizRight();
            if (q < 9) press(quizBox().Command1);
        }
        press(quizBox().ComOK);  // "End" in the score box
    }
    EXPECT_EQ(asked19.size(), 19u);

    press(TopicPage::ButtonTest);
    EXPECT_EQ(shared().progress.TestLength[kTopic], 19);
    std::set<int> tested;
    for (int q = 0; q < 19; ++q) {
        tested.insert(asked());
        advance(520);
        // The prompt is read before the click, while the asked word is still the current one.
        EXPECT_EQ(page().wordLabel().caption(),
                  QStringLiteral("  Find ") + page().currentWord() + QStringLiteral(". "));
        clickOn(asked());
        advance(400);
    }
    EXPECT_EQ(tested.size(), 19u);
}
