#include "shell/Sound.h"

#include "platform/NativePath.h"

namespace tam {

void Sound::PlaySound(const QString& name) {
    if (platform_.sound->play(nativePath(paths_.SoundPath + name))) return;
    platform_.sound->stop();
    platform_.beep->beep();
}

}  // namespace tam
