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

namespace {
Scoring::ColumnCells columnCells(const fw::ListBox& list, int column)
{
    Scoring::ColumnCells cells;
    for (int row = 0; row < 18; ++row)
        cells[row] = list.Cell(row, column);
    return cells;
}
} // namespace

void tulos::sijoitatulos(qint64 row)
{
    for (int r = 0; r <= 16; ++r)
        varitettavatpohjat[r] = false;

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
            dice.status->SetText(Scoring::stateAfterPlacement(player, count, columnCells(*ListBox1, 1)));
            for (fw::CheckBox* box : dice.Lukko) {
                box->SetValue(false);
                box->SetEnabled(false);
                box->SetCaption(QStringLiteral(" "));
            }
        } else {
            fw::MsgBox(Module1::kTekstiVaaraPaikka());
        }
        for (fw::BevelButton* button : BBpelaaja)
            button->SetValue(false);
        if (turn >= 1 && turn <= 4)
            BBpelaaja[turn - 1]->SetValue(true);
    }

    for (int r = 0; r <= 17; ++r)
        ListBox1->SetListIndex(r);
    ListBox1->SetListIndex(row >= 0 && row <= 17 ? static_cast<int>(row) : -1);
    ListBox1->Invalidate();
    SetFocus();
}

void tulos::laskekentat(int column)
{
    const Scoring::ColumnTotals totals = Scoring::columnTotals(columnCells(*ListBox1, column));
    if (totals.bonus)
        ListBox1->SetCell(Scoring::kBonusRow, column, *totals.bonus);
    ListBox1->SetCell(Scoring::kUpperTotalRow, column, totals.upperTotal);
    ListBox1->SetCell(Scoring::kGrandTotalRow, column, totals.grandTotal);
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
        finished += ListBox1->Cell(17, static_cast<int>(i) + 1) + QLatin1Char('\t')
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
