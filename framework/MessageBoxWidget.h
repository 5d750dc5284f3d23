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

    /// The box is to come while another program is in front: it leaves that program the focus
    /// (and its keys), waiting minimised with the urgency hint until the person comes back.
    /// Before it is shown.
    void ComeUnseen();

protected:
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void copiedWithoutJoiners(QClipboard::Mode mode);
    void askForAttention(bool ask);

    /// The box came unseen and has not had the focus since.
    bool waitsUnseen_ = false;
};

} // namespace fw
