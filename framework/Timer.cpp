/*
 * Wraps a QTimer as a window control whose ticks call Fire, which runs Action. SetMode and
 * SetPeriod restart the countdown through arm while the timer is on. A process-wide manual flag
 * makes arm stop the QTimer instead, so only explicit Fire calls tick.
 */
#include "framework/Timer.h"

namespace {
bool& manualTimers()
{
    static bool manual = false;
    return manual;
}
} // namespace

namespace fw {

Timer::Timer(Window* owner, const QString& name, Accuracy accuracy)
    : Control(owner, name, -1, nullptr)
{
    SetAccuracy(accuracy);
    QObject::connect(&timer_, &QTimer::timeout, Context(), [this] { Fire(); });
}

Timer::Accuracy Timer::TimerAccuracy() const
{
    return timer_.timerType() == Qt::PreciseTimer ? Accuracy::Precise : Accuracy::Coarse;
}

void Timer::SetAccuracy(Accuracy accuracy)
{
    timer_.setTimerType(accuracy == Accuracy::Precise ? Qt::PreciseTimer : Qt::CoarseTimer);
}

void Timer::SetPeriod(int milliseconds)
{
    period_ = milliseconds;
    if (mode_ != Mode::Off)
        arm();
}

void Timer::SetMode(Mode mode)
{
    mode_ = mode;
    if (mode_ == Mode::Off)
        timer_.stop();
    else
        arm();
}

void Timer::arm()
{
    // Under manual timers a restart leaves nothing running, even a countdown that began before the
    // flag was set.
    if (testing::ManualTimers()) {
        timer_.stop();
        return;
    }
    timer_.setSingleShot(mode_ == Mode::Single);
    timer_.start(period_);
}

void Timer::Fire()
{
    if (mode_ == Mode::Off)
        return;
    // A single shot turns itself off before Action runs, so an Action that calls SetMode starts a
    // fresh countdown.
    if (mode_ == Mode::Single) {
        mode_ = Mode::Off;
        timer_.stop();
    }
    if (Action)
        Action(*this);
}

} // namespace fw

namespace fw::testing {
void SetManualTimers(bool manual)
{
    manualTimers() = manual;
}
bool ManualTimers()
{
    return manualTimers();
}
} // namespace fw::testing
