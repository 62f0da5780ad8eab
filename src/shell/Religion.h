#pragma once

#include "platform/Forms.h"
#include "shell/Shared.h"

namespace tam {

// "Include Christian words?": "Yes" or "No" sets ChristianWords and saves the settings at
// once. The close box answers "No".
class Religion final : public Form {
  public:
    Religion(Clock& clock, Shared& shared);
    Q_DISABLE_COPY_MOVE(Religion)

    // Centres the box on the window it is shown over.
    void centreOn(const Form& owner);

    void Command1Click();  // "Yes"
    void Command2Click();  // "No"

    tam::Label* Label1 = nullptr;
    Button* Command1 = nullptr;
    Button* Command2 = nullptr;

  private:
    void answer(bool christianWords);
    Shared& shared_;
};

}  // namespace tam
