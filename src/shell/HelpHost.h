#pragma once

#include <functional>

namespace tam {

// What the help window asks of the program around it; the App implements it.
class HelpHost {
  public:
    virtual ~HelpHost() = default;

    // The help-language chooser, modal over the help window; `then` runs when it hides,
    // with DialogResult 1 (a language was chosen, saved and applied) or 2 (cancelled).
    virtual void showLingoSelector(std::function<void()> then) = 0;
    // WriteSettings: the Settings whole into the settings file.
    virtual void writeSettings() = 0;
    // The LanguageTips routine of a help language, English (which empties the tips) included.
    virtual void setLanguageTips(int language) = 0;
};

}  // namespace tam
