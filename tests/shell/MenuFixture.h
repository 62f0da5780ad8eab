#pragma once

#include <gtest/gtest.h>

#include <QFile>
#include <QTest>
#include <functional>
#include <memory>

#include "platform/NativePath.h"
#include "shell/IndexPage.h"
#include "topics/TopicMenu.h"
#include "support/TestPlatform.h"

namespace tam::test {

// The rest of the program as the menu sees it, recording what it was asked to do.
class FakeHost final : public MenuHost {
  public:
    explicit FakeHost(Shared& shared, RecordingSoundPlayer& sound)
        : shared_(shared), sound_(sound) {}

    bool hasTopicPage(int topicIndex) const override { return topicIndex != missingPage; }
    void loadTopicPage(int topicIndex) override {
        calls << QStringLiteral("load %1").arg(topicIndex);
        variantAtLoad = shared_.run.FeedbackVariant;
        soundsAtLoad = static_cast<int>(sound_.played.size());
    }
    void showTopicPage() override {
        calls << QStringLiteral("show");
        soundsAtShow = static_cast<int>(sound_.played.size());
    }
    void applyLanguageTips() override { calls << QStringLiteral("tips"); }
    void showHelp(std::function<void()> then) override {
        calls << QStringLiteral("help");
        then();
    }
    void printReport(std::function<void()> then) override {
        calls << QStringLiteral("print");
        shared_.run.DialogResult = printResult;
        then();
    }
    void askMessage(const QString& text, bool polish, std::function<void()> then) override {
        calls << QStringLiteral("ask %1%2")
                     .arg(text, polish ? QStringLiteral(" (Polish)") : QString());
        answerBefore = shared_.run.MessageAnswer;
        shared_.run.MessageAnswer = answer;
        then();
    }
    void showReligion(std::function<void()> then) override {
        calls << QStringLiteral("religion");
        then();
    }
    void endProgram() override { calls << QStringLiteral("end"); }

    QStringList calls;
    int missingPage = -1;  // a title whose page does not exist
    int printResult = 1;   // DialogResult left by printing
    bool answer = false;   // the learner's answer in the yes/no box
    bool answerBefore = true;
    int variantAtLoad = -1, soundsAtLoad = -1, soundsAtShow = -1;

  private:
    Shared& shared_;
    RecordingSoundPlayer& sound_;
};

// The menu on a test platform, set up as the start routine leaves the records, shown and
// given its captions as the title window's "Start" does.
class MenuFixture : public ::testing::Test {
  protected:
    explicit MenuFixture(Settings settings = TestApp::defaultSettings()) : t_(true, settings) {
        Shared& s = t_.shared();
        s.settings = settings;
        s.paths.AppPath = QStringLiteral("\\nowhere\\");
        s.paths.SoundPath = s.paths.AppPath + (settings.USEnglish ? QStringLiteral("Sounds_US\\")
                                                                  : QStringLiteral("Sounds\\"));
        s.paths.PicturePath = s.paths.AppPath + QStringLiteral("Pictures\\");
        s.paths.WindowsPath = toWindowsStyle(t_.configDir()) + QLatin1Char('\\');
        s.paths.SettingsPath = s.paths.WindowsPath + QStringLiteral("wintmb.dat");
        s.progress.reset();
        s.run.CurrentTopic = -1;
        menu_ = std::make_unique<IndexPage>(t_.app().platform(), s, t_.app().sound(), host_,
                                              tam::topicTable());
    }

    void start() {
        menu_->show();
        menu_->enableTimerSetup();
        t_.advance(20);
        t_.takeSounds();
        // Qt drops a move to where the pointer already is: start each test from the background.
        QTest::mouseMove(menu_->Picture1->widget(), QPoint(2, 2));
    }

    IndexPage& menu() { return *menu_; }
    Shared& shared() { return t_.shared(); }
    void advance(qint64 ms) { t_.advance(ms); }
    QStringList sounds() { return t_.takeSounds(); }
    QByteArray settingsBytes() {
        QFile f(t_.settingsFile());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    TestApp t_;
    FakeHost host_{t_.shared(), t_.sound()};
    std::unique_ptr<IndexPage> menu_;
};

}  // namespace tam::test
