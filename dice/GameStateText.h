#pragma once
// The game-state text "«T»«P»" of the dice window's hidden `status` control: throw count T
// (0 before the first roll of a turn, 1 to 3 after each roll, 4 once the game is over) and
// current player P (1 to 4, also the player's score-card column).

#include <QString>

#include <optional>

namespace GameStateText {

/// Throw count that marks a finished game.
inline constexpr qint64 kGameOver = 4;

/// The digit at position 2, read leniently: anything but a digit, or a text too short, gives 0.
qint64 throwCount(const QString& state);

/// The digit at position 5, read leniently: anything but a digit, or a text too short, gives 0.
qint64 playerDigit(const QString& state);

/// The player digit when it names a player (1 to 4); the current column keeps its value otherwise.
std::optional<qint64> currentColumn(const QString& state);

/// "«" + throwCount + "»«" + player + "»", the numbers as decimal text.
QString make(qint64 throwCount, qint64 player);

/// "«0»«1»": player 1 before the first roll, as every new game starts.
QString newGame();

/// The text after one more roll: the raised throw count in front of the current text from
/// position 3 on, so the player part stays exactly as it was.
QString afterRoll(const QString& state);

} // namespace GameStateText
