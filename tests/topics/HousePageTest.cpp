/*
 * Checks the house page, where items are numbered from 0 to 36 and further areas with higher
 * numbers act as aliases for some of them. An alias answers for its item but keeps its own
 * recording, and a few numbers have no marker and are never asked. The tests follow these rules
 * through hovering, the Quiz, the Test with its review, and writing, where the shown word can be
 * shorter than the spoken one. The fixture's constructor sets the variety and the Christian words
 * setting before SetUp opens the page.
 */
#include <QImage>
#include <set>

#include "engine/AnswerField.h"
#include "engine/SentencesActivity.h"
#include "platform/NativePath.h"
#include "support/TopicActivityFixture.h"
#include "topics/home/house/House.h"

using namespace tam;
using namespace tam::test;

namespace {

constexpr int kTopic = 7;
constexpr int kItems = 37;

class HousePage : public TopicActivityFixture {
  protected:
    explicit HousePage(bool usEnglish = false, bool christian = true)
        : TopicActivityFixture(usEnglish) {
        // Set in the constructor, so the setting is already in place when SetUp opens the page.
        shared().settings.ChristianWords = christian;
    }
    void SetUp() override {
        useGeneratedPictures();
        open(houseDefinition(), makeHouseRules());
    }

    // A whole Test; the items in `wrong` are answered wrong. The items asked.
};

class AmericanHousePage : public HousePage {
  protected:
    AmericanHousePage() : HousePage(true) {}
};

}  // namespace

TEST_F(HousePage, TheBritishCaptionStaysHouseAndGarden) {
    EXPECT_EQ(page().caption(), QStringLiteral("Tamberlin - House and Garden"));
    // The caption is read again after 1000 to show that nothing changes it later in British
    // English.
    advance(1000);
    EXPECT_EQ(page().caption(), QStringLiteral("Tamberlin - House and Garden"));
    const QImage scene(
        nativePath(shared().paths.PicturePath + QStringLiteral("House\\Background.jpg")));
    ASSERT_FALSE(scene.isNull());
    // Only the size is compared here, not the pixels.
    EXPECT_EQ(page().scene().picture().size(), scene.size());
}

TEST_F(AmericanHousePage, TheAmericanCaptionIsHouseAndYard) {
    EXPECT_EQ(page().caption(), QStringLiteral("Tamberlin - House and Yard"));
}

TEST_F(HousePage, TheEmptyItemsAndTheWallHaveNoMarker) {
    // These three have neither an arrow nor an outline. With the 14 arrows and 20 outlines below
    // they account for all 37 items.
    for (int i : {5, 9, 11}) {
        SCOPED_TRACE(i);
        EXPECT_EQ(probe(page()).Arrow()[static_cast<size_t>(i)], nullptr);
        EXPECT_EQ(probe(page()).Shape2()[static_cast<size_t>(i)], nullptr);
    }
    for (int i : {0, 1, 2, 3, 4, 16, 17, 18, 20, 22, 23, 24, 25, 32})
        EXPECT_NE(probe(page()).Arrow()[static_cast<size_t>(i)], nullptr) << i;
    for (int i : {6, 7, 8, 10, 12, 13, 14, 15, 19, 21, 26, 27, 28, 29, 30, 31, 33, 34, 35, 36})
        EXPECT_NE(probe(page()).Shape2()[static_cast<size_t>(i)], nullptr) << i;
}

namespace {

using HouseWords = WordCases<HousePage>;

}  // namespace

TEST_P(HouseWords, HoverShowsTheWordAndAClickSaysTheSpotsOwnRecording) {
    const WordCase& c = GetParam();
    moveTo(c.spot);
    advance(300);
    ASSERT_TRUE(page().wordLabel().visible());
    EXPECT_EQ(page().wordLabel().caption(), QString::fromUtf8(c.label));
    clickOn(c.spot);
    advance(20);
    // Areas that share a word still have separate recordings: 46 and 67 both show "the path", yet
    // each click must play the sound of the area clicked.
    EXPECT_EQ(sounds(), QStringList{wordSound(c.spot)});
}

INSTANTIATE_TEST_SUITE_P(
    BothVarieties, HouseWords,
    ::testing::Values(WordCase{false, 9, " the wall "}, WordCase{false, 46, " the path "},
                      WordCase{false, 67, " the path "}, WordCase{false, 17, " a garden wall "},
                      WordCase{false, 68, " hills "}, WordCase{false, 7, " a television aerial "},
                      WordCase{true, 7, " an antenna "}, WordCase{true, 14, " the mail slot "},
                      WordCase{true, 66, " the yard wall "}, WordCase{true, 60, " a patio chair "}),
    ByVarietyAndSpot());

