/*
 * Runs the start routine and checks what it leaves behind: paths, settings, cleared progress and
 * the window that is showing. With a settings file, Main() goes directly to the titles. Without
 * one it returns while the language box is still up, and the click on a flag then saves the choice
 * and opens the titles. The clock moves only when a test advances it, so timers and sounds come at
 * known moments.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "platform/NativePath.h"
#include "shell/IndexPage.h"
#include "shell/LanguageBox.h"
#include "shell/SettingsFile.h"
#include "shell/Titles.h"
#include "support/FifoFeeder.h"
#include "support/TestPlatform.h"

namespace tam::test {
namespace {

// A file that cannot be opened reads as empty, so compare the result with text that is not empty,
// or ask QFile::exists as the test of the unclosable box does.
QByteArray readAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Returns void because ASSERT_TRUE needs that. A failure leaves only this helper, and the calling
// test runs on.
void writeRaw(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

TEST(Startup, FillsThePathsFromTheFolders) {
    TestApp t;
    t.app().Main();
    const Paths& p = t.shared().paths;
    // Paths are held with backslashes and end in one, so that a file name can be appended
    // directly.
    const QString app = toWindowsStyle(QStringLiteral(TAMBERLIN_CONTENT_DIR)) + QLatin1Char('\\');
    EXPECT_EQ(p.AppPath, app);
    EXPECT_EQ(p.SoundPath, app + QStringLiteral("Sounds\\"));
    EXPECT_EQ(p.PicturePath, app + QStringLiteral("Pictures\\"));
    EXPECT_EQ(p.WindowsPath, toWindowsStyle(t.configDir()) + QLatin1Char('\\'));
    EXPECT_EQ(p.SettingsPath, p.WindowsPath + QStringLiteral("wintmb.dat"));
}

TEST(Startup, AFolderEndingInABackslashGetsNoSecond) {
    const struct {
        const char* folder;
        // The root "/" is already a complete path and must give a single backslash. The other two
        // rows differ only in their trailing slash and must come out alike.
        const char* path;
    } cases[] = {{"/", "\\"},
                 {"/opt/tamberlin", "\\opt\\tamberlin\\"},
                 {"/opt/tamberlin/", "\\opt\\tamberlin\\"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.folder);
        // Declared before the App that uses it, so it is destroyed after it.
        Fakes fakes;
        App app(
            makeTestPlatform(fakes, QString::fromLatin1(c.folder), QString::fromLatin1(c.folder)));
        app.Main();  // no settings file there: the first-start box waits, unanswered
        EXPECT_EQ(app.shared().paths.AppPath, QString::fromLatin1(c.path));
        EXPECT_EQ(app.shared().paths.WindowsPath, QString::fromLatin1(c.path));
        EXPECT_EQ(app.shared().paths.SettingsPath,
                  QString::fromLatin1(c.path) + QStringLiteral("wintmb.dat"));
    }
}

TEST(Startup, WithASettingsFileGoesStraightToTheTitles) {
    TestApp t;
    // Values are planted before Main() to see what it clears: the quiz score of 12 must go back to
    // -1, while the test length of 7 must survive.
    t.shared().progress.TestLength[3] = 7;
    t.shared().progress.BestQuizScore[3] = 12;
    t.app().Main();
    EXPECT_FALSE(t.app().languageBox().visible());
    EXPECT_TRUE(t.app().titles().visible());
    EXPECT_TRUE(t.app().titles().TimerSetup->enabled());

    const Shared& s = t.shared();
    EXPECT_EQ(s.settings.HelpLanguage, 0);
    EXPECT_EQ(s.run.CurrentTopic, -1);
    EXPECT_FALSE(s.run.ReportPending);
    EXPECT_FALSE(s.placement.WindowMaximised);
    EXPECT_EQ(s.activity.AttemptCount, 0);
    EXPECT_EQ(s.progress.BestQuizScore[3], -1);
    EXPECT_FALSE(s.progress.Visited[3]);
    EXPECT_EQ(s.progress.TestLength[3], 7);
}

TEST(Startup, AShortFileKeepsTheStartValuesOfWhatItLacks) {
    TestApp t;
    // Replaces the settings file with a single line. The language comes from it, and the two
    // missing Booleans must stay at true and false.
    writeRaw(t.settingsFile(), " 2 \r\n");
    t.app().Main();
    EXPECT_EQ(t.shared().settings.HelpLanguage, 2);
    EXPECT_TRUE(t.shared().settings.ChristianWords);
    EXPECT_FALSE(t.shared().settings.USEnglish);
    EXPECT_TRUE(t.app().titles().visible());
}

TEST(Startup, AmericanEnglishFromTheFileSelectsTheAmericanSounds) {
    Settings s = TestApp::defaultSettings();
    s.USEnglish = true;
    TestApp t(true, s);
    t.app().Main();
    EXPECT_TRUE(t.shared().paths.SoundPath.endsWith(QStringLiteral("\\Sounds_US\\")));
    // 20 ms bring the title window's TimerSetup, which starts the music timer, and 20 ms more
    // bring the tune. The "US:" prefix shows that it came from the American folder.
    t.advance(40);
    EXPECT_EQ(t.takeSounds(), QStringList{QStringLiteral("US:Music.wav")});
}

TEST(Startup, OnlyAChosenHelpLanguageRunsItsToolTipRoutine) {
    const struct {
        // -1 means that no language was chosen and 0 is English; neither runs a routine. Each of 1
        // to 4 runs its own exactly once.
        int language;
        int runs;
    } cases[] = {{-1, 0}, {0, 0}, {1, 1}, {2, 1}, {3, 1}, {4, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        Settings s = TestApp::defaultSettings();
        s.HelpLanguage = c.language;
        TestApp t(true, s);
        t.app().Main();
        EXPECT_EQ(t.app().languageTipRuns(), c.runs);
    }
}

class FirstStart : public ::testing::Test {
  protected:
    // Main() comes back with the box still waiting for an answer, so every test of this fixture
    // begins at that point.
    FirstStart() : t_(false) { t_.app().Main(); }
    LanguageBox& box() { return t_.app().languageBox(); }
    TestApp t_;
};

TEST_F(FirstStart, AsksForTheEnglishBeforeTheTitles) {
    EXPECT_TRUE(box().visible());
    EXPECT_TRUE(box().isModalShowing());
    EXPECT_FALSE(t_.app().titles().visible());
    EXPECT_EQ(box().Label1->caption(), QStringLiteral("?"));
    EXPECT_EQ(box().clientWidth(), 3135);
    EXPECT_EQ(box().clientHeight(), 2055);

    t_.advance(20);  // Timer1: the focus goes to the picture box, off the flags
    EXPECT_FALSE(box().Timer1->enabled());
    EXPECT_EQ(box().widget()->focusWidget(), box().Picture1->widget());
    EXPECT_TRUE(t_.takeSounds().isEmpty());
    EXPECT_FALSE(t_.app().titles().visible());
}

TEST_F(FirstStart, TheAmericanFlagSavesAmericanEnglishAndGoesOn) {
    box().Command2->click();
    EXPECT_FALSE(box().visible());
    EXPECT_TRUE(t_.shared().settings.USEnglish);
    EXPECT_TRUE(t_.shared().paths.SoundPath.endsWith(QStringLiteral("\\Sounds_US\\")));
    // The lines are no help language, Christian words on and American English on, each of which is
    // written as -1.
    EXPECT_EQ(readAll(t_.settingsFile()), QByteArray("-1 \r\n-1 \r\n-1 \r\n"));
    EXPECT_TRUE(t_.app().titles().visible());
    // The scores are cleared on this route too, though the titles are reached through the box and
    // not directly.
    EXPECT_EQ(t_.shared().progress.BestTestScore[0], -1);
    t_.advance(40);
    EXPECT_EQ(t_.takeSounds(), QStringList{QStringLiteral("US:Music.wav")});

    // The next start finds the file and asks nothing.
    Fakes fakes;
    // The second App has its own fakes and shares only the folders with the first, so the American
    // choice can reach it only through the file.
    App next(makeTestPlatform(fakes, QStringLiteral(TAMBERLIN_CONTENT_DIR), t_.configDir()));
    next.Main();
    EXPECT_FALSE(next.languageBox().visible());
    EXPECT_TRUE(next.titles().visible());
    EXPECT_TRUE(next.shared().settings.USEnglish);
    EXPECT_EQ(next.shared().settings.HelpLanguage, -1);
}

TEST_F(FirstStart, TheBritishFlagSavesBritishEnglish) {
    box().Command1->click();
    EXPECT_FALSE(t_.shared().settings.USEnglish);
    EXPECT_TRUE(t_.shared().paths.SoundPath.endsWith(QStringLiteral("\\Sounds\\")));
    // Only the third line differs from the American choice: USEnglish is false and is written as
    // 0.
    EXPECT_EQ(readAll(t_.settingsFile()), QByteArray("-1 \r\n-1 \r\n 0 \r\n"));
    EXPECT_TRUE(t_.app().titles().visible());
}

// A named pipe where the settings file goes would block the start for ever in its opening:
// it is no file that can be opened, so this is a first start, and the choice is saved in a
// real file in its place.
TEST(Startup, ANamedPipeAtTheSettingsPathIsAFirstStart) {
    TestApp t(false);
    // The pipe offers a valid settings text with language 2, so a start that did read it would be
    // caught by the check for -1 below.
    FifoFeeder pipe(t.settingsFile(), " 2 \r\n 0 \r\n-1 \r\n");
    ASSERT_TRUE(pipe.made());
    t.app().Main();
    EXPECT_FALSE(pipe.opened());
    EXPECT_TRUE(t.app().languageBox().visible());
    EXPECT_EQ(t.shared().settings.HelpLanguage, -1);
    t.app().languageBox().Command1->click();
    // isFile() is false for a pipe, so this holds only if the save put a regular file in its
    // place.
    EXPECT_TRUE(QFileInfo(t.settingsFile()).isFile());
    EXPECT_EQ(readAll(t.settingsFile()), QByteArray("-1 \r\n-1 \r\n 0 \r\n"));
    EXPECT_TRUE(t.app().titles().visible());
}

// Going on without an answer would leave the choice of English open, so a refused close must
// neither show the titles nor write a file.
TEST_F(FirstStart, TheBoxCannotBeClosedWithoutAChoice) {
    box().widget()->close();
    EXPECT_TRUE(box().visible());
    EXPECT_FALSE(t_.app().titles().visible());
    EXPECT_FALSE(QFile::exists(t_.settingsFile()));
}

}  // namespace
}  // namespace tam::test
