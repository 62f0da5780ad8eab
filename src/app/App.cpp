#include "app/App.h"

namespace tam {

App::App(Platform platform) : platform_(std::move(platform)), sound_(platform_, shared_.paths) {}

App::~App() = default;

void App::Main() {}

void App::endProgram() {
    ended_ = true;
    if (onQuit) onQuit();
}

}  // namespace tam
