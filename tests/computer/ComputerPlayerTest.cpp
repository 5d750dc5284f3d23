#include "computer/ComputerPlayer.h"

#include "computer/Hint.h"
#include "support/CardValues.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <ostream>

using namespace CardRows;
using ComputerPlayer::Move;
using cardvalues::column;
using cardvalues::columnWithOnlyFree;
using cardvalues::countsOf;

namespace {
using Holds = std::array<bool, 5>;
constexpr Holds kNone{};

/// The situation after rolling `roll` (the dice in order), hinted as the game would hint it.
ComputerPlayer::Situation after(qint64 throwCount, const char* roll, const Scoring::ColumnCells& cells,
                                Holds holds = kNone)
{
    ComputerPlayer::Situation s;
    s.throwCount = throwCount;
    s.counts = countsOf(roll);
    s.cells = cells;
    s.hint = Hint::hintedRow(s.counts, cells);
    for (int d = 0; d < 5; ++d)
        s.faces[static_cast<std::size_t>(d)] = roll[d] - '1';
    s.holds = holds;
    return s;
}

Move place(int row, std::optional<Holds> holds = std::nullopt)
{
    return {holds, row, true};
}

Move hold(Holds holds)
{
    return {holds, std::nullopt, true};
}

struct MoveCase {
    const char* what;
    ComputerPlayer::Situation situation;
    std::optional<int> expectedHint;
    Move move;
};

// The upper rows filled so that only the rows given stay free there.
Scoring::ColumnCells upperFilledBut(std::initializer_list<int> freeUpper,
                                    std::initializer_list<std::pair<int, const char*>> more = {})
{
    Scoring::ColumnCells cells = column(more);
    for (int row = kOnes; row <= kSixes; ++row)
        if (std::find(freeUpper.begin(), freeUpper.end(), row) == freeUpper.end() && isFreeCell(cells[row]))
            cells[static_cast<std::size_t>(row)] = QString::number(3 * (row + 1));
    return cells;
}
} // namespace

namespace ComputerPlayer {
void PrintTo(const Move& m, std::ostream* os)
{
    *os << "{holds ";
    if (m.holds)
        for (const bool h : *m.holds)
            *os << (h ? 'H' : '.');
    else
        *os << "unchanged";
    *os << ", place " << (m.placeRow ? *m.placeRow : -1) << ", applied " << m.applied << "}";
}
} // namespace ComputerPlayer

