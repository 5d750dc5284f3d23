/*
 * Tests the single-step undo of a placement through the EditUndo menu item. A placement made after
 * a roll, refused or not, saves a snapshot in Module1::peruminen, whose first slot is 1 while one
 * is held; undo restores the card columns, the state text, the current player and the holds, then
 * drops the snapshot. A roll, a second undo, a new game, another player count and the last
 * placement of a game each leave nothing to restore. undoEnabled refreshes the menu before reading
 * it, and playerTwoAboutToPlace builds a mid-turn position with held dice and preset totals for
 * player 2.
 */
#include "dice/GameFixture.h"
#include "support/Text.h"

#include "dice/UndoStore.h"
#include "framework/MenuItem.h"
#include "framework/TestingWidgets.h"
#include "ui/Menu.h"

#include <QTest>

#include <functional>

class UndoTest : public GameFixture {
protected:
    // Undo goes through the menu item, the way a user would choose it.
    void undo() { app().Choose(Menu::Item(QStringLiteral("EditUndo"))); }

    bool undoEnabled()
    {
        // The item's enabled state is set by UpdateMenuItems, so it is refreshed before being
        // read.
        app().UpdateMenuItems();
        return Menu::Item(QStringLiteral("EditUndo")).Enabled();
    }

    std::array<HoldView, 5> holds()
    {
        // Captures the look of all five holds, so that one comparison checks every label and box.
        std::array<HoldView, 5> views{};
        for (int i = 0; i < 5; ++i)
            views[i] = hold(i);
        return views;
    }

    /// Player 1 has placed; player 2 rolls twice, holds dice by several paths and is about to place.
    void playerTwoAboutToPlace()
    {
        rollFaces({1, 1, 1, 1, 1});
        place(0);
        // Cells 5, 7 and 17 of player 2's column get values, giving the placement totals to add to
        // and the undo values to restore.
        card().ListBox1->SetCell(5, 2, QStringLiteral("18"));
        card().ListBox1->SetCell(7, 2, QStringLiteral("18"));
        card().ListBox1->SetCell(17, 2, QStringLiteral("18"));
        rollFaces({3, 3, 3, 5, 5});
        // Dice 0 and 3 are held, so the next three draws fill dice 1, 2 and 4, leaving faces 3, 3,
        // 3, 5, 5.
        QTest::mouseClick(fw::testing::ButtonOf(*dice().noppa[0]), Qt::LeftButton);
        QTest::mouseClick(fw::testing::ButtonOf(*dice().noppa[3]), Qt::LeftButton);
        rollFaces({3, 3, 5});
    }
};

TEST_F(UndoTest, UndoTakesAPlacementBackAndTheSameRollCanBePlacedElsewhere)
{
    StartProgram();
    playerTwoAboutToPlace();
    const std::array<QString, 18> before = column(2);
    const std::array<HoldView, 5> holdsBefore = holds();
    const std::array<QString, 18> otherBefore = column(1);
    ASSERT_EQ(state(), QStringLiteral("«2»«2»"));

    place(14);
    // 19 is the sum of the faces 3 + 3 + 3 + 5 + 5.
    ASSERT_EQ(cell(14, 2), QStringLiteral("19"));
    ASSERT_EQ(state(), QStringLiteral("«0»«1»"));
    ASSERT_TRUE(undoEnabled());
    undo();

    EXPECT_EQ(column(2), before);
    EXPECT_EQ(column(1), otherBefore);
    EXPECT_EQ(state(), QStringLiteral("«2»«2»"));
    // The current player's column is back to 2.
    EXPECT_EQ(app().mikapalsta, 2);
    EXPECT_EQ(prompt(), QStringLiteral("Player 2   —   Choose which you hold.\rThird roll."));
    // The labels follow the restored boxes; the pressed looks were never cleared.
    EXPECT_EQ(holds(), holdsBefore);
    // The player buttons stay as the placement left them.
    EXPECT_TRUE(card().BBpelaaja[0]->Value());
    EXPECT_FALSE(card().BBpelaaja[1]->Value());
    // Only one step is kept, so the first undo empties the store.
    EXPECT_FALSE(undoEnabled());

    // With the first hold enabled again the same faces go elsewhere, and a roll is still allowed.
    place(8);
    EXPECT_EQ(cell(8, 2), QStringLiteral("10"));
    EXPECT_EQ(cell(14, 2), QStringLiteral("—"));
}

