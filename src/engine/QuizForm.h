#pragma once

#include "platform/Forms.h"
#include "shell/Shared.h"

namespace tam {

// The quiz result box: "Correct !", "Wrong !" or the score, with its step layout
// ("Try Again"/"Next" and "End") and its score layout ("End" and, 20 ms later, "Again").
// DialogResult -1 goes on, 0 stops. The page sets the texts, captions and Top before
// each show.
class QuizForm final : public Form {
  public:
    QuizForm(Clock& clock, Shared& shared);
    Q_DISABLE_COPY_MOVE(QuizForm)

    // Handlers, callable as the toolkit would call them.
    void Command1Click();
    void Command2Click();
    void ComOKClick();
    void ComAgainClick();
    void Command1MouseMove(int x, int y);
    void hidePolishTips();

    tam::Label* Label1 = nullptr;
    Button* Command1 = nullptr;
    Button* Command2 = nullptr;
    Button* ComOK = nullptr;
    Button* ComAgain = nullptr;
    PictureBox* Invisible = nullptr;
    PictureBox* NextPolish = nullptr;
    PictureBox* TryAgainPolish = nullptr;
    Shape* Frame = nullptr;
    Timer* Timer1 = nullptr;
    Timer* TimerLabel = nullptr;

  private:
    void Timer1Timer();
    void TimerLabelTimer();

    Shared& shared_;
    int tipX_ = 0, tipY_ = 0;
};

}  // namespace tam
