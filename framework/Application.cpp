#include "framework/Application.h"

#include "framework/DesktopFocus.h"
#include "framework/MenuBar.h"
#include "framework/MessageBox.h"
#include "framework/QuitSignals.h"
#include "framework/Timer.h"
#include "framework/Window.h"

#include <QApplication>
#include <QEvent>
#include <QSessionManager>
#include <QTimer>
#include <QWindow>

namespace fw {

namespace {
Application*& current()
{
    static Application* application = nullptr;
    return application;
}

// How long the window manager may take to give the focus to another window of the program
// after one that had it went away (Qt's own X11 platform waits 400 ms for that).
constexpr int kFocusHandOverMs = 500;
} // namespace

Application::Application()
{
    current() = this;
    // The program decides when it ends, not the last window.
    QApplication::setQuitOnLastWindowClosed(false);
    if (qApp) {
        qApp->installEventFilter(this);
        connect(qApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
            awaitingFocus_ = false;
            SetActive(state == Qt::ApplicationActive);
        });
        // Where Qt still counts the program as active (see FollowTheFocus), a window that takes
        // the focus is the only sign that the program came back to the front.
        connect(qApp, &QGuiApplication::focusWindowChanged, this, [this](QWindow* focus) {
            if (focus && awaitingFocus_) {
                awaitingFocus_ = false;
                SetActive(true);
            }
        });
        focusCheck_ = new QTimer(this);
        focusCheck_->setSingleShot(true);
        focusCheck_->setInterval(kFocusHandOverMs);
        connect(focusCheck_, &QTimer::timeout, this, &Application::FollowTheFocus);
        // A logout, a shutdown or Ctrl+C ends the program through Quit, as the Quit command does.
        new QuitSignals(this);
        connect(qApp, &QGuiApplication::commitDataRequest, this, [this](QSessionManager&) {
            if (!quitting_)
                Event_CommitData();
        });
    }
}

Application::~Application()
{
    if (current() == this)
        current() = nullptr;
}

Application* Application::Current()
{
    return current();
}

void Application::SetVersion(const VersionData& version)
{
    version_ = version;
    QCoreApplication::setApplicationVersion(version.shortVersion);
}

int Application::Run(const std::function<void()>& lateStartup)
{
    Event_Open();
    if (!quitting_ && lateStartup)
        lateStartup();
    if (quitting_)
        return exitCode_;
    return QApplication::exec();
}

void Application::Quit(int exitCode)
{
    // Closing the windows makes their close handlers ask to quit again: that is this same quit.
    if (quitting_)
        return;
    quitting_ = true;
    exitCode_ = exitCode;
    Q_EMIT QuitBegun();
    for (Window* window : Window::All())
        window->Close();
    Event_Close();
    QCoreApplication::exit(exitCode);
}

void Application::EndWithoutOpening()
{
    // What never opened has nothing to close: this counts as a quit already under way.
    quitting_ = true;
}

void Application::QuitNow(int exitCode)
{
    // Every event loop ends, a message box's among them, and a new one ends as it begins.
    QCoreApplication::exit(quitting_ ? exitCode_ : exitCode);
    Quit(exitCode);
}

void Application::UpdateMenuItems()
{
    if (!menuBar_)
        return;
    Window* front = Window::Front();
    for (MenuItem* entry : menuBar_->AllEntries()) {
        switch (entry->ItemKind()) {
        case MenuItem::Kind::Title:
        case MenuItem::Kind::Separator:
            break;
        case MenuItem::Kind::Quit:
            entry->SetEnabled(true);
            break;
        case MenuItem::Kind::Item:
        case MenuItem::Kind::ApplicationMenu:
            // Automatic enabling: usable when the application or the front window handles it.
            entry->SetEnabled(entry->AutoEnabled()
                              && (MenuHandler(entry->Name())
                                  || (front && front->MenuHandler(entry->Name()))));
            break;
        }
    }
    Event_EnableMenuItems();
}

void Application::Choose(MenuItem& item)
{
    UpdateMenuItems();
    if (!item.Enabled())
        return;
    if (item.ItemKind() == MenuItem::Kind::Quit) {
        Quit(0);
        return;
    }
    if (Window* front = Window::Front())
        if (const auto handler = front->MenuHandler(item.Name()); handler && handler())
            return;
    if (const auto handler = MenuHandler(item.Name()))
        handler();
}

void Application::SetActive(bool active)
{
    if (active == active_ || quitting_)
        return;
    active_ = active;
    wasActive_ = wasActive_ || active;
    Window::KeepFloatingInFront();
    if (active)
        Event_Activate();
    else
        Event_Deactivate();
}

bool Application::InBackground() const
{
    if (active_ || !wasActive_)
        return false;
    // Where the platform does not say who holds the focus, nothing could bring a box that waits
    // minimised back on a click: the program counts as in front.
    const std::optional<FocusHolder> holder = DesktopFocusHolder();
    return holder && *holder == FocusHolder::AnotherProgram;
}

void Application::FollowTheFocusLater()
{
    if (focusCheck_ && !testing::ManualTimers())
        focusCheck_->start();
}

void Application::FollowTheFocus()
{
    if (QGuiApplication::focusWindow())
        return;
    // With no window manager X gives the focus to the root window (or to none) when the window
    // that had it goes: that is no other program taking the front.
    if (const std::optional<FocusHolder> holder = DesktopFocusHolder(); holder && *holder != FocusHolder::AnotherProgram)
        return;
    awaitingFocus_ = QGuiApplication::applicationState() == Qt::ApplicationActive;
    SetActive(false);
}

void Application::KeepAWindowOnScreen()
{
    if (screenCheckPending_ || quitting_)
        return;
    screenCheckPending_ = true;
    // Windows are hidden and shown in pairs (the rename dialog stands in for the dice window):
    // only what is left once the event is done counts.
    QTimer::singleShot(0, this, [this] {
        screenCheckPending_ = false;
        if (quitting_)
            return;
        // A window the person minimised is theirs to bring back (from the task bar, say), and
        // a box that waits for an answer is the program's window meanwhile: only when the
        // program itself has hidden everything does a window come back.
        if (MessageBoxShown())
            return;
        for (const Window* window : Window::All())
            if (window->Visible())
                return;
        if (Window* main = MainWindow())
            main->Restore();
    });
}

bool Application::eventFilter(QObject* watched, QEvent* event)
{
    // Qt drops the shortcut of a disabled action, so the items are brought up to date first.
    if (event->type() == QEvent::ShortcutOverride && watched->isWidgetType())
        UpdateMenuItems();
    return QObject::eventFilter(watched, event);
}

} // namespace fw
