#pragma once

#include <optional>

namespace fw {

/// Who holds the keyboard focus of the desktop.
enum class FocusHolder {
    ThisProgram,
    AnotherProgram,
    /// No window: the root window, no window at all, or whatever lies under the pointer.
    Nobody,
};

/// Who holds the desktop's focus, as the window system tells: on X11 the window that a window
/// manager names active, or where none does, the X server's focus window. Nothing where the
/// platform does not tell (offscreen, macOS): then only Qt's own focus window counts.
std::optional<FocusHolder> DesktopFocusHolder();

} // namespace fw

namespace fw::testing {
/// From now on DesktopFocusHolder answers `holder`; nothing asks the platform again.
void SetDesktopFocusHolder(std::optional<FocusHolder> holder);
} // namespace fw::testing
