#pragma once

#include <QPoint>
#include <array>
#include <functional>

#include "platform/Forms.h"
#include "platform/Platform.h"
#include "shell/HelpHost.h"
#include "shell/Shared.h"

namespace tam {

// The help window: nine pages of notes in the help language, stepped through with "Back"
// and "Next" or chosen from its Topics menu, a page with the flags that change the help
// language, and an About page with a link to the maker's web page.
class Help final : public Form {
  public:
    Help(Platform& platform, Shared& shared, HelpHost& host);
    ~Help() override;
    Q_DISABLE_COPY_MOVE(Help)

    // "Notes" on the menu: Timer1 on, then the window modal; `then` runs when it hides.
    void open(std::function<void()> then);

    // The ShowHelpPage routines: show page `HelpPage` in the help language.
    void ShowHelpPage();

    // Handlers, callable as the toolkit would call them.
    void ComNextClick();
    void ComBackClick();
    void ComCloseClick();
    void chooseLanguage(int language);  // a flag button or its name on the language page
    void HyperLabelClick();
    void ComNextMouseMove(int x, int y);
    void hideTipAndStop();  // pointer over the window, HelpText or Polish

    // Controls, named as the window design names them.
    Label* HelpTitle = nullptr;
    Label* HelpText = nullptr;
    Label* HyperLabel = nullptr;
    Button* ComBack = nullptr;
    Button* ComNext = nullptr;
    Button* ComClose = nullptr;
    PictureBox* Polish = nullptr;
    PictureBox* PolishLanguage = nullptr;
    PictureBox* LanguageBox = nullptr;  // the flag panel
    Button* ComEnglish = nullptr;
    Button* ComFrench = nullptr;
    Button* ComGerman = nullptr;
    Button* ComSpanish = nullptr;
    Button* ComPolish = nullptr;
    std::array<Label*, 5> LanguageLabel{};
    PictureBox* NextPolish = nullptr;

    // The Topics menu.
    Menu* mnuMenu = nullptr;
    MenuItem* mnuWords = nullptr;
    MenuItem* mnuSentences = nullptr;
    MenuItem* mnuQuiz = nullptr;
    MenuItem* mnuWriting = nullptr;
    MenuItem* mnuTest = nullptr;
    MenuItem* mnuPrint = nullptr;
    MenuItem* mnuLanguage = nullptr;
    MenuItem* mnuAbout = nullptr;

    Timer* Timer1 = nullptr;
    Timer* Timer2 = nullptr;
    Timer* TimerLabel = nullptr;

    int HelpPage = 0;
    QPoint HoverPoint;

  private:
    void buildControls();
    void buildLanguagePanel();
    void buildMenu();
    void Timer1Timer();
    void Timer2Timer();
    void TimerLabelTimer();
    void showPage(int page);
    void fitHelpText();

    Platform& platform_;
    Shared& shared_;
    HelpHost& host_;
};

}  // namespace tam
