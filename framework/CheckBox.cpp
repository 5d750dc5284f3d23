#include "framework/CheckBox.h"

#include <QCheckBox>
#include <QSignalBlocker>

namespace fw {

CheckBox::CheckBox(Window* owner, const QString& name, int index)
    : ControlWithOpen(owner, name, index, new QCheckBox), box_(static_cast<QCheckBox*>(Widget()))
{
    // Qt's own focus policy: a Tab stop, as text fields and push buttons are, so a dialog's box
    // is reached by the keyboard and Space toggles it as a click does. A window whose boxes the
    // keyboard should not reach says so with SetTabStop.
    // Clicks and Space arrive as toggles; values set from code run the action in SetValue.
    QObject::connect(box_, &QCheckBox::toggled, Context(), [this] {
        if (Action)
            Action(*this);
    });
}

bool CheckBox::Value() const
{
    return box_->isChecked();
}

void CheckBox::SetValue(bool checked)
{
    if (box_->isChecked() == checked)
        return;
    {
        const QSignalBlocker blocker(box_);
        box_->setChecked(checked);
    }
    if (Action)
        Action(*this);
}

QString CheckBox::Caption() const
{
    return box_->text();
}

void CheckBox::SetCaption(const QString& caption)
{
    box_->setText(caption);
}

} // namespace fw
