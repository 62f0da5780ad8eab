/*
 * Runs the started program with its menu shown and drives the boxes opened from it: printing a
 * report, the question about Christian words, the language chooser and the tips. Tests act through
 * clicks and keys, then compare the shared state, the saved settings lines, the printed PDF and
 * the tips of each window. The fixture's helpers prepare progress and carry a report through the
 * name box, and a derived fixture starts the same program in Polish.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QTest>

#include "platform/twips.h"
#include "shell/GetName.h"
#include "shell/IndexPage.h"
#include "shell/LanguageTips.h"
#include "shell/LingoSelector.h"
#include "shell/Messages.h"
#include "shell/PrintReport.h"
#include "shell/Religion.h"
#include "shell/Titles.h"
#include "support/PdfText.h"
#include "support/StartedApp.h"
#include "support/TestPlatform.h"

namespace tam::test {
namespace {

// The program started and its menu shown, as the learner sees it after "Start".
class AppDialogs : public StartedApp {
  protected:
    // The settings are handed on before the program starts, so a derived fixture can test what the
    // start itself does with them.
    explicit AppDialogs(Settings s = TestApp::defaultSettings()) : StartedApp(s) {}
    GetName& nameBox() { return t_.app().nameBox(); }
    Messages& messages() { return t_.app().messages(); }
    // Progress as if the Kitchen had been worked on.
    void workOnKitchen() {
        TopicProgress& p = t_.shared().progress;
        // Topics 2 and 24 supply the two page titles the report test looks for, The Kitchen and
        // Downtown.
        p.Visited[2] = p.ListenedWords[2] = true;
        p.Visited[24] = true;
        t_.shared().run.ReportPending = true;
        // Progress is written straight into the shared state, so the print button has to be
        // enabled by hand before it can be used.
        menu().Buttons[IndexPage::ButtonPrint]->setEnabled(true);
    }
    // Stops with the name accepted; whatever follows depends on how the printer was set up
    // beforehand. A failed assertion leaves only this helper, and the calling test goes on.
    void printAs(const char* name) {
        menu().ButtonsClick(IndexPage::ButtonPrint);
        ASSERT_TRUE(nameBox().visible());
        nameBox().Text1->setText(QString::fromUtf8(name));
        nameBox().Command1->click();
    }
};

TEST_F(AppDialogs, PrintReportPrintsTheMenusTitlesThenAsksNewUser) {
    workOnKitchen();
    menu().Command1Click();  // American English: the menu shows "Downtown"
    printAs("Anna");
    // The print dialog belongs to the menu window, not to the name box that led to it.
    EXPECT_EQ(t_.printer().lastOwner, menu().widget());
    const QString text = pdfText(t_.printFile());
    EXPECT_TRUE(text.contains(QStringLiteral("Name: Anna")));
    EXPECT_TRUE(text.contains(QStringLiteral("Page Title: The Kitchen")));
    EXPECT_TRUE(text.contains(QStringLiteral("Page Title: Downtown")));
    EXPECT_FALSE(t_.shared().run.ReportPending);
    ASSERT_TRUE(messages().visible());
    EXPECT_EQ(messages().Label1->caption(), QStringLiteral("New user?"));
}

TEST_F(AppDialogs, APrinterFailureAsksNoNewUserAndKeepsTheReportPending) {
    workOnKitchen();
    // The folder does not exist, so the printer is chosen normally and the failure comes only when
    // the document is written.
    t_.printer().setFile(t_.configDir() + QStringLiteral("/missing/print.pdf"));
    printAs("Anna");
    EXPECT_EQ(t_.shared().run.DialogResult, PrintReport::PrintFailed);
    EXPECT_TRUE(t_.shared().run.ReportPending);
    EXPECT_FALSE(messages().visible());
    // Progress and the enabled button must outlast a failure, or the learner could not try the
    // same report again.
    EXPECT_TRUE(t_.shared().progress.Visited[2]);
    EXPECT_TRUE(menu().Buttons[IndexPage::ButtonPrint]->enabled());
}

TEST_F(AppDialogs, ACancelledPrintDialogAsksNoNewUser) {
    workOnKitchen();
    t_.printer().chooses = false;
    printAs("Anna");
    // 2 marks a cancelled dialog, distinct from PrintFailed, though both leave the report pending.
    EXPECT_EQ(t_.shared().run.DialogResult, 2);
    EXPECT_FALSE(messages().visible());
    EXPECT_TRUE(t_.shared().run.ReportPending);
}

TEST_F(AppDialogs, CtrlROnTheMenuAsksAboutChristianWordsOverIt) {
    QTest::keyClick(menu().widget(), Qt::Key_R, Qt::ControlModifier);
    Religion& box = t_.app().religion();
    ASSERT_TRUE(box.visible());
    const QRect m = menu().widget()->frameGeometry();
    // The box is measured in twips and the menu in pixels. At 15 twips to the pixel, the tolerance
    // of 30 allows two pixels of rounding.
    EXPECT_NEAR(box.left() + box.width() / 2, toTwips(m.center().x()), 30);
    box.Command2->click();
    EXPECT_FALSE(t_.shared().settings.ChristianWords);
    // The second settings line holds the answer as a number with a sign position and a trailing
    // blank: 0 for no, -1 for yes.
    EXPECT_EQ(settingsLine(1), QByteArray(" 0 \r"));

    QTest::keyClick(menu().widget(), Qt::Key_R, Qt::ControlModifier);
    box.Command1->click();
    EXPECT_TRUE(t_.shared().settings.ChristianWords);
    EXPECT_EQ(settingsLine(1), QByteArray("-1 \r"));
}

TEST_F(AppDialogs, TheChooserAppliesTheLanguageToTheMenuAndTheNameBox) {
    // An English start keeps the design tips: only the Alphabet's " Alfabet ".
    EXPECT_EQ(tip(menu(), "PageSelector_35"), QStringLiteral(" Alfabet "));
    EXPECT_EQ(tip(menu(), "Buttons_0"), QString());

    LingoSelector& chooser = t_.app().lingoSelector();
    int returned = 0;
    chooser.showModal([&] { ++returned; });
    chooser.ComFrench->click();
    EXPECT_EQ(returned, 1);
    EXPECT_EQ(t_.shared().run.DialogResult, LingoSelector::Chosen);
    EXPECT_EQ(settingsLine(0), QByteArray(" 1 \r"));
    EXPECT_EQ(tip(menu(), "Buttons_3"), QStringLiteral(" Sortir "));
    EXPECT_EQ(tip(nameBox(), "Command1"), QStringLiteral(" OK! "));

    chooser.showModal([&] { ++returned; });
    chooser.ComEnglish->click();
    EXPECT_EQ(tip(menu(), "Buttons_3"), QString());
    // Choosing English clears even the Alphabet tip that an English start leaves in place, so the
    // two routes to English end differently.
    EXPECT_EQ(tip(menu(), "PageSelector_35"), QString());
    EXPECT_EQ(tip(nameBox(), "Command1"), QString());
}

TEST_F(AppDialogs, WindowsOfOtherPartsJoinTheTipsOnceRegistered) {
    Form help(*t_.app().platform().clock, QStringLiteral("Help"));
    help.add<Button>(QStringLiteral("ComClose"));
    t_.app().registerTipWindow(QStringLiteral("Help"), [&] { return &help; });
    // The tips reach the new window through the getter registered above, which is called for the
    // window by name.
    setLanguageTips(t_.app(), LanguageGerman);
    EXPECT_EQ(tip(help, "ComClose"), QStringLiteral(" Schließen "));
    EXPECT_EQ(t_.app().tipWindow(QStringLiteral("NoSuchWindow")), nullptr);
    // The quiz box is created hidden by the tips, as setting a property of it would.
    Form* quiz = t_.app().tipWindow(QStringLiteral("QuizForm"));
    ASSERT_NE(quiz, nullptr);
    EXPECT_EQ(tip(*quiz, "Command2"), QStringLiteral(" Beenden "));
    EXPECT_FALSE(quiz->visible());
    // So are the writing boxes and their score box.
    for (const char* name : {"Writer", "Writer2", "WriterForm"}) {
        Form* box = t_.app().tipWindow(QLatin1String(name));
        ASSERT_NE(box, nullptr) << name;
        EXPECT_EQ(tip(*box, "Command2"), QStringLiteral(" Beenden ")) << name;
        EXPECT_FALSE(box->visible()) << name;
    }
}

class PolishStart : public AppDialogs {
  protected:
    // Language 4 is Polish, and it is in the settings before the program starts, so no chooser is
    // involved.
    PolishStart() : AppDialogs(withLanguage(4)) {}
};

TEST_F(PolishStart, TheStartAppliesThePolishTipsAndMakesTheNameBoxHidden) {
    EXPECT_EQ(tip(menu(), "Buttons_0"), QStringLiteral(" Muzyka tak/nie? "));
    EXPECT_EQ(tip(menu(), "PageSelector_18"), QStringLiteral(" Europa "));
    // Controls without a Polish tip give an empty string, as does the name box's label below.
    EXPECT_EQ(tip(menu(), "PageSelector_0"), QString());
    EXPECT_EQ(tip(nameBox(), "Command2"), QStringLiteral("Anuluj"));
    EXPECT_EQ(tip(nameBox(), "Label1"), QString());
    EXPECT_FALSE(nameBox().visible());
}

}  // namespace
}  // namespace tam::test
