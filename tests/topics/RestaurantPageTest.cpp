/*
 * Runs the restaurant page through Words, Quiz, Test, Sentences and Writing, checking which
 * picture, labels, frames and dish each one shows, what is played and when, and how answers score.
 * The fixture writes a small picture of its own width for every file name, so a picture box can be
 * traced back to its file by width alone. Its constructor prepares paths, pictures and settings
 * before SetUp opens the page. Tests then force the first question, act through mouse, keyboard or
 * the page's handlers, and step the time with advance(). The last test goes in through the
 * application's menu instead of the fixture.
 */
#include <QImage>
#include <QTemporaryDir>
#include <QTest>
#include <set>

#include "engine/QuizForm.h"
#include "engine/SentencePage.h"
#include "engine/TestForm.h"
#include "engine/TestNextForm.h"
#include "engine/WriterBox.h"
#include "engine/WriterForm.h"
#include "engine/WritingActivity.h"
#include "platform/Forms.h"
#include "support/PageFixture.h"
#include "topics/outandabout/restaurant/Restaurant.h"

using namespace tam;
using namespace tam::test;

namespace {

// Every picture the page can load, each written at a size of its own so that a test can
// tell from a picture box which file it shows. The odd one out, "resto-1.bmp", is what a
// page that took a hovered nothing for an item would load.
QStringList pictureNames() {
    // The position in this list decides a picture's width, and both the constructor and shown()
    // call the function anew. It must therefore return the same names in the same order each time.
    QStringList names = {restaurantCardSheet(),
                         QStringLiteral("FoodAndDrink\\Background.jpg"),
                         QStringLiteral("FoodAndDrink\\BackgroundA.jpg"),
                         restaurantWritingScene(false),
                         restaurantWritingScene(true),
                         QStringLiteral("FoodAndDrink\\resto-1.bmp")};
    for (int i = 0; i < RestaurantRules::kItems; ++i) {
        names << restaurantItemPicture(i, false);
        // An American name is added only where it differs from the plain one, as with resto06.bmp
        // and resto06A.bmp, so an item with one picture takes up one place.
        if (restaurantItemPicture(i, true) != names.last()) names << restaurantItemPicture(i, true);
    }
    return names;
}

class RestaurantPage : public PageFixture {
  protected:
    // Everything here happens before SetUp opens the page, so the page starts with the chosen
    // language, help language and paths.
    explicit RestaurantPage(bool usEnglish = false, int helpLanguage = 0) : PageFixture(usEnglish) {
        shared().settings.HelpLanguage = helpLanguage;
        if (usEnglish) shared().paths.SoundPath = QStringLiteral("\\nowhere\\Sounds_US\\");
        const QStringList names = pictureNames();
        for (int i = 0; i < names.size(); ++i) {
            QString path = pictures_.path() + QLatin1Char('/') + names[i];
            // The names use backslashes; as forward slashes they give real subfolders, which
            // mkpath() has to create because QImage::save() does not.
            path.replace(QLatin1Char('\\'), QLatin1Char('/'));
            QDir().mkpath(QFileInfo(path).path());
            // The width carries the identity: the first name gets 20 pixels, the second 21, and so
            // on. Colour and height are the same for all.
            QImage img(20 + i, 10, QImage::Format_RGB32);
            img.fill(Qt::darkGreen);
            img.save(path, "PNG");  // the loader goes by the content, not the name
        }
        // The closing slash is needed, as file names are appended straight to this path.
        shared().paths.PicturePath = pictures_.path() + QLatin1Char('/');
    }

    void SetUp() override { open(restaurantDefinition(), makeRestaurantRules()); }

    // The cast is unchecked. It holds because the pages of this fixture are opened with
    // makeRestaurantRules().
    RestaurantRules& rules() { return static_cast<RestaurantRules&>(page().rules()); }
    ActivityState& activity() { return shared().activity; }

    // The file a picture box shows, by its size; empty for none.
    static QString shown(const PictureBox& box) {
        const QPixmap& p = box.picture();
        if (p.isNull()) return QString();
        const QStringList names = pictureNames();
        // Undoes the constructor's 20 + i: a picture 21 pixels wide gives 1, which is
        // Background.jpg. A width outside the list gives "?", so a foreign picture is not mistaken
        // for an empty box.
        const int i = p.width() - 20;
        return i >= 0 && i < names.size() ? names[i] : QStringLiteral("?");
    }
    QString scene() { return shown(page().scene()); }
    // Picture4 holds the dish and Picture5 is the frame around it, so one can be empty while the
    // other is visible.
    QString dish() { return shown(*rules().Picture4); }

    int visibleCardLabels() {
        int n = 0;
        // Entries of hotSpots() may be null, hence the test before visible(). A true result adds
        // one to the count.
        for (tam::Label* l : page().hotSpots()) n += l && l->visible();
        return n;
    }
    int visibleQuizFrames() {
        int n = 0;
        for (tam::Label* q : rules().QuizFrame) n += q->visible();
        return n;
    }
    // Lists the items in rising order, so a test can compare the whole vector and thereby prove
    // that no other outline is showing.
    std::vector<int> visibleMarkers() {
        std::vector<int> on;
        for (int i = 0; i < RestaurantRules::kItems; ++i)
            if (probe(page()).Shape2()[static_cast<size_t>(i)]->visible()) on.push_back(i);
        return on;
    }
    // Where the dish frame stands from the scene's top-left corner.
    QPoint frameOffset() {
        // Taken relative to the scene, so the same numbers hold when the scene is centred in a
        // larger window.
        return QPoint(rules().Picture5->left() - page().scene().left(),
                      rules().Picture5->top() - page().scene().top());
    }

