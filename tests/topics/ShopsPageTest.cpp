/*
 * Checks the shops page, where a sign over each front takes the place of the floating word label.
 * ShopsPage opens the page and reads the sign labels and pictures, and AmericanShopsPage does the
 * same for the American street. Tests move or click on a front, let time pass with advance and
 * compare the set of signs showing and the sounds played; sounds() empties its list as it reports.
 * The spots run from 0 to 22, but five of them hold no shop, which leaves 18 to ask about.
 */
#include <QLabel>
#include <set>

#include "engine/SentencesActivity.h"
#include "platform/NativePath.h"
#include "support/TopicActivityFixture.h"
#include "topics/outandabout/shops/Shops.h"

using namespace tam;
using namespace tam::test;

namespace {

constexpr int kTopic = 23;
// Numbers without a shop: they have no hot spot, outline or sign, so code that walks 0 to 22 has
// to skip them before using a pointer.
const std::set<int> kNoShop = {4, 11, 14, 16, 17};

class ShopsPage : public TopicActivityFixture {
  protected:
    explicit ShopsPage(bool usEnglish = false) : TopicActivityFixture(usEnglish) {}
    void SetUp() override {
        useGeneratedPictures();
        open(shopsDefinition(), makeShopsRules());
    }

    // Returns nullptr for the numbers in kNoShop, as the first test checks.
    QLabel* sign(int shop) {
        return page().widget()->findChild<QLabel*>(QStringLiteral("Label1_%1").arg(shop));
    }
    // Needs a real shop number, since the label is used without a check. isHidden reads the
    // label's own state, so the page's window need not be on screen.
    bool signShows(int shop) { return !sign(shop)->isHidden(); }
    // The shops whose signs show now.
    std::set<int> signsShown() {
        std::set<int> out;
        for (int i = 0; i < 23; ++i)
            if (!kNoShop.count(i) && signShows(i)) out.insert(i);
        return out;
    }
    // Sends the mouse event to the label itself and not to the front beneath it, which is how the
    // tests tell the two apart.
    void clickSign(int shop, Qt::MouseButton b = Qt::LeftButton) {
        QTest::mouseClick(sign(shop), b, Qt::NoModifier, QPoint(5, 5));
    }

    // Both this and scene() convert to RGB32, so that comparing the images depends on their pixels
    // and not on the format each was loaded in.
    QImage picture(const char* name) {
        return QImage(nativePath(shared().paths.PicturePath + QString::fromLatin1(name)))
            .convertToFormat(QImage::Format_RGB32);
    }
    QImage scene() {
        return page().scene().picture().toImage().convertToFormat(QImage::Format_RGB32);
    }
};

class AmericanShopsPage : public ShopsPage {
  protected:
    AmericanShopsPage() : ShopsPage(true) {}
};

}  // namespace

TEST_F(ShopsPage, EighteenFrontsWithBlackOutlinesAndHiddenSigns) {
    EXPECT_EQ(page().caption(), QStringLiteral("Tamberlin - The Shops"));
    EXPECT_EQ(scene(), picture("Shops\\Background.bmp"));
    for (int i = 0; i < 23; ++i) {
        SCOPED_TRACE(i);
        const size_t k = static_cast<size_t>(i);
        EXPECT_EQ(probe(page()).Arrow()[k], nullptr);
        if (kNoShop.count(i)) {
            EXPECT_EQ(page().hotSpots()[k], nullptr);
            EXPECT_EQ(probe(page()).Shape2()[k], nullptr);
            EXPECT_EQ(sign(i), nullptr);
            continue;
        }
        ASSERT_NE(probe(page()).Shape2()[k], nullptr);
        EXPECT_EQ(probe(page()).Shape2()[k]->kind(), Shape::Kind::RoundedRectangle);
        EXPECT_EQ(probe(page()).Shape2()[k]->borderColor(), QColor(0, 0, 0));
        EXPECT_EQ(probe(page()).Shape2()[k]->borderWidth(), 4);
        ASSERT_NE(sign(i), nullptr);
        EXPECT_FALSE(signShows(i));
        // The second argument chooses the American wording; false asks for the British sign.
        EXPECT_EQ(sign(i)->text(), shopSign(i, false));
        EXPECT_EQ(sign(i)->font().bold(), true);
    }
    // One label carries the name twice with 22 spaces between, so a single sign spans the whole
    // supermarket front.
    EXPECT_EQ(sign(20)->text(), QStringLiteral("S u p e r m a r k e t") +
                                    QString(22, QLatin1Char(' ')) +
                                    QStringLiteral("S u p e r m a r k e t"));
    // Sets a known word first. The calls that follow, for the empty numbers and for 23, one past
    // the last spot, must leave "bank" in place.
    page().WordList(5);
    for (int none : {4, 11, 14, 16, 17, 23}) page().WordList(none);
    EXPECT_EQ(page().currentWord(), QStringLiteral("bank"));
}

