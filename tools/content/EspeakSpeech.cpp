#include "content/EspeakSpeech.h"

#include <QFile>

#include "content/SpokenForm.h"

namespace tam::content {

namespace {

// The voice files behind the language names: naming the file spares espeak-ng a search
// through every voice it has, and gives the same voice.
QString voiceFile(const QString& voice) {
    if (voice == QLatin1String("en-gb")) return QStringLiteral("gmw/en");
    if (voice == QLatin1String("en-us")) return QStringLiteral("gmw/en-US");
    return voice;
}

}  // namespace

EspeakSpeech::EspeakSpeech(const QString& workerProgram) : workers_({workerProgram}) {}

QString EspeakSpeech::voiceFor(Accent accent) const {
    return accent == Accent::British ? QStringLiteral("en-gb") : QStringLiteral("en-us");
}

QString EspeakSpeech::spokenForm(const QString& text) const {
    // espeak-ng reads "they're" as "they-er": its own phonemes say it.
    static const SpokenForm::Respellings respellings{
        {QStringLiteral("They're"), QStringLiteral("[[D'e@]]")}};
    return SpokenForm::of(text, respellings);
}

QString EspeakSpeech::speak(const QString& text, const QString& voice, int wordsPerMinute,
                            const QString& outFile, const QString& workFile) {
    // A request is one line of tab-separated fields.
    const auto plain = [](const QString& s) {
        return !s.contains(QLatin1Char('\t')) && !s.contains(QLatin1Char('\n')) &&
               !s.contains(QLatin1Char('\r'));
    };
    if (!plain(text) || !plain(workFile) || !plain(voice))
        return QStringLiteral("a tab or line break in the text, the voice or the work folder");
    const QByteArray request =
        voiceFile(voice).toUtf8() + '\t' +
        QByteArray::number(wordsPerMinute > 0 ? wordsPerMinute : kWordsPerMinute) + '\t' +
        QFile::encodeName(workFile) + '\t' + text.toUtf8();
    QByteArray reply;
    if (const QString error = workers_.ask(request, &reply); !error.isEmpty()) return error;
    if (reply != "ok") return QString::fromUtf8(reply.startsWith("error ") ? reply.mid(6) : reply);
    return trimIntoContentFormat(workFile, outFile, QStringLiteral("0.3%"), 0);
}

}  // namespace tam::content
