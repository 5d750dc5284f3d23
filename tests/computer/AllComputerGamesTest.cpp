/*
 * Plays complete games in which every seat is the computer, for one to four players and three
 * random seeds, and moves the game on only by firing the turn timer. Each turn must fill exactly
 * one category cell of the current player's column within three ticks. The game must end after
 * fifteen turns per player. Afterwards each column's totals must match what Scoring computes from
 * its cells, and the high-score list must hold one entry per player, each starting with some
 * column's grand total and a tab.
 */
#include "computer/ComputerFixture.h"

#include "dice/GameStateText.h"
#include "framework/Random.h"
#include "scorecard/Scoring.h"

#include <tuple>

using namespace CardRows;

/// Whole games of computer players, played tick by tick to the end: (players, seed).
class AllComputerGamesTest : public ComputerFixture,
                             public ::testing::WithParamInterface<std::tuple<int, quint64>> {
protected:
    void TearDown() override
    {
        // Reseeds with 0 so that a later test does not start from this game's random sequence.
        fw::testing::SeedRandom(0);
        ComputerFixture::TearDown();
    }
};

TEST_P(AllComputerGamesTest, EveryGameEndsWithFullColumnsAndEntersTheHighScoreList)
{
    const auto [players, seed] = GetParam();
    fw::testing::SeedRandom(seed);
    std::array<bool, 4> computer{};
    for (int i = 0; i < players; ++i)
        computer[static_cast<std::size_t>(i)] = true;
    startWith(players, computer);
    if (players == 4) {
        // Four computers start held: the first press only turns the button to continue.
        pressPause();
        pressPause();
    }

    // Each turn fills one cell, so a column's free category cells give fifteen turns per player;
    // with 3 players the game must be over after exactly 45 turns.
    const int turns = 15 * players;
    int turnsPlayed = 0;
    while (throws() != GameStateText::kGameOver) {
        ASSERT_LT(turnsPlayed, turns) << "the card should be full by now";
        // The column is read before ticking because the placing tick already hands the turn to the
        // next player.
        const int column = static_cast<int>(player());
        const qint64 freeBefore = Scoring::freeCategoryCells(card().columnTexts(column));
        // Ticks until the column loses a free cell: the placement may come on the first, second or
        // third tick, and needing a fourth fails the assertion.
        for (int ticks = 0; Scoring::freeCategoryCells(card().columnTexts(column)) == freeBefore; ++ticks) {
            ASSERT_LT(ticks, 3) << "a computer turn takes at most three rolls";
            tick();
        }
        EXPECT_EQ(Scoring::freeCategoryCells(card().columnTexts(column)), freeBefore - 1);
        ++turnsPlayed;
    }
    EXPECT_EQ(turnsPlayed, turns);

    for (int column = 1; column <= players; ++column) {
        SCOPED_TRACE(column);
        const Scoring::ColumnCells cells = card().columnTexts(column);
        EXPECT_EQ(Scoring::freeCategoryCells(cells), 0);
        const Scoring::ColumnTotals totals = Scoring::columnTotals(cells);
        EXPECT_EQ(cells[kUpperTotal], totals.upperTotal);
        EXPECT_EQ(cells[kGrandTotal], totals.grandTotal);
        // A column without a bonus holds the text "0" in its bonus row, so a missing bonus is
        // compared as "0".
        EXPECT_EQ(cells[kBonus], totals.bonus.value_or(QStringLiteral("0")));
    }
    ASSERT_EQ(app().tuloslista.size(), players);
    for (const QString& entry : app().tuloslista) {
        bool named = false;
        for (int column = 1; column <= players; ++column)
            named = named || entry.startsWith(card().grandTotal(column) + QLatin1Char('\t'));
        EXPECT_TRUE(named) << entry.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(PlayersAndSeeds, AllComputerGamesTest,
                         ::testing::Combine(::testing::Values(1, 2, 3, 4),
                                            ::testing::Values(quint64{1}, quint64{7}, quint64{2026})));
