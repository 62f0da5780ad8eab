#pragma once

#include <QString>

namespace tam::content {

// Turns a text into a recording file. The generator calls it from many threads at once.
class SpeechEngine {
  public:
    virtual ~SpeechEngine() = default;
    // Writes a 22050 Hz 16-bit mono PCM WAV to `outFile` (which may exist: it is replaced),
    // using `workFile` for anything in between. `wordsPerMinute` 0 is the engine's usual rate.
    // Returns why it failed, or empty.
    virtual QString speak(const QString& text, const QString& voice, int wordsPerMinute,
                          const QString& outFile, const QString& workFile) = 0;
};

}  // namespace tam::content
