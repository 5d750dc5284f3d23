#pragma once

#include <QClipboard>
#include <QMessageBox>
#include <QString>
#include <QStringList>

namespace fw {

/// The message box of MsgBox. Its text may hold invisible joiners that keep a piece on one
/// line; what is copied out of it reaches the clipboard without them.
class MessageBoxWidget : public QMessageBox {
    Q_OBJECT
public:
    /// `keptWhole` as for MsgBox. The box has no parent: no window that closes while it is
    /// shown can take it along.
    MessageBoxWidget(const QString& text, const QStringList& keptWhole);

    /// Shows the box, restored when minimised, in front of the program's windows.
    void BringToFront(bool focus);

private:
    void copiedWithoutJoiners(QClipboard::Mode mode);
};

} // namespace fw
