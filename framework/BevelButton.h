#pragma once

#include "framework/Control.h"
#include "framework/Picture.h"

#include <QColor>

#include <functional>
#include <optional>

namespace fw {

class BevelButtonWidget;

/// A bevel button: caption and/or picture, a pressed state set from code, an action on click.
class BevelButton : public ControlWithOpen<BevelButton> {
public:
    enum class PictureAlign { Centre, Top };

    BevelButton(Window* owner, const QString& name, int index = -1);

    QString Caption() const;
    void SetCaption(const QString& caption);
    const PicturePtr& Icon() const;
    void SetIcon(PicturePtr picture);
    /// The pressed look (the toggle state).
    bool Value() const;
    void SetValue(bool pressed);
    void SetPictureAlign(PictureAlign align);
    /// A fill behind the picture; none draws the window's own background.
    void SetFillColor(std::optional<QColor> color);

    std::function<void(BevelButton&)> Action;


private:
    friend struct testing::WidgetAccess;
    BevelButtonWidget* Button() const { return button_; }
    BevelButtonWidget* button_;
};

} // namespace fw
