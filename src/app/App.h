#pragma once

#include <QImage>
#include <QString>
#include <functional>
#include <future>
#include <map>
#include <memory>

#include "platform/Platform.h"
#include "shell/HelpHost.h"
#include "shell/MenuHost.h"
#include "shell/ReportHost.h"
#include "shell/Shared.h"
#include "shell/Sound.h"
#include "shell/TipTargets.h"

namespace tam {

class Form;
class GetName;
class Help;
class IndexPage;
class PageHost;
class LanguageBox;
class LingoSelector;
class Messages;
class PrintReport;
class Religion;
class Titles;

// The composition root: owns the platform, the shared records and every window, and wires
// them together. Windows are created on first use and live until the App goes.
class App final : public MenuHost, public TipTargets, public ReportHost, public HelpHost {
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
    // The help-language chooser: showModal(then), then read DialogResult
    // (LingoSelector::Chosen or Cancelled).
    LingoSelector& lingoSelector();
    Religion& religion();
    // The topic pages and the activity dialogs they share.
    PageHost& pages();
    // The help window ("Notes"), created hidden on first use.
    Help& help();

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

    // TipTargets: the windows the help-language tool tips reach, by name.
    Form* tipWindow(const QString& windowName) override;
    // Windows of other parts of the program (the help window, the quiz and writing boxes)
    // join the tool tips here; `window` creates the window hidden when it does not exist.
    void registerTipWindow(const QString& windowName, std::function<Form*()> window);

    // HelpHost.
    void showLingoSelector(std::function<void()> then) override;
    void writeSettings() override;
    void setLanguageTips(int language) override;

    // ReportHost.
    GetName& nameBox() override;
    QWidget* printDialogOwner() override;
    QString titleCaption(int topicIndex) override;

    // What ending the program does (the program quits its event loop; tests record it).
    std::function<void()> onQuit;
    bool ended() const { return ended_; }
    // How often a help language's tool-tip routine has been run.
    int languageTipRuns() const { return languageTipRuns_; }

  private:
    void startAfterSettings();

    Platform platform_;
    // The title window's map, drawn on a thread of its own from the start, while Qt and the
    // first window get going.
    std::future<QImage> panorama_;
    Shared shared_;
    Sound sound_;
    std::unique_ptr<IndexPage> menu_;
    std::unique_ptr<Titles> titles_;
    std::unique_ptr<LanguageBox> languageBox_;
    std::unique_ptr<Messages> messages_;
    std::unique_ptr<GetName> nameBox_;
    std::unique_ptr<LingoSelector> lingoSelector_;
    std::unique_ptr<Religion> religion_;
    std::unique_ptr<Help> help_;
    std::unique_ptr<PrintReport> printReport_;
    std::map<QString, std::function<Form*()>> tipWindows_;
    std::unique_ptr<PageHost> pages_;
    bool ended_ = false;
    int languageTipRuns_ = 0;
};

}  // namespace tam
