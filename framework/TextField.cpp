/*
 * The control's widget is the QLineEdit itself. Typing runs TextChange through textEdited, while
 * SetText blocks the edit's signals and calls TextChange itself.
 */
#include "framework/TextField.h"

#include <QLineEdit>
#include <QSignalBlocker>

namespace fw {

TextField::TextField(Window* owner, const QString& name, int index)
    : ControlWithOpen(owner, name, index, new QLineEdit), edit_(static_cast<QLineEdit*>(Widget()))
{
    // textEdited comes only from the person's edits, never from setText.
    QObject::connect(edit_, &QLineEdit::textEdited, Context(), [this] {
        if (TextChange)
            TextChange(*this);
    });
}

QString TextField::Text() const
{
    return edit_->text();
}

void TextField::SetText(const QString& text)
{
    {
        const QSignalBlocker blocker(edit_);
        edit_->setText(text);
    }
    // Runs even when the new text equals the old.
    if (TextChange)
        TextChange(*this);
}

void TextField::SelectAll()
{
    edit_->selectAll();
}

void TextField::SetFocus()
{
    edit_->setFocus();
}

} // namespace fw
