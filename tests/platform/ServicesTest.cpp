#include <gtest/gtest.h>

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QImageWriter>
#include <QTemporaryDir>

#include "platform/Services.h"
#include "support/FifoFeeder.h"

using namespace tam;

namespace {

// A 22050 Hz 16-bit mono WAV of `samples` samples whose header declares `declaredBytes` of
// sound (the true size when negative).
QByteArray wav(int samples, qint64 declaredBytes = -1) {
    const quint32 data = quint32(declaredBytes < 0 ? samples * 2 : declaredBytes);
    QByteArray b;
    const auto u32 = [&](quint32 v) {
        for (int i = 0; i < 4; ++i) b.append(char((v >> (8 * i)) & 0xFF));
    };
    const auto u16 = [&](quint16 v) {
        b.append(char(v & 0xFF));
        b.append(char(v >> 8));
    };
    b.append("RIFF");
    u32(36 + data);
    b.append("WAVEfmt ");
    u32(16);
    u16(1);
    u16(1);
    u32(22050);
    u32(44100);
    u16(2);
    u16(16);
    b.append("data");
    u32(data);
    for (int i = 0; i < samples; ++i) u16(quint16(i * 300));
    return b;
}

QByteArray bmp() {
    QImage image(40, 30, QImage::Format_RGB32);
    image.fill(Qt::red);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "BMP");
    return bytes;
}

// Writes `bytes` and, when `size` is larger, makes the file that long (the rest reads as
// zeros and takes no disk space).
QString writeFile(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes,
                  qint64 size = 0) {
    const QString path = dir.filePath(name);
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    if (size > bytes.size()) EXPECT_TRUE(f.resize(size));
    return path;
}

constexpr qint64 kMB = 1024 * 1024;

}  // namespace

// Far above any real one: the player and the picture reader would take it whole, on the
// window's thread. Such a file counts as one that cannot be opened.
TEST(ContentFiles, ARecordingOrPictureFarAboveAnyRealOneCountsAsMissing) {
    QTemporaryDir dir;
    const struct {
        const char* what;
        QString path;
        bool playable;
    } recordings[] = {
        {"a real recording", writeFile(dir, "Fine.wav", wav(2000)), true},
        {"one at the limit", writeFile(dir, "Limit.wav", wav(2000), kLargestContentFile), true},
        {"a header declaring 4 GB", writeFile(dir, "Huge.wav", wav(2000, 0xFFFFFFF0LL)), false},
        {"a header declaring 60 MB", writeFile(dir, "Big.wav", wav(2000, 60 * kMB)), false},
        {"a 60 MB file", writeFile(dir, "Long.wav", wav(2000), 60 * kMB), false},
    };
    SdlSoundPlayer sdl;
    RecordingSoundPlayer fake;
    fake.checkFiles = true;
    for (const auto& r : recordings) {
        SCOPED_TRACE(r.what);
        EXPECT_EQ(isPlayableRecording(r.path), r.playable);
        EXPECT_EQ(fake.play(r.path), r.playable);
        EXPECT_EQ(sdl.play(r.path), r.playable);
    }
    sdl.stop();

    QtPictureLoader loader;
    EXPECT_TRUE(loader.load(writeFile(dir, "Fine.bmp", bmp())).has_value());
    EXPECT_TRUE(loader.load(writeFile(dir, "Limit.bmp", bmp(), kLargestContentFile)).has_value());
    EXPECT_FALSE(loader.load(writeFile(dir, "Big.bmp", bmp(), 60 * kMB)).has_value());
}

// A named pipe (or a device) named like a picture or a recording would block its reader in
// the opening: only regular files are opened.
TEST(ContentFiles, OnlyRegularFilesAreOpened) {
    QTemporaryDir dir;
    test::FifoFeeder picture(dir.filePath(QStringLiteral("Background.bmp")), bmp());
    test::FifoFeeder recording(dir.filePath(QStringLiteral("Kitchen101.wav")), wav(2000));
    ASSERT_TRUE(picture.made() && recording.made());
    EXPECT_FALSE(QtPictureLoader().load(dir.filePath(QStringLiteral("Background.bmp"))));
    EXPECT_FALSE(picture.opened());
    EXPECT_FALSE(isPlayableRecording(dir.filePath(QStringLiteral("Kitchen101.wav"))));
    EXPECT_FALSE(SdlSoundPlayer().play(dir.filePath(QStringLiteral("Kitchen101.wav"))));
    EXPECT_FALSE(recording.opened());
    EXPECT_FALSE(QtPictureLoader().load(QStringLiteral("/dev/zero")));
    EXPECT_FALSE(isPlayableRecording(QStringLiteral("/dev/zero")));
}

namespace {

QByteArray readAll(const QString& path) {
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << path.toStdString();
    return f.readAll();
}

// Its rows stored from the top down, as a negative height says.
QByteArray topDown(QByteArray bmp) {
    const qint32 height = -qint32(uchar(bmp[22]) | uchar(bmp[23]) << 8);
    for (int i = 0; i < 4; ++i) bmp[22 + i] = char((quint32(height) >> (8 * i)) & 0xFF);
    return bmp;
}

QByteArray encoded(const QImage& image, const char* format, bool progressive = false) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    writer.setProgressiveScanWrite(progressive);
    EXPECT_TRUE(writer.write(image));
    return bytes;
}

}  // namespace

// Qt's readers draw what a cut file holds and report success: a scene cut in half would show
// its lower half under a black top. A picture that is not whole counts as missing.
TEST(ContentFiles, APictureThatDoesNotDecodeWholeCountsAsMissing) {
    const QString generated = QStringLiteral(TAMBERLIN_CONTENT_DIR "/Pictures/");
    QImage drawn(90, 70, QImage::Format_RGB32);
    drawn.fill(Qt::blue);
    const struct {
        const char* what;
        QByteArray bytes;
    } pictures[] = {
        {"a generated BMP scene", readAll(generated + QStringLiteral("Body/Background.bmp"))},
        {"a generated JPEG scene", readAll(generated + QStringLiteral("Kitchen/Background.jpg"))},
        {"a generated GIF page", readAll(generated + QStringLiteral("Polish1.gif"))},
        {"an indexed BMP", encoded(drawn.convertToFormat(QImage::Format_Indexed8), "bmp")},
        {"a one-bit BMP", encoded(drawn.convertToFormat(QImage::Format_Mono), "bmp")},
        {"a top-down BMP", topDown(encoded(drawn, "bmp"))},
        {"a progressive JPEG", encoded(drawn, "jpg", true)},
    };
    QTemporaryDir dir;
    QtPictureLoader loader;
    int n = 0;
    for (const auto& p : pictures) {
        SCOPED_TRACE(p.what);
        ASSERT_GT(p.bytes.size(), 100);
        const QByteArray& b = p.bytes;
        const struct {
            const char* how;
            QByteArray bytes;
            bool loads;
        } copies[] = {
            {"whole", b, true},
            {"with bytes after its end", b + QByteArray(64, '\0'), true},
            {"cut in half", b.left(b.size() / 2), false},
            {"short of its last two bytes", b.left(b.size() - 2), false},
            {"cut after its header", b.left(60), false},
        };
        for (const auto& c : copies) {
            const QString path = writeFile(dir, QStringLiteral("p%1").arg(n++), c.bytes);
            EXPECT_EQ(loader.load(path).has_value(), c.loads) << c.how;
        }
    }
}
