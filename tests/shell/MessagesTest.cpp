/*
 * Drives the yes/no box through the running application. askMessage shows it with a question, and
 * Command1, Command2 or the close box hides it, leaves the answer in run.MessageAnswer and calls
 * the function passed in. The Exit tests then press the menu's button: run.ReportPending decides
 * whether the program ends at once or asks first, and a "Yes" leads through the name box and the
 * printer before the end.
 */
#include <gtest/gtest.h>

#include "shell/GetName.h"
#include "shell/IndexPage.h"
#include "shell/Messages.h"
#include "shell/Titles.h"
#include "support/StartedApp.h"
#include "support/TestPlatform.h"

namespace tam::test {
namespace {

// The program up to its menu, with the yes/no box behind it.
class MessagesTest : public StartedApp {
  protected:
    explicit MessagesTest(Settings s = TestApp::defaultSettings()) : StartedApp(s) {}
    Messages& box() { return t_.app().messages(); }
};

TEST_F(MessagesTest, YesAndNoLeaveTheAnswerAndHide) {
    int returned = 0;
    // Starts as true so that the check after askMessage can see the opening itself reset the
    // answer to false.
    t_.shared().run.MessageAnswer = true;
    t_.app().askMessage(QStringLiteral("New user?"), false, [&] { ++returned; });
    EXPECT_TRUE(box().visible());
    EXPECT_FALSE(t_.shared().run.MessageAnswer);
    EXPECT_EQ(box().Label1->caption(), QStringLiteral("New user?"));
    EXPECT_FALSE(box().Polish->visible());
    box().Command1->click();
    EXPECT_FALSE(box().visible());
    EXPECT_TRUE(t_.shared().run.MessageAnswer);
    EXPECT_EQ(returned, 1);

    // The "Yes" above left the answer true, so the false expected after this round cannot be a
    // leftover.
    t_.app().askMessage(QStringLiteral("New user?"), false, [&] { ++returned; });
    box().Command2->click();
    EXPECT_FALSE(t_.shared().run.MessageAnswer);
    EXPECT_EQ(returned, 2);

    t_.app().askMessage(QStringLiteral("New user?"), false, [&] { ++returned; });
    box().widget()->close();  // the close box answers "No"
    EXPECT_FALSE(box().visible());
    EXPECT_FALSE(t_.shared().run.MessageAnswer);
    EXPECT_EQ(returned, 3);
}

TEST_F(MessagesTest, ThePolishQuestionIsAPictureOverAnEmptyLabel) {
    t_.app().askMessage(QString(), true, [] {});
    EXPECT_TRUE(box().Polish->visible());
    EXPECT_TRUE(box().Label1->caption().isEmpty());
    EXPECT_EQ(box().Polish->picture().size(), QSize(249, 33));
    // The box is answered before the next question, which must then hide the picture again.
    box().Command2->click();
    t_.app().askMessage(QStringLiteral("New user?"), false, [] {});
    EXPECT_FALSE(box().Polish->visible());
    box().Command2->click();
}

TEST_F(MessagesTest, ExitWithoutAReportPendingEndsWithoutAsking) {
    menu().ButtonsClick(IndexPage::ButtonExit);
    EXPECT_TRUE(t_.app().ended());
    EXPECT_FALSE(box().visible());
    EXPECT_FALSE(menu().visible());
    EXPECT_FALSE(menu().MusicTimer->enabled());
    // Leaving plays "Blank.wav" and nothing after it, which fits the music timer being off.
    EXPECT_EQ(t_.takeSounds(), QStringList{QStringLiteral("Blank.wav")});
}

TEST_F(MessagesTest, ExitWithAReportPendingAsksAndPrintsOnYes) {
    t_.shared().run.ReportPending = true;
    menu().ButtonsClick(IndexPage::ButtonExit);
    EXPECT_FALSE(t_.app().ended());
    ASSERT_TRUE(box().visible());
    EXPECT_EQ(box().Label1->caption(), QStringLiteral("Do you want to print a report?"));
    t_.advance(15175);  // the tune's timer goes on under the box
    EXPECT_EQ(t_.takeSounds(),
              (QStringList{QStringLiteral("Blank.wav"), QStringLiteral("Music.wav")}));
    box().Command1->click();
    // Printing asks the name first; the program ends once the report is printed.
    GetName& name = t_.app().nameBox();
    // Stops here if the name box did not open, as the steps below type into it.
    ASSERT_TRUE(name.visible());
    EXPECT_FALSE(t_.app().ended());
    name.Text1->setText(QStringLiteral("Anna"));
    name.Command1->click();
    EXPECT_EQ(t_.printer().documents.size(), 1u);
    EXPECT_FALSE(t_.shared().run.ReportPending);
    EXPECT_TRUE(t_.app().ended());
    EXPECT_FALSE(menu().visible());
}

TEST_F(MessagesTest, ExitAnsweredNoEndsWithoutPrinting) {
    t_.shared().run.ReportPending = true;
    menu().ButtonsClick(IndexPage::ButtonExit);
    box().Command2->click();
    // Still 0, so no printing left a result; a cancelled print would have left 2.
    EXPECT_EQ(t_.shared().run.DialogResult, 0);
    EXPECT_TRUE(t_.app().ended());
}

}  // namespace
}  // namespace tam::test
