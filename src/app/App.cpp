/*
 * Runs the program's start and end and creates its windows on demand. Main() fills the shared
 * records and reads the settings, then reaches startAfterSettings() either directly or through the
 * language box's callback. The window getters build their window on the first call and return the
 * same one afterwards, so even a call that only wants to look creates it; code that must not do so
 * reads the pointer member instead. The windows work on one shared record, which is why paths and
 * defaults have to be in place before the first of them is asked for.
 */
#include "app/App.h"

#include "app/PageHost.h"
#include "engine/QuizForm.h"
#include "engine/WriterBox.h"
#include "engine/WriterForm.h"

#include "platform/NativePath.h"
#include "shell/Artwork.h"
#include "shell/GetName.h"
#include "shell/Help.h"
#include "shell/IndexPage.h"
#include "shell/LanguageBox.h"
#include "shell/LanguageTips.h"
#include "shell/LingoSelector.h"
#include "shell/Messages.h"
#include "shell/PrintReport.h"
#include "shell/Religion.h"
#include "shell/SettingsFile.h"
#include "shell/Titles.h"
#include "topics/TopicMenu.h"

namespace tam {

namespace {
// Makes sure a file name can be appended directly: "C:\Tam" becomes "C:\Tam\", while "C:\" stays
// as it is.
QString withBackslash(const QString& folder) {
    return folder.endsWith(QLatin1Char('\\')) ? folder : folder + QLatin1Char('\\');
}
}  // namespace

// Members are initialised in the order the header declares them, whatever the order here. The
// platform and the shared records must stay declared before the sound and the report, which are
// handed references to them.
App::App(Platform platform)
    : platform_(std::move(platform)),
      panorama_(std::async(std::launch::async, artwork::worldPanorama)),
      sound_(platform_, shared_.paths),
      printReport_(std::make_unique<PrintReport>(platform_, shared_, *this)) {
    // Only the functions are stored here; a window is created when tipWindow() is asked for its
    // name. Calling menu() at this point would build the menu before Main() has filled the paths.
    registerTipWindow(QStringLiteral("IndexPage"), [this] { return &menu(); });
    registerTipWindow(QStringLiteral("GetName"), [this] { return &nameBox(); });
    registerTipWindow(QStringLiteral("QuizForm"), [this] { return &pages().dialogs().quizForm(); });
    registerTipWindow(QStringLiteral("Writer"), [this] { return &pages().dialogs().writer(); });
    registerTipWindow(QStringLiteral("Writer2"), [this] { return &pages().dialogs().writer2(); });
    registerTipWindow(QStringLiteral("WriterForm"),
                      [this] { return &pages().dialogs().writerForm(); });
    registerTipWindow(QStringLiteral("Help"), [this] { return &help(); });
}

// Defined here because the header only forward-declares the window classes, and unique_ptr needs
// the complete types to delete them.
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
    // -1 lies outside the 1 to 4 that startAfterSettings() tests for, so no help-language tips are
    // applied unless a language gets set.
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
        // The rest of the start is handed over as the callback; the return below keeps Main() from
        // running it a second time.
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
    // Replaces the "Sounds\" folder Main() set. It can only be decided here, once the settings or
    // the language box have settled the variety of English.
    if (shared_.settings.USEnglish) paths.SoundPath = paths.AppPath + QStringLiteral("Sounds_US\\");
    Titles& t = titles();
    t.show();
    t.TimerSetup->start();
}

IndexPage& App::menu() {
    if (!menu_) menu_ = std::make_unique<IndexPage>(platform_, shared_, sound_, *this, topicTable());
    return *menu_;
}

Titles& App::titles() {
    // The menu is passed as a function, so creating the title window does not create the menu too.
    // The future gives its picture once: get() waits if the thread is still drawing and leaves
    // valid() false, so a later request draws the map again on the calling thread.
    if (!titles_)
        titles_ = std::make_unique<Titles>(
            *platform_.clock, shared_, [this]() -> IndexPage& { return menu(); },
            [this] { return panorama_.valid() ? panorama_.get() : artwork::worldPanorama(); });
    return *titles_;
}

