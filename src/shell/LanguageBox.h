#pragma once

#include "platform/Forms.h"
#include "shell/Shared.h"

namespace tam {

// The first-start box: British or American English, asked before anything else is shown.
// It returns (hides) only when a flag has been clicked; the choice is saved at once.
class LanguageBox final : public Form {
  public:
    LanguageBox(Clock& clock, Shared& shared);
    Q_DISABLE_COPY_MOVE(LanguageBox)

    void Command1Click();  // British flag
    void Command2Click();  // American flag

    Label* Label1 = nullptr;
    Button* Command1 = nullptr;
    Button* Command2 = nullptr;
    PictureBox* Picture1 = nullptr;
    Timer* Timer1 = nullptr;

  private:
    void choose(bool usEnglish);

    Shared& shared_;
};

}  // namespace tam
