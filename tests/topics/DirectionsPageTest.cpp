/*
 * Checks the directions topic, whose entries are whole sentences such as "She's going in front."
 * and not single nouns. The page uses such a sentence in three ways: Words shows and speaks all of
 * it, the quiz quotes the movement without subject and full stop, and Writing shows subject and
 * verb and has the direction typed. Further tests cover the test with its review box, the outline
 * colours and the sentences that differ between the varieties.
 */
#include <set>

#include "engine/AnswerField.h"
#include "engine/SentencesActivity.h"
#include "support/TopicActivityFixture.h"
#include "topics/outandabout/directions/Directions.h"

using namespace tam;
using namespace tam::test;

namespace {

// The topic's index in the table of test lengths.
constexpr int kTopic = 34;

class DirectionsPage : public TopicActivityFixture {
  protected:
    explicit DirectionsPage(bool usEnglish = false) : TopicActivityFixture(usEnglish) {}
    // Generated pictures are not requested here; the tests read captions, shapes and positions,
    // not the scene's pixels.
    void SetUp() override { open(directionsDefinition(), makeDirectionsRules()); }
};

class AmericanDirectionsPage : public DirectionsPage {
  protected:
    AmericanDirectionsPage() : DirectionsPage(true) {}
};

}  // namespace

TEST_F(DirectionsPage, HoverShowsTheWholeSentenceAndAClickSaysIt) {
    moveTo(8);
    advance(300);
    EXPECT_EQ(page().wordLabel().caption(), QStringLiteral(" She's going in front. "));
    clickOn(8);
    advance(20);
    EXPECT_EQ(sounds(), QStringList{QStringLiteral("Going\\Going108.wav")});
}

// The prompt quotes the movement alone, with a full stop after the closing mark.
TEST_F(DirectionsPage, ThePromptQuotesTheMovementAtItsOwnTop) {
    // The prompt is built from the sentence, so "She's going in front." would be quoted as "going
    // in front". Unlike a noun prompt, it has no spaces after the full stop.
    const std::pair<int, const char*> cases[] = {{11, "  Find \"getting up\"."},
                                                 {16, "  Find \"going home\"."},
                                                 {4, "  Find \"coming across\"."},
                                                 {0, "  Find \"going up\"."}};
    for (const auto& [item, prompt] : cases) {
        nextQuestionIs(item);
        press(TopicPage::ButtonQuiz);
        advance(620);
        EXPECT_EQ(page().wordLabel().caption(), QString::fromLatin1(prompt));
        EXPECT_EQ(page().wordLabel().top(), 8760);
        // Looks for the prompt among the recordings instead of comparing the whole list, so
        // anything else played in the same interval does not matter.
        EXPECT_TRUE(sounds().contains(promptSound(item)));
        press(TopicPage::ButtonWords);
    }
}

// Needs no page, since movement works on the text alone. It drops the first word and the closing
// full stop: "They're getting off." gives "getting off".
TEST(DirectionsMovement, IsTheSentenceWithoutItsSubjectAndItsFullStop) {
    EXPECT_EQ(directions::movement(QStringLiteral("He's going home.")),
              QStringLiteral("going home"));
    EXPECT_EQ(directions::movement(QStringLiteral("She's going in front.")),
              QStringLiteral("going in front"));
    EXPECT_EQ(directions::movement(QStringLiteral("They're getting off.")),
              QStringLiteral("getting off"));
}

namespace {

using DirectionsWriting = WritingCases<DirectionsPage>;

}  // namespace

// The subject and the verb are shown, the direction is typed; the lead sound is the topic's
// own recording of the subject, in either variety. The mask column holds the lead sound.
TEST_P(DirectionsWriting, TheSubjectAndTheVerbAreShownAndTheDirectionTyped) {
    const WritingCase& c = GetParam();
    nextWordIs(c.item);
    startWriting();
    ASSERT_TRUE(writer().visible());
    EXPECT_EQ(sounds(), QStringList{soundPrefix() + QString::fromLatin1(c.mask)});
    EXPECT_EQ(writer().Label1->caption(), QString::fromLatin1(c.label));
    EXPECT_EQ(activity().WritingWord, QString::fromLatin1(c.word));
    // Before anything is typed, the field holds the mask of the expected word, which also tells
    // the learner its length.
    EXPECT_EQ(field(), AnswerField::mask(QString::fromLatin1(c.word)));
    write(activity().WritingWord);
    EXPECT_EQ(activity().ActivityScore, 3);
    // Ends the game after one word, so the rest of it need not be played.
    press(writer().Command2);  // "End"
}

