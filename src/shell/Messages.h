#pragma once

#include <functional>

#include "platform/Forms.h"
#include "shell/Shared.h"

namespace tam {

// The yes/no box of the menu. The answer is left in MessageAnswer: -1 "Yes", else as the
// caller set it (0). Closing the box counts as "No".
class Messages final : public Form {
  public:
    Messages(Clock& clock, Shared& shared);
    Q_DISABLE_COPY_MOVE(Messages)

    // Asks `question` (or, with `polish`, the report question as the Polish picture over an
    // empty Label1) modal over `owner`; `then` runs once the box has hidden itself.
    void ask(const QString& question, bool polish, const Form* owner, std::function<void()> then);

    void Command1Click();  // "Yes"
    void Command2Click();  // "No"

    Label* Label1 = nullptr;
    Button* Command1 = nullptr;
    Button* Command2 = nullptr;
    PictureBox* Polish = nullptr;

  private:
    Shared& shared_;
};

}  // namespace tam
