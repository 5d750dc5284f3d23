/*
 * Tests the score card window's keyboard shortcuts with real key events. With app().pikalukot set,
 * Ctrl plus a digit 1 to 5 toggles the hold of that die and Ctrl+0 rolls. Digits 6 to 9, the flag
 * off, or a missing Ctrl change nothing. The fixture starts the program, waits until the card is
 * active, then sends keys to the widget behind the card's list box, so they travel the same path
 * as a person's keys. Other cases cover Ctrl+0 at three rolls and after the game, keys following
 * focus to the card after a hinted placement, and the fill button that lies off screen.
 */
#include "dice/GameFixture.h"

#include "dice/GameStateText.h"
#include "dice/UndoStore.h"
#include "framework/PushButton.h"
#include "framework/TestingWidgets.h"
#include "scorecard/CardRows.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>

#include <functional>

using namespace CardRows;

/// Keys pressed in the score card window as a person presses them: through the shortcut map to
/// the focused score card grid.
class ShortcutsTest : public GameFixture {
protected:
    // The flag is set after the program starts and before the card is brought forward. The assert
    // waits for activation, so no key is sent to a window that is not yet active.
    void startWithShortcuts(bool on)
    {
        StartProgram();
        app().pikalukot = on;
        card().BringToFront();
        ASSERT_TRUE(settleUntil([this] { return card().IsActive(); }));
    }

    // Modifiers default to Ctrl, so press(Qt::Key_1) means Ctrl+1; pass Qt::NoModifier for a bare
    // key.
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::ControlModifier)
    {
        QTest::keyClick(fw::testing::WidgetOf(*card().ListBox1), key, modifiers);
    }

    /// The offscreen platform reports activation through its event queue.
    static bool settleUntil(const std::function<bool()>& done)
    {
        // Runs at most 20 passes and then asks done() once more, so a condition met during the
        // last pass still counts as success.
        for (int pass = 0; pass < 20 && !done(); ++pass)
            QCoreApplication::processEvents();
        return done();
    }

    // Gathers the five Lukko values into one array indexed by die 0 to 4, so a whole hold pattern
    // can be compared in a single EXPECT_EQ.
    std::array<bool, 5> held()
    {
        std::array<bool, 5> boxes{};
        for (int die = 0; die < 5; ++die)
            boxes[static_cast<std::size_t>(die)] = dice().Lukko[die]->Value();
        return boxes;
    }
};

TEST_F(ShortcutsTest, CommandWithADigitHoldsADieAndWithZeroRolls)
{
    startWithShortcuts(true);
    // Before the first roll of the turn: the shortcut holds all the same, and the roll keeps it.
    rollFaces({3, 3, 3, 3, 3});
    place(kOnes + 2);
    // The face of die 0 is kept from before the hold so the next roll can be shown to leave it
    // alone.
    const int firstFace = faces()[0];
    press(Qt::Key_1);
    EXPECT_EQ(held(), (std::array<bool, 5>{true, false, false, false, false}));
    EXPECT_EQ(hold(0).label, QStringLiteral("Hold"));

    scriptFaces({1, 2, 3, 4});
    press(Qt::Key_0);
    EXPECT_EQ(GameStateText::throwCount(state()), 1);
    EXPECT_EQ(faces(), (std::array<int, 5>{firstFace, 1, 2, 3, 4}));

    // A second Ctrl+1 releases die 0 again and Ctrl+5 holds die 4, so only the last box stays set.
    press(Qt::Key_1);
    press(Qt::Key_5);
    EXPECT_EQ(held(), (std::array<bool, 5>{false, false, false, false, true}));
    // No die answers to the digits 6 to 9, so the hold pattern is unchanged and no message box is
    // recorded.
    for (const Qt::Key key : {Qt::Key_6, Qt::Key_7, Qt::Key_8, Qt::Key_9})
        press(key);
    EXPECT_EQ(held(), (std::array<bool, 5>{false, false, false, false, true}));
    EXPECT_TRUE(messages().isEmpty());
}

