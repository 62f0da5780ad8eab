#pragma once

#include "content/SpeechEngine.h"

namespace tam::content {

// espeak-ng says the text; sox converts it to the content format and trims the silence that
// espeak leaves at both ends, keeping a few milliseconds so the start is not clipped.
// Changing anything here changes every recording: raise the generator version with it.
class EspeakSpeech final : public SpeechEngine {
  public:
    static constexpr int kWordsPerMinute = 140;  // a little slower than espeak's 175, for learners

    QString speak(const QString& text, const QString& voice, int wordsPerMinute,
                  const QString& outFile, const QString& workFile) override;
};

}  // namespace tam::content
