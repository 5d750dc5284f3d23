#include "framework/MessageBoxWidget.h"

#include "framework/Screen.h"
#include "framework/TextUtil.h"

#include <QApplication>
#include <QEvent>
#include <QWindow>

#ifdef ZORVO_HAS_XCB
#include "framework/X11.h"

#include <array>
#endif

namespace {
/// The width a message box gives its text before it widens (as Qt's box measures it).
int usualTextWidth()
{
    return qMin(fw::AvailableScreenSize().width() / 2, 500);
}

#ifdef ZORVO_HAS_XCB
/// ICCCM's WM_HINTS: its length in 32-bit fields, and the flag that marks a window as urgent.
constexpr int kWmHintsLength = 9;
constexpr uint32_t kUrgencyHint = 1u << 8;

/// Sets or clears the urgency hint of an X11 window: task bars and window managers mark it.
/// The other hints stay as they are (Qt keeps the window's state there, iconic or normal).
void setUrgencyHint(xcb_window_t window, bool urgent)
{
    xcb_connection_t* connection = fw::x11::Connection();
    if (!connection || !window)
        return;
    std::array<uint32_t, kWmHintsLength> hints{};
    const auto reply = fw::x11::Owned(xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, window, XCB_ATOM_WM_HINTS, XCB_ATOM_WM_HINTS, 0, kWmHintsLength),
        nullptr));
    if (reply && reply->format == 32) {
        const auto* values = static_cast<const uint32_t*>(xcb_get_property_value(reply.get()));
        for (uint32_t i = 0; i < reply->value_len && i < hints.size(); ++i)
            hints[i] = values[i];
    }
    hints[0] = urgent ? hints[0] | kUrgencyHint : hints[0] & ~kUrgencyHint;
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window, XCB_ATOM_WM_HINTS, XCB_ATOM_WM_HINTS, 32,
                        kWmHintsLength, hints.data());
    xcb_flush(connection);
}
#endif
} // namespace

namespace fw {

MessageBoxWidget::MessageBoxWidget(const QString& text, const QStringList& keptWhole)
{
    setWindowTitle(QCoreApplication::applicationName());
    setText(ShownText(text, keptWhole, fontMetrics()));
    setIcon(QMessageBox::NoIcon);
    setStandardButtons(QMessageBox::Ok);
    setWindowModality(Qt::ApplicationModal);
    // The text can be selected and copied (a path to look up, say).
    if (QClipboard* clipboard = QGuiApplication::clipboard())
        connect(clipboard, &QClipboard::changed, this, &MessageBoxWidget::copiedWithoutJoiners);
}

void MessageBoxWidget::BringToFront(bool focus)
{
    if (isMinimized())
        setWindowState(windowState() & ~Qt::WindowMinimized);
    // Hiding would end the box's wait: it only ever comes forward.
    show();
    raise();
    if (focus)
        activateWindow();
}

void MessageBoxWidget::copiedWithoutJoiners(QClipboard::Mode mode)
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    const QString copied = clipboard->text(mode);
    const QString plain = AllowLineBreaks(copied);
    if (plain != copied)
        clipboard->setText(plain, mode);
}

QString MessageBoxWidget::ShownText(const QString& text, const QStringList& keptWhole, const QFontMetrics& metrics)
{
    QString shown = text;
    for (const QString& piece : keptWhole)
        if (!piece.isEmpty() && metrics.horizontalAdvance(piece) <= usualTextWidth())
            shown.replace(piece, KeepOnOneLine(piece));
    return shown;
}

void MessageBoxWidget::ComeUnseen()
{
    waitsUnseen_ = true;
    create();
    if (QWindow* native = windowHandle())
        native->installEventFilter(this);
}

void MessageBoxWidget::ComeAboveFloatingWindows()
{
    aboveWhileActive_ = true;
    // Not shown yet: the widget's own flag reaches the native window as it is made. Until the
    // box first has the focus it stays above, for the window manager may not hand it the focus.
    setWindowFlag(Qt::WindowStaysOnTopHint);
}

bool MessageBoxWidget::eventFilter(QObject* watched, QEvent* event)
{
    // Qt activates a modal window as soon as it is mapped, and the window manager grants that.
    // A minimised window is not mapped: the box waits on the task bar until the person restores
    // it or comes back to the program (BringToFront), and only then takes the focus. Minimised
    // only now, as the window is about to be mapped: on X11 Qt maps a minimised window whenever
    // its geometry changes, and the box is placed and sized while it is being shown.
    if (event->type() == QEvent::Show && watched == windowHandle() && waitsUnseen_ && !isMinimized()) {
        setWindowState(windowState() | Qt::WindowMinimized);
        askForAttention(true);
    }
    return QMessageBox::eventFilter(watched, event);
}

void MessageBoxWidget::askForAttention(bool ask)
{
    if (ask)
        QApplication::alert(this);
#ifdef ZORVO_HAS_XCB
    if (windowHandle() && windowHandle()->handle())
        setUrgencyHint(static_cast<xcb_window_t>(internalWinId()), ask);
#endif
}

void MessageBoxWidget::changeEvent(QEvent* event)
{
    QMessageBox::changeEvent(event);
    if (event->type() != QEvent::ActivationChange)
        return;
    if (isActiveWindow() && waitsUnseen_) {
        waitsUnseen_ = false;
        askForAttention(false);
    }
    // Set on the native window: the widget's own flags would hide the box to apply them, and
    // hiding it would end its wait. Another program that takes the front is not covered.
    if (QWindow* native = windowHandle(); native && aboveWhileActive_)
        native->setFlag(Qt::WindowStaysOnTopHint, isActiveWindow());
}

} // namespace fw
