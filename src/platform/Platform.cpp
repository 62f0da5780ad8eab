/*
 * Builds the services the program runs on, one owning pointer each. The sound device is already
 * opened here, by the player's constructor; the move-only result makes the caller their owner.
 */
#include "platform/Platform.h"

#include "platform/SystemPrintService.h"

namespace tam {

Platform Platform::system() {
    Platform p;
    p.clock = std::make_unique<QtClock>();
    p.sound = std::make_unique<SdlSoundPlayer>();
    p.pictures = std::make_unique<QtPictureLoader>();
    p.folders = std::make_unique<SystemFolders>();
    p.random = std::make_unique<ClockRandom>();
    p.beep = std::make_unique<SystemBeep>();
    p.web = std::make_unique<DesktopWebOpener>();
    p.printer = std::make_unique<SystemPrintService>();
    return p;
}

}  // namespace tam
