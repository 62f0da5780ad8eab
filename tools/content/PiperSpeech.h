#pragma once

#include <QString>
#include <map>
#include <memory>

#include "content/SpeechEngine.h"
#include "content/SpeechWorkers.h"

namespace tam::content {

// Neural voices of the rhasspy/piper-voices repository on huggingface.co, run by piper-tts
// in the speech environment that scripts/install-deps makes. Each worker process loads one
// voice once and says text after text; as many run side by side as the generator has
// threads. sox turns their output into the content format (resampling a voice of another
// rate), trims the silence at both ends and fades the last milliseconds out.
class PiperSpeech final : public SpeechEngine {
  public:
    // The voices, chosen by ear and by measure (bench/speech-intelligibility): Cori's clear,
    // unhurried Southern British reading; the LJ Speech reader's careful American one.
    static constexpr const char* kBritishVoice = "en_GB-cori-high";
    static constexpr const char* kAmericanVoice = "en_US-ljspeech-medium";
    // The repository's commit the voices are fetched at.
    static constexpr const char* kRevision = "787e2bde51f316fdd6727dbe37b765f37c766413";
    // The rate a recording asked for at its own rate is measured against: one asked for at
    // 210 words a minute (a lead word that must be over before the next sound) is said in
    // 115/210 of the voice's own time. Set so that the American "Find," lasts well under 0.4 s.
    static constexpr int kWordsPerMinute = 115;

    struct Voice {
        QString name;    // "en_GB-cori-high"
        QString model;   // the .onnx file
        QString config;  // its .onnx.json
    };
    struct Setup {
        QString python;  // the speech environment's interpreter
        QString script;  // tamberlin_piper.py
        QString revision = QString::fromLatin1(kRevision);
        QString british = QString::fromLatin1(kBritishVoice);
        QString american = QString::fromLatin1(kAmericanVoice);
    };

    // Fetches the voices (from the user's hub cache when they are there) and makes the engine;
    // null with `why` set when they cannot be had.
    static std::unique_ptr<PiperSpeech> fetch(const Setup& setup, QString* why);

    PiperSpeech(const Setup& setup, const QString& software, const Voice& british,
                const Voice& american);

    QString speak(const QString& text, const QString& voice, int wordsPerMinute,
                  const QString& outFile, const QString& workFile) override;
    QString voiceFor(Accent accent) const override;
    QString software() const override { return software_; }
    QString manifestVoice(Accent accent) const override;
    QString spokenForm(const QString& text) const override;

  private:
    QString software_;
    QString revision_;
    std::map<Accent, Voice> voices_;
    std::map<QString, std::unique_ptr<WorkerPool>> workers_;  // by voice name
};

}  // namespace tam::content
