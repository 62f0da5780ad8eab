#pragma once

#include <QDate>
#include <QString>
#include <array>

#include "platform/PrintDocument.h"
#include "shell/Shared.h"

namespace tam {

// The printed Work Record of the run's progress: a heading with the date and the
// learner's name, then a block per visited topic in index order. `captions` are the menu's
// titles as they are shown (British or American).
PrintDocument workRecord(const TopicProgress& progress,
                         const std::array<QString, kTopicCount>& captions, const QString& date,
                         const QString& learnerName);

// A date in the system's short date format.
QString shortDate(const QDate& date);

}  // namespace tam