    // Presses one of the page's activity buttons by its number and then lets work that is already
    // due run. The overload for a Button does not do this, so its callers advance the time
    // themselves.
    void press(int button) {
        QTest::mouseClick(probe(page()).Buttons()[static_cast<size_t>(button)]->widget(),
                          Qt::LeftButton);
        advance(0);
    }
    static void press(Button* b) { QTest::mouseClick(b->widget(), Qt::LeftButton); }

    // Sends the click to the item's Quiz frame, not to its label on the card; the card's labels
    // are hidden during the Quiz.
    void clickFrame(int item, Qt::MouseButton b = Qt::LeftButton) {
        QTest::mouseClick(rules().QuizFrame[static_cast<size_t>(item)]->widget(), b);
    }

    // The next Quiz game starts with this item.
    void nextQuestionIs(int item) {
        forceFirst(probe(page()).QuizUsed(), definition().QuizPool, item);
    }
    void nextWordIs(int item) {
        forceFirst(probe(page()).WritingUsed(), definition().WritingPool, item);
    }
    // Makes a random draw certain by marking the whole pool as used except one item. The item must
    // belong to the pool, or nothing would be left to draw.
    void forceFirst(PoolMemory& m, const ItemPoolDef& pool, int item) {
        // Has to come first: it wipes what earlier games left, and the marks set below would be
        // lost if it ran after them.
        m.clear(definition().ItemCount);
        for (int k = pool.first; k < pool.first + pool.count; ++k)
            if (k != item) m.used[static_cast<size_t>(k)] = true;
        // The count must agree with the marks: with 36 askable items it becomes 35, leaving one to
        // ask.
        m.count = pool.askable() - 1;
    }
    const TopicDefinition& definition() { return page().definition(); }
    QString us() { return shared().settings.USEnglish ? QStringLiteral("US:") : QString(); }

    // QTemporaryDir deletes its folder when it is destroyed, so the pictures last as long as the
    // fixture object and no longer.
    QTemporaryDir pictures_;
};

class AmericanRestaurant : public RestaurantPage {
  protected:
    AmericanRestaurant() : RestaurantPage(true) {}
};

// Help language 4 is the one for which some headings get a Polish picture instead of a text tip.
class PolishRestaurant : public RestaurantPage {
  protected:
    PolishRestaurant() : RestaurantPage(false, 4) {}
};

}  // namespace

TEST_F(RestaurantPage, TheRestaurantShowsUntilWordsModeBringsTheCard) {
    // A page of its own, looked at before its LanguageTimer.
    page_ = std::make_unique<TopicPage>(
        PageContext{t_.app().platform(), t_.shared(), t_.app().sound(), menu_, dialogs_},
        restaurantDefinition(), makeRestaurantRules());
    page().show();
    // Checked before any time passes: the restaurant is up, with neither card labels nor Quiz
    // frames. The 20 ms further down let the timer fire, which brings Words mode and the card.
    EXPECT_EQ(scene(), QStringLiteral("FoodAndDrink\\Background.jpg"));
    EXPECT_EQ(visibleCardLabels(), 0);
    EXPECT_EQ(visibleQuizFrames(), 0);
    EXPECT_FALSE(rules().Picture5->visible());
    EXPECT_FALSE(rules().Polish[0]->visible());
    advance(20);

    EXPECT_EQ(page().caption(), QStringLiteral("Tamberlin - The Restaurant"));
    EXPECT_EQ(page().mode(), TopicPage::Words);
    EXPECT_EQ(scene(), restaurantCardSheet());
    // More than the 36 Quiz frames, because headings, connecting words and dotted rows are labels
    // on the card too.
    EXPECT_EQ(visibleCardLabels(), 51);
    EXPECT_EQ(visibleQuizFrames(), 0);
    EXPECT_TRUE(rules().Picture5->visible());
    EXPECT_EQ(frameOffset(), QPoint(960, 1320));
    EXPECT_EQ(rules().Picture5->width(), 2740);
    EXPECT_EQ(rules().Picture5->height(), 2750);
    EXPECT_EQ(rules().Picture5->backColor(), bgr(0x00400040));
    EXPECT_EQ(rules().Picture4->left(), 30);
    EXPECT_EQ(rules().Picture4->width(), 2655);
    EXPECT_TRUE(dish().isEmpty());
    // The frame stands on the window, in front of the scene.
    EXPECT_EQ(rules().Picture5->widget()->parentWidget(), page().widget());
    EXPECT_EQ(page().highlight().left(), 2745);
}

