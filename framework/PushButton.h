#pragma once

#include "framework/Control.h"

#include <Qt>

#include <functional>
#include <vector>

class QPushButton;
class QShortcut;

namespace fw {

/// A push button, optionally the window's default (Return, unless another push button of the window
/// has the keyboard: Return presses that one) or cancel (Escape) button.
class PushButton : public ControlWithOpen<PushButton> {
public:
    PushButton(Window* owner, const QString& name, int index = -1);

    QString Caption() const;
    void SetCaption(const QString& caption);
    void SetDefault(bool isDefault);
    void SetCancel(bool isCancel);
    /// Clicks the button as the user would.
    void Push();

    std::function<void(PushButton&)> Action;


private:
    friend struct testing::WidgetAccess;
    QPushButton* Button() const { return button_; }
    QShortcut* clickOn(Qt::Key key);

    QPushButton* button_;
    std::vector<QShortcut*> defaultKeys_;
    QShortcut* cancelKey_ = nullptr;
};

} // namespace fw
