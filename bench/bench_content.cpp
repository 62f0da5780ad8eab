// How long the content generator takes for a full set of recordings: the real content plus
// made-up word recordings up to the number the topics will need, into a fresh folder.
// Usage: bench_content [--jobs 8] [--recordings 10000]
#include <QCommandLineParser>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>

#include "content/Contributors.h"
#include "content/EspeakSpeech.h"
#include "content/Generator.h"

using namespace tam::content;

// Fills one catalogue with the real content and enough numbered phrases to reach the wanted total,
// then runs the generator over it twice. Both runs share the temporary folder, so the first
// measures making the files and the second, over the first one's results, what is left to do when
// nothing changed. The exit code depends on the failures of the first run alone.
int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QGuiApplication app(argc, argv);
    QCommandLineParser parser;
    const QCommandLineOption jobs(QStringLiteral("jobs"), QStringLiteral("Jobs."),
                                  QStringLiteral("n"), QStringLiteral("8"));
    const QCommandLineOption recordings(QStringLiteral("recordings"),
                                        QStringLiteral("Recordings in all, both folders."),
                                        QStringLiteral("n"), QStringLiteral("10000"));
    parser.addOptions({jobs, recordings});
    parser.process(app);

    Catalogue catalogue;
    addAllContent(catalogue);
    static const char* const kWords[] = {
        "the kettle", "a frying pan",        "the cupboards",
        "an iron",    "the washing machine", "a teapot",
        "the fridge", "Find the broom.",     "The cat is under the table."};
    const int wanted = parser.value(recordings).toInt();
    // The catalogue's size is read again on each pass, so real recordings count towards the total
    // and none are added when they already reach it; an option that is not a number gives 0 and
    // adds none.
    for (int i = 0; int(catalogue.recordings().size()) < wanted; ++i) {
        // The index picks one of the nine phrases in turn and its number keeps the texts distinct:
        // i = 10 gives "a frying pan 10".
        const QString text =
            QString::fromLatin1(kWords[i % std::size(kWords)]) + QStringLiteral(" %1").arg(i);
        catalogue.addSpeech(QStringLiteral("Bench\\Bench%1.wav").arg(i), text);
    }

    QTemporaryDir out;
    GeneratorOptions options;
    options.jobs = parser.value(jobs).toInt();
    EspeakSpeech speech(QStringLiteral(TAMBERLIN_SPEAK_PROGRAM));
    QElapsedTimer clock;
    clock.start();
    const GeneratorResult r = Generator(catalogue, speech, out.path(), options).run();
    const double seconds = clock.elapsed() / 1000.0;
    std::printf("content: %d files made (%d failed) in %.1f s with %d jobs, %.0f files/s\n", r.made,
                int(r.failures.size()), seconds, options.jobs, r.made / seconds);
    clock.restart();
    const GeneratorResult again = Generator(catalogue, speech, out.path(), options).run();
    std::printf("content, nothing changed: %d made, %d unchanged in %.2f s\n", again.made,
                again.unchanged, clock.elapsed() / 1000.0);
    return r.failures.isEmpty() ? 0 : 1;
}
