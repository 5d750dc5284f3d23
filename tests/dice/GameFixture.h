#pragma once

#include "support/ProgramFixture.h"

#include "app/App.h"
#include "dice/Window1.h"
#include "framework/BevelButtonWidget.h"
#include "framework/Random.h"
#include "framework/TestingWidgets.h"
#include "scorecard/tulos.h"

#include <QComboBox>
#include <QString>

#include <array>
#include <initializer_list>
#include <ostream>
#include <vector>

/// The real program, played through its controls: the roll button with scripted dice, the
/// score card's placement, the player-count popup.
class GameFixture : public ProgramFixture {
public:
    /// One category placement of a turn: the dice to roll and the row to place them in.
    struct Turn {
        std::array<int, 5> values;
        int row;
    };

    /// The hold of one die as the player sees it: the box checked and enabled, both hold labels'
    /// texts and the die's pressed look.
    struct HoldView {
        bool checked;
        bool enabled;
        QString label;
        QString frontLabel;
        bool pressed;
        bool operator==(const HoldView&) const = default;
    };

protected:

    /// Queues the faces the next draws give, as face values 1 to 6 (the source draws 0 to 5).
    static void scriptFaces(std::initializer_list<int> values)
    {
        for (const int value : values)
            fw::testing::ScriptRandom({value - 1});
    }

    void pressRoll() { fw::testing::ButtonOf(*dice().BevelButton1)->click(); }

    /// Presses the roll button; `values` are the faces of the unheld dice, in die order.
    void rollFaces(std::initializer_list<int> values)
    {
        scriptFaces(values);
        pressRoll();
    }

    void rollFaces(const std::array<int, 5>& values)
    {
        for (const int value : values)
            fw::testing::ScriptRandom({value - 1});
        pressRoll();
    }

    /// The face value (1 to 6) each die shows, found by the identity of its picture; 0 for none.
    std::array<int, 5> faces()
    {
        std::array<int, 5> values{};
        for (int die = 0; die < 5; ++die)
            for (int k = 0; k < 6; ++k)
                if (dice().noppa[die]->Icon() && dice().noppa[die]->Icon() == app().noppaikonit[k])
                    values[die] = k + 1;
        return values;
    }

    void place(int row) { card().sijoitatulos(row); }

    void playTurn(const Turn& turn)
    {
        rollFaces(turn.values);
        place(turn.row);
    }

    QString state() { return dice().status->Text(); }

    /// The prompt as the front label shows it; the shadow label must agree.
    QString prompt()
    {
        EXPECT_EQ(dice().naytto[0]->Text(), dice().naytto[1]->Text());
        return dice().naytto[1]->Text();
    }

    QString cell(int row, int column) { return card().ListBox1->Cell(row, column); }

    /// The eighteen cells of a score card column, top to bottom.
    std::array<QString, 18> column(int p)
    {
        std::array<QString, 18> cells;
        for (int row = 0; row < 18; ++row)
            cells[row] = cell(row, p);
        return cells;
    }

    /// Chooses a player count from the popup, as the user does.
    void choosePlayers(int count) { fw::testing::ComboOf(*dice().pelaajaluku)->setCurrentIndex(count - 1); }

    HoldView hold(int i)
    {
        return {dice().Lukko[i]->Value(), dice().Lukko[i]->Enabled(), dice().Lukkoteksti[i]->Text(),
                dice().Lukkoteksti[i + 5]->Text(), dice().noppa[i]->Value()};
    }

    /// Fifteen turns that fill a column: 84 in the upper section (bonus 50, upper total 134),
    /// 218 in the lower, 352 in all.
    static std::vector<Turn> fullColumn()
    {
        return {
            {{1, 1, 1, 1, 2}, 0},  {{2, 2, 2, 2, 3}, 1},  {{3, 3, 3, 3, 1}, 2},
            {{4, 4, 4, 4, 1}, 3},  {{5, 5, 5, 5, 1}, 4},  {{6, 6, 6, 6, 1}, 5},
            {{6, 6, 1, 2, 3}, 8},  {{6, 6, 5, 5, 1}, 9},  {{6, 6, 6, 1, 2}, 10},
            {{6, 6, 6, 6, 2}, 11}, {{1, 2, 3, 4, 5}, 12}, {{2, 3, 4, 5, 6}, 13},
            {{6, 6, 6, 5, 5}, 14}, {{6, 6, 6, 6, 5}, 15}, {{6, 6, 6, 6, 6}, 16},
        };
    }
    static constexpr int kFullColumnTotal = 352;

    /// Writes scores straight into every category of `column` except `openRow`, so that one
    /// placement finishes the column.
    void fillAllBut(int column, int openRow, const QString& score = QStringLiteral("1"))
    {
        for (int row = 0; row <= 16; ++row)
            if (row != 6 && row != 7 && row != openRow)
                card().ListBox1->SetCell(row, column, score);
    }
};

inline void PrintTo(const GameFixture::HoldView& v, std::ostream* os)
{
    *os << "{checked " << v.checked << ", enabled " << v.enabled << ", labels '" << v.label.toStdString()
        << "'/'" << v.frontLabel.toStdString() << "', pressed " << v.pressed << "}";
}