TEST_F(ShortcutsTest, NothingWithTheOptionOffOrWithoutTheCommandKey)
{
    startWithShortcuts(false);
    rollFaces({1, 2, 3, 4, 5});
    // With the flag off, neither key does anything: no box is held and the throw count stays at
    // the 1 left by rollFaces.
    press(Qt::Key_1);
    press(Qt::Key_0);
    EXPECT_EQ(held(), (std::array<bool, 5>{}));
    EXPECT_EQ(GameStateText::throwCount(state()), 1);

    // The flag is switched on without a restart, so in the second half the missing Ctrl is the
    // only reason nothing happens.
    app().pikalukot = true;
    press(Qt::Key_2, Qt::NoModifier);
    press(Qt::Key_0, Qt::NoModifier);
    EXPECT_EQ(held(), (std::array<bool, 5>{}));
    EXPECT_EQ(GameStateText::throwCount(state()), 1);
}

TEST_F(ShortcutsTest, CommandZeroActsAsTheRollButtonAtThreeRollsAndAfterTheGame)
{
    startWithShortcuts(true);
    choosePlayers(1);
    // Three rolls leave the throw count at 3, so Ctrl+0 cannot add a fourth.
    for (int roll = 0; roll < 3; ++roll)
        rollFaces({2, 2, 4, 5, 6});
    // peruminen[0] is set to 1 before the press and is expected back at 0 afterwards. This shows
    // Ctrl+0 took the roll button's path even though the throw count stays at 3.
    Module1::peruminen[0] = 1;
    press(Qt::Key_0);
    EXPECT_EQ(GameStateText::throwCount(state()), 3);
    EXPECT_EQ(Module1::peruminen[0], 0);

    // Every row but chance is filled for the single player, so one more placement ends the game.
    fillAllBut(1, kChance);
    place(kChance);
    ASSERT_EQ(GameStateText::throwCount(state()), GameStateText::kGameOver);
    // After the game is over, Ctrl+3 still sets the box of die index 2, and Ctrl+0 makes
    // BevelButton3 visible.
    press(Qt::Key_3);
    EXPECT_TRUE(dice().Lukko[2]->Value());
    press(Qt::Key_0);
    EXPECT_TRUE(dice().BevelButton3->Visible());
}

TEST_F(ShortcutsTest, AfterPlaceWhereHintedFromTheDiceWindowTheCardTakesTheKeysAtOnce)
{
    StartProgram();
    app().pikalukot = true;
    app().SetActive(true);
    dice().BringToFront();
    ASSERT_TRUE(settleUntil([this] { return dice().IsActive(); }));
    rollFaces({1, 2, 3, 4, 5});

    // Ctrl+Shift+Y in the dice window, then Ctrl+0 and Ctrl+1 wherever the keyboard now is.
    QTest::keyClick(fw::testing::FrameOf(dice()), Qt::Key_Y, Qt::ControlModifier | Qt::ShiftModifier);
    // The state text is checked at once, so the placement is known to be done before focus is
    // looked at.
    ASSERT_EQ(state(), QStringLiteral("«0»«2»"));
    EXPECT_TRUE(settleUntil([this] { return card().IsActive(); }));
    // Later keys go to whichever widget now has focus rather than to the card's list box by name.
    // This shows the keyboard itself moved along with the activation.
    QWidget* keyboard = QApplication::focusWidget();
    ASSERT_NE(keyboard, nullptr);
    scriptFaces({6, 6, 6, 6, 6});
    QTest::keyClick(keyboard, Qt::Key_0, Qt::ControlModifier);
    EXPECT_EQ(state(), QStringLiteral("«1»«2»"));
    QTest::keyClick(keyboard, Qt::Key_1, Qt::ControlModifier);
    EXPECT_TRUE(dice().Lukko[0]->Value());
}

