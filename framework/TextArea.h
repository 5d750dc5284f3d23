#pragma once

#include "framework/Control.h"

#include <functional>

class QPlainTextEdit;

namespace fw {

/// A multi-line text area; every write of its text from code runs the text-change handler
/// before the write returns. A text area that is never shown builds no editor at all.
class TextArea : public ControlWithOpen<TextArea> {
public:
    TextArea(Window* owner, const QString& name, int index = -1);

    QString Text() const { return text_; }
    void SetText(const QString& text);
    void SetReadOnly(bool readOnly);
    void SetVisible(bool visible) override;

    std::function<void(TextArea&)> TextChange;


private:
    void buildEditor();

    QString text_;
    QPlainTextEdit* edit_ = nullptr;
    bool readOnly_ = false;
};

} // namespace fw