TEST_F(RestaurantPage, TheCardIsWrittenInItsFontsAndColours) {
    struct Row {
        int hotSpot;
        const char* caption;
        double points;
        bool bold;
        QColor colour;
    };
    // bgr() takes red from the lowest byte, so 0x000000FF is full red.
    const QColor red = bgr(0x000000FF), text = QColor(Qt::black);
    const Row rows[] = {
        {41, "MENU", 24, true, red},
        {36, "Breakfast", 15.75, true, red},
        {40, "Non-alcoholic drinks", 15.75, true, red},
        {49, "...........", 14.25, true, red},
        {11, "cake", 14.25, false, text},
        {35, "(fried", 14.25, false, text},
        {26, "boiled)", 14.25, false, text},
        {45, "or", 14.25, false, text},
        {22, "Coca-cola", 14.25, false, text},
        {14, "roll", 14.25, false, text},
    };
    // The rows mix headings, a dotted row, dishes and a connecting word. Headings and dots are
    // bold and red; the rest is plain black at 14.25 points.
    for (const Row& r : rows) {
        SCOPED_TRACE(r.caption);
        const tam::Label& l = *page().hotSpots()[static_cast<size_t>(r.hotSpot)];
        EXPECT_EQ(l.caption(), QString::fromUtf8(r.caption));
        EXPECT_EQ(l.widget()->font().pointSizeF(), r.points);
        EXPECT_EQ(l.widget()->font().bold(), r.bold);
        EXPECT_EQ(l.foreColor(), r.colour);
        EXPECT_TRUE(l.transparent());
    }
    EXPECT_EQ(page().hotSpots()[41]->left(), 1640);
    EXPECT_EQ(page().hotSpots()[36]->left(), 1604);
    EXPECT_EQ(page().hotSpots()[25]->left(), 6480);
    // The lines of the card: labels of one line side by side, lines 480 apart.
    for (int h : {31, 47, 8}) EXPECT_EQ(page().hotSpots()[static_cast<size_t>(h)]->top(), 5040);
    // The first label must end before the next begins, so neighbours on a line cannot overlap and
    // take each other's clicks.
    EXPECT_LT(page().hotSpots()[31]->left() + page().hotSpots()[31]->width(),
              page().hotSpots()[47]->left());
    EXPECT_EQ(page().hotSpots()[15]->top() - page().hotSpots()[9]->top(), 480);
}

// Pins both delays to the millisecond: nothing at 299 and the dish at 300, then silence at 99
// after the click and the word at 100.
TEST_F(RestaurantPage, PointingAtCakeShowsItsDishAndAClickSaysItAHundredMillisecondsLater) {
    moveToBackground();
    moveTo(11);
    advance(299);
    EXPECT_TRUE(dish().isEmpty());
    advance(1);
    EXPECT_EQ(dish(), QStringLiteral("FoodAndDrink\\resto11.bmp"));
    EXPECT_FALSE(page().wordLabel().visible());  // no word label on the card

    clickOn(11);
    advance(99);
    EXPECT_TRUE(sounds().isEmpty());
    advance(1);
    // The file name is built from the folder, a 1 for the spoken word and the item in two digits:
    // item 11 gives 111, item 0 gives 100.
    EXPECT_EQ(sounds(), QStringList{QStringLiteral("FoodAndDrink\\FoodAndDrink111.wav")});
    EXPECT_TRUE(shared().progress.ListenedWords[29]);
    EXPECT_EQ(dish(), QStringLiteral("FoodAndDrink\\resto11.bmp"));

    // Off the card's labels the frame empties, and the same label shows its dish again.
    moveToBackground();
    EXPECT_TRUE(dish().isEmpty());
    // With the hovered spot back at -1, returning to the same label counts as a new hover and
    // shows the dish again.
    EXPECT_EQ(page().hoveredHotSpot(), -1);
    moveTo(11);
    advance(300);
    EXPECT_EQ(dish(), QStringLiteral("FoodAndDrink\\resto11.bmp"));
    EXPECT_FALSE(page().wordLabel().visible());
}

// These labels have no item behind them, so neither the 300 ms rest nor a click does anything. The
// 1000 ms wait is well past the 100 ms a word would need, and the topic is not marked as listened
// to.
TEST_F(RestaurantPage, HeadingsConnectingWordsAndDottedRowsShowAndSayNothing) {
    for (int h : {38, 44, 45, 49, 50, 41}) {
        SCOPED_TRACE(h);
        moveToBackground();
        moveTo(h);
        advance(300);
        EXPECT_TRUE(dish().isEmpty());
        clickOn(h);
        advance(1000);
        EXPECT_TRUE(sounds().isEmpty());
        EXPECT_TRUE(dish().isEmpty());
        EXPECT_FALSE(page().wordLabel().visible());
    }
    EXPECT_FALSE(shared().progress.ListenedWords[29]);
}

// The second move comes 200 ms into the wait, and the dish appears 100 ms later, 300 after the
// first. Had the move begun a new wait, the dish would come only at 500.
TEST_F(RestaurantPage, MovingInsideALabelDoesNotStartItsWaitAgain) {
    moveToBackground();
    moveTo(7, QPoint(3, 3));
    advance(200);
    moveTo(7, QPoint(8, 5));
    advance(100);
    EXPECT_EQ(dish(), QStringLiteral("FoodAndDrink\\resto07.bmp"));
}

