/*
 * Plays the Kitchen topic page as a learner would, moving and clicking the pointer and stepping
 * time, then checks the word label, the sounds, the markers and the window's geometry. A fixture
 * opens the page in SetUp, and a test that needs another setting or definition drops page_ first
 * and opens again. Sounds are read through sounds(), which hands back what has played since it was
 * last read, so each reading also clears the way for the next. The block of compile-time checks at
 * the top runs no code: it stops the build if one of the listed members can be named from outside.
 */
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPixmap>
#include <QTemporaryDir>

#include <optional>

#include "platform/NativePath.h"
#include "platform/twips.h"
#include "support/PageFixture.h"

using namespace tam;
using namespace tam::test;

namespace {

// A topic's rules reach the page through its accessors only: its controls and state, named
// as the window design names them, are the engine's own, and rules touching them do not build.
#define TAM_OUT_OF_REACH(field)                                    \
    template <typename Page>                                       \
    concept field##InReach = requires(Page& page) { page.field; }; \
    static_assert(!field##InReach<TopicPage>, "TopicPage::" #field " is the engine's own");
// The concept is a template so that a member out of reach makes it false instead of stopping the
// build by itself; the static_assert then demands that false. A name that does not exist gives
// false as well, so when a member of TopicPage is renamed its entry here has to be renamed with
// it.
TAM_OUT_OF_REACH(Picture1)
TAM_OUT_OF_REACH(Buttons)
TAM_OUT_OF_REACH(Shape3)
TAM_OUT_OF_REACH(Label)
TAM_OUT_OF_REACH(ClickFrame)
TAM_OUT_OF_REACH(Arrow)
TAM_OUT_OF_REACH(Shape2)
TAM_OUT_OF_REACH(LanguageTimer)
TAM_OUT_OF_REACH(LabelTimer1)
TAM_OUT_OF_REACH(SoundTimer1)
TAM_OUT_OF_REACH(LabelTimer3)
TAM_OUT_OF_REACH(SoundTimer3)
TAM_OUT_OF_REACH(SoundTimer7)
TAM_OUT_OF_REACH(PauseTimer1)
TAM_OUT_OF_REACH(SoundTimer4)
TAM_OUT_OF_REACH(SoundTimer5)
TAM_OUT_OF_REACH(TimerFlash)
TAM_OUT_OF_REACH(TimerWait)
TAM_OUT_OF_REACH(TimerWait2)
TAM_OUT_OF_REACH(TimerFlash2)
TAM_OUT_OF_REACH(HoveredHotSpot)
TAM_OUT_OF_REACH(CurrentWord)
TAM_OUT_OF_REACH(PageMode)
TAM_OUT_OF_REACH(ClickedHotSpot)
TAM_OUT_OF_REACH(AnswerRight)
TAM_OUT_OF_REACH(ReviewItem)
TAM_OUT_OF_REACH(WritingPrefix)
TAM_OUT_OF_REACH(QuizUsed)
TAM_OUT_OF_REACH(WritingUsed)
TAM_OUT_OF_REACH(HoverPoint)
#undef TAM_OUT_OF_REACH

class KitchenPage : public PageFixture {
  protected:
    void SetUp() override { open(); }
};
class AmericanKitchenPage : public PageFixture {
  protected:
    // The flag is passed at construction, so the American words are chosen before SetUp opens the
    // page.
    AmericanKitchenPage() : PageFixture(true) {}
    void SetUp() override { open(); }
};
}  // namespace

TEST_F(KitchenPage, OpensInWordsModeWithWordsHighlighted) {
    EXPECT_EQ(page().mode(), TopicPage::Words);
    EXPECT_TRUE(page().highlight().visible());
    EXPECT_EQ(page().highlight().left(), 2745);
    EXPECT_EQ(page().caption(), QStringLiteral("Tamberlin - The Kitchen"));
    EXPECT_EQ(page().width(), 14010);
    EXPECT_EQ(page().height(), 10520);
}

TEST_F(KitchenPage, TheLabelShowsAfterThePointerRestsThreeHundredMilliseconds) {
    // The wait is tested one millisecond on each side of its limit: hidden at 299, shown at 300.
    moveTo(3);
    advance(299);
    EXPECT_FALSE(page().wordLabel().visible());
    advance(1);
    ASSERT_TRUE(page().wordLabel().visible());
    EXPECT_EQ(page().wordLabel().caption(), QStringLiteral(" the table "));
}

TEST_F(KitchenPage, MovingBeforeTheLabelShowsStartsTheWaitAgain) {
    moveTo(1, QPoint(5, 5));
    advance(200);
    moveTo(1, QPoint(9, 9));
    // By now 400 ms have passed since the pointer came in but only 200 since it last moved, so the
    // label must still be hidden. The next 100 complete the wait.
    advance(200);
    EXPECT_FALSE(page().wordLabel().visible());
    advance(100);
    EXPECT_TRUE(page().wordLabel().visible());
    // Moving within the hot spot once the label shows leaves it in place.
    const int left = page().wordLabel().left();
    moveTo(1, QPoint(30, 30));
    EXPECT_TRUE(page().wordLabel().visible());
    EXPECT_EQ(page().wordLabel().left(), left);
}

TEST_F(KitchenPage, TheLabelStandsNearThePointerAndIsClampedToTheScene) {
    // Floor at 0, 4920: the pointer 20 px in gives Top = 4920 + 300 - 420, Left = 0 + 300 + 30.
    moveTo(1, QPoint(20, 20));
    advance(300);
    // The hot spot's top is 4920 and 20 px are 300 twips, so the label stands at 4800.
    EXPECT_EQ(page().wordLabel().top(), 4920 + toTwips(20) - 420);
    EXPECT_EQ(page().wordLabel().left(), toTwips(20) + 30);

    // Near the top: Top stays at 15. Near the right edge: it ends at 13890.
    moveTo(0, QPoint(925, 2));
    advance(300);
    EXPECT_EQ(page().wordLabel().top(), 15);
    // The right edge is taken as left plus width, so the check holds whatever width the caption
    // comes to.
    EXPECT_EQ(page().wordLabel().left() + page().wordLabel().width(), 13890);
}

TEST_F(KitchenPage, AliasHotSpotsNameTheirItemAndSpeakTheirOwnRecording) {
    moveTo(62);  // vegetables on the table
    advance(300);
    EXPECT_EQ(page().wordLabel().caption(), QStringLiteral(" vegetables "));
    clickOn(62);
    advance(20);
    // The recording goes by the hot spot's own number, here 62 after "Kitchen1", although the
    // caption comes from the item it stands for.
    EXPECT_EQ(sounds(), QStringList{QStringLiteral("Kitchen\\Kitchen162.wav")});
}

TEST_F(KitchenPage, AClickSpeaksAfterTwentyMillisecondsWithTheLabelUpAndTwoHundredBefore) {
    moveTo(5);
    advance(300);
    clickOn(5);
    advance(19);
    EXPECT_TRUE(sounds().isEmpty());
    advance(1);
    EXPECT_EQ(sounds(), QStringList{QStringLiteral("Kitchen\\Kitchen105.wav")});
    // The index is not the hot spot clicked, which was 5; the writing tests find this page's best
    // score under the same index 2.
    EXPECT_TRUE(shared().progress.ListenedWords[2]);

    moveTo(40);
    advance(10);
    clickOn(40);  // before its label: 200 ms, and the label shows too
    advance(199);
    EXPECT_TRUE(sounds().isEmpty());
    advance(1);
    EXPECT_EQ(sounds(), QStringList{QStringLiteral("Kitchen\\Kitchen140.wav")});
    // The label keeps its own wait after the early click: 10 + 199 + 1 + 100 makes 310 ms since
    // the pointer arrived, past its 300.
    advance(100);
    EXPECT_TRUE(page().wordLabel().visible());
    EXPECT_EQ(page().wordLabel().caption(), QStringLiteral(" the table "));
}

TEST_F(KitchenPage, RightAndMiddleClicksAreIgnored) {
    moveTo(5);
    advance(300);
    clickOn(5, Qt::RightButton);
    clickOn(5, Qt::MiddleButton);
    // Long enough to outlast both the 20 ms and the 200 ms delay, so a word that was merely
    // pending would have been heard.
    advance(500);
    EXPECT_TRUE(sounds().isEmpty());
    EXPECT_FALSE(shared().progress.ListenedWords[2]);
}

TEST_F(KitchenPage, LeavingTheHotSpotHidesTheLabelAndCancelsAPendingWord) {
    moveTo(5);
    advance(50);
    // Clicked 50 ms in, before the label, so the word is still waiting when the pointer leaves.
    // The 500 ms that follow would have let both word and label through.
    clickOn(5);
    moveToBackground();
    advance(500);
    EXPECT_TRUE(sounds().isEmpty());
    EXPECT_FALSE(page().wordLabel().visible());
}

TEST_F(AmericanKitchenPage, AmericanWordsReplaceTheBritishOnes) {
    moveTo(44);
    advance(300);
    EXPECT_EQ(page().wordLabel().caption(), QStringLiteral(" the stove "));
    moveTo(26);
    advance(300);
    EXPECT_EQ(page().wordLabel().caption(), QStringLiteral(" a trashcan "));
}

TEST_F(KitchenPage, AButtonIsInertWhileItsActivityRunsAndMenuAlwaysActs) {
    // The label is put up by hand as a witness: if the click on the running activity's button did
    // its usual work, the label could not be relied on to stay.
    page().wordLabel().setCaption(QStringLiteral("x"));
    page().wordLabel().show();
    page().ButtonsClick(TopicPage::ButtonWords);  // Words in Words: nothing changes
    EXPECT_TRUE(page().wordLabel().visible());
    page().ButtonsClick(TopicPage::ButtonMenu);
    // Going back through the button sets up the menu's timer and restarts its music before the
    // return is counted; the close box in the next test brings the return alone.
    EXPECT_EQ(menu_.timerSetups, 1);
    EXPECT_EQ(menu_.musicRestarts, 1);
    EXPECT_EQ(menu_.returns, 1);
    EXPECT_FALSE(page().visible());
}

TEST_F(KitchenPage, TheCloseBoxReturnsToTheMenuWithoutItsSetUpOrMusic) {
    page().widget()->close();
    EXPECT_EQ(menu_.returns, 1);
    EXPECT_EQ(menu_.timerSetups, 0);
    EXPECT_EQ(menu_.musicRestarts, 0);
}

TEST_F(KitchenPage, IdleAfterAnActivityEndsHoveringShowsNothing) {
    // Both are needed for the state the page has after an activity: the mode is Idle and no button
    // is highlighted.
    page().returnToIdle();
    page().highlight().hide();
    moveTo(3);
    advance(400);
    EXPECT_FALSE(page().wordLabel().visible());
    clickOn(3);
    advance(400);
    EXPECT_TRUE(sounds().isEmpty());
}

TEST_F(KitchenPage, AWordlessHotSpotShowsNoStaleWord) {
    TopicDefinition d = kitchenDefinition();
    // Hot spot 23 is made wordless in a copy of the definition, and the page SetUp opened is
    // dropped so that the copy takes effect.
    d.SilentHotSpots.push_back({23, SilentHotSpot::Action::NoWord});
    page_.reset();
    open(d);
    // A word is shown first on purpose, so that there is an old caption that hot spot 23 could
    // wrongly bring up again.
    moveTo(3);
    advance(300);
    EXPECT_TRUE(page().wordLabel().visible());
    moveTo(23);
    advance(300);
    EXPECT_FALSE(page().wordLabel().visible());
}

TEST_F(KitchenPage, ButtonTipsFollowTheHelpLanguage) {
    page_.reset();
    // Set while no page is open, so the new page's buttons get their tips in this language, which
    // is German.
    shared().settings.HelpLanguage = 2;
    open();
    const char* want[] = {" Menü ", " Wörter ", " Sätze ", " Quiz ", " Schreiben ", " Test "};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(probe(page()).Buttons()[i]->toolTip(), QString::fromUtf8(want[i]));
    EXPECT_EQ(probe(page()).Buttons()[3]->caption(), QStringLiteral("Quiz"));
    EXPECT_EQ(probe(page()).Buttons()[2]->left(), 9615);
}

TEST_F(KitchenPage, MaximisedTheSceneIsCentredAndRestoringBringsBackTheNormalWindow) {
    // The stored normal position is what the page must return to when it is restored further down.
    shared().placement.WindowLeft = 300;
    shared().placement.WindowTop = 150;
    page().setWindowState(WindowState::Maximised);
    // The change of state reaches the page as window events, so they have to be delivered before
    // the geometry is read.
    QCoreApplication::processEvents();
    EXPECT_TRUE(shared().placement.WindowMaximised);
    EXPECT_EQ(page().scene().left(), (page().windowWidth() - 14020) / 2);
    EXPECT_EQ(page().scene().top(), (page().windowHeight() - 10510) / 2);
    // The activity boxes stand over the scene where the maximised window really is.
    EXPECT_EQ(page().dialogTop(ActivityDialog::QuizForm, 0),
              page().windowTop() + page().scene().top() + 7905);
    // Shows that the check above is not met by chance: the maximised window's top differs from the
    // stored 150, so a box placed by the stored value would be off.
    EXPECT_NE(page().windowTop(), 150);
    page().setWindowState(WindowState::Normal);
    QCoreApplication::processEvents();
    EXPECT_FALSE(shared().placement.WindowMaximised);
    EXPECT_EQ(page().scene().left(), 0);
    EXPECT_EQ(page().left(), 300);
    EXPECT_EQ(page().top(), 150);
    EXPECT_EQ(page().width(), 14010);
    // A window dragged to another size comes back to its own on the next resize.
    page().widget()->resize(500, 400);
    QCoreApplication::processEvents();
    // One pixel is 15 twips. A height of 10520 is 701.33 px, so the real window can differ from
    // the nominal size by part of a pixel.
    EXPECT_NEAR(page().windowWidth(), 14010, 15);  // whole pixels
    EXPECT_NEAR(page().windowHeight(), 10520, 15);
}

// A fixed single border: the window manager cannot size the normal window, while the
// caption buttons stay and the window can still be maximised.
TEST_F(KitchenPage, TheNormalWindowHasAFixedSizeAndKeepsItsCaptionButtons) {
    QWidget* w = page().widget();
    const Qt::WindowFlags f = w->windowFlags();
    EXPECT_TRUE(f & Qt::WindowMinimizeButtonHint);
    EXPECT_TRUE(f & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(f & Qt::WindowCloseButtonHint);
    // Equal minimum and maximum sizes are what fix the border; the flags above keep the buttons.
    EXPECT_EQ(w->minimumSize(), w->size());
    EXPECT_EQ(w->maximumSize(), w->size());
    const QSize normal = w->size();

    page().setWindowState(WindowState::Maximised);
    QCoreApplication::processEvents();
    EXPECT_NE(w->size(), normal);  // the screen's size
    // The limit has to be lifted for the maximised state, or the window could not grow to the
    // screen; restoring sets both limits again.
    EXPECT_EQ(w->maximumSize(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
    EXPECT_EQ(page().scene().left(), (page().windowWidth() - 14020) / 2);

    page().setWindowState(WindowState::Normal);
    QCoreApplication::processEvents();
    EXPECT_EQ(w->size(), normal);
    EXPECT_EQ(w->minimumSize(), normal);
    EXPECT_EQ(w->maximumSize(), normal);
}

TEST_F(KitchenPage, MarkersFollowTheRecord) {
    EXPECT_NE(probe(page()).Arrow()[28], nullptr);
    EXPECT_EQ(probe(page()).Arrow()[28]->left(), 12960);
    EXPECT_EQ(probe(page()).Shape2()[23]->borderColor(), QColor(255, 0, 0));
    EXPECT_EQ(probe(page()).Shape2()[36]->borderColor(), QColor(0, 0, 255));
    // Item 30 has neither an arrow nor a shape, so code that walks these arrays must expect null
    // entries.
    EXPECT_EQ(probe(page()).Arrow()[30], nullptr);
    EXPECT_EQ(probe(page()).Shape2()[30], nullptr);
    page().showMarker(23, true);
    EXPECT_TRUE(page().markerVisible(23));
    // Starting another activity clears a marker left showing by the one before.
    page().ButtonsClick(TopicPage::ButtonQuiz);
    EXPECT_FALSE(page().markerVisible(23));
}

namespace {
// The Kitchen page over a picture folder of our own, holding a copy of the generated scene.
class KitchenScene : public PageFixture {
  protected:
    void openWithScene(const std::optional<QByteArray>& scene) {
        // The old page goes before its folder does, since replacing dir_ deletes the previous
        // temporary directory. Without a scene the new folder stays empty, which is the case of
        // the missing picture.
        page_.reset();
        dir_ = std::make_unique<QTemporaryDir>();
        if (scene) {
            QDir().mkpath(dir_->filePath(QStringLiteral("Pictures/Kitchen")));
            QFile f(dir_->filePath(QStringLiteral("Pictures/Kitchen/Background.jpg")));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            // The file is closed at the end of this block, so all its bytes are written before the
            // page opens and reads it.
            f.write(*scene);
        }
        shared().paths.PicturePath = toWindowsStyle(dir_->path()) + QStringLiteral("\\Pictures\\");
        open();
    }
    std::unique_ptr<QTemporaryDir> dir_;
};
}  // namespace

// A scene picture cut short is taken for a missing one: the scene is plain grey, with no
// half picture over it, and its hot spots name and speak their things all the same.
TEST_F(KitchenScene, ACutScenePictureLeavesTheSceneGreyAsAMissingOneDoes) {
    QFile generated(QStringLiteral(TAMBERLIN_CONTENT_DIR "/Pictures/Kitchen/Background.jpg"));
    ASSERT_TRUE(generated.open(QIODevice::ReadOnly));
    const QByteArray whole = generated.readAll();
    // The whole picture is the control: it proves that the folder and path are right, so that a
    // grey scene in the other cases comes from the file itself.
    const struct {
        const char* what;
        std::optional<QByteArray> scene;
        bool shown;
    } cases[] = {
        {"whole", whole, true},
        {"missing", std::nullopt, false},
        {"cut in half", whole.left(whole.size() / 2), false},
        {"cut short of its end", whole.left(whole.size() - 100), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        openWithScene(c.scene);
        EXPECT_EQ(!page().scene().picture().isNull(), c.shown);
        const QImage shot = page().scene().widget()->grab().toImage();
        // The points lie near the top left corner, in the upper middle and below the centre, so a
        // picture painted only in part would show at one of them.
        if (!c.shown) {
            for (const QPoint p : {QPoint(5, 5), QPoint(shot.width() / 2, shot.height() / 4),
                                   QPoint(shot.width() / 2, shot.height() * 3 / 5)}) {
                EXPECT_EQ(QColor(shot.pixel(p)), QColor(0xC0, 0xC0, 0xC0)) << p.x() << "," << p.y();
            }
        }
        moveTo(3);
        advance(300);
        EXPECT_EQ(page().wordLabel().caption(), QStringLiteral(" the table "));
        clickOn(3);
        advance(20);
        EXPECT_EQ(sounds(), QStringList{QStringLiteral("Kitchen\\Kitchen103.wav")});
        moveToBackground();
        advance(300);
    }
}
