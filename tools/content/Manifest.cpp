/*
 * Keeps the record of what each file was made from as lines of tab-separated text. Saving escapes
 * the fields and joins them; loading splits the lines, undoes the escapes and skips what does not
 * fit. Both directions must agree on the header, the order of the fields and the escapes.
 */
#include "content/Manifest.h"

#include <QFile>
#include <QSaveFile>

namespace tam::content {

namespace {

// Must match the first line exactly; changing it makes existing manifests load as empty, so their
// files are made again.
const QByteArray kHeader = "# tamberlin content manifest 1";

// Tabs and line breaks inside a field would split it, so they become a backslash and a letter. The
// backslash is doubled to keep a real "\t" in a path such as Sounds\tea apart from a tab.
QString escaped(const QString& s) {
    QString out;
    out.reserve(s.size());
    for (QChar c : s) {
        switch (c.unicode()) {
            case '\\':
                out += QLatin1String("\\\\");
                break;
            case '\t':
                out += QLatin1String("\\t");
                break;
            case '\n':
                out += QLatin1String("\\n");
                break;
            case '\r':
                out += QLatin1String("\\r");
                break;
            default:
                out += c;
        }
    }
    return out;
}

// The reverse of escaped(). False for an unknown escape; `out` then holds just the part read so
// far.
bool unescaped(const QString& s, QString& out) {
    out.clear();
    for (qsizetype i = 0; i < s.size(); ++i) {
        if (s[i] != QLatin1Char('\\')) {
            out += s[i];
            continue;
        }
        // A backslash at the very end has no letter to go with it.
        if (++i == s.size()) return false;
        switch (s[i].unicode()) {
            case '\\':
                out += QLatin1Char('\\');
                break;
            case 't':
                out += QLatin1Char('\t');
                break;
            case 'n':
                out += QLatin1Char('\n');
                break;
            case 'r':
                out += QLatin1Char('\r');
                break;
            default:
                return false;
        }
    }
    return true;
}

}  // namespace

// The pointer leads into the map: it ends with the entry's removal, and a later set() on the path
// changes what it shows.
const ManifestEntry* Manifest::find(const QString& path) const {
    const auto it = entries_.find(path);
    return it == entries_.end() ? nullptr : &it->second;
}

QStringList Manifest::paths() const {
    QStringList p;
    for (const auto& [path, entry] : entries_) p << path;
    return p;
}

QByteArray Manifest::serialise() const {
    QByteArray out = kHeader + '\n';
    // The order in the file is path, voice, version, text, which differs from the order of
    // ManifestEntry's fields.
    for (const auto& [path, e] : entries_) {
        out +=
            QStringLiteral("%1\t%2\t%3\t%4\n")
                .arg(escaped(path), escaped(e.voice), QString::number(e.version), escaped(e.text))
                .toUtf8();
    }
    return out;
}

Manifest Manifest::parse(const QByteArray& bytes) {
    Manifest m;
    const QList<QByteArray> lines = bytes.split('\n');
    if (lines.isEmpty() || lines.first() != kHeader) return m;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QStringList f = QString::fromUtf8(lines[i]).split(QLatin1Char('\t'));
        // Also skips the empty piece after the last line break.
        if (f.size() != 4) continue;
        QString path, voice, text;
        bool ok = false;
        const int version = f[2].toInt(&ok);
        if (!ok || !unescaped(f[0], path) || !unescaped(f[1], voice) || !unescaped(f[3], text) ||
            path.isEmpty())
            continue;
        // If a path occurs twice, the later line wins.
        m.entries_[path] = {text, voice, version};
    }
    return m;
}

Manifest Manifest::load(const QString& file) {
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return parse(f.readAll());
}

bool Manifest::save(const QString& file) const {
    QSaveFile f(file);
    if (!f.open(QIODevice::WriteOnly)) return false;
    f.write(serialise());
    // The result of write() need not be checked: QSaveFile remembers a failed write, and commit()
    // then returns false and leaves the old file.
    return f.commit();
}

}  // namespace tam::content
