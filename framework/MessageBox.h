#pragma once

#include <QString>

#include <vector>

namespace fw {

/// Shows a modal message box with the text and an OK button; returns when it is dismissed.
void MsgBox(const QString& text);

} // namespace fw

namespace fw::testing {
/// From now on message boxes are recorded instead of shown.
void RecordMessageBoxes();
/// The texts of the message boxes recorded so far, oldest first.
std::vector<QString>& RecordedMessageBoxes();
} // namespace fw::testing
