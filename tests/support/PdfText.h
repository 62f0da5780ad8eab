#pragma once

#include <QString>

namespace tam::test {

// The text of a PDF file as `pdftotext -layout` reads it (pages end in form feeds); empty
// when the file cannot be read.
QString pdfText(const QString& file);

}  // namespace tam::test
