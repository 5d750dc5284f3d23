/*
 * Wraps a window's widget as a named control. Every accessor and setter tolerates a control
 * without a widget, answering zero or false or doing nothing. On each resize, FollowResize first
 * moves or stretches the locked edges by the margins SetLocks recorded. It then takes the control
 * out of keyboard reach while it lies wholly outside the area, and restores the saved focus policy
 * once it is back inside. SetBounds runs the same reach check against the parent at once.
 */
#include "framework/Control.h"

#include <QObject>
#include <QRect>
#include <QWidget>

namespace fw {

Control::Control(Window* owner, const QString& name, int index, QWidget* widget)
    : owner_(owner), name_(name), index_(index), widget_(nullptr), context_(std::make_unique<QObject>())
{
    Q_ASSERT(owner);
    AttachWidget(widget);
}

void Control::AttachWidget(QWidget* widget)
{
    widget_ = widget;
    if (widget_)
        widget_->setObjectName(index_ < 0 ? name_ : name_ + QLatin1Char('_') + QString::number(index_));
}

Control::~Control() = default;

bool Control::Visible() const
{
    // isHidden reads the control's own flag, so a control shown in a hidden window still counts as
    // visible.
    return widget_ && !widget_->isHidden();
}

void Control::SetVisible(bool visible)
{
    if (widget_)
        widget_->setVisible(visible);
}

bool Control::Enabled() const
{
    return widget_ && widget_->isEnabled();
}

void Control::SetEnabled(bool enabled)
{
    if (widget_)
        widget_->setEnabled(enabled);
}

int Control::Left() const { return widget_ ? widget_->x() : 0; }
int Control::Top() const { return widget_ ? widget_->y() : 0; }
int Control::Width() const { return widget_ ? widget_->width() : 0; }
int Control::Height() const { return widget_ ? widget_->height() : 0; }

void Control::SetBounds(int left, int top, int width, int height)
{
    if (!widget_)
        return;
    widget_->setGeometry(left, top, width, height);
    if (const QWidget* area = widget_->parentWidget())
        followReach(area->size());
}

void Control::SetWidth(int width)
{
    if (widget_)
        widget_->resize(width, widget_->height());
}

void Control::SetLocks(bool left, bool top, bool right, bool bottom)
{
    locks_.left = left;
    locks_.top = top;
    locks_.right = right;
    locks_.bottom = bottom;
    if (widget_ && widget_->parentWidget()) {
        const QWidget* area = widget_->parentWidget();
        // The margins come from the current geometry, so locks must be set after the control is
        // placed. For example, in an area 400 wide, a control at x 300 with width 80 has right()
        // 379 and a margin of 20.
        locks_.rightMargin = area->width() - widget_->geometry().right() - 1;
        locks_.bottomMargin = area->height() - widget_->geometry().bottom() - 1;
    }
}

void Control::SetTabStop(bool stop)
{
    if (!widget_)
        return;
    const Qt::FocusPolicy policy = stop ? Qt::StrongFocus : Qt::NoFocus;
    if (outOfReach_) {
        reachPolicy_ = policy; // given once a move or a resize brings it inside
        return;
    }
    widget_->setFocusPolicy(policy);
    if (!stop)
        widget_->clearFocus();
}

void Control::followReach(const QSize& area)
{
    const bool outside = !QRect(QPoint(0, 0), area).intersects(widget_->geometry());
    // Acting only on a change keeps a second outside check from saving NoFocus over the real
    // policy.
    if (outside == outOfReach_)
        return;
    outOfReach_ = outside;
    if (outside) {
        // Tab would otherwise stop on it, and Space or Return act on what nobody can see.
        reachPolicy_ = widget_->focusPolicy();
        widget_->setFocusPolicy(Qt::NoFocus);
        widget_->clearFocus();
    } else {
        widget_->setFocusPolicy(static_cast<Qt::FocusPolicy>(reachPolicy_));
    }
}

void Control::FollowResize(const QSize& size)
{
    if (!widget_)
        return;
    // Locks go first so that reach is judged on the geometry after the move.
    followLocks(size);
    followReach(size);
}

void Control::followLocks(const QSize& size)
{
    if (!locks_.right && !locks_.bottom)
        return;
    QRect g = widget_->geometry();
    // For example, with a margin of 20 and a new width of 500, the right edge goes to 479. A left
    // lock stretches the control to it; otherwise the control moves and keeps its width.
    const int right = size.width() - locks_.rightMargin - 1;
    const int bottom = size.height() - locks_.bottomMargin - 1;
    if (locks_.right) {
        if (locks_.left)
            g.setRight(right);
        else
            g.moveRight(right);
    }
    if (locks_.bottom) {
        if (locks_.top)
            g.setBottom(bottom);
        else
            g.moveBottom(bottom);
    }
    widget_->setGeometry(g);
}

void Control::SetFontPointSize(int points)
{
    if (!widget_)
        return;
    QFont font = widget_->font();
    font.setPointSize(points);
    widget_->setFont(font);
}

void Control::SetFontPixelSize(int pixels)
{
    if (!widget_)
        return;
    QFont font = widget_->font();
    font.setPixelSize(pixels);
    widget_->setFont(font);
}

void Control::Refresh()
{
    if (widget_)
        widget_->update();
}

} // namespace fw
