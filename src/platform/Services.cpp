#include "platform/Services.h"
#include "platform/WholePicture.h"

#include <QApplication>
#include <QBuffer>
#include <QCoreApplication>
#include <QDateTime>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QStandardPaths>

#include <cstring>

#include <SDL.h>
#include <SDL_mixer.h>

namespace tam {

namespace {

quint32 little32(const char* p) {
    return quint32(uchar(p[0])) | quint32(uchar(p[1])) << 8 | quint32(uchar(p[2])) << 16 |
           quint32(uchar(p[3])) << 24;
}

// Whether the RIFF header and the chunk headers up to the sound's own ("data", where the
// player stops looking) declare at most `limit` bytes. Other formats are left to the player.
bool riffDeclaresAtMost(QFile& f, qint64 limit) {
    char header[12];
    if (f.read(header, 12) != 12 || std::memcmp(header, "RIFF", 4) != 0) return true;
    if (little32(header + 4) > limit) return false;
    qint64 at = 12;
    for (int chunks = 0; chunks < 64 && at + 8 <= f.size(); ++chunks) {
        char chunk[8];
        if (!f.seek(at) || f.read(chunk, 8) != 8) break;
        const qint64 length = little32(chunk + 4);
        if (length > limit) return false;
        if (std::memcmp(chunk, "data", 4) == 0) break;
        at += 8 + length + (length & 1);
    }
    return true;
}

}  // namespace

bool isPlayableRecording(const QString& path) {
    const QFileInfo info(path);
    if (!info.isFile() || info.size() > kLargestContentFile) return false;
    QFile f(path);
    return f.open(QIODevice::ReadOnly) && riffDeclaresAtMost(f, kLargestContentFile);
}

SdlSoundPlayer::SdlSoundPlayer() {
    // Qt owns the process's signals.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_Init(SDL_INIT_AUDIO) != 0) return;
    // A small buffer keeps the start of a sound close to the call.
    if (Mix_OpenAudio(22050, AUDIO_S16SYS, 1, 512) != 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    Mix_AllocateChannels(1);
    open_ = true;
}

SdlSoundPlayer::~SdlSoundPlayer() {
    if (!open_) return;
    Mix_HaltChannel(-1);
    if (chunk_) Mix_FreeChunk(static_cast<Mix_Chunk*>(chunk_));
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlSoundPlayer::play(const QString& path) {
    if (!isPlayableRecording(path)) return false;
    if (!open_) return true;  // no device: silence, and no error
    Mix_HaltChannel(-1);
    if (chunk_) {
        Mix_FreeChunk(static_cast<Mix_Chunk*>(chunk_));
        chunk_ = nullptr;
    }
    Mix_Chunk* c = Mix_LoadWAV(QFile::encodeName(path).constData());
    if (!c) return false;
    chunk_ = c;
    Mix_PlayChannel(0, c, 0);
    return true;
}

void SdlSoundPlayer::stop() {
    if (open_) Mix_HaltChannel(-1);
}

bool RecordingSoundPlayer::play(const QString& path) {
    if (checkFiles && !isPlayableRecording(path)) return false;
    played.push_back(path);
    return true;
}

std::optional<QImage> QtPictureLoader::load(const QString& path) {
    // Only a regular file: opening a named pipe or a device could block for ever.
    const QFileInfo info(path);
    if (!info.isFile() || info.size() > kLargestContentFile) return std::nullopt;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    QByteArray data = file.read(kLargestContentFile + 1);
    if (data.size() > kLargestContentFile) return std::nullopt;
    // A cut file counts as missing: the reader would show only the part it holds.
    if (!isWholePicture(data)) return std::nullopt;
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setDecideFormatFromContent(true);
    // Nor does a header that declares a picture far above any real one get its memory.
    reader.setAllocationLimit(int(kLargestContentFile / (1024 * 1024)));
    QImage img = reader.read();
    if (img.isNull()) return std::nullopt;
    return img;
}

QString SystemFolders::programFolder() const { return QCoreApplication::applicationDirPath(); }

QString SystemFolders::windowsFolder() const {
    QString dir = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
    if (dir.isEmpty()) dir = QDir::homePath() + QStringLiteral("/.config/tamberlin");
    return dir;
}

ClockRandom::ClockRandom() { reseed(); }
double ClockRandom::next() { return std::uniform_real_distribution<double>(0.0, 1.0)(engine_); }
void ClockRandom::reseed() {
    engine_.seed(static_cast<std::uint32_t>(QDateTime::currentMSecsSinceEpoch()));
}

double SeededRandom::next() {
    return std::uniform_real_distribution<double>(0.0, 1.0)(engine_);
}

void SystemBeep::beep() { QApplication::beep(); }

bool DesktopWebOpener::open(const QUrl& url) { return QDesktopServices::openUrl(url); }

}  // namespace tam
