/*
 * Turns an image into the bytes of a one-frame GIF in memory. The image is flattened onto white
 * and reduced to an indexed palette by Qt, then giflib writes it line by line through a callback
 * that appends to a byte array. A failure at any step gives an empty result.
 */
#include "content/GifWriter.h"

#include <gif_lib.h>

#include <QPainter>
#include <vector>

namespace tam::content {

namespace {

// giflib's output callback. UserData is the byte array given to EGifOpen, and returning `count`
// tells giflib that everything was taken.
int append(GifFileType* gif, const GifByteType* bytes, int count) {
    static_cast<QByteArray*>(gif->UserData)->append(reinterpret_cast<const char*>(bytes), count);
    return count;
}

// The frame written by giflib; false when it gave up part way.
bool writeGif(const QImage& indexed, ColorMapObject* palette, int depth, QByteArray& out) {
    int error = 0;
    GifFileType* gif = EGifOpen(&out, append, &error);
    if (!gif) return false;
    EGifSetGifVersion(gif, true);
    const int w = indexed.width();
    const int h = indexed.height();
    bool ok = EGifPutScreenDesc(gif, w, h, depth, 0, palette) == GIF_OK &&
              EGifPutImageDesc(gif, 0, 0, w, h, false, nullptr) == GIF_OK;
    // giflib masks the line it is given in place, so it gets a copy of each.
    std::vector<GifPixelType> line(static_cast<size_t>(w));
    for (int y = 0; ok && y < h; ++y) {
        const uchar* from = indexed.constScanLine(y);
        line.assign(from, from + w);
        ok = EGifPutLine(gif, line.data(), w) == GIF_OK;
    }
    // Closing comes first in the condition because it must run after a failed line too: it frees
    // `gif`, and on success it writes the end of the file.
    return EGifCloseFile(gif, &error) == GIF_OK && ok;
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
    const QList<QRgb> table = indexed.colorTable();
    // Five colours give depth 3 and eight entries. GifMakeMapObject accepts only a power of two,
    // so the entries beyond Qt's table stay black.
    int depth = 1;  // the palette holds 2^depth entries
    while ((1 << depth) < table.size()) ++depth;
    std::vector<GifColorType> colours(size_t(1) << depth, GifColorType{0, 0, 0});
    for (qsizetype i = 0; i < table.size(); ++i)
        colours[size_t(i)] = {GifByteType(qRed(table[i])), GifByteType(qGreen(table[i])),
                              GifByteType(qBlue(table[i]))};
    ColorMapObject* palette = GifMakeMapObject(int(colours.size()), colours.data());
    if (!palette) return {};
    QByteArray out;
    const bool ok = writeGif(indexed, palette, depth, out);
    // writeGif does not take over the palette, so it is freed here whether or not the writing
    // succeeded.
    GifFreeMapObject(palette);
    return ok ? out : QByteArray();
}

}  // namespace tam::content
