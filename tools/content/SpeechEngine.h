#pragma once

#include <QString>

#include "content/Catalogue.h"

namespace tam::content {

// Turns a text into a recording file. The generator calls it from many threads at once.
class SpeechEngine {
  public:
    virtual ~SpeechEngine() = default;
    // Writes a 22050 Hz 16-bit mono PCM WAV to `outFile` (which may exist: it is replaced),
    // using `workFile` for anything in between. `voice` is one of voiceFor()'s;
    // `wordsPerMinute` 0 is the engine's usual rate. Returns why it failed, or empty.
    virtual QString speak(const QString& text, const QString& voice, int wordsPerMinute,
                          const QString& outFile, const QString& workFile) = 0;

    // The voice of an accent's sound folder, as its recordings name it ("en_GB-cori-high").
    virtual QString voiceFor(Accent accent) const = 0;
    // The program that speaks, as its recordings name it ("piper-tts 1.8.0", "espeak-ng").
    virtual QString software() const = 0;
    // What the manifest keeps of the engine and voice an accent's recordings were made with:
    // when it changes, they are made again.
    virtual QString manifestVoice(Accent accent) const {
        return software() + QLatin1Char(' ') + voiceFor(accent);
    }
    // The text as the engine is to be given it, where it would misread the shown text.
    virtual QString spokenForm(const QString& text) const { return text; }
};

}  // namespace tam::content
