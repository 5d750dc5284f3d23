/*
 * Tests the roll button and the two timers that animate a roll. A press draws new faces for unheld
 * dice at once, raises the throw count in the state text, enables the Lukko boxes, and starts
 * TimerNopanPyoritys repeating and TimerNoppapyorityksenAjoittaja once; each spin tick redraws the
 * unheld dice until the stop timer fires and both timers are off. The tests fire the timers by
 * hand and script the random draws, which queue up and are used only by draws that really happen.
 * After the third throw, or once the game has ended, a press draws nothing.
 */
#include "dice/GameFixture.h"

#include "dice/UndoStore.h"
#include "framework/Label.h"
#include "framework/TestingWidgets.h"

#include <QTest>

namespace {
using Mode = fw::Timer::Mode;
using Faces = std::array<int, 5>;
} // namespace

class RollTest : public GameFixture {
protected:
    // The helpers read and fire the timers directly, so no real time passes in these tests.
    Mode spin() { return dice().TimerNopanPyoritys->RunMode(); }
    Mode spinEnd() { return dice().TimerNoppapyorityksenAjoittaja->RunMode(); }
    void fireSpin() { dice().TimerNopanPyoritys->Fire(); }
    void fireSpinEnd() { dice().TimerNoppapyorityksenAjoittaja->Fire(); }
};

TEST_F(RollTest, NothingSpinsBeforeTheFirstRoll)
{
    StartProgram();
    const Faces first = faces();
    // Both timers are off before any roll, and firing them by hand changes no die.
    EXPECT_EQ(spin(), Mode::Off);
    EXPECT_EQ(spinEnd(), Mode::Off);
    scriptFaces({6, 6, 6, 6, 6});
    fireSpin();
    fireSpinEnd();
    EXPECT_EQ(faces(), first);
}

TEST_F(RollTest, FirstRollDrawsEveryDieEnablesTheHoldsAndStartsTheSpin)
{
    StartProgram();
    choosePlayers(3);
    // Three players in play; the state is set to zero throws with player 2 to move.
    dice().status->SetText(QStringLiteral("«0»«2»"));

    rollFaces({3, 1, 4, 1, 5});

    EXPECT_EQ(faces(), (Faces{3, 1, 4, 1, 5}));
    EXPECT_EQ(state(), QStringLiteral("«1»«2»"));
    // The prompt names the player from the state text and announces the next throw.
    EXPECT_EQ(prompt(), QStringLiteral("Player 2   —   Choose which you hold.\rSecond roll."));
    for (const fw::CheckBox* box : dice().Lukko) {
        EXPECT_TRUE(box->Enabled());
        EXPECT_FALSE(box->Value());
    }
    // The spin repeats and the stop fires once.
    EXPECT_EQ(spin(), Mode::Multiple);
    EXPECT_EQ(spinEnd(), Mode::Single);
}

TEST_F(RollTest, ThrowCountRisesToThreeAndThenTheRollChangesNothing)
{
    StartProgram();
    const struct {
        Faces values;
        const char* state;
        const char* prompt;
    } rolls[] = {
        {{1, 2, 3, 4, 5}, "«1»«1»", "Player 1   —   Choose which you hold.\rSecond roll."},
        {{2, 3, 4, 5, 6}, "«2»«1»", "Player 1   —   Choose which you hold.\rThird roll."},
        {{6, 5, 4, 3, 2}, "«3»«1»", "Player 1   —   Choose the play"},
    };
    for (const auto& r : rolls) {
        SCOPED_TRACE(r.state);
        rollFaces(r.values);
        EXPECT_EQ(faces(), r.values);
        EXPECT_EQ(state(), QString::fromUtf8(r.state));
        EXPECT_EQ(prompt(), QString::fromUtf8(r.prompt));
    }

    // A fourth press: no draw, no change of a die, a timer or the text.
    fireSpinEnd();
    ASSERT_EQ(spin(), Mode::Off);
    rollFaces({1, 1, 1, 1, 1});
    EXPECT_EQ(faces(), (Faces{6, 5, 4, 3, 2}));
    EXPECT_EQ(state(), QStringLiteral("«3»«1»"));
    EXPECT_EQ(spin(), Mode::Off);
    EXPECT_EQ(spinEnd(), Mode::Off);
    // The scripted draws are still waiting: the next spin step takes them.
    dice().TimerNopanPyoritys->SetMode(Mode::Multiple);
    fireSpin();
    EXPECT_EQ(faces(), (Faces{1, 1, 1, 1, 1}));
}

TEST_F(RollTest, RollAtTheLastThrowStillDropsTheUndoSnapshotAndTheHint)
{
    StartProgram();
    for (int i = 0; i < 3; ++i)
        rollFaces({2, 2, 2, 2, 2});
    place(6); // refused, but a snapshot is taken
    ASSERT_EQ(Module1::peruminen[0], 1);
    card().varitettavatpohjat[4] = true;
    card().varitettavatpohjat[17] = true;

    // The throw count is already three, so nothing is drawn, yet the press still drops the
    // snapshot and clears the hint on row 4.
    pressRoll();

    EXPECT_EQ(Module1::peruminen[0], 0);
    EXPECT_FALSE(card().varitettavatpohjat[4]);
    EXPECT_TRUE(card().varitettavatpohjat[17]); // the grand-total row is never hinted or cleared
    EXPECT_EQ(state(), QStringLiteral("«3»«1»"));
}

