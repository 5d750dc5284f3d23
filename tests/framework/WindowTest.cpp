/*
 * Checks how the framework builds, closes and tears down windows, how key events reach a window
 * and how locked controls follow a resized window. SingleWindow subclasses are built on their
 * first instance() call: every control is created, then the controls' Open handlers run in
 * creation order, and the window's own Event_Open runs last. Handlers record into one shared log
 * that the fixture clears before each test. After each test every window is destroyed, so the next
 * one starts with no windows.
 */
#include "support/Text.h"

#include "framework/CheckBox.h"
#include "framework/Keyboard.h"
#include "framework/Label.h"
#include "framework/MenuBar.h"
#include "framework/MenuItem.h"
#include "framework/PopupMenu.h"
#include "framework/TestingWidgets.h"
#include "framework/TextArea.h"
#include "framework/Window.h"

#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

using namespace fw;

namespace {

// A function-local static, so all handlers and tests share one log that exists from first use;
// SetUp empties it so a test sees only its own events.
std::vector<std::string>& eventLog()
{
    static std::vector<std::string> log;
    return log;
}

/// A small designed window: a text area, a check box and a popup menu, each with handlers.
class GameWindow : public SingleWindow<GameWindow> {
public:
    GameWindow() { ++made; }
    // Counts constructions across every test in the run, so tests compare against a value read
    // first rather than a fixed number.
    static inline int made = 0;

