// tamberlin_content: writes Sounds/, Sounds_US/ and Pictures/ into a folder (by default the
// one it lives in, beside the program), making only what changed since the last run.
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <cstdio>
#include <cstdlib>

#include "content/Contributors.h"
#include "content/EspeakSpeech.h"
#include "content/Generator.h"
#include "content/TopicArt.h"
#include "platform/Fonts.h"

using namespace tam::content;

// Fills and checks the catalogue before the generator runs, so a faulty catalogue or faulty art
// ends the run with status 1 and nothing is generated. A bad command line gives 2.
int main(int argc, char** argv) {
    // Pictures are drawn with fonts, which need a GUI application but no screen.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    // The platform variable has to be set before this constructor, which reads it to choose the
    // plugin. The final 0 above keeps a value already in the environment.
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
    parser.addPositionalArgument(QStringLiteral("folder"),
                                 QStringLiteral("Where Sounds/, Sounds_US/ and Pictures/ go."));
    // Exits the process itself on --help or an unknown option.
    parser.process(app);

    GeneratorOptions options;
    if (parser.isSet(jobsOption)) {
        bool ok = false;
        options.jobs = parser.value(jobsOption).toInt(&ok);
        // Text such as "abc" clears ok, while "0" converts but falls to the range test. Without
        // the option, the default in GeneratorOptions stands.
        if (!ok || options.jobs < 1) {
            std::fprintf(stderr, "tamberlin_content: --jobs needs a number of at least 1\n");
            return 2;
        }
    }
    const QStringList args = parser.positionalArguments();
    // showHelp does not return, so below here args holds no folder or exactly one.
    if (args.size() > 1) parser.showHelp(2);
    const QString folder = args.isEmpty() ? QCoreApplication::applicationDirPath() : args.first();

    Catalogue catalogue;
    addAllContent(catalogue);
    // Both lists are joined so that one run reports catalogue and art problems together.
    if (const QStringList problems = catalogue.problems() + artProblems(); !problems.isEmpty()) {
        for (const QString& p : problems)
            std::fprintf(stderr, "tamberlin_content: %s\n", qPrintable(p));
        return 1;
    }

    QElapsedTimer clock;
    clock.start();
    // The speech worker is looked for beside the program, even when another output folder is
    // given.
    EspeakSpeech speech(QCoreApplication::applicationDirPath() +
                        QStringLiteral("/tamberlin_speak"));
    const GeneratorResult result = Generator(catalogue, speech, folder, options).run();
    for (const QString& f : result.failures)
        std::fprintf(stderr, "tamberlin_content: %s\n", qPrintable(f));
    std::printf(
        "tamberlin_content: %d made, %d unchanged, %d removed, %d failed in %.1f s (%d jobs)\n",
        result.made, result.unchanged, result.removed, int(result.failures.size()),
        clock.elapsed() / 1000.0, options.jobs);
    // A single failed file is enough for status 1, whatever else was made.
    return result.failures.isEmpty() ? 0 : 1;
}
