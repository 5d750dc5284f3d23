/*
 * Draws for paint handlers through a borrowed QPainter, each shape in the current foreground
 * colour, which SetForeColor may change between calls.
 */
#include "framework/Graphics.h"

#include <QPainter>

namespace fw {

Graphics::Graphics(QPainter& painter, int width, int height, const QColor& foreColor)
    : painter_(painter), width_(width), height_(height), foreColor_(foreColor)
{
}

void Graphics::FillRect(int x, int y, int width, int height)
{
    painter_.fillRect(x, y, width, height, foreColor_);
}

void Graphics::DrawLine(int x1, int y1, int x2, int y2)
{
    painter_.setPen(foreColor_);
    painter_.drawLine(x1, y1, x2, y2);
}

} // namespace fw
