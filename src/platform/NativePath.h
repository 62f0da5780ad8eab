#pragma once

#include <QString>

namespace tam {

// The program builds file names with "\" separators, as its content folders were laid out
// on Windows. This turns such a name into a path of this system, and finds a file whose
// name differs only in letter case (folders copied from Windows).
QString nativePath(const QString& windowsStylePath);

// The opposite direction, for folders the system reports: "/" becomes "\".
QString toWindowsStyle(const QString& nativePathName);

}  // namespace tam
