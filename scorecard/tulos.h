#pragma once

#include "framework/BevelButton.h"
#include "framework/ListBox.h"
#include "framework/PushButton.h"
#include "framework/Window.h"
#include "scorecard/Scoring.h"

#include <array>
#include <optional>

/// The score card window (tulos = result): the score card grid with a title column and one
/// column per player, the player buttons over the columns, and the placement of a roll.
class tulos : public fw::SingleWindow<tulos> {
    Q_OBJECT
public:
    fw::ListBox* ListBox1 = nullptr;
    fw::BevelButton* BevelButton1 = nullptr;
    std::array<fw::BevelButton*, CardRows::kPlayerColumns> BBpelaaja{};
    fw::PushButton* PushButton1 = nullptr;

    /// Hint flags, one per row: the row of the current column to paint as hinted
    /// (varitettavat pohjat = backgrounds to colour).
    std::array<bool, CardRows::kRowCount> varitettavatpohjat{};
    /// The window's fixed width and height (leveys = width, korkeus = height).
    qint64 Leveys = 0;
    qint64 Korkeus = 0;

    /// Places the current roll into `row` of the current player's column (sijoita = place).
    void sijoitatulos(qint64 row);
    /// Recomputes the bonus, upper total and grand total of a column (laske = count).
    void laskekentat(int column);
    /// The rename hook: player button i and the saved name i become `name`.
    void vaihdanimi(const QString& name, int i);
    /// Hands the finished game to the high-score list.
    void lisaapelitlistalle();

    // What the other windows use of the card.
    /// Clears the hint flags of the category rows, as every roll and placement attempt does,
    /// and redraws the cells that showed a hint.
    void clearHints();
    /// Flags `row` alone as hinted (or no row) and redraws the cells whose hint changed.
    void showHint(std::optional<int> row);
    /// The first flagged row, or none.
    std::optional<int> hintedRow() const;
    /// Every player column back to a new game's texts.
    void clearScores();
    /// The cell texts of one column, row 0 first.
    Scoring::ColumnCells columnTexts(int column) const;
    void setColumnTexts(int column, const Scoring::ColumnCells& texts);
    /// The grand total of a player (1 to 4), as the card shows it.
    QString grandTotal(int player) const;
    /// The names on the four player buttons.
    std::array<QString, CardRows::kPlayerColumns> playerNames() const;
    /// Presses the button of `player` (1 to 4) alone; any other number presses none.
    void markCurrentPlayer(qint64 player);
    /// Shows the columns and buttons of `count` players and sizes the card to them.
    void showPlayers(int count);
    /// Redraws the grid at once.
    void redrawCard();
    /// Selects every row in turn and ends on `row`, or on none when it is no row.
    void sweepSelection(qint64 row);

    void Event_Open() override;
    void Event_Close() override;
    void Event_Moved() override;
    void Event_Resizing() override;
    bool Event_KeyDown(const QString& key) override;

protected:
    void Layout() override;
    void CreateControls() override;

private:
    bool ListBox1_CellBackgroundPaint(fw::ListBox& list, fw::Graphics& g, int row, int column);
    bool ListBox1_CellTextPaint(fw::ListBox& list, fw::Graphics& g, int row, int column, int x, int y);
    void ListBox1_DoubleClick(fw::ListBox& list);
    void ListBox1_Open(fw::ListBox& list);
    void BBpelaaja_Open(fw::BevelButton& button);
    void BBpelaaja_Action(fw::BevelButton& button);
    void PushButton1_Action(fw::PushButton& button);

    /// Sets the hint flags and redraws the cells of the current column whose flag changed: the
    /// computer asks for a hint every second, and a whole grid is costly to paint.
    void setHintFlags(const std::array<bool, CardRows::kRowCount>& flags);

    bool resizing_ = false;
};
