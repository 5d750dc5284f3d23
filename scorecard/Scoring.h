#pragma once
// The scoring rules of the score card: what a roll is worth in each category, the bonus and
// totals of a column, and where the turn goes after a roll has been placed.

#include "scorecard/CardRows.h"

#include <QString>

#include <array>
#include <optional>

namespace Scoring {

/// Entry k: the number of dice showing face k + 1 (as in Module1.noppatulos).
using FaceCounts = std::array<qint64, 6>;
/// The cell texts of one column of the score card, row 0 first.
using ColumnCells = std::array<QString, CardRows::kRowCount>;

inline constexpr qint64 kBonus = 50;
/// The bonus needs an upper sum above this.
inline constexpr qint64 kBonusThreshold = 62;

using CardRows::freeCellMarker;
using CardRows::isFreeCell;

/// What the roll scores in category `row`; 0 when it does not fit, and for rows that are no
/// category.
qint64 score(qint64 row, const FaceCounts& counts);

/// The text a placement writes into the cell at `row`, or nothing when the placement is
/// refused (no category row, or the cell is taken).
std::optional<QString> placedText(qint64 row, const FaceCounts& counts, const QString& cellText);

/// tulos.laskekentat: the texts to write into the bonus, upper total and grand total of a column.
struct ColumnTotals {
    /// "50" once the upper categories sum to more than 62; empty when the bonus cell stays as it is.
    std::optional<QString> bonus;
    QString upperTotal;
    QString grandTotal;
};

/// Totals from the cell texts of a column; free cells and texts without a leading number count 0.
ColumnTotals columnTotals(const ColumnCells& cells);

/// The player after `player` in a game of `playerCount`: the next column, or 1 after the last.
qint64 nextPlayer(qint64 player, qint64 playerCount);

/// Free category cells of a column.
qint64 freeCategoryCells(const ColumnCells& cells);

/// The game-state text after a done placement by `player`: "«4»«1»" when the turn goes back to
/// player 1 and column 1 (`column1`) is full, else "«0»«next player»".
QString stateAfterPlacement(qint64 player, qint64 playerCount, const ColumnCells& column1);

} // namespace Scoring
