#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <vector>

namespace tam::content {

// The one recording format of the sound folders: 22050 Hz, 16-bit, mono PCM. The sentences
// page times its waits from file sizes, which relies on that byte rate.
class WavFile {
  public:
    static constexpr int kSampleRate = 22050;
    static constexpr int kBitsPerSample = 16;
    static constexpr int kChannels = 1;

    // Who made a recording, as a RIFF LIST/INFO chunk names it: the program that made it (ISFT)
    // and the voice that speaks (IART). An empty field is left out.
    struct Tags {
        QString software;
        QString artist;
        bool operator==(const Tags&) const = default;
    };

    // A whole file: a 44-byte header, or with `tags` a LIST/INFO chunk between the format
    // and the samples (headerBytes() says how long).
    static QByteArray encode(const std::vector<int16_t>& samples, const Tags& tags = {});
    // The bytes before the samples in a file that encode() writes with these tags.
    static qint64 headerBytes(const Tags& tags = {});

    // What a file's header says; `error` is empty when the file is a readable PCM WAV.
    struct Info {
        QString error;
        int format = 0;  // 1 is PCM
        int channels = 0;
        int sampleRate = 0;
        int bitsPerSample = 0;
        qint64 dataBytes = 0;
        Tags tags;
        bool isContentFormat() const {
            return error.isEmpty() && format == 1 && channels == kChannels &&
                   sampleRate == kSampleRate && bitsPerSample == kBitsPerSample;
        }
        double seconds() const {
            return sampleRate > 0 && channels > 0 && bitsPerSample > 0
                       ? double(dataBytes) / (sampleRate * channels * (bitsPerSample / 8))
                       : 0;
        }
    };
    static Info inspect(const QByteArray& file);
    static Info inspect(const QString& path);

    // The 16-bit samples of a content-format file; empty when it is not one.
    static std::vector<int16_t> samples(const QByteArray& file);
};

}  // namespace tam::content