TEST_F(ShortcutsTest, TheFillLeavesFiveOfAKindOpenInEveryColumn)
{
    StartProgram();
    choosePlayers(3);
    // The state is recorded before the fill and compared after it: the fill writes cells but
    // leaves the game state as it was.
    const QString before = state();
    fw::PushButton& fill = *card().PushButton1;
    // A bottom edge above 0 puts the whole button above the card's visible area, so the test
    // clicks the underlying Qt button directly.
    EXPECT_LT(fill.Top() + fill.Height(), 0) << "the fill button lies outside the visible card";
    fw::testing::ButtonOf(fill)->click();
    EXPECT_EQ(state(), before);
    // Columns 1 to 4 are filled even though only three players were chosen.
    for (int column = 1; column <= 4; ++column) {
        SCOPED_TRACE(column);
        EXPECT_EQ(cell(kOnes, column), QStringLiteral("3"));
        EXPECT_EQ(cell(kFullHouse, column), QStringLiteral("8"));
        // Chance reads 12 in columns 1 and 2 and the column's own number in columns 3 and 4.
        EXPECT_EQ(cell(kChance, column), column <= 2 ? QStringLiteral("12") : QString::number(column));
        EXPECT_EQ(cell(kFiveOfAKind, column), freeCellMarker());
        EXPECT_EQ(cell(kGrandTotal, column), QStringLiteral("0")) << "totals wait for a placement";
    }

    // One placement per player finishes the game, each recomputing only its own column.
    playTurn({{6, 6, 6, 6, 6}, kFiveOfAKind});
    // Only column 1 is recomputed by the first placement, so column 2's grand total still reads 0.
    EXPECT_EQ(cell(kUpperTotal, 1), QStringLiteral("39"));
    EXPECT_EQ(cell(kGrandTotal, 1), QStringLiteral("143"));
    EXPECT_EQ(cell(kGrandTotal, 2), QStringLiteral("0"));
    // Players 2 and 3 each place in the one open row. After these three placements the game is
    // over.
    playTurn({{1, 2, 3, 4, 6}, kFiveOfAKind});
    playTurn({{1, 2, 3, 4, 6}, kFiveOfAKind});
    EXPECT_EQ(GameStateText::throwCount(state()), GameStateText::kGameOver);
    EXPECT_EQ(cell(kGrandTotal, 3), QStringLiteral("84"));
}

TEST_F(ShortcutsTest, TheKeyboardNeverReachesTheFillButton)
{
    // After a placement the card has the keyboard: Tab after Tab, each followed by Space and
    // Return, must reach nothing the mouse cannot and change no cell.
    startWithShortcuts(false);
    // After a full house is placed, the card is expected to hold the keyboard again; the settle
    // waits for that.
    playTurn({{2, 2, 5, 5, 5}, kFullHouse});
    ASSERT_TRUE(settleUntil([this] { return card().IsActive(); }));
    const QString before = state();
    // Every cell of every row and player column is recorded so the keyboard walk can be shown to
    // change none of them.
    std::vector<QString> cells;
    for (int row = 0; row < kRowCount; ++row)
        for (int column = 1; column <= kPlayerColumns; ++column)
            cells.push_back(cell(row, column));

    const QWidget* fill = fw::testing::ButtonOf(*card().PushButton1);
    // Neither default nor autoDefault is set, so Return cannot press the fill button by way of a
    // default button.
    EXPECT_FALSE(static_cast<const QPushButton*>(fill)->isDefault());
    EXPECT_FALSE(static_cast<const QPushButton*>(fill)->autoDefault());
    for (int step = 0; step < 12; ++step) {
        SCOPED_TRACE(step);
        QWidget* focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr);
        // Even steps press Tab and odd steps press Backtab, so focus is walked in both directions.
        QTest::keyClick(focus, step % 2 ? Qt::Key_Backtab : Qt::Key_Tab);
        EXPECT_NE(QApplication::focusWidget(), fill);
        for (const Qt::Key key : {Qt::Key_Space, Qt::Key_Return}) {
            // The focus widget is read again before each key, because Space or Return may have
            // moved it.
            if (QWidget* now = QApplication::focusWidget())
                QTest::keyClick(now, key);
        }
    }
    std::vector<QString> after;
    for (int row = 0; row < kRowCount; ++row)
        for (int column = 1; column <= kPlayerColumns; ++column)
            after.push_back(cell(row, column));
    EXPECT_EQ(after, cells);
    EXPECT_EQ(state(), before);
}
