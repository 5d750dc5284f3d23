#pragma once

#include "framework/MenuHandlers.h"

#include <QObject>
#include <QString>

#include <functional>

class QTimer;

namespace fw {

class MenuBar;
class MenuItem;
class Window;

/// The version data an application carries.
struct VersionData {
    int major = 0;
    int minor = 0;
    int bug = 0;
    int stageCode = 0;
    int nonReleaseVersion = 0;
    QString shortVersion;
    QString longVersion;
    QString packageInfo;
};

/// The application object: the application events, the menu bar, menu handlers bound by
/// item name, the event loop and quitting.
class Application : public QObject, public MenuHandlers {
    Q_OBJECT
public:
    Application();
    ~Application() override;

    /// The registered application object, or nullptr before there is one.
    static Application* Current();

    void SetVersion(const VersionData& version);
    const VersionData& Version() const { return version_; }
    QString ShortVersion() const { return version_.shortVersion; }

    void SetMenuBar(MenuBar* bar) { menuBar_ = bar; }
    MenuBar* Bar() const { return menuBar_; }

    /// Runs the open event, then `lateStartup`, then the event loop until the application quits.
    int Run(const std::function<void()>& lateStartup);
    /// Ends the application: closes the windows and runs the close event, once, whoever asks.
    void Quit(int exitCode = 0);
    /// Ends the application without waiting on anything: a message box that the quit (or the
    /// start-up) is showing closes at once, and so does any shown after it. Quits first when no
    /// quit is under way.
    void QuitNow(int exitCode = 0);
    /// Ends the application before its open event (another copy of the program has its data):
    /// from now on none of its events runs, the close event included, and a quit only ends what
    /// it waits on, a message box among them.
    void EndWithoutOpening();
    bool IsQuitting() const { return quitting_; }

    /// Sets the enabled state of every menu item (automatic enabling), then runs the
    /// enable-menu-items event. Runs before a menu opens and before a shortcut acts.
    void UpdateMenuItems();
    /// A menu item was chosen from its menu or by its shortcut.
    void Choose(MenuItem& item);

    /// The application came to the front (true) or went to the background (false).
    void SetActive(bool active);
    bool IsActive() const { return active_; }
    /// The program has been in front, and another program has taken the front since: a window
    /// of another program holds the desktop's focus, not merely none of the program's. Only
    /// where the platform tells (DesktopFocusHolder): elsewhere the program never counts as in
    /// the background. Before the program was ever in front (a box at start) it is not.
    bool InBackground() const;
    /// A window of the program that may have had the focus went away (hidden, closed, a message
    /// box answered): once the window manager has had time to hand the focus on, the program is
    /// in the background unless one of its windows has it (FollowTheFocus).
    void FollowTheFocusLater();
    /// Sends the program to the background when none of its windows has the focus and another
    /// program has it (DesktopFocusHolder; where the platform does not tell, whenever none of its
    /// windows has it). On X11 Qt takes the program's state from its focus window and misses the
    /// loss when that window is hidden by the program itself: the program would stay "in front"
    /// behind another program. A focus that went to no window leaves the program in front.
    void FollowTheFocus();

    /// The window through which the person finds the program again: shown whenever the
    /// program has hidden all its windows, and brought to the front by a later start of the
    /// program. None by default.
    virtual Window* MainWindow() { return nullptr; }
    /// Once the current event is done, makes sure that the program has a window: when none is
    /// shown or minimised and no message box is, the main window is shown, behind another
    /// program that has the front. Runs whenever a window is hidden, minimised or closed.
    void KeepAWindowOnScreen();

    // Application events.
    virtual void Event_Open() {}
    virtual void Event_Close() {}
    virtual void Event_Activate() {}
    virtual void Event_Deactivate() {}
    virtual void Event_EnableMenuItems() {}
    /// The desktop session is ending (a logout): save what must outlive it. The application
    /// may be asked to quit afterwards, or the logout may be cancelled and the program go on.
    virtual void Event_CommitData() {}

Q_SIGNALS:
    /// The quit has begun: the windows close and the close event runs (a save, a box) next.
    void QuitBegun();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    VersionData version_;
    MenuBar* menuBar_ = nullptr;
    bool quitting_ = false;
    bool active_ = false;
    bool wasActive_ = false;
    bool screenCheckPending_ = false;
    QTimer* focusCheck_ = nullptr;
    /// Sent to the background by FollowTheFocus while Qt still counts the program as active.
    bool awaitingFocus_ = false;
    int exitCode_ = 0;
};

} // namespace fw
