#include "platform/WholePicture.h"

#include <cstdlib>
#include <cstring>

namespace tam {

namespace {

quint32 byteAt(const QByteArray& d, qint64 at) { return quint32(uchar(d[qsizetype(at)])); }
quint32 little16(const QByteArray& d, qint64 at) { return byteAt(d, at) | byteAt(d, at + 1) << 8; }
quint32 little32(const QByteArray& d, qint64 at) {
    return little16(d, at) | little16(d, at + 2) << 16;
}
quint32 big16(const QByteArray& d, qint64 at) { return byteAt(d, at) << 8 | byteAt(d, at + 1); }

bool starts(const QByteArray& d, const char* magic) {
    const qsizetype n = qsizetype(std::strlen(magic));
    return d.size() >= n && std::memcmp(d.constData(), magic, size_t(n)) == 0;
}

// The pixel rows of an uncompressed BMP (or, for a compressed one, the image size its header
// declares) lie whole after the offset of its pixel data.
bool wholeBmp(const QByteArray& d) {
    if (d.size() < 14 + 12) return false;
    const qint64 pixels = little32(d, 10);
    const quint32 header = little32(d, 14);
    qint64 width = 0, height = 0, bits = 0, compression = 0, imageSize = 0;
    if (header == 12) {  // the old OS/2 header
        width = little16(d, 18);
        height = little16(d, 20);
        bits = little16(d, 24);
    } else {
        if (header < 40 || d.size() < 14 + 40) return false;
        width = qint32(little32(d, 18));
        height = qint32(little32(d, 22));
        bits = little16(d, 28);
        compression = little32(d, 30);
        imageSize = little32(d, 34);
    }
    height = std::llabs(height);  // negative: rows stored top down
    // Far beyond the largest file the program opens: no such picture is whole.
    if (width > (1 << 24) || height > (1 << 24)) return false;
    qint64 need = pixels;
    switch (compression) {
        case 0:  // rows as they are
        case 3:  // rows with bit masks
        case 6:
            if (width <= 0 || bits <= 0) return false;
            need += (width * bits + 31) / 32 * 4 * height;
            break;
        case 1:  // run-length coded: only the declared size can be checked
        case 2:
            need += imageSize;
            break;
        default:
            return true;  // the reader decides
    }
    return d.size() >= need;
}

// Skips a chain of GIF data sub-blocks at `at`; false when the file ends inside it.
bool skipGifBlocks(const QByteArray& d, qint64& at) {
    for (;;) {
        if (at >= d.size()) return false;
        const qint64 length = byteAt(d, at);
        ++at;
        if (length == 0) return true;
        at += length;
    }
}

// The reader shows a GIF's first image: it is whole when its data blocks end in the file.
bool wholeGif(const QByteArray& d) {
    if (d.size() < 13) return false;
    const quint32 screen = byteAt(d, 10);
    qint64 at = 13 + ((screen & 0x80) ? 3 * (2 << (screen & 7)) : 0);
    while (at < d.size()) {
        switch (byteAt(d, at)) {
            case 0x21:  // an extension: its label, then its blocks
                at += 2;
                if (!skipGifBlocks(d, at)) return false;
                break;
            case 0x2C: {  // the image: its descriptor, colours, code size and data blocks
                if (at + 10 > d.size()) return false;
                const quint32 local = byteAt(d, at + 9);
                at += 10 + ((local & 0x80) ? 3 * (2 << (local & 7)) : 0) + 1;
                return skipGifBlocks(d, at);
            }
            default:  // the trailer, or no GIF block: no image came
                return false;
        }
    }
    return false;
}

// A JPEG is whole when its segments and scans run to the end-of-image marker.
bool wholeJpeg(const QByteArray& d) {
    qint64 at = 2;
    for (;;) {
        if (at + 2 > d.size() || byteAt(d, at) != 0xFF) return false;
        const quint32 marker = byteAt(d, at + 1);
        if (marker == 0xFF) {  // fill byte
            ++at;
            continue;
        }
        if (marker == 0xD9) return true;
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) {
            at += 2;
            continue;
        }
        if (at + 4 > d.size()) return false;
        at += 2 + big16(d, at + 2);
        if (at > d.size()) return false;
        if (marker != 0xDA) continue;
        // The coded data of a scan: it ends at the first marker that is neither a stuffed
        // 0xFF byte nor a restart.
        for (;; ++at) {
            if (at + 1 >= d.size()) return false;
            if (byteAt(d, at) != 0xFF) continue;
            const quint32 next = byteAt(d, at + 1);
            if (next != 0x00 && next != 0xFF && !(next >= 0xD0 && next <= 0xD7)) break;
        }
    }
}

}  // namespace

bool isWholePicture(const QByteArray& data) {
    if (starts(data, "BM")) return wholeBmp(data);
    if (starts(data, "GIF87a") || starts(data, "GIF89a")) return wholeGif(data);
    if (starts(data, "\xFF\xD8")) return wholeJpeg(data);
    return true;
}

}  // namespace tam
