#pragma once

#include "framework/Picture.h"

#include <QWidget>

namespace fw {

/// Draws a canvas: its backdrop picture at the picture's own size, from the top-left corner.
class CanvasWidget : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;

    PicturePtr backdrop;

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace fw
