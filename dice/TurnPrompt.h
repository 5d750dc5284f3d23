#pragma once
// The prompt line under the dice: whose turn it is and what to do next, built from the
// game-state text.

#include "scorecard/CardRows.h"

#include <QString>

#include <array>

namespace TurnPrompt {

/// The localised texts a prompt is made of, as looked up at the moment of the prompt.
struct Texts {
    QString heitto1;              ///< kTekstiHeitto1, "First roll"
    QString heitto2;              ///< kTekstiHeitto2, "Second roll"
    QString heitto3;              ///< kTekstiHeitto3, "Third roll"
    QString valitsePidettavat;    ///< kTekstiValitsePidettavat, "Choose which you hold"
    QString valitseMihinSijoitat; ///< kTekstiValitseMihinSijoitat, "Choose the play"
};

/// The current player's name followed by "   —   " for a player digit 1 to 4; empty otherwise.
/// `names` are the captions of the four player buttons in column order.
QString namePart(qint64 player, const std::array<QString, CardRows::kPlayerColumns>& names);

/// The text both prompt labels get for `state`. At throw count 4 it is `gameOverMessage` alone
/// (the result announcement, which the caller builds first); otherwise the name part followed
/// by the message for the throw count, which is empty for a count outside 0 to 4.
QString line(const QString& state, const Texts& texts, const std::array<QString, CardRows::kPlayerColumns>& names,
             const QString& gameOverMessage);

} // namespace TurnPrompt
