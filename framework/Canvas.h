#pragma once

#include "framework/Control.h"
#include "framework/Picture.h"

#include <functional>

namespace fw {

class CanvasWidget;

/// A canvas that shows a backdrop picture.
class Canvas : public Control {
public:
    Canvas(Window* owner, const QString& name, int index = -1);

    const PicturePtr& Backdrop() const;
    void SetBackdrop(PicturePtr picture);

    std::function<void(Canvas&)> Open;
    void RunOpen() override;

private:
    CanvasWidget* canvas_;
};

} // namespace fw
