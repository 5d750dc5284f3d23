/*
 * TextArea keeps its text and read-only flag in its own fields and builds the QPlainTextEdit only
 * the first time it is shown. Until then SetText and SetReadOnly only store values, and
 * buildEditor copies them into the new editor.
 */
#include "framework/TextArea.h"

#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace fw {

// The control's widget is a bare container; buildEditor later fills it with the editor.
TextArea::TextArea(Window* owner, const QString& name, int index)
    : ControlWithOpen(owner, name, index, new QWidget)
{
}

void TextArea::buildEditor()
{
    // The editor is costly to build, and most text areas of the program are hidden for good.
    edit_ = new QPlainTextEdit(Widget());
    // A zero-margin layout makes the editor fill the whole container.
    auto* layout = new QVBoxLayout(Widget());
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(edit_);
    edit_->setReadOnly(readOnly_);
    edit_->setPlainText(text_);
    // Typing copies the editor's text back into text_, so Text() stays current without asking the
    // editor.
    QObject::connect(edit_, &QPlainTextEdit::textChanged, Context(), [this] {
        text_ = edit_->toPlainText();
        if (TextChange)
            TextChange(*this);
    });
}

void TextArea::SetVisible(bool visible)
{
    // A hidden area builds nothing; the editor is built before the container is shown, so it
    // appears already filled.
    if (visible && !edit_)
        buildEditor();
    Control::SetVisible(visible);
}

void TextArea::SetText(const QString& text)
{
    text_ = text;
    if (edit_) {
        // The blocker keeps the textChanged lambda from running the handler too, so it runs only
        // once, below.
        const QSignalBlocker blocker(edit_);
        edit_->setPlainText(text);
    }
    if (TextChange)
        TextChange(*this);
}

void TextArea::SetReadOnly(bool readOnly)
{
    readOnly_ = readOnly;
    if (edit_)
        edit_->setReadOnly(readOnly);
}

} // namespace fw
