#include "computer/ComputerPlayer.h"

#include "framework/TextUtil.h"

#include <cstddef>

namespace ComputerPlayer {

namespace {
using namespace CardRows;
constexpr qint64 kLastRoll = 3;

class Decision {
public:
    explicit Decision(const Situation& s) : s_(s) {}

    Move run();

private:
    bool hinted(int row) const { return s_.hint == row; }
    bool free(int row) const { return isFreeCell(s_.cells[static_cast<std::size_t>(row)]); }
    qint64 count(int face) const { return s_.counts[static_cast<std::size_t>(face)]; }
    bool lastRoll() const { return s_.throwCount == kLastRoll; }
    bool beforeLastRoll() const { return s_.throwCount < kLastRoll; }

    Move place(int row)
    {
        move_.placeRow = row;
        move_.applied = true;
        return move_;
    }

    /// Holds the dice showing `face` and releases every other die.
    void holdExactly(int face)
    {
        std::array<bool, kDice> holds{};
        for (int d = 0; d < kDice; ++d)
            holds[static_cast<std::size_t>(d)] = s_.faces[static_cast<std::size_t>(d)] == face;
        move_.holds = holds;
    }

    /// Holds the dice showing `face` as well; the other dice keep their holds.
    void addHolds(int face)
    {
        std::array<bool, kDice> holds = move_.holds.value_or(s_.holds);
        for (int d = 0; d < kDice; ++d)
            if (s_.faces[static_cast<std::size_t>(d)] == face)
                holds[static_cast<std::size_t>(d)] = true;
        move_.holds = holds;
    }

    Move holdsWritten()
    {
        move_.applied = true;
        return move_;
    }

    /// How far the filled upper rows are above three of their face, in all.
    qint64 upperSurplus() const
    {
        qint64 surplus = 0;
        for (int row = kOnes; row <= kSixes; ++row) {
            if (free(row))
                continue;
            const double above = fw::Val(s_.cells[static_cast<std::size_t>(row)]) - 3.0 * (row + 1);
            surplus = fw::WholePart(above + static_cast<double>(surplus));
        }
        return surplus;
    }

    /// The first free upper row this roll can fill without losing ground on the bonus: the
    /// surplus covers what the roll falls short of three of its face (count x face - 3 x face +
    /// surplus >= 0, compared so that no cell's number can overflow the sum).
    std::optional<int> upperRowWithinSurplus() const
    {
        const qint64 surplus = upperSurplus();
        for (int row = kOnes; row <= kSixes; ++row) {
            const qint64 face = row + 1;
            if (free(row) && surplus >= (3 - count(row)) * face)
                return row;
        }
        return std::nullopt;
    }

    /// The first two faces showing exactly two dice, scanned upwards or downwards.
    std::array<int, 2> pairFaces(bool upwards) const
    {
        std::array<int, 2> slots{-1, -1};
        std::size_t taken = 0;
        for (int i = 0; i < 6 && taken < slots.size(); ++i) {
            const int face = upwards ? i : 5 - i;
            if (count(face) == 2)
                slots[taken++] = face;
        }
        return slots;
    }

    const Situation& s_;
    Move move_;
};

Move Decision::run()
{
    // Straights, full house and five of a kind are taken as soon as they come.
    for (const int row : {kSmallStraight, kLargeStraight, kFullHouse, kFiveOfAKind})
        if (hinted(row))
            return place(row);

    for (int row = kOnes; row <= kSixes; ++row) {
        if (!hinted(row))
            continue;
        if (!beforeLastRoll())
            return place(row);
        holdExactly(row - kOnes);
        return holdsWritten();
    }

    if (lastRoll() && hinted(kChance))
        return place(kChance);

    if (lastRoll())
        if (const std::optional<int> row = upperRowWithinSurplus())
            return place(*row);

    if (lastRoll() && !s_.hint) {
        for (const int row : {kSmallStraight, kLargeStraight, kFiveOfAKind, kFullHouse, kFourOfAKind,
                              kThreeOfAKind, kTwoPairs, kPair, 0, 1, 2, 3, 4, 5})
            if (free(row))
                return place(row);
    }

    if (beforeLastRoll() && hinted(kTwoPairs)) {
        for (const int face : pairFaces(true))
            if (face >= 0)
                addHolds(face);
        return holdsWritten();
    }

    if (lastRoll() && hinted(kTwoPairs))
        return place(kTwoPairs);

    if (hinted(kPair)) {
        // The higher pair, unless its upper row is taken and the lower pair's is free.
        const std::array<int, 2> slots = pairFaces(false);
        int chosen = slots[0];
        if (slots[1] >= 0 && !free(upperRow(slots[0])) && free(upperRow(slots[1])))
            chosen = slots[1];
        if (chosen >= 0)
            holdExactly(chosen);
        if (lastRoll())
            return place(kPair);
        return holdsWritten();
    }

    if (lastRoll() && hinted(kFourOfAKind))
        return place(kFourOfAKind);
    if (lastRoll() && hinted(kThreeOfAKind))
        return place(kThreeOfAKind);

    if (free(kFiveOfAKind) || free(kFourOfAKind) || free(kThreeOfAKind) || free(kPair)) {
        int face = -1;
        for (int f = 0; f < 6 && face < 0; ++f)
            if (count(f) == 4 || count(f) == 3)
                face = f;
        for (int f = 5; f >= 0 && face < 0; --f)
            if (count(f) == 2)
                face = f;
        if (face >= 0) {
            holdExactly(face);
            return holdsWritten();
        }
    }

    // Work on the free upper row with the most dice already; ties go to the higher face.
    std::optional<int> best;
    for (int row = kOnes; row <= kSixes; ++row)
        if (free(row) && (!best || count(row) >= count(*best)))
            best = row;
    if (!best)
        return move_;
    addHolds(*best - kOnes);
    return holdsWritten();
}
} // namespace

Move decide(const Situation& situation)
{
    return Decision(situation).run();
}

} // namespace ComputerPlayer
