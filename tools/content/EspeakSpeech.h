#pragma once

#include <QString>

#include "content/SpeechEngine.h"
#include "content/SpeechWorkers.h"

namespace tam::content {

// espeak-ng says the text (in tamberlin_speak workers, each of which keeps espeak-ng loaded);
// sox converts it to the content format and trims the silence espeak leaves at both ends,
// keeping a few milliseconds so that the start is not clipped. The fallback where the
// neural voices cannot be had.
// Changing anything here changes every recording: raise the generator version with it.
class EspeakSpeech final : public SpeechEngine {
  public:
    static constexpr int kWordsPerMinute = 140;  // a little slower than espeak's 175, for learners

    explicit EspeakSpeech(const QString& workerProgram);

    QString speak(const QString& text, const QString& voice, int wordsPerMinute,
                  const QString& outFile, const QString& workFile) override;
    QString voiceFor(Accent accent) const override;
    QString software() const override { return QStringLiteral("espeak-ng"); }
    QString spokenForm(const QString& text) const override;

  private:
    WorkerPool workers_;
};

}  // namespace tam::content
