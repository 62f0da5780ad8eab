/*
 * Checks the clothes shop topic in both varieties: scene and outlines, quiz prompts, the dress
 * with its two hot spots, the test and its review, writing and sentences. Much of it turns on
 * British and American wording, where the same item number gets another word, and British plurals
 * are asked for as a pair. Item 11, the dress's second area, runs through several tests: it can be
 * clicked and answers for item 38, but is not asked itself. Tests that force an item do so before
 * starting the activity, then let time pass before reading the label.
 */
#include <set>

#include "engine/SentencesActivity.h"
#include "platform/NativePath.h"
#include "support/TopicActivityFixture.h"
#include "topics/outandabout/clothes/Clothes.h"

using namespace tam;
using namespace tam::test;

namespace {

// The topic's index in the shared progress tables.
constexpr int kTopic = 25;

class ClothesPage : public TopicActivityFixture {
  protected:
    explicit ClothesPage(bool usEnglish = false) : TopicActivityFixture(usEnglish) {}
    void SetUp() override {
        useGeneratedPictures();
        open(clothesDefinition(), makeClothesRules());
    }

    // Plays one quiz opening and returns its prompt. The caption is copied before Words is
    // pressed, and leaving the quiz lets the helper be called again, because each call has to
    // start a new quiz for its item to be asked.
    QString promptFor(int item) {
        nextQuestionIs(item);
        press(TopicPage::ButtonQuiz);
        advance(500);
        const QString caption = page().wordLabel().caption();
        press(TopicPage::ButtonWords);
        return caption;
    }
};

class AmericanClothesPage : public ClothesPage {
  protected:
    AmericanClothesPage() : ClothesPage(true) {}
};

}  // namespace

TEST_F(ClothesPage, TheShopShowsItsSceneWithAnOutlineForEveryItemButTheDresssSecondArea) {
    EXPECT_EQ(page().caption(), QStringLiteral("Tamberlin - The Clothes Shop"));
    const QImage scene(
        nativePath(shared().paths.PicturePath + QStringLiteral("Clothes\\Background.bmp")));
    // Stops the test if the background cannot be loaded. Otherwise two null images would compare
    // as equal and the scene check would pass with no picture at all.
    ASSERT_FALSE(scene.isNull());
    EXPECT_EQ(page().scene().picture().toImage().convertToFormat(QImage::Format_RGB32),
              scene.convertToFormat(QImage::Format_RGB32));
    for (int i = 0; i < 41; ++i) {
        SCOPED_TRACE(i);
        EXPECT_NE(page().hotSpots()[static_cast<size_t>(i)], nullptr);
        EXPECT_EQ(probe(page()).Arrow()[static_cast<size_t>(i)], nullptr);
        // Only item 11 lacks an outline, so code that reads Shape2 must allow for a null entry
        // there. The arrow entries are null for all 41 items.
        EXPECT_EQ(probe(page()).Shape2()[static_cast<size_t>(i)] != nullptr, i != 11);
    }
}

TEST_F(AmericanClothesPage, TheAmericanCaptionIsTheClothesStore) {
    EXPECT_EQ(page().caption(), QStringLiteral("Tamberlin - The Clothes Store"));
}

namespace {

struct PromptCase {
    bool american;
    int item;
    const char* prompt;
};

// The variety comes from the test case, so one table can hold both wordings of an item next to
// each other.
class ClothesPrompts : public ClothesPage, public ::testing::WithParamInterface<PromptCase> {
  protected:
    ClothesPrompts() : ClothesPage(GetParam().american) {}
};

}  // namespace

TEST_P(ClothesPrompts, BritishPluralsAreAskedForAsAPair) {
    const PromptCase& c = GetParam();
    EXPECT_EQ(promptFor(c.item), QString::fromLatin1(c.prompt));
}

// The same word can name different items: "pants" is item 34 in British English but item 9 in
// American, where 34 becomes "panties". American plurals are asked for without "a pair of", and
// words such as "an apron" bring their own article.
INSTANTIATE_TEST_SUITE_P(BothVarieties, ClothesPrompts,
                         ::testing::Values(PromptCase{false, 40, "  Find a pair of shorts.  "},
                                           PromptCase{true, 40, "  Find short pants.  "},
                                           PromptCase{false, 9, "  Find a pair of trousers.  "},
                                           PromptCase{true, 9, "  Find pants.  "},
                                           PromptCase{false, 34, "  Find a pair of pants.  "},
                                           PromptCase{true, 34, "  Find panties.  "},
                                           PromptCase{false, 16, "  Find a pair of jeans.  "},
                                           PromptCase{true, 16, "  Find jeans.  "},
                                           PromptCase{false, 39, "  Find a pair of sunglasses.  "},
                                           PromptCase{false, 31, "  Find a pair of slippers.  "},
                                           PromptCase{false, 30, "  Find a dressing-gown.  "},
                                           PromptCase{false, 26, "  Find a jersey.  "},
                                           PromptCase{false, 3, "  Find an apron.  "},
                                           PromptCase{true, 26, "  Find a sweater.  "}),
                         ByVarietyAndItem());

TEST_F(ClothesPage, EveryBritishPluralIsAskedAsAPairAndEveryOtherWordAsItIs) {
    // These entries have no article in the word table, so the prompt supplies "a pair of". For
    // item 40, "shorts" becomes "  Find a pair of shorts.  ", while item 3 keeps its own "an
    // apron".
    const std::set<int> plurals = {9, 16, 22, 24, 27, 28, 31, 32, 33, 34, 36, 37, 39, 40};
    for (int item = 0; item < 41; ++item) {
        if (item == 11) continue;
        // An item without a word turns into an empty string here, so the comparison reports a
        // mismatch or an empty prompt instead of reading a missing value.
        const QString word = page().wordOf(item).value_or(QString());
        const QString pair = plurals.count(item) ? QStringLiteral("a pair of ") : QString();
        EXPECT_EQ(page().rules().prompt(page(), item),
                  QStringLiteral("  Find ") + pair + word + QStringLiteral(".  "))
            << item;
    }
}

