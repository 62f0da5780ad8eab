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

#include <algorithm>
#include <cstring>
#include <memory>
#include <type_traits>
#include <vector>

#include <dlfcn.h>

#include <SDL.h>

namespace tam {

namespace {

quint32 little32(const char* p) {
    return quint32(uchar(p[0])) | quint32(uchar(p[1])) << 8 | quint32(uchar(p[2])) << 16 |
           quint32(uchar(p[3])) << 24;
}

// Whether a RIFF WAVE file holds its format and its sound whole, walking its chunks up to the
// sound ("data", where the player stops looking): no chunk may declare more than `limit`
// bytes, and the sound must hold at least one sample and end inside the file.
bool isWholeWave(QFile& f, qint64 limit) {
    char header[12];
    if (f.read(header, 12) != 12 || std::memcmp(header, "RIFF", 4) != 0 ||
        std::memcmp(header + 8, "WAVE", 4) != 0 || little32(header + 4) > limit)
        return false;
    const qint64 size = f.size();
    qint64 frameBytes = 0;  // from the format chunk; 0 until it has been seen
    qint64 at = 12;
    for (int chunks = 0; chunks < 64 && at + 8 <= size; ++chunks) {
        char chunk[8];
        if (!f.seek(at) || f.read(chunk, 8) != 8) return false;
        const qint64 length = little32(chunk + 4);
        if (length > limit) return false;
        if (std::memcmp(chunk, "fmt ", 4) == 0) {
            char format[16];
            if (length < 16 || f.read(format, 16) != 16) return false;
            frameBytes = std::max<qint64>(1, quint16(uchar(format[12]) | uchar(format[13]) << 8));
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            return frameBytes > 0 && length >= frameBytes && at + 8 + length <= size;
        }
        at += 8 + length + (length & 1);
    }
    return false;
}

// What the device is opened for: the format the recordings are made in. SDL converts to
// whatever the hardware takes.
constexpr int kDeviceRate = 22050;
constexpr SDL_AudioFormat kDeviceFormat = AUDIO_S16SYS;
constexpr Uint8 kDeviceChannels = 1;

// SDL, loaded on the sound thread rather than before main(): the system's SDL2 links the
// libraries of every display and sound system it supports (X11, Wayland, PulseAudio with its
// sound-file codecs, ...), of which the program uses none but the sound device.
struct Sdl {
    decltype(&SDL_SetHint) SetHint = nullptr;
    decltype(&SDL_Init) Init = nullptr;
    decltype(&SDL_QuitSubSystem) QuitSubSystem = nullptr;
    decltype(&SDL_OpenAudioDevice) OpenAudioDevice = nullptr;
    decltype(&SDL_PauseAudioDevice) PauseAudioDevice = nullptr;
    decltype(&SDL_CloseAudioDevice) CloseAudioDevice = nullptr;
    decltype(&SDL_RWFromFile) RWFromFile = nullptr;
    decltype(&SDL_LoadWAV_RW) LoadWAV_RW = nullptr;
    decltype(&SDL_FreeWAV) FreeWAV = nullptr;
    decltype(&SDL_BuildAudioCVT) BuildAudioCVT = nullptr;
    decltype(&SDL_ConvertAudio) ConvertAudio = nullptr;
    decltype(&SDL_ClearQueuedAudio) ClearQueuedAudio = nullptr;
    decltype(&SDL_QueueAudio) QueueAudio = nullptr;
    decltype(&SDL_GetQueuedAudioSize) GetQueuedAudioSize = nullptr;
    bool loaded = false;
};

// Loaded once and kept for the rest of the run; not loaded, the program stays silent.
const Sdl& sdl() {
    static const Sdl api = [] {
        Sdl a;
        void* lib = dlopen(TAMBERLIN_SDL_LIBRARY, RTLD_NOW | RTLD_LOCAL);
        if (!lib) return a;
        bool all = true;
        const auto get = [&](auto& fn, const char* name) {
            fn = reinterpret_cast<std::remove_reference_t<decltype(fn)>>(dlsym(lib, name));
            all = all && fn;
        };
        get(a.SetHint, "SDL_SetHint");
        get(a.Init, "SDL_Init");
        get(a.QuitSubSystem, "SDL_QuitSubSystem");
        get(a.OpenAudioDevice, "SDL_OpenAudioDevice");
        get(a.PauseAudioDevice, "SDL_PauseAudioDevice");
        get(a.CloseAudioDevice, "SDL_CloseAudioDevice");
        get(a.RWFromFile, "SDL_RWFromFile");
        get(a.LoadWAV_RW, "SDL_LoadWAV_RW");
        get(a.FreeWAV, "SDL_FreeWAV");
        get(a.BuildAudioCVT, "SDL_BuildAudioCVT");
        get(a.ConvertAudio, "SDL_ConvertAudio");
        get(a.ClearQueuedAudio, "SDL_ClearQueuedAudio");
        get(a.QueueAudio, "SDL_QueueAudio");
        get(a.GetQueuedAudioSize, "SDL_GetQueuedAudioSize");
        a.loaded = all;
        return a;
    }();
    return api;
}

}  // namespace

bool isPlayableRecording(const QString& path) {
    const QFileInfo info(path);
    if (!info.isFile() || info.size() > kLargestContentFile) return false;
    QFile f(path);
    return f.open(QIODevice::ReadOnly) && isWholeWave(f, kLargestContentFile);
}

SdlSoundPlayer::SdlSoundPlayer() {
    opening_ = std::thread([this] {
        const Sdl& api = sdl();
        if (!api.loaded) return;
        // Qt owns the process's signals.
        api.SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        if (api.Init(SDL_INIT_AUDIO) != 0) return;
        SDL_AudioSpec want{};
        want.freq = kDeviceRate;
        want.format = kDeviceFormat;
        want.channels = kDeviceChannels;
        want.samples = 512;       // a small buffer keeps the start of a sound close to the call
        want.callback = nullptr;  // sound is queued
        const SDL_AudioDeviceID id = api.OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
        if (id == 0) {
            api.QuitSubSystem(SDL_INIT_AUDIO);
            return;
        }
        api.PauseAudioDevice(id, 0);
        device_ = id;
    });
}

SdlSoundPlayer::~SdlSoundPlayer() {
    if (device() == 0) return;
    sdl().CloseAudioDevice(device_);
    sdl().QuitSubSystem(SDL_INIT_AUDIO);
}

quint32 SdlSoundPlayer::device() {
    if (opening_.joinable()) opening_.join();
    return device_;
}

bool SdlSoundPlayer::deviceOpen() { return device() != 0; }

bool SdlSoundPlayer::play(const QString& path) {
    if (!isPlayableRecording(path)) return false;
    const SDL_AudioDeviceID id = device();
    if (id == 0) return true;  // no device: silence, and no error
    const Sdl& api = sdl();
    SDL_AudioSpec spec{};
    Uint8* samples = nullptr;
    Uint32 length = 0;
    if (!api.LoadWAV_RW(api.RWFromFile(QFile::encodeName(path).constData(), "rb"), 1, &spec,
                        &samples, &length))
        return false;
    const std::unique_ptr<Uint8, void (*)(Uint8*)> loaded(samples, api.FreeWAV);
    SDL_AudioCVT cvt;
    const int conversion = api.BuildAudioCVT(&cvt, spec.format, spec.channels, spec.freq,
                                             kDeviceFormat, kDeviceChannels, kDeviceRate);
    if (conversion < 0) return false;
    std::vector<Uint8> converted;
    if (conversion == 1) {
        converted.resize(size_t(length) * size_t(cvt.len_mult));
        std::memcpy(converted.data(), samples, length);
        cvt.buf = converted.data();
        cvt.len = int(length);
        if (api.ConvertAudio(&cvt) != 0) return false;
        samples = converted.data();
        length = Uint32(cvt.len_cvt);
    }
    api.ClearQueuedAudio(id);
    return api.QueueAudio(id, samples, length) == 0;
}

void SdlSoundPlayer::stop() {
    if (const SDL_AudioDeviceID id = device()) sdl().ClearQueuedAudio(id);
}

quint32 SdlSoundPlayer::queuedBytes() {
    const SDL_AudioDeviceID id = device();
    return id == 0 ? 0 : sdl().GetQueuedAudioSize(id);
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
