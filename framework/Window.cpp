#include "framework/Window.h"

#include "framework/Application.h"
#include "framework/Keyboard.h"
#include "framework/MenuBar.h"
#include "framework/MessageBox.h"
#include "framework/WindowFrame.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMenuBar>
#include <QVBoxLayout>
#include <QWindow>

#include <algorithm>
#include <utility>

namespace fw {

namespace {
std::vector<Window*>& registry()
{
    static std::vector<Window*> windows;
    return windows;
}

/// Windows that closed while a message box waited, kept until the box and the code that showed
/// it are done.
std::vector<QPointer<Window>>& heldBack()
{
    static std::vector<QPointer<Window>> windows;
    return windows;
}

/// Deletes a held-back window as it goes itself, unless a box is shown again by then: the window
/// is held back once more.
class WindowReaper : public QObject {
public:
    explicit WindowReaper(Window* window) : window_(window) {}
    ~WindowReaper() override { delete window_.data(); }
    bool event(QEvent* event) override
    {
        if (event->type() == QEvent::DeferredDelete && MessageBoxShown() && window_)
            heldBack().emplace_back(std::exchange(window_, nullptr));
        return QObject::event(event);
    }
    WindowReaper(const WindowReaper&) = delete;
    WindowReaper& operator=(const WindowReaper&) = delete;

private:
    QPointer<Window> window_;
};

/// The program is in front and one of its windows has the focus. Qt can count the program as
/// active for a while after the window with the focus went away (see FollowTheFocus).
bool programHasTheFocus()
{
    const Application* app = Application::Current();
    return app && app->IsActive() && QGuiApplication::focusWindow();
}
} // namespace

WindowFrame::WindowFrame(Window* window)
    : window_(window)
{
    Q_ASSERT(window);
}

void WindowFrame::closeEvent(QCloseEvent* event)
{
    event->accept();
    if (window_)
        window_->frameClosed();
}

void WindowFrame::moveEvent(QMoveEvent* event)
{
    QWidget::moveEvent(event);
    if (window_ && !window_->IsClosed())
        window_->Event_Moved();
}

void WindowFrame::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (window_ && !window_->IsClosed())
        window_->Event_Resizing();
}

void WindowFrame::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (!window_ || window_->IsClosed())
        return;
    if (event->type() == QEvent::ActivationChange)
        window_->frameActivationChanged(isActiveWindow());
    else if (event->type() == QEvent::WindowStateChange && isMinimized())
        window_->frameLeftScreen();
}

void WindowFrame::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    // Also when the window closed: it may have been the last one on screen.
    if (window_)
        window_->frameLeftScreen();
}

void WindowFrame::keyPressEvent(QKeyEvent* event)
{
    if (window_ && !window_->IsClosed()) {
        const Keyboard::EventScope scope(event->modifiers());
        if (window_->Event_KeyDown(Keyboard::KeyText(*event)))
            return;
    }
    QWidget::keyPressEvent(event);
}

void WindowFrame::mousePressEvent(QMouseEvent* event)
{
    if (window_ && !window_->IsClosed()) {
        const QPoint at = window_->Content()->mapFrom(this, event->position().toPoint());
        if (window_->Event_MouseDown(at.x(), at.y()))
            return;
    }
    QWidget::mousePressEvent(event);
}

Window::Window()
    : frame_(new WindowFrame(this)), content_(new QWidget(frame_))
{
    auto* layout = new QVBoxLayout(frame_);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(content_);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    content_->setObjectName(QStringLiteral("content"));
    content_->installEventFilter(this);
    registry().push_back(this);
}

Window::~Window()
{
    std::erase(registry(), this);
    frame_->Detach();
    content_->removeEventFilter(this);
    // Controls point at their widgets, so they go first; the widgets go with the frame.
    controls_.clear();
    delete frame_;
}

QWidget* Window::Frame() const
{
    return frame_;
}

QString Window::Title() const
{
    return frame_->windowTitle();
}

void Window::SetTitle(const QString& title)
{
    frame_->setWindowTitle(title);
}

void Window::SetType(Type type)
{
    type_ = type;
    Qt::WindowFlags flags = Qt::Window;
    if (type == Type::Sheet)
        flags = Qt::Dialog;
    // Every kind keeps a normal title bar; the buttons are chosen by SetTitleBarButtons.
    frame_->setWindowFlags(flags | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                           | Qt::WindowCloseButtonHint);
    frame_->setObjectName(QString::fromLatin1(metaObject()->className()));
}

