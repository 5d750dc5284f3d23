/*
 * Tests the menu model and the way commands flow through the application. Each test builds one
 * MenuBar of named MenuItem entries, installs it on a TestApp and on every HostWindow it creates,
 * and then inspects each window's Qt menu bar for the entries' QAction objects. A chosen command
 * is offered to the front window's handler first and to the application's second. UpdateMenuItems
 * enables automatic entries that have a handler and then calls Event_EnableMenuItems, which may
 * change any entry's state. The remaining tests cover shortcut translation, text display, where
 * the ApplicationMenu entry ends up, quitting from code or from a window, and the order of events
 * when Run starts up.
 */
#include "support/HostWindow.h"
#include "support/Text.h"

#include "framework/Application.h"
#include "framework/MenuBar.h"
#include "framework/MenuItem.h"
#include "framework/TestingWidgets.h"

#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace fw;
using fwtest::HostWindow;

namespace {

// Counts application close events and lets each test supply its own body for
// Event_EnableMenuItems.
class TestApp : public Application {
public:
    void Event_Close() override { ++closes; }
    void Event_EnableMenuItems() override
    {
        // An empty function means the test adds no enabling logic, so the call is skipped.
        if (enableMenuItems)
            enableMenuItems();
    }

    int closes = 0;
    std::function<void()> enableMenuItems;
};

/// A window whose close handler asks the application to quit, as a main window does.
class MainWindow : public HostWindow {
public:
    static MainWindow* Create()
    {
        auto* window = new MainWindow;
        window->Construct();
        return window;
    }
    // Each window close calls Quit, so while Quit is closing windows it is entered again from
    // within; the tests still expect one application close per quit.
    void Event_Close() override
    {
        ++closes;
        Application::Current()->Quit();
    }
    int closes = 0;
};

// The text is set equal to the name, a shortcut only when one is given, and autoEnabled false
// leaves the entry's enabled state to code.
std::unique_ptr<MenuItem> entry(MenuItem::Kind kind, const QString& name, const QString& shortcut = {},
                                bool autoEnabled = true)
{
    auto item = std::make_unique<MenuItem>(kind, name);
    item->SetText(name);
    if (!shortcut.isEmpty())
        item->SetShortcut(shortcut);
    item->SetAutoEnabled(autoEnabled);
    return item;
}

// Three title menus holding seven entries, ten in all; FileQuit and EditUndo are not automatic.
std::unique_ptr<MenuBar> makeBar()
{
    using K = MenuItem::Kind;
    auto bar = std::make_unique<MenuBar>();
    auto file = entry(K::Title, "FileMenu");
    file->Append(entry(K::Item, "FileNew", "Cmd+N"));
    file->Append(entry(K::ApplicationMenu, "AppleAbout"));
    file->Append(entry(K::Separator, "FileSeparator"));
    file->Append(entry(K::Quit, "FileQuit", "Cmd+Q", false));
    auto edit = entry(K::Title, "EditMenu");
    edit->Append(entry(K::Item, "EditUndo", "Cmd+Z", false));
    edit->Append(entry(K::Item, "HoldKeys", "Cmd+Shift+Y"));
    auto help = entry(K::Title, "HelpMenu");
    help->Append(entry(K::Item, "HelpItem", "F1"));
    bar->Append(std::move(file));
    bar->Append(std::move(edit));
    bar->Append(std::move(help));
    return bar;
}

// The entries' own actions in a window's bar; the separator that sets off the About item is
// the bar's own.
QList<QAction*> actionsOf(QMenuBar* qbar, const MenuBar& model)
{
    // Only direct QMenu children are searched and actions keep menu order, so lists from two bars
    // can be compared for equality; actions that belong to no entry are dropped.
    QList<QAction*> actions;
    for (QMenu* menu : qbar->findChildren<QMenu*>(Qt::FindDirectChildrenOnly))
        for (QAction* action : menu->actions())
            for (const MenuItem* entry : model.AllEntries())
                if (entry->Action() == action)
                    actions.push_back(action);
    return actions;
}

class Menus : public ::testing::Test {
protected:
    // The same bar goes to the application here and to each window in windowWithBar.
    void SetUp() override { app->SetMenuBar(bar.get()); }
    // Windows are destroyed at tear-down, before the bar and app members they refer to.
    void TearDown() override { fw::testing::DestroyAllWindows(); }

