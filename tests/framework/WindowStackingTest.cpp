#include "support/HostWindow.h"

#include "framework/Application.h"
#include "framework/MessageBox.h"
#include "framework/SingleCopy.h"
#include "framework/TestingWidgets.h"

#include <QApplication>
#include <QWindow>

#include <gtest/gtest.h>

using namespace fw;
using fwtest::HostWindow;

namespace {

/// An application whose main window a test chooses.
class MainWindowApp : public Application {
public:
    Window* main = nullptr;
    Window* MainWindow() override { return main; }
};

HostWindow* windowOf(Window::Type type)
{
    HostWindow* window = HostWindow::Create();
    window->SetType(type);
    return window;
}

bool staysOnTop(const Window& window)
{
    const QWindow* native = fw::testing::FrameOf(window)->windowHandle();
    return native && native->flags().testFlag(Qt::WindowStaysOnTopHint);
}

/// The deferred on-screen check and the offscreen platform's activation run on the next passes.
void settle()
{
    for (int pass = 0; pass < 10; ++pass)
        QCoreApplication::processEvents();
}

class WindowStacking : public ::testing::Test {
protected:
    void SetUp() override
    {
        fw::testing::RecordMessageBoxes();
        fw::testing::RecordedMessageBoxes().clear();
    }
    void TearDown() override
    {
        fw::testing::WhileMessageBoxShown({});
        fw::testing::RecordedMessageBoxes().clear();
        fw::testing::DestroyAllWindows();
    }
    MainWindowApp app;
};

TEST_F(WindowStacking, FloatingWindowsAndSheetsStayInFrontWhileTheProgramIsInFrontAndShowsNoBox)
{
    HostWindow* document = windowOf(Window::Type::Document);
    HostWindow* floating = windowOf(Window::Type::Floating);
    HostWindow* sheet = windowOf(Window::Type::Sheet);
    for (HostWindow* window : {document, floating, sheet})
        window->Show();
    EXPECT_FALSE(staysOnTop(*floating)) << "not while another program is in front";

    app.SetActive(true);
    EXPECT_TRUE(staysOnTop(*floating));
    EXPECT_TRUE(staysOnTop(*sheet));
    EXPECT_FALSE(staysOnTop(*document));

    // A message box must not end up behind them.
    bool onTopDuringBox = true;
    fw::testing::WhileMessageBoxShown([&](const QString&) {
        EXPECT_TRUE(MessageBoxShown());
        onTopDuringBox = staysOnTop(*floating) || staysOnTop(*sheet);
    });
    MsgBox(QStringLiteral("Roll your dice first!"));
    EXPECT_FALSE(onTopDuringBox);
    EXPECT_FALSE(MessageBoxShown());
    EXPECT_TRUE(staysOnTop(*floating)) << "back in front once the box is dismissed";

    // Hidden and shown again, and shown for the first time, while the program is in front.
    floating->Hide();
    floating->Show();
    EXPECT_TRUE(staysOnTop(*floating));
    HostWindow* later = windowOf(Window::Type::Floating);
    later->Show();
    EXPECT_TRUE(staysOnTop(*later));

    app.SetActive(false);
    EXPECT_FALSE(staysOnTop(*floating));
    EXPECT_FALSE(staysOnTop(*sheet));
    EXPECT_FALSE(staysOnTop(*later));
}

TEST_F(WindowStacking, WhenNoWindowIsLeftOnScreenTheMainWindowComesBack)
{
    const struct {
        const char* road;
        void (*leave)(Window& main, Window& other);
    } roads[] = {
        {"both hidden", [](Window& main, Window& other) { main.Hide(); other.Hide(); }},
        {"main minimised, the other hidden",
         [](Window& main, Window& other) {
             fw::testing::FrameOf(main)->showMinimized();
             other.Hide();
         }},
        {"main hidden, the other minimised",
         [](Window& main, Window& other) {
             main.Hide();
             fw::testing::FrameOf(other)->showMinimized();
         }},
        {"main hidden, then the other closed",
         [](Window& main, Window& other) {
             main.Hide();
             settle();
             other.Close();
         }},
    };
    for (const auto& road : roads) {
        SCOPED_TRACE(road.road);
        HostWindow* main = windowOf(Window::Type::Floating);
        HostWindow* other = windowOf(Window::Type::Document);
        app.main = main;
        main->Show();
        ASSERT_TRUE(fwtest::BringToFront(*other));
        app.SetActive(false);
        road.leave(*main, *other);
        settle();
        EXPECT_TRUE(main->OnScreen());
        fw::testing::DestroyAllWindows();
    }
}

TEST_F(WindowStacking, AnyWindowOnScreenIsEnough)
{
    HostWindow* main = windowOf(Window::Type::Floating);
    HostWindow* other = windowOf(Window::Type::Document);
    app.main = main;
    other->Show();
    main->Hide();
    settle();
    EXPECT_FALSE(main->Visible()) << "the other window is on screen";
}

TEST_F(WindowStacking, ALaterStartBringsTheMainWindowToTheFrontAlsoWhenHidden)
{
    HostWindow* main = windowOf(Window::Type::Floating);
    HostWindow* newer = windowOf(Window::Type::Document);
    app.main = main;
    newer->Show();
    fw::testing::FrameOf(*newer)->showMinimized();
    ASSERT_FALSE(main->Visible());

    BringWindowsToFront();
    settle();
    EXPECT_TRUE(main->OnScreen());
    EXPECT_TRUE(newer->OnScreen());
    EXPECT_EQ(QApplication::activeWindow(), fw::testing::FrameOf(*main)) << "the main window, not the newest";
}

} // namespace
