/*
 * Drives placements on the score card through the GameFixture helpers. Each test then checks the
 * card cells, the status text, the player buttons, the dice holds, the undo values and the message
 * boxes. Looped tests call StartProgram at the start of each case and NextCase at its end, so
 * every case begins from a fresh program. The status text reads as throw count then player digit,
 * so «0»«2» is player 2 with no throw yet. Rows 6, 7 and 17 are the computed bonus, upper total
 * and grand total, and "—" marks a free cell.
 */
#include "dice/GameFixture.h"

#include "dice/UndoStore.h"
#include "framework/ListBoxView.h"
#include "framework/MessageBox.h"
#include "framework/TestingWidgets.h"

#include <QAbstractItemModel>
#include <QTest>
#include <QWindow>

namespace {
// Both texts are compared exactly against the recorded message boxes, so they must match the
// program's wording character for character.
const QString kRollFirst = QStringLiteral("Roll your dice first!");
const QString kWrongPlace = QStringLiteral("You cannot put it there, choose another place!");
} // namespace

class PlacementTest : public GameFixture {
protected:
    /// A double-click on the cell at (row, column) of the score card, as the user makes it.
    void doubleClick(int row, int column)
    {
        // The cell centre is mapped from viewport coordinates to the frame because the event goes
        // to the frame's window handle. A cell with no valid rectangle, such as one in a
        // zero-width column, stops the test before any click is sent.
        fw::ListBoxView* view = fw::testing::ViewOf(*card().ListBox1);
        const QRect rect = view->visualRect(view->model()->index(row, column));
        ASSERT_TRUE(rect.isValid());
        QWidget* frame = fw::testing::FrameOf(card());
        const QPoint at = view->viewport()->mapTo(frame, rect.center());
        QTest::mouseDClick(frame->windowHandle(), Qt::LeftButton, {}, at);
    }

    std::array<bool, 4> pressedButtons()
    {
        // Reads the pressed state of all four player buttons, so a test can check which single
        // player is marked.
        std::array<bool, 4> pressed{};
        for (int i = 0; i < 4; ++i)
            pressed[i] = card().BBpelaaja[i]->Value();
        return pressed;
    }
};

// Includes the computed rows 6 and 17 and the out-of-range rows -1 and 18. Without a roll each one
// must get the same refusal and leave the card untouched.
TEST_F(PlacementTest, WithoutARollEveryRowIsRefusedAndNothingChanges)
{
    for (const int row : {0, 6, 16, 17, -1, 18}) {
        SCOPED_TRACE(row);
        StartProgram();
        rollFaces({5, 5, 5, 5, 5});
        // Five fives in row 16 give player 1 a score, and the turn passes to player 2 with zero
        // throws.
        place(16); // player 1 places; player 2 has not rolled
        const std::array<QString, 18> before = column(2);
        // The three undo values are compared as a whole, so a refused placement must not write any
        // of them.
        const std::array<qint64, 3> snapshot = Module1::peruminen;
        card().varitettavatpohjat[3] = true;
        card().varitettavatpohjat[17] = true;
        fw::testing::RecordedMessageBoxes().clear();

        place(row);

        EXPECT_EQ(messages(), QStringList{kRollFirst});
        EXPECT_EQ(column(2), before);
        EXPECT_EQ(state(), QStringLiteral("«0»«2»"));
        EXPECT_EQ(Module1::peruminen, snapshot);
        EXPECT_FALSE(card().varitettavatpohjat[3]);
        EXPECT_TRUE(card().varitettavatpohjat[17]);
        // A row from 0 to 17 stays selected, and -1 or 18 leaves no selection.
        EXPECT_EQ(card().ListBox1->ListIndex(), row >= 0 && row <= 17 ? row : -1);
        EXPECT_EQ(pressedButtons(), (std::array<bool, 4>{false, true, false, false}));
        NextCase();
    }
}

// Each case places one roll into one row. For example, 3,5,3,5,3 in row 9 gives 3+3+5+5 = 16 and
// in row 14 gives the sum 19. The straight 5,4,3,2,1 scores 15 in row 12 and 0 in row 13.
TEST_F(PlacementTest, ARollIsScoredByItsCategoryIntoTheCurrentPlayersColumn)
{
    const struct {
        std::array<int, 5> values;
        int row;
        const char* score;
    } cases[] = {
        {{4, 4, 4, 4, 4}, 3, "20"},  {{4, 4, 4, 4, 4}, 8, "8"},   {{4, 4, 4, 4, 4}, 9, "0"},
        {{4, 4, 4, 4, 4}, 11, "16"}, {{4, 4, 4, 4, 4}, 14, "0"},  {{4, 4, 4, 4, 4}, 16, "50"},
        {{3, 5, 3, 5, 3}, 9, "16"},  {{3, 5, 3, 5, 3}, 14, "19"}, {{6, 1, 6, 6, 6}, 15, "25"},
        {{5, 4, 3, 2, 1}, 12, "15"}, {{5, 4, 3, 2, 1}, 13, "0"},  {{6, 2, 4, 3, 5}, 13, "20"},
        {{1, 1, 2, 2, 3}, 0, "2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "row " << c.row << " dice " << c.values[0] << c.values[1]
                                          << c.values[2] << c.values[3] << c.values[4]);
        StartProgram();
        // Three players, with the status set to player 2 and zero throws. The score must land in
        // column 2, and column 1 must keep its marker.
        choosePlayers(3);
        dice().status->SetText(QStringLiteral("«0»«2»"));
        rollFaces(c.values);
        place(c.row);
        EXPECT_EQ(cell(c.row, 2), QString::fromLatin1(c.score));
        EXPECT_EQ(cell(c.row, 1), QStringLiteral("—"));
        // Only one category cell is filled, so the grand total equals that score.
        EXPECT_EQ(cell(17, 2), QString::fromLatin1(c.score));
        EXPECT_TRUE(messages().isEmpty());
        NextCase();
    }
}

