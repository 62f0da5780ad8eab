/*
 * Encodes a drawing by the ending of its file name, passing GIFs to GifWriter and flattening the
 * rest onto white for Qt's image writer.
 */
#include "content/PictureFile.h"

#include <QBuffer>
#include <QImageWriter>
#include <QPainter>

#include "content/GifWriter.h"

namespace tam::content {

QByteArray PictureFile::encode(const QImage& image, const QString& name, QString* error) {
    if (image.isNull()) {
        *error = QStringLiteral("the drawing gave no picture");
        return {};
    }
    const QString lower = name.toLower();
    // GifWriter flattens the image itself and gives no reason on failure, so `error` stays unset.
    if (lower.endsWith(QLatin1String(".gif"))) return GifWriter::encode(image);

    QImage flat(image.size(), QImage::Format_RGB32);
    flat.fill(Qt::white);
    {
        // The block ends the painter before `flat` is read.
        QPainter p(&flat);
        p.drawImage(0, 0, image);
    }
    // Names with other endings are written as JPEG.
    const bool bmp = lower.endsWith(QLatin1String(".bmp"));
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, bmp ? QByteArrayLiteral("bmp") : QByteArrayLiteral("jpg"));
    if (!bmp) writer.setQuality(90);
    if (!writer.write(flat)) {
        *error = QStringLiteral("the picture could not be encoded: ") + writer.errorString();
        return {};
    }
    return data;
}

}  // namespace tam::content
