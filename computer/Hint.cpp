#include "computer/Hint.h"

#include "framework/TextUtil.h"

#include <algorithm>
#include <array>
#include <cstddef>

namespace Hint {

namespace {
using namespace CardRows;

bool anyCount(const Scoring::FaceCounts& counts, qint64 atLeast)
{
    return std::any_of(counts.begin(), counts.end(), [atLeast](qint64 c) { return c >= atLeast; });
}

bool eachOnce(const Scoring::FaceCounts& counts, std::size_t from, std::size_t to)
{
    for (std::size_t face = from; face <= to; ++face)
        if (counts[face] != 1)
            return false;
    return true;
}

bool fullHouse(const Scoring::FaceCounts& counts)
{
    const bool three = std::count(counts.begin(), counts.end(), 3) > 0;
    const bool two = std::count(counts.begin(), counts.end(), 2) > 0;
    return three && two;
}

// Lower rows in the order they win over each other when the upper row does not take the roll.
constexpr int kLowerPreference[] = {kLargeStraight, kSmallStraight, kFourOfAKind, kFullHouse,
                                    kThreeOfAKind, kTwoPairs, kPair, kChance};
} // namespace

std::optional<int> hintedRow(const Scoring::FaceCounts& counts, const Scoring::ColumnCells& cells)
{
    std::array<bool, kRowCount> candidate{};
    for (int face = 0; face < 6; ++face)
        candidate[static_cast<std::size_t>(upperRow(face))] = counts[static_cast<std::size_t>(face)] >= 3;
    candidate[kPair] = anyCount(counts, 2);
    candidate[kTwoPairs] = std::count_if(counts.begin(), counts.end(), [](qint64 c) { return c >= 2; }) >= 2;
    candidate[kThreeOfAKind] = anyCount(counts, 3);
    candidate[kFourOfAKind] = anyCount(counts, 4);
    candidate[kSmallStraight] = eachOnce(counts, 0, 4);
    candidate[kLargeStraight] = eachOnce(counts, 1, 5);
    candidate[kFullHouse] = fullHouse(counts);
    candidate[kChance] = true;
    candidate[kFiveOfAKind] = anyCount(counts, 5);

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