TEST_F(UndoTest, TheRollAfterAPlacementAndASecondUndoLeaveNothingToRestore)
{
    // Both a second undo and a roll after the placement empty the store; an undo after either must
    // leave column 1 and the state text unchanged.
    const struct {
        const char* after;
        std::function<void()> act;
    } cases[] = {
        {"undo twice", [this] { undo(); }},
        {"roll after the placement", [this] { pressRoll(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.after);
        StartProgram();
        rollFaces({2, 2, 2, 2, 2});
        place(1);
        c.act();
        EXPECT_FALSE(undoEnabled());
        const std::array<QString, 18> col1 = column(1);
        const QString text = state();
        undo();
        EXPECT_EQ(column(1), col1);
        EXPECT_EQ(state(), text);
        NextCase();
    }
}

TEST_F(UndoTest, ARefusedPlacementTakesASnapshotOfTheUnchangedState)
{
    StartProgram();
    playerTwoAboutToPlace();
    const std::array<QString, 18> before = column(2);
    const std::array<HoldView, 5> holdsBefore = holds();
    // Row 17 is the grand total, which cannot take a placement.
    place(17);
    ASSERT_FALSE(messages().isEmpty());
    ASSERT_EQ(messages().back(), QStringLiteral("You cannot put it there, choose another place!"));
    ASSERT_TRUE(undoEnabled());
    undo();
    EXPECT_EQ(column(2), before);
    EXPECT_EQ(holds(), holdsBefore);
    EXPECT_EQ(state(), QStringLiteral("«2»«2»"));
}

TEST_F(UndoTest, APlacementBeforeTheRollLeavesTheStoreAlone)
{
    StartProgram();
    rollFaces({2, 2, 2, 2, 2});
    place(1);
    const std::array<qint64, 3> snapshot = Module1::peruminen;
    // Player 2 has not rolled, so this placement is refused without a snapshot, and the undo below
    // still restores player 1's placement.
    place(2); // player 2 has not rolled
    EXPECT_EQ(Module1::peruminen, snapshot);
    undo();
    EXPECT_EQ(cell(1, 1), QStringLiteral("—"));
    // Back to player 1 after one throw.
    EXPECT_EQ(state(), QStringLiteral("«1»«1»"));
}

TEST_F(UndoTest, UndoNeverWritesAnAbandonedGameIntoTheNewOne)
{
    const struct {
        const char* road;
        std::function<void()> newGame;
    } roads[] = {
        {"New Game", [this] { app().Choose(Menu::Item(QStringLiteral("FileNew"))); }},
        {"the new-game button", [this] { fw::testing::ButtonOf(*dice().BevelButton3)->click(); }},
        {"another player count", [this] { choosePlayers(3); }},
    };
    for (const auto& r : roads) {
        SCOPED_TRACE(r.road);
        StartProgram();
        playerTwoAboutToPlace();
        place(9);
        ASSERT_TRUE(undoEnabled());
        // Each way of starting a new game has to drop the snapshot.
        r.newGame();
        const std::array<QString, 18> fresh = column(2);
        ASSERT_EQ(cell(0, 1), QStringLiteral("—"));

        EXPECT_FALSE(undoEnabled());
        undo();
        app()._EditUndo_Action(); // the command itself, as a shortcut racing the menu would run it
        EXPECT_EQ(column(2), fresh);
        EXPECT_EQ(cell(0, 1), QStringLiteral("—"));
        EXPECT_EQ(state(), QStringLiteral("«0»«1»"));
        EXPECT_EQ(prompt(), QStringLiteral("Player 1   —   First roll."));
        EXPECT_FALSE(dice().Lukko[0]->Value());
        EXPECT_FALSE(dice().Lukko[0]->Enabled());
        NextCase();
    }
}

TEST_F(UndoTest, TheLastPlacementOfAGameIsFinalAndItsPlayersEnterTheListOnce)
{
    const struct {
        const char* road;
        bool computerLast;
    } roads[] = {{"a person places last", false}, {"the computer places last", true}};
    for (const auto& r : roads) {
        SCOPED_TRACE(r.road);
        StartProgram();
        // Every row but 16 is filled for both players, so each has one placement left.
        fillAllBut(1, 16);
        fillAllBut(2, 16);
        // konepelaaja[1] makes player 2's last turn run on Timer1 ticks rather than on presses.
        app().konepelaaja[1] = r.computerLast;
        rollFaces({6, 6, 6, 6, 6});
        place(16);
        if (r.computerLast) {
            scriptFaces({6, 6, 6, 6, 6});
            // One Timer1 tick is enough for the computer to roll and make its last placement.
            dice().Timer1->Fire();
        } else {
            rollFaces({6, 6, 6, 6, 6});
            place(16);
        }
        ASSERT_EQ(state(), QStringLiteral("«4»«1»"));
        const QStringList entries = app().tuloslista;
        // One results entry per player.
        ASSERT_EQ(entries.size(), 2);
        const std::array<QString, 18> last = column(2);

        EXPECT_FALSE(undoEnabled());
        undo();
        app()._EditUndo_Action();
        EXPECT_EQ(state(), QStringLiteral("«4»«1»"));
        EXPECT_EQ(column(2), last);
        EXPECT_TRUE(prompt().startsWith(QStringLiteral("The Game is over.")));

        // Neither player gets a second go at the finished game.
        scriptFaces({6, 6, 6, 6, 6});
        // A computer tick and a placement after the end change neither the results nor the card.
        dice().Timer1->Fire();
        place(16);
        EXPECT_EQ(app().tuloslista, entries);
        EXPECT_EQ(column(2), last);
        NextCase();
    }
}

TEST_F(UndoTest, TheDiceAreNoPartOfTheSnapshot)
{
    StartProgram();
    rollFaces({4, 4, 4, 4, 4});
    place(16);
    // Scripted values 0..4 show up as faces 1..5 below, so a draw of n gives face n + 1.
    fw::testing::ScriptRandom({0, 1, 2, 3, 4});
    dice().TimerNopanPyoritys->Fire(); // the spin goes on after the placement, over every die
    undo();
    // Undo restores the card but not the dice, which keep what the late spin tick drew.
    EXPECT_EQ(faces(), (std::array<int, 5>{1, 2, 3, 4, 5}));
    EXPECT_EQ(cell(16, 1), QStringLiteral("—"));
}

TEST_F(UndoTest, TheUndoItemIsEnabledExactlyWhileASnapshotIsHeld)
{
    StartProgram();
    const struct {
        const char* step;
        std::function<void()> act;
        bool enabled;
    } steps[] = {
        {"start", [] {}, false},
        {"roll", [this] { rollFaces({1, 2, 3, 4, 5}); }, false},
        {"placement", [this] { place(12); }, true},
        {"undo", [this] { undo(); }, false},
        {"the same roll placed again", [this] { place(12); }, true},
        {"new game", [this] { app().Choose(Menu::Item(QStringLiteral("FileNew"))); }, false},
        {"roll", [this] { rollFaces({1, 2, 3, 4, 5}); }, false},
        {"refused placement", [this] { place(17); }, true},
        {"roll", [this] { pressRoll(); }, false},
        {"placement", [this] { place(12); }, true},
        {"another player count", [this] { choosePlayers(1); }, false},
    };
    // The steps run in order on one game, and each row gives the undo state expected right after
    // it.
    for (const auto& s : steps) {
        SCOPED_TRACE(s.step);
        s.act();
        EXPECT_EQ(undoEnabled(), s.enabled);
    }
}
