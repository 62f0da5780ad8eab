#include "app/App.h"

#include "platform/NativePath.h"
#include "shell/IndexPage.h"
#include "shell/LanguageBox.h"
#include "shell/Messages.h"
#include "shell/SettingsFile.h"
#include "shell/Titles.h"

namespace tam {

namespace {
QString withBackslash(const QString& folder) {
    return folder.endsWith(QLatin1Char('\\')) ? folder : folder + QLatin1Char('\\');
}
}  // namespace

App::App(Platform platform) : platform_(std::move(platform)), sound_(platform_, shared_.paths) {}

App::~App() = default;

void App::Main() {
    WindowPlacement& wp = shared_.placement;
    Paths& paths = shared_.paths;
    Settings& settings = shared_.settings;
    RunState& run = shared_.run;

    wp.WindowMaximised = false;
    paths.AppPath = withBackslash(toWindowsStyle(platform_.folders->programFolder()));
    paths.SoundPath = paths.AppPath + QStringLiteral("Sounds\\");
    paths.PicturePath = paths.AppPath + QStringLiteral("Pictures\\");
    paths.WindowsPath = withBackslash(toWindowsStyle(platform_.folders->windowsFolder()));
    settings.ChristianWords = true;
    settings.HelpLanguage = -1;
    run.CurrentTopic = -1;
    settings.USEnglish = false;
    run.ReportPending = false;
    shared_.activity.AttemptCount = 0;
    paths.SettingsPath = paths.WindowsPath + QStringLiteral("wintmb.dat");

    if (!ReadSettings(shared_)) {
        // First start: British or American English before anything else.
        LanguageBox& box = languageBox();
        box.Timer1->start();
        box.showModal([this] { startAfterSettings(); });
        return;
    }
    startAfterSettings();
}

void App::startAfterSettings() {
    Paths& paths = shared_.paths;
    if (shared_.settings.HelpLanguage >= 1 && shared_.settings.HelpLanguage <= 4)
        applyLanguageTips();
    shared_.progress.reset();
    if (shared_.settings.USEnglish) paths.SoundPath = paths.AppPath + QStringLiteral("Sounds_US\\");
    Titles& t = titles();
    t.show();
    t.TimerSetup->start();
}

IndexPage& App::menu() {
    if (!menu_) menu_ = std::make_unique<IndexPage>(platform_, shared_, sound_, *this);
    return *menu_;
}

Titles& App::titles() {
    if (!titles_)
        titles_ = std::make_unique<Titles>(*platform_.clock, shared_,
                                           [this]() -> IndexPage& { return menu(); });
    return *titles_;
}

LanguageBox& App::languageBox() {
    if (!languageBox_) languageBox_ = std::make_unique<LanguageBox>(*platform_.clock, shared_);
    return *languageBox_;
}

Messages& App::messages() {
    if (!messages_) messages_ = std::make_unique<Messages>(*platform_.clock, shared_);
    return *messages_;
}

// The topic pages come with the engine; until a title has its page, it does nothing.
bool App::hasTopicPage(int) const {
    return false;
}
void App::loadTopicPage(int) {}
void App::showTopicPage() {}

void App::applyLanguageTips() {
    const int language = shared_.settings.HelpLanguage;
    if (language < 1 || language > 4) return;  // English keeps the design tips
    // The routines set the menu's tips among others, so the menu exists from here on.
    menu();
    ++languageTipRuns_;
}

// Stand-ins until the help window, the Work Record and the Christian-words box are built:
// each goes straight on as if the learner had closed it (printing as if cancelled).
void App::showHelp(std::function<void()> then) {
    if (then) then();
}

void App::printReport(std::function<void()> then) {
    shared_.run.DialogResult = 2;
    if (then) then();
}

void App::showReligion(std::function<void()> then) {
    if (then) then();
}

void App::askMessage(const QString& text, bool polish, std::function<void()> then) {
    messages().ask(text, polish, menu_.get(), std::move(then));
}

void App::endProgram() {
    Form* windows[] = {menu_.get(), titles_.get(), languageBox_.get(), messages_.get()};
    for (Form* w : windows) {
        if (!w) continue;
        w->stopTimers();
        w->hide();
    }
    ended_ = true;
    if (onQuit) onQuit();
}

}  // namespace tam
