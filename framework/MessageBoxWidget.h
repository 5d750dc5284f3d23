#pragma once

#include <QClipboard>
#include <QFontMetrics>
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

    /// `text` as the box shows it with `metrics`: each piece of `keptWhole` that fits the box's
    /// usual width held on one line.
    static QString ShownText(const QString& text, const QStringList& keptWhole, const QFontMetrics& metrics);

    /// Shows the box, restored when minimised, in front of the program's windows.
    void BringToFront(bool focus);

    /// The box is to come while another program is in front: it leaves that program the focus
    /// (and its keys), waiting minimised with the urgency hint until the person comes back.
    /// Before it is shown.
    void ComeUnseen();

    /// The box comes while the program has no window of its own (a box at start): it comes in
    /// the layer above normal windows, over any window that keeps itself in front there (the
    /// floating dice window of a copy that hangs), and stays there while it has the focus, as
    /// the program's floating windows do. Before it is shown.
    void ComeAboveFloatingWindows();

protected:
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void copiedWithoutJoiners(QClipboard::Mode mode);
    void askForAttention(bool ask);

    /// The box came unseen and has not had the focus since.
    bool waitsUnseen_ = false;
    /// The box stays above normal windows while it has the focus.
    bool aboveWhileActive_ = false;
};

} // namespace fw
