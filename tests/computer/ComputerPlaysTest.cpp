/*
 * Drives the real program through its menu, dice buttons and the hand-fired turn timer. It checks
 * the hint and place-where-hinted commands, how a computer turn moves across its rolls and the
 * players, and that a message box's own event loop holds a computer turn back. It also covers the
 * pause button of games where every player is the computer, the pause picture read from a resource
 * folder, and what ticks do after game over or while the high-score window is open.
 */
#include "computer/ComputerFixture.h"

#include "dice/GameStateText.h"
#include "dice/UndoStore.h"
#include "framework/FolderItem.h"
#include "framework/MessageBox.h"
#include "framework/TestingWidgets.h"
#include "scorecard/Scoring.h"
#include "storage/tuloslistaikkuna.h"
#include "ui/Menu.h"

#include <QCoreApplication>
#include <QImage>
#include <QTemporaryDir>

#include <optional>

using namespace CardRows;

class ComputerPlaysTest : public ComputerFixture {
protected:
    /// The offscreen platform reports activation through its event queue.
    static void settle()
    {
        // A fixed twenty passes of the event queue let the queued activation reach the windows
        // before IsActive is read.
        for (int pass = 0; pass < 20; ++pass)
            QCoreApplication::processEvents();
    }
};

TEST_F(ComputerPlaysTest, HintFlagsOneRowAndPlaceWhereHintedWritesThere)
{
    StartProgram();
    rollFaces({1, 2, 3, 4, 5});
    app().Choose(Menu::Item(QStringLiteral("Apuvihje")));
    EXPECT_EQ(card().hintedRow(), kSmallStraight);
    // The hint flags a row on the card; the list box selection stays at -1.
    EXPECT_EQ(card().ListBox1->ListIndex(), -1);

    // The same dice, the same hint; holding dice changes nothing in it.
    fw::testing::ButtonOf(*dice().noppa[0])->click();
    app().Choose(Menu::Item(QStringLiteral("Apuvihje")));
    EXPECT_EQ(card().hintedRow(), kSmallStraight);

    // For 1-2-3-4-5 the hinted small straight is written as 15, and the turn passes to player 2
    // with no throws.
    app().Choose(Menu::Item(QStringLiteral("ApuSijoitaSuositellusti")));
    EXPECT_EQ(cell(kSmallStraight, 1), QStringLiteral("15"));
    EXPECT_EQ(state(), QStringLiteral("«0»«2»"));
    EXPECT_EQ(card().hintedRow(), std::nullopt);
    EXPECT_TRUE(messages().isEmpty());

    // A roll clears a hint.
    rollFaces({6, 6, 6, 6, 6});
    app().Choose(Menu::Item(QStringLiteral("Apuvihje")));
    EXPECT_EQ(card().hintedRow(), kFiveOfAKind);
    // A new roll by itself drops the five-of-a-kind hint, with no menu choice in between.
    rollFaces({1, 1, 1, 1, 1});
    EXPECT_EQ(card().hintedRow(), std::nullopt);
}

TEST_F(ComputerPlaysTest, PlaceWhereHintedBeforeTheFirstRollAsksForARoll)
{
    StartProgram();
    app().Choose(Menu::Item(QStringLiteral("ApuSijoitaSuositellusti")));
    EXPECT_EQ(messages(), QStringList{QStringLiteral("Roll your dice first!")});
    EXPECT_EQ(card().hintedRow(), std::nullopt);
    EXPECT_EQ(state(), QStringLiteral("«0»«1»"));
    // Every cell still holds its starting text, so the command wrote nothing before the first
    // roll.
    for (int row = 0; row < kRowCount; ++row)
        EXPECT_EQ(cell(row, 1), freshText(row)) << row;
}

TEST_F(ComputerPlaysTest, ACompleteColumnIsHintedNothing)
{
    StartProgram();
    choosePlayers(1);
    // With every row but chance filled, placing 2-2-4-5-6 in chance ends the one-player game;
    // after that, neither hint nor place gives a row or a message.
    fillAllBut(1, kChance);
    rollFaces({2, 2, 4, 5, 6});
    app().Choose(Menu::Item(QStringLiteral("ApuSijoitaSuositellusti")));
    ASSERT_EQ(state(), GameStateText::make(GameStateText::kGameOver, 1));
    app().Choose(Menu::Item(QStringLiteral("Apuvihje")));
    EXPECT_EQ(card().hintedRow(), std::nullopt);
    app().Choose(Menu::Item(QStringLiteral("ApuSijoitaSuositellusti")));
    EXPECT_TRUE(messages().isEmpty());
}

