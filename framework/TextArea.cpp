#include "framework/TextArea.h"

#include <QPlainTextEdit>
#include <QSignalBlocker>

namespace fw {

TextArea::TextArea(Window* owner, const QString& name, int index)
    : Control(owner, name, index, new QPlainTextEdit), edit_(static_cast<QPlainTextEdit*>(Widget()))
{
    QObject::connect(edit_, &QPlainTextEdit::textChanged, [this] {
        if (TextChange)
            TextChange(*this);
    });
}

QString TextArea::Text() const
{
    return edit_->toPlainText();
}

void TextArea::SetText(const QString& text)
{
    {
        const QSignalBlocker blocker(edit_);
        edit_->setPlainText(text);
    }
    if (TextChange)
        TextChange(*this);
}

void TextArea::SetReadOnly(bool readOnly)
{
    edit_->setReadOnly(readOnly);
}

void TextArea::RunOpen()
{
    if (Open)
        Open(*this);
}

} // namespace fw
