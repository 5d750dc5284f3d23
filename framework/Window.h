#pragma once

#include "framework/Control.h"
#include "framework/MenuHandlers.h"

#include <QColor>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <initializer_list>
#include <memory>
#include <vector>

class QWidget;

namespace fw {
class Window;
namespace testing {
void DestroyAllWindows();
struct WidgetAccess;
}

class MenuBar;
void BringWindowsToFront();
class WindowFrame;

/// A window of the program: designed settings, designed controls and the window events.
/// Left and Top are the screen position of the window's client area (menu bar included where
/// the bar is in the window); Width and Height the size of the area that holds the controls.
class Window : public QObject, public MenuHandlers {
    Q_OBJECT
public:
    enum class Type { Document, Floating, Sheet };

    Window();
    ~Window() override;

    QString Title() const;
    void SetTitle(const QString& title);
    void SetType(Type type);
    void SetBackgroundColor(const QColor& color);
    void SetMenuBar(MenuBar* bar);
    void SetResizable(bool resizable);
    void SetTitleBarButtons(bool minimize, bool maximize);

    int Left() const;
    int Top() const;
    int Width() const;
    int Height() const;
    void SetLeft(int left);
    void SetTop(int top);
    void SetWidth(int width);
    void SetHeight(int height);
    void SetMinimumSize(int width, int height);

    bool Visible() const;
    /// Visible and not minimised: the person can see the window.
    bool OnScreen() const;
    void Show();
    void Hide();
    /// Shows the window, restored when minimised, without taking the front from another window
    /// or program: behind another program that has the front.
    void Restore();
    /// Closes the window for good: the next use of its class makes a new one.
    void Close();
    bool IsClosed() const { return closed_; }
    /// Gives the window the keyboard focus inside it. The window does not come to the front by
    /// this: a window that is not in front has the focus once the user brings it there.
    void SetFocus();
    /// Brings the window to the front and gives it the keyboard focus, at the user's request.
    void BringToFront();
    bool IsActive() const;

    /// Puts the controls in this order for Tab (and the reverse for Shift+Tab), starting at the
    /// place of the first of them; the order is otherwise the order of creation. Tab stops only
    /// on those the keyboard reaches (SetTabStop) and that are enabled and visible.
    void SetTabOrder(std::initializer_list<Control*> order);

    /// A designed control by name and index (-1 outside control arrays), or nullptr.
    Control* FindControl(const QString& name, int index = -1) const;
    const std::vector<std::unique_ptr<Control>>& Controls() const { return controls_; }

    /// Builds the window: designed settings, controls, the controls' open handlers, the
    /// window's open handler, and shows it when it is designed visible.
    void Construct();

    /// The front window of the program, or nullptr.
    static Window* Front();
    /// Every window that exists and has not closed, oldest first.
    static std::vector<Window*> All();
    /// Floating windows and sheets stay in front of the program's other windows while the
    /// program is in front and shows no message box; otherwise they stack like any window, so
    /// that they never cover another program or a message box. Runs when either changes.
    static void KeepFloatingInFront();
    /// Lets the windows that closed while a message box waited go, once the code that showed
    /// the last box has returned to its event loop. Runs as the last box ends.
    static void LetClosedWindowsGo();

    // Window events.
    virtual void Event_Open() {}
    virtual void Event_Close() {}
    virtual void Event_Moved() {}
    virtual void Event_Resizing() {}
    virtual void Event_Activate() {}
    virtual void Event_Deactivate() {}
    virtual bool Event_KeyDown(const QString& key) { (void)key; return false; }
    virtual bool Event_MouseDown(int x, int y) { (void)x; (void)y; return false; }

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    virtual void Layout() = 0;
    virtual void CreateControls() = 0;
    /// Adds a designed control in creation order; later controls are drawn in front.
    template <class C> C* Add(std::unique_ptr<C> control)
    {
        C* raw = control.get();
        adopt(std::move(control));
        return raw;
    }
    /// Whether opening the window shows it; a window another window places and shows says no.
    void SetShownWhenOpened(bool shown) { designedVisible_ = shown; }
    bool designedVisible_ = true;

private:
    friend class WindowFrame;
    friend void BringWindowsToFront();
    friend struct testing::WidgetAccess;
    friend void testing::DestroyAllWindows();
    QWidget* Frame() const;
    /// The area that holds the controls (below the menu bar where the bar is in the window).
    QWidget* Content() const { return content_; }
    void adopt(std::unique_ptr<Control> control);
    int menuBarHeight() const;
    void frameClosed();
    void frameActivationChanged(bool active);
    void frameLeftScreen();
    void showFrame(bool quietly);
    /// A hidden window that was minimised comes back restored when it is next shown.
    void forgetMinimised();
    void keepInFront();

    WindowFrame* frame_;
    QWidget* content_;
    std::vector<std::unique_ptr<Control>> controls_;
    bool closed_ = false;
    bool resizable_ = false;
    Type type_ = Type::Document;
};

/// The one implicit instance of a window class: made on first use, made afresh on the next
/// use after it closed.
template <class T> class SingleWindow : public Window {
public:
    static T& instance()
    {
        QPointer<T>& slot = Slot();
        if (!slot || slot->IsClosed()) {
            slot = new T();
            slot->Construct();
        }
        return *slot;
    }
    static bool exists()
    {
        QPointer<T>& slot = Slot();
        return slot && !slot->IsClosed();
    }

private:
    static QPointer<T>& Slot()
    {
        static QPointer<T> slot;
        return slot;
    }
};

} // namespace fw

namespace fw::testing {
/// Deletes every window at once without running any handler (between tests).
void DestroyAllWindows();
} // namespace fw::testing
