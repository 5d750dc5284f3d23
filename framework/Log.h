#pragma once

#include <QLoggingCategory>

namespace fw {
/// The program's one logging category ("zorvo"); warnings go through qCWarning(fw::lcZorvo).
Q_DECLARE_LOGGING_CATEGORY(lcZorvo)
} // namespace fw