    void Event_Open() override { eventLog().push_back("window open"); }
    void Event_Close() override { eventLog().push_back("window close"); }

protected:
    void Layout() override
    {
        SetTitle("Zorvo");
        SetWidth(300);
        SetHeight(200);
    }
    void CreateControls() override
    {
        auto* state = Add(std::make_unique<TextArea>(this, "status"));
        // "players" is the last control added, so finding it from the first Open handler shows
        // that every control exists before any Open runs.
        state->Open = [](TextArea& t) {
            // Every control exists before the first open handler runs.
            const bool lastExists = t.Owner()->FindControl("players") != nullptr;
            eventLog().push_back(lastExists ? "status open" : "status open too early");
        };
        state->TextChange = [](TextArea&) { eventLog().push_back("status change"); };

        auto* lock = Add(std::make_unique<CheckBox>(this, "lock"));
        lock->Open = [](CheckBox&) { eventLog().push_back("lock open"); };
        lock->Action = [](CheckBox&) { eventLog().push_back("lock action"); };

        auto* players = Add(std::make_unique<PopupMenu>(this, "players"));
        // The first test expects no "players change" entry, so filling the rows here must not
        // reach the log through this handler.
        players->Change = [](PopupMenu&) { eventLog().push_back("players change"); };
        players->AddRows({"1", "2", "3", "4"});
        players->Open = [](PopupMenu&) { eventLog().push_back("players open"); };
    }
};

class Windows : public ::testing::Test {
protected:
    void SetUp() override { eventLog().clear(); }
    void TearDown() override { fw::testing::DestroyAllWindows(); }
};

TEST_F(Windows, FirstUseBuildsTheWindowRunningOnlyTheOpenHandlersInOrder)
{
    EXPECT_FALSE(GameWindow::exists());
    // Earlier tests may already have built GameWindows, so only the increase is checked.
    const int before = GameWindow::made;

    GameWindow& window = GameWindow::instance();
    EXPECT_TRUE(GameWindow::exists());
    EXPECT_EQ(GameWindow::made, before + 1);
    EXPECT_EQ(eventLog(), (std::vector<std::string>{"status open", "lock open", "players open",
                                                    "window open"}));
    EXPECT_TRUE(window.Visible());
    EXPECT_EQ(window.Title(), QStringLiteral("Zorvo"));

    // Later uses reach the same window.
    EXPECT_EQ(&GameWindow::instance(), &window);
    EXPECT_EQ(GameWindow::made, before + 1);
}

TEST_F(Windows, AClosedWindowIsBuiltAfreshOnItsNextUse)
{
    GameWindow::instance();
    const int before = GameWindow::made;
    // Cleared so that only what Close itself logs is compared below.
    eventLog().clear();

    GameWindow::instance().Close();
    EXPECT_FALSE(GameWindow::exists());
    EXPECT_EQ(eventLog(), std::vector<std::string>{"window close"});
    // Closing the only window also removes it from the list of all windows.
    EXPECT_TRUE(Window::All().empty());

    eventLog().clear();
    GameWindow& again = GameWindow::instance();
    // The rebuild constructs exactly one new object; the old one is not reused.
    EXPECT_EQ(GameWindow::made, before + 1);
    EXPECT_TRUE(GameWindow::exists());
    EXPECT_FALSE(again.IsClosed());
    EXPECT_EQ(eventLog(), (std::vector<std::string>{"status open", "lock open", "players open",
                                                    "window open"}));
}

TEST_F(Windows, CloseRunsTheCloseHandlerOnceAlsoForAHiddenWindow)
{
    GameWindow& window = GameWindow::instance();
    // Hidden first, to show that Close still runs the close handler for a window that is not on
    // screen.
    window.Hide();
    eventLog().clear();
    window.Close();
    // The second Close on an already closed window must add nothing to the log.
    window.Close();
    EXPECT_EQ(eventLog(), std::vector<std::string>{"window close"});
    EXPECT_FALSE(GameWindow::exists());
}

TEST_F(Windows, DestroyingAllWindowsRunsNoHandler)
{
    GameWindow::instance();
    eventLog().clear();
    // Unlike Close, tearing down every window runs no Event_Close and no other handler.
    fw::testing::DestroyAllWindows();
    EXPECT_TRUE(eventLog().empty());
    EXPECT_FALSE(GameWindow::exists());
    EXPECT_TRUE(Window::All().empty());
}

/// Reads keys as the score card does: the key's text and whether the command key is down.
class KeyWindow : public SingleWindow<KeyWindow> {
public:
    bool Event_KeyDown(const QString& key) override
    {
        // Records the key text together with the command-key state read during the event.
        keys.emplace_back(key.toStdString(), Keyboard::CommandKeyDown());
        return false;
    }
    std::vector<std::pair<std::string, bool>> keys;

protected:
    void Layout() override
    {
        SetWidth(100);
        SetHeight(100);
    }
    void CreateControls() override {}
};

TEST_F(Windows, KeyDownSeesTheDigitAndTheCommandKeyOfTheEvent)
{
    KeyWindow& window = KeyWindow::instance();
    // Qt::ControlModifier is the modifier these cases expect Keyboard::CommandKeyDown to report as
    // the command key.
    const struct { Qt::Key key; Qt::KeyboardModifiers modifiers; std::pair<std::string, bool> seen; } cases[] = {
        {Qt::Key_1, Qt::ControlModifier, {"1", true}},
        {Qt::Key_5, Qt::ControlModifier, {"5", true}},
        {Qt::Key_0, Qt::NoModifier, {"0", false}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.seen.first);
        window.keys.clear();
        // The click is sent to the window's Qt frame widget, the same path a real key press takes.
        QTest::keyClick(fw::testing::FrameOf(window), c.key, c.modifiers);
        ASSERT_FALSE(window.keys.empty());
        EXPECT_EQ(window.keys.back(), c.seen);
    }
    // Outside a key event the command key is read from the keyboard itself.
    EXPECT_FALSE(Keyboard::CommandKeyDown());
}

/// A window the user may resize, 300 by 200, with one label whose edges keep their distances to
/// the window's edges as the case asks. The high-score window is one of these.
class SizableWindow : public Window {
public:
    static SizableWindow* Create(MenuBar* bar)
    {
        // The object is fully constructed before Construct runs, so any call it makes to the
        // virtual Layout or CreateControls reaches this class's overrides.
        auto* window = new SizableWindow(bar);
        window->Construct();
        return window;
    }
    Label* label = nullptr;
    // Counts Event_Resizing calls; the test resets it before each drag.
    int resizings = 0;
    void Event_Resizing() override { ++resizings; }

protected:
    explicit SizableWindow(MenuBar* bar) : bar_(bar) {}
    void Layout() override
    {
        // A null bar means no menu bar, and then the frame is exactly as tall as the window's
        // content.
        if (bar_)
            SetMenuBar(bar_);
        SetResizable(true);
        SetWidth(300);
        SetHeight(200);
    }
    void CreateControls() override
    {
        label = Add(std::make_unique<Label>(this, "list"));
        // The designed place: 20 from the left, 30 from the top, 100 wide and 40 high, leaving 180
        // to the right edge and 130 to the bottom edge of the 300 by 200 window.
        label->SetBounds(20, 30, 100, 40);
    }

private:
    MenuBar* bar_;
};

TEST_F(Windows, InAResizableWindowTheLockedEdgesKeepTheirDistanceToTheWindowsEdges)
{
    // The window grows by 60 by 60; each edge that is locked keeps its distance to its own edge.
    const struct {
        const char* name;
        bool left, top, right, bottom;
        // The label's geometry once the window reaches 360 by 260. With only the right edge
        // locked, for example, the 180 gap is kept: the right edge goes to 180 and x becomes 180 -
        // 100 = 80. With only the bottom edge locked, y becomes 260 - 130 - 40 = 90.
        QRect after;
    } cases[] = {
        {"left and top (the default)", true, true, false, false, {20, 30, 100, 40}},
        {"left and right: wider", true, true, true, false, {20, 30, 160, 40}},
        {"right only: moves right", false, true, true, false, {80, 30, 100, 40}},
        {"top and bottom: taller", true, true, false, true, {20, 30, 100, 100}},
        {"bottom only: moves down", true, false, false, true, {20, 90, 100, 40}},
        {"every edge: grows both ways", true, true, true, true, {20, 30, 160, 100}},
    };
    auto bar = std::make_unique<MenuBar>();
    auto menu = std::make_unique<MenuItem>(MenuItem::Kind::Title, "FileMenu");
    menu->SetText("File");
    bar->Append(std::move(menu));
    // Each case runs once without and once with a menu bar, so the bar's height must not count as
    // window height.
    for (MenuBar* withBar : {static_cast<MenuBar*>(nullptr), bar.get()}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(::testing::Message() << c.name << (withBar ? ", with a menu bar" : ""));
            SizableWindow* window = SizableWindow::Create(withBar);
            window->label->SetLocks(c.left, c.top, c.right, c.bottom);
            window->Show();
            ASSERT_EQ(window->Width(), 300);
            ASSERT_EQ(window->Height(), 200);
            // The frame holds the menu bar above the content, so the difference is the bar's
            // height, and zero when there is no bar.
            const int barHeight = fw::testing::FrameOf(*window)->height() - window->Height();
            EXPECT_EQ(barHeight > 0, withBar != nullptr);

            window->resizings = 0;
            // As the user drags the window's corner: the frame takes the new size.
            fw::testing::FrameOf(*window)->resize(360, barHeight + 260);
            EXPECT_EQ(window->Width(), 360);
            EXPECT_EQ(window->Height(), 260);
            EXPECT_GE(window->resizings, 1);
            EXPECT_EQ(fw::testing::WidgetOf(*window->label)->geometry(), c.after);

            // And back from code: every control returns to where it was designed.
            window->SetWidth(300);
            window->SetHeight(200);
            // Sizes set from code apply to the content, and the frame adds the bar on top.
            EXPECT_EQ(fw::testing::FrameOf(*window)->height(), barHeight + 200);
            EXPECT_EQ(fw::testing::WidgetOf(*window->label)->geometry(), QRect(20, 30, 100, 40));
            // The windows are destroyed for each case, so every case starts from a freshly built
            // window.
            fw::testing::DestroyAllWindows();
        }
    }
}

} // namespace
