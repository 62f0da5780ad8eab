#include <gtest/gtest.h>

#include <QFile>
#include <QPushButton>
#include <QTest>

#include "platform/NativePath.h"
#include "platform/twips.h"
#include "shell/LanguageTips.h"
#include "shell/LingoSelector.h"
#include "shell/Religion.h"
#include "shell/SettingsFile.h"
#include "shell/TipWindows.h"
#include "support/TestPlatform.h"

using namespace tam;
using namespace tam::test;

namespace {

class SmallDialogs : public ::testing::Test {
  protected:
    // Main() is not run here, so the settings and the path that it would fill in are set by hand.
    // There is no settings file at first, which lets a test tell whether one was written.
    SmallDialogs() : t(false) {
        Settings& s = t.shared().settings;
        s.HelpLanguage = -1;
        s.ChristianWords = true;
        s.USEnglish = false;
        t.shared().paths.SettingsPath = toWindowsStyle(t.settingsFile());
        t.shared().run.DialogResult = 0;
    }
    // The text "(no file)" keeps a missing file apart from an empty one.
    QByteArray settingsOnDisk() const {
        QFile f(t.settingsFile());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(no file)");
    }
    void show(Form& box) {
        box.showModal([this] { ++closed; });
    }

    TestApp t;
    // Must stay below t, because members are built in the order of their declaration and this one
    // takes its clock from t.
    TipWindows windows{t.clock()};
    int closed = 0;
};

}  // namespace

TEST_F(SmallDialogs, ChoosingALanguageByFlagOrNameSavesAndAppliesIt) {
    LingoSelector box(t.clock(), t.shared(), windows);
    // The position in both arrays is the language number, the same value that ends up in
    // HelpLanguage.
    Button* flags[] = {box.ComEnglish, box.ComFrench, box.ComGerman, box.ComSpanish, box.ComPolish};
    const char* names[] = {"English", "Français", "Deutsch", "Español", "Polski"};
    for (int byName = 0; byName < 2; ++byName) {
        // One box and one set of windows serve all ten choices, so tips must be replaced each
        // time: 0 comes after 2 and has to bring the English texts back.
        for (int language : {3, 1, 4, 2, 0}) {
            SCOPED_TRACE(QStringLiteral("%1 by %2")
                             .arg(language)
                             .arg(byName ? "name" : "flag")
                             .toStdString());
            // Setting and result are put back before each choice; otherwise the previous pass
            // could satisfy the checks below.
            t.shared().settings.HelpLanguage = -1;
            t.shared().run.DialogResult = 0;
            show(box);
            tam::Label* name = box.LanguageLabel[static_cast<size_t>(language)];
            EXPECT_EQ(name->caption(), QString::fromUtf8(names[language]));
            if (byName)
                QTest::mouseClick(name->widget(), Qt::LeftButton, {}, QPoint(5, 5));
            else
                QTest::mouseClick(flags[language]->widget(), Qt::LeftButton);

            EXPECT_EQ(t.shared().settings.HelpLanguage, language);
            EXPECT_EQ(t.shared().run.DialogResult, LingoSelector::Chosen);
            EXPECT_FALSE(box.visible());
            Settings expected = t.shared().settings;
            // The expected text is built from the live settings, whose language was checked just
            // above, so this compares the file with memory.
            EXPECT_EQ(settingsOnDisk(), settingsFileText(expected));
            EXPECT_EQ(windows.tip("IndexPage", "Buttons_0"),
                      tipText(languageTipTable()[0], language));
            EXPECT_EQ(windows.tip("GetName", "Command2"),
                      tipText(languageTipTable()[42], language));
        }
    }
    // Two ways times five languages, with one callback for each closing.
    EXPECT_EQ(closed, 10);
}

