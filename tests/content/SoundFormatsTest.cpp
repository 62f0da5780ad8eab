/*
 * Exercises the path from written notes to sound bytes: text is parsed into tone tracks, the
 * tracks are mixed into 16-bit samples, and samples are packed into WAV bytes and read back. The
 * WAV half leans on one split: `inspect` sets an error when the bytes cannot be read as a WAV
 * file, while `isContentFormat` is also false for a readable file of another layout. Most WAV
 * tests start from `encode`; the last one has libsndfile write the files, so the reader also meets
 * headers that `encode` did not produce.
 */
#include <gtest/gtest.h>
#include <sndfile.h>

#include <QFile>
#include <QTemporaryDir>
#include <cmath>

#include "content/ToneSequence.h"
#include "content/WavFile.h"
#include "platform/Services.h"
#include "support/QtPrinters.h"

using namespace tam::content;

TEST(ToneSequence, NotesAreReadByNameOctaveAndBeats) {
    EXPECT_DOUBLE_EQ(noteFrequency(QStringLiteral("A4")), 440.0);
    EXPECT_NEAR(noteFrequency(QStringLiteral("C4")), 261.63, 0.01);
    EXPECT_NEAR(noteFrequency(QStringLiteral("F#3")), 185.00, 0.01);
    EXPECT_DOUBLE_EQ(noteFrequency(QStringLiteral("Bb3")), noteFrequency(QStringLiteral("A#3")));
    // Zero marks a name that cannot be read, such as an unknown letter or a missing octave. A rest
    // carries the same 0 as its frequency.
    EXPECT_EQ(noteFrequency(QStringLiteral("H4")), 0);
    EXPECT_EQ(noteFrequency(QStringLiteral("A")), 0);

    // The 400 is milliseconds per beat, so the beats 1, 0.5 and 2 give 400, 200 and 800 ms. The
    // bar sign adds no note.
    const ToneTrack t =
        ToneTrack::parse(Timbre::Bell, QStringLiteral("A4:1 R:0.5 | C5:2"), 400, 0.3);
    ASSERT_EQ(t.notes.size(), 3u);
    EXPECT_EQ(t.notes[0], (Note{440.0, 400, 0.3}));
    EXPECT_EQ(t.notes[1], (Note{0, 200, 0.3}));
    EXPECT_EQ(t.notes[2].durationMs, 800);
    // One bad word empties the whole track, including the good note before it; a note without its
    // beats does the same.
    EXPECT_TRUE(
        ToneTrack::parse(Timbre::Bell, QStringLiteral("A4:1 X9:1"), 400, 0.3).notes.empty());
    EXPECT_TRUE(ToneTrack::parse(Timbre::Bell, QStringLiteral("A4"), 400, 0.3).notes.empty());
}

TEST(ToneSequence, RendersTheLongestTrackWithoutClipping) {
    const ToneSequence s{{ToneTrack::parse(Timbre::Brass, QStringLiteral("C4:1 E4:1"), 500, 1.0),
                          ToneTrack::parse(Timbre::Brass, QStringLiteral("G4:1 R:2"), 500, 1.0)}};
    // The tracks sound together, so the length is the longest one, not the sum: 2 beats make 1000
    // ms, 3 beats make 1500 ms.
    EXPECT_EQ(s.durationMs(), 1500);
    const std::vector<int16_t> samples = s.render();
    EXPECT_EQ(samples.size(), size_t(1.5 * ToneSequence::kSampleRate));
    int peak = 0;
    for (int16_t v : samples) peak = std::max(peak, std::abs(int(v)));
    // Two tracks at full volume must stay loud yet below the ceiling of 0.9 * 32767 = 29490, with
    // one step spare for rounding.
    EXPECT_GT(peak, 20000);
    EXPECT_LE(peak, int(0.9 * 32767) + 1);
    EXPECT_EQ(s.render(), samples);  // the same bytes every time

    const ToneSequence rest{{ToneTrack{Timbre::Sine, {{0, 50, 0}}}}};
    const std::vector<int16_t> silent = rest.render();
    // A length that falls between two samples is rounded up.
    EXPECT_EQ(silent.size(), size_t(std::ceil(0.05 * ToneSequence::kSampleRate)));
    EXPECT_TRUE(std::all_of(silent.begin(), silent.end(), [](int16_t v) { return v == 0; }));
}

