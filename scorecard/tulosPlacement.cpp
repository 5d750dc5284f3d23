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
    if (!dice.Lukko[0]->Enabled()) {
        fw::MsgBox(Module1::kTekstiHeitaEnsin());
    } else {
        Module1::peruvarasto();
        const qint64 player = GameStateText::playerDigit(dice.status->Text());
        Module1::laskenoppatulos();
        // A malformed game-state text names no column; nothing can be placed then.
        const int column = player >= 1 && player <= 4 ? static_cast<int>(player) : -1;
        std::optional<QString> placed;
        if (column > 0 && Scoring::isCategoryRow(row))
            placed = Scoring::placedText(row, Module1::noppatulos, ListBox1->Cell(static_cast<int>(row), column));
        if (placed)
            ListBox1->SetCell(static_cast<int>(row), column, *placed);
        if (column > 0)
            laskekentat(column);

        qint64 turn = player;
        if (placed) {
            const qint64 count = fw::ValInt(dice.pelaajaluku->Text());
            turn = Scoring::nextPlayer(player, count);
            dice.status->SetText(Scoring::stateAfterPlacement(player, count, columnTexts(1)));
            for (fw::CheckBox* box : dice.Lukko) {
                box->SetValue(false);
                box->SetEnabled(false);
                box->SetCaption(QStringLiteral(" "));
            }
        } else {
            fw::MsgBox(Module1::kTekstiVaaraPaikka());
        }
        markCurrentPlayer(turn);
    }

    for (int r = 0; r < CardRows::kRowCount; ++r)
        ListBox1->SetListIndex(r);
    ListBox1->SetListIndex(row >= 0 && row < CardRows::kRowCount ? static_cast<int>(row) : -1);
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
    sijoitatulos(list.ListIndex());
}

void tulos::lisaapelitlistalle()
{
    const qint64 count = fw::ValInt(Window1::instance().pelaajaluku->Text());
    QString finished;
    for (qint64 i = 0; i < count && i < 4; ++i)
        finished += grandTotal(static_cast<int>(i) + 1) + QLatin1Char('\t')
                    + BBpelaaja[i]->Caption() + QLatin1Char('\r');
    App::instance().lisaaTuloslistalle(finished);
}

bool tulos::Event_KeyDown(const QString& key)
{
    // TODO(score card shortcuts): Cmd+1..5 toggle holds and Cmd+0 rolls while App.pikalukot is on.
    (void)key;
    return false;
}

void tulos::PushButton1_Action(fw::PushButton&)
{
    // TODO(score card shortcuts): the test fill of the category rows.
}
