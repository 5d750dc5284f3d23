#pragma once
// The computer player's move after each of its rolls: write the roll into a category now, or
// choose the dice to keep for the next roll.

#include "scorecard/Scoring.h"

#include <array>
#include <optional>

namespace ComputerPlayer {

inline constexpr int kDice = 5;

/// What the move is decided on, all read right after the roll.
struct Situation {
    /// Rolls made in this turn: 1 to 3; 4 once the game is over.
    qint64 throwCount = 0;
    Scoring::FaceCounts counts{};
    /// The current player's column of the score card.
    Scoring::ColumnCells cells;
    /// The hinted row for this roll and column, if any.
    std::optional<int> hint;
    /// The face index (0 to 5) each die shows; -1 for a die that shows no face.
    std::array<int, kDice> faces{};
    /// The dice held now.
    std::array<bool, kDice> holds{};
};

/// The move: new holds (written before anything else), then a placement; either may be absent.
struct Move {
    std::optional<std::array<bool, kDice>> holds;
    std::optional<int> placeRow;
    /// False only when no rule applied; the caller treats both alike.
    bool applied = false;
    bool operator==(const Move&) const = default;
};

Move decide(const Situation& situation);

} // namespace ComputerPlayer
