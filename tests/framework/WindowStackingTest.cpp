#include "support/HostWindow.h"
#include "support/RealMessageBoxes.h"

#include "framework/Application.h"
#include "framework/DesktopFocus.h"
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
        fw::testing::SetDesktopFocusHolder(std::nullopt);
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

TEST_F(WindowStacking, WhenTheProgramHidesEveryWindowTheMainWindowComesBack)
{
    const struct {
        const char* road;
        void (*leave)(Window& main, Window& other);
        bool comesBack;
    } roads[] = {
        {"both hidden", [](Window& main, Window& other) { main.Hide(); other.Hide(); }, true},
        {"main hidden, then the other closed",
         [](Window& main, Window& other) {
             main.Hide();
             settle();
             other.Close();
         },
         true},
        // A minimised window is the person's: it waits on the task bar, and nothing else shows.
        {"main minimised, the other hidden",
         [](Window& main, Window& other) {
             fw::testing::FrameOf(main)->showMinimized();
             other.Hide();
         },
         false},
        {"main hidden, the other minimised",
         [](Window& main, Window& other) {
             main.Hide();
             fw::testing::FrameOf(other)->showMinimized();
         },
         false},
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
        EXPECT_EQ(main->OnScreen(), road.comesBack);
        EXPECT_EQ(main->Visible() || other->Visible(), true) << "the program keeps a window";
        fw::testing::DestroyAllWindows();
    }
}

