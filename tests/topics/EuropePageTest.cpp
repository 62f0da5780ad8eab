/*
 * Drives the Europe page the way a pupil would: the fixture opens it with its rules, and the tests
 * then press its buttons, point at and click hot spots or map points, and let time pass with
 * advance(). What the page did is read back from its labels, its boxes and the list of sounds. The
 * draw is random, so tests that need a certain question or word fix it before they start the
 * activity. Layout positions are in twips, points of the map in pixels.
 */
#include "platform/Forms.h"
#include "support/TopicActivityFixture.h"
#include "topics/education/europe/Europe.h"
#include "topics/home/kitchen/Kitchen.h"

using namespace tam;
using namespace tam::test;

namespace {

class EuropePage : public TopicActivityFixture {
  protected:
    explicit EuropePage(bool usEnglish = false) : TopicActivityFixture(usEnglish) {}
    void SetUp() override { open(europeDefinition(), makeEuropeRules()); }
    // Makes the next draw certain by marking the other 33 of the 34 items as asked, with a count
    // to match. Call it before pressing Quiz, and with an item from 0 to 33: any other number
    // would leave all 34 marked while the count still says 33.
    void nextQuestionIs(int item) {
        PoolMemory& m = probe(page()).QuizUsed();
        m.clear(40);
        for (int k = 0; k < 34; ++k)
            if (k != item) m.used[static_cast<size_t>(k)] = true;
        m.count = 33;
    }
    static int centred(const Form& f) { return (screenWidthTwips() - f.width()) / 2; }
};

}  // namespace

TEST_F(EuropePage, TheButtonsStandInAColumnRightOfTheMapAndTheHighlightMovesDown) {
    // The index is the button's number, not its place on the screen: button 2 stands at 6600,
    // fifth from the top. Sorted, the tops are 1440 twips apart, from 840 to 8040.
    const int tops[6] = {840, 2280, 6600, 3720, 5160, 8040};  // Menu, Words, Sentences, ...
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(probe(page()).Buttons()[static_cast<size_t>(i)]->left(), 11880);
        EXPECT_EQ(probe(page()).Buttons()[static_cast<size_t>(i)]->top(), tops[i]);
    }
    EXPECT_EQ(page().highlight().left(), 11760);
    EXPECT_EQ(page().highlight().top(), 2160);
    // The highlight begins 120 twips left of and above its button: 11880 - 120 = 11760, and for
    // the Quiz 3720 - 120 = 3600. Words comes last because the highlight starts there, so this
    // also proves that it moves back up.
    for (auto [button, top] : {std::pair{TopicPage::ButtonQuiz, 3600},
                               {TopicPage::ButtonTest, 7920},
                               {TopicPage::ButtonWords, 2160}}) {
        press(button);
        EXPECT_EQ(page().highlight().left(), 11760);
        EXPECT_EQ(page().highlight().top(), top);
    }
}

TEST_F(EuropePage, TheFindPromptStandsOverTheTopLeftOfTheMap) {
    nextQuestionIs(19);
    press(TopicPage::ButtonQuiz);
    advance(520);
    EXPECT_EQ(page().wordLabel().caption(), QStringLiteral("  Find the Netherlands. "));
    EXPECT_EQ(page().wordLabel().top(), 1400);
    // The prompt is centred on x = 1560 but never starts left of 30. A label wider than 3060 twips
    // reaches that limit, since 1560 - 3060 / 2 = 30.
    EXPECT_EQ(page().wordLabel().left(), std::max(30, 1560 - page().wordLabel().width() / 2));
    EXPECT_EQ(sounds(), QStringList{promptSound(19)});
}

TEST_F(EuropePage, FranceIsRightOnAllItsPartsAndASilentSpotTakesNoClick) {
    for (int s : {0, 42, 69}) EXPECT_TRUE(page().rules().accepts(page(), 0, s)) << s;
    EXPECT_FALSE(page().rules().accepts(page(), 0, 1));
    nextQuestionIs(0);
    press(TopicPage::ButtonQuiz);
    advance(620);
    // Reading the sounds also empties the list, so the prompt spoken so far cannot spoil the check
    // for silence below.
    sounds();
    // Spot 59 is the silent one. The question has to stay open after this click, so that the click
    // on 69 still counts as the first attempt.
    clickOn(59);
    advance(700);
    EXPECT_EQ(activity().AttemptCount, 0);
    EXPECT_TRUE(sounds().isEmpty());
    EXPECT_FALSE(quizBox().visible());
    clickOn(69);
    advance(100);
    EXPECT_EQ(activity().AttemptCount, 1);
    EXPECT_TRUE(probe(page()).AnswerRight());
}

