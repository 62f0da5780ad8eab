#pragma once

#include <QString>
#include <array>

#include "shell/TipTargets.h"

namespace tam {

// The help languages, as HelpLanguage numbers them.
enum HelpLanguageCode {
    LanguageEnglish = 0,
    LanguageFrench = 1,
    LanguageGerman = 2,
    LanguageSpanish = 3,
    LanguagePolish = 4
};

// One control whose tool tip follows the help language: its window's name, its
// objectName and its text in French, German, Spanish and Polish (English has none).
struct TipRow {
    const char* window;
    const char* control;
    std::array<const char*, 4> texts;
};

inline constexpr int kTipCount = 54;

// Every tip the routines set, in the order they set them.
const std::array<TipRow, kTipCount>& languageTipTable();

// The text of a row in a help language (0..4); English and unknown languages give "".
QString tipText(const TipRow& row, int language);

// Each sets the tips of its language on every control of the table; English empties them.
void SetEnglishTips(TipTargets& targets);
void SetFrenchTips(TipTargets& targets);
void SetGermanTips(TipTargets& targets);
void SetSpanishTips(TipTargets& targets);
void SetPolishTips(TipTargets& targets);

// The routine of a language 0..4 (English included); other values call none.
void setLanguageTips(TipTargets& targets, int language);

}  // namespace tam
