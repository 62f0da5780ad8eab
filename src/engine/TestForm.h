#pragma once

#include "platform/Forms.h"
#include "shell/Shared.h"

namespace tam {

// The test score box: the score out of the test's length and, unless every answer was
// right, the offer to see the wrong ones. DialogResult 1 "Yes", 0 "No" or "OK".
class TestForm final : public Form {
  public:
    TestForm(Clock& clock, RunState& run);
    Q_DISABLE_COPY_MOVE(TestForm)

    void ComYesClick();
    void ComNoClick();
    void ComOKClick();

    tam::Label* Label1 = nullptr;
    tam::Label* Label2 = nullptr;
    Button* ComYes = nullptr;
    Button* ComNo = nullptr;
    Button* ComOK = nullptr;
    Shape* Frame = nullptr;

  private:
    void answer(int result);
    RunState& run_;
};

}  // namespace tam
