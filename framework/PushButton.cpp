#include "framework/PushButton.h"

#include <QKeySequence>
#include <QPushButton>
#include <QShortcut>

namespace fw {

PushButton::PushButton(Window* owner, const QString& name, int index)
    : Control(owner, name, index, new QPushButton), button_(static_cast<QPushButton*>(Widget()))
{
    QObject::connect(button_, &QPushButton::clicked, [this] {
        if (Action)
            Action(*this);
    });
}

QString PushButton::Caption() const
{
    return button_->text();
}

void PushButton::SetCaption(const QString& caption)
{
    button_->setText(caption);
}

void PushButton::SetDefault(bool isDefault)
{
    button_->setDefault(isDefault);
    button_->setAutoDefault(isDefault);
    if (isDefault) {
        auto* shortcut = new QShortcut(QKeySequence(Qt::Key_Return), button_);
        auto* enter = new QShortcut(QKeySequence(Qt::Key_Enter), button_);
        for (QShortcut* s : {shortcut, enter})
            QObject::connect(s, &QShortcut::activated, button_, [this] {
                if (button_->isVisible() && button_->isEnabled())
                    button_->animateClick();
            });
    }
}

void PushButton::SetCancel(bool isCancel)
{
    if (isCancel && !cancel_) {
        cancel_ = true;
        auto* shortcut = new QShortcut(QKeySequence(Qt::Key_Escape), button_);
        QObject::connect(shortcut, &QShortcut::activated, button_, [this] {
            if (button_->isVisible() && button_->isEnabled())
                button_->animateClick();
        });
    }
}

void PushButton::Push()
{
    button_->click();
}

void PushButton::RunOpen()
{
    if (Open)
        Open(*this);
}

} // namespace fw
