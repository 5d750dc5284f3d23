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
    /// `keptWhole` as for MsgBox.
    MessageBoxWidget(QWidget* parent, const QString& text, const QStringList& keptWhole);

private:
    void copiedWithoutJoiners(QClipboard::Mode mode);
};

} // namespace fw
