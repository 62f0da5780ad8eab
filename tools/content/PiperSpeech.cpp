/*
 * Speaks texts through Python worker processes, with a pool of them for each voice.
 * PiperSpeech::fetch runs the script once, reads the tab-separated lines it prints and builds the
 * engine from the voice files they name. speak then sends a request to the pool of the voice asked
 * for, and once the worker answers "ok" the raw recording in workFile is trimmed into outFile.
 * Errors travel as text, to `why` in fetch and as the result of speak.
 */
#include "content/PiperSpeech.h"

#include <QFile>
#include <QFileInfo>

#include "content/SpokenForm.h"

namespace tam::content {

namespace {

// The first download of both voices (about 180 MB) may take a while.
constexpr int kFetchTimeoutMs = 20 * 60 * 1000;
// Loading a voice and saying a long sentence on a busy machine.
constexpr int kAnswerTimeoutMs = 120 * 1000;

// Trimming first keeps a closing line break from hiding the last message: "a\nb\n" gives "b", and
// blank text gives an empty string.
QString lastLine(const QString& text) {
    const QStringList lines = text.trimmed().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    return lines.isEmpty() ? QString() : lines.last().trimmed();
}

}  // namespace

// Each failing path writes to `why` without testing it, so the caller must pass a real string.
std::unique_ptr<PiperSpeech> PiperSpeech::fetch(const Setup& setup, QString* why) {
    if (!QFileInfo(setup.python).isExecutable()) {
        *why =
            QStringLiteral("there is no speech environment at %1 (scripts/install-deps makes it)")
                .arg(setup.python);
        return nullptr;
    }
    QByteArray printed;
    const QString error = runProgram(
        setup.python,
        {setup.script, QStringLiteral("fetch"), setup.revision, setup.british, setup.american},
        &printed, kFetchTimeoutMs);
    if (!error.isEmpty()) {
        // The fetcher's own last word says why; not which program said it.
        const QString failed = setup.python + QStringLiteral(" failed (");
        QString reason = lastLine(error);
        // With the prefix, "<python> failed (1): no network" becomes "no network": the 3 skips "):
        // ". A last line in another form is kept whole.
        if (reason.startsWith(failed) && reason.indexOf(QStringLiteral("): ")) > 0)
            reason = reason.mid(reason.indexOf(QStringLiteral("): ")) + 3);
        *why = reason;
        return nullptr;
    }
    QString software;
    std::map<QString, Voice> voices;
    // A voice line holds "voice", the name, the model path and the config path, and counts only
    // when both files exist. Lines of another shape are passed over.
    for (const QString& line : QString::fromUtf8(printed).split(QLatin1Char('\n'))) {
        const QStringList f = line.split(QLatin1Char('\t'));
        if (f.size() == 2 && f[0] == QLatin1String("software")) software = f[1];
        if (f.size() >= 4 && f[0] == QLatin1String("voice") && QFileInfo::exists(f[2]) &&
            QFileInfo::exists(f[3]))
            voices[f[1]] = {f[1], f[2], f[3]};
    }
    // Both names must be present before the lookups below, because operator[] would quietly add an
    // empty voice for a missing one.
    if (software.isEmpty() || !voices.count(setup.british) || !voices.count(setup.american)) {
        *why = QStringLiteral("the voice fetcher gave no usable voices");
        return nullptr;
    }
    return std::make_unique<PiperSpeech>(setup, software, voices[setup.british],
                                         voices[setup.american]);
}

PiperSpeech::PiperSpeech(const Setup& setup, const QString& software, const Voice& british,
                         const Voice& american)
    : software_(software), revision_(setup.revision) {
    voices_[Accent::British] = british;
    voices_[Accent::American] = american;
    // Keyed by voice name, since speak gets a name and not an accent.
    for (const Voice& v : {british, american})
        workers_[v.name] = std::make_unique<WorkerPool>(
            QStringList{setup.python, setup.script, QStringLiteral("serve"), v.model, v.config},
            kAnswerTimeoutMs);
}

QString PiperSpeech::voiceFor(Accent accent) const {
    return voices_.at(accent).name;
}

QString PiperSpeech::manifestVoice(Accent accent) const {
    // The revision too: a voice fetched at another commit may sound different.
    return software_ + QLatin1Char(' ') + voiceFor(accent) + QLatin1Char(' ') + revision_.left(12);
}

QString PiperSpeech::spokenForm(const QString& text) const {
    // The voices read through espeak-ng's rules, which make "they're" "they-er".
    static const SpokenForm::Respellings respellings{
        {QStringLiteral("They're"), QStringLiteral("There")}};
    return SpokenForm::of(text, respellings);
}

QString PiperSpeech::speak(const QString& text, const QString& voice, int wordsPerMinute,
                           const QString& outFile, const QString& workFile) {
    // Tabs part the fields of the request, so a tab inside the path or the text would be taken for
    // the start of another field.
    const auto plain = [](const QString& s) {
        return !s.contains(QLatin1Char('\t')) && !s.contains(QLatin1Char('\n')) &&
               !s.contains(QLatin1Char('\r'));
    };
    if (!plain(text) || !plain(workFile))
        return QStringLiteral("a tab or line break in the text or the work folder");
    const auto pool = workers_.find(voice);
    if (pool == workers_.end()) return QStringLiteral("there is no voice %1").arg(voice);
    // A scale of the voice's own time: 210 words a minute gives 115 / 210, sent as "0.548". With
    // no rate asked for, "0.000" is sent.
    const double lengthScale = wordsPerMinute > 0 ? double(kWordsPerMinute) / wordsPerMinute : 0;
    const QByteArray request = QByteArray::number(lengthScale, 'f', 3) + '\t' +
                               QFile::encodeName(workFile) + '\t' + text.toUtf8();
    QByteArray reply;
    if (const QString error = pool->second->ask(request, &reply); !error.isEmpty()) return error;
    // Drops the six characters of "error ", so that "error no model" is reported as "no model".
    if (reply != "ok") return QString::fromUtf8(reply.startsWith("error ") ? reply.mid(6) : reply);
    // The voices' quiet breath before and after the speech goes; a short fade-out keeps the
    // cut from clicking.
    return trimIntoContentFormat(workFile, outFile, QStringLiteral("0.3%"), 0.015);
}

}  // namespace tam::content
