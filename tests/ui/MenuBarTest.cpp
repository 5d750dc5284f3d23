/*
 * Checks the menus Menu builds once the program has started. These tests cover the full entry list
 * in the order AllEntries returns it, the same four menus in the dice window and the score card,
 * how separators are handed to the style, which items UpdateMenuItems enables from app state, and
 * that bound items reach their handlers. MenuProbe is a throwaway QMenu that exposes the protected
 * initStyleOption, so a test can see the option a menu would draw an action with. SetUp starts the
 * program, so every test sees the menus as they are before any roll.
 */
#include "support/ProgramFixture.h"

#include "app/App.h"
#include "dice/UndoStore.h"
#include "dice/Window1.h"
#include "framework/Localization.h"
#include "framework/TestingWidgets.h"
#include "scorecard/tulos.h"
#include "ui/Menu.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QStyleOptionMenuItem>

namespace {
/// Tells what a menu hands the style when it draws one of its entries.
class MenuProbe : public QMenu {
public:
    // initStyleOption is protected in QMenu. This wrapper fills a fresh option for the given
    // action, as the probe would when painting it.
    QStyleOptionMenuItem OptionFor(QAction* action) const
    {
        QStyleOptionMenuItem option;
        initStyleOption(&option, action);
        return option;
    }
};
} // namespace

using Kind = fw::MenuItem::Kind;

class MenuBarTest : public ProgramFixture {
protected:
    void SetUp() override
    {
        ProgramFixture::SetUp();
        StartProgram();
    }
};

TEST_F(MenuBarTest, FourMenusWithTheirEntriesTextsAndShortcuts)
{
    // The rows must follow AllEntries order, since the loop pairs them with the entries by index.
    // Keys are QKeySequence text, and an empty string means no shortcut.
    const struct {
        const char* menu;
        const char* name;
        Kind kind;
        const char* text;
        const char* keys;
        bool autoEnabled;
    } entries[] = {
        {"File", "File", Kind::Title, "File", "", false},
        {"File", "FileNew", Kind::Item, "New Game", "Ctrl+N", false},
        {"File", "ArkistoSuljeIkkuna", Kind::Item, "Close Window", "Ctrl+W", true},
        {"File", "FileQuit", Kind::Quit, "Quit", "Ctrl+Q", true},
        {"Edit", "Edit", Kind::Title, "Edit", "", false},
        {"Edit", "EditUndo", Kind::Item, "Undo", "Ctrl+Z", false},
        {"Edit", "UntitledMenu0", Kind::Separator, "-", "", false},
        {"Edit", "EditCut", Kind::Item, "Cut", "Ctrl+X", false},
        {"Edit", "EditCopy", Kind::Item, "Copy", "Ctrl+C", false},
        {"Edit", "EditPaste", Kind::Item, "Paste", "Ctrl+V", false},
        {"Edit", "EditClear", Kind::Item, "Clear", "", false},
        {"ApuMenu", "ApuMenu", Kind::Title, "Extra", "", false},
        {"ApuMenu", "Apuvihje", Kind::Item, "Hint", "Ctrl+Y", true},
        {"ApuMenu", "ApuSijoitaSuositellusti", Kind::Item, "Place Where Hinted", "Ctrl+Shift+Y", true},
        {"ApuMenu", "UntitledSeparator", Kind::Separator, "-", "", true},
        {"ApuMenu", "Aputuloslista", Kind::Item, "Show High Scores", "Ctrl+L", true},
        {"ApuMenu", "ApuLocks", Kind::Item, "Shortcut to Hold Dice", "", true},
        {"ApuMenu", "AppleAbout", Kind::ApplicationMenu, "About Zorvo…", "", false},
        {"HelpMenu", "HelpMenu", Kind::Title, "Help", "", true},
        {"HelpMenu", "HelpMenuZorvonOhjeet", Kind::Item, "Zorvo Help", "", true},
    };
    const std::vector<fw::MenuItem*> all = Menu::instance().AllEntries();
    // A count mismatch stops the test before the loop indexes past either list.
    ASSERT_EQ(all.size(), std::size(entries));
    for (size_t i = 0; i < all.size(); ++i) {
        const auto& e = entries[i];
        SCOPED_TRACE(e.name);
        const fw::MenuItem& item = *all[i];
        EXPECT_EQ(item.Name(), QString::fromUtf8(e.name));
        EXPECT_EQ(item.ItemKind(), e.kind);
        EXPECT_EQ(item.AutoEnabled(), e.autoEnabled);
        EXPECT_TRUE(item.Visible());
        EXPECT_EQ(item.Text(), QString::fromUtf8(e.text));
        // An entry has a separator action exactly when its row says Separator.
        EXPECT_EQ(item.Action()->isSeparator(), e.kind == Kind::Separator);
        EXPECT_EQ(item.Action()->shortcut(), QKeySequence(QString::fromLatin1(e.keys)));
        // Title entries are not looked up inside their menu. Every other entry must be found, as
        // the same object, in the menu its row names.
        if (e.kind != Kind::Title) {
            EXPECT_EQ(Menu::instance().Find(QString::fromUtf8(e.menu))->Find(item.Name()), &item);
        }
        // No entry takes the command key with a digit: those belong to the score card.
        for (int digit = 0; digit <= 9; ++digit)
            EXPECT_NE(item.Action()->shortcut(), QKeySequence(Qt::CTRL | (Qt::Key_0 + digit)));
    }
}

