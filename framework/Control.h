#pragma once

#include <QSize>
#include <QString>

#include <functional>
#include <memory>

class QObject;
class QWidget;

namespace fw {

class Window;
namespace testing {
struct WidgetAccess;
}

/// A designed control of a window: a named member (with an index when it belongs to a
/// control array) backed by a Qt widget, or by none for timers.
class Control {
public:
    Control(Window* owner, const QString& name, int index, QWidget* widget);
    virtual ~Control();
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    Window* Owner() const { return owner_; }
    const QString& Name() const { return name_; }
    /// The member's index in its control array; -1 for a control that is not in one.
    int Index() const { return index_; }

    bool Visible() const;
    virtual void SetVisible(bool visible);
    bool Enabled() const;
    void SetEnabled(bool enabled);
    int Left() const;
    int Top() const;
    int Width() const;
    int Height() const;
    void SetBounds(int left, int top, int width, int height);
    void SetWidth(int width);
    virtual void SetFontPointSize(int points);
    /// The font size in device-independent pixels, for designs measured in pixels.
    virtual void SetFontPixelSize(int pixels);

    /// Whether the keyboard reaches the control: Tab stops on it and a click gives it the
    /// keyboard. By default text fields, push buttons and check boxes are Tab stops (Space acts
    /// on a focused button or check box as a click does), a list takes the keyboard by a click
    /// only, and bevel buttons, popup menus and labels not at all. A control wholly
    /// outside its window's area is out of the keyboard's reach whatever this says, and gets
    /// what it says once it is inside.
    void SetTabStop(bool stop);

    /// Which edges keep their distance to the window's edges when the window is resized.
    void SetLocks(bool left, bool top, bool right, bool bottom);
    /// Follows a resize of the window's content area to `size`.
    void FollowResize(const QSize& size);


    /// Redraws the control before the program next waits for events. Changes made in the same
    /// event come out in one paint, so a handler that refreshes several times pays once.
    virtual void Refresh();

    /// Runs the control's open handler; the window calls it once, after every control exists.
    virtual void RunOpen() {}

protected:
    friend class Window;
    friend struct testing::WidgetAccess;
    QWidget* Widget() const { return widget_; }
    /// For controls whose widget needs the control itself: give it right after construction.
    void AttachWidget(QWidget* widget);
    /// The context of every signal connection that reaches into this control: it goes away
    /// with the control, so no signal of a widget that outlives it runs a handler of a dead one.
    QObject* Context() const { return context_.get(); }

private:
    struct Locks {
        bool left = true, top = true, right = false, bottom = false;
        int rightMargin = 0, bottomMargin = 0;
    };
    /// Keeps the locked edges' distances to the edges of an area resized to `size`.
    void followLocks(const QSize& size);
    /// Takes the control out of the keyboard's reach while it lies wholly outside `area`, and
    /// gives it back its own focus policy once it is inside again.
    void followReach(const QSize& area);

    Locks locks_;
    bool outOfReach_ = false;
    int reachPolicy_ = 0;
    Window* owner_;
    QString name_;
    int index_;
    QWidget* widget_;
    std::unique_ptr<QObject> context_;
};

/// A control with an open handler, which the window runs once, after every control exists.
/// `C` is the control's own class, the type the handler is given.
template <class C> class ControlWithOpen : public Control {
public:
    using Control::Control;

    std::function<void(C&)> Open;

    void RunOpen() override
    {
        if (Open)
            Open(static_cast<C&>(*this));
    }
};

} // namespace fw