TEST_F(RestaurantPage, AClickWithoutAHoveredItemShowsNoDish) {
    moveToBackground();  // nothing hovered now
    // Calls the handlers directly, so the click arrives with no hover before it. The word is still
    // said, but the frame stays empty; a page that used the hovered -1 as an item would show
    // resto-1.bmp, which the fixture provides to make that visible.
    page().ClickFrameMouseDown(11, LeftButton);
    page().ClickFrameClick(11);
    advance(300);
    EXPECT_TRUE(dish().isEmpty());
    EXPECT_EQ(sounds(), QStringList{QStringLiteral("FoodAndDrink\\FoodAndDrink111.wav")});
}

TEST_F(RestaurantPage, RightAndMiddleClicksOnTheCardSayNothing) {
    moveToBackground();
    moveTo(11);
    for (Qt::MouseButton b : {Qt::RightButton, Qt::MiddleButton}) clickOn(11, b);
    advance(1000);
    EXPECT_TRUE(sounds().isEmpty());
}

// Which picture and which controls each activity shows.
TEST_F(RestaurantPage, EachActivityHasItsOwnLayout) {
    struct Row {
        int button;
        QString picture;
        int cardLabels, quizFrames;
        bool frame;
    };
    const QString restaurant = QStringLiteral("FoodAndDrink\\Background.jpg");
    // The order is part of the test, since each row starts from the layout the one before left
    // behind. Words comes back after the Quiz and again after Sentences, so the card must return
    // from both.
    const Row rows[] = {
        {TopicPage::ButtonQuiz, restaurant, 0, 36, false},
        {TopicPage::ButtonWords, restaurantCardSheet(), 51, 0, true},
        {TopicPage::ButtonTest, restaurant, 0, 36, false},
        {TopicPage::ButtonSentences, restaurant, 0, 0, false},
        {TopicPage::ButtonWords, restaurantCardSheet(), 51, 0, true},
        {TopicPage::ButtonWriting, restaurantWritingScene(false), 0, 0, true},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.button);
        page().ButtonsClick(r.button);
        advance(0);
        EXPECT_EQ(scene(), r.picture);
        EXPECT_EQ(visibleCardLabels(), r.cardLabels);
        EXPECT_EQ(visibleQuizFrames(), r.quizFrames);
        EXPECT_EQ(rules().Picture5->visible(), r.frame);
        EXPECT_TRUE(visibleMarkers().empty());
        // Sentences opens a window of its own over the page. It is stopped here so that the next
        // row starts without it.
        if (r.button == TopicPage::ButtonSentences) {
            const SentenceTable& t = shared().sentences;
            EXPECT_EQ(t.TopicFolder, QStringLiteral("FoodAndDrink"));
            EXPECT_EQ(t.SentenceCount, 9);
            EXPECT_EQ(t.SentenceStatements[8], QStringLiteral("That's a tub of yogurt."));
            EXPECT_TRUE(dialogs_.sentencePage().visible());
            dialogs_.sentencePage().ComStopClick();
        }
    }
    // Writing: the frame beside the writing box.
    EXPECT_EQ(frameOffset(), QPoint(5580, 3240));
    EXPECT_EQ(page().writing().box().name(), QStringLiteral("Writer2"));
}

TEST_F(RestaurantPage, LeavingTheQuizLeavesTheRestaurantAndItsHotSpotsCountNothing) {
    nextQuestionIs(5);
    press(TopicPage::ButtonQuiz);
    // The prompt is out after 520 ms, as other tests here check; 620 leaves some room before the
    // frames are clicked.
    advance(620);
    EXPECT_EQ(page().wordLabel().top(), 8760);
    EXPECT_EQ(page().wordLabel().caption(), QStringLiteral("  Find bread.  "));
    // Discards the prompt's recording, so the later check sees only what the wrong click caused.
    sounds();
    clickFrame(0);  // wrong
    advance(100);
    QuizForm& box = dialogs_.quizForm();
    ASSERT_TRUE(box.visible());
    advance(600);  // the beef is named under the box
    EXPECT_EQ(sounds(), (QStringList{QStringLiteral("gen001.wav"),
                                     QStringLiteral("FoodAndDrink\\FoodAndDrink100.wav")}));
    press(box.Command2);  // "End"
    advance(0);
    EXPECT_EQ(page().mode(), TopicPage::Idle);
    EXPECT_EQ(scene(), QStringLiteral("FoodAndDrink\\Background.jpg"));
    EXPECT_EQ(visibleQuizFrames(), 36);
    clickFrame(5);
    // Longer than any wait used for a Quiz answer, so a late sound or box would have shown up. The
    // frames are still visible in Idle mode but no longer count as answers.
    advance(2000);
    EXPECT_TRUE(sounds().isEmpty());
    EXPECT_FALSE(box.visible());
}