// Covers cells already holding a score or a zero, the computed rows and rows off the card. Each
// refusal must keep player 2's turn, throw count and hold, yet still recompute the totals.
TEST_F(PlacementTest, ARefusedPlacementExplainsRecomputesTheTotalsAndKeepsTheTurn)
{
    const struct {
        const char* why;
        int row;
    } cases[] = {
        {"taken by a score", 0}, {"taken by a zero", 2}, {"bonus", 6},          {"upper total", 7},
        {"grand total", 17},     {"no row", -1},         {"beyond the card", 18},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        StartProgram();
        rollFaces({6, 6, 6, 6, 6});
        place(5);
        rollFaces({2, 2, 2, 2, 2});
        // These cells are written directly, so the totals do not include them until the program
        // recomputes them. Upper sum 4+0+60 = 64 is above 62, which gives bonus 50 and upper total
        // 114. With no lower cells filled, the grand total is also 114.
        card().ListBox1->SetCell(0, 2, QStringLiteral("4"));
        card().ListBox1->SetCell(2, 2, QStringLiteral("0"));
        card().ListBox1->SetCell(5, 2, QStringLiteral("60")); // not yet in the totals
        card().varitettavatpohjat[10] = true;
        // Clicking die 1 sets its hold, and the refusal must leave that hold in place.
        QTest::mouseClick(fw::testing::ButtonOf(*dice().noppa[1]), Qt::LeftButton);

        place(c.row);

        EXPECT_EQ(messages(), QStringList{kWrongPlace});
        EXPECT_EQ(cell(0, 2), QStringLiteral("4"));
        EXPECT_EQ(cell(2, 2), QStringLiteral("0"));
        EXPECT_EQ(cell(6, 2), QStringLiteral("50"));
        EXPECT_EQ(cell(7, 2), QStringLiteral("114"));
        EXPECT_EQ(cell(17, 2), QStringLiteral("114"));
        EXPECT_EQ(state(), QStringLiteral("«1»«2»"));
        EXPECT_TRUE(dice().Lukko[1]->Value());
        EXPECT_TRUE(dice().Lukko[0]->Enabled());
        EXPECT_EQ(pressedButtons(), (std::array<bool, 4>{false, true, false, false}));
        EXPECT_EQ(Module1::peruminen[0], 1);
        EXPECT_FALSE(card().varitettavatpohjat[10]);
        EXPECT_EQ(card().ListBox1->ListIndex(), c.row >= 0 && c.row <= 17 ? c.row : -1);
        NextCase();
    }
}

// Each of three players rolls 1 to 5, holds die 0 and places into row 12. The turn goes to player
// % 3 + 1, so 1 goes to 2, 2 to 3 and 3 back to 1. Every placement must clear, disable and blank
// all holds.
TEST_F(PlacementTest, ADonePlacementPassesTheTurnAndClearsTheHolds)
{
    StartProgram();
    choosePlayers(3);
    for (const int player : {1, 2, 3}) {
        SCOPED_TRACE(player);
        ASSERT_EQ(state(), QStringLiteral("«0»«%1»").arg(player));
        rollFaces({1, 2, 3, 4, 5});
        QTest::mouseClick(fw::testing::ButtonOf(*dice().noppa[0]), Qt::LeftButton);
        place(12);
        const int next = player % 3 + 1;
        EXPECT_EQ(state(), QStringLiteral("«0»«%1»").arg(next));
        EXPECT_EQ(app().mikapalsta, next);
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(card().BBpelaaja[i]->Value(), i == next - 1);
        for (const fw::CheckBox* box : dice().Lukko) {
            EXPECT_FALSE(box->Value());
            EXPECT_FALSE(box->Enabled());
            EXPECT_EQ(box->Caption(), QStringLiteral(" "));
        }
        EXPECT_EQ(card().ListBox1->ListIndex(), 12);
    }
    EXPECT_TRUE(messages().isEmpty());
}

