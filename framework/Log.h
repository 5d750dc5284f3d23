#pragma once

#include <QLoggingCategory>

namespace fw {
/// The program's one logging category ("zorvo"); warnings go through qCWarning(fw::lcZorvo).
Q_DECLARE_LOGGING_CATEGORY(lcZorvo)
/// The text of each message box as it is shown: silent unless asked for
/// (QT_LOGGING_RULES="zorvo.boxes.debug=true"), as the desktop tests do to tell which box a
/// failure left on screen.
Q_DECLARE_LOGGING_CATEGORY(lcBoxes)
} // namespace fw
