#pragma once

#include <QLineEdit>

#include "engine/WriterBox.h"
#include "engine/WriterForm.h"
#include "engine/WritingActivity.h"
#include "support/ActivityFixture.h"

namespace tam::test {

// A topic page on which a learner plays every activity, the writing box included.
class TopicActivityFixture : public ActivityFixture {
  protected:
    explicit TopicActivityFixture(bool usEnglish = false) : ActivityFixture(usEnglish) {}

    WriterBox& writer() { return page().writing().box(); }
    WriterForm& writingScore() { return dialogs_.writerForm(); }
    QString field() { return writer().Text1->text(); }

    // The next Writing game starts with this item: every other item of the page's pool
    // counts as asked, so the memory empties right after it is drawn.
    void nextWordIs(int item) {
        everyOtherAsked(probe(page()).WritingUsed(), page().rules().writingPool(page()), item);
    }
    void startWriting() {
        press(TopicPage::ButtonWriting);
        advance(0);
    }
    // Writes `answer` over the whole field, key by key, and confirms it with Enter.
    void write(const QString& answer) {
        QWidget* w = writer().Text1->widget();
        QTest::keyClick(w, Qt::Key_Home);
        for (QChar c : answer) {
            const char16_t u = c.toUpper().unicode();
            const Qt::Key k =
                u >= 'A' && u <= 'Z' ? Qt::Key(Qt::Key_A + (u - 'A')) : Qt::Key_unknown;
            QTest::sendKeyEvent(QTest::Click, w, k, QString(c), Qt::NoModifier);
        }
        QTest::keyClick(w, Qt::Key_Return);
        advance(0);
    }
    // A wrong word of the field's length: every letter of the word replaced.
    QString wrongFor(const QString& word) {
        QString out = word;
        for (QChar& c : out)
            if (c.isLetter()) c = c == QLatin1Char('q') ? QLatin1Char('z') : QLatin1Char('q');
        return out;
    }
};

// A Writing word as a page should show it: the variety, the item, the box's label, the word to
// type and, where a case checks it, the field's mask.
struct WritingCase {
    bool american;
    int item;
    const char* label;
    const char* word;
    const char* mask = nullptr;
};

// A page's fixture run once per WritingCase, in the case's variety.
template <class Page>
class WritingCases : public Page, public ::testing::WithParamInterface<WritingCase> {
  protected:
    WritingCases() : Page(this->GetParam().american) {}
};

}  // namespace tam::test
