// Plays all-computer games of four players headless at full speed through the real windows
// (timers fired by hand) and reports their speed and the computer's strength; then measures the
// CPU of one roll with its whole spin.
//
//   zorvo_computer_games [GAMES] [SEED] [ROLLS]      (defaults: 2000 games, seed 1, 200 rolls)

#include "Measure.h"

#include "app/App.h"
#include "app/Startup.h"
#include "dice/GameStateText.h"
#include "dice/Window1.h"
#include "framework/FolderItem.h"
#include "framework/Localization.h"
#include "framework/MessageBox.h"
#include "framework/PushButton.h"
#include "framework/Random.h"
#include "framework/TestingWidgets.h"
#include "framework/TextUtil.h"
#include "framework/Timer.h"
#include "scorecard/tulos.h"
#include "storage/SettingsText.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

namespace {
void startProgram(const QString& prefs)
{
    SettingsValues values;
    values.pelaajaluku = 4;
    values.konepelaaja = {true, true, true, true};
    QFile file(QDir(prefs).filePath(QStringLiteral("ZorvonPrefTiedosto")));
    if (file.open(QIODevice::WriteOnly))
        file.write(BuildSettingsText(values).toUtf8());
    file.close();
    _EarlyStartup();
    App::instance().Event_Open();
    _LateStartup();
    // Four computers start held: one press turns the button to continue, the next plays.
    Window1& dice = Window1::instance();
    fw::testing::ButtonOf(*dice.BevelButton2)->click();
    fw::testing::ButtonOf(*dice.BevelButton2)->click();
}

/// One game to its end; returns the ticks it took.
int playGame()
{
    Window1& dice = Window1::instance();
    int ticks = 0;
    while (GameStateText::throwCount(dice.gameState()) != GameStateText::kGameOver && ticks < 1000) {
        dice.Timer1->Fire();
        QCoreApplication::processEvents(); // each tick is an event of its own, painted after it
        ++ticks;
    }
    return ticks;
}
} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    const int games = argc > 1 ? std::max(1, atoi(argv[1])) : 2000;
    const quint64 seed = argc > 2 ? std::strtoull(argv[2], nullptr, 10) : 1;

    QTemporaryDir prefs;
    fw::testing::SetManualTimers(true);
    fw::testing::RecordMessageBoxes();
    fw::testing::SetPreferencesFolder(prefs.path());
    fw::testing::SetUserLanguage(QStringLiteral("en"));
    fw::testing::SeedRandom(seed);
    startProgram(prefs.path());
    QCoreApplication::processEvents();

    tulos& card = tulos::instance();
    std::vector<double> scores;
    int bonuses = 0;
    long long ticks = 0;
    QElapsedTimer wall;
    wall.start();
    const double cpuStart = bench::cpuMilliseconds();
    for (int game = 0; game < games; ++game) {
        ticks += playGame();
        for (int player = 1; player <= 4; ++player) {
            scores.push_back(static_cast<double>(fw::ValInt(card.grandTotal(player))));
            if (fw::ValInt(card.columnTexts(player)[CardRows::kBonus]) > 0)
                ++bonuses;
        }
        App::instance()._FileNew_Action();
        App::instance().tuloslista.clear();
        QCoreApplication::processEvents(); // the paints a running program would make
    }
    const double cpu = bench::cpuMilliseconds() - cpuStart;
    const double seconds = static_cast<double>(wall.nsecsElapsed()) / 1e9;

    double sum = 0;
    for (const double s : scores)
        sum += s;
    const double mean = sum / static_cast<double>(scores.size());
    double squares = 0;
    for (const double s : scores)
        squares += (s - mean) * (s - mean);
    const double spread = std::sqrt(squares / static_cast<double>(scores.size()));
    const auto [low, high] = std::minmax_element(scores.begin(), scores.end());

    std::printf("games: %d of four computer players (seed %llu), %lld ticks, %.1f ticks per game\n", games,
                static_cast<unsigned long long>(seed), ticks, static_cast<double>(ticks) / games);
    std::printf("speed: %.0f games/s, %.2f ms CPU per game\n", games / seconds, cpu / games);
    std::printf("computer's final score: mean %.1f, standard deviation %.1f, range %.0f to %.0f\n", mean, spread,
                *low, *high);
    std::printf("bonus earned in %.1f %% of columns\n", 100.0 * bonuses / static_cast<double>(scores.size()));

    // One roll with its whole spin: eleven 150 ms steps, then the stop, each followed by the
    // paint it causes.
    Window1& dice = Window1::instance();
    const int rolls = argc > 3 ? std::max(1, atoi(argv[3])) : 200;
    const double rollStart = bench::cpuMilliseconds();
    for (int roll = 0; roll < rolls; ++roll) {
        App::instance()._FileNew_Action();
        dice.teearvonta();
        QCoreApplication::processEvents();
        for (int step = 0; step < 11; ++step) {
            dice.TimerNopanPyoritys->Fire();
            QCoreApplication::processEvents();
        }
        dice.TimerNoppapyorityksenAjoittaja->Fire();
        QCoreApplication::processEvents();
    }
    std::printf("roll with its spin: %.2f ms CPU (offscreen painting)\n", (bench::cpuMilliseconds() - rollStart) / rolls);
    return 0;
}
