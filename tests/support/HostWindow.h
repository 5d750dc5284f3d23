#pragma once

#include "framework/TestingWidgets.h"
#include "framework/Timer.h"
#include "framework/Window.h"

#include <QApplication>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>
#include <utility>

namespace fwtest {

/// A window that a test fills with controls after it is built. It starts hidden so that each
/// test decides whether the user can see it.
class HostWindow : public fw::Window {
public:
    static HostWindow* Create()
    {
        auto* window = new HostWindow;
        window->Construct();
        return window;
    }

    template <class C> C& Put(const QString& name) { return Put<C>(name, -1); }
    template <class C, class... More> C& Put(const QString& name, int index, More&&... more)
    {
        return *Add(std::make_unique<C>(this, name, index, std::forward<More>(more)...));
    }
    fw::Timer& PutTimer(const QString& name, fw::Timer::Accuracy accuracy = fw::Timer::Accuracy::Coarse)
    {
        return *Add(std::make_unique<fw::Timer>(this, name, accuracy));
    }

protected:
    HostWindow() { designedVisible_ = false; }
    void Layout() override
    {
        SetWidth(460);
        SetHeight(320);
    }
    void CreateControls() override {}
};

/// A test of controls in one host window; every window is gone at its end.
class HostWindowTest : public ::testing::Test {
protected:
    void TearDown() override { fw::testing::DestroyAllWindows(); }

    HostWindow* window = HostWindow::Create();
};

/// Shows the window and brings it to the front as a click on it would. The offscreen platform
/// reports activation through its event queue, so the queue is drained (never slept on).
inline bool BringToFront(fw::Window& window)
{
    window.Show();
    fw::testing::FrameOf(window)->activateWindow();
    for (int pass = 0; pass < 20 && QApplication::activeWindow() != fw::testing::FrameOf(window); ++pass)
        QCoreApplication::processEvents();
    return QApplication::activeWindow() == fw::testing::FrameOf(window);
}

} // namespace fwtest
