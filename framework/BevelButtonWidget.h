#pragma once

#include "framework/Picture.h"

#include <QAbstractButton>
#include <QColor>

#include <optional>

namespace fw {

/// Draws a bevel button: an optional fill, the picture at its designed size, the caption and a
/// thin bevel that sinks while the button is pressed or held down.
class BevelButtonWidget : public QAbstractButton {
    Q_OBJECT
public:
    explicit BevelButtonWidget(QWidget* parent = nullptr);

    const PicturePtr& Picture() const { return picture_; }
    void SetPicture(PicturePtr picture);
    bool Pressed() const { return pressed_; }
    void SetPressed(bool pressed);
    void SetPictureOnTop(bool top);
    void SetFill(std::optional<QColor> color);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    PicturePtr picture_;
    bool pressed_ = false;
    bool pictureOnTop_ = false;
    std::optional<QColor> fill_;
};

} // namespace fw
