/*
 * Drives PrintReport through the name box and the print dialog to a PDF file, then reads the text
 * of that file back. A run starts with run(), waits in the name box and goes on from the click or
 * key that closes it. How it ended is read from the shared run record: DialogResult tells the
 * outcome, and ReportPending must stay set unless the report was really printed. The tests share
 * one fixture with two visited topics and differ in the name, the kind of English, or the step
 * that is cancelled or fails.
 */
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTest>

#include "shell/GetName.h"
#include "shell/PrintReport.h"
#include "topics/TopicMenu.h"
#include "shell/WorkRecord.h"
#include "support/PdfText.h"
#include "support/TestPlatform.h"

using namespace tam;
using namespace tam::test;

namespace {

// Owns the one name box, so a test presses buttons on the same object that the report shows.
class Host final : public ReportHost {
  public:
    Host(TestApp& t) : t_(t), box_(t.clock(), t.shared(), *t.fakes().beep) {}
    GetName& nameBox() override { return box_; }
    QWidget* printDialogOwner() override { return &owner; }
    // The setting is read at each call, so a test can switch to American titles after the fixture
    // is built.
    QString titleCaption(int i) override {
        return topicTable()[i].caption(t_.shared().settings.USEnglish);
    }
    QWidget owner;

  private:
    TestApp& t_;
    GetName box_;
};

class Printing : public ::testing::Test {
  protected:
    Printing() {
        TopicProgress& p = t.shared().progress;
        p.reset();
        p.Visited[2] = p.ListenedWords[2] = true;
        p.BestTestScore[2] = 31;
        p.TestLength[2] = 34;
        // Topic 24 has a title that differs between the two kinds of English: "In Town" here,
        // "Downtown" in the American test.
        p.Visited[24] = true;
        t.shared().run.ReportPending = true;
    }
    // "Print Report" with the name typed in and "OK" pressed.
    void printAs(const QString& name) {
        // run() returns with the box still open; the rest of the report happens inside the click
        // below, so callers can check the results at once.
        report.run([this] { ++done; });
        GetName& box = host.nameBox();
        EXPECT_TRUE(box.visible());
        box.Text1->setText(name);
        QTest::mouseClick(box.Command1->widget(), Qt::LeftButton);
    }

    // Members are built in the order declared: host needs t, and report needs both.
    TestApp t;
    Host host{t};
    PrintReport report{t.app().platform(), t.shared(), host};
    int done = 0;
};

}  // namespace

TEST_F(Printing, PrintsTheRecordAndClearsReportPending) {
    printAs(QStringLiteral("Anna Nowak"));
    EXPECT_EQ(done, 1);
    EXPECT_EQ(t.printer().dialogs, 1);
    EXPECT_EQ(t.printer().lastOwner, &host.owner);
    EXPECT_EQ(t.shared().run.DialogResult, PrintReport::Printed);
    EXPECT_FALSE(t.shared().run.ReportPending);
    EXPECT_EQ(t.shared().run.LearnerName, QStringLiteral("Anna Nowak"));

    const QString text = pdfText(t.printFile());
    EXPECT_TRUE(text.contains(QStringLiteral("\"Tamberlin\" Work Record")));
    EXPECT_TRUE(text.contains(QStringLiteral("Date: ") + shortDate(QDate::currentDate())));
    EXPECT_TRUE(text.contains(QStringLiteral("Name: Anna Nowak")));
    EXPECT_TRUE(text.contains(QStringLiteral("Page Title: The Kitchen")));
    // simplified() turns each run of blanks into one, so the match does not depend on the spacing
    // around the numbers.
    EXPECT_TRUE(text.simplified().contains(QStringLiteral("Test. Best score: 31 out of 34.")));
    EXPECT_TRUE(text.contains(QStringLiteral("Page Title: In Town")));
    // Progress stays for the next report.
    EXPECT_TRUE(t.shared().progress.Visited[2]);
}

TEST_F(Printing, AmericanEnglishPrintsTheAmericanTitles) {
    t.shared().settings.USEnglish = true;
    printAs(QStringLiteral("Joe"));
    EXPECT_TRUE(pdfText(t.printFile()).contains(QStringLiteral("Page Title: Downtown")));
}

TEST_F(Printing, LongAndPolishNamesArePrintedWhole) {
    QString longName;
    while (longName.size() < 300) longName += QStringLiteral("Bartholomew ");
    // 25 times the 12 characters of "Bartholomew " make exactly 300, so nothing is cut and the
    // name ends in a blank, which simplified() drops from the expected text.
    longName = longName.left(300);
    const QString names[] = {longName, QStringLiteral("Łucja Żółkiewska-Gęś"),
                             QStringLiteral("Przemysław Jaźwiński")};
    for (const QString& name : names) {
        SCOPED_TRACE(name.toStdString());
        printAs(name);
        const QString text = pdfText(t.printFile()).simplified();
        EXPECT_TRUE(text.contains(QStringLiteral("Name: ") + name.simplified()));
    }
}

TEST_F(Printing, ATypedLowerCaseNameIsPrintedWithCapitals) {
    report.run([this] { ++done; });
    // Sent as single key presses, where printAs() sets the text in one go.
    QTest::keyClicks(host.nameBox().Text1->edit(), QStringLiteral("maria von trapp"));
    QTest::keyClick(host.nameBox().Text1->edit(), Qt::Key_Return);
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(pdfText(t.printFile()).contains(QStringLiteral("Name: Maria Von Trapp")));
}

TEST_F(Printing, ACancelledNameBoxAsksForNoPrinter) {
    report.run([this] { ++done; });
    QTest::mouseClick(host.nameBox().Command2->widget(), Qt::LeftButton);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(t.shared().run.DialogResult, 2);
    // Cancelling either box leaves 2 in DialogResult; the dialog count shows that this run stopped
    // at the first.
    EXPECT_EQ(t.printer().dialogs, 0);
    EXPECT_TRUE(t.printer().documents.empty());
    EXPECT_TRUE(t.shared().run.ReportPending);
}

TEST_F(Printing, ACancelledPrintDialogPrintsNothing) {
    t.printer().chooses = false;
    printAs(QStringLiteral("Anna"));
    EXPECT_EQ(done, 1);
    EXPECT_EQ(t.shared().run.DialogResult, 2);
    EXPECT_TRUE(t.printer().documents.empty());
    EXPECT_TRUE(t.shared().run.ReportPending);
}

TEST_F(Printing, APrinterFailureIsNotCountedAsPrinted) {
    t.printer().setFile(t.configDir() + QStringLiteral("/missing/folder/print.pdf"));
    printAs(QStringLiteral("Anna"));
    EXPECT_EQ(done, 1);
    // The document was handed over although its file cannot be opened, so only DialogResult tells
    // this from a success.
    EXPECT_EQ(t.printer().documents.size(), 1u);
    EXPECT_EQ(t.shared().run.DialogResult, PrintReport::PrintFailed);
    EXPECT_GT(t.shared().run.DialogResult, 1);  // the menu asks no "New user?"
    EXPECT_TRUE(t.shared().run.ReportPending);
}
