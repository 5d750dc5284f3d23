#pragma once

#include <QSize>

namespace fw {

/// The main screen's available area (without panels and docks), in device-independent pixels.
QSize AvailableScreenSize();

} // namespace fw

namespace fw::testing {
/// The size AvailableScreenSize answers (an invalid size = the real screen again).
void SetAvailableScreenSize(QSize size);
} // namespace fw::testing
