#pragma once

#include <QString>
#include <QStringList>
#include <QThread>
#include <cstdint>
#include <functional>
#include <vector>

#include "content/Catalogue.h"
#include "content/SpeechEngine.h"
#include "content/WavFile.h"

namespace tam::content {

// Raise it whenever the way files are made changes (trimming, padding, the file format), so
// that every file is made again; texts, voices and drawings are tracked by the manifest.
inline constexpr int kGeneratorVersion = 2;

// How the manifest names what a recording was made with: the engine's own name for its voice
// ("espeak-ng en-gb", "piper-tts 1.8.0 en_GB-cori-high 787e2bde51f3"), with "@210" after it
// at its own rate, and "/56" when the file is padded for a wait of its size / 56 ms.
inline QString manifestVoiceOf(const Recording& r, const SpeechEngine& speech) {
    QString v = speech.manifestVoice(r.accent);
    if (r.wordsPerMinute > 0) v += QLatin1Char('@') + QString::number(r.wordsPerMinute);
    if (r.sizeWaitDivisor > 0) v += QLatin1Char('/') + QString::number(r.sizeWaitDivisor);
    return v;
}

// A wait timed from a padded recording's size (size / divisor ms, however it is rounded to
// whole milliseconds) ends at least this long after the last sound in the file.
inline constexpr int kSizeWaitMarginMs = 100;

// Appends silence to a recording until its size / `divisor` ms, in a file written with `tags`,
// ends kSizeWaitMarginMs after its last sound.
std::vector<int16_t> padForSizeWait(std::vector<int16_t> samples, int divisor,
                                    const WavFile::Tags& tags);

struct GeneratorOptions {
    int jobs = QThread::idealThreadCount();
    int version = kGeneratorVersion;
    // Called after each file that had to be made or checked, from the generator's threads
    // (one at a time), with the number done and the number in all.
    std::function<void(int done, int total)> progress;
};

struct GeneratorResult {
    int made = 0;          // files written
    int spoken = 0;        // texts spoken (a text that several files say is spoken once)
    int unchanged = 0;     // files already up to date
    int removed = 0;       // files made before whose names the catalogue no longer has
    QStringList failures;  // one message per file that could not be made, naming it
};

// Writes Sounds\, Sounds_US\ and Pictures\ into the output folder from a catalogue, making
// only what the manifest there does not show as made from the same inputs.
class Generator {
  public:
    static constexpr const char* kManifestName = "content-manifest.tsv";

    Generator(const Catalogue& catalogue, SpeechEngine& speech, const QString& outputFolder,
              GeneratorOptions options = {});

    GeneratorResult run();

  private:
    const Catalogue& catalogue_;
    SpeechEngine& speech_;
    QString out_;
    GeneratorOptions options_;
};

}  // namespace tam::content