// The two eggs are each other's near miss. When one is clicked for the other, the recording with
// the added "a" names it: 1, then item 26, then a. Any other wrong item, such as 0, keeps its
// plain recording.
TEST_F(RestaurantPage, AskedForTheFriedEggTheBoiledOneIsWrongAndNamedWithItsOwnRecording) {
    nextQuestionIs(35);
    press(TopicPage::ButtonQuiz);
    advance(520);
    EXPECT_EQ(page().wordLabel().caption(), QStringLiteral("  Find a fried egg.  "));
    EXPECT_EQ(sounds(), QStringList{QStringLiteral("FoodAndDrink\\FoodAndDrink335.wav")});
    advance(100);
    clickFrame(26);
    advance(100);
    EXPECT_EQ(sounds(), QStringList{QStringLiteral("gen001.wav")});
    EXPECT_EQ(dialogs_.quizForm().Label1->caption(), QStringLiteral("Wrong !"));
    advance(600);
    EXPECT_EQ(sounds(), QStringList{QStringLiteral("FoodAndDrink\\FoodAndDrink126a.wav")});

    // Another wrong thing is named with its plain recording.
    press(dialogs_.quizForm().Command1);  // "Try Again"
    advance(620);
    sounds();
    clickFrame(0);
    // Covers both steps of a miss in one go: the wrong sound and box within 100 ms, then the name
    // 600 ms later.
    advance(700);
    EXPECT_EQ(sounds(), (QStringList{QStringLiteral("gen001.wav"),
                                     QStringLiteral("FoodAndDrink\\FoodAndDrink100.wav")}));

    // The third miss shows the fried egg's red outline on the restaurant.
    press(dialogs_.quizForm().Command1);
    advance(620);
    clickFrame(3);
    advance(100);
    // Two misses went before, so this third one reveals the answer, and the vector shows that only
    // the asked item is outlined.
    EXPECT_EQ(visibleMarkers(), std::vector<int>{35});
    const Shape& outline = *probe(page()).Shape2()[35];
    EXPECT_EQ(outline.borderColor(), bgr(0x000000FF));
    EXPECT_EQ(outline.kind(), Shape::Kind::RoundedRectangle);
    const HotSpot& egg = restaurantQuizFrames()[35];
    // The outline has to surround the whole Quiz frame of the egg, so its exact size is left open.
    EXPECT_TRUE(QRect(outline.left(), outline.top(), outline.width(), outline.height())
                    .contains(QRect(egg.left, egg.top, egg.width, egg.height)));
}

// The same pair with the roles exchanged: item 35 is now the wrong one, and its "a" recording is
// expected.
TEST_F(RestaurantPage, TheBoiledEggClickedForTheFriedOneIsNamedTheOtherWayRound) {
    nextQuestionIs(26);
    press(TopicPage::ButtonQuiz);
    advance(620);
    sounds();
    clickFrame(35);
    advance(700);
    EXPECT_EQ(sounds(), (QStringList{QStringLiteral("gen001.wav"),
                                     QStringLiteral("FoodAndDrink\\FoodAndDrink135a.wav")}));
}

TEST_F(RestaurantPage, OnlyALeftClickOnTheAskedThingsOwnHotSpotAnswers) {
    nextQuestionIs(11);
    press(TopicPage::ButtonQuiz);
    advance(620);
    sounds();
    clickFrame(11, Qt::RightButton);
    clickFrame(11, Qt::MiddleButton);
    advance(100);
    EXPECT_TRUE(sounds().isEmpty());
    // Clicks with other buttons are not even counted as attempts, so the left click after them is
    // still a first try and earns the full 3 points.
    EXPECT_EQ(activity().AttemptCount, 0);
    clickFrame(11);
    advance(100);
    EXPECT_EQ(sounds(), QStringList{QStringLiteral("gen101.wav")});
    EXPECT_EQ(activity().ActivityScore, 3);
    EXPECT_EQ(dialogs_.quizForm().Label1->caption(), QStringLiteral("Correct !"));
}

TEST_F(RestaurantPage, TheTestAsksAllThirtySixAndReviewsToastHamAndFishHigherUp) {
    press(TopicPage::ButtonTest);
    EXPECT_EQ(shared().progress.TestLength[29], 36);
    std::set<int> asked;
    // Items to be answered wrong. They include one whose review box stands at the lower place and
    // two whose box stands higher up.
    const std::set<int> wrong = {31, 0, 33};
    for (int q = 0; q < 36; ++q) {
        // Read before the click, because answering moves the Test on to another item.
        const int item = page().askedItem();
        asked.insert(item);
        advance(520);
        sounds();
        // A wrong answer goes to the next item's frame, 31 to 32 for example; the remainder keeps
        // the index below 36. Right or wrong, the Test answers with the same click sound and gives
        // nothing away.
        clickFrame(wrong.count(item) ? (item + 1) % 36 : item);
        EXPECT_EQ(sounds(), QStringList{QStringLiteral("Click.wav")});
        advance(400);
    }
    EXPECT_EQ(asked.size(), 36u);
    TestForm& score = dialogs_.testForm();
    ASSERT_TRUE(score.visible());
    EXPECT_EQ(score.Label1->caption(), QStringLiteral("You scored 33 out of 36."));
    press(score.ComYes);
    advance(0);

    TestNextForm& review = dialogs_.testNextForm();
    // The review box is a window of its own, so its place is measured from the page's top plus the
    // scene's top inside the page.
    const int sceneTop = page().top() + page().scene().top();
    std::set<int> reviewed;
    for (int k = 0; k < 3; ++k) {
        ASSERT_TRUE(review.visible());
        const int item = page().reviewItem();
        reviewed.insert(item);
        // Item 0 has its box at 7905 below the scene's top; 31 and 33 have theirs at 5205, which
        // is 2700 higher.
        EXPECT_EQ(review.top(), sceneTop + (item == 0 ? 7905 : 5205)) << item;
        EXPECT_EQ(visibleMarkers(), std::vector<int>{item});
        if (k < 2)
            press(review.Command1);  // "Next"
        else
            press(review.Command3);  // "End"
        advance(0);
    }
    // Compared as sets, because the questions are drawn in no fixed order and the review may show
    // the three in any.
    EXPECT_EQ(reviewed, wrong);
    EXPECT_EQ(page().mode(), TopicPage::Idle);
}