TEST_F(RollTest, HeldDiceAreNotDrawnForAndKeepTheirFacesThroughTheSpin)
{
    StartProgram();
    rollFaces({1, 2, 3, 4, 5});
    QTest::mouseClick(fw::testing::ButtonOf(*dice().noppa[0]), Qt::LeftButton);
    QTest::mouseClick(fw::testing::ButtonOf(*dice().noppa[2]), Qt::LeftButton);

    // Only unheld dice draw, in die order, so three scripted values fill dice 1, 3 and 4 while
    // dice 0 and 2 keep 1 and 3.
    rollFaces({6, 6, 6}); // three draws, for dice 1, 3 and 4
    EXPECT_EQ(faces(), (Faces{1, 6, 3, 6, 6}));

    scriptFaces({4, 4, 4});
    fireSpin();
    EXPECT_EQ(faces(), (Faces{1, 4, 3, 4, 4}));
    fireSpinEnd();
    EXPECT_EQ(spin(), Mode::Off);
    scriptFaces({5, 5, 5});
    fireSpin(); // the spin is over: a late tick changes nothing
    EXPECT_EQ(faces(), (Faces{1, 4, 3, 4, 4}));
}

TEST_F(RollTest, WhenTheSpinEndsTheDiceKeepTheFacesOfTheLastSpinStep)
{
    StartProgram();
    rollFaces({1, 1, 1, 1, 1});
    for (int step = 0; step < 11; ++step) {
        // The first die cycles 1..6; step 10 gives 10 % 6 + 1 = 5, the face left after the last of
        // the eleven steps.
        scriptFaces({1 + step % 6, 2, 3, 4, 5});
        fireSpin();
    }
    const Faces last = faces();
    // Eleven ticks fit before the stop: 11 × 150 = 1650 ms, under 1700 ms.
    EXPECT_EQ(last, (Faces{5, 2, 3, 4, 5}));
    fireSpinEnd();
    EXPECT_EQ(faces(), last);
    EXPECT_EQ(spin(), Mode::Off);
    EXPECT_EQ(spinEnd(), Mode::Off);
}

TEST_F(RollTest, ASecondRollDuringTheSpinRollsAtOnceAndArmsBothTimersAgain)
{
    StartProgram();
    rollFaces({1, 1, 1, 1, 1});
    scriptFaces({2, 2, 2, 2, 2});
    fireSpin();
    // A second press during the spin draws at once, raises the count to 2 and starts both timers
    // again.
    rollFaces({3, 3, 3, 3, 3});
    EXPECT_EQ(faces(), (Faces{3, 3, 3, 3, 3}));
    EXPECT_EQ(state(), QStringLiteral("«2»«1»"));
    EXPECT_EQ(spin(), Mode::Multiple);
    EXPECT_EQ(spinEnd(), Mode::Single);
}

TEST_F(RollTest, AHeldBoxProtectsItsDieAlsoWhileDisabled)
{
    StartProgram();
    const Faces before = faces();
    // A press and release on a hold label holds die 2 before the turn's first roll.
    QTest::mousePress(fw::testing::WidgetOf(*dice().Lukkoteksti[2]), Qt::LeftButton);
    QTest::mouseRelease(fw::testing::WidgetOf(*dice().Lukkoteksti[2]), Qt::LeftButton);
    ASSERT_TRUE(dice().Lukko[2]->Value());
    ASSERT_FALSE(dice().Lukko[2]->Enabled());

    rollFaces({6, 6, 6, 6});

    // Four draws for the four unheld dice; die 2 keeps the face it had at opening.
    EXPECT_EQ(faces(), (Faces{6, 6, before[2], 6, 6}));
    for (const fw::CheckBox* box : dice().Lukko)
        EXPECT_TRUE(box->Enabled());
    EXPECT_TRUE(dice().Lukko[2]->Value());
}

TEST_F(RollTest, OnlyTheFirstBoxTellsWhetherTheTurnHasBeenRolled)
{
    StartProgram();
    rollFaces({1, 2, 3, 4, 5});
    // After a roll only box 0 is checked to tell whether the turn has been rolled, so a disabled
    // box 3 is not enabled again by the next roll.
    dice().Lukko[3]->SetEnabled(false);
    rollFaces({1, 2, 3, 4, 5});
    EXPECT_FALSE(dice().Lukko[3]->Enabled());
    EXPECT_TRUE(dice().Lukko[4]->Enabled());
}

TEST_F(RollTest, RollAfterGameOverOnlyShowsTheNewGameButton)
{
    StartProgram();
    // A throw count of 4 marks a finished game.
    dice().status->SetText(QStringLiteral("«4»«1»"));
    const Faces before = faces();
    ASSERT_FALSE(dice().BevelButton3->Visible());

    rollFaces({6, 6, 6, 6, 6});

    EXPECT_TRUE(dice().BevelButton3->Visible());
    EXPECT_EQ(faces(), before);
    EXPECT_EQ(state(), QStringLiteral("«4»«1»"));
    EXPECT_EQ(spin(), Mode::Off);
    for (const fw::CheckBox* box : dice().Lukko)
        EXPECT_FALSE(box->Enabled());
}

TEST_F(RollTest, FirstFacesAreOneSpinStepOfDraws)
{
    // Draws scripted before start-up give the first faces, five draws for one step, without
    // starting the spin.
    scriptFaces({2, 4, 6, 1, 3});
    StartProgram();
    EXPECT_EQ(faces(), (Faces{2, 4, 6, 1, 3}));
    EXPECT_EQ(spin(), Mode::Off);
}
