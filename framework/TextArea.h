#pragma once

#include "framework/Control.h"

#include <functional>

class QPlainTextEdit;

namespace fw {

/// A multi-line text area; every write of its text from code runs the text-change handler
/// before the write returns.
class TextArea : public Control {
public:
    TextArea(Window* owner, const QString& name, int index = -1);

    QString Text() const;
    void SetText(const QString& text);
    void SetReadOnly(bool readOnly);

    std::function<void(TextArea&)> Open;
    std::function<void(TextArea&)> TextChange;

    void RunOpen() override;

private:
    QPlainTextEdit* edit_;
};

} // namespace fw
