#pragma once

#include "framework/TestingWidgets.h"
#include "framework/Window.h"

#include <QApplication>
#include <QWidget>

namespace uitest {

/// Drains the event queue until the window is the active one, as after a click on it. The
/// offscreen platform reports activation through its queue, so nothing is slept on.
inline bool WaitUntilFront(fw::Window& window)
{
    for (int pass = 0; pass < 20 && QApplication::activeWindow() != fw::testing::FrameOf(window); ++pass)
        QCoreApplication::processEvents();
    return QApplication::activeWindow() == fw::testing::FrameOf(window);
}

/// Brings the window to the front as a click on it would.
inline bool BringToFront(fw::Window& window)
{
    window.Show();
    fw::testing::FrameOf(window)->activateWindow();
    return WaitUntilFront(window);
}

} // namespace uitest
