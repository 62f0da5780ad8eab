#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QThreadPool>
#include <cstdlib>

#include "content/PiperSpeech.h"
#include "content/WavFile.h"
#include "support/QtPrinters.h"

using namespace tam::content;

namespace {

// Stands in for the speech environment's Python: "fetch" names two voices whose files exist,
// "serve" answers each request with a tone at 16000 Hz between silences (so the engine must
// resample and trim it), and fails the text "fail". Each start of a worker is logged.
const char* const kFakePython = R"(#!/bin/bash
dir=$(dirname "$0")
case "$2" in
fetch)
  [ -f "$dir/offline" ] && { echo "OfflineModeIsEnabled: no connection" >&2; exit 1; }
  echo "software	piper-tts 9.9"
  for v in "${@:4}"; do echo "voice	$v	$dir/$v.onnx	$dir/$v.onnx.json	16000"; done ;;
serve)
  echo "$3" >> "$dir/starts"
  while IFS=$'\t' read -r scale out text; do
    if [ "$text" = "fail." ]; then echo "error the voice cannot say that"; continue; fi
    sox -n -r 16000 -b 16 -c 1 "$out" synth 0.3 sine 440 vol 0.5 pad 0.2 0.2 && echo ok
  done ;;
esac
)";

class PiperSpeechTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        setup.python = dir.filePath(QStringLiteral("python"));
        setup.script = dir.filePath(QStringLiteral("tamberlin_piper.py"));
        QFile py(setup.python);
        ASSERT_TRUE(py.open(QIODevice::WriteOnly));
        py.write(kFakePython);
        py.close();
        py.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        for (const QString& v : {setup.british, setup.american})
            for (const char* ext : {".onnx", ".onnx.json"}) {
                QFile f(dir.filePath(v + QLatin1String(ext)));
                ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            }
    }
    QStringList starts() const {
        QFile f(dir.filePath(QStringLiteral("starts")));
        if (!f.open(QIODevice::ReadOnly)) return {};
        return QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

    QTemporaryDir dir;
    PiperSpeech::Setup setup;
};

}  // namespace

TEST_F(PiperSpeechTest, TheFetchedVoicesSpeakEachAccentAndNameThemselves) {
    QString why;
    const std::unique_ptr<PiperSpeech> speech = PiperSpeech::fetch(setup, &why);
    ASSERT_TRUE(speech) << why.toStdString();
    EXPECT_EQ(speech->voiceFor(Accent::British), QStringLiteral("en_GB-cori-high"));
    EXPECT_EQ(speech->voiceFor(Accent::American), QStringLiteral("en_US-ljspeech-medium"));
    EXPECT_EQ(speech->software(), QStringLiteral("piper-tts 9.9"));
    // Another revision of the voices is another voice to the manifest.
    EXPECT_EQ(speech->manifestVoice(Accent::British),
              QStringLiteral("piper-tts 9.9 en_GB-cori-high ") + setup.revision.left(12));

    const QString out = dir.filePath(QStringLiteral("out.wav"));
    ASSERT_EQ(speech->speak(QStringLiteral("the cooker."), speech->voiceFor(Accent::British), 0,
                            out, dir.filePath(QStringLiteral("work.wav"))),
              QString());
    const WavFile::Info info = WavFile::inspect(out);
    EXPECT_TRUE(info.isContentFormat()) << info.error.toStdString();
    // The tone alone, resampled, with the silence around it trimmed to a few milliseconds.
    EXPECT_NEAR(info.seconds(), 0.3 + 0.015, 0.02);
}

// One worker process per voice and thread, each saying many texts: never a start per text.
TEST_F(PiperSpeechTest, WorkersAreStartedOncePerVoiceAndThreadAndSayTextAfterText) {
    QString why;
    const std::unique_ptr<PiperSpeech> speech = PiperSpeech::fetch(setup, &why);
    ASSERT_TRUE(speech) << why.toStdString();
    QThreadPool pool;
    pool.setMaxThreadCount(2);
    QStringList errors;
    QMutex mutex;
    for (int i = 0; i < 12; ++i)
        pool.start([&, i] {
            const Accent accent = i % 2 ? Accent::American : Accent::British;
            const QString name = QString::number(i);
            const QString error =
                speech->speak(i == 5 ? QStringLiteral("fail.")
                                     : QStringLiteral("text ") + name + QLatin1Char('.'),
                              speech->voiceFor(accent), i == 7 ? 210 : 0,
                              dir.filePath(name + QStringLiteral(".wav")),
                              dir.filePath(name + QStringLiteral(".in.wav")));
            QMutexLocker lock(&mutex);
            if (!error.isEmpty()) errors << name + QStringLiteral(": ") + error;
        });
    pool.waitForDone();
    EXPECT_EQ(errors, QStringList{QStringLiteral("5: the voice cannot say that")});
    const QStringList started = starts();
    EXPECT_GE(started.size(), 2);
    EXPECT_LE(started.size(), 4);
    EXPECT_LE(started.count(dir.filePath(QStringLiteral("en_GB-cori-high.onnx"))), 2);
}

