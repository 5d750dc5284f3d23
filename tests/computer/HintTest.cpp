/*
 * Checks Hint::hintedRow, which takes the face counts of a roll and the cells of one score column
 * and returns the free category row to suggest, or nothing when no free row suits the dice. Each
 * case gives a roll written as five face digits, a column built with the cardvalues helpers, and
 * the expected row. Several cases replay one roll against a column that fills up step by step, so
 * consecutive rows show which category the rules pick next once the earlier choice is taken. The
 * rows together fix the priority order between straights, five of a kind, the upper row and the
 * lower categories.
 */
#include "computer/Hint.h"

#include "support/CardValues.h"

#include <gtest/gtest.h>

#include <optional>

using namespace CardRows;
using cardvalues::column;
using cardvalues::columnWithOnlyFree;
using cardvalues::countsOf;

namespace {
// One case: `what` labels a failure, `roll` gives the five faces as digits for countsOf, `cells`
// is the column state and `hinted` the expected row, std::nullopt when no row is suggested.
struct HintCase {
    const char* what;
    const char* roll;
    Scoring::ColumnCells cells;
    std::optional<int> hinted;
};
} // namespace

TEST(Hint, ChoosesOneFreeCategoryByTheRules)
{
    // The upper total decides whether the upper row comes first: with 66612 a total of 62 still
    // gives kSixes, while exactly 63 gives kThreeOfAKind. kOnes + 2 and kOnes + 4 are the threes
    // and fives rows. A cell holding "0" or an empty text counts as taken. A full house also
    // qualifies as two pairs, but four of a kind does not.
    const HintCase cases[] = {
        {"small straight", "12345", column(), kSmallStraight},
        {"small straight taken: chance", "12345", column({{kSmallStraight, "15"}}), kChance},
        {"nothing fits", "12345", column({{kSmallStraight, "15"}, {kChance, "15"}}), std::nullopt},
        {"large straight", "23456", column(), kLargeStraight},
        {"five of a kind before the upper row", "66666", column(), kFiveOfAKind},
        {"sixes while the bonus is open", "66666", column({{kFiveOfAKind, "50"}, {kUpperTotal, "40"}}), kSixes},
        {"bonus safe: four of a kind", "66666", column({{kFiveOfAKind, "0"}, {kUpperTotal, "63"}}), kFourOfAKind},
        {"then three of a kind", "66666",
         column({{kFiveOfAKind, "0"}, {kUpperTotal, "63"}, {kFourOfAKind, "0"}}), kThreeOfAKind},
        {"then pair", "66666",
         column({{kFiveOfAKind, "0"}, {kUpperTotal, "63"}, {kFourOfAKind, "0"}, {kThreeOfAKind, "0"}}), kPair},
        {"then chance", "66666",
         column({{kFiveOfAKind, "0"}, {kUpperTotal, "63"}, {kFourOfAKind, "0"}, {kThreeOfAKind, "0"}, {kPair, "0"}}),
         kChance},
        {"the upper row last", "66666",
         column({{kFiveOfAKind, "0"}, {kUpperTotal, "63"}, {kFourOfAKind, "0"}, {kThreeOfAKind, "0"}, {kPair, "0"},
                 {kChance, "1"}}),
         kSixes},
        {"fives before four of a kind", "55551", column({{kUpperTotal, "30"}}), kOnes + 4},
        {"fives taken: four of a kind", "55551", column({{kOnes + 4, "20"}, {kUpperTotal, "30"}}), kFourOfAKind},
        {"threes before the full house", "33355", column({{kUpperTotal, "10"}}), kOnes + 2},
        {"threes taken: full house", "33355", column({{kOnes + 2, "9"}}), kFullHouse},
        {"full house taken: three of a kind", "33355", column({{kOnes + 2, "9"}, {kFullHouse, "0"}}), kThreeOfAKind},
        {"a full house counts as two pairs", "33355",
         column({{kOnes + 2, "9"}, {kFullHouse, "0"}, {kThreeOfAKind, "0"}}), kTwoPairs},
        {"upper total 62 keeps the upper row", "66612", column({{kUpperTotal, "62"}}), kSixes},
        {"upper total of exactly 63 gives it up", "66612", column({{kUpperTotal, "63"}}), kThreeOfAKind},
        {"two pairs", "22556", column(), kTwoPairs},
        {"two pairs taken: pair", "22556", column({{kTwoPairs, "14"}}), kPair},
        {"pair taken: chance", "22556", column({{kTwoPairs, "14"}, {kPair, "10"}}), kChance},
        {"a placed 0 and an empty text are taken", "12345", column({{kSmallStraight, "0"}, {kChance, ""}}),
         std::nullopt},
        {"a full column", "66666", columnWithOnlyFree({}), std::nullopt},
        {"four of a kind without a free upper row", "44443", columnWithOnlyFree({kFourOfAKind, kPair}), kFourOfAKind},
        {"four of a kind is no two pairs", "44443", columnWithOnlyFree({kTwoPairs, kPair}), kPair},
        {"only the pair left", "11234", columnWithOnlyFree({kPair}), kPair},
        {"no pair in the dice", "12346", columnWithOnlyFree({kPair, kTwoPairs, kThreeOfAKind}), std::nullopt},
    };
    for (const HintCase& c : cases) {
        // SCOPED_TRACE adds the case label to any failure, so the failing row of the table can be
        // found.
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Hint::hintedRow(countsOf(c.roll), c.cells), c.hinted);
    }
}
