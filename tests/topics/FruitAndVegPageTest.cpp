/*
 * Opens the fruit and vegetables page in British or American English and drives it as a pupil
 * would, by hovering, clicking, pressing buttons and letting time pass with advance. The checks
 * cover the scene, the hover words, quiz aliases, writing, the Test with its review, and the
 * sentences. A question or word is chosen with nextQuestionIs or nextWordIs before the activity
 * starts, because starting it takes that choice. Reading sounds() also empties the record, so a
 * later reading holds just what was played since.
 */
#include <QImage>
#include <set>

#include "engine/AnswerField.h"
#include "platform/NativePath.h"
#include "support/TopicActivityFixture.h"
#include "topics/outandabout/fruitandveg/FruitAndVeg.h"

using namespace tam;
using namespace tam::test;

namespace {

// Index of this topic in the shared progress arrays, such as TestLength.
constexpr int kTopic = 28;

class FruitPage : public TopicActivityFixture {
  protected:
    explicit FruitPage(bool usEnglish = false) : TopicActivityFixture(usEnglish) {}
    // The pictures are set up before the page opens, because the tests compare the scene it then
    // shows with files under PicturePath.
    void SetUp() override {
        useGeneratedPictures();
        open(fruitAndVegDefinition());
    }
    // Both sides of a picture comparison are brought to RGB32, since QImage counts images of
    // different formats as unequal. A file that can't be loaded gives a null image.
    QImage scene(const char* name) {
        return QImage(nativePath(shared().paths.PicturePath + QString::fromLatin1(name)))
            .convertToFormat(QImage::Format_RGB32);
    }
};

class AmericanFruitPage : public FruitPage {
  protected:
    AmericanFruitPage() : FruitPage(true) {}
};

}  // namespace

TEST_F(FruitPage, TheBritishSceneHasTheGrapefruitAndEveryItemItsRoundedOutline) {
    EXPECT_EQ(page().caption(), QStringLiteral("Tamberlin - Fruit and Vegetables"));
    EXPECT_EQ(page().scene().picture().toImage().convertToFormat(QImage::Format_RGB32),
              scene("FruitAndVeg\\Background.bmp"));
    moveTo(18);
    advance(300);
    EXPECT_EQ(page().wordLabel().caption(), QStringLiteral(" a grapefruit "));
    // Item 18 is still hovered here, so this also shows that hovering brings up the word but
    // leaves the outlines hidden.
    for (int i = 0; i < 31; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(probe(page()).Arrow()[static_cast<size_t>(i)], nullptr);
        const Shape* s = probe(page()).Shape2()[static_cast<size_t>(i)];
        // Stops the test before a null shape is dereferenced in the lines below.
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->kind(), Shape::Kind::RoundedRectangle);
        EXPECT_FALSE(s->visible());
    }
}

TEST_F(AmericanFruitPage, TheAmericanSceneHasRaisinsUnderTheSameRecordings) {
    const QImage us = scene("FruitAndVeg\\BackgroundA.bmp");
    ASSERT_FALSE(us.isNull());
    EXPECT_EQ(page().scene().picture().toImage().convertToFormat(QImage::Format_RGB32), us);
    // The two pictures must differ, or the match above would not show which variety was loaded.
    EXPECT_NE(us, scene("FruitAndVeg\\Background.bmp"));
    moveTo(18);
    advance(300);
    EXPECT_EQ(page().wordLabel().caption(), QStringLiteral(" raisins "));
    clickOn(18);
    advance(20);
    // The file number follows the item and not the word: series 1 and item 18 give 118, though the
    // spoken word is raisins.
    EXPECT_EQ(sounds(), QStringList{QStringLiteral("US:FruitAndVeg\\FruitAndVeg118.wav")});
    for (const auto& [spot, word] :
         {std::pair{20, " a beet "}, std::pair{24, " bell peppers "}, std::pair{0, " an apple "}}) {
        moveTo(spot);
        advance(300);
        EXPECT_EQ(page().wordLabel().caption(), QString::fromLatin1(word));
    }

    nextQuestionIs(18);
    press(TopicPage::ButtonQuiz);
    advance(620);
    EXPECT_EQ(page().wordLabel().caption(), QStringLiteral("  Find raisins.  "));
}

