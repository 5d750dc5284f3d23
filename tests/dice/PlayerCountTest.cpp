/*
 * Tests how the player count, whether taken from saved settings at start-up or chosen during a
 * game, sizes the score card and starts a fresh game. kLayouts gives the expected column widths,
 * list width and window width for each count, and expectLayout compares the card against one row
 * of it, while expectNewGame checks the reset cells, state text, prompt, holds and player buttons.
 * midGame leaves scores, a placement and a held die behind, so that a reset has something to
 * clear. Each looping test calls NextCase between cases, so the next case starts again from
 * StartProgram or the split start-up.
 */
#include "dice/GameFixture.h"

#include "app/Startup.h"
#include "dice/UndoStore.h"
#include "framework/TestingWidgets.h"
#include "ui/Menu.h"

#include <QCoreApplication>
#include <QTest>

namespace {

// Expected score-card geometry for one player count; columnWidths has a slot per column with the
// leading column first, and slots past players + 1 stay zero and are never read.
struct CardLayout {
    int players;
    std::array<int, 5> columnWidths;
    int listWidth;
    int windowWidth;
};

// Each extra player adds one 70-wide column: the list is 172 for one player (100 + 70 + 2), and
// the window is always the list plus 30, e.g. 242 + 30 = 272 for two players.
const CardLayout kLayouts[] = {
    {1, {100, 70, 0, 0, 0}, 172, 202},
    {2, {100, 70, 70, 0, 0}, 242, 272},
    {3, {100, 70, 70, 70, 0}, 312, 342},
    {4, {100, 70, 70, 70, 70}, 382, 412},
};

} // namespace

class PlayerCountTest : public GameFixture {
protected:
    /// Start-up as the program does it, with `saved` as the count the settings gave.
    void startWithSavedCount(qint64 saved)
    {
        // The saved count is written after Event_Open and before _LateStartup, so it replaces
        // whatever Event_Open set and the late start-up treats it as the saved setting.
        _EarlyStartup();
        app().Event_Open();
        app().pelaajaluku = saved;
        _LateStartup();
    }

    void expectLayout(const CardLayout& layout)
    {
        fw::ListBox& list = *card().ListBox1;
        EXPECT_EQ(dice().pelaajaluku->Text(), QString::number(layout.players));
        EXPECT_EQ(app().pelaajaluku, layout.players);
        // One column per player plus the leading column, so three players give four columns.
        EXPECT_EQ(list.ColumnCount(), layout.players + 1);
        for (int column = 0; column < layout.players + 1; ++column)
            EXPECT_EQ(list.ColumnWidth(column), layout.columnWidths[column]) << "column " << column;
        EXPECT_EQ(list.Width(), layout.listWidth);
        EXPECT_EQ(card().Leveys, layout.windowWidth);
        // All four player buttons exist; only the first `players` of them are visible.
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(card().BBpelaaja[i]->Visible(), i < layout.players) << "button " << i;
        // The window keeps that width once the layout has settled.
        QCoreApplication::processEvents();
        EXPECT_EQ(card().Width(), layout.windowWidth);
    }

    void expectNewGame()
    {
        for (int column = 1; column <= 4; ++column)
            for (int row = 0; row <= 17; ++row) {
                // Rows 6, 7 and 17 start at "0" and every other row shows a dash, in all four
                // columns, including those of players not in play.
                const bool total = row == 6 || row == 7 || row == 17;
                EXPECT_EQ(cell(row, column), total ? QStringLiteral("0") : QStringLiteral("—"))
                    << "row " << row << " column " << column;
            }
        // The state text holds the throw count and then the current player, so a new game reads
        // zero throws, player 1.
        EXPECT_EQ(state(), QStringLiteral("«0»«1»"));
        EXPECT_EQ(prompt(), QStringLiteral("Player 1   —   First roll."));
        for (int i = 0; i < 5; ++i) {
            EXPECT_FALSE(dice().Lukko[i]->Value());
            EXPECT_FALSE(dice().Lukko[i]->Enabled());
        }
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(card().BBpelaaja[i]->Value(), i == 0);
        // The new-game button stays hidden until a game has ended.
        EXPECT_FALSE(dice().BevelButton3->Visible());
    }