TEST_F(MenuBarTest, EveryWindowShowsTheSameMenusAndAboutSitsInTheHelpMenu)
{
    // The same checks run for the dice window and the score card. The casts give the initializer
    // list a single element type.
    for (fw::Window* window : {static_cast<fw::Window*>(&dice()), static_cast<fw::Window*>(&card())}) {
        const QMenuBar* bar = fw::testing::FrameOf(*window)->findChild<QMenuBar*>();
        ASSERT_TRUE(bar);
        QStringList titles;
        for (const QAction* action : bar->actions())
            titles << action->text();
        ASSERT_EQ(titles, (QStringList{"File", "Edit", "Extra", "Help"}));
        // Index 2 is Extra and index 3 is Help, per the titles just checked. About must be the
        // last entry of Help and must not appear in Extra.
        const QList<QAction*> extra = bar->actions()[2]->menu()->actions();
        EXPECT_FALSE(extra.contains(Menu::Item(QStringLiteral("AppleAbout")).Action()));
        const QList<QAction*> help = bar->actions()[3]->menu()->actions();
        ASSERT_FALSE(help.isEmpty());
        EXPECT_EQ(help.last(), Menu::Item(QStringLiteral("AppleAbout")).Action());
        EXPECT_TRUE(bar->actions()[0]->menu()->actions().contains(Menu::Item(QStringLiteral("FileNew")).Action()));
    }
}

TEST_F(MenuBarTest, SeparatorsAreDrawnAsBareLinesInEveryWindow)
{
    for (fw::Window* window : {static_cast<fw::Window*>(&dice()), static_cast<fw::Window*>(&card())}) {
        SCOPED_TRACE(window->Title().toStdString());
        const QMenuBar* bar = fw::testing::FrameOf(*window)->findChild<QMenuBar*>();
        ASSERT_TRUE(bar);
        // These size checks guard the fixed indexes used below: the Edit separator is its menu's
        // second entry, and the Extra separator is its menu's third.
        ASSERT_GE(bar->actions().size(), 3);
        const QList<QAction*> edit = bar->actions()[1]->menu()->actions();
        const QList<QAction*> extra = bar->actions()[2]->menu()->actions();
        ASSERT_GE(edit.size(), 2);
        ASSERT_GE(extra.size(), 3);
        EXPECT_EQ(edit[1], Menu::Item(QStringLiteral("UntitledMenu0")).Action());
        EXPECT_EQ(extra[2], Menu::Item(QStringLiteral("UntitledSeparator")).Action());
        for (QAction* separator : {edit[1], extra[2]}) {
            MenuProbe probe;
            // The action is added so the probe treats it as one of its own entries when building
            // the option. The action also stays in its real menus.
            probe.addAction(separator);
            const QStyleOptionMenuItem option = probe.OptionFor(separator);
            // Both separators must be typed as separator items.
            EXPECT_EQ(option.menuItemType, QStyleOptionMenuItem::Separator);
            // The style draws any text it is given to the left of the line.
            EXPECT_EQ(option.text, QString());
        }
    }
}

TEST_F(MenuBarTest, EnablingFollowsTheHandlersTheHoldOptionAndTheUndoStore)
{
    // pikalukot is set before UpdateMenuItems, which turns it into the ApuLocks check mark.
    app().pikalukot = true;
    app().UpdateMenuItems();
    const struct {
        const char* name;
        bool enabled;
    } cases[] = {
        {"AppleAbout", true},    {"FileNew", true},           {"Aputuloslista", true},
        {"ApuLocks", true},      {"HelpMenuZorvonOhjeet", true}, {"FileQuit", true},
        {"EditUndo", false},     // no placement to take back
        {"ArkistoSuljeIkkuna", false}, // only the About and high-score windows close this way
        {"EditCut", false},      {"EditCopy", false},         {"EditPaste", false},
        {"EditClear", false},     {"Apuvihje", true},          {"ApuSijoitaSuositellusti", true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Menu::Item(QString::fromLatin1(c.name)).Enabled(), c.enabled) << c.name;
    EXPECT_TRUE(Menu::Item(QStringLiteral("ApuLocks")).Checked());

    // A nonzero first slot of Module1::peruminen is enough for UpdateMenuItems to enable Undo.
    // Clearing pikalukot clears the check mark in the same pass.
    Module1::peruminen[0] = 1;
    app().pikalukot = false;
    app().UpdateMenuItems();
    EXPECT_TRUE(Menu::Item(QStringLiteral("EditUndo")).Enabled());
    EXPECT_FALSE(Menu::Item(QStringLiteral("ApuLocks")).Checked());
}

TEST_F(MenuBarTest, TheBoundItemsReachTheirHandlersByName)
{
    // The status and BevelButton3 are first moved away from their starting state, so the effect of
    // New Game can be seen: the status goes back to «0»«1» and the button is hidden.
    dice().status->SetText(QStringLiteral("«2»«2»"));
    dice().BevelButton3->SetVisible(true);
    app().Choose(Menu::Item(QStringLiteral("FileNew")));
    EXPECT_EQ(dice().status->Text(), QStringLiteral("«0»«1»"));
    EXPECT_FALSE(dice().BevelButton3->Visible());
    // The app itself holds handlers for Undo and the high-score list, found by item name.
    EXPECT_TRUE(app().MenuHandler(QStringLiteral("EditUndo")));
    EXPECT_TRUE(app().MenuHandler(QStringLiteral("Aputuloslista")));
}
