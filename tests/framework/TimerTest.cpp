/*
 * Tests Timer objects put on a HostWindow. SetUp turns manual timers on, so a timer runs only when
 * a test calls Fire. TearDown destroys every window and then turns manual timers off. make gives a
 * zero-period timer whose Action counts its runs in the fixture's runs field. The tests cover
 * firing by mode, a single shot being off while its action runs, real firing from the event queue,
 * and the default accuracy.
 */
#include "support/HostWindow.h"

#include "framework/Timer.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

using namespace fw;
using fwtest::HostWindow;

namespace {

// A zero period makes a running timer due at the next pass of the event queue, so a test can
// see whether it runs by itself without waiting.
void drainEvents()
{
    // Several passes give a repeating zero-period timer more than one chance to fire.
    for (int pass = 0; pass < 5; ++pass)
        QCoreApplication::processEvents();
}

class Timers : public ::testing::Test {
protected:
    void SetUp() override { fw::testing::SetManualTimers(true); }
    void TearDown() override
    {
        fw::testing::DestroyAllWindows();
        fw::testing::SetManualTimers(false);
    }

    Timer& make()
    {
        Timer& timer = HostWindow::Create()->PutTimer("spin");
        timer.SetPeriod(0);
        // The action captures this, so every timer made in one test adds to the same runs counter.
        // Tests reset it to 0 before counting again.
        timer.Action = [this](Timer&) { ++runs; };
        return timer;
    }

    int runs = 0;
};

TEST_F(Timers, ManualTimersNeverRunByThemselves)
{
    Timer& timer = make();
    for (const Timer::Mode mode : {Timer::Mode::Single, Timer::Mode::Multiple}) {
        timer.SetMode(mode);
        drainEvents();
    }
    EXPECT_EQ(runs, 0);
}

TEST_F(Timers, FiringFollowsTheMode)
{
    // Each timer is fired twice. Off runs nothing, Single runs once and turns itself Off, and
    // Multiple runs both times and stays Multiple.
    const struct { const char* name; Timer::Mode mode; int runsAfterTwoFires; Timer::Mode after; } cases[] = {
        {"off", Timer::Mode::Off, 0, Timer::Mode::Off},
        {"single", Timer::Mode::Single, 1, Timer::Mode::Off},
        {"multiple", Timer::Mode::Multiple, 2, Timer::Mode::Multiple},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        runs = 0;
        Timer& timer = make();
        timer.SetMode(c.mode);
        timer.Fire();
        timer.Fire();
        EXPECT_EQ(runs, c.runsAfterTwoFires);
        EXPECT_EQ(timer.RunMode(), c.after);
    }
}

TEST_F(Timers, ASingleShotIsOffWhileItsActionRunsSoTheActionCanArmItAgain)
{
    Timer& timer = make();
    // On its first run the action sets Single again. So the first Fire leaves the timer Single,
    // the second Fire makes runs 2 and leaves it Off, and the third Fire does nothing.
    timer.Action = [this](Timer& t) {
        EXPECT_EQ(t.RunMode(), Timer::Mode::Off);
        if (++runs == 1)
            t.SetMode(Timer::Mode::Single);
    };
    timer.SetMode(Timer::Mode::Single);
    timer.Fire();
    EXPECT_EQ(timer.RunMode(), Timer::Mode::Single);
    timer.Fire();
    timer.Fire();
    EXPECT_EQ(runs, 2);
    EXPECT_EQ(timer.RunMode(), Timer::Mode::Off);
}

TEST_F(Timers, RealTimersRunFromTheEventQueue)
{
    // Overrides the manual mode set in SetUp for this test only.
    fw::testing::SetManualTimers(false);
    Timer& single = make();
    single.SetMode(Timer::Mode::Single);
    drainEvents();
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(single.RunMode(), Timer::Mode::Off);

    runs = 0;
    Timer& repeating = make();
    repeating.SetMode(Timer::Mode::Multiple);
    drainEvents();
    // Only a lower bound is checked, because the number of times a repeating timer fires over the
    // passes is not fixed.
    EXPECT_GE(runs, 2);
    repeating.SetMode(Timer::Mode::Off);
    runs = 0;
    drainEvents();
    EXPECT_EQ(runs, 0);
}

TEST_F(Timers, AccuracyIsCoarseUnlessAskedFor)
{
    HostWindow* window = HostWindow::Create();
    // A timer put without an accuracy is Coarse.
    EXPECT_EQ(window->PutTimer("computer").TimerAccuracy(), Timer::Accuracy::Coarse);
    Timer& steps = window->PutTimer("steps", Timer::Accuracy::Precise);
    EXPECT_EQ(steps.TimerAccuracy(), Timer::Accuracy::Precise);
    steps.SetAccuracy(Timer::Accuracy::Coarse);
    EXPECT_EQ(steps.TimerAccuracy(), Timer::Accuracy::Coarse);
}

} // namespace
