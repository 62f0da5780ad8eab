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

void put32(QByteArray& b, quint32 v) {
    for (int i = 0; i < 4; ++i) b.append(char((v >> (8 * i)) & 0xFF));
}
void put16(QByteArray& b, quint16 v) {
    b.append(char(v & 0xFF));
    b.append(char(v >> 8));
}

// The RIFF INFO chunk our recordings carry, naming their voice.
QByteArray infoChunk() {
    QByteArray b("LIST");
    put32(b, 4 + 8 + 6);
    b.append("INFOISFT");
    put32(b, 6);
    b.append("voice", 6);
    return b;
}

// A 16-bit WAV of `frames` frames; `declaredBytes` is what its header declares of sound (the
// true size when negative); an INFO chunk before or after the sound where asked.
struct Wave {
    int frames = 2000;
    int rate = 22050;
    int channels = 1;
    qint64 declaredBytes = -1;
    bool infoBefore = false;
    bool infoAfter = false;
};

QByteArray wav(const Wave& w) {
    const int frameBytes = 2 * w.channels;
    const quint32 data = quint32(w.declaredBytes < 0 ? w.frames * frameBytes : w.declaredBytes);
    QByteArray body("WAVEfmt ");
    put32(body, 16);
    put16(body, 1);
    put16(body, quint16(w.channels));
    put32(body, quint32(w.rate));
    put32(body, quint32(w.rate * frameBytes));
    put16(body, quint16(frameBytes));
    put16(body, 16);
    if (w.infoBefore) body.append(infoChunk());
    body.append("data");
    put32(body, data);
    for (int i = 0; i < w.frames * w.channels; ++i) put16(body, quint16(i * 300));
    if (w.infoAfter) body.append(infoChunk());
    QByteArray b("RIFF");
    put32(b, quint32(body.size()) + (data - quint32(w.frames * frameBytes)));
    return b + body;
}

// A 22050 Hz 16-bit mono WAV of `samples` samples whose header declares `declaredBytes` of
// sound (the true size when negative).
QByteArray wav(int samples, qint64 declaredBytes = -1) {
    return wav(Wave{.frames = samples, .declaredBytes = declaredBytes});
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
    if (size > bytes.size()) {
        EXPECT_TRUE(f.resize(size));
    }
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

// A recording cut short (to its header, or inside its sound) or without samples plays as a
// missing one does: the learner hears the alert sound instead of silence, and the sentences
// page waits its floor. Our recordings' INFO chunk, before or after the sound, is no fault.
TEST(ContentFiles, ARecordingCutShortOrWithoutSamplesCountsAsMissing) {
    QTemporaryDir dir;
    const QByteArray whole = wav(Wave{.infoBefore = true});
    const struct {
        const char* what;
        QByteArray bytes;
        bool playable;
    } recordings[] = {
        {"a real recording", wav(2000), true},
        {"with its INFO chunk before the sound", whole, true},
        {"with its INFO chunk after the sound", wav(Wave{.infoAfter = true}), true},
        {"one sample", wav(1), true},
        {"cut to its 44-byte header", wav(2000).left(44), false},
        {"cut to its header, INFO chunk and all", whole.left(whole.indexOf("data") + 8), false},
        {"cut inside its sound", whole.left(whole.size() / 2), false},
        {"a header declaring no samples", wav(0), false},
        {"a header declaring one byte of 16-bit sound", wav(Wave{.frames = 0, .declaredBytes = 1}),
         false},
        {"no sound chunk", wav(2000).left(36), false},
        {"no format chunk", QByteArray("RIFF\x0C\0\0\0WAVEdata\0\0\0\0", 20), false},
        {"not a WAV file", QByteArray("just some text, not a recording"), false},
        {"an empty file", QByteArray(), false},
    };
    SdlSoundPlayer sdl;
    ASSERT_TRUE(sdl.deviceOpen());
    RecordingSoundPlayer fake;
    fake.checkFiles = true;
    int n = 0;
    for (const auto& r : recordings) {
        SCOPED_TRACE(r.what);
        const QString path = writeFile(dir, QStringLiteral("R%1.wav").arg(n++), r.bytes);
        EXPECT_EQ(isPlayableRecording(path), r.playable);
        EXPECT_EQ(fake.play(path), r.playable);
        EXPECT_EQ(sdl.play(path), r.playable);
    }
    sdl.stop();
}

// The device takes 22050 Hz 16-bit mono; a new sound replaces whatever was still queued, and
// a recording in another format is converted to that rate first.
TEST(SdlSoundPlayer, ANewSoundReplacesTheOneStillPlayingAndOtherFormatsAreConverted) {
    QTemporaryDir dir;
    const QString twoSeconds =
        writeFile(dir, "Long.wav", wav(Wave{.frames = 44100, .infoAfter = true}));
    const QString tenth =
        writeFile(dir, "Short.wav", wav(Wave{.frames = 2205, .infoBefore = true}));
    const QString cdStereo =
        writeFile(dir, "Cd.wav", wav(Wave{.frames = 44100, .rate = 44100, .channels = 2}));
    SdlSoundPlayer player;
    ASSERT_TRUE(player.deviceOpen());

    ASSERT_TRUE(player.play(twoSeconds));
    EXPECT_GT(player.queuedBytes(), 44100u);  // well over a second still to come
    EXPECT_LE(player.queuedBytes(), 88200u);
    ASSERT_TRUE(player.play(tenth));
    EXPECT_LE(player.queuedBytes(), 4410u);  // the long one is cut
    ASSERT_TRUE(player.play(cdStereo));
    EXPECT_GT(player.queuedBytes(), 22050u);  // one second at the device's rate, mono
    EXPECT_LE(player.queuedBytes(), 44100u + 64u);
    player.stop();
    EXPECT_EQ(player.queuedBytes(), 0u);

    // A recording that cannot be played leaves the running one to the caller, which cuts it
    // with the alert sound.
    ASSERT_TRUE(player.play(twoSeconds));
    EXPECT_FALSE(player.play(dir.filePath(QStringLiteral("NoSuch.wav"))));
}

// Without a sound device the program goes on silently: a playable recording is reported as
// played, a missing or broken one still as missing, so that the alert rule stays the same.
TEST(SdlSoundPlayer, WithoutASoundDeviceItStaysSilentAndStillRefusesBrokenFiles) {
    QTemporaryDir dir;
    const QString fine = writeFile(dir, "Fine.wav", wav(2000));
    const QString cut = writeFile(dir, "Cut.wav", wav(2000).left(44));
    const QByteArray driver = qgetenv("SDL_AUDIODRIVER");
    qputenv("SDL_AUDIODRIVER", "no-such-driver");
    {
        SdlSoundPlayer player;
        EXPECT_FALSE(player.deviceOpen());
        EXPECT_TRUE(player.play(fine));
        EXPECT_FALSE(player.play(cut));
        EXPECT_FALSE(player.play(dir.filePath(QStringLiteral("NoSuch.wav"))));
        player.stop();
        EXPECT_EQ(player.queuedBytes(), 0u);
    }
    qputenv("SDL_AUDIODRIVER", driver);
    EXPECT_TRUE(SdlSoundPlayer().deviceOpen());
}
