/*
 * Drives the help window through its own controls and checks what it shows and what it passes on
 * to the program around it. The fixture builds one Help over shared settings, a temporary picture
 * folder and a recording host. A test sets HelpLanguage, opens the window, steps time with
 * app.advance and then reads captions, visibility and the host's lists. The language steers the
 * outcome: -1 brings up the chooser, 0 to 3 give text pages, and 4 gives page pictures with
 * English text on some pages. The last test renders the Polish page pictures without opening a
 * window.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "platform/twips.h"
#include "shell/Help.h"
#include "shell/HelpTexts.h"
#include "shell/PolishHelpPages.h"
#include "support/QtPrinters.h"
#include "support/TestPlatform.h"

using namespace tam;

namespace {

// Stands in for the program around the help window and records what it was asked.
class RecordingHelpHost final : public HelpHost {
  public:
    explicit RecordingHelpHost(Shared& shared) : shared_(shared) {}
    // Answers at once: `then` runs before this returns, so a test need not wait for the chooser.
    // The setting and DialogResult are stored first, so the continuation finds the answer in the
    // shared state. A cancel leaves HelpLanguage as it was.
    void showLingoSelector(std::function<void()> then) override {
        ++chooserShown;
        // The chooser either picks `chosen` or is cancelled (chosen < 0).
        if (chosen >= 0) {
            shared_.settings.HelpLanguage = chosen;
            shared_.run.DialogResult = 1;
        } else {
            shared_.run.DialogResult = 2;
        }
        then();
    }
    // Logs the setting as it stands at the moment of the call, so the list also proves the order:
    // a click on Spanish must store 3 before it saves, or the old 0 would be logged.
    void writeSettings() override { written << shared_.settings.HelpLanguage; }
    void setLanguageTips(int language) override { tips << language; }

    int chosen = -1;
    int chooserShown = 0;
    QList<int> written;
    QList<int> tips;

  private:
    Shared& shared_;
};

class HelpWindow : public ::testing::Test {
  protected:
    // Language 0 keeps the chooser away; a test that wants another language sets it before
    // openHelp(). The picture folder starts empty, so a Polish page has no picture until
    // writePicture() puts one there.
    void SetUp() override {
        shared().paths.PicturePath = QDir::toNativeSeparators(pictures.path()) + QLatin1Char('\\');
        shared().settings.HelpLanguage = 0;
    }
    Shared& shared() { return app.shared(); }
    // Built on first use and then kept, so a test that opens the window twice works on the same
    // Help and would notice anything left over from the first opening.
    Help& help() {
        if (!help_) help_ = std::make_unique<Help>(app.app().platform(), shared(), host);
        return *help_;
    }
    // "Notes": the window opens and, 20 ms later, shows its first page.
    void openHelp() {
        // Reset before open(), not after: when the chooser is cancelled the window closes during
        // this very call, and a later reset would wipe out the callback's result.
        closed = false;
        help().open([this] { closed = true; });
        app.advance(20);
    }
    // Sends a real mouse click to the Qt button instead of calling a handler, so a disabled button
    // ignores it just as it would for a user.
    static void click(Button* b) { QTest::mouseClick(b->button(), Qt::LeftButton); }
    // Takes the position in twips from the control's own top left corner. The event goes straight
    // to the widget and is handled before the call returns, so its effect can be checked without
    // stepping time.
    static void moveOver(Control& c, int xTwips, int yTwips) {
        const QPointF at(toPixels(xTwips), toPixels(yTwips));
        QMouseEvent e(QEvent::MouseMove, at, c.widget()->mapToGlobal(at), Qt::NoButton,
                      Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(c.widget(), &e);
    }
    // A failed save records a fatal failure but leaves only this function; the calling test still
    // runs on and will then fail at its picture checks as well.
    void writePicture(const QString& name, const QColor& colour) {
        QImage img(PolishHelpPages::pageSize(), QImage::Format_RGB32);
        img.fill(colour);
        // Saved as PNG under the .gif name: the loader goes by the file's content.
        ASSERT_TRUE(img.save(pictures.filePath(name), "PNG"));
    }

    // The order of these members matters. The host is built from app.shared(), and Help from both
    // the app and the host, so help_ comes after them and is therefore destroyed before them.
    test::TestApp app;
    RecordingHelpHost host{app.shared()};
    QTemporaryDir pictures;
    std::unique_ptr<Help> help_;
    bool closed = false;
};

}  // namespace

TEST_F(HelpWindow, IsDesignedAsTheNotesWindow) {
    openHelp();
    EXPECT_TRUE(help().visible());
    EXPECT_EQ(help().width(), 7095);
    EXPECT_EQ(help().height(), 5505);
    EXPECT_EQ(help().mnuMenu->menu()->title(), QStringLiteral("&Topics"));
    QStringList captions;
    // Flattens the menu to one list, with "-" for a separator, so that a single comparison covers
    // wording, access keys, grouping and order.
    for (QAction* a : help().mnuMenu->menu()->actions())
        captions << (a->isSeparator() ? QStringLiteral("-") : a->text());
    EXPECT_EQ(captions, (QStringList{"&Words", "&Sentences", "&Quiz", "W&riting", "&Test", "-",
                                     "&Printing a Report", "&Language", "-", "&About Tamberlin"}));
    // The action must also be found by its object name, and be the same object that the MenuItem
    // wraps.
    EXPECT_EQ(help().widget()->findChild<QAction*>(QStringLiteral("mnuAbout")), help().mnuAbout->action());
    for (Button* b : {help().ComBack, help().ComNext, help().ComClose}) {
        EXPECT_EQ(b->top(), 4440);
        EXPECT_EQ(b->width(), 1215);
    }
    EXPECT_EQ(help().ComNext->caption(), QStringLiteral("Next"));
    // The controls stand below the menu bar, where the design measures them from.
    EXPECT_EQ(help().HelpTitle->widget()->y(), help().menuBarPixels() + toPixels(120));
    QStringList names;
    // The position in this list is the language number stored in HelpLanguage: 0 is English, 3 is
    // Spanish, 4 is Polish.
    for (Label* l : help().LanguageLabel) names << l->caption();
    EXPECT_EQ(names, (QStringList{"English", "Français", "Deutsch", "Español", "Polski"}));
}

// In the fonts of this machine, every page of every help language shows its whole text,
// exactly as written, inside the text label.
TEST_F(HelpWindow, EveryPagesTextFitsItsLabelInEveryLanguage) {
    // The same window serves all five languages. Closing it at the end of each round makes the
    // next opening begin at page 0 again, in the new language.
    for (int language = 0; language <= 4; ++language) {
        shared().settings.HelpLanguage = language;
        openHelp();
        for (int page = 0; page < HelpTexts::kPageCount; ++page) {
            SCOPED_TRACE(testing::Message() << "language " << language << ", page " << page);
            // Opening already shows page 0, so "Next" is clicked only from page 1 on. The
            // assertion after it stops the test at once if the window and the loop fall out of
            // step.
            if (page > 0) click(help().ComNext);
            ASSERT_EQ(help().HelpPage, page);
            auto* label = qobject_cast<QLabel*>(help().HelpText->widget());
            ASSERT_NE(label, nullptr);
            EXPECT_EQ(label->text(), HelpTexts::page(language, page).text);
            EXPECT_EQ(label->size(), QSize(toPixels(6495), toPixels(3855)));
            // The room the label paints its text in from the top, and what the text needs
            // there up to its last line (the line feeds after the last paragraph show nothing).
            EXPECT_EQ(label->alignment(), Qt::AlignLeft | Qt::AlignTop);
            QString shown = label->text();
            while (shown.endsWith(QLatin1Char('\n'))) shown.chop(1);
            const QRect room = label->contentsRect();
            // Measures the text wrapped to the label's width with practically unlimited height (1
            // << 20 pixels), so the result is the height it really needs. The width is checked
            // too, because a single word longer than the line cannot be wrapped and would stick
            // out.
            const QRect needed =
                QFontMetrics(label->font())
                    .boundingRect(QRect(room.left(), room.top(), room.width(), 1 << 20),
                                  int(Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop), shown);
            EXPECT_LE(needed.width(), room.width());
            EXPECT_LE(needed.height(), room.height());
        }
        click(help().ComClose);
    }
}

TEST_F(HelpWindow, OpensOnTheIntroductionWithBackDisabled) {
    openHelp();
    EXPECT_EQ(help().HelpPage, 0);
    EXPECT_EQ(help().HelpTitle->caption(), QStringLiteral("Tamberlin"));
    EXPECT_EQ(help().HelpText->caption(), HelpTexts::page(0, 0).text);
    EXPECT_FALSE(help().ComBack->enabled());
    EXPECT_TRUE(help().ComNext->enabled());
    // "Next" has the keyboard focus, so the reader can page on without the mouse.
    EXPECT_EQ(help().widget()->focusWidget(), help().ComNext->widget());
    EXPECT_EQ(host.chooserShown, 0);
}

// Every page is compared with the German table. The link belongs to page 8 alone and the flag
// panel to page 7 alone, so both must also vanish again when their page is left.
TEST_F(HelpWindow, NextAndBackStepThroughTheNinePagesWithinTheirEnds) {
    shared().settings.HelpLanguage = 2;
    openHelp();
    for (int page = 1; page <= 8; ++page) {
        click(help().ComNext);
        SCOPED_TRACE(page);
        EXPECT_EQ(help().HelpPage, page);
        EXPECT_EQ(help().HelpTitle->caption(), HelpTexts::page(2, page).title);
        EXPECT_EQ(help().HelpText->caption(), HelpTexts::page(2, page).text);
        EXPECT_EQ(help().HyperLabel->visible(), page == 8);
        EXPECT_EQ(help().LanguageBox->visible(), page == 7);
        EXPECT_TRUE(help().ComBack->enabled());
    }
    EXPECT_FALSE(help().ComNext->enabled());
    click(help().ComNext);  // disabled: nothing happens
    EXPECT_EQ(help().HelpPage, 8);
    // Eight clicks lead from page 8 back to 0; the loop variable only counts them.
    for (int page = 7; page >= 0; --page) click(help().ComBack);
    EXPECT_EQ(help().HelpPage, 0);
    EXPECT_FALSE(help().ComBack->enabled());
    EXPECT_FALSE(help().HyperLabel->visible());
}

TEST_F(HelpWindow, TopicsMenuJumpsToEachPage) {
    shared().settings.HelpLanguage = 1;
    openHelp();
    // "About" comes first on purpose: the jump from page 8 to page 1 shows that "Next", disabled
    // on the last page, is enabled again.
    const std::pair<MenuItem*, int> items[] = {{help().mnuAbout, 8},     {help().mnuWords, 1},
                                               {help().mnuSentences, 2}, {help().mnuQuiz, 3},
                                               {help().mnuWriting, 4},   {help().mnuTest, 5},
                                               {help().mnuPrint, 6},     {help().mnuLanguage, 7}};
    for (const auto& [item, page] : items) {
        item->click();
        SCOPED_TRACE(page);
        EXPECT_EQ(help().HelpPage, page);
        EXPECT_EQ(help().HelpTitle->caption(), HelpTexts::page(1, page).title);
        EXPECT_EQ(help().ComNext->enabled(), page != 8);
    }
    // A literal title beside the table lookups, so the test would also notice if the table itself
    // gave another language for number 1.
    EXPECT_EQ(help().HelpTitle->caption(), QStringLiteral("Langue"));
}

TEST_F(HelpWindow, CloseHidesTheWindowAndTheNextOpeningStartsAgain) {
    openHelp();
    // Leaves from the last page, where the link is showing, so that the page number, the texts and
    // the link all have something to reset.
    help().mnuAbout->click();
    click(help().ComClose);
    EXPECT_TRUE(closed);
    EXPECT_FALSE(help().visible());
    EXPECT_FALSE(help().HyperLabel->visible());
    EXPECT_TRUE(help().HelpTitle->caption().isEmpty());
    EXPECT_TRUE(help().HelpText->caption().isEmpty());
    openHelp();
    EXPECT_EQ(help().HelpPage, 0);
    EXPECT_EQ(help().HelpTitle->caption(), QStringLiteral("Tamberlin"));
}

TEST_F(HelpWindow, AFlagOrItsNameChangesTheLanguageAndRedrawsTheLanguagePage) {
    openHelp();
    help().mnuLanguage->click();
    click(help().ComSpanish);
    EXPECT_EQ(shared().settings.HelpLanguage, 3);
    EXPECT_EQ(host.written, QList<int>{3});
    EXPECT_EQ(host.tips, QList<int>{3});
    // The window stays on the language page and fills it anew in Spanish, instead of going back to
    // the introduction.
    EXPECT_EQ(help().HelpPage, 7);
    EXPECT_EQ(help().HelpTitle->caption(), QStringLiteral("Idioma"));
    EXPECT_EQ(help().HelpText->caption(), HelpTexts::page(3, 7).text);
    EXPECT_TRUE(help().LanguageBox->visible());

    help().LanguageLabel[0]->click();  // "English" does what the flag above it does
    EXPECT_EQ(shared().settings.HelpLanguage, 0);
    EXPECT_EQ(host.written, (QList<int>{3, 0}));
    EXPECT_EQ(host.tips, (QList<int>{3, 0}));
    EXPECT_EQ(help().HelpTitle->caption(), QStringLiteral("Language"));
    EXPECT_EQ(help().widget()->cursor().shape(), Qt::ArrowCursor);
}

TEST_F(HelpWindow, FirstOpeningAsksForAHelpLanguage) {
    // -1 stands for a language not chosen yet.
    shared().settings.HelpLanguage = -1;
    host.chosen = 2;
    openHelp();
    EXPECT_EQ(host.chooserShown, 1);
    EXPECT_TRUE(help().visible());
    EXPECT_EQ(help().HelpPage, 0);
    EXPECT_EQ(help().HelpText->caption(), HelpTexts::page(2, 0).text);
    click(help().ComClose);
    openHelp();  // chosen once: not asked again
    EXPECT_EQ(host.chooserShown, 1);
}

// A cancel must leave no trace: the setting stays -1, nothing is saved, and so the question comes
// up again at the next opening.
TEST_F(HelpWindow, CancellingTheFirstQuestionClosesTheWindowWithoutAPage) {
    shared().settings.HelpLanguage = -1;
    host.chosen = -1;
    openHelp();
    EXPECT_EQ(host.chooserShown, 1);
    EXPECT_TRUE(closed);
    EXPECT_FALSE(help().visible());
    EXPECT_TRUE(help().HelpTitle->caption().isEmpty());
    EXPECT_EQ(shared().settings.HelpLanguage, -1);
    EXPECT_TRUE(host.written.isEmpty());
    openHelp();  // the next "Notes" asks again
    EXPECT_EQ(host.chooserShown, 2);
}

TEST_F(HelpWindow, TheLinkOpensTheMakersPageOnce20msAfterTheClick) {
    openHelp();
    help().mnuAbout->click();
    ASSERT_TRUE(help().HyperLabel->visible());
    EXPECT_EQ(help().HyperLabel->caption(), QStringLiteral("www.tamberlin.example"));
    EXPECT_EQ(help().HyperLabel->widget()->cursor().shape(), Qt::PointingHandCursor);
    help().HyperLabel->click();
    EXPECT_EQ(help().HyperLabel->foreColor(), QColor(128, 128, 0));
    EXPECT_EQ(help().widget()->cursor().shape(), Qt::WaitCursor);
    // The click itself changes only the colour and the cursor; the page is opened by a timer 20 ms
    // later.
    EXPECT_TRUE(app.fakes().web->opened.isEmpty());
    app.advance(20);
    EXPECT_EQ(app.fakes().web->opened, QList<QUrl>{QUrl("http://www.tamberlin.example")});
    EXPECT_EQ(help().widget()->cursor().shape(), Qt::ArrowCursor);
    EXPECT_EQ(help().HyperLabel->widget()->cursor().shape(), Qt::PointingHandCursor);
    // A long wait after the first opening shows that the timer does not fire again.
    app.advance(1000);
    EXPECT_EQ(app.fakes().web->opened.size(), 1);
    EXPECT_EQ(help().HyperLabel->foreColor(), QColor(128, 128, 0));  // stays olive
}

TEST_F(HelpWindow, PolishPagesShowTheirPicturesAndTheEnglishTestAndAbout) {
    // Two plain colours tell the files apart. The file numbers do not run parallel to the page
    // numbers: "Words" is page 1 and shows Polish2.gif, "Language" is page 7 and shows
    // Polish7.gif.
    writePicture(QStringLiteral("Polish2.gif"), Qt::red);
    writePicture(QStringLiteral("Polish7.gif"), Qt::blue);
    shared().settings.HelpLanguage = 4;
    openHelp();
    help().mnuWords->click();
    EXPECT_EQ(help().HelpTitle->caption(), QStringLiteral("Words (Wyrazy)"));
    EXPECT_TRUE(help().HelpText->caption().isEmpty());
    EXPECT_TRUE(help().Polish->visible());
    EXPECT_EQ(help().Polish->picture().toImage().pixelColor(5, 5), QColor(Qt::red));

    help().mnuTest->click();
    EXPECT_FALSE(help().Polish->visible());
    // The Polish "Test" page has no picture and takes its text from language 0; "About" below does
    // the same.
    EXPECT_EQ(help().HelpText->caption(), HelpTexts::page(0, 5).text);

    help().mnuLanguage->click();
    EXPECT_TRUE(help().HelpTitle->caption().isEmpty());
    EXPECT_TRUE(help().PolishLanguage->visible());
    EXPECT_TRUE(help().Polish->visible());
    EXPECT_EQ(help().Polish->picture().toImage().pixelColor(5, 5), QColor(Qt::blue));
    EXPECT_TRUE(help().LanguageBox->visible());
    // The flags stand in front of the page picture.
    const QObjectList& order = help().widget()->children();
    // Qt paints later siblings over earlier ones, so a higher index means in front.
    EXPECT_GT(order.indexOf(help().LanguageBox->widget()), order.indexOf(help().Polish->widget()));

    help().mnuAbout->click();
    EXPECT_FALSE(help().Polish->visible());
    EXPECT_FALSE(help().PolishLanguage->visible());
    EXPECT_EQ(help().HelpText->caption(), HelpTexts::page(0, 8).text);
}

// A picture file that cannot be found is no error: the box is visible but holds a null picture,
// and paging goes on as usual.
TEST_F(HelpWindow, AMissingPolishPictureLeavesThePageEmpty) {
    shared().settings.HelpLanguage = 4;
    openHelp();  // no pictures in the picture folder at all
    EXPECT_TRUE(help().visible());
    EXPECT_EQ(help().HelpTitle->caption(), QStringLiteral("Tamberlin"));
    EXPECT_TRUE(help().HelpText->caption().isEmpty());
    EXPECT_TRUE(help().Polish->visible());
    EXPECT_TRUE(help().Polish->picture().isNull());
    click(help().ComNext);
    EXPECT_EQ(help().HelpPage, 1);
    EXPECT_TRUE(help().Polish->picture().isNull());
}

TEST_F(HelpWindow, PolishTipOfNextAppearsAboveThePointerAfter700ms) {
    shared().settings.HelpLanguage = 4;
    openHelp();
    moveOver(*help().ComNext, 600, 300);
    app.advance(699);
    EXPECT_FALSE(help().NextPolish->visible());
    app.advance(1);
    ASSERT_TRUE(help().NextPolish->visible());
    // "Next" stands at 2760, 4440 and the pointer is at 600, 300 within it, so the tip is due at
    // 3120, 4440.
    EXPECT_EQ(help().NextPolish->left(), 2760 + 600 - 240);
    EXPECT_EQ(help().NextPolish->top(), 4440 + 300 - 300);
    moveOver(*help().HelpText, 100, 100);
    EXPECT_FALSE(help().NextPolish->visible());

    // Straight from "Next" onto "Back": the tip still comes, above "Next".
    moveOver(*help().ComNext, 300, 150);
    app.advance(300);
    moveOver(*help().ComBack, 300, 150);
    // 300 ms on "Next" and 400 ms on "Back" make up the 700, so moving across does not restart the
    // wait. The place is still reckoned from the left edge of "Next": 2760 + 300 - 240 = 2820.
    app.advance(400);
    EXPECT_TRUE(help().NextPolish->visible());
    EXPECT_EQ(help().NextPolish->left(), 2760 + 300 - 240);
    moveOver(*help().ComBack, 310, 150);
    EXPECT_FALSE(help().NextPolish->visible());

    // The window itself stops a pending tip.
    moveOver(*help().ComNext, 300, 150);
    moveOver(help(), 100, 100);
    app.advance(1000);
    EXPECT_FALSE(help().NextPolish->visible());
}

TEST_F(HelpWindow, NoPolishTipOfNextInOtherLanguages) {
    shared().settings.HelpLanguage = 1;
    openHelp();
    moveOver(*help().ComNext, 600, 300);
    app.advance(1000);
    EXPECT_FALSE(help().NextPolish->visible());
}

TEST(PolishHelpPages, EachPagePictureHoldsItsTextAtThePictureBoxSize) {
    for (int page = 0; page < HelpTexts::kPageCount; ++page) {
        SCOPED_TRACE(page);
        const QImage img = PolishHelpPages::render(page);
        // A page without a picture name must render to a null image, which is how the text-only
        // pages are told apart here.
        if (HelpTexts::polishPicture(page).isEmpty()) {
            EXPECT_TRUE(img.isNull());
            continue;
        }
        ASSERT_FALSE(img.isNull());
        EXPECT_EQ(img.size(), QSize(433, 257));
        // Rows are scanned downwards, so the last dark pixel found gives the lowest row with text.
        // Starting at -1 makes a blank picture fail the check that follows.
        int lowestInk = -1;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                if (qGray(img.pixel(x, y)) < 128) lowestInk = y;
        EXPECT_GT(lowestInk, 10);
        // On the language page the flag panel covers the picture from 1320 twips down.
        if (page == HelpTexts::kLanguagePage) {
            // 1320 twips are 88 pixels at 15 twips each, so the text has to end within rows 0 to
            // 87.
            EXPECT_LT(lowestInk, toPixels(1800 - 480));
        }
    }
}
