// CPU cost of one roll with its whole spin, in the real program on whatever platform it is
// started on (bench/roll_cpu.sh starts it on Xvfb through xcb, so the frames really reach an X
// server). It plays through the roll button: three rolls, a placement, three rolls, ...; each
// measured roll is the process's CPU time (every thread) from the click until 1900 ms later,
// when the 1700 ms spin has long stopped. Output: one line per figure, min, median and max.
#include "Measure.h"

#include "app/App.h"
#include "app/Startup.h"
#include "dice/Window1.h"
#include "framework/BevelButtonWidget.h"
#include "framework/FolderItem.h"
#include "framework/MessageBox.h"
#include "framework/TestingWidgets.h"
#include "scorecard/tulos.h"

#include <QApplication>
#include <QEvent>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

using bench::cpuMilliseconds;
using bench::report;
using bench::runEventsFor;

/// Counts the paints a widget gets.
class PaintCounter : public QObject {
public:
    int paints = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

int main(int argc, char** argv)
{
    const int rolls = argc > 1 ? std::max(1, std::atoi(argv[1])) : 15;

    // As the program's own start-up sets them.
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
    QApplication runtime(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Zorvo"));

    // The player's own settings are neither read nor written.
    QTemporaryDir preferences;
    fw::testing::SetPreferencesFolder(preferences.path());
    fw::testing::RecordMessageBoxes();

    _EarlyStartup();
    App::instance().Event_Open();
    _LateStartup();
    Window1& dice = Window1::instance();
    runEventsFor(1000); // both windows mapped and painted

    int steps = 0;
    const auto spin = dice.TimerNopanPyoritys->Action;
    dice.TimerNopanPyoritys->Action = [&steps, spin](fw::Timer& timer) {
        ++steps;
        spin(timer);
    };
    PaintCounter counter;
    fw::testing::WidgetOf(*dice.noppa[0])->installEventFilter(&counter);

    // The floor: the same time with no roll (the one-second timer of the computer's turn ticks).
    std::vector<double> idle;
    for (int window = 0; window < 3; ++window) {
        const double before = cpuMilliseconds();
        runEventsFor(1900);
        idle.push_back(cpuMilliseconds() - before);
    }

    // Rows a player may fill in turn order; two players share each row in turn.
    const int rows[] = {0, 1, 2, 3, 4, 5, 8, 9, 10, 11, 12, 13, 14, 15, 16};
    int turn = 0;
    std::vector<double> cpu, click, spinSteps, paints;
    int shortSpins = 0;
    // Roll 0 is the warm-up: the faces are parsed when they are first drawn.
    for (int roll = 0; roll <= rolls; ++roll) {
        if (roll > 0 && roll % 3 == 0) {
            tulos::instance().sijoitatulos(rows[(turn / 2) % 15]);
            ++turn;
            runEventsFor(300);
        }
        steps = 0;
        counter.paints = 0;
        const double before = cpuMilliseconds();
        fw::testing::ButtonOf(*dice.BevelButton1)->click();
        const double clicked = cpuMilliseconds();
        runEventsFor(1900);
        const double used = cpuMilliseconds() - before;
        if (roll == 0)
            continue;
        cpu.push_back(used);
        click.push_back(clicked - before);
        spinSteps.push_back(steps);
        shortSpins += steps < 11;
        paints.push_back(counter.paints);
    }

    std::printf("# roll CPU on %s, %d rolls after one warm-up roll\n",
                qPrintable(QGuiApplication::platformName()), rolls);
    report("roll_cpu_ms", cpu, "process CPU time, click to 1900 ms after");
    report("idle_cpu_ms", idle, "the same 1900 ms without a roll");
    report("click_cpu_ms", click, "of which the click's own handling: draw, texts, score card");
    report("spin_steps", spinSteps, "150 ms spin steps before the 1700 ms stop (11 due)");
    std::printf("%-16s %d of %d  # rolls that lost a spin step\n", "short_spins", shortSpins, rolls);
    report("die_paints", paints, "paints of the first die per roll");
    fw::testing::WidgetOf(*dice.noppa[0])->removeEventFilter(&counter);
    return 0;
}