TEST_F(HousePage, WordListGivesNothingForTheEmptyItemsAndLeavesItForUnusedNumbers) {
    page().WordList(13);
    EXPECT_EQ(page().currentWord(), QStringLiteral("the front door"));
    // This loop has to run while "the front door" is still current. An unused number leaves the
    // word alone, which could not be seen once an empty item had cleared it.
    for (int unused : {37, 38, 71}) {
        page().WordList(unused);
        EXPECT_EQ(page().currentWord(), QStringLiteral("the front door")) << unused;
    }
    // Unlike the unused numbers, the empty items replace the current word with an empty string.
    for (int empty : {5, 11}) {
        page().WordList(empty);
        EXPECT_EQ(page().currentWord(), QString()) << empty;
    }
}

namespace {

// One question with a right and a wrong area, both tried in the same game.
struct QuizCase {
    int asked;
    int right;  // one of the item's own areas
    int wrong;  // an area of another item
};

class HouseQuiz : public HousePage, public ::testing::WithParamInterface<QuizCase> {};

}  // namespace

TEST_P(HouseQuiz, AnItemsAliasesAnswerItAndNoOtherItemsDo) {
    const QuizCase& c = GetParam();
    nextQuestionIs(c.asked);
    press(TopicPage::ButtonQuiz);
    ASSERT_EQ(asked(), c.asked);
    // The wrong area goes first, because "Again" then repeats the same question for the right one.
    answerQuiz(c.wrong);
    EXPECT_EQ(sounds(), QStringList{QStringLiteral("gen001.wav")});
    EXPECT_EQ(quizBox().Label1->caption(), QStringLiteral("Wrong !"));
    advance(600);
    EXPECT_EQ(sounds(), QStringList{wordSound(c.wrong)});  // the area's own recording
    press(quizBox().Command1);                             // "Again"
    answerQuiz(c.right);
    EXPECT_EQ(quizBox().Label1->caption(), QStringLiteral("Correct !"));
}

INSTANTIATE_TEST_SUITE_P(Aliases, HouseQuiz,
                         ::testing::Values(QuizCase{18, 46, 23}, QuizCase{18, 67, 66},
                                           QuizCase{18, 18, 15}, QuizCase{2, 40, 34},
                                           QuizCase{2, 65, 62}, QuizCase{2, 68, 0},
                                           QuizCase{22, 52, 55}, QuizCase{22, 69, 24},
                                           QuizCase{12, 43, 10}, QuizCase{12, 45, 21},
                                           QuizCase{3, 41, 18}, QuizCase{36, 70, 29}),
                         [](const auto& info) {
                             // Gives names such as 18By46Not23. The right area is needed in the
                             // name because the same item occurs in several cases, and test names
                             // must be unique.
                             return std::to_string(info.param.asked) + "By" +
                                    std::to_string(info.param.right) + "Not" +
                                    std::to_string(info.param.wrong);
                         });

TEST_F(HousePage, TheQuizPromptStandsLowerAndTheWallIsNeverAsked) {
    std::set<int> all;
    press(TopicPage::ButtonQuiz);
    advance(520);
    // The prompt's top is 8760 here, against 8670 on the hobbies page, so it stands a little
    // lower.
    EXPECT_EQ(page().wordLabel().top(), 8760);
    for (int game = 0; game < 4; ++game) {
        // The first game was already started above, to read the height of the prompt.
        if (game > 0) press(TopicPage::ButtonQuiz);
        for (int q = 0; q < 10; ++q) {
            all.insert(asked());
            answerQuizRight();
            // There is no next question after the tenth; the result box is closed with ComOK
            // instead.
            if (q < 9) press(quizBox().Command1);  // "Next"
        }
        press(quizBox().ComOK);
    }
    // Four games of ten make 40 questions for the 34 items that can be asked, so at most six may
    // be repeats if all are to turn up.
    EXPECT_EQ(all.size(), 34u);
    for (int never : {5, 9, 11}) EXPECT_FALSE(all.count(never)) << never;
}

TEST_F(HousePage, TheTestAsksThirtyFourAndReviewsThePathAndTheGateHigher) {
    press(TopicPage::ButtonTest);
    EXPECT_EQ(shared().progress.TestLength[kTopic], 34);
    // The three listed items are answered wrong, leaving 34 - 3 = 31 right.
    const std::vector<int> items = playTestOnOwnSpots({18, 20, 13});
    EXPECT_EQ(std::set<int>(items.begin(), items.end()).size(), 34u);
    ASSERT_TRUE(testBox().visible());
    EXPECT_EQ(testBox().Label1->caption(), QStringLiteral("You scored 31 out of 34."));

    press(testBox().ComYes);
    std::map<int, int> tops = reviewTops();
    ASSERT_EQ(tops.size(), 3u);
    // The path and the gate have their review box at 5505, above the 7905 used for item 13.
    EXPECT_EQ(tops[18], boxTop(5505));
    EXPECT_EQ(tops[20], boxTop(5505));
    EXPECT_EQ(tops[13], boxTop(7905));
}