TEST_F(FruitPage, EachAliasAnswersOnlyForItsOwnItemAndIsNamedByItsOwnRecording) {
    // The order counts in this comparison: the alias area 40 comes first, then the item's own area
    // 17.
    EXPECT_EQ(rightSpots(17), (std::vector<int>{40, 17}));
    EXPECT_EQ(rightSpots(27), (std::vector<int>{42, 27}));
    EXPECT_EQ(rightSpots(3), (std::vector<int>{43, 3}));

    nextQuestionIs(17);
    press(TopicPage::ButtonQuiz);
    answerQuiz(40);
    EXPECT_EQ(quizBox().Label1->caption(), QStringLiteral("Correct !"));
    press(quizBox().Command1);  // "Next"

    const int other = asked();
    // Area 40 can only be a wrong answer below if the second question is about something else.
    ASSERT_NE(other, 17);
    answerQuiz(40);
    EXPECT_EQ(sounds(), QStringList{QStringLiteral("gen001.wav")});
    advance(600);
    // The clicked area is named by its own number, 140, and not by 117 of the item it stands for.
    EXPECT_EQ(sounds(), QStringList{QStringLiteral("FruitAndVeg\\FruitAndVeg140.wav")});
}

namespace {

using FruitWriting = WritingCases<FruitPage>;

}  // namespace

// The lead phrase is "They're" for the plural things and for the American raisins.
TEST_P(FruitWriting, TheLeadPhraseFitsTheWordInItsVariety) {
    const WritingCase& c = GetParam();
    nextWordIs(c.item);
    startWriting();
    ASSERT_TRUE(writer().visible());
    EXPECT_EQ(sounds(), QStringList{QString::fromLatin1(c.mask)});
    EXPECT_EQ(writer().Label1->caption(), QString::fromLatin1(c.label));
    EXPECT_EQ(activity().WritingWord, QString::fromLatin1(c.word));
    // The field starts out as the masked word, so the pupil sees its shape but not its letters.
    EXPECT_EQ(field(), AnswerField::mask(QString::fromLatin1(c.word)));
    press(writer().Command2);  // "End"
}

// The mask column holds the lead sound here.
INSTANTIATE_TEST_SUITE_P(
    BothVarieties, FruitWriting,
    ::testing::Values(WritingCase{false, 18, "That's a ", "grapefruit", "gen201.wav"},
                      WritingCase{true, 18, "They're ", "raisins", "US:gen202a.wav"},
                      WritingCase{false, 17, "They're ", "carrots", "gen202.wav"},
                      WritingCase{true, 24, "They're ", "bell peppers", "US:gen202a.wav"},
                      WritingCase{false, 27, "That's ", "celery", "gen201.wav"},
                      WritingCase{true, 20, "That's a ", "beet", "US:gen201a.wav"}),
    ByVarietyAndItem());

TEST_F(FruitPage, TheTestAsksAllThirtyOneAndReviewsCeleryAndBroccoliHigher) {
    press(TopicPage::ButtonTest);
    EXPECT_EQ(shared().progress.TestLength[kTopic], 31);
    // The three listed items are answered wrong, which gives 31 - 3 = 28 right. The set of 31
    // different items shows that none was asked twice.
    const std::vector<int> items = playTest({27, 28, 5});
    EXPECT_EQ(std::set<int>(items.begin(), items.end()).size(), 31u);
    ASSERT_TRUE(testBox().visible());
    EXPECT_EQ(testBox().Label1->caption(), QStringLiteral("You scored 28 out of 31."));

    press(testBox().ComYes);
    std::map<int, int> tops = reviewTops();
    ASSERT_EQ(tops.size(), 3u);
    // A smaller top lies higher on the page, so the review box stands higher for 27 and 28 than
    // for item 5.
    EXPECT_EQ(tops[27], boxTop(4005));
    EXPECT_EQ(tops[28], boxTop(4005));
    EXPECT_EQ(tops[5], boxTop(7905));
}

TEST_F(FruitPage, TheSentencesTellWhereThingsGrow) {
    press(TopicPage::ButtonSentences);
    const SentenceTable& t = shared().sentences;
    EXPECT_EQ(t.SentenceCount, 7);
    EXPECT_EQ(t.TopicFolder, QStringLiteral("FruitAndVeg"));
    EXPECT_EQ(t.SentenceStatements[5], QStringLiteral("Potatoes grow under the ground."));
    // With seven sentences the indexes run from 0 to 6, so this is the last question.
    EXPECT_EQ(t.SentenceQuestions[6], QStringLiteral("What grows in a pod?"));
}
