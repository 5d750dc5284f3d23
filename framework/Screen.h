#pragma once

#include <QRect>
#include <QSize>

namespace fw {

/// The main screen's available area (without panels and docks), in device-independent pixels.
QSize AvailableScreenSize();

} // namespace fw

namespace fw::testing {
/// The size AvailableScreenSize answers (an invalid size = the real screen again).
void SetAvailableScreenSize(QSize size);
} // namespace fw::testing

namespace fw {
/// Whether any part of the rectangle (device-independent pixels) lies on a screen's available area.
bool IsOnSomeScreen(const QRect& area);
} // namespace fw
