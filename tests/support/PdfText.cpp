/*
 * Runs the external pdftotext program and returns its standard output as UTF-8, or an empty string
 * when the program does not finish successfully within 20 seconds.
 */
#include "support/PdfText.h"

#include <QProcess>

namespace tam::test {

QString pdfText(const QString& file) {
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), file, QStringLiteral("-")});
    if (!p.waitForFinished(20000) || p.exitCode() != 0) return QString();
    return QString::fromUtf8(p.readAllStandardOutput());
}

}  // namespace tam::test