TEST(ComputerPlayer, EveryRuleAfterEachRoll)
{
    const Holds twoHeld{true, true, false, false, false};
    const MoveCase cases[] = {
        // Straights, full house and five of a kind go in at once.
        {"large straight after the first roll", after(1, "23456", column()), kLargeStraight, place(kLargeStraight)},
        {"small straight after the second roll", after(2, "54321", column()), kSmallStraight, place(kSmallStraight)},
        {"full house after the first roll", after(1, "22333", column({{kOnes + 2, "9"}})), kFullHouse,
         place(kFullHouse)},
        {"five of a kind", after(1, "44444", column()), kFiveOfAKind, place(kFiveOfAKind)},
        // An upper row: keep its face, then write it.
        {"three fives: keep exactly the fives", after(1, "55152", column(), twoHeld), kOnes + 4,
         hold({true, true, false, true, false})},
        {"three fives after the second roll: still kept", after(2, "55152", column(), twoHeld), kOnes + 4,
         hold({true, true, false, true, false})},
        {"three fives after the last roll", after(3, "55152", column()), kOnes + 4, place(kOnes + 4)},
        // Chance after the last roll, before the surplus rule.
        {"chance wins over a surplus row", after(3, "12346", column({{kOnes + 5, "30"}})), kChance, place(kChance)},
        // The surplus rule: S = (1 - 3) + (20 - 15) = 3, so twos take 2 x 2 - 6 + 3 >= 0.
        {"surplus gives the twos", after(3, "22556", column({{kOnes, "1"}, {kOnes + 4, "20"}})), kTwoPairs,
         place(kOnes + 1)},
        {"no surplus: two pairs", after(3, "22556", column()), kTwoPairs, place(kTwoPairs)},
        // Exactly at par: S = (2 - 3) + (10 - 6) = 3 pays for the one three short, 2 x 3 - 9 + 3 = 0.
        {"a surplus of exactly the shortfall gives the threes",
         after(3, "33125", column({{kOnes, "2"}, {kOnes + 1, "10"}})), kPair, place(kOnes + 2)},
        {"one short of it: the pair", after(3, "33125", column({{kOnes, "1"}, {kOnes + 1, "10"}})), kPair,
         place(kPair, Holds{true, true, false, false, false})},
        // With no die of its face a row needs S of three times its face: S = 0 + 3 for the ones.
        {"a surplus of three takes the ones without a one",
         after(3, "44562", column({{kOnes + 1, "6"}, {kOnes + 2, "12"}})), kPair, place(kOnes)},
        // A cell's number near the ends of the whole numbers: the surplus stays at the largest or
        // smallest whole number, and the test on it must not overflow.
        {"a huge surplus takes the first free upper row",
         after(3, "22221", column({{kOnes, "9.3e18"}, {kUpperTotal, "9.3e18"}})), kFourOfAKind,
         place(kOnes + 1)},
        {"a hugely negative surplus takes no upper row", after(3, "22135", column({{kOnes, "-9.3e18"}})), kPair,
         place(kPair, Holds{true, true, false, false, false})},
        // Nothing hinted after the last roll: the fixed order, often for 0.
        {"nothing hinted: small straight first", after(3, "11236", columnWithOnlyFree({kSmallStraight, kOnes + 5})),
         std::nullopt, place(kSmallStraight)},
        {"nothing hinted: the upper rows last", after(3, "12346", columnWithOnlyFree({kOnes + 4})), std::nullopt,
         place(kOnes + 4)},
        // Two pairs before the last roll: both pairs are added to the holds.
        {"two pairs kept", after(1, "25256", column(), {false, false, false, false, true}), kTwoPairs,
         hold({true, true, true, true, true})},
        {"a full house as two pairs keeps only the pair", after(2, "33355", upperFilledBut({}, {{kFullHouse, "0"}, {kThreeOfAKind, "0"}})),
         kTwoPairs, hold({false, false, false, true, true})},
        // Pair: the higher pair unless its upper row is taken.
        {"pair: the higher face", after(1, "66441", columnWithOnlyFree({kPair, kOnes + 3, kOnes + 5})), kPair,
         hold({true, true, false, false, false})},
        {"pair: the lower face when the higher row is taken", after(2, "66441", columnWithOnlyFree({kPair, kOnes + 3})),
         kPair, hold({false, false, true, true, false})},
        // Fives and sixes both written: the lower pair's row being taken too sends it back to
        // the higher pair.
        {"pair: the higher face when both rows are taken",
         after(1, "55626",
               column({{kOnes, "3"}, {kOnes + 1, "6"}, {kOnes + 2, "12"}, {kOnes + 4, "20"}, {kOnes + 5, "18"},
                       {kBonus, "0"}, {kUpperTotal, "59"}, {kTwoPairs, "16"}, {kFullHouse, "13"},
                       {kGrandTotal, "88"}})),
         kPair, hold({false, false, true, false, true})},
        {"pair with three of a kind: holds stay", after(1, "66612", columnWithOnlyFree({kPair}), twoHeld), kPair,
         {std::nullopt, std::nullopt, true}},
        {"pair after the last roll: holds, then the pair", after(3, "66123", columnWithOnlyFree({kPair})), kPair,
         place(kPair, Holds{true, true, false, false, false})},
        {"pair after the last roll with three of a kind", after(3, "66612", columnWithOnlyFree({kPair})), kPair,
         place(kPair)},
        // Four and three of a kind: kept before the last roll, written after it.
        {"four of a kind kept exactly", after(1, "34444", upperFilledBut({}), twoHeld), kFourOfAKind,
         hold({false, true, true, true, true})},
        {"four of a kind written", after(3, "34444", upperFilledBut({})), kFourOfAKind, place(kFourOfAKind)},
        {"three of a kind written", after(3, "34442", upperFilledBut({})), kThreeOfAKind, place(kThreeOfAKind)},
        // Chance or nothing hinted before the last roll: keep the best kind, or work on an upper row.
        {"chance hinted: keep the highest pair", after(1, "12566", columnWithOnlyFree({kChance, kFourOfAKind})),
         kChance, hold({false, false, false, true, true})},
        {"no kind to keep: the upper row with most dice", after(2, "12346", column({{kChance, "5"}, {kSmallStraight, "0"}})),
         std::nullopt, hold({false, false, false, false, true})},
        {"upper rows tie: the higher face, added to the holds", after(1, "13456", columnWithOnlyFree({kOnes, kOnes + 3}), twoHeld),
         std::nullopt, hold({true, true, true, false, false})},
        {"five of a kind with its rows taken rolls all five again",
         after(1, "44444", columnWithOnlyFree({kFourOfAKind, kOnes, kOnes + 1})), kFourOfAKind,
         hold(kNone)},
        {"nothing to do", after(2, "12346", columnWithOnlyFree({kChance, kSmallStraight}), twoHeld), kChance,
         {std::nullopt, std::nullopt, false}},
        // A finished game: column 1 is full.
        {"game over", after(4, "66666", columnWithOnlyFree({})), std::nullopt, {std::nullopt, std::nullopt, false}},
    };
    for (const MoveCase& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.situation.hint, c.expectedHint);
        EXPECT_EQ(ComputerPlayer::decide(c.situation), c.move);
    }
}

TEST(ComputerPlayer, AfterTheLastRollEveryColumnWithAFreeRowGetsAPlacement)
{
    // Whatever the roll and whichever single row is left, the third roll is written somewhere
    // free, so a computer turn never runs past three rolls.
    const char* rolls[] = {"11111", "12345", "23456", "11223", "66612", "12346", "33355", "14456"};
    for (int freeRow = 0; freeRow < kRowCount; ++freeRow) {
        if (!isCategory(freeRow))
            continue;
        for (const char* roll : rolls) {
            SCOPED_TRACE(testing::Message() << "free row " << freeRow << ", roll " << roll);
            const Move move = ComputerPlayer::decide(after(3, roll, columnWithOnlyFree({freeRow})));
            ASSERT_TRUE(move.placeRow.has_value());
            EXPECT_EQ(*move.placeRow, freeRow);
        }
    }
}
