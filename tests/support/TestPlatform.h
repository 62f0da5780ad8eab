#pragma once

#include <QString>
#include <QTemporaryDir>

#include <memory>

#include "app/App.h"
#include "support/QtPrinters.h"
#include "platform/PdfPrintService.h"
#include "platform/Platform.h"

namespace tam::test {

// The fakes of a test platform, kept typed so tests can drive and inspect them.
struct Fakes {
    ManualClock* clock = nullptr;
    RecordingSoundPlayer* sound = nullptr;
    CountingBeep* beep = nullptr;
    SeededRandom* random = nullptr;
    RecordingWebOpener* web = nullptr;
    QtPictureLoader* pictures = nullptr;
    PdfPrintService* printer = nullptr;
};

Platform makeTestPlatform(Fakes& fakes, const QString& programFolder, const QString& windowsFolder);

// A whole App on fakes: manual clock, recording sound player, a fresh configuration folder.
// The program folder is the build folder, so the generated content is there when built.
class TestApp {
public:
    // `withSettings`: write a settings file first, so no first-start box is asked.
    explicit TestApp(bool withSettings = true, const Settings& settings = defaultSettings());
    ~TestApp();

    static Settings defaultSettings() {
        Settings s;
        s.HelpLanguage = 0;
        s.ChristianWords = true;
        s.USEnglish = false;
        return s;
    }

    App& app() { return *app_; }
    Shared& shared() { return app_->shared(); }
    Fakes& fakes() { return fakes_; }
    ManualClock& clock() { return *fakes_.clock; }
    RecordingSoundPlayer& sound() { return *fakes_.sound; }
    QString configDir() const { return config_.path(); }
    QString settingsFile() const { return config_.path() + QStringLiteral("/wintmb.dat"); }
    // Where the PDF printer writes what is printed.
    QString printFile() const { return config_.path() + QStringLiteral("/print.pdf"); }
    PdfPrintService& printer() { return *fakes_.printer; }

    // Advances the manual clock, letting Qt deliver what the handlers posted.
    void advance(qint64 ms);
    // The sound names played since the last call, relative to the sound folders.
    QStringList takeSounds();

private:
    QTemporaryDir config_;
    Fakes fakes_;
    std::unique_ptr<App> app_;
};

// Strips the program folder and the sound folder from a played path.
QString relativeSound(const QString& playedPath);

}  // namespace tam::test
