#pragma once
// The announcement of a finished game: the winner, or the players tied at the top.

#include "scorecard/CardRows.h"

#include <QString>

#include <array>

namespace ResultAnnouncement {

/// The localised texts of the announcement.
struct Texts {
    QString peliLoppui; ///< kTekstiPeliLoppui, "The Game is over."
    QString voitti;     ///< kTekstiVoitti, "won"
    QString tasapeli;   ///< kTekstiTasapeli, "Tie"
    QString onnittelut; ///< kTekstiOnnittelut, "Congratulations"
};

/// The message for the grand-total cells of columns 1 to 4 (row 17, read leniently and cut to
/// whole numbers) and the captions of the four player buttons. All four columns take part
/// whatever the player count: the columns of absent players hold the "0" of the new game and
/// never reach the top. Tied names keep column order; a two-way tie is joined by " ja ", a
/// three- or four-way tie by ", ".
QString build(const std::array<QString, CardRows::kPlayerColumns>& grandTotalCells,
              const std::array<QString, CardRows::kPlayerColumns>& names,
              const Texts& texts);

} // namespace ResultAnnouncement