TEST_F(ComputerPlaysTest, InAMixedGameTheTimerPlaysOnlyTheComputersTurns)
{
    // Only player 2 is the computer, so the pause button stays hidden and ticks during player 1's
    // turn leave the state as it was.
    startWith(2, {false, true, false, false});
    EXPECT_FALSE(pauseButton().Visible());
    for (int i = 0; i < 3; ++i)
        tick();
    EXPECT_EQ(state(), QStringLiteral("«0»«1»"));

    playTurn({{1, 2, 3, 4, 5}, kSmallStraight});
    ASSERT_EQ(player(), 2);
    // The first tick rolls once and decides on that very roll: a large straight goes in at once.
    scriptFaces({2, 3, 4, 5, 6});
    // One tick rolls and decides on that roll: 2-3-4-5-6 goes into large straight as 20 and the
    // turn passes back, so the next tick falls on player 1's turn and does nothing.
    tick();
    EXPECT_EQ(cell(kLargeStraight, 2), QStringLiteral("20"));
    EXPECT_EQ(state(), QStringLiteral("«0»«1»"));
    tick();
    EXPECT_EQ(state(), QStringLiteral("«0»«1»"));
}

TEST_F(ComputerPlaysTest, TheComputerKeepsItsFacesAndPlacesByTheThirdRoll)
{
    startWith(1, {true, false, false, false});
    scriptFaces({5, 5, 1, 5, 2});
    tick();
    EXPECT_EQ(throws(), 1);
    // Three fives from 5-5-1-5-2: dice 0, 1 and 3 are held, and dice 2 and 4 are left free.
    EXPECT_EQ(hold(0), (HoldView{true, true, QStringLiteral("Hold"), QStringLiteral("Hold"), false}));
    for (const int die : {2, 4})
        EXPECT_FALSE(dice().Lukko[die]->Value()) << die;
    EXPECT_TRUE(dice().Lukko[3]->Value());

    // Only two faces are scripted because only the two free dice roll again, giving 5-5-3-5-4.
    scriptFaces({3, 4});
    tick();
    EXPECT_EQ(throws(), 2);
    EXPECT_EQ(faces(), (std::array<int, 5>{5, 5, 3, 5, 4}));

    // The third roll turns dice 2 and 4 into 5 and 1, giving four fives, which are written as 20;
    // after that, every hold is released.
    scriptFaces({5, 1});
    tick();
    EXPECT_EQ(cell(kOnes + 4, 1), QStringLiteral("20"));
    EXPECT_EQ(state(), QStringLiteral("«0»«1»"));
    for (int die = 0; die < 5; ++die)
        EXPECT_FALSE(dice().Lukko[die]->Value()) << die;
}

TEST_F(ComputerPlaysTest, TheComputersTurnWaitsWhileAMessageBoxIsShown)
{
    startWith(2, {false, true, false, false});
    playTurn({{1, 2, 3, 4, 5}, kSmallStraight});
    scriptFaces({5, 5, 1, 5, 2});
    tick();
    ASSERT_EQ(state(), QStringLiteral("«1»«2»")) << "the computer holds its fives for the next roll";

    // The person double-clicks the bonus row during the computer's turn. The box waits for its
    // OK in an event loop of its own, where the one-second timer keeps coming.
    fw::testing::WhileMessageBoxShown([this](const QString&) {
        // These ticks come from the box's own event loop; the state checked after the box shows
        // that they did not move the computer's turn on.
        scriptFaces({3, 4, 5, 1});
        for (int i = 0; i < 3; ++i)
            tick();
    });
    // The bonus row takes no placement, so this raises the refusal box.
    place(kBonus);
    fw::testing::WhileMessageBoxShown({});
    EXPECT_EQ(messages(), QStringList{QStringLiteral("You cannot put it there, choose another place!")});
    EXPECT_EQ(state(), QStringLiteral("«1»«2»"));
    EXPECT_EQ(app().mikapalsta, 2);
    EXPECT_TRUE(card().BBpelaaja[1]->Value()) << "the computer's button marks the player whose turn it is";
    EXPECT_FALSE(card().BBpelaaja[0]->Value());

    // Once the box is gone the computer finishes its turn.
    tick();
    // The faces scripted inside the box are used only now: 3 and 4 on the second roll, then 5 and
    // 1 on the third, giving four fives for 20.
    tick();
    EXPECT_EQ(cell(kOnes + 4, 2), QStringLiteral("20"));
    EXPECT_EQ(state(), QStringLiteral("«0»«1»"));
    EXPECT_TRUE(card().BBpelaaja[0]->Value());
    EXPECT_FALSE(card().BBpelaaja[1]->Value());
}

