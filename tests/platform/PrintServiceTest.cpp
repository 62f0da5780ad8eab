/*
 * Prints small documents and reads the text back out of the resulting PDF, so layout, wrapping,
 * page breaks and failures are judged by what reached the file. The PDF service answers its
 * printer question without a window, while the system service shows a real dialog that the tests
 * accept or reject in code. Both report the choice through a callback, and a document is printed
 * by a separate call to print.
 */
#include <gtest/gtest.h>

#include <QFileInfo>
#include <QPrintDialog>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include "platform/PdfPrintService.h"
#include "platform/SystemPrintService.h"
#include "support/PdfText.h"
#include "support/QtPrinters.h"

using namespace tam;
using namespace tam::test;

namespace {

// Builds a line with a single cell. The column counts tab positions rather than characters, so
// tests compare indents with each other and not with the column number.
PrintLine line(int column, const QString& text, double points = 12, bool bold = false) {
    return {QStringLiteral("Times New Roman"), points, bold, {{column, text}}};
}

// Where a text starts on its line of the -layout output, in characters.
int indentOf(const QString& pdf, const QString& text) {
    // Returns -1 when the text is absent. On the first line lastIndexOf also gives -1, and adding
    // 1 makes the line start at 0. In "ab\n  Ten" the text is at 5 and its line starts at 3, so
    // the indent is 2.
    const int at = pdf.indexOf(text);
    if (at < 0) return -1;
    const int start = pdf.lastIndexOf(QLatin1Char('\n'), at) + 1;
    return at - start;
}

class PdfPrinting : public ::testing::Test {
  protected:
    QString file() const { return dir_.filePath(QStringLiteral("out.pdf")); }
    QTemporaryDir dir_;
};

}  // namespace

TEST_F(PdfPrinting, PrintsEachLineAtItsTabColumnInItsFont) {
    PdfPrintService printer(file());
    PrintDocument doc;
    doc.topTwips = 900;
    doc.lines = {line(8, QStringLiteral("Heading"), 14, true),
                 {},
                 line(10, QStringLiteral("Ten cells in")),
                 line(15, QStringLiteral("Fifteen cells in")),
                 line(0, QStringLiteral("Zażółć gęślą jaźń"))};
    ASSERT_TRUE(printer.print(doc));
    const QString text = pdfText(file());
    EXPECT_TRUE(text.contains(QStringLiteral("Heading")));
    EXPECT_TRUE(text.contains(QStringLiteral("Zażółć gęślą jaźń")));
    const int ten = indentOf(text, QStringLiteral("Ten cells in"));
    const int fifteen = indentOf(text, QStringLiteral("Fifteen cells in"));
    // Also rules out the -1 of a missing text, which would make the next comparison meaningless.
    ASSERT_GT(ten, 0);
    EXPECT_GT(fifteen, ten);
    EXPECT_EQ(indentOf(text, QStringLiteral("Zażółć")), 0);
    ASSERT_EQ(printer.documents.size(), 1u);
}

TEST_F(PdfPrinting, WrapsTextThatRunsPastTheRightEdgeAndStartsNewPages) {
    PdfPrintService printer(file());
    PrintDocument doc;
    QString words, solid;
    // Gives Word00 to Word39, padded to two digits so that no word is the beginning of another.
    for (int i = 0; i < 40; ++i) words += QStringLiteral("Word%1 ").arg(i, 2, 10, QLatin1Char('0'));
    // 200 letters without a blank offer no place for a word break, so this line can only fit by
    // being split inside the word.
    for (int i = 0; i < 200; ++i) solid += QChar(QLatin1Char('a' + i % 26));
    doc.lines.push_back(line(10, words.trimmed()));
    doc.lines.push_back(line(10, solid));
    for (int i = 0; i < 120; ++i) doc.lines.push_back(line(10, QStringLiteral("Row %1").arg(i)));
    ASSERT_TRUE(printer.print(doc));
    const QString text = pdfText(file());
    // Wrapping puts line breaks and indents between the words; simplified turns each such run into
    // one blank, which restores the original sentence.
    EXPECT_TRUE(text.simplified().contains(words.trimmed()));
    EXPECT_TRUE(QString(text).remove(QRegularExpression(QStringLiteral("\\s"))).contains(solid));
    EXPECT_TRUE(text.contains(QStringLiteral("Row 119")));
    EXPECT_GE(text.count(QLatin1Char('\f')), 2);  // a form feed ends each page
}

TEST_F(PdfPrinting, AFileThatCannotBeWrittenIsAFailure) {
    PdfPrintService printer(dir_.filePath(QStringLiteral("no/such/folder/out.pdf")));
    PrintDocument doc;
    doc.lines = {line(0, QStringLiteral("text"))};
    EXPECT_FALSE(printer.print(doc));
}

TEST_F(PdfPrinting, TheTestDialogAnswersAsToldWithoutShowingAnything) {
    PdfPrintService printer(file());
    QWidget owner;
    std::optional<bool> answer;
    // The callback has already run when choosePrinter returns, so the answer can be checked on the
    // next line.
    printer.choosePrinter(&owner, [&](bool chosen) { answer = chosen; });
    EXPECT_EQ(answer, true);
    printer.chooses = false;
    printer.choosePrinter(&owner, [&](bool chosen) { answer = chosen; });
    EXPECT_EQ(answer, false);
    EXPECT_EQ(printer.dialogs, 2);
    EXPECT_EQ(printer.lastOwner, &owner);
}

TEST_F(PdfPrinting, TheSystemDialogIsOwnedByTheWindowAndCanBeCancelled) {
    SystemPrintService service;
    QWidget owner;
    owner.show();
    std::optional<bool> answer;
    service.choosePrinter(&owner, [&](bool chosen) { answer = chosen; });
    ASSERT_NE(service.dialog(), nullptr);
    EXPECT_EQ(service.dialog()->parentWidget(), &owner);
    EXPECT_TRUE(service.dialog()->isVisible());
    EXPECT_FALSE(answer.has_value());  // the call returns at once
    service.dialog()->reject();
    EXPECT_EQ(answer, false);
}

TEST_F(PdfPrinting, TheSystemDialogPrintsToAPdfFile) {
    SystemPrintService service;
    // The output is directed to a file before the dialog opens, so accepting it needs no real
    // printer.
    service.printer().setOutputFormat(QPrinter::PdfFormat);
    service.printer().setOutputFileName(file());
    QWidget owner;
    owner.show();
    std::optional<bool> answer;
    service.choosePrinter(&owner, [&](bool chosen) { answer = chosen; });
    ASSERT_NE(service.dialog(), nullptr);
    service.dialog()->accept();
    ASSERT_EQ(answer, true);
    PrintDocument doc;
    doc.lines = {line(10, QStringLiteral("Printed from the dialog"))};
    ASSERT_TRUE(service.print(doc));
    EXPECT_TRUE(pdfText(file()).contains(QStringLiteral("Printed from the dialog")));
}
