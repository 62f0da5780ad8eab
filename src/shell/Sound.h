#pragma once

#include <QString>

#include "platform/Platform.h"
#include "shell/Shared.h"

namespace tam {

// PlaySound and SilenceSound: names are relative to the current sound folder.
class Sound {
public:
    Sound(Platform& platform, const Paths& paths) : platform_(platform), paths_(paths) {}

    // Plays SoundPath + name asynchronously, cutting the sound that plays. A file that is
    // missing gives the system's alert sound instead; nothing is reported.
    void PlaySound(const QString& name);
    // Cuts whatever plays with the silent "Blank.wav".
    void SilenceSound() { PlaySound(QStringLiteral("Blank.wav")); }
    // The size in bytes of the recording SoundPath + name; 0 when there is no such file or
    // the player would refuse it.
    qint64 FileSize(const QString& name) const;

private:
    Platform& platform_;
    const Paths& paths_;
};

}  // namespace tam
