/*
 * Turns a roll's face counts into what each category of the card scores, sums a column's cell
 * texts into its bonus, upper total and grand total, and picks the game-state text after a
 * placement. score dispatches on the row: upper rows multiply a face by how many dice show it, and
 * lower rows go through small helpers that each scan faces 1 to 6. placedText refuses non-category
 * rows and taken cells before it scores anything. stateAfterPlacement moves the turn with
 * nextPlayer and reports game over only when the turn wraps to player 1 and column 1 has no free
 * category cell.
 */
#include "scorecard/Scoring.h"

#include "dice/GameStateText.h"
#include "framework/TextUtil.h"

#include <cstddef>

namespace Scoring {

namespace {

qint64 count(const FaceCounts& counts, qint64 face)
{
    // `face` must be 1 to 6; face 6 reads entry 5.
    return counts[static_cast<std::size_t>(face - 1)];
}

/// The highest face shown by at least `needed` dice, 0 when there is none.
qint64 highestFaceWithAtLeast(const FaceCounts& counts, qint64 needed)
{
    // The scan runs upward and overwrites `hit`, so the last face that qualifies wins. With two 3s
    // and three 5s and `needed` 2, the result is 5.
    qint64 hit = 0;
    for (qint64 face = 1; face <= 6; ++face) {
        if (count(counts, face) >= needed)
            hit = face;
    }
    return hit;
}

// This is the highest face shown by exactly `wanted` dice, or 0 when there is none. Because the
// match is exact, five 4s do not count as three of a kind here.
qint64 faceWithExactly(const FaceCounts& counts, qint64 wanted)
{
    qint64 hit = 0;
    for (qint64 face = 1; face <= 6; ++face) {
        if (count(counts, face) == wanted)
            hit = face;
    }
    return hit;
}

// The first face with at least two dice becomes `lower`, and the second such face returns at once.
// For 2,2,5,5,6 the score is 2*2 + 2*5 = 14. Four of a kind is only one face, so it scores 0.
qint64 twoPairs(const FaceCounts& counts)
{
    qint64 lower = 0;
    for (qint64 face = 1; face <= 6; ++face) {
        if (count(counts, face) < 2)
            continue;
        if (lower == 0)
            lower = face;
        else
            return 2 * lower + 2 * face;
    }
    return 0;
}

// With five dice, each of five faces shown exactly once is exactly a straight.
bool eachOnce(const FaceCounts& counts, qint64 fromFace, qint64 toFace)
{
    for (qint64 face = fromFace; face <= toFace; ++face) {
        if (count(counts, face) != 1)
            return false;
    }
    return true;
}

qint64 fullHouse(const FaceCounts& counts)
{
    const qint64 three = faceWithExactly(counts, 3);
    const qint64 two = faceWithExactly(counts, 2);
    // For 4,4,4,2,2 the score is 3*4 + 2*2 = 16. Five of a kind has no face with exactly 2 dice,
    // so it scores 0.
    return three != 0 && two != 0 ? 3 * three + 2 * two : 0;
}

qint64 chance(const FaceCounts& counts)
{
    qint64 sum = 0;
    for (qint64 face = 1; face <= 6; ++face)
        sum += face * count(counts, face);
    return sum;
}

/// The column's running sums cut to whole numbers after every step, as the score card always
/// added its cells.
qint64 sumOfRows(const ColumnCells& cells, std::size_t from, std::size_t to)
{
    qint64 sum = 0;
    for (std::size_t row = from; row <= to; ++row)
        sum = fw::WholePart(fw::Val(cells[row]) + static_cast<double>(sum));
    return sum;
}

} // namespace

qint64 score(qint64 row, const FaceCounts& counts)
{
    using namespace CardRows;
    if (isUpperCategory(row)) {
        // The face is the row's offset from kOnes plus one, so row kOnes scores the 1s.
        const qint64 face = row - kOnes + 1;
        return face * count(counts, face);
    }
    switch (row) {
    case kPair:
        // A pair takes the highest face with at least two dice, so three or more of a face also
        // qualify. For 3,3,3,6,6 the score is 2*6 = 12.
        return 2 * highestFaceWithAtLeast(counts, 2);
    case kTwoPairs:
        return twoPairs(counts);
    case kThreeOfAKind:
        return 3 * highestFaceWithAtLeast(counts, 3);
    case kFourOfAKind:
        return 4 * highestFaceWithAtLeast(counts, 4);
    case kSmallStraight:
        return eachOnce(counts, 1, 5) ? 15 : 0;
    case kLargeStraight:
        return eachOnce(counts, 2, 6) ? 20 : 0;
    case kFullHouse:
        return fullHouse(counts);
    case kChance:
        return chance(counts);
    case kFiveOfAKind:
        return faceWithExactly(counts, 5) != 0 ? 50 : 0;
    default:
        return 0;
    }
}

std::optional<QString> placedText(qint64 row, const FaceCounts& counts, const QString& cellText)
{
    if (!CardRows::isCategory(row) || !isFreeCell(cellText))
        return std::nullopt;
    return fw::Str(score(row, counts));
}

ColumnTotals columnTotals(const ColumnCells& cells)
{
    ColumnTotals totals;
    qint64 upper = sumOfRows(cells, CardRows::kOnes, CardRows::kSixes);
    // The bonus needs at least 63. An upper sum of 63 writes "50" and makes the upper total 113.
    // Below the threshold, bonus stays empty and the bonus cell keeps its text.
    if (upper > kBonusThreshold) {
        totals.bonus = fw::Str(kBonus);
        upper = fw::WholePart(static_cast<double>(upper) + static_cast<double>(kBonus));
    }
    totals.upperTotal = fw::Str(upper);
    const qint64 lower = sumOfRows(cells, CardRows::kPair, CardRows::kLastCategory);
    // The grand total is the upper total, bonus included, plus the rows kPair to kLastCategory.
    totals.grandTotal = fw::Str(fw::WholePart(static_cast<double>(upper) + static_cast<double>(lower)));
    return totals;
}

qint64 nextPlayer(qint64 player, qint64 playerCount)
{
    // The turn wraps at the end: player 4 of 4 goes to 1, and player 2 of 3 goes to 3.
    return player >= playerCount ? 1 : player + 1;
}

qint64 freeCategoryCells(const ColumnCells& cells)
{
    qint64 free = 0;
    for (int row = 0; row <= CardRows::kLastCategory; ++row) {
        if (CardRows::isCategory(row) && isFreeCell(cells[static_cast<std::size_t>(row)]))
            ++free;
    }
    return free;
}

QString stateAfterPlacement(qint64 player, qint64 playerCount, const ColumnCells& column1)
{
    const qint64 next = nextPlayer(player, playerCount);
    // The end of the game is checked only when a round wraps back to player 1, and only against
    // column 1.
    if (next == 1 && freeCategoryCells(column1) == 0)
        return GameStateText::make(GameStateText::kGameOver, next);
    return GameStateText::make(0, next);
}

} // namespace Scoring
