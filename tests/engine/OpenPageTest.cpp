#include <QTest>

#include <gtest/gtest.h>

#include "app/PageHost.h"
#include "engine/TopicPage.h"
#include "shell/IndexPage.h"
#include "shell/Titles.h"
#include "support/TestPlatform.h"

using namespace tam;
using namespace tam::test;

namespace {

// The whole program from its start to the menu, as a learner gets there.
class FromTheMenu : public ::testing::Test {
protected:
    void SetUp() override {
        t.app().Main();
        t.advance(20 + 3850 + 4 * 935);  // the title's set-up, then its five steps
        t.app().titles().Command1->click();
        t.advance(20);
        t.takeSounds();
    }
    void clickTitle(int i) {
        QTest::mouseClick(t.app().menu().PageSelector[static_cast<size_t>(i)]->widget(), Qt::LeftButton);
    }
    TestApp t;
};

}  // namespace

TEST_F(FromTheMenu, ATitleOpensItsPageInWordsModeAndMenuBringsTheMenuBack) {
    ASSERT_TRUE(t.app().menu().visible());
    clickTitle(2);
    TopicPage* page = t.app().pages().page();
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->visible());
    EXPECT_FALSE(t.app().menu().visible());
    EXPECT_EQ(t.takeSounds(), QStringList{QStringLiteral("Kitchen\\Kitchen001.wav")});
    EXPECT_EQ(t.shared().run.CurrentTopic, 2);
    EXPECT_EQ(t.shared().run.FeedbackVariant, 1);
    t.advance(20);
    EXPECT_EQ(page->PageMode, TopicPage::Words);
    // The generated scene is on the page.
    EXPECT_FALSE(page->Picture1->picture().isNull());

    page->Buttons[0]->click();  // "Menu"
    t.advance(0);
    EXPECT_EQ(t.app().pages().page(), nullptr);
    EXPECT_TRUE(t.app().menu().visible());
    t.advance(20);
    EXPECT_EQ(t.takeSounds(), QStringList{QStringLiteral("Music.wav")});
}

TEST_F(FromTheMenu, ATitleWithoutItsPageDoesNothing) {
    clickTitle(0);  // the Bathroom is not in this program yet
    EXPECT_EQ(t.app().pages().page(), nullptr);
    EXPECT_TRUE(t.app().menu().visible());
    EXPECT_TRUE(t.takeSounds().isEmpty());
    EXPECT_FALSE(t.shared().run.ReportPending);
}

TEST_F(FromTheMenu, APageOpensMaximisedWhenTheMenuWas) {
    t.shared().placement.WindowMaximised = true;
    clickTitle(2);
    TopicPage* page = t.app().pages().page();
    ASSERT_NE(page, nullptr);
    QCoreApplication::processEvents();
    EXPECT_EQ(page->windowState(), WindowState::Maximised);
    EXPECT_TRUE(t.shared().placement.WindowMaximised);
}
