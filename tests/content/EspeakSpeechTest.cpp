/*
 * Speaks real texts through the worker program and judges the resulting WAV files by format and
 * length. The fixture gives each text its own output file in a temporary folder, while one work
 * file is shared and holds the recording before its silence is cut. Failures come back from speak
 * as text, which is empty on success.
 */
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "content/EspeakSpeech.h"
#include "content/WavFile.h"
#include "support/QtPrinters.h"

using namespace tam::content;

namespace {

class EspeakSpeechTest : public ::testing::Test {
  protected:
    // Returns the path of the new file, or the message after "error: ", so a test can check either
    // with one string. The counter gives 1.wav, 2.wav and so on, which keeps an earlier result
    // available for comparison. A rate of 0 asks for the usual speed.
    QString say(const QString& text, const QString& voice, int wordsPerMinute = 0) {
        const QString out = dir.filePath(QStringLiteral("%1.wav").arg(++count));
        const QString error = speech.speak(text, voice, wordsPerMinute, out, work());
        return error.isEmpty() ? out : QStringLiteral("error: ") + error;
    }
    QString work() const { return dir.filePath(QStringLiteral("work.wav")); }

    // Declared before speech and therefore destroyed after it: the folder outlives the object
    // writing into it.
    QTemporaryDir dir;
    EspeakSpeech speech{QStringLiteral(TAMBERLIN_SPEAK_PROGRAM)};
    int count = 0;
};

}  // namespace

TEST_F(EspeakSpeechTest, SaysATextIntoATrimmedRecording) {
    const QString file = say(QStringLiteral("the kettle"), QStringLiteral("en-gb"));
    ASSERT_FALSE(file.startsWith(QLatin1String("error"))) << file.toStdString();
    const WavFile::Info made = WavFile::inspect(file);
    EXPECT_TRUE(made.isContentFormat());
    EXPECT_GT(made.seconds(), 0.3);
    // espeak-ng leaves silence at both ends, which is cut down to a few milliseconds.
    EXPECT_GT(WavFile::inspect(work()).seconds(), made.seconds() + 0.2);
}

TEST_F(EspeakSpeechTest, AFasterRateGivesAShorterRecording) {
    const QString usual = say(QStringLiteral("Find"), QStringLiteral("en-us"));
    const QString fast = say(QStringLiteral("Find"), QStringLiteral("en-us"), 210);
    // The margin of 0.1 s makes sure that the rate was really applied.
    EXPECT_LT(WavFile::inspect(fast).seconds() + 0.1, WavFile::inspect(usual).seconds());
}

TEST_F(EspeakSpeechTest, AnUnknownVoiceFailsAndTheNextTextIsSaid) {
    // One speech object serves both calls, so this failure must leave it able to speak.
    EXPECT_EQ(say(QStringLiteral("hello"), QStringLiteral("xx-none")),
              QStringLiteral("error: espeak-ng has no voice xx-none"));
    EXPECT_TRUE(
        WavFile::inspect(say(QStringLiteral("hello"), QStringLiteral("en-gb"))).isContentFormat());
}

TEST(EspeakSpeech, AMissingWorkerProgramFailsByName) {
    QTemporaryDir dir;
    // Nothing is checked when the object is made; the missing program shows up at the first speak.
    EspeakSpeech speech(dir.filePath(QStringLiteral("no-such-worker")));
    const QString error =
        speech.speak(QStringLiteral("hello"), QStringLiteral("en-gb"), 0,
                     dir.filePath(QStringLiteral("a.wav")), dir.filePath(QStringLiteral("w.wav")));
    EXPECT_TRUE(error.contains(QLatin1String("no-such-worker did not start")))
        << error.toStdString();
}