TEST_F(ComputerPlaysTest, APersonsRollCountsAsOneOfTheComputersThree)
{
    startWith(1, {true, false, false, false});
    rollFaces({1, 2, 3, 5, 6});
    scriptFaces({1, 3, 4, 6, 6});
    tick();
    // The person's roll counts as the first of three, so this tick is the computer's second roll.
    EXPECT_EQ(throws(), 2);
    rollFaces({1, 3, 4, 4, 6});
    ASSERT_EQ(throws(), 3);
    tick(); // no fourth roll: the computer writes the third
    EXPECT_EQ(state(), QStringLiteral("«0»«1»"));
}

TEST_F(ComputerPlaysTest, PauseButtonOfAnAllComputerGame)
{
    startWith(3, {true, true, true, false});
    // Running: the button offers a pause, and the computer plays from the first tick.
    EXPECT_TRUE(pauseButton().Visible());
    EXPECT_TRUE(dice().autopeliOn);
    EXPECT_FALSE(dice().autopeliPause);
    tick();
    // A single tick either leaves thrown dice or, after a straight or similar placed at once, has
    // already moved on to the next player.
    EXPECT_TRUE(throws() > 0 || player() != 1) << "the first tick plays";

    pressPause();
    EXPECT_EQ(pauseButton().Icon(), painJatkaEn());
    EXPECT_TRUE(dice().autopeliPause);
    const QString paused = state();
    const Scoring::ColumnCells column1 = card().columnTexts(1);
    for (int i = 0; i < 5; ++i)
        tick();
    // Five ticks while paused change neither the state nor column 1.
    EXPECT_EQ(state(), paused);
    EXPECT_EQ(card().columnTexts(1), column1);

    pressPause();
    EXPECT_EQ(pauseButton().Icon(), painKeskeytaEn());
    EXPECT_FALSE(dice().autopeliPause);
    // Once resumed, up to three ticks are allowed for the state to leave the paused one.
    for (int i = 0; i < 3 && state() == paused; ++i)
        tick();
    EXPECT_NE(state(), paused);
}

TEST_F(ComputerPlaysTest, FourComputersStartHeldAndNeedTwoPresses)
{
    // With all four flags set, the game starts held even for two players: the first press only
    // turns the button to continue, and the second one starts play.
    startWith(2, {true, true, true, true});
    EXPECT_TRUE(pauseButton().Visible());
    EXPECT_TRUE(dice().autopeliOn);
    EXPECT_TRUE(dice().autopeliPause);
    tick();
    EXPECT_EQ(state(), QStringLiteral("«0»«1»"));

    pressPause();
    EXPECT_EQ(pauseButton().Icon(), painJatkaEn());
    tick();
    EXPECT_EQ(state(), QStringLiteral("«0»«1»"));

    pressPause();
    EXPECT_EQ(pauseButton().Icon(), painKeskeytaEn());
    tick();
    EXPECT_NE(state(), QStringLiteral("«0»«1»"));
}

TEST_F(ComputerPlaysTest, APersonInTheGameHidesTheButtonAndKeepsThePause)
{
    startWith(2, {true, true, false, false});
    pressPause();
    ASSERT_TRUE(dice().autopeliPause);
    // Making player 2 a person and rerunning the setup hides the button and turns the computer
    // game off, but the pause flag stays set.
    app().konepelaaja[1] = false;
    app().autopeliPaalle();
    EXPECT_FALSE(pauseButton().Visible());
    EXPECT_FALSE(dice().autopeliOn);
    EXPECT_TRUE(dice().autopeliPause);
    tick();
    EXPECT_EQ(state(), QStringLiteral("«0»«1»"));

    // Every player the computer again: back held, two presses to play.
    app().konepelaaja[1] = true;
    app().autopeliPaalle();
    EXPECT_TRUE(pauseButton().Visible());
    EXPECT_TRUE(dice().autopeliOn);
    EXPECT_TRUE(dice().autopeliPause);
    pressPause();
    pressPause();
    tick();
    EXPECT_NE(state(), QStringLiteral("«0»«1»"));
}

