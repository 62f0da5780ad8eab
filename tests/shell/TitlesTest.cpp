/*
 * Follows the title window from its first moment to the handover to the menu. Main() has run
 * before each test, and the clock is then moved by hand, so reveals and map steps can be checked
 * to the millisecond. One timer moves the map every 20 ms, while another shows the name, the
 * credit and finally the Start button. Pressing Start must stop the window's timers but leave the
 * tune to the menu's music timer.
 */
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QTest>

#include "platform/twips.h"
#include "shell/IndexPage.h"
#include "shell/Titles.h"
#include "support/TestPlatform.h"

namespace tam::test {
namespace {

// The start routine has run; the title window's TimerSetup fires 20 ms later.
class TitlesTest : public ::testing::Test {
  protected:
    TitlesTest() { t_.app().Main(); }
    Titles& titles() { return t_.app().titles(); }
    void advance(qint64 ms) { t_.advance(ms); }
    TestApp t_;
};

TEST_F(TitlesTest, StartsHiddenWithTheMapAtItsFirstPlace) {
    EXPECT_TRUE(titles().visible());
    EXPECT_EQ(titles().Image1->left(), -12000);
    EXPECT_EQ(titles().Image1->width(), 21990);
    // The picture is measured in pixels and the control in twips: 1466 pixels at 15 twips each
    // make the width of 21990.
    EXPECT_EQ(titles().Image1->picture().size(), QSize(1466, 418));
    for (Control* c :
         {static_cast<Control*>(titles().Label1), static_cast<Control*>(titles().Label2),
          static_cast<Control*>(titles().Label3), static_cast<Control*>(titles().Label4),
          static_cast<Control*>(titles().Command1)})
        EXPECT_FALSE(c->visible()) << c->name().toStdString();
    EXPECT_TRUE(titles().TimerMoveMap->enabled());
    EXPECT_FALSE(titles().Timer1->enabled());
}

TEST_F(TitlesTest, RevealsTheNameThenTheCreditThenStart) {
    advance(20);  // TimerSetup
    EXPECT_FALSE(titles().TimerSetup->enabled());
    EXPECT_TRUE(titles().Timer1->enabled());
    EXPECT_TRUE(t_.app().menu().MusicTimer->enabled());
    EXPECT_FALSE(t_.app().menu().visible());
    advance(20);
    EXPECT_EQ(t_.takeSounds(), QStringList{QStringLiteral("Music.wav")});

    // Counted from TimerSetup: 3850, 4785, 5720, 6655, 7590 ms.
    const struct {
        qint64 at;
        Control* shows;
    } steps[] = {{3850, titles().Label1},
                 {4785, titles().Label2},
                 {5720, titles().Label3},
                 {6655, titles().Label4},
                 {7590, titles().Command1}};
    // The step times count from the start of TimerSetup's interval, and 20 ms have passed since it
    // fired. The first wait is therefore 3850 - 1 - 20 = 3829 ms, then one more to reach the
    // moment itself.
    qint64 now = 20;
    for (const auto& s : steps) {
        SCOPED_TRACE(s.at);
        advance(s.at - 1 - now);
        EXPECT_FALSE(s.shows->visible());
        advance(1);
        EXPECT_TRUE(s.shows->visible());
        now = s.at;
    }
    // AttemptCount serves as the step counter here, one for each reveal; after the fifth, Timer1
    // has stopped itself.
    EXPECT_EQ(t_.shared().activity.AttemptCount, 5);
    EXPECT_FALSE(titles().Timer1->enabled());
    EXPECT_EQ(titles().widget()->focusWidget(), titles().Command1->widget());
}

TEST_F(TitlesTest, TheMapJumpsBackWhereTheViewRepeats) {
    // The map moves 15 twips every 20 ms. After 610 steps it stands at -12000 + 610 * 15 = -2850,
    // and the next step jumps to -13860 instead of moving on.
    advance(611 * 20 - 20);
    EXPECT_EQ(titles().Image1->left(), -2850);
    advance(20);
    EXPECT_EQ(titles().Image1->left(), -13860);
    // The repeating stretch is 734 steps long: -13860 + 734 * 15 = -2850, where the same jump
    // follows.
    advance(734 * 20);
    EXPECT_EQ(titles().Image1->left(), -2850);
    advance(20);
    EXPECT_EQ(titles().Image1->left(), -13860);
}

TEST_F(TitlesTest, StartShowsTheMenuAndLeavesTheTunePlaying) {
    advance(20 + 7590);
    // Empties the list of recorded sounds, so that the check after Start sees only what Start
    // itself played.
    t_.takeSounds();
    QTest::keyClick(titles().Command1->widget(), Qt::Key_Return);  // Start has the focus
    EXPECT_FALSE(titles().visible());
    // The counter goes back to 0, so the steps of the titles do not carry over into the menu.
    EXPECT_EQ(t_.shared().activity.AttemptCount, 0);
    for (Timer* timer : {titles().TimerMoveMap, titles().TimerSetup, titles().Timer1})
        EXPECT_FALSE(timer->enabled());
    IndexPage& menu = t_.app().menu();
    EXPECT_TRUE(menu.visible());
    EXPECT_TRUE(menu.TimerSetup->enabled());
    EXPECT_TRUE(t_.takeSounds().isEmpty());  // the tune is not restarted
    advance(20);
    EXPECT_TRUE(menu.Command1->visible());
    EXPECT_FALSE(menu.Command2->visible());
    const int left = titles().Image1->left();
    // A map still moving would take 50 steps in this time and shift by 750 twips.
    advance(1000);
    EXPECT_EQ(titles().Image1->left(), left);
    EXPECT_TRUE(menu.MusicTimer->enabled());
}

TEST_F(TitlesTest, CannotBeClosed) {
    titles().widget()->close();
    EXPECT_TRUE(titles().visible());
    EXPECT_FALSE(t_.app().ended());
}

TEST_F(TitlesTest, TheNamePartsFitTheirBoxes) {
    QString name;
    for (Label* l : {titles().Label5, titles().Label6, titles().Label7}) {
        const QFontMetrics fm(l->widget()->font());
        // Font metrics give pixels, so the text is converted to twips before it is compared with
        // the box. A wider font would fail here instead of showing a clipped name.
        EXPECT_LE(toTwips(fm.horizontalAdvance(l->caption())), l->width())
            << l->caption().toStdString();
        name += l->caption();
    }
    EXPECT_EQ(name, QStringLiteral("TAMBERLIN"));
    const QFontMetrics fm(titles().Label8->widget()->font());
    EXPECT_LE(toTwips(fm.horizontalAdvance(titles().Label8->caption())), titles().Label8->width());
}

}  // namespace
}  // namespace tam::test
