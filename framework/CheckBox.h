#pragma once

#include "framework/Control.h"

#include <functional>

class QCheckBox;

namespace fw {

/// A check box; its action runs whenever its value changes, by a click, by Space while it has
/// the keyboard, or from code. It is a Tab stop unless its window says otherwise (SetTabStop).
class CheckBox : public ControlWithOpen<CheckBox> {
public:
    CheckBox(Window* owner, const QString& name, int index = -1);

    bool Value() const;
    /// Runs the action handler before it returns when the value changes.
    void SetValue(bool checked);
    QString Caption() const;
    void SetCaption(const QString& caption);

    std::function<void(CheckBox&)> Action;

    QCheckBox* Box() const { return box_; }

private:
    QCheckBox* box_;
};

} // namespace fw
