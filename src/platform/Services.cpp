#include "platform/Services.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDateTime>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QStandardPaths>

#include <SDL.h>
#include <SDL_mixer.h>

namespace tam {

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
    if (!QFileInfo(path).isFile()) return false;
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
    if (checkFiles && !QFileInfo(path).isFile()) return false;
    played.push_back(path);
    return true;
}

std::optional<QImage> QtPictureLoader::load(const QString& path) {
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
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
