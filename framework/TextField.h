#pragma once

#include "framework/Control.h"

#include <functional>

class QLineEdit;

namespace fw {

/// A one-line text field; a write of its text from code runs the text-change handler too.
class TextField : public ControlWithOpen<TextField> {
public:
    TextField(Window* owner, const QString& name, int index = -1);

    QString Text() const;
    void SetText(const QString& text);
    void SelectAll();
    /// Typing goes to this field (once its window is active).
    void SetFocus();

    std::function<void(TextField&)> TextChange;


private:
    friend struct testing::WidgetAccess;
    QLineEdit* Edit() const { return edit_; }
    QLineEdit* edit_;
};

} // namespace fw
