/*
 * Adds a finished game to the high-score list, stamped with the current short date and time, and
 * shows the list window in front.
 */
#include "app/App.h"

#include "framework/Clock.h"
#include "storage/HighScoreList.h"
#include "storage/tuloslistaikkuna.h"

void App::lisaaTuloslistalle(const QString& finishedGame)
{
    const QDateTime now = fw::Now();
    InsertFinishedGame(tuloslista, finishedGame, fw::ShortDate(now) + QLatin1Char(' ') + fw::ShortTime(now));
}

bool App::_Aputuloslista_Action()
{
    tuloslistaikkuna& window = tuloslistaikkuna::instance();
    window.Show();
    window.BringToFront();
    return false;
}
