#include "content/GifWriter.h"

#include <QPainter>
#include <unordered_map>
#include <vector>

namespace tam::content {

namespace {

// Packs variable-width codes least significant bit first, as GIF wants.
class BitPacker {
  public:
    void put(int code, int width) {
        buffer_ |= uint32_t(code) << bits_;
        bits_ += width;
        while (bits_ >= 8) {
            bytes_.push_back(uint8_t(buffer_ & 0xff));
            buffer_ >>= 8;
            bits_ -= 8;
        }
    }
    std::vector<uint8_t> finish() {
        if (bits_ > 0) bytes_.push_back(uint8_t(buffer_ & 0xff));
        bits_ = 0;
        buffer_ = 0;
        return std::move(bytes_);
    }

  private:
    std::vector<uint8_t> bytes_;
    uint32_t buffer_ = 0;
    int bits_ = 0;
};

std::vector<uint8_t> lzw(const std::vector<uint8_t>& pixels, int minCodeSize) {
    const int clear = 1 << minCodeSize;
    const int end = clear + 1;
    BitPacker out;
    std::unordered_map<uint32_t, int> table;  // (prefix code << 8 | next index) -> code
    int next = end + 1;
    int width = minCodeSize + 1;
    out.put(clear, width);
    if (pixels.empty()) {
        out.put(end, width);
        return out.finish();
    }
    int prefix = pixels[0];
    for (size_t i = 1; i < pixels.size(); ++i) {
        const uint32_t key = (uint32_t(prefix) << 8) | pixels[i];
        const auto found = table.find(key);
        if (found != table.end()) {
            prefix = found->second;
            continue;
        }
        out.put(prefix, width);
        if (next < 4096) {
            // The decoder widens its codes once the table reaches the next power of two.
            if (next == (1 << width) && width < 12) ++width;
            table.emplace(key, next++);
        } else {
            out.put(clear, width);
            table.clear();
            next = end + 1;
            width = minCodeSize + 1;
        }
        prefix = pixels[i];
    }
    out.put(prefix, width);
    // The decoder adds one more entry on reading that last code, and may widen before "end".
    if (next == (1 << width) && width < 12) ++width;
    out.put(end, width);
    return out.finish();
}

void put16(QByteArray& b, int v) {
    b.append(char(v & 0xff));
    b.append(char((v >> 8) & 0xff));
}

}  // namespace

QByteArray GifWriter::encode(const QImage& source) {
    if (source.isNull()) return {};
    QImage flat(source.size(), QImage::Format_RGB32);
    flat.fill(Qt::white);
    {
        QPainter p(&flat);
        p.drawImage(0, 0, source);
    }
    const QImage indexed = flat.convertToFormat(QImage::Format_Indexed8, Qt::DiffuseDither);
    QList<QRgb> palette = indexed.colorTable();
    int depth = 1;  // the palette holds 2^depth entries
    while ((1 << depth) < palette.size()) ++depth;
    while (palette.size() < (1 << depth)) palette.append(qRgb(0, 0, 0));

    const int w = indexed.width();
    const int h = indexed.height();
    std::vector<uint8_t> pixels;
    pixels.reserve(size_t(w) * h);
    for (int y = 0; y < h; ++y) {
        const uchar* line = indexed.constScanLine(y);
        pixels.insert(pixels.end(), line, line + w);
    }
    const int minCodeSize = std::max(2, depth);

    QByteArray b("GIF89a");
    put16(b, w);
    put16(b, h);
    b.append(char(0x80 | ((depth - 1) << 4) | (depth - 1)));  // global palette, its size
    b.append(char(0));                                        // background colour index
    b.append(char(0));                                        // square pixels
    for (QRgb c : palette) {
        b.append(char(qRed(c)));
        b.append(char(qGreen(c)));
        b.append(char(qBlue(c)));
    }
    b.append(',');
    put16(b, 0);
    put16(b, 0);
    put16(b, w);
    put16(b, h);
    b.append(char(0));  // no local palette, not interlaced
    b.append(char(minCodeSize));
    const std::vector<uint8_t> data = lzw(pixels, minCodeSize);
    for (size_t at = 0; at < data.size(); at += 255) {
        const size_t n = std::min<size_t>(255, data.size() - at);
        b.append(char(n));
        b.append(reinterpret_cast<const char*>(data.data() + at), qsizetype(n));
    }
    b.append(char(0));  // end of the image data
    b.append(';');
    return b;
}

}  // namespace tam::content