void Window::SetTitleBarButtons(bool minimize, bool maximize)
{
    Qt::WindowFlags flags = frame_->windowFlags();
    flags.setFlag(Qt::WindowMinimizeButtonHint, minimize);
    flags.setFlag(Qt::WindowMaximizeButtonHint, maximize);
    frame_->setWindowFlags(flags);
}

void Window::SetBackgroundColor(const QColor& color)
{
    QPalette palette = content_->palette();
    palette.setColor(QPalette::Window, color);
    // Text drawn straight on the window must stay readable on this colour in any theme.
    palette.setColor(QPalette::WindowText, color.lightness() < 128 ? Qt::white : Qt::black);
    content_->setPalette(palette);
    content_->setAutoFillBackground(true);
}

void Window::SetMenuBar(MenuBar* bar)
{
    Q_ASSERT(bar);
    if (QMenuBar* qbar = bar->CreateBarFor(frame_))
        frame_->layout()->setMenuBar(qbar);
}

void Window::SetResizable(bool resizable)
{
    resizable_ = resizable;
    frame_->layout()->setSizeConstraint(resizable ? QLayout::SetDefaultConstraint
                                                  : QLayout::SetFixedSize);
}

int Window::Left() const { return frame_->geometry().x(); }
int Window::Top() const { return frame_->geometry().y(); }
int Window::Width() const { return content_->width(); }
int Window::Height() const { return content_->height(); }

void Window::SetLeft(int left)
{
    QRect g = frame_->geometry();
    g.moveLeft(left);
    frame_->setGeometry(g);
}

void Window::SetTop(int top)
{
    QRect g = frame_->geometry();
    g.moveTop(top);
    frame_->setGeometry(g);
}

int Window::menuBarHeight() const
{
    const QWidget* bar = frame_->layout()->menuBar();
    return bar ? bar->sizeHint().height() : 0;
}

void Window::SetWidth(int width)
{
    if (resizable_) {
        content_->resize(width, content_->height());
        frame_->resize(width, menuBarHeight() + content_->height());
    } else {
        content_->setFixedWidth(width);
    }
}

void Window::SetHeight(int height)
{
    if (resizable_) {
        content_->resize(content_->width(), height);
        frame_->resize(content_->width(), menuBarHeight() + height);
    } else {
        content_->setFixedHeight(height);
    }
}

void Window::SetMinimumSize(int width, int height)
{
    content_->setMinimumSize(width, height);
}

bool Window::Visible() const
{
    return frame_->isVisible();
}

bool Window::OnScreen() const
{
    return frame_->isVisible() && !frame_->isMinimized();
}

void Window::Show()
{
    if (closed_)
        return;
    // While the program is in front, or another of its windows is on screen, a window that
    // appears leaves the focus where it is; a window the user asked for comes with BringToFront.
    bool quietly = programHasTheFocus();
    for (const Window* other : registry())
        quietly = quietly || (other != this && !other->IsClosed() && other->Visible());
    showFrame(quietly);
}

void Window::Restore()
{
    if (closed_)
        return;
    if (frame_->isMinimized()) {
        // Shown afresh rather than restored in place: a window manager gives the front to a
        // window it brings back from the minimised state, but not to one that appears quietly.
        frame_->hide();
        frame_->setWindowState(frame_->windowState() & ~Qt::WindowMinimized);
    }
    if (frame_->isVisible())
        return;
    showFrame(true);
    // Another program that has the front stays uncovered.
    if (!programHasTheFocus())
        frame_->lower();
}

void Window::forgetMinimised()
{
    if (!frame_->isVisible())
        frame_->setWindowState(frame_->windowState() & ~Qt::WindowMinimized);
}

void Window::showFrame(bool quietly)
{
    frame_->setAttribute(Qt::WA_ShowWithoutActivating, quietly);
    if (QWindow* native = frame_->windowHandle())
        native->setProperty("_q_showWithoutActivating", quietly);
    frame_->show();
    if (!quietly)
        frame_->raise();
    // Qt makes the native window anew when it is shown after its stacking changed.
    keepInFront();
}