TEST_F(EuropePage, TheSeasSpeakTheirWordsAndTheLabelStaysLeftOfTheColumn) {
    moveTo(62);
    advance(300);
    EXPECT_EQ(page().wordLabel().caption(), QStringLiteral(" Black Sea "));
    clickOn(62);
    advance(20);
    EXPECT_EQ(sounds(), QStringList{wordSound(62)});
    // Russia reaches the column: its label ends at 11130 at most.
    moveToScene(QPoint(691, 154));  // the Urals
    advance(300);
    EXPECT_EQ(page().wordLabel().caption(), QStringLiteral(" Russia "));
    // Shows that the limit is really put to work: at 15 twips a pixel the label would start at 691
    // * 15 + 30 = 10395, and being wider than 735 it would run past 11130. Without this check a
    // narrow label could make the test meaningless.
    EXPECT_GT(691 * 15 + 30 + page().wordLabel().width(), 11130);
    EXPECT_EQ(page().wordLabel().left() + page().wordLabel().width(), 11130);
}

namespace {

// A point of the map (pixels of the scene) and what the pointer names there; none: nothing.
struct PlaceCase {
    // Becomes the name of the test case, so it must be unique in the list and hold nothing but
    // letters, digits or underscores; hence "BlackSea" here beside the label "Black Sea".
    const char* place;
    QPoint at;
    const char* name;
};

class EuropePlaces : public EuropePage, public ::testing::WithParamInterface<PlaceCase> {};

}  // namespace

// The pointer names the country or sea it is on, over its whole outline, and nothing on the
// lands the page does not name; a click says what the label shows.
TEST_P(EuropePlaces, ThePointerNamesThePlaceItIsOn) {
    const PlaceCase& c = GetParam();
    expectPlaceAt(c.at, c.name, QStringLiteral("Europe\\Europe1"));
}

INSTANTIATE_TEST_SUITE_P(
    Map, EuropePlaces,
    ::testing::Values(PlaceCase{"Corsica", {382, 498}, "France"},
                      PlaceCase{"Copenhagen", {411, 316}, "Denmark"},
                      PlaceCase{"Odessa", {581, 412}, "Ukraine"},
                      PlaceCase{"Crimea", {618, 421}, "Ukraine"},
                      PlaceCase{"Bratislava", {455, 414}, "Slovakia"},
                      PlaceCase{"Belgium", {346, 382}, "Belgium"},
                      PlaceCase{"BlackSea", {625, 447}, "Black Sea"},
                      PlaceCase{"BalticSea", {459, 307}, "Baltic Sea"},
                      PlaceCase{"MediterraneanSea", {484, 598}, "Mediterranean Sea"},
                      PlaceCase{"Kosovo", {500, 483}, nullptr},
                      PlaceCase{"Montenegro", {484, 483}, nullptr},
                      PlaceCase{"Kazakhstan", {770, 296}, nullptr}),
    [](const auto& info) { return std::string(info.param.place); });

// In the Quiz a click anywhere on the asked country is right: Corsica for France, Crimea for
// Ukraine.
TEST_F(EuropePage, TheQuizTakesAClickAnywhereOnTheAskedCountry) {
    for (auto [item, at] : {std::pair{0, QPoint(382, 498)}, {25, QPoint(618, 421)}}) {
        SCOPED_TRACE(item);
        nextQuestionIs(item);
        // In the second round the first quiz is still standing at its answer. Words leaves it, so
        // that Quiz starts afresh and the attempts count from zero again.
        press(TopicPage::ButtonWords);
        press(TopicPage::ButtonQuiz);
        advance(620);
        sounds();
        clickOnScene(at);
        advance(100);
        EXPECT_EQ(activity().AttemptCount, 1);
        EXPECT_TRUE(probe(page()).AnswerRight());
    }
}

TEST_F(EuropePage, TheQuizBoxStandsLeftOfCentreBelowTheMap) {
    nextQuestionIs(3);
    press(TopicPage::ButtonQuiz);
    answerQuiz(wrongSpot(3));
    ASSERT_TRUE(quizBox().visible());
    EXPECT_EQ(quizBox().top(), boxTop(8760));
    EXPECT_EQ(quizBox().left(), centred(quizBox()) - 600);
}