LanguageBox& App::languageBox() {
    if (!languageBox_) languageBox_ = std::make_unique<LanguageBox>(*platform_.clock, shared_);
    return *languageBox_;
}

GetName& App::nameBox() {
    if (!nameBox_) nameBox_ = std::make_unique<GetName>(*platform_.clock, shared_, *platform_.beep);
    return *nameBox_;
}

LingoSelector& App::lingoSelector() {
    if (!lingoSelector_)
        lingoSelector_ = std::make_unique<LingoSelector>(*platform_.clock, shared_, *this);
    return *lingoSelector_;
}

Religion& App::religion() {
    if (!religion_) religion_ = std::make_unique<Religion>(*platform_.clock, shared_);
    return *religion_;
}

// An unknown name gives null; a known one creates its window if need be.
Form* App::tipWindow(const QString& windowName) {
    const auto it = tipWindows_.find(windowName);
    return it == tipWindows_.end() ? nullptr : it->second();
}

void App::registerTipWindow(const QString& windowName, std::function<Form*()> window) {
    // Registering a name again replaces its earlier function.
    tipWindows_[windowName] = std::move(window);
}

QWidget* App::printDialogOwner() {
    return menu().widget();
}

QString App::titleCaption(int topicIndex) {
    return menu().PageSelector.at(static_cast<size_t>(topicIndex))->caption();
}

Messages& App::messages() {
    if (!messages_) messages_ = std::make_unique<Messages>(*platform_.clock, shared_);
    return *messages_;
}

PageHost& App::pages() {
    // The menu is fetched when a page is loaded, not when the host is built, so reaching a dialog
    // for its tips does not create the menu.
    if (!pages_)
        pages_ = std::make_unique<PageHost>(platform_, shared_, sound_,
                                            [this]() -> MenuAccess& { return menu(); });
    return *pages_;
}

// A title whose page this program has not got does nothing.
bool App::hasTopicPage(int topicIndex) const {
    return PageHost::exists(topicIndex, shared_.settings.USEnglish);
}
void App::loadTopicPage(int topicIndex) { pages().load(topicIndex); }
// Needs a page from loadTopicPage() first; with none loaded the host does nothing.
void App::showTopicPage() { pages().show(); }

void App::applyLanguageTips() {
    const int language = shared_.settings.HelpLanguage;
    if (language < LanguageFrench || language > LanguagePolish) return;  // design tips stay
    // The tam:: is needed: inside the class the plain name finds the member with one parameter,
    // which hides the free function.
    tam::setLanguageTips(*this, language);
    ++languageTipRuns_;
}

void App::showHelp(std::function<void()> then) {
    help().open(std::move(then));
}

Help& App::help() {
    if (!help_) help_ = std::make_unique<Help>(platform_, shared_, *this);
    return *help_;
}

void App::showLingoSelector(std::function<void()> then) {
    lingoSelector().showModal(std::move(then));
}

void App::writeSettings() {
    WriteSettings(shared_);
}

// Takes the language as given, without the range test of applyLanguageTips().
void App::setLanguageTips(int language) {
    tam::setLanguageTips(*this, language);
    ++languageTipRuns_;
}

void App::printReport(std::function<void()> then) {
    printReport_->run(std::move(then));
}

void App::showReligion(std::function<void()> then) {
    Religion& box = religion();
    box.centreOn(menu());
    box.showModal(std::move(then));
}

void App::askMessage(const QString& text, bool polish, std::function<void()> then) {
    // The pointer is read directly, so a message asked before the menu exists gets null and does
    // not create the menu.
    messages().ask(text, polish, menu_.get(), std::move(then));
}

void App::endProgram() {
    // Plain pointers again, so that ending the program creates no window; those never opened are
    // null and skipped. The others are hidden, not destroyed, and live on until the App goes.
    Form* windows[] = {menu_.get(),    titles_.get(),        languageBox_.get(), messages_.get(),
                       nameBox_.get(), lingoSelector_.get(), religion_.get(),    help_.get()};
    for (Form* w : windows) {
        if (!w) continue;
        w->stopTimers();
        w->hide();
    }
    // Set before the callback, so that onQuit already sees ended() as true.
    ended_ = true;
    if (onQuit) onQuit();
}

}  // namespace tam
