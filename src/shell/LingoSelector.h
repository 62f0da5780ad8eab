#pragma once

#include <array>

#include "platform/Forms.h"
#include "shell/Shared.h"
#include "shell/TipTargets.h"

namespace tam {

// The help-language chooser: five flags with the languages' names under them and
// "Cancel". Show it with showModal(then); when `then` runs, DialogResult is Chosen (the
// language is saved in the settings file and its tool tips applied) or Cancelled
// (nothing changed; the close box cancels too).
class LingoSelector final : public Form {
  public:
    enum Result { Chosen = 1, Cancelled = 2 };

    LingoSelector(Clock& clock, Shared& shared, TipTargets& tips);
    Q_DISABLE_COPY_MOVE(LingoSelector)

    // A flag button or a language name: 0 English, 1 French, 2 German, 3 Spanish, 4 Polish.
    void choose(int language);
    void ComCancelClick();

    PictureBox* LanguageBox = nullptr;
    Button* ComEnglish = nullptr;
    Button* ComFrench = nullptr;
    Button* ComGerman = nullptr;
    Button* ComSpanish = nullptr;
    Button* ComPolish = nullptr;
    std::array<tam::Label*, 5> LanguageLabel{};
    Button* ComCancel = nullptr;

  private:
    Shared& shared_;
    TipTargets& tips_;
};

}  // namespace tam
