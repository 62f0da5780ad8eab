#include <gtest/gtest.h>

#include <cmath>

#include "content/ToneSequence.h"
#include "content/WavFile.h"
#include "support/QtPrinters.h"

using namespace tam::content;

TEST(ToneSequence, NotesAreReadByNameOctaveAndBeats) {
    EXPECT_DOUBLE_EQ(noteFrequency(QStringLiteral("A4")), 440.0);
    EXPECT_NEAR(noteFrequency(QStringLiteral("C4")), 261.63, 0.01);
    EXPECT_NEAR(noteFrequency(QStringLiteral("F#3")), 185.00, 0.01);
    EXPECT_DOUBLE_EQ(noteFrequency(QStringLiteral("Bb3")), noteFrequency(QStringLiteral("A#3")));
    EXPECT_EQ(noteFrequency(QStringLiteral("H4")), 0);
    EXPECT_EQ(noteFrequency(QStringLiteral("A")), 0);

    const ToneTrack t =
        ToneTrack::parse(Timbre::Bell, QStringLiteral("A4:1 R:0.5 | C5:2"), 400, 0.3);
    ASSERT_EQ(t.notes.size(), 3u);
    EXPECT_EQ(t.notes[0], (Note{440.0, 400, 0.3}));
    EXPECT_EQ(t.notes[1], (Note{0, 200, 0.3}));
    EXPECT_EQ(t.notes[2].durationMs, 800);
    EXPECT_TRUE(
        ToneTrack::parse(Timbre::Bell, QStringLiteral("A4:1 X9:1"), 400, 0.3).notes.empty());
    EXPECT_TRUE(ToneTrack::parse(Timbre::Bell, QStringLiteral("A4"), 400, 0.3).notes.empty());
}

TEST(ToneSequence, RendersTheLongestTrackWithoutClipping) {
    const ToneSequence s{{ToneTrack::parse(Timbre::Brass, QStringLiteral("C4:1 E4:1"), 500, 1.0),
                          ToneTrack::parse(Timbre::Brass, QStringLiteral("G4:1 R:2"), 500, 1.0)}};
    EXPECT_EQ(s.durationMs(), 1500);
    const std::vector<int16_t> samples = s.render();
    EXPECT_EQ(samples.size(), size_t(1.5 * ToneSequence::kSampleRate));
    int peak = 0;
    for (int16_t v : samples) peak = std::max(peak, std::abs(int(v)));
    EXPECT_GT(peak, 20000);
    EXPECT_LE(peak, int(0.9 * 32767) + 1);
    EXPECT_EQ(s.render(), samples);  // the same bytes every time

    const ToneSequence rest{{ToneTrack{Timbre::Sine, {{0, 50, 0}}}}};
    const std::vector<int16_t> silent = rest.render();
    EXPECT_EQ(silent.size(), size_t(std::ceil(0.05 * ToneSequence::kSampleRate)));
    EXPECT_TRUE(std::all_of(silent.begin(), silent.end(), [](int16_t v) { return v == 0; }));
}

TEST(WavFile, WritesAndReadsTheContentFormat) {
    const std::vector<int16_t> samples{0, 1, -1, 32767, -32768};
    const QByteArray file = WavFile::encode(samples);
    EXPECT_EQ(file.size(), 44 + 10);
    const WavFile::Info info = WavFile::inspect(file);
    EXPECT_TRUE(info.isContentFormat()) << info.error.toStdString();
    EXPECT_EQ(info.dataBytes, 10);
    EXPECT_EQ(WavFile::samples(file), samples);
}

TEST(WavFile, TellsWhatIsWrongWithAFile) {
    const QByteArray good = WavFile::encode(std::vector<int16_t>(100, 5));
    QByteArray stereo = good;
    stereo[22] = 2;
    QByteArray rate = good;
    rate[24] = char(0x44), rate[25] = char(0xac);  // 44100
    EXPECT_FALSE(WavFile::inspect(stereo).isContentFormat());
    EXPECT_TRUE(WavFile::inspect(stereo).error.isEmpty());
    EXPECT_EQ(WavFile::inspect(rate).sampleRate, 44100);
    EXPECT_FALSE(WavFile::inspect(rate).isContentFormat());
    EXPECT_FALSE(WavFile::inspect(good.left(100)).error.isEmpty());  // data cut short
    EXPECT_FALSE(WavFile::inspect(QByteArray("RIFF....AVI LIST")).error.isEmpty());
    EXPECT_FALSE(WavFile::inspect(QByteArray()).error.isEmpty());
}