TEST_F(WindowStacking, AWindowHiddenWhileABoxWaitsDoesNotComeBackOverTheBox)
{
    HostWindow* main = windowOf(Window::Type::Floating);
    app.main = main;
    main->Show();
    fw::testing::WhileMessageBoxShown([&](const QString&) {
        main->Hide();
        settle();
    });
    MsgBox(QStringLiteral("Roll your dice first!"));
    EXPECT_FALSE(main->Visible()) << "the box was on screen";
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

namespace {

TEST_F(WindowStacking, ALaterStartBringsBackAMinimisedBoxInFrontOfEveryWindow)
{
    HostWindow* main = windowOf(Window::Type::Floating);
    app.main = main;
    main->Show();
    bool restored = false;
    bool boxInFront = false;
    {
        testing_support::RealMessageBoxes boxes([&] {
            QWidget* box = QApplication::activeModalWidget();
            ASSERT_TRUE(box);
            box->showMinimized();
            settle();
            BringWindowsToFront();
            settle();
            restored = !box->isMinimized() && box->isVisible();
            boxInFront = QApplication::activeWindow() == box;
        });
        MsgBox(QStringLiteral("Roll your dice first!"));
        EXPECT_EQ(boxes.answered(), 1);
    }
    EXPECT_TRUE(restored);
    EXPECT_TRUE(boxInFront) << "the box that waits for an answer gets the focus, not the main window";
    EXPECT_TRUE(main->OnScreen());
}

TEST_F(WindowStacking, WithNoWindowOfItsOwnInFocusTheProgramIsInTheBackground)
{
    HostWindow* first = windowOf(Window::Type::Document);
    HostWindow* floating = windowOf(Window::Type::Floating);
    floating->Show();
    ASSERT_TRUE(fwtest::BringToFront(*first));
    app.SetActive(true);
    ASSERT_TRUE(staysOnTop(*floating));

    // The window with the focus goes, taken away by the program (as a box is once answered),
    // and no other window of the program takes the focus: Qt still counts the program as active.
    first->Close();
    settle();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_EQ(QGuiApplication::focusWindow(), nullptr);
    app.FollowTheFocus();
    EXPECT_FALSE(app.IsActive());
    EXPECT_FALSE(staysOnTop(*floating)) << "another program has the front";

    // A window of the program that takes the focus brings it back to the front.
    ASSERT_TRUE(fwtest::BringToFront(*floating));
    EXPECT_TRUE(app.IsActive());
    EXPECT_TRUE(staysOnTop(*floating));

    // While a window has the focus, the check changes nothing.
    app.FollowTheFocus();
    EXPECT_TRUE(app.IsActive());
}

TEST_F(WindowStacking, OnlyAnotherProgramWithTheFocusSendsTheProgramToTheBackground)
{
    const struct {
        const char* where;
        FocusHolder holder;
        bool inFront;
    } cases[] = {
        {"another program", FocusHolder::AnotherProgram, false},
        // Without a window manager X hands the focus to the root window, or to none.
        {"no window", FocusHolder::Nobody, true},
        // A window of the program that Qt has not heard of yet.
        {"this program", FocusHolder::ThisProgram, true},
    };
    for (const auto& focus : cases) {
        SCOPED_TRACE(focus.where);
        HostWindow* first = windowOf(Window::Type::Document);
        HostWindow* floating = windowOf(Window::Type::Floating);
        floating->Show();
        ASSERT_TRUE(fwtest::BringToFront(*first));
        app.SetActive(true);
        first->Close();
        settle();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ASSERT_EQ(QGuiApplication::focusWindow(), nullptr);

        fw::testing::SetDesktopFocusHolder(focus.holder);
        app.FollowTheFocus();
        EXPECT_EQ(app.IsActive(), focus.inFront);
        EXPECT_EQ(staysOnTop(*floating), focus.inFront);
        app.SetActive(false);
        fw::testing::DestroyAllWindows();
    }
}

} // namespace

namespace {

TEST_F(WindowStacking, ABoxThatComesWhileAnotherProgramIsInFrontWaitsMinimisedUntilThePersonComesBack)
{
    const struct {
        const char* when;
        bool beenInFront;
        bool inFront;
        std::optional<FocusHolder> holder;
        bool minimised;
    } cases[] = {
        {"the program in front", true, true, FocusHolder::ThisProgram, false},
        {"another program in front", true, false, FocusHolder::AnotherProgram, true},
        // Without a window manager the focus may go to no window at all: no other program has it.
        {"the focus on no window", true, false, FocusHolder::Nobody, false},
        // Nothing set: the platform is asked, and the offscreen one does not say (as Wayland,
        // macOS or a build without xcb). Nothing would bring a minimised box back on a click.
        {"the platform does not say", true, false, std::nullopt, false},
        // A box at start comes as the program's first window, whoever has the focus.
        {"never in front yet", false, false, FocusHolder::AnotherProgram, false},
    };
    for (const auto& when : cases) {
        SCOPED_TRACE(when.when);
        MainWindowApp fresh;
        if (when.beenInFront)
            fresh.SetActive(true);
        fresh.SetActive(when.inFront);
        fw::testing::SetDesktopFocusHolder(when.holder);

        bool minimisedWhenShown = false;
        bool restored = false;
        bool boxInFront = false;
        {
            testing_support::RealMessageBoxes boxes([&] {
                QWidget* box = QApplication::activeModalWidget();
                ASSERT_TRUE(box);
                minimisedWhenShown = box->isMinimized();
                // The person comes back: a click on a window of the program, a later start.
                BringMessageBoxesToFront();
                settle();
                restored = !box->isMinimized() && box->isVisible();
                boxInFront = QApplication::activeWindow() == box;
            });
            MsgBox(QStringLiteral("Help could not be opened."));
            EXPECT_EQ(boxes.answered(), 1);
        }
        EXPECT_EQ(minimisedWhenShown, when.minimised);
        EXPECT_TRUE(restored);
        EXPECT_TRUE(boxInFront);
        fw::testing::SetDesktopFocusHolder(std::nullopt);
        fw::testing::DestroyAllWindows();
    }
}

TEST_F(WindowStacking, ABoxWhileTheProgramHasNoWindowComesAboveFloatingWindows)
{
    const struct {
        const char* when;
        bool programHasAWindow;
        bool above;
    } cases[] = {
        // A box at start: the floating window of a copy that hangs must not cover it.
        {"no window of its own yet", false, true},
        // The program's own floating windows step back while a box is shown.
        {"the dice window open", true, false},
    };
    for (const auto& when : cases) {
        SCOPED_TRACE(when.when);
        if (when.programHasAWindow)
            windowOf(Window::Type::Floating)->Show();
        bool aboveWhenShown = !when.above;
        bool aboveWithTheFocus = !when.above;
        {
            testing_support::RealMessageBoxes boxes([&] {
                QWidget* box = QApplication::activeModalWidget();
                ASSERT_TRUE(box && box->windowHandle());
                aboveWhenShown = box->windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint);
                BringMessageBoxesToFront();
                settle();
                ASSERT_EQ(QApplication::activeWindow(), box);
                aboveWithTheFocus = box->windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint);
            });
            MsgBox(QStringLiteral("Zorvo is already running."));
            EXPECT_EQ(boxes.answered(), 1);
        }
        EXPECT_EQ(aboveWhenShown, when.above);
        EXPECT_EQ(aboveWithTheFocus, when.above);
        fw::testing::DestroyAllWindows();
    }
}

} // namespace
