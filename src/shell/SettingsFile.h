#pragma once

#include <QByteArray>
#include <QString>

#include "shell/Shared.h"

namespace tam {

// A number as a print statement writes it: a blank (or the minus sign) before the digits
// and one blank after them: " 0 ", "-1 ", " 3 ".
QString printNumber(int n);

// The three lines of the settings file, each ended by CR LF.
QByteArray settingsFileText(const Settings& s);

// Reads the settings file at a native path into `s`. Returns false when the file cannot be
// opened (a first start). A missing or unreadable line, or a value outside its range,
// leaves that field as it was.
bool readSettingsFile(const QString& path, Settings& s);

// Rewrites the file whole. The new text goes to a temporary file that then replaces the
// old one, so a failed write never leaves an empty or half-written file. Returns false on
// failure; callers carry on with the values in memory.
bool writeSettingsFile(const QString& path, const Settings& s);

// The settings of the records, at their SettingsPath. ReadSettings returns false when the
// file cannot be opened (a first start); WriteSettings never reports a failure: the values
// in memory hold for the run and are written again at the next change.
bool ReadSettings(Shared& shared);
void WriteSettings(const Shared& shared);

}  // namespace tam
