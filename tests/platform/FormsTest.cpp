/*
 * Drives real forms and controls through Qt and reads back what a user would meet: whether a
 * dialog and its button show, which key codes reach the handlers, which colour a label paints, and
 * whether buttons share a palette. Forms are built on a manual clock, and the widgets need a
 * running QApplication. Several checks depend on whether pending events were processed before
 * them, so those calls must keep their places.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPixmap>
#include <QTest>

#include <vector>

#include "platform/Forms.h"

using namespace tam;

namespace {

// A dialog whose continuation shows it again, as a loop around modal shows does.
struct RepeatingDialog {
    // Declaration order matters: the form is constructed with the clock, and the button is created
    // by the form, so each must come after the one it uses.
    ManualClock clock;
    Form form{clock, QStringLiteral("Dialog"), FormStyle::ToolWindow};
    Button& button = form.add<Button>(QStringLiteral("Command1"));
    int returns = 0;
    int rounds = 0;

    explicit RepeatingDialog(int rounds) : rounds(rounds) {
        form.setClientSize(3000, 2000);
        button.setGeometry(0, 0, 600, 300);
    }
    void step() {
        // The call returns while the dialog is still up; the continuation runs after it is hidden.
        // With rounds at 3, the first two hides give 1 < 3 and 2 < 3 and show it again, and the
        // third gives 3 < 3, which ends the loop.
        form.showModal([this] {
            if (++returns < rounds) step();
        });
    }
};

}  // namespace

TEST(FormModal, ADialogShownAgainFromItsContinuationShowsItsControls) {
    RepeatingDialog d(3);
    d.step();
    QApplication::processEvents();
    for (int i = 1; i <= 2; ++i) {
        d.form.hide();
        QApplication::processEvents();
        EXPECT_EQ(d.returns, i);
        EXPECT_TRUE(d.form.visible());
        EXPECT_TRUE(d.form.isModalShowing());
        EXPECT_TRUE(d.button.widget()->isVisible()) << "round " << i;
    }
    d.form.hide();
    // No events are processed after the last hide, so this also checks that the form's own hide
    // runs the continuation before it returns.
    EXPECT_EQ(d.returns, 3);
    EXPECT_FALSE(d.form.visible());
    EXPECT_FALSE(d.form.isModalShowing());
}

TEST(FormModal, AWindowHiddenBehindTheKitsBackContinuesOnceTheHidingIsOver) {
    RepeatingDialog d(2);
    d.step();
    QApplication::processEvents();
    // Hiding the widget directly goes past the form's hide, so the continuation waits for the
    // event loop. It then counts 1, and as 1 < 2 the dialog shows again.
    d.form.widget()->hide();
    EXPECT_EQ(d.returns, 0);  // not inside the hide event
    QApplication::processEvents();
    EXPECT_EQ(d.returns, 1);
    EXPECT_TRUE(d.form.visible());
    EXPECT_TRUE(d.button.widget()->isVisible());
}

TEST(FormKeys, PunctuationIsTypedAndNeverTakenForAnEditingKey) {
    ManualClock clock;
    Form form(clock, QStringLiteral("Form"));
    auto& box = form.add<TextBox>(QStringLiteral("Text1"));
    std::vector<int> downs, presses;
    box.onKeyDown = [&](int& code, int) { downs.push_back(code); };
    box.onKeyPress = [&](int& ascii) {
        presses.push_back(ascii);
        // The code comes by reference, so it is recorded before being set to zero; the other order
        // would store only zeros.
        ascii = 0;
    };
    // In ASCII these characters are 46, 39, 36, 35, 37, 38 and 40, the numbers Windows uses as key
    // codes for Delete, Right, Home, End, Left, Up and Down.
    const struct {
        Qt::Key key;
        const char* text;
    } keys[] = {{Qt::Key_Period, "."},     {Qt::Key_Apostrophe, "'"}, {Qt::Key_Dollar, "$"},
                {Qt::Key_NumberSign, "#"}, {Qt::Key_Percent, "%"},    {Qt::Key_Ampersand, "&"},
                {Qt::Key_ParenLeft, "("}};
    for (const auto& k : keys)
        QTest::sendKeyEvent(QTest::Press, box.widget(), k.key, QString::fromLatin1(k.text),
                            Qt::NoModifier);
    // Without this check the loop below would pass even if no key had reached the handler.
    ASSERT_EQ(downs.size(), std::size(keys));
    for (int code : downs)
        for (int editing : {KeyEnd, KeyHome, KeyLeft, KeyUp, KeyRight, KeyDown, KeyDelete})
            EXPECT_NE(code, editing);
    EXPECT_EQ(presses, (std::vector<int>{'.', '\'', '$', '#', '%', '&', '('}));

    downs.clear();
    QTest::sendKeyEvent(QTest::Press, box.widget(), Qt::Key_Delete, QString(), Qt::NoModifier);
    QTest::sendKeyEvent(QTest::Press, box.widget(), Qt::Key_Right, QString(), Qt::NoModifier);
    EXPECT_EQ(downs, (std::vector<int>{KeyDelete, KeyRight}));
}

// A hot spot lets the picture under it show; a label made opaque again paints its own
// colour, whichever of colour and opacity is set first.
TEST(FormLabels, AnOpaqueLabelPaintsItsBackColourAgainAfterBeingTransparent) {
    const QColor under(0xC0, 0xC0, 0xC0), own(0x84, 0xFF, 0xFF);
    struct Case {
        const char* what;
        // Steps run from left to right before the form is shown. In {1, 2, 0} the colour is set
        // while the label is transparent, so it must be remembered until the label turns opaque.
        std::vector<int> steps;  // 1 transparent, 0 opaque, 2 the colour
        bool painted;
    };
    const Case cases[] = {
        {"opaque from the start", {2}, true},
        {"transparent", {2, 1}, false},
        {"transparent, opaque, then the colour", {1, 0, 2}, true},
        {"transparent, the colour, then opaque", {1, 2, 0}, true},
        {"the colour, transparent, opaque", {2, 1, 0}, true},
        {"opaque, then transparent again", {1, 0, 2, 1}, false},
    };
    for (const Case& c : cases) {
        ManualClock clock;
        Form form(clock, QStringLiteral("Form"));
        form.setClientSize(3000, 2000);
        form.setBackColor(under);
        auto& label = form.add<Label>(QStringLiteral("Label1"));
        label.setGeometry(600, 600, 900, 900);
        for (int step : c.steps) {
            if (step == 2)
                label.setBackColor(own);
            else
                label.setTransparent(step == 1);
        }
        form.show();
        QApplication::processEvents();
        const QImage shot = form.widget()->grab().toImage();
        // The label's geometry is relative to its parent, so its centre serves directly as a point
        // in the form's picture.
        const QPoint inside = label.widget()->geometry().center();
        EXPECT_EQ(QColor(shot.pixel(inside)), c.painted ? own : under) << c.what;
    }
}

// The style keeps a button's drawn face under its palette's key: buttons of one look on
// windows made one after another (every page that opens) share one key, so their faces are
// drawn and kept once, while a button of another look has its own.
TEST(FormColours, ControlsOfOneLookShareOnePaletteAcrossWindows) {
    ManualClock clock;
    // Keeps all three windows alive together, so the plain button pointers below stay valid;
    // growing the vector moves the owners, not the forms.
    std::vector<std::unique_ptr<Form>> pages;
    std::vector<Button*> grey, yellow;
    for (int i = 0; i < 3; ++i) {
        pages.push_back(std::make_unique<Form>(clock, QStringLiteral("Page")));
        for (int b = 0; b < 2; ++b) {
            Button& button = pages.back()->add<Button>(QStringLiteral("Buttons_%1").arg(b));
            button.setBackColor(QColor(192, 192, 192));
            button.setForeColor(Qt::black);
            grey.push_back(&button);
        }
        Button& other = pages.back()->add<Button>(QStringLiteral("Other"));
        other.setBackColor(QColor(255, 255, 192));
        yellow.push_back(&other);
    }
    // Copies of a palette keep its key, while one built separately gets another even with equal
    // colours. Equal keys therefore prove sharing, and the colour checks prove that the shared
    // palette is the right one.
    const qint64 key = grey.front()->widget()->palette().cacheKey();
    for (Button* b : grey) {
        EXPECT_EQ(b->widget()->palette().cacheKey(), key);
        EXPECT_EQ(b->widget()->palette().color(QPalette::Button), QColor(192, 192, 192));
        EXPECT_EQ(b->widget()->palette().color(QPalette::ButtonText), QColor(Qt::black));
    }
    for (Button* b : yellow) {
        EXPECT_EQ(b->widget()->palette().cacheKey(),
                  yellow.front()->widget()->palette().cacheKey());
        EXPECT_NE(b->widget()->palette().cacheKey(), key);
        EXPECT_EQ(b->widget()->palette().color(QPalette::Button), QColor(255, 255, 192));
    }
}
