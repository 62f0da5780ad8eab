#pragma once

#include <functional>
#include <memory>

#include "platform/Platform.h"
#include "shell/Shared.h"
#include "shell/Sound.h"

namespace tam {

class IndexPage;
class LanguageBox;
class Titles;

// The composition root: owns the platform, the shared records and every window, and wires
// them together. Windows are created on first use and live until the App goes.
class App {
public:
    explicit App(Platform platform);
    ~App();
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    // The start routine: fills the records, reads the settings (asking for British or
    // American English on a first start) and shows the title window.
    void Main();

    Platform& platform() { return platform_; }
    Shared& shared() { return shared_; }
    Sound& sound() { return sound_; }

    // What ending the program does (the program quits its event loop; tests record it).
    std::function<void()> onQuit;
    bool ended() const { return ended_; }

private:
    void endProgram();

    Platform platform_;
    Shared shared_;
    Sound sound_;
    bool ended_ = false;
};

}  // namespace tam
