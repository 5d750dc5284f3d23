#pragma once
// The hint: the one free category of a column that a roll is best written into.

#include "scorecard/Scoring.h"

#include <optional>

namespace Hint {

/// The upper total below which an upper category with three or more dice is preferred: the
/// bonus is still to be earned.
inline constexpr double kUpperPreferenceBelow = 63.0;

/// The hinted row for dice with `counts`, in a column whose cells are `cells`; none when no
/// free category suits the roll (a full column, or only the upper row of a won bonus left).
std::optional<int> hintedRow(const Scoring::FaceCounts& counts, const Scoring::ColumnCells& cells);

} // namespace Hint