TEST_F(PiperSpeechTest, WithoutTheVoicesOrTheEnvironmentThereIsNoEngineAndAReason) {
    QFile offline(dir.filePath(QStringLiteral("offline")));
    ASSERT_TRUE(offline.open(QIODevice::WriteOnly));
    offline.close();
    QString why;
    EXPECT_FALSE(PiperSpeech::fetch(setup, &why));
    EXPECT_EQ(why, QStringLiteral("OfflineModeIsEnabled: no connection"));

    setup.python = dir.filePath(QStringLiteral("no-such-python"));
    EXPECT_FALSE(PiperSpeech::fetch(setup, &why));
    EXPECT_TRUE(why.contains(QLatin1String("scripts/install-deps"))) << why.toStdString();
}

// The real speech environment, where scripts/install-deps has made it.
class RealPiperSpeech : public ::testing::Test {
  protected:
    void SetUp() override {
        setup.python = QStringLiteral(TAMBERLIN_SPEECH_PYTHON);
        setup.script = QStringLiteral(TAMBERLIN_PIPER_WORKER);
        if (!QFileInfo(setup.python).isExecutable())
            GTEST_SKIP() << "no speech environment (scripts/install-deps makes it)";
    }
    PiperSpeech::Setup setup;
};

// An offline machine with nothing in its hub cache: the fetch fails, quickly and with a
// reason, so that the generator can fall back to espeak-ng.
TEST_F(RealPiperSpeech, OfflineWithAnEmptyHubCacheTheVoicesCannotBeHad) {
    QTemporaryDir home;
    const QByteArray oldHome = qgetenv("HF_HOME"), oldOffline = qgetenv("HF_HUB_OFFLINE");
    qputenv("HF_HOME", home.path().toUtf8());
    qputenv("HF_HUB_OFFLINE", "1");
    QString why;
    const std::unique_ptr<PiperSpeech> speech = PiperSpeech::fetch(setup, &why);
    const auto restore = [](const char* name, const QByteArray& value) {
        if (value.isNull())
            qunsetenv(name);
        else
            qputenv(name, value);
    };
    restore("HF_HOME", oldHome);
    restore("HF_HUB_OFFLINE", oldOffline);
    EXPECT_FALSE(speech);
    EXPECT_FALSE(why.isEmpty());
    EXPECT_FALSE(why.contains(QLatin1Char('\n')));
    EXPECT_TRUE(QDir(home.path()).entryList(QStringList{QStringLiteral("*.onnx")}).isEmpty());
}

// This one fetches the voices (from the user's hub cache once they are there).
TEST_F(RealPiperSpeech, TheNeuralVoicesSayAWordAsAWordSaidAlone) {
    QString why;
    const std::unique_ptr<PiperSpeech> speech = PiperSpeech::fetch(setup, &why);
    ASSERT_TRUE(speech) << why.toStdString();
    EXPECT_TRUE(speech->software().startsWith(QLatin1String("piper-tts ")));
    QTemporaryDir dir;
    for (Accent accent : {Accent::British, Accent::American}) {
        const QString out = dir.filePath(QStringLiteral("out.wav"));
        ASSERT_EQ(speech->speak(speech->spokenForm(QStringLiteral("the cooker")),
                                speech->voiceFor(accent), 0, out,
                                dir.filePath(QStringLiteral("work.wav"))),
                  QString());
        QFile f(out);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QByteArray bytes = f.readAll();
        const WavFile::Info info = WavFile::inspect(bytes);
        EXPECT_TRUE(info.isContentFormat()) << info.error.toStdString();
        EXPECT_GT(info.seconds(), 0.4);
        EXPECT_LT(info.seconds(), 1.5);
        // Trimmed: it starts and ends in near silence, after a fade.
        const std::vector<int16_t> s = WavFile::samples(bytes);
        ASSERT_GT(s.size(), 1000u);
        for (size_t i : {size_t(0), s.size() - 1}) EXPECT_LT(std::abs(int(s[i])), 200) << i;
        EXPECT_GT(*std::max_element(s.begin(), s.end()), 10000);
    }
}
