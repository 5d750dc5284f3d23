#pragma once
// Plain values of the score card for rule tests: rolls written as their faces, columns as a new
// game leaves them with some cells filled.

#include "scorecard/Scoring.h"

#include <QString>

#include <cstddef>
#include <initializer_list>
#include <utility>

namespace cardvalues {

/// Face counts of a roll written as its faces, e.g. "33355".
inline Scoring::FaceCounts countsOf(const char* roll)
{
    Scoring::FaceCounts counts{};
    for (const char* face = roll; *face != '\0'; ++face)
        ++counts[static_cast<std::size_t>(*face - '1')];
    return counts;
}

/// A new game's column with the given cells written: {row, text}.
inline Scoring::ColumnCells column(std::initializer_list<std::pair<int, const char*>> filled = {})
{
    Scoring::ColumnCells cells;
    for (int row = 0; row < CardRows::kRowCount; ++row)
        cells[static_cast<std::size_t>(row)] = CardRows::freshText(row);
    for (const auto& [row, text] : filled)
        cells[static_cast<std::size_t>(row)] = QString::fromUtf8(text);
    return cells;
}

/// Every category of the column filled with "1", but the rows given.
inline Scoring::ColumnCells columnWithOnlyFree(std::initializer_list<int> freeRows)
{
    Scoring::ColumnCells cells = column();
    for (int row = 0; row < CardRows::kRowCount; ++row)
        if (CardRows::isCategory(row))
            cells[static_cast<std::size_t>(row)] = QStringLiteral("1");
    for (const int row : freeRows)
        cells[static_cast<std::size_t>(row)] = CardRows::freeCellMarker();
    return cells;
}

} // namespace cardvalues
