#pragma once

#include "platform/Forms.h"
#include "platform/Platform.h"
#include "shell/Shared.h"

namespace tam {

// The writing score box: "You scored ... out of 30." with "Again" and "End".
class WriterForm final : public Form {
  public:
    // DialogResult left by the box.
    static constexpr int kAgain = -1;
    static constexpr int kEnd = 0;

    WriterForm(Platform& platform, Shared& shared);
    ~WriterForm() override;
    Q_DISABLE_COPY_MOVE(WriterForm)

    // Handlers, callable as the toolkit would call them.
    void ComOKClick();
    void ComAgainClick();

    tam::Label* Label1 = nullptr;
    Button* ComAgain = nullptr;
    Button* ComOK = nullptr;
    PictureBox* Invisible = nullptr;  // holds the focus
    // Never shown: the help-language tool tips address the box's buttons by these names.
    Button* Command1 = nullptr;
    Button* Command2 = nullptr;
    Timer* Timer1 = nullptr;

  private:
    void Timer1Timer();

    Shared& shared_;
};

}  // namespace tam
