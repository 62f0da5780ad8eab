#include <gtest/gtest.h>

#include <QApplication>

#include "platform/Forms.h"

using namespace tam;

namespace {

// A dialog whose continuation shows it again, as a loop around modal shows does.
struct RepeatingDialog {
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
    EXPECT_EQ(d.returns, 3);
    EXPECT_FALSE(d.form.visible());
    EXPECT_FALSE(d.form.isModalShowing());
}

TEST(FormModal, AWindowHiddenBehindTheKitsBackContinuesOnceTheHidingIsOver) {
    RepeatingDialog d(2);
    d.step();
    QApplication::processEvents();
    d.form.widget()->hide();
    EXPECT_EQ(d.returns, 0);  // not inside the hide event
    QApplication::processEvents();
    EXPECT_EQ(d.returns, 1);
    EXPECT_TRUE(d.form.visible());
    EXPECT_TRUE(d.button.widget()->isVisible());
}
