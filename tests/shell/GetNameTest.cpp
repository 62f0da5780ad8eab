/*
 * Types into the name box with simulated keys and checks its capital letters, the state of its OK
 * button, the ways it closes and the Polish picture of its question. Each test begins with the box
 * already open and an earlier name stored, so a change or its absence shows in the shared state.
 * Time passes only when a test advances the clock, which makes the delay of the picture exact.
 */
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTest>

#include "platform/twips.h"
#include "shell/GetName.h"
#include "support/TestPlatform.h"

using namespace tam;
using namespace tam::test;

namespace {

class NameBox : public ::testing::Test {
  protected:
    void SetUp() override {
        // The stored name shows whether closing replaced it, and 0 differs from both results the
        // box gives: 1 for OK and 2 for cancelling.
        t.shared().run.LearnerName = QStringLiteral("Earlier Name");
        t.shared().run.DialogResult = 0;
        box.showModal([this] { ++closed; });
    }
    // Keys go to the inner edit field one by one, so the capital rule and the OK button react as
    // they do to a learner's typing.
    void type(const char* keys) { QTest::keyClicks(box.Text1->edit(), QString::fromLatin1(keys)); }
    void key(Qt::Key k) { QTest::keyClick(box.Text1->edit(), k); }
    void pointAt(Control& c, QPoint px) { QTest::mouseMove(c.widget(), px); }

    TestApp t;
    // Built from t, so t has to be declared first; members are initialised in order of
    // declaration.
    GetName box{t.clock(), t.shared(), *t.fakes().beep};
    int closed = 0;
};

}  // namespace

TEST_F(NameBox, OpensEmptyCentredWithOkDisabled) {
    EXPECT_TRUE(box.visible());
    EXPECT_TRUE(box.Text1->text().isEmpty());
    EXPECT_FALSE(box.Command1->enabled());
    EXPECT_EQ(box.Label1->caption(), QStringLiteral("What is your name?"));
    // 3345 by 1770 twips is the size of the box, so half of the remaining screen lies on each
    // side.
    EXPECT_EQ(box.left(), (screenWidthTwips() - 3345) / 2);
    EXPECT_EQ(box.top(), (screenHeightTwips() - 1770) / 2);
}

TEST_F(NameBox, ALetterTypedAtTheStartOrAfterABlankBecomesACapital) {
    struct Case {
        const char* typed;
        bool homeFirst;  // the caret goes to the start before the last key
        const char* text;
    };
    const Case cases[] = {
        {"john smith", false, "John Smith"},
        {"  anna", false, "  Anna"},
        {"o'brien mc donald", false, "O'brien Mc Donald"},
        {"MARY jane", false, "MARY Jane"},
        {"7 dwarfs", false, "7 Dwarfs"},
        // The rule reads the end of the whole text, not the character before the caret.
        {"abc", true, "cAb"},
        {"x q", true, "QX "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        // The box stays open across the cases, so each must start from an empty text, where the
        // first letter becomes a capital.
        box.Text1->setText(QString());
        QString keys = QString::fromLatin1(c.typed);
        // For "abc", "ab" becomes "Ab"; the c goes in front while the text ends in b, so it stays
        // small: "cAb". For "x q", the text "X " ends in a blank when q goes in front, giving "QX
        // ".
        if (c.homeFirst) {
            QTest::keyClicks(box.Text1->edit(), keys.chopped(1));
            key(Qt::Key_Home);
            QTest::keyClicks(box.Text1->edit(), keys.right(1));
        } else {
            QTest::keyClicks(box.Text1->edit(), keys);
        }
        EXPECT_EQ(box.Text1->text(), QString::fromLatin1(c.text));
    }
}

TEST_F(NameBox, OkIsEnabledExactlyWhileThereIsText) {
    type("a");
    EXPECT_TRUE(box.Command1->enabled());
    key(Qt::Key_Backspace);
    EXPECT_FALSE(box.Command1->enabled());
}

TEST_F(NameBox, EnterInAnEmptyBoxBeepsAndKeepsItOpen) {
    key(Qt::Key_Return);
    EXPECT_EQ(t.fakes().beep->count, 1);
    EXPECT_TRUE(box.visible());
    EXPECT_EQ(closed, 0);
    EXPECT_TRUE(box.Text1->text().isEmpty());
}

TEST_F(NameBox, EnterWithTextActsAsOk) {
    type("eva braun");
    key(Qt::Key_Return);
    EXPECT_EQ(t.fakes().beep->count, 0);
    EXPECT_EQ(t.shared().run.DialogResult, 1);
    EXPECT_EQ(t.shared().run.LearnerName, QStringLiteral("Eva Braun"));
    EXPECT_FALSE(box.visible());
    EXPECT_EQ(closed, 1);
    // Ready for next time: empty, "OK" disabled.
    EXPECT_TRUE(box.Text1->text().isEmpty());
    EXPECT_FALSE(box.Command1->enabled());
}

TEST_F(NameBox, CancelAndTheCloseBoxKeepTheEarlierName) {
    for (int way = 0; way < 2; ++way) {
        SCOPED_TRACE(way == 0 ? "Cancel" : "close box");
        t.shared().run.DialogResult = 0;
        // Cancel closed the box that SetUp opened, so the second way needs it shown again.
        if (way == 1) box.showModal([this] { ++closed; });
        type("tom");
        if (way == 0)
            QTest::mouseClick(box.Command2->widget(), Qt::LeftButton);
        else
            box.widget()->close();
        EXPECT_EQ(t.shared().run.DialogResult, 2);
        EXPECT_EQ(t.shared().run.LearnerName, QStringLiteral("Earlier Name"));
        EXPECT_FALSE(box.visible());
        EXPECT_TRUE(box.Text1->text().isEmpty());
        EXPECT_FALSE(box.Command1->enabled());
    }
    // Each way of closing runs the callback exactly once.
    EXPECT_EQ(closed, 2);
}

TEST_F(NameBox, WithPolishHelpTheQuestionShowsAsAPictureNearThePointer) {
    t.shared().settings.HelpLanguage = 4;
    pointAt(*box.Label1, QPoint(20, 10));
    // One millisecond short of the 700 ms delay, so the next step pins the exact moment.
    t.advance(699);
    EXPECT_FALSE(box.NamePolish->visible());
    t.advance(1);
    ASSERT_TRUE(box.NamePolish->visible());
    // The label's corner is at 120, 60 and 10 pixels are 150 twips, so the top is 60 + 150 + 300 =
    // 510. The left is 120 + 300 - 240 = 180.
    EXPECT_EQ(box.NamePolish->top(), 60 + toTwips(10) + 300);
    EXPECT_EQ(box.NamePolish->left(), 120 + toTwips(20) - 240);

    // The pointer on a button hides it; far to the right its Left stops at 1800.
    pointAt(*box.Command1, QPoint(5, 5));
    EXPECT_FALSE(box.NamePolish->visible());
    // 190 pixels are 2850 twips, which would put the left at 120 + 2850 - 240 = 2730, beyond the
    // limit of 1800.
    pointAt(*box.Label1, QPoint(190, 10));
    t.advance(700);
    ASSERT_TRUE(box.NamePolish->visible());
    EXPECT_EQ(box.NamePolish->left(), 1800);
    pointAt(box, QPoint(2, 2));
    EXPECT_FALSE(box.NamePolish->visible());
}

TEST_F(NameBox, OtherHelpLanguagesShowNoPicture) {
    t.shared().settings.HelpLanguage = 3;
    pointAt(*box.Label1, QPoint(20, 10));
    t.advance(1000);
    EXPECT_FALSE(box.NamePolish->visible());
}
