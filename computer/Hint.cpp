#include "computer/Hint.h"

#include "framework/TextUtil.h"

#include <array>
#include <cstddef>

namespace Hint {

namespace {
using namespace CardRows;

/// An upper row is a candidate with this many dice of its face.
constexpr qint64 kUpperCandidateDice = 3;

// Lower rows in the order they win over each other when the upper row does not take the roll.
constexpr int kLowerPreference[] = {kLargeStraight, kSmallStraight, kFourOfAKind, kFullHouse,
                                    kThreeOfAKind, kTwoPairs, kPair, kChance};
} // namespace

std::optional<int> hintedRow(const Scoring::FaceCounts& counts, const Scoring::ColumnCells& cells)
{
    std::array<bool, kRowCount> candidate{};
    for (int face = 0; face < 6; ++face)
        candidate[static_cast<std::size_t>(upperRow(face))] =
            counts[static_cast<std::size_t>(face)] >= kUpperCandidateDice;
    // A lower category suits the roll when the roll scores there; chance always does.
    for (int row = kPair; row <= kLastCategory; ++row)
        candidate[static_cast<std::size_t>(row)] = row == kChance || Scoring::score(row, counts) > 0;

    for (int row = 0; row < kRowCount; ++row)
        if (candidate[static_cast<std::size_t>(row)] && !isFreeCell(cells[static_cast<std::size_t>(row)]))
            candidate[static_cast<std::size_t>(row)] = false;

    std::optional<int> upper;
    for (int row = kOnes; row <= kSixes && !upper; ++row)
        if (candidate[static_cast<std::size_t>(row)])
            upper = row;

    if (candidate[kFiveOfAKind])
        return kFiveOfAKind;
    if (upper && fw::Val(cells[kUpperTotal]) < kUpperPreferenceBelow)
        return upper;
    for (const int row : kLowerPreference)
        if (candidate[static_cast<std::size_t>(row)])
            return row;
    return upper;
}

} // namespace Hint
