#include <gtest/gtest.h>

#include "content/SoundMix.h"

using namespace tam::content;

namespace {
constexpr size_t kPerMs = 22;  // 22.05 samples a millisecond, near enough for places
}

TEST(SoundMix, LaysEachRecordingInAtItsMoment) {
    const std::vector<int16_t> backing(2205, 100);  // 100 ms
    const std::vector<int16_t> voice(441, 1000);    // 20 ms
    const std::vector<int16_t> out = mixSounds(
        backing, {{50, QStringLiteral("a.wav"), 0, 1.0}, {200, QStringLiteral("b.wav"), 0, 2.0}},
        {voice, voice});
    // It lasts until the last recording ends, past the backing.
    EXPECT_EQ(out.size(), size_t(4410 + 441));
    EXPECT_EQ(out[10 * kPerMs], 100);
    EXPECT_EQ(out[1103 + 10], 1100);  // inside the first part, over the backing
    EXPECT_EQ(out[3000], 0);          // between them, after the backing
    EXPECT_EQ(out[4410 + 10], 2000);  // the second, at its gain
}

TEST(SoundMix, ARecordingLongerThanItsFitIsSpedUpToIt) {
    std::vector<int16_t> ramp(2205);  // 100 ms rising
    for (size_t i = 0; i < ramp.size(); ++i) ramp[i] = int16_t(i);
    const std::vector<int16_t> out = mixSounds({}, {{0, QStringLiteral("r.wav"), 50, 1.0}}, {ramp});
    ASSERT_EQ(out.size(), size_t(1103));
    EXPECT_EQ(out.front(), 0);
    EXPECT_EQ(out.back(), 2204);  // all of it, in half the time
    // A shorter one keeps its length.
    EXPECT_EQ(mixSounds({}, {{0, QStringLiteral("r.wav"), 500, 1.0}}, {ramp}).size(), ramp.size());
}

TEST(SoundMix, ASumThatWouldClipIsScaledDown) {
    const std::vector<int16_t> loud(100, 30000);
    const std::vector<int16_t> out =
        mixSounds(loud, {{0, QStringLiteral("x.wav"), 0, 1.0}}, {loud});
    for (int16_t v : out) {
        EXPECT_GT(v, 30000);
        EXPECT_LE(v, 32767);
    }
}