TEST_F(RestaurantPage, WritingShowsTheDishBesideTheBoxInsteadOfAMarker) {
    nextWordIs(3);
    press(TopicPage::ButtonWriting);
    WriterBox& box = page().writing().box();
    ASSERT_TRUE(box.visible());
    EXPECT_EQ(box.Label1->caption(), QStringLiteral("They're "));
    // One question mark for each letter still to be written: "sandwiches" has ten.
    EXPECT_EQ(box.Text1->text(), QStringLiteral("??????????"));
    EXPECT_EQ(sounds(), QStringList{QStringLiteral("gen202.wav")});
    EXPECT_EQ(box.top(), page().top() + page().scene().top() + 9000);
    EXPECT_EQ(scene(), restaurantWritingScene(false));
    EXPECT_TRUE(rules().Picture5->visible());
    EXPECT_EQ(frameOffset(), QPoint(5580, 3240));
    EXPECT_EQ(dish(), QStringLiteral("FoodAndDrink\\resto03.bmp"));
    EXPECT_TRUE(visibleMarkers().empty());
    // Gives a flashing marker time to appear. In Writing the dish picture points out the item, so
    // the flash timer must stay off as well.
    advance(1000);
    EXPECT_TRUE(visibleMarkers().empty());
    EXPECT_FALSE(probe(page()).TimerFlash()->enabled());

    // Right, then "Next": the frame empties and goes, then comes back with the next dish.
    QTest::keyClick(box.Text1->widget(), Qt::Key_Home);
    QTest::keyClicks(box.Text1->widget(), QStringLiteral("sandwiches"));
    QTest::keyClick(box.Text1->widget(), Qt::Key_Return);
    EXPECT_EQ(activity().ActivityScore, 3);
    press(box.Command1);
    advance(500);
    EXPECT_EQ(activity().QuestionIndex, 1);
    // Only the first word was forced. The second is drawn freely, so the expected dish is worked
    // out from the item the page says it is asking.
    const int second = page().askedItem();
    EXPECT_TRUE(rules().Picture5->visible());
    EXPECT_EQ(dish(), restaurantItemPicture(second, false));

    // "End" brings back the restaurant, not the card.
    press(box.Command2);
    advance(0);
    EXPECT_EQ(page().mode(), TopicPage::Idle);
    EXPECT_FALSE(page().highlight().visible());
    EXPECT_EQ(scene(), QStringLiteral("FoodAndDrink\\Background.jpg"));
    EXPECT_FALSE(rules().Picture5->visible());
    EXPECT_TRUE(dish().isEmpty());
    EXPECT_EQ(visibleCardLabels(), 0);
}

TEST_F(RestaurantPage, AWholeWritingGameEndsOnTheRestaurantAndAgainGoesBackToTheWritingScene) {
    nextWordIs(14);
    press(TopicPage::ButtonWriting);
    WriterBox& box = page().writing().box();
    EXPECT_EQ(box.Label1->caption(), QStringLiteral("That's a "));
    // The article belongs to the lead phrase in the box and is kept apart from the word, so the
    // learner types "roll" without it.
    EXPECT_EQ(probe(page()).WritingPrefix(), QStringLiteral("a "));
    EXPECT_EQ(activity().WritingWord, QStringLiteral("roll"));
    // Ten words make a game, and each one right at the first try brings 3 points, hence 30 out of
    // 30.
    for (int w = 0; w < 10; ++w) {
        ASSERT_TRUE(box.visible()) << w;
        EXPECT_EQ(dish(), restaurantItemPicture(page().askedItem(), false));
        QTest::keyClick(box.Text1->widget(), Qt::Key_Home);
        QTest::keyClicks(box.Text1->widget(), activity().WritingWord);
        QTest::keyClick(box.Text1->widget(), Qt::Key_Return);
        // "Next" leads on from the first nine words. After the tenth nothing is pressed; the score
        // window comes by itself within 600 ms.
        if (w < 9) {
            press(box.Command1);
            advance(500);
        } else {
            advance(600);
        }
    }
    WriterForm& score = dialogs_.writerForm();
    ASSERT_TRUE(score.visible());
    EXPECT_EQ(score.Label1->caption(), QStringLiteral("You scored 30 out of 30."));
    EXPECT_FALSE(rules().Picture5->visible());
    advance(20);
    press(score.ComAgain);
    advance(0);
    EXPECT_EQ(page().mode(), TopicPage::Writing);
    // The end of the game had put the restaurant back, so "Again" has to change the scene to the
    // writing picture once more and bring back the frame.
    EXPECT_EQ(scene(), restaurantWritingScene(false));
    EXPECT_TRUE(box.visible());
    EXPECT_TRUE(rules().Picture5->visible());

    press(box.Command2);  // "End"
    advance(0);
    EXPECT_EQ(scene(), QStringLiteral("FoodAndDrink\\Background.jpg"));
}

