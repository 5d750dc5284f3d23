#include "framework/Control.h"

#include <QWidget>

namespace fw {

Control::Control(Window* owner, const QString& name, int index, QWidget* widget)
    : owner_(owner), name_(name), index_(index), widget_(nullptr)
{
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
    if (widget_)
        widget_->setGeometry(left, top, width, height);
}

void Control::SetWidth(int width)
{
    if (widget_)
        widget_->resize(width, widget_->height());
}

void Control::Refresh()
{
    if (widget_)
        widget_->repaint();
}

} // namespace fw
