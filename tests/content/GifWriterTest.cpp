/*
 * Encodes images with GifWriter and decodes them with Qt's reader, so the two must agree on the
 * format. Images of up to 256 colours must come back exactly; an image with more is checked for
 * its size and for how its transparent part looks.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "content/GifWriter.h"
#include "support/QtPrinters.h"

using namespace tam::content;

namespace {

// The same seed gives the same image on every run. Blue is the colour number itself, so up to 256
// numbers give distinct colours; number 2 is (74, 22, 2).
QImage withColours(int width, int height, int colours, unsigned seed) {
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            seed = seed * 1103515245u + 12345u;
            const int c = int((seed >> 16) % unsigned(colours));
            image.setPixel(x, y, qRgb((c * 37) & 0xff, (c * 11) & 0xff, c & 0xff));
        }
    }
    return image;
}

}  // namespace

// Qt's own GIF reader must give back exactly the pixels written.
TEST(GifWriter, QtReadsBackEveryPixel) {
    struct Case {
        const char* what;
        QImage image;
    };
    QImage one(3, 3, QImage::Format_RGB32);
    one.fill(qRgb(10, 20, 30));
    QImage text(300, 80, QImage::Format_RGB32);
    text.fill(Qt::white);
    {
        QPainter p(&text);
        p.setPen(Qt::darkBlue);
        p.drawText(text.rect(), Qt::AlignCenter, QStringLiteral("Łódź, źdźbło"));
    }
    const Case cases[] = {
        {"one colour", one},
        {"two colours", withColours(17, 9, 2, 1)},
        {"five colours", withColours(64, 64, 5, 2)},
        {"256 colours, the code table filled and cleared many times",
         withColours(400, 300, 256, 3)},
        {"anti-aliased text", text},
    };
    for (const Case& k : cases) {
        const QByteArray gif = GifWriter::encode(k.image);
        const QImage back = QImage::fromData(gif, "GIF").convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(back.size(), k.image.size()) << k.what;
        // Counted and reported once, as the largest image has 120000 pixels.
        int wrong = 0;
        for (int y = 0; y < back.height(); ++y)
            for (int x = 0; x < back.width(); ++x) wrong += back.pixel(x, y) != k.image.pixel(x, y);
        EXPECT_EQ(wrong, 0) << k.what;
    }
}

TEST(GifWriter, ManyColoursAreReducedAndTransparencyFlattened) {
    // The opaque upper half alone has 256 * 32 = 8192 colours, far above the 256 a GIF palette
    // holds.
    QImage gradient(256, 64, QImage::Format_ARGB32);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 256; ++x)
            gradient.setPixel(x, y, qRgba(x, y * 4, 255 - x, y < 32 ? 255 : 0));
    const QImage back = QImage::fromData(GifWriter::encode(gradient), "GIF");
    ASSERT_EQ(back.size(), gradient.size());
    // Row 60 lies in the transparent half, which must come out white.
    EXPECT_EQ(back.pixel(10, 60) | 0xff000000u, qRgb(255, 255, 255));
    EXPECT_TRUE(GifWriter::encode(QImage()).isEmpty());
}
