#include "shell/SettingsFile.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QRegularExpression>
#include <QSaveFile>

#include "platform/NativePath.h"

namespace tam {

QString printNumber(int n) {
    return (n < 0 ? QString::number(n) : QStringLiteral(" ") + QString::number(n)) +
           QStringLiteral(" ");
}

QByteArray settingsFileText(const Settings& s) {
    QByteArray out;
    for (int v : {s.HelpLanguage, asNumber(s.ChristianWords), asNumber(s.USEnglish)}) {
        out += printNumber(v).toLatin1();
        out += "\r\n";
    }
    return out;
}

namespace {

// A line holding one integer, blanks allowed around it; anything else is no number.
bool parseLine(const QByteArray& line, int& value) {
    const QByteArray t = line.trimmed();
    if (t.isEmpty() || t.size() > 12) return false;
    bool ok = false;
    const int v = t.toInt(&ok, 10);
    if (!ok) return false;
    value = v;
    return true;
}

// A rewrite killed half way can leave its temporary, the file's name and six letters
// ("wintmb.dat.AbCdEf"), beside the file. One untouched for a minute belongs to no write that
// is still running, and goes.
void removeStaleTemporaries(const QFileInfo& target) {
    const QRegularExpression temporary(QLatin1Char('^') +
                                       QRegularExpression::escape(target.fileName()) +
                                       QStringLiteral("\\.[A-Za-z]{6}$"));
    const QDateTime untouchedSince = QDateTime::currentDateTimeUtc().addSecs(-60);
    const QDir dir = target.absoluteDir();
    for (const QFileInfo& f : dir.entryInfoList({target.fileName() + QStringLiteral(".*")},
                                                QDir::Files | QDir::Hidden | QDir::NoSymLinks)) {
        if (temporary.match(f.fileName()).hasMatch() && f.lastModified() < untouchedSince)
            QFile::remove(f.filePath());
    }
}

}  // namespace

bool readSettingsFile(const QString& path, Settings& s) {
    // Only a regular file: the opening of a named pipe or a device could block for ever.
    if (!QFileInfo(path).isFile()) return false;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return false;
    // The program writes a few bytes; a hand-edited file is read no further than this.
    const QByteArray text = f.read(4096);
    QList<QByteArray> lines = text.split('\n');
    int v = 0;
    if (lines.size() > 0 && parseLine(lines[0], v) && v >= -1 && v <= 4) s.HelpLanguage = v;
    if (lines.size() > 1 && parseLine(lines[1], v) && (v == -1 || v == 0))
        s.ChristianWords = (v == -1);
    if (lines.size() > 2 && parseLine(lines[2], v) && (v == -1 || v == 0)) s.USEnglish = (v == -1);
    return true;
}

bool writeSettingsFile(const QString& path, const Settings& s) {
    const QFileInfo info(path);
    if (!QDir().mkpath(info.absolutePath())) return false;
    removeStaleTemporaries(info);
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly)) return false;
    const QByteArray text = settingsFileText(s);
    // write() only fills Qt's buffer, and commit() still puts the temporary in place when the
    // flush inside it fails (a full disk): flush here, so that a refused write leaves the old
    // file whole.
    if (f.write(text) != text.size() || !f.flush() || f.error() != QFileDevice::NoError) {
        f.cancelWriting();
        return false;
    }
    return f.commit();
}

bool ReadSettings(Shared& shared) {
    return readSettingsFile(nativePath(shared.paths.SettingsPath), shared.settings);
}

void WriteSettings(const Shared& shared) {
    writeSettingsFile(nativePath(shared.paths.SettingsPath), shared.settings);
}

}  // namespace tam
