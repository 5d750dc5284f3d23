#pragma once

#include <QDateTime>
#include <QString>

namespace fw {

/// The current date and time.
QDateTime Now();
/// The system's short date and short time texts of a moment, in the user's locale.
QString ShortDate(const QDateTime& moment);
QString ShortTime(const QDateTime& moment);

} // namespace fw

namespace fw::testing {
/// The moment Now answers (an invalid moment = the real clock again).
void SetNow(const QDateTime& moment);
} // namespace fw::testing
