/*
 * Shows a backdrop picture. Canvas stores the picture in CanvasWidget's backdrop field and asks
 * for a repaint; the widget then draws it at its own size from the top-left, unscaled, so any part
 * beyond the widget is cut off.
 */
#include "framework/Canvas.h"

#include "framework/CanvasWidget.h"

#include <QPainter>

namespace fw {

void CanvasWidget::paintEvent(QPaintEvent*)
{
    // Without a backdrop nothing is painted.
    if (!backdrop)
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, true);
    backdrop->Draw(painter, QRectF(QPointF(0, 0), QSizeF(backdrop->Size())));
}

Canvas::Canvas(Window* owner, const QString& name, int index)
    : ControlWithOpen(owner, name, index, new CanvasWidget), canvas_(static_cast<CanvasWidget*>(Widget()))
{
}

const PicturePtr& Canvas::Backdrop() const
{
    return canvas_->backdrop;
}

void Canvas::SetBackdrop(PicturePtr picture)
{
    canvas_->backdrop = std::move(picture);
    canvas_->update();
}

} // namespace fw
