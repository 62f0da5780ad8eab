#pragma once

#include "platform/Forms.h"
#include "shell/Shared.h"

namespace tam {

// The review box of the wrong test answers: DialogResult 1 "Next", 2 "Repeat", 3 "End".
class TestNextForm final : public Form {
  public:
    TestNextForm(Clock& clock, RunState& run);
    Q_DISABLE_COPY_MOVE(TestNextForm)

    void Command1Click();
    void Command2Click();
    void Command3Click();

    Button* Command1 = nullptr;  // "Next"
    Button* Command2 = nullptr;  // "Repeat"
    Button* Command3 = nullptr;  // "End"
    Shape* Frame = nullptr;

  private:
    RunState& run_;
};

}  // namespace tam
