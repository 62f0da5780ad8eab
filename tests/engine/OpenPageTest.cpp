/*
 * Starts the whole program and goes from the menu to a topic page and back, as a user would by
 * clicking. A click on a title hides the menu and makes the page current in the page host; the
 * page's first button removes it and shows the menu again. Sounds, the page's mode and the shared
 * run state are checked on the way. Time moves only through advance(), so what happens at once can
 * be told from what comes later.
 */
#include <QTest>

#include <gtest/gtest.h>

#include "app/PageHost.h"
#include "engine/TopicPage.h"
#include "shell/IndexPage.h"
#include "shell/Titles.h"
#include "topics/TopicMenu.h"
#include "support/StartedApp.h"
#include "support/TopicPageProbe.h"
#include "topics/TopicRegistry.h"

using namespace tam;
using namespace tam::test;

namespace {

class FromTheMenu : public StartedApp {
protected:
    void clickTitle(int i) {
        QTest::mouseClick(menu().PageSelector[static_cast<size_t>(i)]->widget(), Qt::LeftButton);
    }
};

}  // namespace

TEST_F(FromTheMenu, ATitleOpensItsPageInWordsModeAndMenuBringsTheMenuBack) {
    ASSERT_TRUE(t_.app().menu().visible());
    clickTitle(2);
    TopicPage* page = t_.app().pages().page();
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->visible());
    EXPECT_FALSE(t_.app().menu().visible());
    // The title is heard before any time has passed; the advance below lets the page settle into
    // Words mode.
    EXPECT_EQ(t_.takeSounds(), QStringList{QStringLiteral("Kitchen\\Kitchen001.wav")});
    EXPECT_EQ(t_.shared().run.CurrentTopic, 2);
    EXPECT_EQ(t_.shared().run.FeedbackVariant, 1);
    t_.advance(20);
    EXPECT_EQ(page->mode(), TopicPage::Words);
    // The generated scene is on the page.
    EXPECT_FALSE(page->scene().picture().isNull());

    // After this click the host has no page, so the page pointer must not be used again. The menu
    // is back at once, its music within 20 ms.
    probe(*page).Buttons()[0]->click();  // "Menu"
    t_.advance(0);
    EXPECT_EQ(t_.app().pages().page(), nullptr);
    EXPECT_TRUE(t_.app().menu().visible());
    t_.advance(20);
    EXPECT_EQ(t_.takeSounds(), QStringList{QStringLiteral("Music.wav")});
}

// Every title of the menu opens its own page (the American town for American English), with
// its scene or its board, and the page's Menu button brings the menu back.
TEST_F(FromTheMenu, EveryTitleOpensItsOwnPage) {
    // All rounds share one running program, so each needs the menu that the round before brought
    // back. That is why the checks at the end are ASSERTs: going on without the menu would make
    // the later rounds meaningless. The variety is set before the click because it decides which
    // page a title opens.
    for (const bool us : {false, true}) {
        t_.shared().settings.USEnglish = us;
        for (int i = 0; i < kTopicCount; ++i) {
            SCOPED_TRACE(std::to_string(i) + (us ? " American" : " British"));
            clickTitle(i);
            TopicPage* page = t_.app().pages().page();
            ASSERT_NE(page, nullptr);
            EXPECT_EQ(page->definition().PageName, topicPageName(i, us));
            EXPECT_EQ(page->definition().TopicIndex, i);
            EXPECT_EQ(t_.shared().run.CurrentTopic, i);
            t_.advance(20);
            EXPECT_EQ(page->mode(), TopicPage::Words);
            probe(*page).Buttons()[0]->click();  // "Menu"
            t_.advance(20);
            ASSERT_EQ(t_.app().pages().page(), nullptr);
            ASSERT_TRUE(t_.app().menu().visible());
        }
    }
}

TEST_F(FromTheMenu, APageOpensMaximisedWhenTheMenuWas) {
    t_.shared().placement.WindowMaximised = true;
    clickTitle(2);
    TopicPage* page = t_.app().pages().page();
    ASSERT_NE(page, nullptr);
    // The window state may arrive as an event, so pending events are handled before it is read.
    QCoreApplication::processEvents();
    EXPECT_EQ(page->windowState(), WindowState::Maximised);
    // Opening the page must not clear the shared flag.
    EXPECT_TRUE(t_.shared().placement.WindowMaximised);
}