TEST_F(ClothesPage, TheDressHasTwoHotSpotsEachWithItsOwnRecording) {
    for (int spot : {11, 38}) {
        moveTo(spot);
        advance(300);
        EXPECT_EQ(page().wordLabel().caption(), QStringLiteral(" a dress ")) << spot;
        clickOn(spot);
        advance(20);
        EXPECT_EQ(sounds(), QStringList{wordSound(spot)}) << spot;
    }
    EXPECT_EQ(wordSound(11), QStringLiteral("Clothes\\Clothes111.wav"));

    // Asked for the dress, a click on either area is right.
    EXPECT_EQ(rightSpots(38), (std::vector<int>{38, 11}));
    nextQuestionIs(38);
    press(TopicPage::ButtonQuiz);
    ASSERT_EQ(asked(), 38);
    advance(500);
    EXPECT_EQ(page().wordLabel().caption(), QStringLiteral("  Find a dress.  "));
    answerQuiz(11);
    EXPECT_EQ(quizBox().Label1->caption(), QStringLiteral("Correct !"));
    EXPECT_EQ(activity().ActivityScore, 3);
}

TEST_F(ClothesPage, TheQuizWritingAndTestNeverAskTheDresssSecondArea) {
    for (const ItemPoolDef& pool :
         {page().rules().quizPool(page()), page().rules().writingPool(page())})
        EXPECT_EQ(pool.askable(), 40);
    std::vector<int> asked;
    for (int game = 0; game < 4; ++game) {
        press(TopicPage::ButtonQuiz);
        asked.insert(asked.end(), activity().QuestionOrder.begin(), activity().QuestionOrder.end());
        press(TopicPage::ButtonWords);
    }
    // Four games together must reach all 40 items. The set removes repeats, so its size counts the
    // different items asked.
    EXPECT_EQ(std::set<int>(asked.begin(), asked.end()).size(), 40u);
    for (int item : asked) EXPECT_NE(item, 11);

    press(TopicPage::ButtonTest);
    EXPECT_EQ(shared().progress.TestLength[kTopic], 40);
    const std::set<int> tested(activity().QuestionOrder.begin(),
                               activity().QuestionOrder.begin() + 40);
    EXPECT_EQ(tested.size(), 40u);
    EXPECT_EQ(tested.count(11), 0u);
}

TEST_F(ClothesPage, TheReviewBoxStandsHigherForTheTightsAndTheSandals) {
    press(TopicPage::ButtonTest);
    for (int q = 0; q < 40; ++q) {
        advance(620);
        // Spot 0 serves as the wrong answer except when item 0 is asked, where it would be right;
        // spot 1 is used then.
        clickOn(asked() == 0 ? 1 : 0);  // every answer wrong
        advance(400);
    }
    ASSERT_TRUE(testBox().visible());
    EXPECT_EQ(testBox().Label1->caption(), QStringLiteral("You scored 0 out of 40."));
    press(testBox().ComYes);
    int reviewed = 0;
    walkReviews([&](int item) {
        // The box moves up for items 36 and 37 and keeps its usual place for the others. boxTop
        // turns the two design positions into the value that is compared.
        const bool high = item == 36 || item == 37;
        EXPECT_EQ(reviewBox().top(), boxTop(high ? 4605 : 7905)) << item;
        ++reviewed;
    });
    // Guards against a walk that ends early or calls nothing, in which case the position checks
    // would pass unseen. All 40 answers were wrong, so all 40 items must come up.
    EXPECT_EQ(reviewed, 40);
}

TEST_F(ClothesPage, AJumperIsTakenForAJersey) {
    nextWordIs(26);
    startWriting();
    // An accepted synonym earns the full 3 points, and the field then shows the table's own word,
    // so the learner sees "jersey" and not what was typed.
    write(QStringLiteral("jumper"));
    EXPECT_EQ(activity().ActivityScore, 3);
    EXPECT_EQ(field(), QStringLiteral("jersey"));
}

TEST_F(ClothesPage, TheSentencesTellWhoWearsWhat) {
    // Loads the table directly, without entering Sentences mode. The text depends on the variety,
    // so it has to be loaded before it is read.
    page().sentencesActivity().LoadSentences();
    const SentenceTable& t = shared().sentences;
    EXPECT_EQ(t.SentenceCount, 8);
    EXPECT_EQ(t.SentenceStatements[0], QStringLiteral("She's wearing a long jumper."));
    EXPECT_EQ(t.SentenceQuestions[2], QStringLiteral("Who's wearing a short jumper?"));
    EXPECT_EQ(t.SentenceStatements[5], QStringLiteral("He's wearing big shoes."));
}

TEST_F(AmericanClothesPage, TheAmericanSentencesSaySweater) {
    page().sentencesActivity().LoadSentences();
    const SentenceTable& t = shared().sentences;
    EXPECT_EQ(t.SentenceStatements[0], QStringLiteral("She's wearing a long sweater."));
    EXPECT_EQ(t.SentenceQuestions[0], QStringLiteral("Who's wearing a long sweater?"));
    EXPECT_EQ(t.SentenceStatements[2], QStringLiteral("She's wearing a short sweater."));
    EXPECT_EQ(t.SentenceQuestions[2], QStringLiteral("Who's wearing a short sweater?"));
    EXPECT_EQ(t.SentenceStatements[1], QStringLiteral("She's wearing a long skirt."));
}
