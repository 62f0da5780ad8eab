#pragma once

#include <QString>

#include <functional>

namespace tam {

// What the main menu asks of the rest of the program; the App implements it. The menu
// itself never includes a topic page or a window of a later layer.
class MenuHost {
public:
    virtual ~MenuHost() = default;

    // Whether the title's page exists in this program (a title without one does nothing).
    virtual bool hasTopicPage(int topicIndex) const = 0;
    // The page's part of the topic click: create and load the page of the index (its
    // American page by USEnglish) in the window state of WindowMaximised and switch on its
    // LanguageTimer (and whatever timers the page's rules start as it loads).
    virtual void loadTopicPage(int topicIndex) = 0;
    // Show the loaded page modeless.
    virtual void showTopicPage() = 0;

    // The help-language tool tips for the current HelpLanguage (nothing for 0 and -1).
    virtual void applyLanguageTips() = 0;
    // "Notes": the help window, modal; `then` runs when it closes.
    virtual void showHelp(std::function<void()> then) = 0;
    // PrintReport; `then` runs when it is over, with DialogResult left by it.
    virtual void printReport(std::function<void()> then) = 0;
    // The yes/no box: MessageAnswer is 0 before, -1 on "Yes". `polish` shows the question
    // as a picture (the Polish help language) instead of `text`.
    virtual void askMessage(const QString& text, bool polish, std::function<void()> then) = 0;
    // Ctrl+R on the menu: the Christian-words question.
    virtual void showReligion(std::function<void()> then) = 0;
    // Ends the program: every window closes at once, nothing is saved.
    virtual void endProgram() = 0;
};

// What a topic page uses of the menu window.
class MenuAccess {
public:
    virtual ~MenuAccess() = default;
    // Switch on the menu's TimerSetup (captions, flag button and placement 20 ms later).
    virtual void enableTimerSetup() = 0;
    // MusicTimer interval 20 ms, then switched on only when MusicOn is set.
    virtual void restartMusic() = 0;
    // The page unloads: the menu takes the window state of WindowMaximised, places its
    // Picture1 by its own rule and shows itself.
    virtual void returnFromPage() = 0;
};

}  // namespace tam
