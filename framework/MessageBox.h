#pragma once

#include <QString>

#include <functional>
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
/// Runs `action` with the text of each recorded message box, while the box counts as shown
/// (nullptr: nothing), as the box's own event loop would run what comes meanwhile.
void SetWhileMessageBoxIsUp(std::function<void(const QString&)> action);
} // namespace fw::testing