TEST_F(RestaurantPage, TheDishFrameKeepsItsPlaceBesideTheCenteredCard) {
    page().setWindowState(WindowState::Maximised);
    // Lets the window system deliver the new size before any position is read.
    QCoreApplication::processEvents();
    ASSERT_EQ(page().windowState(), WindowState::Maximised);
    EXPECT_EQ(frameOffset(), QPoint(960, 1320));
    // Leaves Words and returns while maximised, so the frame is placed anew beside a scene that no
    // longer starts at the window's edge.
    page().ButtonsClick(TopicPage::ButtonQuiz);
    page().ButtonsClick(TopicPage::ButtonWords);
    EXPECT_EQ(frameOffset(), QPoint(960, 1320));
    page().setWindowState(WindowState::Normal);
    QCoreApplication::processEvents();
    EXPECT_EQ(page().scene().left(), 0);
    // The scene is back at 0, so the frame's own position now equals its offset from the scene.
    EXPECT_EQ(rules().Picture5->left(), 960);
    EXPECT_EQ(rules().Picture5->top(), 1320);
}

TEST_F(RestaurantPage, TheHeadingsTipsFollowTheHelpLanguage) {
    struct Row {
        int language;
        const char* breakfast;
        const char* dinner;
        const char* menu;
    };
    // The rows run in this order on one page, so each must replace the tips of the one before, and
    // language 0 must clear them. Language 4 leaves the Breakfast tip empty because a picture
    // takes its place.
    const Row rows[] = {
        {1, " petit déjeuner ", " dîner ", " la carte "},
        {2, " Frühstück ", " Mittagessen ", " die Speisekarte "},
        {3, " desayuno ", " cena ", " la carta "},
        {4, "", " Obiad ", " Menu "},
        {0, "", "", ""},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.language);
        shared().settings.HelpLanguage = r.language;
        // The page reads the help language when this timer fires, so a changed setting shows only
        // after it has been started again and has run out.
        probe(page()).LanguageTimer()->start();
        advance(20);
        EXPECT_EQ(page().hotSpots()[36]->toolTip(), QString::fromUtf8(r.breakfast));
        EXPECT_EQ(page().hotSpots()[38]->toolTip(), QString::fromUtf8(r.dinner));
        EXPECT_EQ(page().hotSpots()[41]->toolTip(), QString::fromUtf8(r.menu));
    }
    // Not chosen: the tips stay as they were.
    shared().settings.HelpLanguage = 2;
    probe(page()).LanguageTimer()->start();
    advance(20);
    // With -1 no language is chosen. The German tips set just before must survive, unlike with 0,
    // which empties them.
    shared().settings.HelpLanguage = -1;
    probe(page()).LanguageTimer()->start();
    advance(20);
    EXPECT_EQ(page().hotSpots()[40]->toolTip(), QStringLiteral(" alkoholfreie Getränke "));
    EXPECT_EQ(page().hotSpots()[37]->toolTip(), QStringLiteral(" Imbisse "));
}

TEST_F(PolishRestaurant, RestingOnBreakfastShowsItsPolishPictureBelowAndLeftOfThePointer) {
    EXPECT_TRUE(page().hotSpots()[36]->toolTip().isEmpty());
    EXPECT_EQ(page().hotSpots()[38]->toolTip(), QStringLiteral(" Obiad "));
    PictureBox& picture = *rules().Polish[0];
    EXPECT_EQ(picture.width(), 840);
    EXPECT_EQ(picture.height(), 255);
    EXPECT_EQ(rules().Polish[1]->width(), 810);

    moveToBackground();
    moveTo(36, QPoint(10, 8));
    // The Polish picture waits longer than a dish does: still hidden at 699 ms, shown at 700.
    advance(699);
    EXPECT_FALSE(picture.visible());
    advance(1);
    ASSERT_TRUE(picture.visible());
    const tam::Label& heading = *page().hotSpots()[36];
    // Positions count 15 units to a pixel. The pointer rests 10 pixels in and 8 down, which is 150
    // and 120; the picture then stands 240 to the left of it and 315 below.
    EXPECT_EQ(picture.left(), heading.left() + 150 - 240);
    EXPECT_EQ(picture.top(), heading.top() + 120 + 315);
    EXPECT_TRUE(dish().isEmpty());

    // A click on a card label hides it; so does the pointer on the card's sheet.
    clickOn(11);
    EXPECT_FALSE(picture.visible());
    moveToBackground();
    moveTo(37);
    advance(700);
    EXPECT_TRUE(rules().Polish[1]->visible());
    moveToBackground();
    EXPECT_FALSE(rules().Polish[1]->visible());
}

