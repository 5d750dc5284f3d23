#pragma once
// The score card's rows, named once: every room that reads or writes the card uses these names.

#include <QString>

namespace CardRows {

inline constexpr int kRowCount = 18;
/// The player columns are 1 to 4; column 0 holds the row titles.
inline constexpr int kPlayerColumns = 4;

// Upper section: row f - 1 scores face f.
inline constexpr int kOnes = 0;
inline constexpr int kSixes = 5;
inline constexpr int kBonus = 6;
inline constexpr int kUpperTotal = 7;
// Lower section.
inline constexpr int kPair = 8;
inline constexpr int kTwoPairs = 9;
inline constexpr int kThreeOfAKind = 10;
inline constexpr int kFourOfAKind = 11;
inline constexpr int kSmallStraight = 12;
inline constexpr int kLargeStraight = 13;
inline constexpr int kFullHouse = 14;
inline constexpr int kChance = 15;
inline constexpr int kFiveOfAKind = 16;
inline constexpr int kGrandTotal = 17;
inline constexpr int kLastCategory = kFiveOfAKind;

/// The upper row that scores `faceIndex` (0 for ones to 5 for sixes).
constexpr int upperRow(int faceIndex)
{
    return kOnes + faceIndex;
}

/// Ones to sixes.
constexpr bool isUpperCategory(qint64 row)
{
    return row >= kOnes && row <= kSixes;
}

/// A row a roll can be placed in: ones to sixes and pair to five of a kind.
constexpr bool isCategory(qint64 row)
{
    return isUpperCategory(row) || (row >= kPair && row <= kLastCategory);
}

/// The bonus, the upper total and the grand total: computed, never placed, shown bold.
constexpr bool isTotal(qint64 row)
{
    return row == kBonus || row == kUpperTotal || row == kGrandTotal;
}

/// "—" (U+2014), the text of a category cell that holds no score yet.
QString freeCellMarker();

/// A category cell is free only while it holds exactly the marker; a placed "0" takes it.
bool isFreeCell(const QString& cellText);

/// What a cell of `row` holds in a new game: the marker in a category, "0" in a total.
QString freshText(int row);

/// The row's localised title, as the title column shows it.
QString title(int row);

/// The name the row is designed with, before the localised titles replace it.
QString designedName(int row);

} // namespace CardRows
