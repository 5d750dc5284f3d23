/*
 * Keeps one snapshot of the current player's score column, the turn state and the holds, taken
 * before a placement and written back on Undo. peruperu only clears the flag in peruminen[0], and
 * palautavarasto does nothing while that flag is clear.
 */
#include "dice/UndoStore.h"

#include "dice/GameStateText.h"
#include "dice/Window1.h"
#include "scorecard/tulos.h"

namespace Module1 {

void peruvarasto()
{
    Window1& dice = Window1::instance();
    const QString state = dice.status->Text();
    peruminen[0] = 1;
    peruminen[2] = GameStateText::throwCount(state);
    peruminen[1] = GameStateText::playerDigit(state);
    // Relies on peruminen[1] being set on the line above, so the saved column always belongs to
    // the saved player.
    perukentat = tulos::instance().columnTexts(static_cast<int>(peruminen[1]));
    for (int i = 0; i < 5; ++i) {
        perulukot[0][i + 1] = dice.Lukko[i]->Value();
        perulukot[1][i + 1] = dice.Lukko[i]->Enabled();
    }
}

void palautavarasto()
{
    // The flag is cleared before restoring, so a second Undo without a new snapshot does nothing.
    if (peruminen[0] != 1)
        return;
    peruminen[0] = 0;
    const qint64 player = peruminen[1];
    const qint64 throws = peruminen[2];
    Window1& dice = Window1::instance();
    dice.status->SetText(GameStateText::make(throws, player));
    tulos::instance().setColumnTexts(static_cast<int>(player), perukentat);
    for (int i = 0; i < 5; ++i) {
        dice.Lukko[i]->SetValue(perulukot[0][i + 1]);
        dice.Lukko[i]->SetEnabled(perulukot[1][i + 1]);
    }
}

void peruperu()
{
    peruminen[0] = 0;
}

} // namespace Module1
