#include "shell/Sound.h"

#include <QFileInfo>

#include "platform/NativePath.h"

namespace tam {

void Sound::PlaySound(const QString& name) {
    if (platform_.sound->play(nativePath(paths_.SoundPath + name))) return;
    platform_.sound->stop();
    platform_.beep->beep();
}

qint64 Sound::FileSize(const QString& name) const {
    const QString path = nativePath(paths_.SoundPath + name);
    // A recording the player refuses is as missing.
    return isPlayableRecording(path) ? QFileInfo(path).size() : 0;
}

}  // namespace tam
