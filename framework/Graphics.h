#pragma once

#include <QColor>

class QPainter;

namespace fw {

/// What a paint handler draws with: a foreground colour and simple shapes, in the
/// coordinates of the area it paints (origin at its top-left corner).
class Graphics {
public:
    Graphics(QPainter& painter, int width, int height, const QColor& foreColor);

    int Width() const { return width_; }
    int Height() const { return height_; }
    const QColor& ForeColor() const { return foreColor_; }
    void SetForeColor(const QColor& color) { foreColor_ = color; }
    void FillRect(int x, int y, int width, int height);
    void DrawLine(int x1, int y1, int x2, int y2);

    QPainter& Painter() { return painter_; }

private:
    QPainter& painter_;
    int width_;
    int height_;
    QColor foreColor_;
};

} // namespace fw