TEST_F(AmericanShopsPage, TheAmericanStreetHasItsCaptionSceneAndSigns) {
    EXPECT_EQ(page().caption(), QStringLiteral("Tamberlin - Stores"));
    EXPECT_EQ(scene(), picture("Shops\\BackgroundA.bmp"));
    // Signs whose American wording is checked, with "Bank" among them as one that reads the same
    // in both varieties.
    const std::pair<int, const char*> american[] = {
        {1, "Pharmacy"}, {3, "Newsdealer"}, {9, "Travel Agency"},        {13, "Toy Store"},
        {15, "Jeweler"}, {18, "Bookstore"}, {22, "Tourist Information"}, {5, "Bank"}};
    for (const auto& [shop, caption] : american)
        EXPECT_EQ(sign(shop)->text(), QString::fromLatin1(caption)) << shop;
    moveTo(1);
    advance(300);
    EXPECT_TRUE(signShows(1));
    EXPECT_EQ(sign(1)->text(), QStringLiteral("Pharmacy"));
}

// The sign is due exactly 300 ms after the pointer arrives. Moving within the same front keeps it,
// while moving to another hides it at once and starts a new wait.
TEST_F(ShopsPage, HoveringShowsTheShopsSignInsteadOfTheWordLabel) {
    moveTo(5);
    advance(299);
    EXPECT_TRUE(signsShown().empty());
    advance(1);
    EXPECT_EQ(signsShown(), std::set<int>{5});
    EXPECT_FALSE(page().wordLabel().visible());
    EXPECT_EQ(sign(5)->text(), QStringLiteral("Bank"));
    // Over the top of its front.
    EXPECT_EQ(sign(5)->geometry().top(), toPixels(225));
    EXPECT_EQ(sign(5)->geometry().left(), toPixels(11160));

    // Moving on within the shop keeps the sign; the baker's takes over 300 ms after the move.
    moveTo(5, QPoint(20, 30));
    EXPECT_EQ(signsShown(), std::set<int>{5});
    moveTo(8);
    EXPECT_TRUE(signsShown().empty());
    advance(300);
    EXPECT_EQ(signsShown(), std::set<int>{8});
    EXPECT_EQ(sign(8)->text(), QStringLiteral("Baker"));

    // Off every front, the sign goes.
    moveToBackground();
    EXPECT_TRUE(signsShown().empty());
    advance(300);
    EXPECT_TRUE(signsShown().empty());
}

TEST_F(ShopsPage, AClickOnAShowingSignIsAClickOnItsShopWithTheLeftButtonOnly) {
    // A click before the sign shows speaks after 200 ms, and the sign comes too.
    clickOn(0);
    // With no sign showing yet, the sound waits 200 ms and the sign follows at 300 ms; once the
    // sign shows, a click needs just 20 ms.
    advance(199);
    EXPECT_TRUE(sounds().isEmpty());
    advance(1);
    EXPECT_EQ(sounds(), QStringList{wordSound(0)});
    advance(100);
    ASSERT_TRUE(signShows(0));

    // On the showing sign: 20 ms, as on the front.
    clickSign(0);
    advance(20);
    EXPECT_EQ(sounds(), QStringList{wordSound(0)});
    EXPECT_TRUE(shared().progress.ListenedWords[kTopic]);

    // The sign keeps its own button: a right click on it does nothing, though the last press
    // on a front was the left button.
    clickOn(0);
    advance(300);
    // Discards the sound of the front click, so that silence after the right and middle buttons
    // can be checked.
    sounds();
    clickSign(0, Qt::RightButton);
    advance(300);
    EXPECT_TRUE(sounds().isEmpty());
    clickSign(0, Qt::MiddleButton);
    advance(300);
    EXPECT_TRUE(sounds().isEmpty());
    // A left click still works after the ignored buttons, so they leave nothing behind that blocks
    // the sign.
    clickSign(0);
    advance(20);
    EXPECT_EQ(sounds(), QStringList{wordSound(0)});
}

