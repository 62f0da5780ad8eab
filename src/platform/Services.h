#pragma once

#include <QImage>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <cstdint>
#include <optional>
#include <random>
#include <thread>

namespace tam {

// The largest recording or picture the program opens, far above any real one (a scene
// picture is under 2 MB, the longest recording under 1 MB). The player and the picture reader
// take a file whole on the window's thread, so a larger one counts as one that cannot be
// opened (a missing recording sounds the alert, a missing scene stays grey).
constexpr qint64 kLargestContentFile = 50LL * 1024 * 1024;

// A recording the player may load: a RIFF WAVE file of at most kLargestContentFile whose
// chunks each declare no more than that, with its format and at least one sample, and whose
// sound is all there (a file cut short, or cut to its header, counts as missing).
bool isPlayableRecording(const QString& path);

// Plays a WAV file asynchronously; a new sound cuts the one playing.
class SoundPlayer {
public:
    virtual ~SoundPlayer() = default;
    // `path` is a native path. Returns false when the file does not exist or cannot be
    // played; the caller decides what the learner hears instead.
    virtual bool play(const QString& path) = 0;
    virtual void stop() = 0;
};

// Sound through SDL2's own WAV reader and its audio queue: a sound is read whole, converted to
// the device's format and queued in place of whatever was still queued. With no sound device
// it stays silent and reports nothing.
class SdlSoundPlayer final : public SoundPlayer {
public:
    // Starts opening the device on a thread of its own (the sound system's start costs a few
    // milliseconds that the first window need not wait for); the first call waits for it.
    SdlSoundPlayer();
    ~SdlSoundPlayer() override;
    SdlSoundPlayer(const SdlSoundPlayer&) = delete;
    SdlSoundPlayer& operator=(const SdlSoundPlayer&) = delete;
    bool play(const QString& path) override;
    void stop() override;
    bool deviceOpen();
    // The bytes of sound queued and not yet taken by the device, in its format (22050 Hz,
    // 16-bit, mono).
    quint32 queuedBytes();

private:
    // The device, once the opening is over.
    quint32 device();
    std::thread opening_;
    quint32 device_ = 0;  // SDL_AudioDeviceID; 0 without a device
};

// Records what would have been played (tests).
class RecordingSoundPlayer final : public SoundPlayer {
public:
    bool play(const QString& path) override;
    void stop() override { ++stops; }
    // When set, a path whose file does not exist fails as with the real player.
    bool checkFiles = false;
    QStringList played;
    int stops = 0;
    QString last() const { return played.isEmpty() ? QString() : played.back(); }
};

class PictureLoader {
public:
    virtual ~PictureLoader() = default;
    // Loads a BMP, JPEG or GIF picture from a native path; nothing when it cannot (also for
    // anything but a regular file of at most kLargestContentFile, and for a file cut short,
    // which would show only part of its picture).
    virtual std::optional<QImage> load(const QString& path) = 0;
};

class QtPictureLoader final : public PictureLoader {
public:
    std::optional<QImage> load(const QString& path) override;
};

// Where the program lives and where its settings file goes.
class Folders {
public:
    virtual ~Folders() = default;
    virtual QString programFolder() const = 0;
    // The folder that stands for the Windows folder: the user's configuration folder.
    virtual QString windowsFolder() const = 0;
};

class SystemFolders final : public Folders {
public:
    QString programFolder() const override;
    QString windowsFolder() const override;
};

class FixedFolders final : public Folders {
public:
    FixedFolders(QString program, QString windows)
        : program_(std::move(program)), windows_(std::move(windows)) {}
    QString programFolder() const override { return program_; }
    QString windowsFolder() const override { return windows_; }

private:
    QString program_, windows_;
};

// Values in [0, 1); reseeded at the start of each game.
class Random {
public:
    virtual ~Random() = default;
    virtual double next() = 0;
    virtual void reseed() = 0;
};

class ClockRandom final : public Random {
public:
    ClockRandom();
    double next() override;
    void reseed() override;

private:
    std::mt19937 engine_;
};

// Fixed sequence from a seed; reseed() restarts nothing, so games differ within a test.
class SeededRandom final : public Random {
public:
    explicit SeededRandom(std::uint32_t seed = 12345) : engine_(seed) {}
    double next() override;
    void reseed() override { ++reseeds; }
    int reseeds = 0;

private:
    std::mt19937 engine_;
};

// The system's alert sound.
class Beep {
public:
    virtual ~Beep() = default;
    virtual void beep() = 0;
};

class SystemBeep final : public Beep {
public:
    void beep() override;
};

class CountingBeep final : public Beep {
public:
    void beep() override { ++count; }
    int count = 0;
};

// Opens a web page with the desktop's handler.
class WebOpener {
public:
    virtual ~WebOpener() = default;
    virtual bool open(const QUrl& url) = 0;
};

class DesktopWebOpener final : public WebOpener {
public:
    bool open(const QUrl& url) override;
};

class RecordingWebOpener final : public WebOpener {
public:
    bool open(const QUrl& url) override {
        opened.push_back(url);
        return true;
    }
    QList<QUrl> opened;
};

}  // namespace tam
