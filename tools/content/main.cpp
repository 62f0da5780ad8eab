// tamberlin_content: writes Sounds/, Sounds_US/ and Pictures/ into a folder (by default the
// one it lives in, beside the program), making only what changed since the last run.
#include <unistd.h>

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "content/Contributors.h"
#include "content/EspeakSpeech.h"
#include "content/Generator.h"
#include "content/PiperSpeech.h"
#include "content/TopicArt.h"
#include "platform/Fonts.h"

using namespace tam::content;

// Generates the recordings and pictures in one pass: it settles the options, fills and checks the
// catalogue, picks a speech engine, then hands all of these to Generator, whose run() does the
// making. Bad content stops the program before a voice is fetched or run() is called. The chosen
// engine stays owned here and is passed by reference, so it has to outlive the run. Exit status 2
// means a wrong command line, 1 means bad content, missing neural voices under neural-only or at
// least one failed file, and 0 means that no failure was reported.
int main(int argc, char** argv) {
    // Pictures are drawn with fonts, which need a GUI application but no screen.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    // QGuiApplication reads the platform variable while it is constructed, so the setenv has to
    // come first. Its last argument, 0, keeps a platform already set in the environment.
    QGuiApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("tamberlin_content"));
    tam::installFontSubstitutions();

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Generates Tamberlin's recordings and pictures."));
    parser.addHelpOption();
    const QCommandLineOption jobsOption({QStringLiteral("j"), QStringLiteral("jobs")},
                                        QStringLiteral("Files made at the same time."),
                                        QStringLiteral("n"));
    parser.addOption(jobsOption);
    const QCommandLineOption speechOption(
        QStringLiteral("speech"),
        QStringLiteral("Who speaks: \"neural\" (the neural voices, fetched from huggingface.co "
                       "into the user's hub cache, or espeak-ng where they cannot be had), "
                       "\"espeak-ng\", or \"neural-only\" (fail without them)."),
        QStringLiteral("engine"), QStringLiteral("neural"));
    parser.addOption(speechOption);
    const QCommandLineOption pythonOption(
        QStringLiteral("python"),
        QStringLiteral("The Python of the speech environment (piper-tts, huggingface_hub)."),
        QStringLiteral("file"), QStringLiteral(TAMBERLIN_SPEECH_PYTHON));
    parser.addOption(pythonOption);
    parser.addPositionalArgument(QStringLiteral("folder"),
                                 QStringLiteral("Where Sounds/, Sounds_US/ and Pictures/ go."));
    // Does not return for --help or an unknown option: process() prints its message and ends the
    // program.
    parser.process(app);

    GeneratorOptions options;
    if (parser.isSet(jobsOption)) {
        // toInt clears ok for text that is no number and for one too large for an int, so "abc",
        // "0" and "-2" all end here. Without the option, options.jobs keeps its default.
        bool ok = false;
        options.jobs = parser.value(jobsOption).toInt(&ok);
        if (!ok || options.jobs < 1) {
            std::fprintf(stderr, "tamberlin_content: --jobs needs a number of at least 1\n");
            return 2;
        }
    }
    const QStringList args = parser.positionalArguments();
    // showHelp exits with the status given, so below this line args holds one folder or none.
    if (args.size() > 1) parser.showHelp(2);
    const QString folder = args.isEmpty() ? QCoreApplication::applicationDirPath() : args.first();

    Catalogue catalogue;
    addAllContent(catalogue);
    if (const QStringList problems = catalogue.problems() + artProblems(); !problems.isEmpty()) {
        for (const QString& p : problems)
            std::fprintf(stderr, "tamberlin_content: %s\n", qPrintable(p));
        return 1;
    }

    QElapsedTimer clock;
    // Started before the voices are obtained, so the seconds in the closing summary include that
    // wait.
    clock.start();
    const QString speechChoice = parser.value(speechOption);
    // Checked before the branches below, which compare only with espeak-ng and neural-only: a
    // misspelt word would otherwise be treated as neural.
    if (!QStringList{QStringLiteral("neural"), QStringLiteral("espeak-ng"),
                     QStringLiteral("neural-only")}
             .contains(speechChoice)) {
        std::fprintf(stderr, "tamberlin_content: --speech is neural, espeak-ng or neural-only\n");
        return 2;
    }
    // Stays null until an engine is ready; a null pointer after the neural attempt is what selects
    // espeak-ng below, whether it was asked for or is the fallback.
    std::unique_ptr<SpeechEngine> speech;
    if (speechChoice != QLatin1String("espeak-ng")) {
        PiperSpeech::Setup setup;
        setup.python = parser.value(pythonOption);
        setup.script =
            QCoreApplication::applicationDirPath() + QStringLiteral("/tamberlin_piper.py");
        QString why;
        speech = PiperSpeech::fetch(setup, &why);
        if (!speech) {
            if (speechChoice == QLatin1String("neural-only")) {
                std::fprintf(stderr, "tamberlin_content: no neural voices: %s\n", qPrintable(why));
                return 1;
            }
            std::printf(
                "tamberlin_content: the neural voices cannot be had (%s): speaking with "
                "espeak-ng instead\n",
                qPrintable(why));
            std::fflush(stdout);
        }
    }
    if (!speech)
        speech = std::make_unique<EspeakSpeech>(QCoreApplication::applicationDirPath() +
                                                QStringLiteral("/tamberlin_speak"));
    std::printf("tamberlin_content: voices %s and %s (%s)\n",
                qPrintable(speech->voiceFor(Accent::British)),
                qPrintable(speech->voiceFor(Accent::American)), qPrintable(speech->software()));
    std::fflush(stdout);

    // On a terminal one line counts the files and the time left; in a log, a line now and then.
    const bool terminal = isatty(STDOUT_FILENO);
    qint64 lastShown = -1;
    // Captures by reference, so clock, lastShown and terminal must live until run() returns. A
    // call is dropped if the last line shown is under 250 ms old on a terminal, or 30 s in a log,
    // but the final one, with done equal to total, always prints.
    options.progress = [&](int done, int total) {
        const qint64 now = clock.elapsed();
        if (done < total && now - lastShown < (terminal ? 250 : 30000)) return;
        lastShown = now;
        QString left = QStringLiteral("working out the time left");
        if (done >= 20 || done == total) {
            // Scales the elapsed time by files left over files done and rounds up to whole
            // seconds. With 60000 ms gone and 30 of 120 files done, 60000 * 90 / 30 is 180000 ms,
            // shown as "about 3 min 00 s left". The max avoids dividing by zero when there are no
            // files at all.
            const qint64 seconds = (now * (total - done) / std::max(done, 1) + 999) / 1000;
            left = seconds >= 60 ? QStringLiteral("about %1 min %2 s left")
                                       .arg(seconds / 60)
                                       .arg(seconds % 60, 2, 10, QLatin1Char('0'))
                                 : QStringLiteral("about %1 s left").arg(seconds);
        }
        // The carriage return rewrites the same terminal line, and the escape at the end clears
        // what a longer earlier text left behind.
        std::printf("%stamberlin_content: %d of %d files, %s%s", terminal ? "\r" : "", done, total,
                    qPrintable(left), terminal ? "\033[K" : "\n");
        if (terminal && done == total) std::printf("\n");
        std::fflush(stdout);
    };
    const GeneratorResult result = Generator(catalogue, *speech, folder, options).run();
    // Clears a count left standing if the run ended before done reached total; lastShown is still
    // -1 when no line was printed.
    if (terminal && lastShown >= 0) {
        std::printf("\r\033[K");
        std::fflush(stdout);
    }
    for (const QString& f : result.failures)
        std::fprintf(stderr, "tamberlin_content: %s\n", qPrintable(f));
    std::printf(
        "tamberlin_content: %d made (%d texts spoken), %d unchanged, %d removed, %d failed in "
        "%.1f s (%d jobs)\n",
        result.made, result.spoken, result.unchanged, result.removed, int(result.failures.size()),
        clock.elapsed() / 1000.0, options.jobs);
    return result.failures.isEmpty() ? 0 : 1;
}
