#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "support/TestPlatform.h"

namespace tam::test {
namespace {

// The recording player fails on missing files here, as the real one does.
TEST(Sound, AMissingRecordingCutsWhatPlaysWithTheAlertSoundAndBlankSilences) {
    TestApp t;
    t.app().Main();
    t.sound().checkFiles = true;
    Sound& sound = t.app().sound();

    sound.PlaySound(QStringLiteral("Music.wav"));
    EXPECT_EQ(t.takeSounds(), QStringList{QStringLiteral("Music.wav")});

    sound.PlaySound(QStringLiteral("Kitchen\\NoSuchWord.wav"));
    EXPECT_TRUE(t.takeSounds().isEmpty());
    EXPECT_EQ(t.sound().stops, 1);  // the tune is cut, not left running
    EXPECT_EQ(t.fakes().beep->count, 1);

    sound.SilenceSound();
    EXPECT_EQ(t.takeSounds(), QStringList{QStringLiteral("Blank.wav")});
    EXPECT_EQ(t.fakes().beep->count, 1);

    t.shared().settings.USEnglish = true;
    t.shared().paths.SoundPath = t.shared().paths.AppPath + QStringLiteral("Sounds_US\\");
    sound.PlaySound(QStringLiteral("Blank.wav"));
    EXPECT_EQ(t.takeSounds(), QStringList{QStringLiteral("US:Blank.wav")});
}

// A recording no real one could be (its header declares 4 GB) is never loaded: the learner
// hears the alert sound, as for a missing one.
TEST(Sound, ARecordingFarAboveAnyRealOneSoundsTheAlertAsAMissingOneDoes) {
    TestApp t;
    t.app().Main();
    t.sound().checkFiles = true;
    QTemporaryDir dir;
    t.shared().paths.SoundPath = QDir::toNativeSeparators(dir.path()) + QLatin1Char('\\');
    QFile f(dir.filePath(QStringLiteral("Huge.wav")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    QByteArray header = QByteArray::fromHex(
        "52494646f4ffffff57415645666d74201000000001000100225600004aac00000200100064617461f0ffffff");
    f.write(header + QByteArray(4000, '\x10'));
    f.close();

    t.app().sound().PlaySound(QStringLiteral("Huge.wav"));
    EXPECT_TRUE(t.takeSounds().isEmpty());
    EXPECT_EQ(t.fakes().beep->count, 1);
}

// A recording that is there but broken plays as a missing one does: the alert sound, not
// silence.
TEST(Sound, ARecordingCutShortSoundsTheAlertAsAMissingOneDoes) {
    TestApp t;
    t.app().Main();
    t.sound().checkFiles = true;
    QTemporaryDir dir;
    t.shared().paths.SoundPath = QDir::toNativeSeparators(dir.path()) + QLatin1Char('\\');
    // 22050 Hz 16-bit mono, declaring 4000 bytes of sound.
    const QByteArray header = QByteArray::fromHex(
        "52494646c40f000057415645666d742010000000010001002256000044ac000002001000"
        "64617461a00f0000");
    const struct {
        const char* what;
        QByteArray bytes;
        bool plays;
    } cases[] = {
        {"whole", header + QByteArray(4000, '\x10'), true},
        {"cut to its header", header, false},
        {"cut inside its sound", header + QByteArray(1000, '\x10'), false},
    };
    int beeps = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QFile f(dir.filePath(QStringLiteral("Kitchen101.wav")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(c.bytes);
        f.close();
        t.app().sound().PlaySound(QStringLiteral("Kitchen101.wav"));
        EXPECT_EQ(t.takeSounds().size(), c.plays ? 1 : 0);
        if (!c.plays) ++beeps;
        EXPECT_EQ(t.fakes().beep->count, beeps);
    }
}

}  // namespace
}  // namespace tam::test