TEST_F(ComputerPlaysTest, ThePausePictureComesFromTheResourceFolderWhenItIsThere)
{
    QTemporaryDir resources;
    ASSERT_TRUE(resources.isValid());
    fw::testing::SetResourceFolder(resources.path());
    startWith(1, {true, false, false, false});
    // No file: the button keeps the picture its open handler gave it.
    EXPECT_EQ(pauseButton().Icon(), painKeskeytaEn());

    // The file is drawn at twice the button's size for sharp 2x screens: four stripes.
    QImage image(148, 52, QImage::Format_RGB32);
    const QColor stripes[] = {Qt::red, Qt::green, Qt::blue, Qt::yellow};
    for (int stripe = 0; stripe < 4; ++stripe)
        for (int x = 37 * stripe; x < 37 * (stripe + 1); ++x)
            for (int y = 0; y < 52; ++y)
                image.setPixelColor(x, y, stripes[stripe]);
    ASSERT_TRUE(image.save(QDir(resources.path()).filePath(QStringLiteral("painKeskeytaEn.bmp"))));
    // Rerunning the setup reads the picture file named after the pause picture from the resource
    // folder.
    app().autopeliPaalle();
    ASSERT_TRUE(pauseButton().Icon());
    EXPECT_NE(pauseButton().Icon(), painKeskeytaEn());

    // The whole picture fits the 74 x 26 button.
    const QImage shown = fw::testing::WidgetOf(pauseButton())->grab().toImage();
    // Samples at 5/74 and 68/74 of the width hit the first and last stripes only if the whole
    // picture is scaled into the button; cropping 74 pixels would show red and green only.
    EXPECT_EQ(shown.pixelColor(shown.width() * 5 / 74, shown.height() / 2), QColor(Qt::red));
    EXPECT_EQ(shown.pixelColor(shown.width() * 68 / 74, shown.height() / 2), QColor(Qt::yellow));
    // Clears the resource folder so that later tests load pictures without it.
    fw::testing::SetResourceFolder(QString());
}

TEST_F(ComputerPlaysTest, AfterGameOverTheTicksOnlyShowTheNewGameButton)
{
    startWith(1, {true, false, false, false});
    fillAllBut(1, kChance);
    for (int i = 0; i < 3; ++i)
        tick();
    ASSERT_EQ(throws(), GameStateText::kGameOver);
    const Scoring::ColumnCells finished = card().columnTexts(1);
    // Hiding the new-game button and setting the undo value first lets the check show that a tick
    // after game over brings the button back and zeroes that value, while the column stays as it
    // was.
    dice().BevelButton3->SetVisible(false);
    Module1::peruminen[0] = 1;
    tick();
    EXPECT_TRUE(dice().BevelButton3->Visible());
    EXPECT_EQ(Module1::peruminen[0], 0);
    EXPECT_EQ(card().columnTexts(1), finished);
}

TEST_F(ComputerPlaysTest, AComputerPlacementLeavesAnOpenHighScoreWindowOpen)
{
    startWith(1, {true, false, false, false});
    app().Choose(Menu::Item(QStringLiteral("Aputuloslista")));
    ASSERT_TRUE(tuloslistaikkuna::exists());
    tuloslistaikkuna& scores = tuloslistaikkuna::instance();
    // Activation arrives through the event queue, so the window is only active after the queue is
    // drained.
    settle();
    ASSERT_TRUE(scores.IsActive());
    scriptFaces({2, 3, 4, 5, 6});
    tick();
    ASSERT_EQ(cell(kLargeStraight, 1), QStringLiteral("20"));
    // After the computer's placement, the queue is drained again so that any change to the
    // window's visibility or activation has arrived before it is checked.
    settle();
    ASSERT_TRUE(tuloslistaikkuna::exists());
    EXPECT_TRUE(scores.Visible());
    EXPECT_TRUE(scores.IsActive());
}
