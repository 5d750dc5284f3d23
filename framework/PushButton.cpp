#include "framework/PushButton.h"

#include <QApplication>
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
    const bool isReturn = key == Qt::Key_Return || key == Qt::Key_Enter;
    QObject::connect(shortcut, &QShortcut::activated, Context(), [this, isReturn] {
        // As in desktop dialogs, Return presses the push button that has the keyboard (Cancel
        // reached by Tab); the default button otherwise.
        auto* focused = qobject_cast<QPushButton*>(QApplication::focusWidget());
        QPushButton* pressed = isReturn && focused && focused->window() == button_->window() ? focused : button_;
        if (pressed->isVisible() && pressed->isEnabled())
            pressed->animateClick();
    });
    return shortcut;
}

void PushButton::Push()
{
    button_->click();
}

} // namespace fw