    /// A game under way: scores in every column, holds set, a later player's turn.
    void midGame()
    {
        // All four columns are written whatever the count, so a reset has to clear the columns of
        // hidden players as well.
        for (int column = 1; column <= 4; ++column)
            card().ListBox1->SetCell(3, column, QStringLiteral("12"));
        rollFaces({1, 2, 3, 4, 5});
        place(12);
        rollFaces({6, 6, 6, 6, 6});
        // Clicking a die after the second roll holds it.
        QTest::mouseClick(fw::testing::ButtonOf(*dice().noppa[1]), Qt::LeftButton);
    }
};

TEST_F(PlayerCountTest, TheSavedCountIsSelectedAtStartUpAndSizesTheScoreCard)
{
    const struct {
        qint64 saved;
        int players;
    } cases[] = {{0, 2}, {1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 2}, {-1, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.saved);
        startWithSavedCount(c.saved);
        expectLayout(kLayouts[c.players - 1]);
        expectNewGame();
        // mikapalsta follows the current player and starts at 1.
        EXPECT_EQ(app().mikapalsta, 1);
        NextCase();
    }
}

TEST_F(PlayerCountTest, ChoosingACountInTheMiddleOfAGameSizesTheCardAndStartsAgain)
{
    for (const CardLayout& layout : kLayouts) {
        // Each target count is reached from 1 and from 4 players; 1→1 and 4→4 are skipped, leaving
        // six cases.
        for (const int from : {1, 4}) {
            if (from == layout.players)
                continue;
            SCOPED_TRACE(QStringLiteral("%1 to %2").arg(from).arg(layout.players).toStdString());
            StartProgram();
            choosePlayers(from);
            midGame();
            // A throw count of 4 makes the next roll press end the game and show the new-game
            // button, so the count is changed from a finished game.
            dice().status->SetText(QStringLiteral("«4»«1»"));
            pressRoll();
            ASSERT_TRUE(dice().BevelButton3->Visible());
            // Entries already in tuloslista after the finished game; changing the count must not
            // add any.
            const int handedOver = static_cast<int>(app().tuloslista.size());

            choosePlayers(layout.players);

            expectLayout(layout);
            expectNewGame();
            EXPECT_EQ(app().tuloslista.size(), handedOver); // the abandoned game enters nothing
            NextCase();
        }
    }
}

TEST_F(PlayerCountTest, TheNewGameButtonAppearsAfterTheEndAndStartsANewGame)
{
    StartProgram();
    dice().status->SetText(QStringLiteral("«4»«1»"));
    pressRoll();
    ASSERT_TRUE(dice().BevelButton3->Visible());
    fw::testing::ButtonOf(*dice().BevelButton3)->click();
    expectNewGame();
}

TEST_F(PlayerCountTest, NewGameFromTheMenuResetsWhetherOrNotTheButtonShows)
{
    for (const bool gameOver : {false, true}) {
        SCOPED_TRACE(gameOver);
        StartProgram();
        choosePlayers(3);
        midGame();
        if (gameOver) {
            dice().status->SetText(QStringLiteral("«4»«1»"));
            pressRoll();
        }
        // A hint mark on row 9, which New Game is expected to leave in place.
        card().varitettavatpohjat[9] = true;

        app().Choose(Menu::Item(QStringLiteral("FileNew")));

        expectNewGame();
        // kLayouts[2] is the three-player row chosen above.
        expectLayout(kLayouts[2]);
        EXPECT_TRUE(card().varitettavatpohjat[9]); // a hint stays until the next roll
        NextCase();
    }
}

TEST_F(PlayerCountTest, NewGameKeepsTheDiceAndTheNamesButNotTheUndoSnapshot)
{
    StartProgram();
    // Renames player 0, whose name then replaces "Player 1" in the prompt.
    card().vaihdanimi(QStringLiteral("Anna"), 0);
    rollFaces({2, 3, 4, 5, 6});
    QTest::mouseClick(fw::testing::ButtonOf(*dice().noppa[2]), Qt::LeftButton);
    place(13);
    // The placement saved an undo snapshot, marked by 1 in the first slot.
    ASSERT_EQ(Module1::peruminen[0], 1);

    app().Choose(Menu::Item(QStringLiteral("FileNew")));

    EXPECT_EQ(faces(), (std::array<int, 5>{2, 3, 4, 5, 6}));
    EXPECT_TRUE(dice().noppa[2]->Value());
    EXPECT_EQ(card().BBpelaaja[0]->Caption(), QStringLiteral("Anna"));
    // New Game drops the snapshot while the faces, the hold and the name survive.
    EXPECT_EQ(Module1::peruminen[0], 0);
    EXPECT_EQ(prompt(), QStringLiteral("Anna   —   First roll."));
}
