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

    // A whole file with a 44-byte header.
    static QByteArray encode(const std::vector<int16_t>& samples);

    // What a file's header says; `error` is empty when the file is a readable PCM WAV.
    struct Info {
        QString error;
        int format = 0;  // 1 is PCM
        int channels = 0;
        int sampleRate = 0;
        int bitsPerSample = 0;
        qint64 dataBytes = 0;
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