// The lead recording follows the subject: Going002 for "He's", Going003 for "She's" and Going004
// for "They're". The file name is the same in both varieties, and the test adds the variety's
// prefix.
INSTANTIATE_TEST_SUITE_P(
    BothVarieties, DirectionsWriting,
    ::testing::Values(WritingCase{false, 14, "He's going ", "to bed", "Going\\Going002.wav"},
                      WritingCase{true, 14, "He's going ", "to bed", "Going\\Going002.wav"},
                      WritingCase{false, 4, "They're coming ", "across", "Going\\Going004.wav"},
                      WritingCase{false, 12, "They're getting ", "on", "Going\\Going004.wav"},
                      WritingCase{false, 8, "She's going ", "in front", "Going\\Going003.wav"},
                      WritingCase{true, 6, "She's coming ", "out", "Going\\Going003.wav"}),
    ByVarietyAndItem());

TEST_F(DirectionsPage, WritingToBedMasksTheBlank) {
    nextWordIs(14);
    startWriting();
    // Letters turn into question marks while the space stays, so "to bed" shows as two marks, a
    // gap and three marks.
    EXPECT_EQ(field(), QStringLiteral("?? ???"));
    press(writer().Command2);
}

TEST_F(DirectionsPage, TheTestAsksAllSeventeenAndReviewsThirteenAndFifteenHigher) {
    press(TopicPage::ButtonTest);
    EXPECT_EQ(shared().progress.TestLength[kTopic], 17);
    // The listed items are answered wrongly and the others rightly, so 17 questions with three
    // mistakes give the 14 points expected below.
    const std::vector<int> items = playTest({13, 15, 2});
    EXPECT_EQ(std::set<int>(items.begin(), items.end()).size(), 17u);
    ASSERT_TRUE(testBox().visible());
    EXPECT_EQ(testBox().Label1->caption(), QStringLiteral("You scored 14 out of 17."));
    press(testBox().ComYes);
    std::map<int, int> tops = reviewTops();
    // The size is checked before the lookups, because operator[] on a map would add a missing item
    // with the value 0.
    ASSERT_EQ(tops.size(), 3u);
    EXPECT_EQ(tops[13], boxTop(4605));
    EXPECT_EQ(tops[15], boxTop(4605));
    EXPECT_EQ(tops[2], boxTop(7905));
}

TEST_F(DirectionsPage, TheOutlinesAreColouredByItem) {
    const std::pair<int, QColor> cases[] = {{0, QColor(0, 0, 0)},
                                            {1, QColor(0, 0, 255)},
                                            {16, QColor(255, 0, 0)},
                                            {15, QColor(0, 0, 255)}};
    for (const auto& [item, colour] : cases) {
        const Shape* s = probe(page()).Shape2()[static_cast<size_t>(item)];
        // A missing outline ends the test here, before its colour and width are read.
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->borderColor(), colour) << item;
        EXPECT_EQ(s->borderWidth(), 4);
    }
    EXPECT_EQ(probe(page()).Shape2()[15]->left(), 7140);
}

TEST_F(AmericanDirectionsPage, TheAmericanSentencesTellOfComingDown) {
    // Enters Sentences mode by its button, which loads the table as part of starting. The British
    // test below loads it directly; entry 1 is where the two texts differ, "coming down" against
    // "falling down".
    press(TopicPage::ButtonSentences);
    const SentenceTable& t = shared().sentences;
    EXPECT_EQ(t.SentenceCount, 8);
    EXPECT_EQ(t.SentenceStatements[1], QStringLiteral("He's coming down."));
    EXPECT_EQ(t.SentenceStatements[4], QStringLiteral("They're coming across the street."));
    EXPECT_EQ(t.SentenceStatements[5], QStringLiteral("She's looking through a telescope."));
}

TEST_F(DirectionsPage, TheBritishSentencesTellOfFallingDown) {
    page().sentencesActivity().LoadSentences();
    EXPECT_EQ(shared().sentences.SentenceStatements[1], QStringLiteral("He's falling down."));
}
