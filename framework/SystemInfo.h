#pragma once

#include <QString>

#include <optional>

namespace fw {

/// The operating system's version as the classic version query reports it (0x1000 and up on
/// every system this program supports); nothing when the query fails.
std::optional<qint64> SystemVersion();
/// The computer's name as the user knows it: the host's name.
QString MachineName();
/// The desktop shows dark windows.
bool IsDarkMode();

} // namespace fw

namespace fw::testing {
/// What the version query answers: a value, or nothing for a failing query.
void SetSystemVersion(std::optional<qint64> version);
void ResetSystemVersion();
void SetMachineName(const QString& name);
} // namespace fw::testing