TEST(WavFile, WritesAndReadsTheContentFormat) {
    // Both ends of the 16-bit range are included; five samples of two bytes give the 10 bytes
    // after the 44-byte header.
    const std::vector<int16_t> samples{0, 1, -1, 32767, -32768};
    const QByteArray file = WavFile::encode(samples);
    EXPECT_EQ(file.size(), 44 + 10);
    const WavFile::Info info = WavFile::inspect(file);
    EXPECT_TRUE(info.isContentFormat()) << info.error.toStdString();
    EXPECT_EQ(info.dataBytes, 10);
    EXPECT_EQ(WavFile::samples(file), samples);
}

// A recording names who made it in a LIST/INFO chunk before its samples, as recorded sound
// files name their speaker; fields of odd and even length are padded as RIFF asks.
TEST(WavFile, ARecordingNamesItsEngineAndVoiceAndThePlayerStillPlaysIt) {
    QTemporaryDir dir;
    const std::vector<int16_t> samples{0, 100, -100, 2000, -2000, 7};
    // The last two cases fill only one field each. The "ë" takes two bytes in UTF-8, so there the
    // byte length differs from the character count.
    const WavFile::Tags cases[] = {
        {QStringLiteral("piper-tts 1.8.0"), QStringLiteral("en_GB-cori-high")},
        {QStringLiteral("espeak-ng"), QStringLiteral("en-us")},
        {QStringLiteral("tamberlin_content"), {}},
        {{}, QStringLiteral("Zoë")},
    };
    for (const WavFile::Tags& t : cases) {
        SCOPED_TRACE(t.software.toStdString() + " / " + t.artist.toStdString());
        const QByteArray file = WavFile::encode(samples, t);
        EXPECT_EQ(file.size(), WavFile::headerBytes(t) + 12);
        EXPECT_GT(WavFile::headerBytes(t), 44);
        EXPECT_EQ(WavFile::headerBytes(t) % 2, 0);
        // 12 bytes of RIFF header and 24 of format chunk come first, so the list starts at 36; its
        // id and size take 8 more, which puts its type at 44.
        EXPECT_EQ(file.mid(36, 4), QByteArray("LIST"));
        EXPECT_EQ(file.mid(44, 4), QByteArray("INFO"));
        const WavFile::Info info = WavFile::inspect(file);
        EXPECT_TRUE(info.isContentFormat()) << info.error.toStdString();
        EXPECT_EQ(info.tags, t);
        EXPECT_EQ(WavFile::samples(file), samples);

        const QString path = dir.filePath(QStringLiteral("Tagged.wav"));
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(file);
        // Closing flushes the bytes to disk before the path is opened again below.
        f.close();
        EXPECT_TRUE(tam::isPlayableRecording(path));
        tam::SdlSoundPlayer player;
        EXPECT_TRUE(player.play(path));
        player.stop();
    }
    // Without tags no list chunk is written at all, not even an empty one.
    EXPECT_EQ(WavFile::headerBytes({}), 44);
    EXPECT_EQ(WavFile::inspect(WavFile::encode(samples)).tags, WavFile::Tags{});
}

