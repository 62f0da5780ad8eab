/*
 * Follows the menu's "Notes" button into the help window for three starting states: a help
 * language already set, none chosen yet (-1), and Polish (4). A choice made in the help window or
 * in the language chooser has to show up in several places at once, so the tests check the page
 * shown, the first line of the settings file and the tips on both windows. With -1 the chooser
 * comes first, and cancelling it must leave everything ready to ask again.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "shell/Help.h"
#include "shell/HelpTexts.h"
#include "shell/IndexPage.h"
#include "shell/LingoSelector.h"
#include "shell/PolishHelpPages.h"
#include "shell/Titles.h"
#include "support/QtPrinters.h"
#include "support/StartedApp.h"
#include "support/TestPlatform.h"

namespace tam::test {
namespace {

// The program started and its menu shown; "Notes" opens the help window over it.
class Notes : public StartedApp {
  protected:
    explicit Notes(Settings s = TestApp::defaultSettings()) : StartedApp(s) {}
    Help& help() { return t_.app().help(); }
    // Calls the menu's handler directly, then moves the test clock on by 20 ms before the caller
    // looks at the windows.
    void pressNotes() {
        menu().ButtonsClick(IndexPage::ButtonNotes);
        t_.advance(20);
    }
};

TEST_F(Notes, OpensTheHelpWindowModalOverTheMenuAtItsFirstPage) {
    pressNotes();
    ASSERT_TRUE(help().visible());
    EXPECT_TRUE(help().isModalShowing());
    EXPECT_EQ(help().HelpTitle->caption(), QStringLiteral("Tamberlin"));
    // The first number is the language, the second the page: (0, 0) is the first English page, (3,
    // 0) the first Spanish one.
    EXPECT_EQ(help().HelpText->caption(), HelpTexts::page(0, 0).text);
    help().ComClose->click();
    EXPECT_FALSE(help().visible());
    EXPECT_TRUE(menu().visible());
}

TEST_F(Notes, ChoosingGermanOnTheLanguagePageRewritesTheSettingsAndTheTips) {
    pressNotes();
    help().mnuLanguage->click();
    help().ComGerman->click();
    // The first settings line holds the help language: 2 for German, 0 for English, 3 for Spanish.
    EXPECT_EQ(settingsLine(0), QByteArray(" 2 \r"));
    EXPECT_EQ(settingsLine(1), QByteArray("-1 \r"));  // the other preferences as they were
    EXPECT_EQ(help().HelpTitle->caption(), QStringLiteral("Sprache"));
    EXPECT_EQ(tip(menu(), "Buttons_2"), QStringLiteral(" Anleitung "));
    EXPECT_EQ(tip(help(), "ComBack"), QStringLiteral(" Zurück "));

    help().LanguageLabel[0]->click();  // back to English: the tips go
    EXPECT_EQ(settingsLine(0), QByteArray(" 0 \r"));
    EXPECT_EQ(tip(help(), "ComBack"), QString());
    EXPECT_EQ(tip(menu(), "Buttons_2"), QString());
}

class FirstNotes : public Notes {
  protected:
    FirstNotes() : Notes(withLanguage(-1)) {}
};

TEST_F(FirstNotes, AskForAHelpLanguageAndShowTheNotesInIt) {
    pressNotes();
    LingoSelector& chooser = t_.app().lingoSelector();
    ASSERT_TRUE(chooser.visible());
    // While the question is open no page has been loaded, hence the empty title.
    EXPECT_TRUE(help().HelpTitle->caption().isEmpty());
    chooser.ComSpanish->click();
    EXPECT_FALSE(chooser.visible());
    ASSERT_TRUE(help().visible());
    EXPECT_EQ(help().HelpText->caption(), HelpTexts::page(3, 0).text);
    EXPECT_EQ(settingsLine(0), QByteArray(" 3 \r"));
    EXPECT_EQ(tip(help(), "ComClose"), QStringLiteral(" Fin "));

    help().ComClose->click();
    pressNotes();  // chosen once: the notes open at once
    EXPECT_FALSE(chooser.visible());
    EXPECT_EQ(help().HelpTitle->caption(), QStringLiteral("Tamberlin"));
}

TEST_F(FirstNotes, CancellingTheQuestionClosesTheNotesAndTheNextOpeningAsksAgain) {
    // Kept for comparison, since cancelling must leave the saved line byte for byte as it was.
    const QByteArray before = settingsLine(0);
    pressNotes();
    t_.app().lingoSelector().ComCancel->click();
    EXPECT_FALSE(help().visible());
    EXPECT_FALSE(t_.app().lingoSelector().visible());
    EXPECT_TRUE(menu().visible());
    // As long as this stays -1, the next press of "Notes" asks for the language again.
    EXPECT_EQ(t_.shared().settings.HelpLanguage, -1);
    EXPECT_EQ(settingsLine(0), before);
    pressNotes();
    EXPECT_TRUE(t_.app().lingoSelector().visible());
}

class PolishNotes : public Notes {
  protected:
    PolishNotes() : Notes(withLanguage(4)) {}
};

TEST_F(PolishNotes, ShowTheGeneratedPagePicturesFromThePictureFolder) {
    // The picture files are generated, so a build without them skips this test instead of failing
    // it.
    if (!QFile::exists(QStringLiteral(TAMBERLIN_CONTENT_DIR "/Pictures/Polish1.gif")))
        GTEST_SKIP() << "no generated pictures";
    pressNotes();
    EXPECT_EQ(help().HelpTitle->caption(), QStringLiteral("Tamberlin"));
    ASSERT_TRUE(help().Polish->visible());
    EXPECT_EQ(help().Polish->picture().size(), PolishHelpPages::pageSize());
    help().mnuPrint->click();
    EXPECT_EQ(help().HelpTitle->caption(), QStringLiteral("Printing a Report (Drukuj raport)"));
    // The title has changed with the page, while every page picture keeps the common size.
    EXPECT_EQ(help().Polish->picture().size(), PolishHelpPages::pageSize());
}

}  // namespace
}  // namespace tam::test
