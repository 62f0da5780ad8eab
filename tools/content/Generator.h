#pragma once

#include <QString>
#include <QStringList>
#include <QThread>

#include "content/Catalogue.h"
#include "content/SpeechEngine.h"

namespace tam::content {

// Raise it whenever the way files are made changes (speech settings, trimming), so that
// every recording is made again; texts and drawings are tracked by the manifest.
inline constexpr int kGeneratorVersion = 1;

// The voices of the two sound folders.
inline QString voiceOf(Accent a) {
    return a == Accent::British ? QStringLiteral("en-gb") : QStringLiteral("en-us");
}
// How the manifest names the voice of a recording: "en-gb", or "en-us@210" at its own rate,
// with "/56" after it when the file is padded for a wait of its size / 56 ms.
inline QString manifestVoiceOf(const Recording& r) {
    QString v = voiceOf(r.accent);
    if (r.wordsPerMinute > 0) v += QLatin1Char('@') + QString::number(r.wordsPerMinute);
    if (r.sizeWaitDivisor > 0) v += QLatin1Char('/') + QString::number(r.sizeWaitDivisor);
    return v;
}

// How long a wait timed from a padded recording's size lasts beyond its speech.
inline constexpr int kSizeWaitMarginMs = 100;

struct GeneratorOptions {
    int jobs = QThread::idealThreadCount();
    int version = kGeneratorVersion;
};

struct GeneratorResult {
    int made = 0;          // files written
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
