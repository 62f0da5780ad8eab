#pragma once

#include "platform/Forms.h"
#include "shell/Shared.h"

namespace tam {

// "Play again?" after a finished matching game: DialogResult -1 "Yes", 0 "No".
class ContinueBox final : public Form {
  public:
    ContinueBox(Clock& clock, RunState& run);
    Q_DISABLE_COPY_MOVE(ContinueBox)

    void CommandYesClick();
    void CommandNoClick();

    tam::Label* Label1 = nullptr;
    Button* CommandYes = nullptr;
    Button* CommandNo = nullptr;

  private:
    RunState& run_;
};

}  // namespace tam