TEST_F(ShopsPage, TheQuizShowsTheSignOfEachShopClickedUntilItsBoxReturns) {
    nextQuestionIs(22);
    press(TopicPage::ButtonQuiz);
    advance(500);
    EXPECT_EQ(page().wordLabel().caption(),
              QStringLiteral("  Find the tourist information office.  "));
    EXPECT_EQ(page().wordLabel().top(), 8790);
    // Passes the 20 ms between the written prompt and its recording, with time to spare.
    advance(120);
    EXPECT_EQ(sounds(), QStringList{promptSound(22)});

    // A wrong shop: its sign shows beside the "Wrong !" box, its word 600 ms later.
    clickOn(21);
    EXPECT_EQ(signsShown(), std::set<int>{21});
    advance(100);
    ASSERT_TRUE(quizBox().visible());
    EXPECT_EQ(quizBox().Label1->caption(), QStringLiteral("Wrong !"));
    advance(600);
    // The extra parentheses are needed because the preprocessor splits macro arguments at commas,
    // even inside braces.
    EXPECT_EQ(sounds(), (QStringList{QStringLiteral("gen001.wav"), wordSound(21)}));
    press(quizBox().Command1);  // "Try Again"
    EXPECT_TRUE(signsShown().empty());

    // A right-button click counts for nothing and shows nothing.
    advance(620);
    clickOn(22, Qt::RightButton);
    EXPECT_TRUE(signsShown().empty());
    // Still 1 from the wrong shop, so the right button added no attempt; the left click on the
    // same front then scores 2.
    EXPECT_EQ(activity().AttemptCount, 1);

    // The right shop: its sign, then "Next"; after the box the signs are gone.
    clickOn(22);
    EXPECT_EQ(signsShown(), std::set<int>{22});
    advance(100);
    EXPECT_EQ(quizBox().Label1->caption(), QStringLiteral("Correct !"));
    EXPECT_EQ(activity().ActivityScore, 2);
    press(quizBox().Command1);  // "Next"
    EXPECT_TRUE(signsShown().empty());
}

// The outline switches every 500 ms, gone at 500 and back at 1000, while the sign stays. Another
// 2000 ms complete the 3000 ms wait for the "Next" box.
TEST_F(ShopsPage, AfterThreeMissesTheOutlineBlinksAndTheSignShowsSteadily) {
    nextQuestionIs(5);
    press(TopicPage::ButtonQuiz);
    for (int miss = 0; miss < 3; ++miss) {
        advance(620);
        clickOn(0);
        advance(100);
        // The first two misses bring a box to dismiss; the third brings the outline instead, so
        // there is nothing to press.
        if (miss < 2) press(quizBox().Command1);
    }
    EXPECT_TRUE(page().markerVisible(5));
    EXPECT_TRUE(signShows(5));
    advance(500);
    EXPECT_FALSE(page().markerVisible(5));
    EXPECT_TRUE(signShows(5));
    advance(500);
    EXPECT_TRUE(page().markerVisible(5));
    EXPECT_TRUE(signShows(5));
    advance(2000);  // TimerWait: the "Next" box
    ASSERT_TRUE(quizBox().visible());
    EXPECT_TRUE(signShows(5));
    press(quizBox().Command1);
    EXPECT_TRUE(signsShown().empty());
    EXPECT_FALSE(page().markerVisible(5));

    // Any activity button hides the signs.
    advance(620);
    // Right or wrong, a Quiz click shows the sign of the clicked shop, so this works whichever
    // shop is being asked.
    clickOn(7);
    EXPECT_FALSE(signsShown().empty());
    press(TopicPage::ButtonWords);
    EXPECT_TRUE(signsShown().empty());
}

// The prompt has its own wording: the sign says "Tourist Information", but the question asks for
// the "tourist information center".
TEST_F(AmericanShopsPage, ThePromptNamesTheCenterAndThePharmacy) {
    nextQuestionIs(22);
    press(TopicPage::ButtonQuiz);
    advance(500);
    EXPECT_EQ(page().wordLabel().caption(),
              QStringLiteral("  Find the tourist information center.  "));
    // Leaves the Quiz so that the next press starts again with the queued pharmacy.
    press(TopicPage::ButtonWords);
    nextQuestionIs(1);
    press(TopicPage::ButtonQuiz);
    advance(500);
    EXPECT_EQ(page().wordLabel().caption(), QStringLiteral("  Find the pharmacy.  "));
}

