#include <gtest/gtest.h>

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

}  // namespace
}  // namespace tam::test