    HostWindow* windowWithBar()
    {
        HostWindow* window = HostWindow::Create();
        window->SetMenuBar(bar.get());
        return window;
    }
    MenuItem& item(const char* name) { return bar->Entry(name); }
    QMenuBar* qbarOf(Window* window) { return fw::testing::FrameOf(*window)->findChild<QMenuBar*>(); }

    // bar is declared before app, so app is destroyed first.
    std::unique_ptr<MenuBar> bar = makeBar();
    std::unique_ptr<TestApp> app = std::make_unique<TestApp>();
    std::vector<std::string> log;
};

TEST_F(Menus, EntriesAreFoundByName)
{
    EXPECT_EQ(&bar->Entry("EditUndo"), bar->Find("EditUndo"));
    EXPECT_EQ(bar->Entry("EditUndo").Name(), QStringLiteral("EditUndo"));
    EXPECT_EQ(bar->Entry("EditMenu").ItemKind(), MenuItem::Kind::Title);
    EXPECT_EQ(bar->Entry("FileQuit").ItemKind(), MenuItem::Kind::Quit);
    EXPECT_EQ(bar->Find("NoSuchItem"), nullptr);
    // The count of ten includes the three title entries.
    EXPECT_EQ(bar->AllEntries().size(), 10u);
}

TEST_F(Menus, AMistypedNameIsLoggedAndGetsAStandInThatNoMenuShows)
{
    // A captureless lambda cannot reach locals, so the collected messages live in a static list
    // that is cleared first.
    static QStringList logged;
    logged.clear();
    const QtMessageHandler previous = qInstallMessageHandler(
        [](QtMsgType type, const QMessageLogContext& context, const QString& text) {
            // Only critical messages of the one category checked here are kept.
            if (type == QtCriticalMsg && QLatin1String(context.category) == QLatin1String("zorvo"))
                logged << text;
        });
    MenuItem& stray = bar->Entry("EditUndoo");
    stray.SetEnabled(true); // what the program goes on to do with it
    // Looking up the same unknown name again gives the same object and logs nothing more, as the
    // count of one shows.
    MenuItem& again = bar->Entry("EditUndoo");
    qInstallMessageHandler(previous);

    EXPECT_EQ(stray.Name(), QStringLiteral("EditUndoo"));
    EXPECT_EQ(&again, &stray);
    ASSERT_EQ(logged.size(), 1);
    EXPECT_TRUE(logged[0].contains(QStringLiteral("EditUndoo"))) << logged[0].toStdString();
    // The unknown entry is not added to the bar: Find misses it, the count stays at ten, and no
    // window shows its action.
    EXPECT_EQ(bar->Find("EditUndoo"), nullptr);
    EXPECT_EQ(bar->AllEntries().size(), 10u);
    QMenuBar* qbar = qbarOf(windowWithBar());
    ASSERT_NE(qbar, nullptr);
    EXPECT_FALSE(actionsOf(qbar, *bar).contains(stray.Action()));
}

TEST_F(Menus, EveryWindowShowsTheSameActions)
{
    HostWindow* first = windowWithBar();
    HostWindow* second = windowWithBar();
    QMenuBar* firstBar = qbarOf(first);
    QMenuBar* secondBar = qbarOf(second);
    ASSERT_NE(firstBar, nullptr);
    ASSERT_NE(secondBar, nullptr);
    // Each window has its own QMenuBar but shows the same QAction objects, so a change made
    // through the model reaches them all.
    EXPECT_NE(firstBar, secondBar);

    const QList<QAction*> shown = actionsOf(firstBar, *bar);
    EXPECT_EQ(shown, actionsOf(secondBar, *bar));
    for (const char* name : {"FileNew", "FileSeparator", "FileQuit", "EditUndo", "HoldKeys", "HelpItem",
                             "AppleAbout"}) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(shown.contains(item(name).Action()));
    }
    // A change made through the model is seen in every window.
    item("HoldKeys").SetChecked(true);
    EXPECT_TRUE(item("HoldKeys").Action()->isChecked());
    item("HelpItem").SetVisible(false);
    EXPECT_FALSE(item("HelpItem").Visible());
}