TEST(WavFile, TellsWhatIsWrongWithAFile) {
    const QByteArray good = WavFile::encode(std::vector<int16_t>(100, 5));
    QByteArray stereo = good;
    // Byte 22 is the low byte of the channel count, and the sample rate starts at byte 24, low
    // byte first: 0x44, 0xac reads as 0xac44.
    stereo[22] = 2;
    QByteArray rate = good;
    rate[24] = char(0x44), rate[25] = char(0xac);  // 44100
    EXPECT_FALSE(WavFile::inspect(stereo).isContentFormat());
    EXPECT_TRUE(WavFile::inspect(stereo).error.isEmpty());
    EXPECT_EQ(WavFile::inspect(rate).sampleRate, 44100);
    EXPECT_FALSE(WavFile::inspect(rate).isContentFormat());
    // The header still promises 200 data bytes, but only 56 follow it.
    EXPECT_FALSE(WavFile::inspect(good.left(100)).error.isEmpty());  // data cut short
    EXPECT_FALSE(WavFile::inspect(QByteArray("RIFF....AVI LIST")).error.isEmpty());
    EXPECT_FALSE(WavFile::inspect(QByteArray()).error.isEmpty());
}

TEST(WavFile, AHeaderWithoutSamplesIsAnEmptyRecording) {
    const QByteArray file = WavFile::encode({});
    EXPECT_EQ(file.size(), 44);
    const WavFile::Info info = WavFile::inspect(file);
    EXPECT_TRUE(info.isContentFormat()) << info.error.toStdString();
    EXPECT_EQ(info.dataBytes, 0);
    // An empty result also comes back for files of another format, so `inspect` is what tells the
    // two apart.
    EXPECT_TRUE(WavFile::samples(file).empty());
}

// Sound files the library reads that are not the content format: only little-endian RIFF
// WAVE is a WAV file at all, and of those only plain 16-bit PCM has the content's layout.
TEST(WavFile, OtherSoundFilesAreToldApart) {
    struct Case {
        const char* what;
        int format;
        bool readable;  // a WAV file whose header `inspect` reports without an error
        // Compared only when `readable` is true, as is `bits`; the zeros below are fillers.
        int formatTag;
        int bits;
    };
    const Case cases[] = {
        {"8-bit PCM", SF_FORMAT_WAV | SF_FORMAT_PCM_U8, true, 1, 8},
        {"32-bit float", SF_FORMAT_WAV | SF_FORMAT_FLOAT, true, 3, 32},
        {"extensible header", SF_FORMAT_WAVEX | SF_FORMAT_PCM_16, true, 0xfffe, 16},
        {"big-endian RIFX", SF_FORMAT_WAV | SF_FORMAT_PCM_16 | SF_ENDIAN_BIG, false, 0, 0},
        {"AIFF", SF_FORMAT_AIFF | SF_FORMAT_PCM_16, false, 0, 0},
    };
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    for (const Case& k : cases) {
        const QString path = dir.filePath(QString::fromLatin1(k.what));
        SF_INFO sf{};
        // Rate and channel count match the content format, so only the encoding or container can
        // cause the rejection.
        sf.samplerate = WavFile::kSampleRate;
        sf.channels = 1;
        sf.format = k.format;
        SNDFILE* out = sf_open(QFile::encodeName(path).constData(), SFM_WRITE, &sf);
        ASSERT_NE(out, nullptr) << k.what;
        const std::vector<short> samples(50, 1000);
        ASSERT_EQ(sf_write_short(out, samples.data(), 50), 50) << k.what;
        // Closing completes the header sizes, so it must come before the file is inspected.
        sf_close(out);

        const WavFile::Info info = WavFile::inspect(path);
        EXPECT_FALSE(info.isContentFormat()) << k.what;
        EXPECT_EQ(info.error.isEmpty(), k.readable) << k.what << ": " << info.error.toStdString();
        if (k.readable) {
            EXPECT_EQ(info.format, k.formatTag) << k.what;
            EXPECT_EQ(info.bitsPerSample, k.bits) << k.what;
            EXPECT_EQ(info.channels, 1) << k.what;
            // For 50 mono samples: 50 bytes at 8 bits, 100 at 16 and 200 at 32.
            EXPECT_EQ(info.dataBytes, 50 * k.bits / 8) << k.what;
        }
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        // Even a readable header yields no samples here, so 8-bit or float data is not passed off
        // as 16-bit sound.
        EXPECT_TRUE(WavFile::samples(f.readAll()).empty()) << k.what;
    }
}