// Each column is prepared so that only row 15 stays free, and each player then scores chance 5p.
// 28 is what the fourteen other category rows give at 2 each. Their upper section adds up to 12,
// well below the bonus. The results list stays empty until the last placement, and then it holds
// one entry per player.
TEST_F(PlacementTest, TheGameEndsWithThePlacementThatFillsTheLastPlayersColumn)
{
    const struct {
        int players;
        const char* message;
    } cases[] = {
        {1, "The Game is over. Player 1 won. Congratulations!"},
        {2, "The Game is over. Player 2 won. Congratulations!"},
        {3, "The Game is over. Player 3 won. Congratulations!"},
        {4, "The Game is over. Player 4 won. Congratulations!"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.players);
        StartProgram();
        choosePlayers(c.players);
        for (int column = 1; column <= c.players; ++column)
            fillAllBut(column, 15, QStringLiteral("2"));
        // Player p's chance is 5p: the last placement decides the winner, so the announcement
        // must read the totals with it.
        for (int player = 1; player <= c.players; ++player) {
            ASSERT_EQ(state(), QStringLiteral("«0»«%1»").arg(player));
            ASSERT_EQ(app().tuloslista.size(), 0);
            rollFaces({player, player, player, player, player});
            place(15);
            EXPECT_EQ(cell(17, player), QString::number(28 + 5 * player));
        }
        EXPECT_EQ(state(), QStringLiteral("«4»«1»"));
        EXPECT_EQ(prompt(), QString::fromUtf8(c.message));
        EXPECT_EQ(app().tuloslista.size(), c.players);
        EXPECT_EQ(app().mikapalsta, 1);
        NextCase();
    }
}

// Ones to fives plus 30 in sixes make the upper sum. 2+4+6+8+12+30 = 62 gets bonus 0, while 63
// gets 50 and an upper total of 113. With markers only the 30 counts. The chance cell's 7 is added
// to the grand total.
TEST_F(PlacementTest, TheBonusComesWithAnUpperSumAbove62)
{
    const struct {
        std::array<const char*, 5> onesToFives; // written straight into the card
        const char* bonus;
        const char* upper;
    } cases[] = {
        {{"2", "4", "6", "8", "12"}, "0", "62"},
        {{"3", "4", "6", "8", "12"}, "50", "113"},
        {{"—", "—", "—", "—", "—"}, "0", "30"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.upper);
        StartProgram();
        for (int row = 0; row <= 4; ++row)
            card().ListBox1->SetCell(row, 1, QString::fromUtf8(c.onesToFives[row]));
        card().ListBox1->SetCell(15, 1, QStringLiteral("7"));
        rollFaces({6, 6, 6, 6, 6});
        place(5);
        EXPECT_EQ(cell(5, 1), QStringLiteral("30"));
        EXPECT_EQ(cell(6, 1), QString::fromLatin1(c.bonus));
        EXPECT_EQ(cell(7, 1), QString::fromLatin1(c.upper));
        EXPECT_EQ(cell(17, 1), QString::number(QString::fromLatin1(c.upper).toInt() + 7));
        NextCase();
    }
}

// scriptFaces decides the faces the next spin tick shows. The placement in row 15 scores those
// faces, 6+6+6+6+2 = 26, and not the faces from the roll.
TEST_F(PlacementTest, APlacementDuringTheSpinScoresTheFacesShownThen)
{
    StartProgram();
    rollFaces({1, 2, 3, 4, 5});
    scriptFaces({6, 6, 6, 6, 2});
    dice().TimerNopanPyoritys->Fire();
    place(15);
    EXPECT_EQ(cell(15, 1), QStringLiteral("26"));
    // The spin goes on over all five dice; the score stays.
    scriptFaces({1, 1, 1, 1, 1});
    dice().TimerNopanPyoritys->Fire();
    EXPECT_EQ(faces(), (std::array<int, 5>{1, 1, 1, 1, 1}));
    EXPECT_EQ(cell(15, 1), QStringLiteral("26"));
}

// Columns 0, 1 and 2 are each clicked while player 2 is current, and every click must place into
// column 2. Rolling 2,2,5,5,6 into two pairs gives 2+2+5+5 = 14. The turn then returns to player 1
// with the default two players.
TEST_F(PlacementTest, ADoubleClickAnywhereInARowPlacesIntoTheCurrentPlayersColumn)
{
    for (const int clicked : {0, 1, 2}) {
        SCOPED_TRACE(clicked);
        StartProgram();
        rollFaces({5, 5, 5, 5, 5});
        place(16);
        rollFaces({2, 2, 5, 5, 6});
        doubleClick(9, clicked);
        EXPECT_EQ(cell(9, 2), QStringLiteral("14"));
        EXPECT_EQ(cell(9, 1), QStringLiteral("—"));
        EXPECT_EQ(state(), QStringLiteral("«0»«1»"));
        EXPECT_EQ(card().ListBox1->ListIndex(), 9);
        NextCase();
    }
}
