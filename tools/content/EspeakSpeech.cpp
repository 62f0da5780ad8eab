#include "content/EspeakSpeech.h"

#include <QProcess>

namespace tam::content {

namespace {

constexpr int kTimeoutMs = 60000;

// Runs a program to its end; returns why it failed, or empty.
QString run(const QString& program, const QStringList& args, const QByteArray& input) {
    QProcess p;
    p.setProcessChannelMode(QProcess::SeparateChannels);
    p.start(program, args);
    if (!p.waitForStarted(kTimeoutMs))
        return QStringLiteral("%1 did not start (%2)").arg(program, p.errorString());
    if (!input.isEmpty()) p.write(input);
    p.closeWriteChannel();
    if (!p.waitForFinished(kTimeoutMs)) {
        p.kill();
        p.waitForFinished();
        return QStringLiteral("%1 did not finish within %2 s").arg(program).arg(kTimeoutMs / 1000);
    }
    if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        return QStringLiteral("%1 failed (exit code %2): %3")
            .arg(program)
            .arg(p.exitCode())
            .arg(QString::fromLocal8Bit(p.readAllStandardError()).trimmed());
    }
    return {};
}

}  // namespace

QString EspeakSpeech::speak(const QString& text, const QString& voice, const QString& outFile,
                            const QString& workFile) {
    // The text goes in on standard input, so nothing in it can be taken for an option.
    const QString said =
        run(QStringLiteral("espeak-ng"),
            {QStringLiteral("-v"), voice, QStringLiteral("-s"), QString::number(kWordsPerMinute),
             QStringLiteral("-b"), QStringLiteral("1"), QStringLiteral("-w"), workFile,
             QStringLiteral("--stdin")},
            text.toUtf8());
    if (!said.isEmpty()) return said;
    // "silence" trims the start; the same again on the reversed sound trims the end.
    return run(QStringLiteral("sox"),
               {QStringLiteral("-D"),
                QStringLiteral("-V1"),
                workFile,
                QStringLiteral("-t"),
                QStringLiteral("wav"),
                QStringLiteral("-r"),
                QStringLiteral("22050"),
                QStringLiteral("-b"),
                QStringLiteral("16"),
                QStringLiteral("-c"),
                QStringLiteral("1"),
                QStringLiteral("-e"),
                QStringLiteral("signed-integer"),
                outFile,
                QStringLiteral("silence"),
                QStringLiteral("1"),
                QStringLiteral("0.005"),
                QStringLiteral("0.3%"),
                QStringLiteral("reverse"),
                QStringLiteral("silence"),
                QStringLiteral("1"),
                QStringLiteral("0.005"),
                QStringLiteral("0.3%"),
                QStringLiteral("reverse"),
                QStringLiteral("pad"),
                QStringLiteral("0.005"),
                QStringLiteral("0.010")},
               {});
}

}  // namespace tam::content
