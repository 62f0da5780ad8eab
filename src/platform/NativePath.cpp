/*
 * Converts file names between backslash and slash separators, and finds entries whose letter case
 * differs from the name asked for. A path that exists as written is returned at once; otherwise it
 * is rebuilt part by part, with a directory listing for each part that has no exact match.
 */
#include "platform/NativePath.h"

#include <QDir>
#include <QFileInfo>

namespace tam {

QString toWindowsStyle(const QString& p) {
    QString s = p;
    s.replace(QLatin1Char('/'), QLatin1Char('\\'));
    return s;
}

QString nativePath(const QString& windowsStylePath) {
    QString path = windowsStylePath;
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    // Folded separators ("dir\" + "\name") mean one separator.
    while (path.contains(QLatin1String("//"))) path.replace(QLatin1String("//"), QLatin1String("/"));
    if (path.isEmpty() || QFileInfo::exists(path)) return path;

    // Walk the path part by part, matching each missing part without regard to case.
    const bool absolute = path.startsWith(QLatin1Char('/'));
    const QStringList parts = path.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    QString resolved = absolute ? QStringLiteral("/") : QString();
    for (int i = 0; i < parts.size(); ++i) {
        const QString& part = parts[i];
        QString candidate = resolved.isEmpty() || resolved.endsWith(QLatin1Char('/'))
                                ? resolved + part
                                : resolved + QLatin1Char('/') + part;
        // An exact match wins over one differing only in case. If the disk holds data/pic.bmp and
        // case matters there, "Data\Pic.BMP" resolves to data, then to data/pic.bmp.
        if (!QFileInfo::exists(candidate)) {
            // While resolved is empty the path is relative, so its first part is looked up in the
            // working directory.
            const QDir dir(resolved.isEmpty() ? QStringLiteral(".") : resolved);
            const QStringList entries =
                dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
            bool found = false;
            for (const QString& e : entries) {
                if (e.compare(part, Qt::CaseInsensitive) == 0) {
                    candidate = resolved.isEmpty() || resolved.endsWith(QLatin1Char('/'))
                                    ? resolved + e
                                    : resolved + QLatin1Char('/') + e;
                    found = true;
                    break;
                }
            }
            // Returns the whole name with slashes, not the half-resolved one.
            if (!found) return path;  // nothing matches: the caller finds it missing
        }
        resolved = candidate;
    }
    return resolved;
}

}  // namespace tam
