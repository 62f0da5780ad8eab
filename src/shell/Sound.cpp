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
    const QFileInfo f(nativePath(paths_.SoundPath + name));
    return f.isFile() ? f.size() : 0;
}

}  // namespace tam