TEST_F(Menus, CommandKeyShortcutsBecomeControlShortcuts)
{
    // Cmd in a shortcut string becomes Ctrl for Qt, while Shortcut returns the string as it was
    // set.
    const struct { const char* name; QKeySequence keys; } cases[] = {
        {"FileNew", QKeySequence(Qt::CTRL | Qt::Key_N)},
        {"HoldKeys", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Y)},
        {"EditUndo", QKeySequence(Qt::CTRL | Qt::Key_Z)},
        {"HelpItem", QKeySequence(Qt::Key_F1)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(item(c.name).Action()->shortcut(), c.keys);
    }
    EXPECT_EQ(item("HoldKeys").Shortcut(), QStringLiteral("Cmd+Shift+Y"));
}

TEST_F(Menus, TextsAreShownAsGiven)
{
    // An ampersand in a translated text is a letter, not a keyboard mnemonic.
    for (const char* text : {"New Game", "Undo & Redo", "&Help", ""}) {
        SCOPED_TRACE(text);
        item("FileNew").SetText(QString::fromLatin1(text));
        EXPECT_EQ(item("FileNew").Text(), QString::fromLatin1(text));
        EXPECT_EQ(item("FileNew").Action()->iconText(), QString::fromLatin1(text));
    }
}

TEST_F(Menus, TheAboutItemIsLastInTheLastMenu)
{
    // The ApplicationMenu entry appended to the first menu is absent there; it appears as the last
    // action of the last menu, after a separator.
    QMenuBar* qbar = qbarOf(windowWithBar());
    ASSERT_NE(qbar, nullptr);
    const QList<QMenu*> menus = qbar->findChildren<QMenu*>(Qt::FindDirectChildrenOnly);
    ASSERT_EQ(menus.size(), 3);
    QAction* about = item("AppleAbout").Action();
    EXPECT_FALSE(menus.front()->actions().contains(about));
    const QList<QAction*> last = menus.back()->actions();
    ASSERT_GE(last.size(), 3);
    EXPECT_EQ(last.back(), about);
    EXPECT_TRUE(last[last.size() - 2]->isSeparator());
}

