#include "content/WavFile.h"

#include <sndfile.h>

#include <QFile>
#include <QMutex>
#include <algorithm>
#include <cstring>
#include <memory>

namespace tam::content {

namespace {

// libsndfile reads and writes through these callbacks, so a whole file lives in a QByteArray.
struct Buffer {
    QByteArray bytes;
    sf_count_t at = 0;
};

sf_count_t lengthOf(void* user) {
    return static_cast<Buffer*>(user)->bytes.size();
}
sf_count_t seekTo(sf_count_t offset, int whence, void* user) {
    auto* b = static_cast<Buffer*>(user);
    const sf_count_t base = whence == SEEK_CUR ? b->at : whence == SEEK_END ? b->bytes.size() : 0;
    if (base + offset < 0) return -1;
    b->at = base + offset;
    return b->at;
}
sf_count_t readFrom(void* to, sf_count_t count, void* user) {
    auto* b = static_cast<Buffer*>(user);
    const sf_count_t n = std::clamp<sf_count_t>(b->bytes.size() - b->at, 0, count);
    std::memcpy(to, b->bytes.constData() + b->at, size_t(n));
    b->at += n;
    return n;
}
sf_count_t writeTo(const void* from, sf_count_t count, void* user) {
    auto* b = static_cast<Buffer*>(user);
    if (b->at + count > b->bytes.size()) b->bytes.resize(qsizetype(b->at + count));
    std::memcpy(b->bytes.data() + b->at, from, size_t(count));
    b->at += count;
    return count;
}
sf_count_t tellOf(void* user) {
    return static_cast<Buffer*>(user)->at;
}
SF_VIRTUAL_IO inMemory{lengthOf, seekTo, readFrom, writeTo, tellOf};

struct Closer {
    void operator()(SNDFILE* f) const { sf_close(f); }
};
using Sound = std::unique_ptr<SNDFILE, Closer>;

// The format tag the file's "fmt " chunk holds, and the bits of one sample, for the encodings
// a WAV file can hold with samples of a fixed width; 0 bits for the compressed ones.
struct Encoding {
    int format;
    int bits;
};
Encoding subtypeOf(int sfFormat) {
    switch (sfFormat & SF_FORMAT_SUBMASK) {
        case SF_FORMAT_PCM_U8:
            return {1, 8};
        case SF_FORMAT_PCM_16:
            return {1, 16};
        case SF_FORMAT_PCM_24:
            return {1, 24};
        case SF_FORMAT_PCM_32:
            return {1, 32};
        case SF_FORMAT_FLOAT:
            return {3, 32};
        case SF_FORMAT_DOUBLE:
            return {3, 64};
        case SF_FORMAT_ALAW:
            return {6, 8};
        case SF_FORMAT_ULAW:
            return {7, 8};
        default:
            return {0, 0};
    }
}

Encoding encodingOf(int sfFormat) {
    Encoding e = subtypeOf(sfFormat);
    if ((sfFormat & SF_FORMAT_TYPEMASK) == SF_FORMAT_WAVEX) e.format = 0xfffe;  // "extensible"
    return e;
}

// An open file and what its header says, with `info.error` set when it is none we read.
struct Opened {
    Buffer buffer;
    Sound sound;
    WavFile::Info info;
};

std::unique_ptr<Opened> openWav(const QByteArray& file) {
    auto o = std::make_unique<Opened>();
    o->buffer.bytes = file;
    SF_INFO sf{};
    {
        // A file that fails to open leaves its reason in the library's one global error,
        // and the generator reads recordings on several threads.
        static QMutex opening;
        QMutexLocker lock(&opening);
        o->sound.reset(sf_open_virtual(&inMemory, SFM_READ, &sf, &o->buffer));
        if (!o->sound) {
            o->info.error = sf_error(nullptr) == SF_ERR_UNRECOGNISED_FORMAT
                                ? QStringLiteral("not a RIFF WAVE file")
                                : QStringLiteral("not a readable WAVE file (%1)")
                                      .arg(QString::fromUtf8(sf_strerror(nullptr)));
            return o;
        }
    }
    // Only little-endian RIFF files: the program's sound library and its timing by file size
    // take nothing else.
    const int container = sf.format & SF_FORMAT_TYPEMASK;
    if ((container != SF_FORMAT_WAV && container != SF_FORMAT_WAVEX) ||
        (sf.format & SF_FORMAT_ENDMASK) == SF_ENDIAN_BIG) {
        o->info.error = QStringLiteral("not a RIFF WAVE file");
        o->sound.reset();
        return o;
    }
    const Encoding e = encodingOf(sf.format);
    o->info.format = e.format;
    o->info.channels = sf.channels;
    o->info.sampleRate = sf.samplerate;
    o->info.bitsPerSample = e.bits;
    const auto tag = [&](int which) {
        const char* text = sf_get_string(o->sound.get(), which);
        return text ? QString::fromUtf8(text) : QString();
    };
    o->info.tags = {tag(SF_STR_SOFTWARE), tag(SF_STR_ARTIST)};

    // The library reads a file cut short as far as it goes; the data chunk's own length tells.
    SF_CHUNK_INFO wanted{};
    std::strcpy(wanted.id, "data");
    wanted.id_size = 4;
    SF_CHUNK_INFO data{};
    SF_CHUNK_ITERATOR* chunk = sf_get_chunk_iterator(o->sound.get(), &wanted);
    const qint64 frameBytes = qint64(sf.channels) * e.bits / 8;
    const qint64 present = sf.frames * frameBytes;
    if (chunk && sf_get_chunk_size(chunk, &data) == SF_ERR_NO_ERROR) {
        o->info.dataBytes = data.datalen;
        if (frameBytes > 0 && o->info.dataBytes >= present + frameBytes)
            o->info.error = QStringLiteral("the data chunk runs past the end of the file");
    } else {
        o->info.dataBytes = present;
    }
    return o;
}

}  // namespace

namespace {

void put32(QByteArray& out, quint32 v) {
    for (int i = 0; i < 4; ++i) out += char((v >> (8 * i)) & 0xff);
}
void put16(QByteArray& out, quint16 v) {
    out += char(v & 0xff);
    out += char(v >> 8);
}

// The LIST/INFO chunk of `tags`, empty when there is nothing to name. Each field is a
// NUL-terminated string, padded to an even length as RIFF chunks are.
QByteArray infoChunk(const WavFile::Tags& tags) {
    QByteArray fields;
    const auto field = [&](const char* id, const QString& value) {
        if (value.isEmpty()) return;
        const QByteArray text = value.toUtf8() + '\0';
        fields += id;
        put32(fields, quint32(text.size()));
        fields += text;
        if (text.size() % 2) fields += '\0';
    };
    field("ISFT", tags.software);
    field("IART", tags.artist);
    if (fields.isEmpty()) return {};
    QByteArray chunk = "LIST";
    put32(chunk, quint32(4 + fields.size()));
    chunk += "INFO";
    chunk += fields;
    return chunk;
}

}  // namespace

qint64 WavFile::headerBytes(const Tags& tags) {
    return 44 + infoChunk(tags).size();
}

QByteArray WavFile::encode(const std::vector<int16_t>& samples, const Tags& tags) {
    const QByteArray info = infoChunk(tags);
    const quint32 dataBytes = quint32(samples.size() * sizeof(int16_t));
    QByteArray out;
    out.reserve(qsizetype(44 + info.size() + dataBytes));
    out += "RIFF";
    put32(out, quint32(36 + info.size()) + dataBytes);
    out += "WAVEfmt ";
    put32(out, 16);
    put16(out, 1);  // PCM
    put16(out, kChannels);
    put32(out, kSampleRate);
    put32(out, kSampleRate * kChannels * kBitsPerSample / 8);
    put16(out, kChannels * kBitsPerSample / 8);
    put16(out, kBitsPerSample);
    out += info;
    out += "data";
    put32(out, dataBytes);
    for (int16_t v : samples) put16(out, quint16(v));
    return out;
}

WavFile::Info WavFile::inspect(const QByteArray& file) {
    return openWav(file)->info;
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
    const std::unique_ptr<Opened> o = openWav(file);
    if (!o->info.isContentFormat()) return {};
    std::vector<int16_t> out(size_t(o->info.dataBytes / 2));
    const sf_count_t read = sf_read_short(o->sound.get(), out.data(), sf_count_t(out.size()));
    if (read != sf_count_t(out.size())) return {};
    return out;
}

}  // namespace tam::content
