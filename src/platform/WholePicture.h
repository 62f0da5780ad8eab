#pragma once

#include <QByteArray>

namespace tam {

// Whether a BMP, GIF or JPEG file holds its whole picture. Qt's readers draw what a cut file
// holds and report success (a BMP cut in half shows its lower half under a black top, a JPEG
// its top over grey), so a file is measured against what its own headers require: a BMP's
// pixel rows, a GIF's first image up to its closing block, a JPEG's scans up to its end
// marker. Any other data is left to the reader.
bool isWholePicture(const QByteArray& data);

}  // namespace tam