TEST_F(Menus, AutomaticEnablingFollowsTheHandlersThenTheEventDecides)
{
    HostWindow* window = windowWithBar();
    ASSERT_TRUE(fwtest::BringToFront(*window));
    ASSERT_EQ(Window::Front(), window);

    // For enabling only a handler's presence counts: FileNew's handler returns false, yet FileNew
    // ends enabled.
    app->AddMenuHandler("FileNew", [] { return false; });
    app->AddMenuHandler("EditUndo", [] { return false; });
    window->AddMenuHandler("HelpItem", [] { return true; });
    // FileQuit is turned off and EditUndo on before the update, so the cases show what the update
    // does with entries set by hand.
    item("FileQuit").SetEnabled(false);
    item("EditUndo").SetEnabled(true);

    bool undoAvailable = false;
    std::vector<bool> undoEnabledOnEntry;
    // Records EditUndo's state as the event begins, then sets it from undoAvailable.
    app->enableMenuItems = [&] {
        undoEnabledOnEntry.push_back(item("EditUndo").Enabled());
        item("EditUndo").SetEnabled(undoAvailable);
    };

    app->UpdateMenuItems();
    const struct { const char* name; bool enabled; } cases[] = {
        {"FileNew", true},    // the application handles it
        {"HelpItem", true},   // the front window handles it
        {"HoldKeys", false},  // nobody handles it
        {"AppleAbout", false},
        {"EditUndo", false},  // not automatic: the event left it off
        {"FileQuit", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(item(c.name).Enabled(), c.enabled);
    }

    undoAvailable = true;
    app->UpdateMenuItems();
    EXPECT_TRUE(item("EditUndo").Enabled());
    app->UpdateMenuItems();
    // Each update turns EditUndo off before the event runs, even after the previous event left it
    // on, so the event always starts from disabled.
    EXPECT_EQ(undoEnabledOnEntry, (std::vector<bool>{false, false, false}));

    // Only the front window's handlers count.
    window->Hide();
    QCoreApplication::processEvents();
    // With no front window, only the application's handlers count.
    ASSERT_EQ(Window::Front(), nullptr);
    app->UpdateMenuItems();
    EXPECT_FALSE(item("HelpItem").Enabled());
    EXPECT_TRUE(item("FileNew").Enabled());
}

TEST_F(Menus, OpeningAMenuBringsItsItemsUpToDate)
{
    HostWindow* window = windowWithBar();
    window->Show();
    app->AddMenuHandler("FileNew", [] { return false; });
    item("FileNew").SetEnabled(false);
    QMenuBar* qbar = qbarOf(window);
    ASSERT_NE(qbar, nullptr);
    QMenu* fileMenu = qbar->findChild<QMenu*>("FileMenu");
    ASSERT_NE(fileMenu, nullptr);
    // The state is checked right after popup, without running the event loop, so the update
    // happens while the menu is being shown.
    fileMenu->popup(QPoint(0, 0));
    EXPECT_TRUE(item("FileNew").Enabled());
    fileMenu->hide();
}

TEST_F(Menus, ChoosingAsksTheFrontWindowFirst)
{
    HostWindow* window = windowWithBar();
    ASSERT_TRUE(fwtest::BringToFront(*window));
    app->AddMenuHandler("FileNew", [this] { log.push_back("app"); return false; });

    // The window's handler is asked first: true stops there, false passes the command on to the
    // application, and an empty std::function counts as no handler. Each pass replaces the
    // window's handler under the same name.
    const struct { const char* name; bool windowHandles; bool windowAnswer; std::vector<std::string> log; } cases[] = {
        {"window handles it", true, true, {"window"}},
        {"window declines", true, false, {"window", "app"}},
        {"window has no handler", false, false, {"app"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        log.clear();
        window->AddMenuHandler("FileNew", c.windowHandles ? std::function<bool()>([this, &c] {
            log.push_back("window");
            return c.windowAnswer;
        }) : std::function<bool()>());
        app->Choose(item("FileNew"));
        EXPECT_EQ(log, c.log);
    }
}

TEST_F(Menus, ADisabledItemCannotBeChosen)
{
    // EditUndo is not automatic and starts disabled, so the first Choose runs no handler. Once the
    // event enables it, Choose goes through, which shows that Choose updates the items before
    // deciding.
    app->AddMenuHandler("EditUndo", [this] { log.push_back("undo"); return false; });
    app->Choose(item("EditUndo"));
    EXPECT_TRUE(log.empty());

    app->enableMenuItems = [this] { item("EditUndo").SetEnabled(true); };
    app->Choose(item("EditUndo"));
    EXPECT_EQ(log, std::vector<std::string>{"undo"});
}

TEST_F(Menus, TriggeringAnActionInAWindowRunsItsHandler)
{
    windowWithBar();
    app->AddMenuHandler("FileNew", [this] { log.push_back("new"); return false; });
    // The update enables FileNew before its action is triggered.
    app->UpdateMenuItems();
    item("FileNew").Action()->trigger();
    EXPECT_EQ(log, std::vector<std::string>{"new"});
}

TEST_F(Menus, TheQuitItemQuitsOnce)
{
    windowWithBar();
    // Choosing the quit item closes every window and runs the application close once; a second
    // Quit adds no close.
    app->Choose(item("FileQuit"));
    EXPECT_TRUE(app->IsQuitting());
    EXPECT_EQ(app->closes, 1);
    EXPECT_TRUE(Window::All().empty());
    app->Quit();
    EXPECT_EQ(app->closes, 1);
}

TEST_F(Menus, QuitRunsTheApplicationCloseOnceWhateverTheWindowsAsk)
{
    for (const bool userClosesAWindow : {false, true}) {
        SCOPED_TRACE(userClosesAWindow ? "a window closed by the user" : "quit from code");
        // A fresh application for each pass keeps the close counts apart.
        app = std::make_unique<TestApp>();
        MainWindow* first = MainWindow::Create();
        MainWindow* second = MainWindow::Create();
        if (userClosesAWindow)
            first->Close();
        else
            app->Quit();
        EXPECT_EQ(app->closes, 1);
        EXPECT_EQ(first->closes, 1);
        EXPECT_EQ(second->closes, 1);
        EXPECT_TRUE(Window::All().empty());
        fw::testing::DestroyAllWindows();
    }
}

TEST_F(Menus, ItemsAreUpdatedBeforeAShortcutActs)
{
    // Qt drops a shortcut whose action is disabled; the update has to come first.
    HostWindow* window = windowWithBar();
    ASSERT_TRUE(fwtest::BringToFront(*window));
    app->AddMenuHandler("FileNew", [this] { log.push_back("new"); return false; });
    int updates = 0;
    app->enableMenuItems = [&] { ++updates; };
    item("FileNew").SetEnabled(false);

    // Through the window, as the platform delivers a key press.
    ASSERT_NE(fw::testing::FrameOf(*window)->windowHandle(), nullptr);
    QTest::keyClick(fw::testing::FrameOf(*window)->windowHandle(), Qt::Key_N, Qt::ControlModifier);
    // The key press caused at least one update before the shortcut ran the handler, even though
    // FileNew started disabled.
    EXPECT_GT(updates, 0);
    EXPECT_EQ(log, std::vector<std::string>{"new"});
}

TEST_F(Menus, TheApplicationReactsToShortcutOverrideEvents)
{
    HostWindow* window = windowWithBar();
    app->AddMenuHandler("FileNew", [] { return false; });
    item("FileNew").SetEnabled(false);
    // A ShortcutOverride event sent straight to the frame must run the update by itself, without
    // any real key press.
    QKeyEvent override(QEvent::ShortcutOverride, Qt::Key_N, Qt::ControlModifier);
    QCoreApplication::sendEvent(fw::testing::FrameOf(*window), &override);
    EXPECT_TRUE(item("FileNew").Enabled());
}

TEST(Applications, QuittingDuringStartUpEndsRunWithoutAnEventLoop)
{
    // Run returns the code passed to Quit. When Quit comes during Event_Open the late start-up
    // function is never called, and Event_Close follows in both cases without an event loop being
    // entered.
    const struct { const char* name; bool quitInOpen; std::vector<std::string> log; } cases[] = {
        {"quit in the open event", true, {"open", "close"}},
        {"quit in the late start-up", false, {"open", "late", "close"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        struct StartApp : Application {
            std::vector<std::string> log;
            bool quitInOpen = false;
            void Event_Open() override
            {
                // Recording every event lets the cases compare the exact order of open, late
                // start-up and close.
                log.push_back("open");
                if (quitInOpen)
                    Quit(3);
            }
            void Event_Close() override { log.push_back("close"); }
        } app;
        app.quitInOpen = c.quitInOpen;
        EXPECT_EQ(app.Run([&] {
            app.log.push_back("late");
            app.Quit(3);
        }), 3);
        EXPECT_EQ(app.log, c.log);
    }
}

} // namespace
