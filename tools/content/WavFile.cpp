#include "content/WavFile.h"

#include <QFile>
#include <cstring>

namespace tam::content {

namespace {

void put32(QByteArray& b, uint32_t v) {
    for (int i = 0; i < 4; ++i) b.append(char((v >> (8 * i)) & 0xff));
}
void put16(QByteArray& b, uint16_t v) {
    b.append(char(v & 0xff));
    b.append(char(v >> 8));
}
uint32_t get32(const QByteArray& b, qsizetype at) {
    uint32_t v = 0;
    for (int i = 3; i >= 0; --i) v = (v << 8) | uint8_t(b[at + i]);
    return v;
}
uint16_t get16(const QByteArray& b, qsizetype at) {
    return uint16_t(uint8_t(b[at]) | (uint8_t(b[at + 1]) << 8));
}

// Where the data chunk starts and how long it is, walking the chunks after "WAVE".
struct Layout {
    WavFile::Info info;
    qsizetype dataOffset = -1;
};

Layout layoutOf(const QByteArray& file) {
    Layout l;
    if (file.size() < 12 || !file.startsWith("RIFF") || file.mid(8, 4) != "WAVE") {
        l.info.error = QStringLiteral("not a RIFF WAVE file");
        return l;
    }
    bool haveFormat = false;
    qsizetype at = 12;
    while (at + 8 <= file.size()) {
        const QByteArray id = file.mid(at, 4);
        const qint64 size = get32(file, at + 4);
        const qsizetype body = at + 8;
        if (id == "fmt ") {
            if (size < 16 || body + 16 > file.size()) break;
            l.info.format = get16(file, body);
            l.info.channels = get16(file, body + 2);
            l.info.sampleRate = int(get32(file, body + 4));
            l.info.bitsPerSample = get16(file, body + 14);
            haveFormat = true;
        } else if (id == "data") {
            if (!haveFormat) break;
            if (body + size > file.size()) {
                l.info.error = QStringLiteral("the data chunk runs past the end of the file");
                return l;
            }
            l.info.dataBytes = size;
            l.dataOffset = body;
            return l;
        }
        at = body + size + (size & 1);  // chunks are padded to an even length
    }
    l.info.error = QStringLiteral("no format and data chunks");
    return l;
}

}  // namespace

QByteArray WavFile::encode(const std::vector<int16_t>& samples) {
    const uint32_t dataBytes = uint32_t(samples.size() * sizeof(int16_t));
    QByteArray b;
    b.reserve(44 + dataBytes);
    b.append("RIFF");
    put32(b, 36 + dataBytes);
    b.append("WAVE");
    b.append("fmt ");
    put32(b, 16);
    put16(b, 1);
    put16(b, kChannels);
    put32(b, kSampleRate);
    put32(b, kSampleRate * kChannels * kBitsPerSample / 8);
    put16(b, kChannels * kBitsPerSample / 8);
    put16(b, kBitsPerSample);
    b.append("data");
    put32(b, dataBytes);
    for (int16_t s : samples) put16(b, uint16_t(s));
    return b;
}

WavFile::Info WavFile::inspect(const QByteArray& file) {
    return layoutOf(file).info;
}

WavFile::Info WavFile::inspect(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        Info info;
        info.error = QStringLiteral("cannot be read");
        return info;
    }
    return inspect(f.readAll());
}

std::vector<int16_t> WavFile::samples(const QByteArray& file) {
    const Layout l = layoutOf(file);
    if (!l.info.isContentFormat()) return {};
    std::vector<int16_t> out(size_t(l.info.dataBytes / 2));
    for (size_t i = 0; i < out.size(); ++i) out[i] = int16_t(get16(file, l.dataOffset + 2 * i));
    return out;
}

}  // namespace tam::content
