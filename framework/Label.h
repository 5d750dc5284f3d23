#pragma once

#include "framework/Control.h"

#include <QColor>

#include <functional>

class QLabel;

namespace fw {

class LabelWidget;

/// A label: text only, no background. Its mouse-up comes only after a mouse-down that
/// returned true.
class Label : public ControlWithOpen<Label> {
public:
    Label(Window* owner, const QString& name, int index = -1);

    QString Text() const;
    void SetText(const QString& text);
    bool Bold() const;
    void SetBold(bool bold);
    void SetTextColor(const QColor& color);
    void SetFontPointSize(int points) override;
    void SetFontPixelSize(int pixels) override;
    void SetAlignment(Qt::Alignment alignment);
    void SetMultiline(bool multiline);

    std::function<bool(Label&, int x, int y)> MouseDown;
    std::function<void(Label&, int x, int y)> MouseUp;

    QLabel* LabelWidgetPtr() const;

private:
    LabelWidget* label_;
    QString text_;
};

} // namespace fw
