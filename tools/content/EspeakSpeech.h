#pragma once

#include <sys/types.h>

#include <QMutex>
#include <QString>
#include <vector>

#include "content/SpeechEngine.h"

namespace tam::content {

// espeak-ng says the text (in tamberlin_speak workers, each of which keeps espeak-ng loaded);
// sox converts it to the content format and trims the silence espeak leaves at both ends,
// keeping a few milliseconds so that the start is not clipped.
// Changing anything here changes every recording: raise the generator version with it.
class EspeakSpeech final : public SpeechEngine {
  public:
    static constexpr int kWordsPerMinute = 140;  // a little slower than espeak's 175, for learners

    explicit EspeakSpeech(const QString& workerProgram);
    ~EspeakSpeech() override;
    EspeakSpeech(const EspeakSpeech&) = delete;
    EspeakSpeech& operator=(const EspeakSpeech&) = delete;

    QString speak(const QString& text, const QString& voice, int wordsPerMinute,
                  const QString& outFile, const QString& workFile) override;

  private:
    struct Worker {
        pid_t pid = 0;
        int requests = -1;  // its standard input
        int replies = -1;   // its standard output
    };
    // Says one text through a worker; returns why it failed, or empty.
    QString say(Worker& worker, const QByteArray& request);
    QString startWorker(Worker& worker);
    static void stopWorker(Worker& worker, bool kill);

    QString program_;
    QMutex mutex_;
    std::vector<Worker> idle_;  // one per thread that has asked so far
};

}  // namespace tam::content