TEST_F(SmallDialogs, CancellingTheChooserChangesNothing) {
    LingoSelector box(t.clock(), t.shared(), windows);
    for (int way = 0; way < 2; ++way) {
        SCOPED_TRACE(way == 0 ? "Cancel" : "close box");
        show(box);
        if (way == 0)
            QTest::mouseClick(box.ComCancel->widget(), Qt::LeftButton);
        else
            box.widget()->close();
        EXPECT_EQ(t.shared().run.DialogResult, LingoSelector::Cancelled);
        EXPECT_EQ(t.shared().settings.HelpLanguage, -1);
        EXPECT_FALSE(box.visible());
    }
    EXPECT_EQ(closed, 2);
    EXPECT_EQ(settingsOnDisk(), QByteArray("(no file)"));
    // Tip windows are made on first request, so an empty list shows that cancelling never reached
    // the tips.
    EXPECT_TRUE(windows.created.isEmpty());
}

TEST_F(SmallDialogs, TheChooserIsLaidOutAsDesigned) {
    LingoSelector box(t.clock(), t.shared(), windows);
    EXPECT_EQ(box.width(), 5490);
    EXPECT_EQ(box.height(), 2055);
    // Centred across the screen: half of what the width of 5490 leaves over.
    EXPECT_EQ(box.left(), (screenWidthTwips() - 5490) / 2);
    EXPECT_EQ(box.ComFrench->left(), 1320);
    EXPECT_EQ(box.ComPolish->width(), 585);
    EXPECT_EQ(box.LanguageLabel[4]->left(), 4500);
    EXPECT_EQ(box.LanguageLabel[4]->top(), 840);
    EXPECT_EQ(box.ComCancel->caption(), QStringLiteral("Cancel"));
    EXPECT_EQ(box.LanguageLabel[2]->name(), QStringLiteral("LanguageLabel_2"));
    EXPECT_FALSE(box.ComEnglish->button()->icon().isNull());
}

TEST_F(SmallDialogs, TheChristianWordsAnswerIsSavedAtOnce) {
    Religion box(t.clock(), t.shared());
    EXPECT_EQ(box.Label1->caption(), QStringLiteral("Include Christian words?"));
    const struct {
        const char* way;
        bool christianWords;
    } answers[] = {{"No", false}, {"Yes", true}, {"close box", false}};
    // Closing the window counts as "No", so the last row expects false.
    for (const auto& a : answers) {
        SCOPED_TRACE(a.way);
        // The setting starts as the opposite of the expected answer, so it is right afterwards
        // only if the answer was stored.
        t.shared().settings.ChristianWords = !a.christianWords;
        show(box);
        if (QByteArray(a.way) == "Yes")
            QTest::mouseClick(box.Command1->widget(), Qt::LeftButton);
        else if (QByteArray(a.way) == "No")
            QTest::mouseClick(box.Command2->widget(), Qt::LeftButton);
        else
            box.widget()->close();
        EXPECT_EQ(t.shared().settings.ChristianWords, a.christianWords);
        // ChristianWords is the second line, index 1. Splitting at the line feed leaves the
        // carriage return on the end, hence "-1 \r".
        EXPECT_EQ(settingsOnDisk().split('\n').value(1), a.christianWords ? "-1 \r" : " 0 \r");
        EXPECT_FALSE(box.visible());
    }
    EXPECT_EQ(closed, 3);
}

TEST_F(SmallDialogs, TheChristianWordsQuestionStandsOverItsOwner) {
    Form owner(t.clock(), QStringLiteral("Owner"));
    owner.setGeometry(1500, 1200, 9000, 6000);
    owner.show();
    Religion box(t.clock(), t.shared());
    box.centreOn(owner);
    const QRect r = owner.widget()->frameGeometry();
    // Centres are compared because the box and its owner differ in size. The 30 twips allowed are
    // two pixels at 15 twips each, room for the rounding in halving and converting.
    EXPECT_NEAR(box.left() + box.width() / 2, toTwips(r.center().x()), 30);
    EXPECT_NEAR(box.top() + box.height() / 2, toTwips(r.center().y()), 30);
}