TEST_F(EuropePage, WritingPlacesTheBoxByTheCountryAndPutsTheBeforeTheName) {
    nextWordIs(26);
    startWriting();
    ASSERT_TRUE(writer().visible());
    EXPECT_EQ(sounds(), QStringList{QStringLiteral("Europe\\Europe002.wav")});
    EXPECT_EQ(writer().Label1->caption(), QStringLiteral("That's "));
    // The height depends on the item: 26 has its box at 6810, which is 2100 twips higher than the
    // 8910 of the items in the writing cases below.
    EXPECT_EQ(writer().top(), boxTop(6810));
    EXPECT_EQ(writer().left(), centred(writer()) - 600);
}

namespace {
using EuropeWriting = WritingCases<EuropePage>;
}  // namespace

TEST_P(EuropeWriting, TheLeadAndPrefixStandBeforeTheWholeName) {
    const WritingCase& c = GetParam();
    nextWordIs(c.item);
    startWriting();
    ASSERT_TRUE(writer().visible());
    EXPECT_EQ(writer().Label1->caption(), QString::fromUtf8(c.label));
    // "The " belongs to the label and is not part of the word to write: item 6 shows "That's The "
    // and asks for "United Kingdom".
    EXPECT_EQ(activity().WritingWord, QString::fromUtf8(c.word));
    EXPECT_EQ(writer().top(), boxTop(8910));
    // The mask is compared just for the two-word name: six marks for "United", seven for
    // "Kingdom", and the space between them left as it is.
    if (c.mask) {
        EXPECT_EQ(field(), QString::fromUtf8(c.mask));
    }
}

INSTANTIATE_TEST_SUITE_P(Words, EuropeWriting,
                         ::testing::Values(WritingCase{false, 19, "That's The ", "Netherlands"},
                                           WritingCase{false, 6, "That's The ", "United Kingdom",
                                                       "?????? ???????"},
                                           WritingCase{false, 0, "That's ", "France"}),
                         [](const auto& info) { return "Item" + std::to_string(info.param.item); });

TEST_F(EuropePage, TheReviewBoxStandsHighNearTheLeftOfThePage) {
    press(TopicPage::ButtonTest);
    // The question drawn first is the one to miss. The loop clicks a wrong spot for it and the
    // right spot for the others, which leaves the review something to show.
    const int wrong = asked();
    for (int q = 0; q < 34; ++q) {
        advance(520);
        clickOn(asked() == wrong ? wrongSpot(wrong) : asked());
        advance(400);
    }
    ASSERT_TRUE(testBox().visible());
    EXPECT_EQ(testBox().top(), boxTop(7905));
    press(testBox().ComYes);
    ASSERT_TRUE(reviewBox().visible());
    EXPECT_EQ(reviewBox().top(), boxTop(1800));
    // This box is placed from the left edge of the scene, unlike the quiz and writing boxes, which
    // are placed from the centre of the screen.
    EXPECT_EQ(reviewBox().left(), page().windowLeft() + page().scene().left() + 600);
}

// The page moves the shared boxes off centre; a page that comes after it, even when Europe
// was closed by its close box, shows them centred again.
TEST_F(EuropePage, TheBoxesAreCentredAgainOnTheNextPageAfterTheCloseBox) {
    nextQuestionIs(3);
    press(TopicPage::ButtonQuiz);
    answerQuiz(wrongSpot(3));
    // Both boxes must be seen off centre first, here and for the writer below; otherwise the final
    // checks would pass even if Europe had never moved them.
    ASSERT_EQ(quizBox().left(), centred(quizBox()) - 600);
    press(quizBox().Command2);  // "End"
    advance(0);
    nextWordIs(1);
    startWriting();
    ASSERT_EQ(writer().left(), centred(writer()) - 600);
    press(writer().Command2);  // "End"
    advance(0);
    page().unload();  // the close box

    open(kitchenDefinition());
    press(TopicPage::ButtonQuiz);
    // Takes whatever question was drawn, because nextQuestionIs fills the pool for Europe's 34
    // items and does not fit the Kitchen.
    answerQuiz(wrongSpot(asked()));
    ASSERT_TRUE(quizBox().visible());
    EXPECT_EQ(quizBox().left(), centred(quizBox()));
    press(quizBox().Command2);
    advance(0);
    startWriting();
    ASSERT_TRUE(writer().visible());
    EXPECT_EQ(writer().left(), centred(writer()));
}
