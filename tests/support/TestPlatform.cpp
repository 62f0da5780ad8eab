/*
 * Builds an App on fakes and drives it by hand. The Platform owns the fakes and goes into the App,
 * while Fakes keeps plain typed pointers to them, valid only as long as the App lives. Time passes
 * only through advance(), and played sounds pile up until takeSounds() empties the list.
 */
#include "support/TestPlatform.h"

#include <QCoreApplication>
#include <QDir>

#include "shell/SettingsFile.h"

namespace tam::test {

Platform makeTestPlatform(Fakes& fakes, const QString& programFolder, const QString& windowsFolder) {
    Platform p;
    auto clock = std::make_unique<ManualClock>();
    auto sound = std::make_unique<RecordingSoundPlayer>();
    auto beep = std::make_unique<CountingBeep>();
    auto random = std::make_unique<SeededRandom>();
    auto web = std::make_unique<RecordingWebOpener>();
    auto pictures = std::make_unique<QtPictureLoader>();
    auto printer = std::make_unique<PdfPrintService>();
    // The pointers are taken before the moves below, which leave the local unique_ptrs null.
    fakes.clock = clock.get();
    fakes.sound = sound.get();
    fakes.beep = beep.get();
    fakes.random = random.get();
    fakes.web = web.get();
    fakes.pictures = pictures.get();
    fakes.printer = printer.get();
    p.clock = std::move(clock);
    p.sound = std::move(sound);
    p.beep = std::move(beep);
    p.random = std::move(random);
    p.web = std::move(web);
    p.pictures = std::move(pictures);
    p.printer = std::move(printer);
    p.folders = std::make_unique<FixedFolders>(programFolder, windowsFolder);
    return p;
}

TestApp::TestApp(bool withSettings, const Settings& settings) {
    // Written before the App is made, so the file is already there when the program first looks
    // for its settings.
    if (withSettings) writeSettingsFile(settingsFile(), settings);
    app_ = std::make_unique<App>(
        makeTestPlatform(fakes_, QStringLiteral(TAMBERLIN_CONTENT_DIR), config_.path()));
    app_->onQuit = [] {};
    fakes_.printer->setFile(printFile());
}

TestApp::~TestApp() {
    // The App goes first, so that events still posted are handled while the configuration folder
    // exists.
    app_.reset();
    QCoreApplication::processEvents();
}

void TestApp::advance(qint64 ms) {
    // Events pending from before run at the old time; the second call delivers what the timers
    // posted.
    QCoreApplication::processEvents();
    fakes_.clock->advance(ms);
    QCoreApplication::processEvents();
}

QStringList TestApp::takeSounds() {
    QStringList out;
    for (const QString& p : fakes_.sound->played) out << relativeSound(p);
    fakes_.sound->played.clear();
    return out;
}

QString relativeSound(const QString& playedPath) {
    QString p = QDir::fromNativeSeparators(playedPath);
    // For example "/x/Sounds_US/Alphabet/Alphabet65.wav" becomes "US:Alphabet\Alphabet65.wav", and
    // the same file under "/Sounds/" has no prefix. A path in neither folder is returned whole.
    for (const char* folder : {"/Sounds_US/", "/Sounds/"}) {
        const int at = p.lastIndexOf(QLatin1String(folder));
        if (at >= 0) {
            QString rest = p.mid(at + int(qstrlen(folder)));
            rest.replace(QLatin1Char('/'), QLatin1Char('\\'));
            return (QLatin1String(folder) == QLatin1String("/Sounds_US/") ? QStringLiteral("US:")
                                                                          : QString()) +
                   rest;
        }
    }
    return p;
}

}  // namespace tam::test