// Checks the captions an American learner reads. Hot spot 14 still says "roll" on the card,
// although the Quiz prompt and the Writing box call it a bread roll.
TEST_F(AmericanRestaurant, TheCardReadsAmericanWordsWhileRollStaysOnIt) {
    struct Row {
        int hotSpot;
        const char* caption;
    };
    const Row rows[] = {{17, "fries"},   {23, "jelly"}, {24, "cherry soda"}, {25, "potato chips"},
                        {30, "cookies"}, {14, "roll"},  {31, "toast"}};
    for (const Row& r : rows)
        EXPECT_EQ(page().hotSpots()[static_cast<size_t>(r.hotSpot)]->caption(),
                  QString::fromUtf8(r.caption));
    EXPECT_EQ(page().hotSpots()[25]->left(), 6120);
    EXPECT_EQ(page().hotSpots()[24]->left(), 10570);
    // An American caption widens its label.
    EXPECT_GT(page().hotSpots()[24]->width(), 1260);

    page().ButtonsClick(TopicPage::ButtonQuiz);
    EXPECT_EQ(scene(), QStringLiteral("FoodAndDrink\\BackgroundA.jpg"));
    page().ButtonsClick(TopicPage::ButtonWords);
    // The restaurant picture has an American version, but the card sheet is shared, since its
    // words are labels laid over it.
    EXPECT_EQ(scene(), restaurantCardSheet());
}

TEST_F(AmericanRestaurant, ThePromptAndTheWritingBoxSayABreadRoll) {
    nextQuestionIs(14);
    press(TopicPage::ButtonQuiz);
    advance(520);
    EXPECT_EQ(page().wordLabel().caption(), QStringLiteral("  Find a bread roll.  "));
    // The prompt's name has a 3 before the item where the spoken word has a 1, so item 14 gives
    // 314. "US:" marks a recording from the American folder.
    EXPECT_EQ(sounds(), QStringList{QStringLiteral("US:FoodAndDrink\\FoodAndDrink314.wav")});
    page().ButtonsClick(TopicPage::ButtonWords);

    // Set after the return to Words and before Writing starts, because the draw happens when the
    // activity begins.
    nextWordIs(14);
    press(TopicPage::ButtonWriting);
    EXPECT_EQ(scene(), restaurantWritingScene(true));
    EXPECT_EQ(page().writing().box().Label1->caption(), QStringLiteral("That's a "));
    EXPECT_EQ(activity().WritingWord, QStringLiteral("bread roll"));
    EXPECT_EQ(sounds(), QStringList{QStringLiteral("US:gen201a.wav")});
    press(page().writing().box().Command2);
    advance(0);
    EXPECT_EQ(scene(), QStringLiteral("FoodAndDrink\\BackgroundA.jpg"));
}

TEST_F(AmericanRestaurant, MineralWaterAndCherrySodaShowTheirAmericanPictures) {
    struct Row {
        int item;
        const char* picture;
    };
    // Two items with an American picture of their own and one without, which must fall back to the
    // plain file name.
    const Row rows[] = {{6, "FoodAndDrink\\resto06A.bmp"},
                        {24, "FoodAndDrink\\resto24A.bmp"},
                        {21, "FoodAndDrink\\resto21.bmp"}};
    for (const Row& r : rows) {
        moveToBackground();
        moveTo(r.item);
        advance(300);
        EXPECT_EQ(dish(), QString::fromUtf8(r.picture));
    }
}

#include "app/PageHost.h"
#include "shell/IndexPage.h"
#include "shell/Titles.h"

// Opened from the menu, the page places its dish frame once more 20 ms later.
TEST(RestaurantFromTheMenu, TheMenuSwitchesOnThePagesOwnTimerToo) {
    // Moves the real pointer far off the windows, so that it cannot cause a hover by chance.
    QCursor::setPos(-1000, -1000);
    TestApp t;
    t.app().Main();
    // Waits 7610 ms in all, so that the opening has run its course before the title window's
    // button is clicked.
    t.advance(20 + 3850 + 4 * 935);
    t.app().titles().Command1->click();
    t.advance(20);
    // The menu numbers its topics as the progress arrays do: 29 is the restaurant in both.
    QTest::mouseClick(t.app().menu().PageSelector[29]->widget(), Qt::LeftButton);
    TopicPage* page = t.app().pages().page();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->definition().PageName, QStringLiteral("FoodAndDrink"));
    auto& rules = static_cast<RestaurantRules&>(page->rules());
    EXPECT_TRUE(rules.Timer1->enabled());
    EXPECT_EQ(rules.Timer1->interval(), 20);
    // Pushes the frame out of place on purpose. Otherwise it might already stand where the timer
    // puts it, and the checks below would pass without the timer doing anything.
    rules.Picture5->move(0, 0);
    t.advance(20);
    // The timer switches itself off after one run, so the frame is placed once and not every 20
    // ms.
    EXPECT_FALSE(rules.Timer1->enabled());
    EXPECT_EQ(rules.Picture5->left() - page->scene().left(), 960);
    EXPECT_EQ(rules.Picture5->top() - page->scene().top(), 1320);
    EXPECT_EQ(page->mode(), TopicPage::Words);
    // The generated card sheet is on the page.
    EXPECT_FALSE(page->scene().picture().isNull());
}
