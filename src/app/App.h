#pragma once

#include <functional>
#include <memory>

#include "platform/Platform.h"
#include "shell/MenuHost.h"
#include "shell/Shared.h"
#include "shell/Sound.h"

namespace tam {

class IndexPage;
class LanguageBox;
class Messages;
class Titles;

// The composition root: owns the platform, the shared records and every window, and wires
// them together. Windows are created on first use and live until the App goes.
class App final : public MenuHost {
  public:
    explicit App(Platform platform);
    ~App() override;
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    // The start routine: fills the records, reads the settings (asking for British or
    // American English on a first start) and shows the title window.
    void Main();

    Platform& platform() { return platform_; }
    Shared& shared() { return shared_; }
    Sound& sound() { return sound_; }

    // The windows, each created on first use (the menu hidden, after its Load).
    IndexPage& menu();
    Titles& titles();
    LanguageBox& languageBox();
    Messages& messages();

    // MenuHost.
    bool hasTopicPage(int topicIndex) const override;
    void loadTopicPage(int topicIndex) override;
    void showTopicPage() override;
    void applyLanguageTips() override;
    void showHelp(std::function<void()> then) override;
    void printReport(std::function<void()> then) override;
    void askMessage(const QString& text, bool polish, std::function<void()> then) override;
    void showReligion(std::function<void()> then) override;
    void endProgram() override;

    // What ending the program does (the program quits its event loop; tests record it).
    std::function<void()> onQuit;
    bool ended() const { return ended_; }
    // How often a help language's tool-tip routine has been run.
    int languageTipRuns() const { return languageTipRuns_; }

  private:
    void startAfterSettings();

    Platform platform_;
    Shared shared_;
    Sound sound_;
    std::unique_ptr<IndexPage> menu_;
    std::unique_ptr<Titles> titles_;
    std::unique_ptr<LanguageBox> languageBox_;
    std::unique_ptr<Messages> messages_;
    bool ended_ = false;
    int languageTipRuns_ = 0;
};

}  // namespace tam