void Window::Hide()
{
    frame_->hide();
}

void Window::Close()
{
    frame_->close();
}

void Window::frameClosed()
{
    if (closed_)
        return;
    closed_ = true;
    Event_Close();
    deleteLater();
}

bool Window::event(QEvent* event)
{
    // A message box runs its own event loop inside the code that showed it: a menu command chosen
    // from this window's menu, a placement on this window. That code goes on with the window, its
    // menu bar and its menus once the box returns, so a window that closed meanwhile (hidden at
    // once) is deleted only after that; Qt would delete it in the box's loop.
    if (event->type() == QEvent::DeferredDelete && MessageBoxShown()) {
        heldBack().emplace_back(this);
        return true;
    }
    return QObject::event(event);
}

void Window::LetClosedWindowsGo()
{
    // Asked for here, in the code that showed the box, the deletion comes once that code has
    // returned to its event loop. The window has had its own deferred delete already, and Qt
    // counts only the first one an object asks for: a reaper of its own carries this one.
    for (const QPointer<Window>& window : std::exchange(heldBack(), {}))
        if (window)
            (new WindowReaper(window))->deleteLater();
}

void Window::frameActivationChanged(bool active)
{
    if (active)
        Event_Activate();
    else
        Event_Deactivate();
}

void Window::frameLeftScreen()
{
    if (Application* app = Application::Current()) {
        app->KeepAWindowOnScreen();
        app->FollowTheFocusLater();
    }
}

void Window::keepInFront()
{
    if (type_ == Type::Document)
        return;
    const Application* app = Application::Current();
    const bool inFront = app && app->IsActive() && !MessageBoxShown();
    // Set on the native window: the widget's own flags would hide it to apply them.
    if (QWindow* native = frame_->windowHandle())
        native->setFlag(Qt::WindowStaysOnTopHint, inFront);
}

void Window::KeepFloatingInFront()
{
    for (Window* window : All())
        window->keepInFront();
}

void Window::SetFocus()
{
    frame_->setFocus();
}

void Window::BringToFront()
{
    frame_->raise();
    frame_->activateWindow();
    frame_->setFocus();
}

bool Window::IsActive() const
{
    return frame_->isActiveWindow();
}

bool Window::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == content_ && event->type() == QEvent::Resize)
        for (const auto& control : controls_)
            control->FollowResize(content_->size());
    return QObject::eventFilter(watched, event);
}

void Window::SetTabOrder(std::initializer_list<Control*> order)
{
    QWidget* previous = nullptr;
    for (Control* control : order) {
        Q_ASSERT(control && control->Owner() == this);
        QWidget* widget = control ? control->Widget() : nullptr;
        if (!widget)
            continue;
        if (previous)
            QWidget::setTabOrder(previous, widget);
        previous = widget;
    }
}

Control* Window::FindControl(const QString& name, int index) const
{
    for (const auto& control : controls_)
        if (control->Name() == name && control->Index() == index)
            return control.get();
    return nullptr;
}

void Window::adopt(std::unique_ptr<Control> control)
{
    Q_ASSERT(control);
    Q_ASSERT(control->Owner() == this);
    if (QWidget* widget = control->Widget()) {
        widget->setParent(content_);
        widget->raise();
        control->followReach(content_->size());
    }
    controls_.push_back(std::move(control));
}

void Window::Construct()
{
    Layout();
    CreateControls();
    for (const auto& control : controls_)
        control->RunOpen();
    if (closed_)
        return;
    Event_Open();
    if (designedVisible_ && !closed_)
        Show();
}

Window* Window::Front()
{
    const QWidget* active = QApplication::activeWindow();
    for (Window* window : registry())
        if (!window->IsClosed() && window->frame_ == active)
            return window;
    return nullptr;
}

std::vector<Window*> Window::All()
{
    std::vector<Window*> open;
    for (Window* window : registry())
        if (!window->IsClosed())
            open.push_back(window);
    return open;
}

} // namespace fw

namespace fw::testing {
void DestroyAllWindows()
{
    const std::vector<Window*> windows = registry();
    // Detach first so that no window hears of another one going away.
    for (Window* window : windows)
        window->frame_->Detach();
    for (Window* window : windows)
        delete window;
}
} // namespace fw::testing
