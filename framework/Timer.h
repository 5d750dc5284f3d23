#pragma once

#include "framework/Control.h"

#include <QTimer>

#include <functional>

namespace fw {

/// A window's timer: its handler runs on the main thread between other events.
class Timer : public Control {
public:
    enum class Mode { Off, Single, Multiple };
    /// Coarse lets the system gather wake-ups (a tick may come up to 5 % late); precise keeps
    /// the period to the millisecond, for steps the user sees come at an even pace.
    enum class Accuracy { Coarse, Precise };

    Timer(Window* owner, const QString& name, Accuracy accuracy = Accuracy::Coarse);

    int Period() const { return period_; }
    void SetPeriod(int milliseconds);
    Mode RunMode() const { return mode_; }
    /// Off stops; Single and Multiple (re)start the countdown.
    void SetMode(Mode mode);

    Accuracy TimerAccuracy() const;
    /// Takes effect when the timer next starts (SetMode or SetPeriod while on).
    void SetAccuracy(Accuracy accuracy);

    /// One tick, as the framework delivers it: a single shot turns itself off first.
    void Fire();

    std::function<void(Timer&)> Action;

private:
    void arm();

    QTimer timer_;
    int period_ = 1000;
    Mode mode_ = Mode::Off;
};

} // namespace fw

namespace fw::testing {
/// With manual timers no timer ever runs by itself; tests call Timer::Fire.
void SetManualTimers(bool manual);
bool ManualTimers();
} // namespace fw::testing
