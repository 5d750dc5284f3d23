/*
 * Tests the Scoring functions directly, with no window involved. A roll string becomes face counts
 * through cardvalues::countsOf, and cardvalues::column gives a fresh column with every category
 * free. The tests cover scores per category row, which cells accept a placement and with what
 * text, column totals with the bonus, turn order and the state text after a placement. The last
 * test plays whole games by feeding each placement's result into the next.
 */
#include "scorecard/Scoring.h"
#include "support/CardValues.h"
#include "support/Text.h"

#include "dice/GameStateText.h"

#include <QString>

#include <gtest/gtest.h>

#include <array>
#include <optional>

using cardvalues::countsOf;

namespace {

// The 15 rows that score a roll. Rows 6, 7 and 17 are skipped because they are computed, and index
// i of each expected score list refers to row kCategoryRows[i].
constexpr std::array<qint64, 15> kCategoryRows{0, 1, 2, 3, 4, 5, 8, 9, 10, 11, 12, 13, 14, 15, 16};

} // namespace

// Worked examples: for 33355, pair takes the highest pair 5+5 = 10, two pairs 16, three of a kind
// 9, and house and chance 19. For 44444, two pairs and house score 0. For 22556, three of a kind
// scores 0.
TEST(Scoring, EveryCategoryScoresByTheFaceCounts)
{
    // ones twos threes fours fives sixes | pair twoPairs three four small large full chance five
    const struct { const char* roll; std::array<qint64, 15> scores; } cases[] = {
        {"44444", {0, 0, 0, 20, 0, 0, 8, 0, 12, 16, 0, 0, 0, 20, 50}},
        {"11111", {5, 0, 0, 0, 0, 0, 2, 0, 3, 4, 0, 0, 0, 5, 50}},
        {"66666", {0, 0, 0, 0, 0, 30, 12, 0, 18, 24, 0, 0, 0, 30, 50}},
        {"33355", {0, 0, 9, 0, 10, 0, 10, 16, 9, 0, 0, 0, 19, 19, 0}},
        {"55522", {0, 4, 0, 0, 15, 0, 10, 14, 15, 0, 0, 0, 19, 19, 0}},
        {"22266", {0, 6, 0, 0, 0, 12, 12, 16, 6, 0, 0, 0, 18, 18, 0}},
        {"66655", {0, 0, 0, 0, 10, 18, 12, 22, 18, 0, 0, 0, 28, 28, 0}},
        {"66661", {1, 0, 0, 0, 0, 24, 12, 0, 18, 24, 0, 0, 0, 25, 0}},
        {"22556", {0, 4, 0, 0, 10, 6, 10, 14, 0, 0, 0, 0, 0, 20, 0}},
        {"11223", {2, 4, 3, 0, 0, 0, 4, 6, 0, 0, 0, 0, 0, 9, 0}},
        {"13356", {1, 0, 6, 0, 5, 6, 6, 0, 0, 0, 0, 0, 0, 18, 0}},
        {"12345", {1, 2, 3, 4, 5, 0, 0, 0, 0, 0, 15, 0, 0, 15, 0}},
        {"54321", {1, 2, 3, 4, 5, 0, 0, 0, 0, 0, 15, 0, 0, 15, 0}},
        {"23456", {0, 2, 3, 4, 5, 6, 0, 0, 0, 0, 0, 20, 0, 20, 0}},
        {"12346", {1, 2, 3, 4, 0, 6, 0, 0, 0, 0, 0, 0, 0, 16, 0}},
        {"12344", {1, 2, 3, 8, 0, 0, 8, 0, 0, 0, 0, 0, 0, 14, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.roll);
        const Scoring::FaceCounts counts = countsOf(c.roll);
        for (std::size_t i = 0; i < kCategoryRows.size(); ++i) {
            SCOPED_TRACE(kCategoryRows[i]);
            EXPECT_EQ(Scoring::score(kCategoryRows[i], counts), c.scores[i]);
        }
    }
}

// Only the exact free marker accepts a score, and a miss such as row 16 with 33355 writes "0".
// Cells already holding "0" or "19", the computed rows and rows outside 0 to 17 give no text.
// score returns 0 for rows 6 and 17.
TEST(Scoring, OnlyFreeCategoryCellsTakeAScore)
{
    const Scoring::FaceCounts counts = countsOf("33355");
    const QString free = Scoring::freeCellMarker();
    const struct {
        qint64 row;
        const char* cell;
        std::optional<const char*> written;
    } cases[] = {
        {14, "—", "19"},           {16, "—", "0"}, // a miss takes the cell with 0
        {16, "0", std::nullopt},   {14, "19", std::nullopt},
        {0, "", std::nullopt},     {0, "-", std::nullopt}, // only the marker itself is free
        {6, "—", std::nullopt},    {7, "—", std::nullopt}, {17, "—", std::nullopt},
        {-1, "—", std::nullopt},   {18, "—", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        SCOPED_TRACE(c.cell);
        const std::optional<QString> written = Scoring::placedText(c.row, counts, u(c.cell));
        ASSERT_EQ(written.has_value(), c.written.has_value());
        if (written) {
            EXPECT_EQ(*written, u(*c.written));
        }
    }
    EXPECT_EQ(free, QString(QChar(0x2014)));
    EXPECT_EQ(Scoring::score(6, counts), 0);
    EXPECT_EQ(Scoring::score(17, counts), 0);
}

TEST(Scoring, ColumnTotalsAndTheBonusThreshold)
{
    struct Case {
        const char* label;
        std::array<const char*, 18> cells;
        std::optional<const char*> bonus;
        const char* upper;
        const char* grand;
    };
    // Upper 3+6+9+12+20+12 = 62 gets no bonus, and the grand total is 62+12+20 = 94. The lenient
    // case reads "2.5" as 2, " 7x" as 7 and "-1" as -1, so the upper total is 2+2+7+0+0-1 = 10.
    // Adding "10e" as 10 gives a grand total of 20. Stale bonus and total cells are ignored, as
    // the 999 case shows.
    const Case cases[] = {
        {"new game",
         {"—", "—", "—", "—", "—", "—", "0", "0", "—", "—", "—", "—", "—", "—", "—", "—", "—", "0"},
         std::nullopt, "0", "0"},
        {"upper 62 earns no bonus",
         {"3", "6", "9", "12", "20", "12", "0", "0", "12", "—", "—", "—", "—", "—", "—", "20", "—", "0"},
         std::nullopt, "62", "94"},
        {"upper 63 earns the bonus",
         {"4", "6", "9", "12", "20", "12", "0", "0", "12", "—", "—", "—", "—", "—", "—", "20", "—", "0"},
         "50", "113", "145"},
        {"bonus stays once earned",
         {"4", "6", "9", "12", "20", "12", "50", "113", "12", "14", "9", "16", "15", "20", "19", "20", "50", "145"},
         "50", "113", "288"},
        {"old totals are recomputed, not read",
         {"3", "6", "9", "12", "20", "12", "50", "999", "—", "—", "—", "—", "—", "—", "—", "—", "—", "999"},
         std::nullopt, "62", "62"},
        {"placed zeros",
         {"0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "5", "0", "0"},
         std::nullopt, "0", "5"},
        {"lenient reading, cut after every step",
         {"2.5", "2.5", " 7x", "abc", "", "-1", "0", "0", "10e", "—", "—", "—", "—", "—", "—", "—", "—", "0"},
         std::nullopt, "10", "20"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        Scoring::ColumnCells cells;
        for (std::size_t row = 0; row < cells.size(); ++row)
            cells[row] = u(c.cells[row]);
        const Scoring::ColumnTotals totals = Scoring::columnTotals(cells);
        ASSERT_EQ(totals.bonus.has_value(), c.bonus.has_value());
        if (totals.bonus) {
            EXPECT_EQ(*totals.bonus, u(*c.bonus));
        }
        EXPECT_EQ(totals.upperTotal, u(c.upper));
        EXPECT_EQ(totals.grandTotal, u(c.grand));
    }
}

// With both cells at 1e300, the totals are expected to stop at the largest qint64 value rather
// than wrap.
TEST(Scoring, AbsurdCellTextsDoNotOverflow)
{
    Scoring::ColumnCells cells = cardvalues::column();
    cells[0] = u("1e300");
    cells[15] = u("1e300");
    const Scoring::ColumnTotals totals = Scoring::columnTotals(cells);
    EXPECT_EQ(totals.upperTotal, u("9223372036854775807"));
    EXPECT_EQ(totals.grandTotal, u("9223372036854775807"));
}

TEST(Scoring, TurnPassesInColumnOrder)
{
    // After the last player the turn wraps to 1. Out-of-range players, 3 of 2 and 0 of 2, also
    // give 1.
    const struct { qint64 player; qint64 players; qint64 next; } cases[] = {
        {1, 1, 1}, {1, 2, 2}, {2, 2, 1}, {1, 3, 2}, {2, 3, 3}, {3, 3, 1},
        {1, 4, 2}, {3, 4, 4}, {4, 4, 1}, {3, 2, 1}, {0, 2, 1},
    };
    const Scoring::ColumnCells column1 = cardvalues::column();
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.player << " of " << c.players);
        EXPECT_EQ(Scoring::nextPlayer(c.player, c.players), c.next);
        EXPECT_EQ(Scoring::stateAfterPlacement(c.player, c.players, column1),
                  GameStateText::make(0, c.next));
    }
}

// The marker in row 17 is not counted, because only the 15 category rows are checked.
TEST(Scoring, CountsFreeCategoryCells)
{
    Scoring::ColumnCells cells = cardvalues::column();
    EXPECT_EQ(Scoring::freeCategoryCells(cells), 15);
    cells[3] = u("0");
    cells[16] = u("50");
    cells[17] = Scoring::freeCellMarker(); // the grand total is no category
    EXPECT_EQ(Scoring::freeCategoryCells(cells), 13);
}

// Plays 15 placements per player from a new game, always with 1 to 5. At each step the state must
// not yet read game over. The player digit must stay within the player count. Each column must
// still have a free category row.
TEST(Scoring, GameEndsAfterTheLastColumnFills)
{
    const Scoring::FaceCounts counts = countsOf("12345");
    for (qint64 players = 1; players <= 4; ++players) {
        SCOPED_TRACE(players);
        std::array<Scoring::ColumnCells, CardRows::kPlayerColumns> columns;
        columns.fill(cardvalues::column());
        QString state = GameStateText::newGame();
        const qint64 placements = 15 * players;
        for (qint64 done = 1; done <= placements; ++done) {
            SCOPED_TRACE(done);
            ASSERT_NE(GameStateText::throwCount(state), GameStateText::kGameOver);
            const qint64 player = GameStateText::playerDigit(state);
            ASSERT_GE(player, 1);
            ASSERT_LE(player, players);
            Scoring::ColumnCells& column = columns[static_cast<std::size_t>(player - 1)];
            // Fill from the bottom up so each placement finds its own free cell.
            const auto free = static_cast<std::size_t>(Scoring::freeCategoryCells(column));
            ASSERT_GE(free, 1u);
            ASSERT_LE(free, kCategoryRows.size());
            // With k rows free, kCategoryRows[k - 1] picks the highest free row: 15 free gives row
            // 16 and 14 free gives row 15.
            const auto row = static_cast<std::size_t>(kCategoryRows[free - 1]);
            const std::optional<QString> written =
                Scoring::placedText(static_cast<qint64>(row), counts, column[row]);
            ASSERT_TRUE(written.has_value());
            column[row] = *written;
            state = Scoring::stateAfterPlacement(player, players, columns[0]);
        }
        // Only after the last placement does the state read game over with player 1, and every
        // column is then full.
        EXPECT_EQ(state, GameStateText::make(GameStateText::kGameOver, 1));
        for (qint64 p = 1; p <= players; ++p)
            EXPECT_EQ(Scoring::freeCategoryCells(columns[static_cast<std::size_t>(p - 1)]), 0);
    }
}