TEST_F(ShopsPage, TheTestAsksEveryShopOnceWithoutSignsAndReviewsTheSupermarketHigher) {
    press(TopicPage::ButtonTest);
    EXPECT_EQ(shared().progress.TestLength[kTopic], 18);
    const std::vector<int>& order = activity().QuestionOrder;
    // The first 18 entries are the questions. A set drops repeats, so a size of 18 proves that no
    // shop is asked twice.
    const std::set<int> tested(order.begin(), order.begin() + 18);
    EXPECT_EQ(tested.size(), 18u);
    for (int item : tested) EXPECT_EQ(kNoShop.count(item), 0u) << item;
    advance(500);
    EXPECT_EQ(page().wordLabel().top(), 8880);
    for (int q = 0; q < 18; ++q) {
        advance(620);
        // Shop 0 is the wrong answer unless it is the one asked, and then shop 1 is, so all 18 are
        // missed and all come up for review.
        clickOn(asked() == 0 ? 1 : 0);  // every answer wrong
        EXPECT_TRUE(signsShown().empty());
        advance(400);
    }
    ASSERT_TRUE(testBox().visible());
    EXPECT_EQ(testBox().Label1->caption(), QStringLiteral("You scored 0 out of 18."));
    press(testBox().ComYes);
    std::set<int> reviewed;
    walkReviews([&](int item) {
        reviewed.insert(item);
        // The supermarket, item 20, has its box at 5505 instead of 7905.
        EXPECT_EQ(reviewBox().top(), boxTop(item == 20 ? 5505 : 7905)) << item;
        EXPECT_TRUE(signsShown().empty());
        EXPECT_TRUE(page().markerVisible(item));
    });
    EXPECT_EQ(reviewed.size(), 18u);
}

// The third wrong attempt fills in the answer and shows the shop's sign with it. The word is
// "baker's" although the sign says "Baker", so the two texts come from different tables.
TEST_F(ShopsPage, AWordShownAfterTheThirdMissShowsItsSignToo) {
    nextWordIs(8);
    startWriting();
    for (int miss = 0; miss < 3; ++miss) write(wrongFor(activity().WritingWord));
    EXPECT_EQ(field(), QStringLiteral("baker's"));
    EXPECT_EQ(signsShown(), std::set<int>{8});
    press(writer().Command2);  // "End"
    // The end is checked after 500 ms, when the signs must be gone and the page back in Idle.
    advance(500);
    EXPECT_TRUE(signsShown().empty());
    EXPECT_EQ(page().mode(), TopicPage::Idle);
}

TEST_F(ShopsPage, TheSentencesAreAboutWhereThingsAreBought) {
    // Loads the table directly instead of pressing the Sentences button, since just the texts
    // matter here.
    page().sentencesActivity().LoadSentences();
    const SentenceTable& t = shared().sentences;
    EXPECT_EQ(t.SentenceCount, 8);
    EXPECT_EQ(t.SentenceStatements[2], QStringLiteral("You book a holiday at the travel agent's."));
    EXPECT_EQ(t.SentenceStatements[5], QStringLiteral("You buy jewellery at the jeweller's."));
    EXPECT_EQ(t.SentenceStatements[6], QStringLiteral("You buy books at the book shop."));
    EXPECT_EQ(t.SentenceQuestions[7], QStringLiteral("Where do you get money?"));
}

// Checks statement and question together for sentences 2, 3 and 5, because a word such as
// "vacation" or "jewelry" occurs in both and must change in both.
TEST_F(AmericanShopsPage, TheAmericanSentencesSayVacationPharmacyJewelryAndBookstore) {
    page().sentencesActivity().LoadSentences();
    const SentenceTable& t = shared().sentences;
    EXPECT_EQ(t.SentenceStatements[2], QStringLiteral("You book a vacation at the travel agency."));
    EXPECT_EQ(t.SentenceQuestions[2], QStringLiteral("Where do you book a vacation?"));
    EXPECT_EQ(t.SentenceStatements[3], QStringLiteral("You buy medicines at the pharmacy."));
    EXPECT_EQ(t.SentenceQuestions[3], QStringLiteral("Where do you buy medicines?"));
    EXPECT_EQ(t.SentenceStatements[5], QStringLiteral("You buy jewelry at the jeweler's."));
    EXPECT_EQ(t.SentenceQuestions[5], QStringLiteral("Where do you buy jewelry?"));
    EXPECT_EQ(t.SentenceStatements[6], QStringLiteral("You buy books at the bookstore."));
}
