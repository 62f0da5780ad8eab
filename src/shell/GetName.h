#pragma once

#include <QPoint>

#include "platform/Forms.h"
#include "platform/Services.h"
#include "shell/Shared.h"

namespace tam {

// The name box: asks the learner's name for the Work Record. Shown modal; leaves
// DialogResult 1 with LearnerName set ("OK") or 2 ("Cancel"), and opens empty each time.
class GetName final : public Form {
  public:
    enum Result { Ok = 1, Cancelled = 2 };

    GetName(Clock& clock, Shared& shared, Beep& beep);
    Q_DISABLE_COPY_MOVE(GetName)

    void Command1Click();  // "OK"
    void Command2Click();  // "Cancel"

    Shape* Shape1 = nullptr;
    tam::Label* Label1 = nullptr;
    PictureBox* Picture1 = nullptr;
    TextBox* Text1 = nullptr;
    Button* Command1 = nullptr;
    Button* Command2 = nullptr;
    PictureBox* NamePolish = nullptr;
    Timer* TimerLabel = nullptr;
    QPoint HoverPoint;

  private:
    void Text1KeyPress(int& keyAscii);
    void Label1MouseMove(int x, int y);
    void TimerLabelTimer();
    void hidePolishTip();
    void clearAndHide();

    Shared& shared_;
    Beep& beep_;
};

}  // namespace tam
