#pragma once

#include <memory>

#include "platform/Clock.h"
#include "platform/PrintService.h"
#include "platform/Services.h"

namespace tam {

// The services the program asks of its surroundings, built once by main() and replaced
// by fakes in the tests. Windows take what they need from here; there are no singletons.
struct Platform {
    std::unique_ptr<Clock> clock;
    std::unique_ptr<SoundPlayer> sound;
    std::unique_ptr<PictureLoader> pictures;
    std::unique_ptr<Folders> folders;
    std::unique_ptr<Random> random;
    std::unique_ptr<Beep> beep;
    std::unique_ptr<WebOpener> web;
    std::unique_ptr<PrintService> printer;

    // The real services, for the program.
    static Platform system();
};

}  // namespace tam