namespace {

// Like the shared writing case, but with the lead sound as a separate column. The sound is given
// without its variety prefix, which the test adds.
struct HouseWritingCase {
    bool american;
    int item;
    const char* label;
    const char* word;
    const char* lead;
};

class HouseWriting : public HousePage, public ::testing::WithParamInterface<HouseWritingCase> {
  protected:
    HouseWriting() : HousePage(GetParam().american) {}
};

}  // namespace

TEST_P(HouseWriting, TheGardenRuleDropsGardenAndTheFullWordIsSpoken) {
    const HouseWritingCase& c = GetParam();
    nextWordIs(c.item);
    startWriting();
    ASSERT_TRUE(writer().visible());
    // Compares addresses, so it shows that the very object writer2() was chosen and not a box that
    // looks the same.
    EXPECT_EQ(&writer(), &dialogs_.writer2());  // the wide box
    EXPECT_EQ(sounds(), QStringList{soundPrefix() + QString::fromUtf8(c.lead)});
    EXPECT_EQ(writer().Label1->caption(), QString::fromUtf8(c.label));
    // For British item 17 the page says "a garden wall", but only "wall" is written after "That's
    // a ".
    EXPECT_EQ(activity().WritingWord, QString::fromUtf8(c.word));
    EXPECT_EQ(field(), AnswerField::mask(QString::fromUtf8(c.word)));
    EXPECT_EQ(activity().WriterSoundPrefix, QStringLiteral("House\\House1"));

    write(activity().WritingWord);
    // A right answer at the first try is worth 3 points.
    EXPECT_EQ(activity().ActivityScore, 3);
    advance(600);
    // The recording of the whole word, whatever was written.
    EXPECT_EQ(sounds(),
              (QStringList{soundPrefix() + QStringLiteral("gen002.wav"), wordSound(c.item)}));
    press(writer().Command2);  // "End"
}

INSTANTIATE_TEST_SUITE_P(
    BothVarieties, HouseWriting,
    ::testing::Values(HouseWritingCase{false, 17, "That's a ", "wall", "gen201.wav"},
                      HouseWritingCase{false, 27, "That's a ", "table", "gen201.wav"},
                      HouseWritingCase{false, 28, "That's a ", "chair", "gen201.wav"},
                      HouseWritingCase{false, 2, "They're ", "hills", "gen202.wav"},
                      HouseWritingCase{false, 3, "That's ", "grass", "gen201.wav"},
                      HouseWritingCase{false, 7, "That's a ", "television aerial", "gen201.wav"},
                      HouseWritingCase{true, 17, "That's the ", "yard wall", "gen201a.wav"},
                      HouseWritingCase{true, 27, "That's a ", "patio table", "gen201a.wav"},
                      HouseWritingCase{true, 7, "That's an ", "antenna", "gen201a.wav"},
                      HouseWritingCase{true, 2, "They're ", "hills", "gen202a.wav"}),
    ByVarietyAndItem());

TEST_F(HousePage, TheYardWallMaskKeepsItsBlank) {
    // Letters become question marks but the blank stays, so the pupil can see that two words are
    // wanted.
    EXPECT_EQ(AnswerField::mask(QStringLiteral("yard wall")), QStringLiteral("???? ????"));
}

namespace {

class HouseSentences : public HousePage, public ::testing::WithParamInterface<bool> {
  protected:
    // Always British; the parameter only switches the Christian words.
    HouseSentences() : HousePage(false, GetParam()) {}
};

}  // namespace

TEST_P(HouseSentences, SantaComesOnlyWithChristianWords) {
    const bool christian = GetParam();
    press(TopicPage::ButtonSentences);
    const SentenceTable& t = shared().sentences;
    EXPECT_EQ(t.TopicFolder, QStringLiteral("House"));
    // An assertion, because the checks below index into the table. Santa's sentence comes last, at
    // index 8, so leaving it out shifts none of the others.
    ASSERT_EQ(t.SentenceCount, christian ? 9 : 8);
    EXPECT_EQ(t.SentenceStatements[0], QStringLiteral("She's watering the flowers."));
    EXPECT_EQ(t.SentenceQuestions[4], QStringLiteral("Who's climbing a tree?"));
    EXPECT_EQ(t.SentenceStatements[7], QStringLiteral("She's opening the door."));
    if (christian) {
        EXPECT_EQ(t.SentenceStatements[8], QStringLiteral("Santa's going down the chimney."));
        EXPECT_EQ(t.SentenceQuestions[8], QStringLiteral("Who's going down the chimney?"));
    }
}

INSTANTIATE_TEST_SUITE_P(WithAndWithout, HouseSentences, ::testing::Bool(), [](const auto& info) {
    return std::string(info.param ? "Christian" : "NoChristian");
});
