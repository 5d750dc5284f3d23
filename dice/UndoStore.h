#pragma once

#include "scorecard/Scoring.h"

#include <QString>

#include <array>

// The one-level undo store: a snapshot of what a placement is about to change. It holds only a
// placement of the game in progress: every roll, a new game and the end of a game drop it.
// peruminen = cancelling, perukentat = cancel fields, perulukot = cancel locks.
namespace Module1 {

/// [0] 1 while a snapshot is held, [1] its player digit, [2] its throw count.
inline std::array<qint64, 3> peruminen{};
/// The player's score card cells as they were.
inline Scoring::ColumnCells perukentat{};
/// Row 0: hold i checked, row 1: hold i enabled, in column i + 1 (column 0 unused).
inline std::array<std::array<bool, 6>, 2> perulukot{};

/// Takes the snapshot (peru varasto = cancel store).
void peruvarasto();
/// Puts the snapshot back, when there is one (palauta = restore).
void palautavarasto();
/// Drops the snapshot.
void peruperu();

} // namespace Module1
