/*
 * Gives the other windows card-level operations: the hint flags of the current column, reading and
 * writing column texts, marking the current player's button, and fitting the card to a player
 * count. Every hint change goes through setHintFlags. It invalidates only those cells, in the
 * column App::mikapalsta names, whose flag differs, and then stores the new flags. showPlayers
 * picks one of four fixed layouts and records the width so the resize handler can restore it.
 */
#include "scorecard/tulos.h"

#include "app/App.h"

#include <cstddef>

namespace {
// Each listWidth is the sum of its column widths plus 2; for one player that is 100 + 70 + 2 =
// 172.
struct PlayersLayout {
    const char* columnWidths;
    int listWidth;
};
// The title column and one 70-pixel column per player; the card is 30 pixels wider than its list.
constexpr PlayersLayout kLayouts[CardRows::kPlayerColumns] = {
    {"100,70,0,0,0", 172}, {"100,70,70,0,0", 242}, {"100,70,70,70,0", 312}, {"100,70,70,70,70", 382}};
constexpr int kCardMargin = 30;
} // namespace

void tulos::setHintFlags(const std::array<bool, CardRows::kRowCount>& flags)
{
    const int current = static_cast<int>(App::instance().mikapalsta);
    for (int row = 0; row < CardRows::kRowCount; ++row) {
        const auto r = static_cast<std::size_t>(row);
        if (varitettavatpohjat[r] != flags[r])
            ListBox1->InvalidateCell(row, current);
    }
    varitettavatpohjat = flags;
}

void tulos::clearHints()
{
    std::array<bool, CardRows::kRowCount> flags = varitettavatpohjat;
    // Only rows 0 to kLastCategory are cleared; rows after it keep their flags.
    for (int row = 0; row <= CardRows::kLastCategory; ++row)
        flags[static_cast<std::size_t>(row)] = false;
    setHintFlags(flags);
}

void tulos::showHint(std::optional<int> row)
{
    // The flags start all false, so at most one row is flagged, and a non-category row flags none.
    std::array<bool, CardRows::kRowCount> flags{};
    if (row && CardRows::isCategory(*row))
        flags[static_cast<std::size_t>(*row)] = true;
    setHintFlags(flags);
}

std::optional<int> tulos::hintedRow() const
{
    // When several rows are flagged, the lowest one is returned.
    for (int row = 0; row < CardRows::kRowCount; ++row)
        if (varitettavatpohjat[static_cast<std::size_t>(row)])
            return row;
    return std::nullopt;
}

void tulos::clearScores()
{
    // Only the player columns 1 to 4 are reset; the title column is left as it is.
    for (int column = 1; column <= CardRows::kPlayerColumns; ++column)
        for (int row = 0; row < CardRows::kRowCount; ++row)
            ListBox1->SetCell(row, column, CardRows::freshText(row));
}

Scoring::ColumnCells tulos::columnTexts(int column) const
{
    Scoring::ColumnCells cells;
    for (int row = 0; row < CardRows::kRowCount; ++row)
        cells[static_cast<std::size_t>(row)] = ListBox1->Cell(row, column);
    return cells;
}

void tulos::setColumnTexts(int column, const Scoring::ColumnCells& texts)
{
    for (int row = 0; row < CardRows::kRowCount; ++row)
        ListBox1->SetCell(row, column, texts[static_cast<std::size_t>(row)]);
}

QString tulos::grandTotal(int player) const
{
    return ListBox1->Cell(CardRows::kGrandTotal, player);
}

std::array<QString, CardRows::kPlayerColumns> tulos::playerNames() const
{
    std::array<QString, CardRows::kPlayerColumns> names;
    for (std::size_t i = 0; i < names.size(); ++i)
        names[i] = BBpelaaja[i]->Caption();
    return names;
}

void tulos::markCurrentPlayer(qint64 player)
{
    for (fw::BevelButton* button : BBpelaaja)
        button->SetValue(false);
    // All buttons are released first, so a number outside 1 to 4 leaves none pressed.
    if (player >= 1 && player <= CardRows::kPlayerColumns)
        BBpelaaja[static_cast<std::size_t>(player - 1)]->SetValue(true);
}

void tulos::showPlayers(int count)
{
    // A count outside 1 to 4 changes nothing.
    if (count < 1 || count > CardRows::kPlayerColumns)
        return;
    const PlayersLayout& layout = kLayouts[count - 1];
    for (int i = 0; i < CardRows::kPlayerColumns; ++i)
        BBpelaaja[static_cast<std::size_t>(i)]->SetVisible(i <= count - 1);
    ListBox1->SetColumnCount(count + 1);
    ListBox1->SetColumnWidths(QString::fromLatin1(layout.columnWidths));
    ListBox1->SetWidth(layout.listWidth);
    SetWidth(layout.listWidth + kCardMargin);
    // Leveys is kept so that Event_Resizing restores this width.
    Leveys = layout.listWidth + kCardMargin;
}

void tulos::sweepSelection(qint64 row)
{
    for (int r = 0; r < CardRows::kRowCount; ++r)
        ListBox1->SetListIndex(r);
    // After the sweep, the selection ends on `row`, or on -1 (nothing) when `row` is outside the
    // card.
    ListBox1->SetListIndex(row >= 0 && row < CardRows::kRowCount ? static_cast<int>(row) : -1);
}

void tulos::redrawCard()
{
    ListBox1->Refresh();
}
