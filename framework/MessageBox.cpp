#include "framework/MessageBox.h"

#include "framework/Application.h"
#include "framework/Log.h"
#include "framework/MessageBoxWidget.h"
#include "framework/Window.h"

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QFontMetrics>
#include <QPointer>
#include <QTimer>

#include <memory>
#include <utility>

#ifdef ZORVO_HAS_XCB
#include "framework/X11.h"
#endif

namespace {
bool& recording()
{
    static bool record = false;
    return record;
}

std::function<void(const QString&)>& whileShown()
{
    static std::function<void(const QString&)> run;
    return run;
}

int& shownBoxes()
{
    static int count = 0;
    return count;
}

/// The boxes on screen, the newest last: a box may open while another waits (Help's verdict
/// comes whenever the viewer ends).
std::vector<QPointer<fw::MessageBoxWidget>>& openBoxes()
{
    static std::vector<QPointer<fw::MessageBoxWidget>> boxes;
    return boxes;
}

/// While a box waits, a window that it blocks and that takes the focus (a click on it, or the
/// window manager handing the focus on) passes it to the box, as desktops do for modal boxes.
/// Qt does this itself on X11 only for a box that is mapped: a minimised box would stay on the
/// task bar while every click on the program's windows went nowhere.
class FocusToTheBox : public QAbstractNativeEventFilter {
public:
    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override
    {
#ifdef ZORVO_HAS_XCB
        if (type != "xcb_generic_event_t")
            return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        if ((event->response_type & ~0x80) != XCB_FOCUS_IN)
            return false;
        const auto* focus = static_cast<const xcb_focus_in_event_t*>(message);
        // As Qt: the pointer's passing over a window does not give it the focus.
        if (focus->detail == XCB_NOTIFY_DETAIL_POINTER || focus->mode == XCB_NOTIFY_MODE_GRAB
            || focus->mode == XCB_NOTIFY_MODE_UNGRAB)
            return false;
        // The newest box blocks every other window, an older box among them.
        const QPointer<fw::MessageBoxWidget>& newest = openBoxes().back();
        if (newest && newest->internalWinId() == focus->event)
            return false;
        QTimer::singleShot(0, qApp, [] { fw::BringMessageBoxesToFront(); });
#else
        (void)type;
        (void)message;
#endif
        return false;
    }
};

FocusToTheBox& focusToTheBox()
{
    static FocusToTheBox filter;
    return filter;
}

/// A real box on screen: listed while it waits, the focus of the windows it blocks passed to it.
class OpenBox {
public:
    explicit OpenBox(fw::MessageBoxWidget* box)
    {
        if (openBoxes().empty())
            qApp->installNativeEventFilter(&focusToTheBox());
        openBoxes().push_back(box);
    }
    ~OpenBox()
    {
        openBoxes().pop_back();
        if (openBoxes().empty())
            qApp->removeNativeEventFilter(&focusToTheBox());
        // The box had the focus; where it went is the window manager's to say.
        if (fw::Application* app = fw::Application::Current())
            app->FollowTheFocusLater();
    }
    OpenBox(const OpenBox&) = delete;
    OpenBox& operator=(const OpenBox&) = delete;
};

/// A box on screen: floating windows step back meanwhile, so that none covers the box, and a
/// window that closes meanwhile stays until the box and the code that showed it are done.
class ShownBox {
public:
    ShownBox()
    {
        ++shownBoxes();
        fw::Window::KeepFloatingInFront();
    }
    ~ShownBox()
    {
        --shownBoxes();
        fw::Window::KeepFloatingInFront();
        if (shownBoxes() == 0)
            fw::Window::LetClosedWindowsGo();
    }
    ShownBox(const ShownBox&) = delete;
    ShownBox& operator=(const ShownBox&) = delete;
};
} // namespace

namespace fw {

void MsgBox(const QString& text, const QStringList& keptWhole)
{
    const ShownBox shown;
    qCDebug(lcBoxes).noquote() << "box:" << text;
    if (recording()) {
        testing::RecordedMessageBoxes().push_back(text);
        if (whileShown())
            whileShown()(text);
        return;
    }
    // Owned here alone: a window that closes while the box waits (the high-score window closes
    // once the box takes the front) cannot take it along.
    const auto box = std::make_unique<MessageBoxWidget>(text, keptWhole);
    if (const Application* app = Application::Current(); app && app->InBackground())
        box->ComeUnseen();
    else if (Window::All().empty())
        box->ComeAboveFloatingWindows();
    const OpenBox open(box.get());
    box->exec();
}

bool MessageBoxShown()
{
    return shownBoxes() > 0;
}

bool BringMessageBoxesToFront()
{
    MessageBoxWidget* newest = nullptr;
    for (const auto& box : openBoxes())
        if (box) {
            box->BringToFront(false);
            newest = box;
        }
    if (newest)
        newest->BringToFront(true);
    return newest != nullptr;
}

} // namespace fw

namespace fw::testing {
void RecordMessageBoxes(bool record)
{
    recording() = record;
}
std::vector<QString>& RecordedMessageBoxes()
{
    static std::vector<QString> texts;
    return texts;
}
void WhileMessageBoxShown(std::function<void(const QString&)> run)
{
    whileShown() = std::move(run);
}
QString MessageBoxText(const QString& text, const QStringList& keptWhole)
{
    return MessageBoxWidget::ShownText(text, keptWhole, QFontMetrics(QApplication::font()));
}
} // namespace fw::testing
