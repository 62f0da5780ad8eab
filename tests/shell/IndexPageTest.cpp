/*
 * Drives the topic menu with clicks, keys, pointer moves and stepped time, and checks the shared
 * state, the sounds played and the calls that reach the recording host. The fixture takes its
 * Settings in the constructor, because the help language and the kind of English decide captions,
 * sound folder and tips. Most tests call start() first, after which the menu is visible and its
 * setup timer has run; then they act and compare the recorded lists in order. sounds() hands over
 * the names recorded so far and empties the list, so each call covers only the time since the one
 * before.
 */
#include <QApplication>
#include <QTest>
#include <cmath>

#include "MenuFixture.h"
#include "platform/twips.h"
#include "topics/TopicMenu.h"

namespace tam::test {
namespace {

// Title colours: blue for a topic not yet visited, green for one that has been opened.
const QColor kBlue(0, 0, 255);
const QColor kGreen(0, 128, 0);
// The titles whose wording differs between British and American English. The order pairs with
// CaptionCase::captions: entry 2 here, title 23, goes with the third caption, "The Shops" or
// "Stores".
constexpr int kAmericanTitles[] = {7, 14, 23, 24, 25, 33};

// Changes only the two settings that matter here and keeps the test defaults for the rest.
Settings withLanguage(int helpLanguage, bool us = false) {
    Settings s = TestApp::defaultSettings();
    s.HelpLanguage = helpLanguage;
    s.USEnglish = us;
    return s;
}

class MenuTest : public MenuFixture {};

// Runs without start(), so it sees the menu as loading leaves it: hidden, and with neither flag
// button visible because TimerSetup has not chosen one yet.
TEST_F(MenuTest, LoadPlacesTheWindowAndStartsWithMusicWanted) {
    const WindowPlacement& wp = shared().placement;
    // nearbyint rounds a half to the even number in the default rounding mode, where lround alone
    // would round it away from zero. On a screen 20460 twips wide the half is 3232.5, which gives
    // 3232 and not 3233; lround then only converts the whole number.
    EXPECT_EQ(wp.WindowLeft, std::lround(std::nearbyint((screenWidthTwips() - 13995) / 2.0)));
    EXPECT_EQ(wp.WindowTop, std::lround(std::nearbyint((screenHeightTwips() - 11100) / 2.0)));
    EXPECT_TRUE(shared().run.MusicOn);
    EXPECT_EQ(menu().PolishTipIndex, -1);
    EXPECT_FALSE(menu().visible());
    EXPECT_FALSE(menu().Command1->visible());
    EXPECT_FALSE(menu().Command2->visible());
    EXPECT_FALSE(menu().Buttons[IndexPage::ButtonPrint]->enabled());
    EXPECT_EQ(menu().caption(), QStringLiteral("Tamberlin"));
}

TEST_F(MenuTest, TitlesStandWhereTheTableSaysInBlueOnCyan) {
    const auto& table = topicTable();
    for (int i = 0; i < kTopicCount; ++i) {
        SCOPED_TRACE(i);
        Label* l = menu().PageSelector[i];
        // The widget must also be found by its object name, which carries the title's index.
        EXPECT_EQ(menu().widget()->findChild<QWidget*>(QStringLiteral("PageSelector_%1").arg(i)),
                  l->widget());
        EXPECT_EQ(l->left(), table[i].Left);
        EXPECT_EQ(l->top(), table[i].Top);
        EXPECT_EQ(l->width(), 2610);
        // Title 16 has a long caption that takes more than one line, so it is the only taller one.
        EXPECT_EQ(l->height(), i == 16 ? 750 : 390);
        EXPECT_EQ(l->foreColor(), kBlue);
        EXPECT_EQ(l->backColor(), QColor(0, 255, 255));
        EXPECT_EQ(l->toolTip(), i == 35 ? QStringLiteral(" Alfabet ") : QString());
    }
    EXPECT_EQ(menu().PageSelector[16]->caption(),
              QStringLiteral("  Seasons, Months,  Days and Dates"));
    const QStringList headings = {QStringLiteral("HOME AND FAMILY"),
                                  QStringLiteral("EDUCATION AND LEISURE"),
                                  QStringLiteral("OUT AND ABOUT")};
    for (int i = 0; i < 3; ++i) EXPECT_EQ(menu().Label1[i]->caption(), headings[i]);
    const QStringList captions = {QStringLiteral("Music on/off"), QStringLiteral("Print Report"),
                                  QStringLiteral("Notes"), QStringLiteral("Exit")};
    // The array order is not the order on the screen: "Print Report" is button 1 but stands at
    // 6240, to the right of "Notes", which is button 2 at 3780.
    const int lefts[] = {1320, 6240, 3780, 8700};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(menu().Buttons[i]->caption(), captions[i]);
        EXPECT_EQ(menu().Buttons[i]->left(), lefts[i]);
        EXPECT_EQ(menu().Buttons[i]->top(), 9360);
    }
}

struct CaptionCase {
    bool us;
    const char* captions[6];
};

// The settings have to be known when MenuFixture is constructed, so they come from the test
// parameter here and not in the test body. GetParam() may already be used in the constructor.
class MenuCaptions : public MenuFixture, public ::testing::WithParamInterface<CaptionCase> {
  protected:
    MenuCaptions() : MenuFixture(withLanguage(0, GetParam().us)) {}
};

TEST_P(MenuCaptions, TimerSetupGivesTheCaptionsAndTheFlagOfTheEnglish) {
    start();
    for (int k = 0; k < 6; ++k)
        EXPECT_EQ(menu().PageSelector[kAmericanTitles[k]]->caption(),
                  QString::fromLatin1(GetParam().captions[k]));
    // A title outside the list, as a check that the others keep their caption in both kinds of
    // English.
    EXPECT_EQ(menu().PageSelector[2]->caption(), QStringLiteral("The Kitchen"));
    // The visible flag button is the one that switches away from the current English: Command1
    // shows in British mode and Command2 in American.
    EXPECT_EQ(menu().Command1->visible(), !GetParam().us);
    EXPECT_EQ(menu().Command2->visible(), GetParam().us);
    // The setup timer has switched itself off, so it runs once each time it is enabled.
    EXPECT_FALSE(menu().TimerSetup->enabled());
}

// The generator turns each case into a readable test name; GoogleTest wants these names to be
// unique.
INSTANTIATE_TEST_SUITE_P(
    BritishAndAmerican, MenuCaptions,
    ::testing::Values(CaptionCase{false,
                                  {"House and Garden", "Shape and Colour", "The Shops", "In Town",
                                   "The Clothes Shop", "The Railway Station"}},
                      CaptionCase{true,
                                  {"House and Yard", "Shape and Color", "Stores", "Downtown",
                                   "The Clothes Store", "The Railroad Station"}}),
    [](const auto& info) { return std::string(info.param.us ? "American" : "British"); });

// A click has to change four things together: the setting, the visible button with the captions,
// the sound folder and the saved file. Going there and back shows that neither direction leaves
// anything behind.
TEST_F(MenuTest, FlagButtonsSwitchTheEnglishAndRewriteTheSettings) {
    start();
    ASSERT_TRUE(menu().Command1->visible());
    menu().Command1->click();
    EXPECT_TRUE(shared().settings.USEnglish);
    EXPECT_FALSE(menu().Command1->visible());
    EXPECT_TRUE(menu().Command2->visible());
    EXPECT_EQ(menu().PageSelector[24]->caption(), QStringLiteral("Downtown"));
    EXPECT_EQ(shared().paths.SoundPath, QStringLiteral("\\nowhere\\Sounds_US\\"));
    // The last line of the file follows the flag: -1 for American here and 0 after the switch
    // back. A number that is not negative has a blank where the minus sign would be.
    EXPECT_EQ(settingsBytes(), QByteArray(" 0 \r\n-1 \r\n-1 \r\n"));

    menu().Command2->click();
    EXPECT_FALSE(shared().settings.USEnglish);
    EXPECT_TRUE(menu().Command1->visible());
    EXPECT_FALSE(menu().Command2->visible());
    EXPECT_EQ(menu().PageSelector[24]->caption(), QStringLiteral("In Town"));
    EXPECT_EQ(shared().paths.SoundPath, QStringLiteral("\\nowhere\\Sounds\\"));
    EXPECT_EQ(settingsBytes(), QByteArray(" 0 \r\n-1 \r\n 0 \r\n"));
}

TEST_F(MenuTest, TheTuneLoopsAndTheFlagChangesWhereTheNextRepetitionComesFrom) {
    start();
    menu().MusicTimer->start();
    // The tune starts 20 ms after the timer and repeats every 15175 ms. Each limit is tested from
    // both sides, one millisecond before it and exactly on it.
    advance(19);
    EXPECT_TRUE(sounds().isEmpty());
    advance(1);
    EXPECT_EQ(sounds(), QStringList{QStringLiteral("Music.wav")});
    advance(15174);
    EXPECT_TRUE(sounds().isEmpty());
    advance(1);
    EXPECT_EQ(sounds(), QStringList{QStringLiteral("Music.wav")});
    // The switch does not interrupt the repetition that is playing. Only the next one, a full
    // 15175 ms later, comes from the American folder, which the "US:" in the recorded name shows.
    menu().Command1->click();  // to American English; the tune goes on
    EXPECT_TRUE(sounds().isEmpty());
    advance(15175);
    EXPECT_EQ(sounds(), QStringList{QStringLiteral("US:Music.wav")});
}

TEST_F(MenuTest, MusicOnOffSilencesAndRestarts) {
    start();
    menu().MusicTimer->start();
    advance(20);
    // Throws away the opening tune, so that the list below holds only what the button causes.
    sounds();
    menu().ButtonsClick(IndexPage::ButtonMusic);
    EXPECT_FALSE(shared().run.MusicOn);
    EXPECT_FALSE(menu().MusicTimer->enabled());
    // Switching off plays Blank.wav in place of the tune, besides stopping the timer.
    EXPECT_EQ(sounds(), QStringList{QStringLiteral("Blank.wav")});
    // 40 seconds would cover two more repetitions (30350 ms), so a timer left running could not go
    // unnoticed.
    advance(40000);
    EXPECT_TRUE(sounds().isEmpty());

    menu().ButtonsClick(IndexPage::ButtonMusic);
    EXPECT_TRUE(shared().run.MusicOn);
    advance(19);
    EXPECT_TRUE(sounds().isEmpty());
    advance(1);
    EXPECT_EQ(sounds(), QStringList{QStringLiteral("Music.wav")});
    advance(15175);
    EXPECT_EQ(sounds(), QStringList{QStringLiteral("Music.wav")});
}

TEST_F(MenuTest, PageReturnRestartsMusicOnlyWhenWanted) {
    start();
    // With MusicOn false, restartMusic() must not start the timer; 100 ms is well beyond the 20 ms
    // that the tune would need.
    shared().run.MusicOn = false;
    menu().restartMusic();
    advance(100);
    EXPECT_TRUE(sounds().isEmpty());
    shared().run.MusicOn = true;
    menu().restartMusic();
    advance(20);
    EXPECT_EQ(sounds(), QStringList{QStringLiteral("Music.wav")});
}

// One click on a title: its index, the kind of English, the FeedbackVariant expected afterwards
// and the first sound of the page.
struct TopicCase {
    int index;
    bool us;
    int variant;
    const char* sound;
};

class TopicClick : public MenuFixture, public ::testing::WithParamInterface<TopicCase> {
  protected:
    TopicClick() : MenuFixture(withLanguage(2, GetParam().us)) {}
};

TEST_P(TopicClick, OpensThePageInOrderAndHidesTheMenu) {
    const TopicCase& c = GetParam();
    start();
    menu().MusicTimer->start();
    advance(20);
    // Clears the tune from the record; otherwise Music.wav would stand before the page's own sound
    // in the comparison below.
    sounds();
    menu().PageSelector[c.index]->click();

    EXPECT_TRUE(shared().progress.Visited[c.index]);
    EXPECT_EQ(shared().run.CurrentTopic, c.index);
    EXPECT_FALSE(menu().MusicTimer->enabled());
    EXPECT_EQ(menu().PageSelector[c.index]->foreColor(), kGreen);
    // The variant is still 2 while the page loads and takes the topic's own value only later.
    // Title 24 ends with 1 in American and 2 in British English, so setting it too early would
    // show in the American case.
    EXPECT_EQ(host_.variantAtLoad, 2);
    EXPECT_EQ(shared().run.FeedbackVariant, c.variant);
    EXPECT_EQ(host_.calls, (QStringList{QStringLiteral("load %1").arg(c.index),
                                        QStringLiteral("show"), QStringLiteral("tips")}));
    // No sound during loading and one by the time the page is shown: the first sound starts
    // between the two steps, so the whole order is load, sound, show, tips.
    EXPECT_EQ(host_.soundsAtLoad, 0);
    EXPECT_EQ(host_.soundsAtShow, 1);
    EXPECT_EQ(sounds(), QStringList{QString::fromLatin1(c.sound)});
    EXPECT_TRUE(menu().Buttons[IndexPage::ButtonPrint]->enabled());
    EXPECT_TRUE(shared().run.ReportPending);
    EXPECT_FALSE(menu().TimerLabel->enabled());
    EXPECT_FALSE(menu().visible());
    advance(40000);
    EXPECT_TRUE(sounds().isEmpty());  // the tune stays off while the page is open
}

INSTANTIATE_TEST_SUITE_P(Titles, TopicClick,
                         ::testing::Values(TopicCase{24, true, 1, "US:Town\\Town001.wav"},
                                           TopicCase{24, false, 2, "Town\\Town001.wav"},
                                           TopicCase{2, false, 1, "Kitchen\\Kitchen001.wav"},
                                           TopicCase{0, false, 2, "Bathroom\\Bath001.wav"},
                                           TopicCase{33, true, 1, "US:Station\\Station001.wav"}),
                         [](const auto& info) {
                             // Title 24 occurs twice, so the index alone would give two tests the
                             // same name; the kind of English keeps them apart.
                             return "Title" + std::to_string(info.param.index) +
                                    (info.param.us ? "American" : "British");
                         });

// A click on a title that has no page must be dropped before anything is changed: not marked as
// visited, no current topic, no report pending, and the menu still open.
TEST_F(MenuTest, ATitleWithoutItsPageDoesNothing) {
    start();
    host_.missingPage = 5;
    menu().PageSelector[5]->click();
    EXPECT_TRUE(host_.calls.isEmpty());
    EXPECT_FALSE(shared().progress.Visited[5]);
    EXPECT_EQ(shared().run.CurrentTopic, -1);
    EXPECT_FALSE(shared().run.ReportPending);
    EXPECT_EQ(menu().PageSelector[5]->foreColor(), kBlue);
    EXPECT_TRUE(menu().visible());
    EXPECT_TRUE(sounds().isEmpty());
}

TEST_F(MenuTest, ARightClickOnATitleOpensNothing) {
    start();
    QTest::mouseClick(menu().PageSelector[3]->widget(), Qt::RightButton, {}, QPoint(10, 10));
    EXPECT_TRUE(host_.calls.isEmpty());
    QTest::mouseClick(menu().PageSelector[3]->widget(), Qt::LeftButton, {}, QPoint(10, 10));
    // value(0) gives an empty string if nothing was recorded, so a missing call fails the
    // comparison instead of reading past the end of the list.
    EXPECT_EQ(host_.calls.value(0), QStringLiteral("load 3"));
}

TEST_F(MenuTest, NormalWindowIsSizedAndPlacedAndMaximisedCentresThePicture) {
    start();
    // A reference, so the checks further down read the placement as the window updates it.
    const WindowPlacement& wp = shared().placement;
    EXPECT_FALSE(wp.WindowMaximised);
    EXPECT_EQ(menu().left(), wp.WindowLeft);
    EXPECT_EQ(menu().top(), wp.WindowTop);
    EXPECT_EQ(menu().width(), 14010);
    EXPECT_EQ(menu().height(), 10520);
    EXPECT_EQ(menu().Picture1->left(), 0);
    EXPECT_EQ(menu().Picture1->top(), 0);

    menu().setWindowState(WindowState::Maximised);
    // The window state change reaches the menu through Qt events, which have to be processed
    // before the results are read.
    QApplication::processEvents();
    EXPECT_TRUE(wp.WindowMaximised);
    // The picture is centred in the space around it: in a window 19200 twips wide its left edge
    // would be (19200 - 14020) / 2 = 2590.
    EXPECT_EQ(menu().Picture1->left(), (menu().windowWidth() - 14020) / 2);
    EXPECT_EQ(menu().Picture1->top(), (menu().windowHeight() - 10510) / 2);

    menu().setWindowState(WindowState::Normal);
    QApplication::processEvents();
    EXPECT_FALSE(wp.WindowMaximised);
    EXPECT_EQ(menu().Picture1->left(), 0);
    EXPECT_EQ(menu().left(), wp.WindowLeft);
    EXPECT_EQ(menu().width(), 14010);

    // Minimising must not count as a change to maximised; the flag keeps the false it had from the
    // normal window.
    menu().setWindowState(WindowState::Minimised);
    QApplication::processEvents();
    EXPECT_FALSE(wp.WindowMaximised);
}

TEST_F(MenuTest, ReturnFromAPageTakesTheSharedWindowState) {
    start();
    menu().hide();
    // Stands for a page that was maximised while the menu was hidden; the menu has to take over
    // that state when it comes back.
    shared().placement.WindowMaximised = true;
    menu().returnFromPage();
    QApplication::processEvents();
    EXPECT_TRUE(menu().visible());
    EXPECT_EQ(menu().windowState(), WindowState::Maximised);
    EXPECT_EQ(menu().Picture1->left(), (menu().windowWidth() - 14020) / 2);
    // The page's "Menu" button also runs TimerSetup, which applies the same state again.
    menu().enableTimerSetup();
    // The second run of the setup must neither toggle the state back nor overwrite the shared
    // flag.
    advance(20);
    EXPECT_EQ(menu().windowState(), WindowState::Maximised);
    EXPECT_TRUE(shared().placement.WindowMaximised);
}

// Without a pending report the host is not asked anything; the sound is silenced and the program
// ends.
TEST_F(MenuTest, ExitWithNothingToReportEndsAtOnce) {
    start();
    menu().ButtonsClick(IndexPage::ButtonExit);
    EXPECT_EQ(sounds(), QStringList{QStringLiteral("Blank.wav")});
    EXPECT_EQ(host_.calls, QStringList{QStringLiteral("end")});
}

// Closing the window by its frame must take the same path as the "Exit" button, including the
// silencing sound.
TEST_F(MenuTest, TheCloseBoxRunsTheEndingSequence) {
    start();
    menu().widget()->close();
    EXPECT_EQ(sounds(), QStringList{QStringLiteral("Blank.wav")});
    EXPECT_EQ(host_.calls, QStringList{QStringLiteral("end")});
}

struct ReportQuestion {
    int helpLanguage;
    const char* asked;
};

class ExitQuestion : public MenuFixture, public ::testing::WithParamInterface<ReportQuestion> {
  protected:
    ExitQuestion() : MenuFixture(withLanguage(GetParam().helpLanguage)) {}
};

// The report is marked as pending by hand, so no topic has to be opened and the call list holds
// only the ending sequence: question, printing, end.
TEST_P(ExitQuestion, AsksInTheHelpLanguageAndPrintsOnYes) {
    start();
    shared().run.ReportPending = true;
    host_.answer = true;
    menu().ButtonsClick(IndexPage::ButtonExit);
    EXPECT_EQ(sounds(), QStringList{QStringLiteral("Blank.wav")});
    EXPECT_FALSE(host_.answerBefore);
    EXPECT_EQ(host_.calls, (QStringList{QString::fromUtf8(GetParam().asked),
                                        QStringLiteral("print"), QStringLiteral("end")}));
}

// A help language of -1, not chosen yet, falls back to the English question.
INSTANTIATE_TEST_SUITE_P(
    HelpLanguages, ExitQuestion,
    ::testing::Values(ReportQuestion{-1, "ask Do you want to print a report?"},
                      ReportQuestion{0, "ask Do you want to print a report?"},
                      ReportQuestion{1, "ask Veux-tu imprimer un\nbulletin de ton progrès?"},
                      ReportQuestion{2, "ask Möchtest du einen\nFortschrittsbericht ausdrucken?"},
                      ReportQuestion{3, "ask ¿Quiere imprimir un informe?"},
                      ReportQuestion{4, "ask  (Polish)"}),
    [](const auto& info) {
        // GoogleTest allows only letters, digits and underscores in these names, so -1 needs a
        // word of its own.
        const int l = info.param.helpLanguage;
        return l < 0 ? std::string("NotChosen") : "Language" + std::to_string(l);
    });

TEST_F(MenuTest, ExitAnsweredNoEndsWithoutPrinting) {
    start();
    shared().run.ReportPending = true;
    host_.answer = false;
    menu().ButtonsClick(IndexPage::ButtonExit);
    EXPECT_EQ(host_.calls, (QStringList{QStringLiteral("ask Do you want to print a report?"),
                                        QStringLiteral("end")}));
}

TEST_F(MenuTest, NewUserAfterAPrintedReportStartsAfresh) {
    start();
    menu().PageSelector[4]->click();
    // Opening the topic has hidden the menu; it is shown again as on the return from a page.
    menu().show();
    shared().progress.BestQuizScore[4] = 12;
    shared().progress.TestLength[4] = 20;
    shared().run.LearnerName = QStringLiteral("Ola");
    // Drops the load, show and tips calls of the topic click, so the comparison starts with the
    // printing.
    host_.calls.clear();
    host_.answer = true;
    menu().ButtonsClick(IndexPage::ButtonPrint);
    EXPECT_EQ(host_.calls, (QStringList{QStringLiteral("print"), QStringLiteral("ask New user?")}));
    // A new user loses the visited marks and the best scores, which go back to -1 for no result.
    // The test length and the learner's name are kept.
    EXPECT_FALSE(shared().progress.Visited[4]);
    EXPECT_EQ(shared().progress.BestQuizScore[4], -1);
    EXPECT_EQ(shared().progress.TestLength[4], 20);
    EXPECT_EQ(shared().run.LearnerName, QStringLiteral("Ola"));
    EXPECT_TRUE(shared().run.ReportPending);  // left as it is
    EXPECT_EQ(menu().PageSelector[4]->foreColor(), kBlue);
    EXPECT_FALSE(menu().Buttons[IndexPage::ButtonPrint]->enabled());
}

TEST_F(MenuTest, NewUserIsNotAskedAfterACancelAndNoKeepsTheProgress) {
    start();
    menu().PageSelector[4]->click();
    menu().show();
    host_.calls.clear();
    // Result 2 means that printing was cancelled: the question about a new user must not come.
    // Result 1 below means it was done, and a "no" then keeps all progress.
    host_.printResult = 2;
    menu().ButtonsClick(IndexPage::ButtonPrint);
    EXPECT_EQ(host_.calls, QStringList{QStringLiteral("print")});

    host_.calls.clear();
    host_.printResult = 1;
    host_.answer = false;
    menu().ButtonsClick(IndexPage::ButtonPrint);
    EXPECT_EQ(host_.calls, (QStringList{QStringLiteral("print"), QStringLiteral("ask New user?")}));
    EXPECT_TRUE(shared().progress.Visited[4]);
    EXPECT_EQ(menu().PageSelector[4]->foreColor(), kGreen);
    EXPECT_TRUE(menu().Buttons[IndexPage::ButtonPrint]->enabled());
}

TEST_F(MenuTest, NotesOpensTheHelp) {
    start();
    menu().ButtonsClick(IndexPage::ButtonNotes);
    EXPECT_EQ(host_.calls, QStringList{QStringLiteral("help")});
}

TEST_F(MenuTest, CtrlRAsksTheChristianWordsQuestionOnce) {
    start();
    // The key goes to a button and later to the window itself, so the shortcut must work whichever
    // of them has the focus. R without Ctrl, sent in between, adds no call.
    QTest::keyClick(menu().Buttons[0]->widget(), Qt::Key_R, Qt::ControlModifier);
    EXPECT_EQ(host_.calls, QStringList{QStringLiteral("religion")});
    QTest::keyClick(menu().widget(), Qt::Key_R);
    QTest::keyClick(menu().widget(), Qt::Key_R, Qt::ControlModifier);
    EXPECT_EQ(host_.calls, (QStringList{QStringLiteral("religion"), QStringLiteral("religion")}));
}

class PolishTips : public MenuFixture {
  protected:
    PolishTips() : MenuFixture(withLanguage(4)) {}
    void moveOn(int title, QPoint pixels) {
        QTest::mouseMove(menu().PageSelector[title]->widget(), pixels);
    }
    // Null for a title that has no Polish picture, such as title 2, so it may be used only for the
    // titles in the size table below.
    PictureBox* tip(int title) { return menu().PolishLabel[title]; }
};

TEST_F(PolishTips, RestingOnATitleShowsItsPolishNameNearThePointer) {
    start();
    moveOn(0, QPoint(20, 10));
    advance(599);
    EXPECT_FALSE(tip(0)->visible());
    advance(1);
    ASSERT_TRUE(tip(0)->visible());
    // The pointer offset is in pixels and the position in twips, 15 to a pixel: 1320 + 300 - 240 =
    // 1380 from the left and 4530 + 150 + 300 = 4980 from the top.
    EXPECT_EQ(tip(0)->left(), 1320 + 20 * 15 - 240);
    EXPECT_EQ(tip(0)->top(), 4530 + 10 * 15 + 300);

    moveOn(0, QPoint(40, 12));  // within the title: it stays where it is
    advance(1000);
    EXPECT_TRUE(tip(0)->visible());
    EXPECT_EQ(tip(0)->left(), 1320 + 20 * 15 - 240);

    // Moving to another title hides the old picture at once, even if the new title has none to
    // show.
    moveOn(2, QPoint(20, 10));  // "The Kitchen" has no Polish picture
    EXPECT_FALSE(tip(0)->visible());
    advance(1000);
    for (PictureBox* p : menu().PolishLabel) {
        if (p) {
            EXPECT_FALSE(p->visible());
        }
    }
}

TEST_F(PolishTips, TheBackgroundAndTheHeadingsHideThePicture) {
    start();
    moveOn(24, QPoint(5, 5));
    advance(600);
    ASSERT_TRUE(tip(24)->visible());
    QTest::mouseMove(menu().Picture1->widget(), QPoint(5, 600));
    EXPECT_FALSE(tip(24)->visible());

    // Here the pointer leaves for a heading after 300 of the 600 ms, so the tip that is still
    // waiting has to be cancelled, not just a visible one hidden.
    moveOn(25, QPoint(5, 5));
    advance(300);
    QTest::mouseMove(menu().Label1[0]->widget(), QPoint(5, 5));
    advance(1000);
    EXPECT_FALSE(tip(25)->visible());
}

TEST_F(PolishTips, PicturesHoldTheirDesignSizesAndNoToolTip) {
    // Title index, width and height in twips. At 15 twips to a pixel the first picture, 960 by
    // 285, has to be 64 by 19 pixels.
    const int sizes[][3] = {{0, 960, 285},  {6, 1050, 270}, {14, 1395, 285}, {16, 2970, 300},
                            {17, 585, 270}, {19, 660, 285}, {24, 1140, 285}, {25, 1605, 300}};
    for (const auto& s : sizes) {
        SCOPED_TRACE(s[0]);
        PictureBox* p = tip(s[0]);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->name(), QStringLiteral("PolishLabel_%1").arg(s[0]));
        EXPECT_EQ(p->width(), s[1]);
        EXPECT_EQ(p->height(), s[2]);
        EXPECT_EQ(p->picture().size(), QSize(toPixels(s[1]), toPixels(s[2])));
        EXPECT_TRUE(p->toolTip().isEmpty());
    }
    EXPECT_EQ(menu().polishName(16), QStringLiteral("Pory roku, miesiące, dni i daty"));
    EXPECT_EQ(menu().polishName(19), QStringLiteral("Świat"));
    int withPicture = 0;
    for (PictureBox* p : menu().PolishLabel) withPicture += p ? 1 : 0;
    // As many as the table has rows, so no title outside it has a picture.
    EXPECT_EQ(withPicture, 8);
}

TEST_F(MenuTest, OtherHelpLanguagesShowNoPolishPicture) {
    start();
    QTest::mouseMove(menu().PageSelector[0]->widget(), QPoint(20, 10));
    advance(1000);
    // The picture exists in this language too but must stay hidden, and its timer must not be left
    // running.
    EXPECT_FALSE(menu().PolishLabel[0]->visible());
    EXPECT_FALSE(menu().TimerLabel->enabled());
}

// The tip goes with the click itself; no time is stepped before the check.
TEST_F(PolishTips, ATopicClickHidesThePicture) {
    start();
    moveOn(6, QPoint(5, 5));
    advance(600);
    ASSERT_TRUE(tip(6)->visible());
    menu().PageSelector[6]->click();
    EXPECT_FALSE(tip(6)->visible());
}

}  // namespace
}  // namespace tam::test
