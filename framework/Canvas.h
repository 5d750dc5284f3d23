#pragma once

#include "framework/Control.h"
#include "framework/Picture.h"

#include <functional>

namespace fw {

class CanvasWidget;

/// A canvas that shows a backdrop picture.
class Canvas : public ControlWithOpen<Canvas> {
public:
    Canvas(Window* owner, const QString& name, int index = -1);

    const PicturePtr& Backdrop() const;
    void SetBackdrop(PicturePtr picture);


private:
    CanvasWidget* canvas_;
};

} // namespace fw
