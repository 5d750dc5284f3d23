/*
 * Places the current roll into a cell of the card and keeps that column's totals and the turn in
 * step. sijoitatulos clears the hints and refuses to place anything before the turn is rolled.
 * Otherwise it calls Module1::peruvarasto and laskenoppatulos before reading Module1::noppatulos
 * for placedText. After a placement it advances the game state and closes the holds; a refused
 * placement leaves the turn with the same player.
 */
#include "scorecard/tulos.h"

#include "app/App.h"
#include "app/Module1Texts.h"
#include "dice/FaceCounts.h"
#include "dice/GameStateText.h"
#include "dice/UndoStore.h"
#include "dice/Window1.h"
#include "framework/MessageBox.h"
#include "framework/TextUtil.h"
#include "scorecard/Scoring.h"

void tulos::sijoitatulos(qint64 row)
{
    clearHints();

    Window1& dice = Window1::instance();
    if (!dice.turnRolled()) {
        fw::MsgBox(Module1::kTekstiHeitaEnsin());
    } else {
        Module1::peruvarasto();
        const qint64 player = GameStateText::playerDigit(dice.gameState());
        Module1::laskenoppatulos();
        // A malformed game-state text names no column; nothing can be placed then.
        const int column = player >= 1 && player <= CardRows::kPlayerColumns ? static_cast<int>(player) : -1;
        std::optional<QString> placed;
        // A placement needs a column of 1 to 4 and a category row; anything else leaves `placed`
        // empty and is refused.
        if (column > 0 && CardRows::isCategory(row))
            placed = Scoring::placedText(row, Module1::noppatulos, ListBox1->Cell(static_cast<int>(row), column));
        if (placed)
            ListBox1->SetCell(static_cast<int>(row), column, *placed);
        // The totals are recomputed even when the placement was refused.
        if (column > 0)
            laskekentat(column);

        qint64 turn = player;
        if (placed) {
            const qint64 count = dice.playerCount();
            turn = Scoring::nextPlayer(player, count);
            // The state is built from column 1 as it is after the new cell was written, so the
            // last placement of a round can end the game.
            dice.setGameState(Scoring::stateAfterPlacement(player, count, columnTexts(1)));
            dice.closeHolds();
        } else {
            fw::MsgBox(Module1::kTekstiVaaraPaikka());
        }
        markCurrentPlayer(turn);
    }

    sweepSelection(row);
    ListBox1->Invalidate();
    SetFocus();
}

void tulos::laskekentat(int column)
{
    const Scoring::ColumnTotals totals = Scoring::columnTotals(columnTexts(column));
    if (totals.bonus)
        ListBox1->SetCell(CardRows::kBonus, column, *totals.bonus);
    ListBox1->SetCell(CardRows::kUpperTotal, column, totals.upperTotal);
    ListBox1->SetCell(CardRows::kGrandTotal, column, totals.grandTotal);
}

void tulos::ListBox1_DoubleClick(fw::ListBox& list)
{
    // The selected row is placed whatever it is; sijoitatulos refuses a row that is no category.
    sijoitatulos(list.ListIndex());
}

void tulos::lisaapelitlistalle()
{
    const qint64 count = Window1::instance().playerCount();
    QString finished;
    for (qint64 i = 0; i < count && i < CardRows::kPlayerColumns; ++i)
        finished += grandTotal(static_cast<int>(i) + 1) + QLatin1Char('\t')
                    + BBpelaaja[i]->Caption() + QLatin1Char('\r');
    App::instance().lisaaTuloslistalle(finished);
}
