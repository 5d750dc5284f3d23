#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

namespace fw {

/// Shows a modal message box with the text and an OK button; returns when it is dismissed.
/// Each piece of `keptWhole` that the text holds (a file's path, say) is kept on one line where
/// the box's usual width allows, instead of breaking after a "/" or at a blank.
void MsgBox(const QString& text, const QStringList& keptWhole = {});

/// Whether a message box is on screen: the program's events go on in the box's own event loop
/// until it is dismissed.
bool MessageBoxShown();

/// Brings the message boxes that wait for an answer in front of every window of the program,
/// restored when minimised; the newest gets the focus. Returns whether there was one.
bool BringMessageBoxesToFront();

} // namespace fw

namespace fw::testing {
/// From now on message boxes are recorded instead of shown (or, with false, shown again).
void RecordMessageBoxes(bool record = true);
/// The texts of the message boxes recorded so far, oldest first.
std::vector<QString>& RecordedMessageBoxes();
/// Runs `whileShown` with the text of every recorded box while the box counts as shown, as the
/// events that come while a real box waits for its OK would run (nothing = none).
void WhileMessageBoxShown(std::function<void(const QString&)> whileShown);
/// The text as a box shows it: the pieces kept whole where they fit.
QString MessageBoxText(const QString& text, const QStringList& keptWhole);
} // namespace fw::testing
