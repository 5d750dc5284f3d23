#include "framework/PushButton.h"

#include <QKeySequence>
#include <QPushButton>
#include <QShortcut>

namespace fw {

PushButton::PushButton(Window* owner, const QString& name, int index)
    : ControlWithOpen(owner, name, index, new QPushButton), button_(static_cast<QPushButton*>(Widget()))
{
    QObject::connect(button_, &QPushButton::clicked, Context(), [this] {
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
    if (isDefault && defaultKeys_.empty())
        for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter})
            defaultKeys_.push_back(clickOn(key));
    for (QShortcut* shortcut : defaultKeys_)
        shortcut->setEnabled(isDefault);
}

void PushButton::SetCancel(bool isCancel)
{
    if (isCancel && !cancelKey_)
        cancelKey_ = clickOn(Qt::Key_Escape);
    if (cancelKey_)
        cancelKey_->setEnabled(isCancel);
}

QShortcut* PushButton::clickOn(Qt::Key key)
{
    // The shortcut acts in whichever window the button is in when the key is pressed.
    auto* shortcut = new QShortcut(QKeySequence(key), button_);
    QObject::connect(shortcut, &QShortcut::activated, Context(), [this] {
        if (button_->isVisible() && button_->isEnabled())
            button_->animateClick();
    });
    return shortcut;
}

void PushButton::Push()
{
    button_->click();
}

} // namespace fw
