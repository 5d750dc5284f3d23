// Plays all-computer games of four players headless at full speed through the real windows
// (timers fired by hand) and reports their speed and the computer's strength; then measures the
// CPU of one roll with its whole spin.
//
//   zorvo_computer_games [GAMES] [SEED] [ROLLS]      (defaults: 2000 games, seed 1, 200 rolls)
//   zorvo_computer_games --help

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
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <vector>

namespace {
const char* const kUsage =
    "usage: zorvo_computer_games [GAMES] [SEED] [ROLLS]\n"
    "Plays GAMES games of four computer players (default 2000) from the random SEED (default 1),\n"
    "then measures the CPU of ROLLS rolls with their spin (default 200); headless.\n";

/// A whole number of at least `least` from the command line, or nothing.
std::optional<unsigned long long> wholeArgument(const char* text, unsigned long long least)
{
    char* end = nullptr;
    errno = 0;
    const unsigned long long value = std::strtoull(text, &end, 10);
    if (end == text || *end != '\0' || errno != 0 || text[0] == '-' || value < least)
        return std::nullopt;
    return value;
}

/// The p-th percentile of sorted values by the nearest rank.
double percentile(const std::vector<double>& sorted, int p)
{
    const auto rank = static_cast<std::size_t>(std::ceil(p / 100.0 * static_cast<double>(sorted.size())));
    return sorted[std::max<std::size_t>(rank, 1) - 1];
}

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
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
            std::fputs(kUsage, stdout);
            return 0;
        }
    }
    const std::optional<unsigned long long> gamesArgument = argc > 1 ? wholeArgument(argv[1], 1) : 2000;
    const std::optional<unsigned long long> seedArgument = argc > 2 ? wholeArgument(argv[2], 0) : 1;
    const std::optional<unsigned long long> rollsArgument = argc > 3 ? wholeArgument(argv[3], 1) : 200;
    if (argc > 4 || !gamesArgument || !seedArgument || !rollsArgument || *gamesArgument > 10'000'000
        || *rollsArgument > 10'000'000) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    const int games = static_cast<int>(*gamesArgument);
    const quint64 seed = *seedArgument;
    const int rolls = static_cast<int>(*rollsArgument);

    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);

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
    std::vector<double> sorted = scores;
    std::sort(sorted.begin(), sorted.end());

    std::printf("games: %d of four computer players (seed %llu), %lld ticks, %.1f ticks per game\n", games,
                static_cast<unsigned long long>(seed), ticks, static_cast<double>(ticks) / games);
    std::printf("speed: %.0f games/s, %.2f ms CPU per game\n", games / seconds, cpu / games);
    std::printf("computer's final score: mean %.1f, standard deviation %.1f, range %.0f to %.0f\n", mean, spread,
                sorted.front(), sorted.back());
    std::printf("percentiles (nearest rank): p10 %.0f, p50 %.0f, p90 %.0f\n", percentile(sorted, 10),
                percentile(sorted, 50), percentile(sorted, 90));
    std::printf("bonus earned in %.1f %% of columns\n", 100.0 * bonuses / static_cast<double>(scores.size()));

    // One roll with its whole spin: eleven 150 ms steps, then the stop, each followed by the
    // paint it causes.
    Window1& dice = Window1::instance();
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
