#include "app/App.h"

void App::lisaaTuloslistalle(const QString& finishedGame)
{
    // TODO(high scores): insert one entry per line of the finished game.
    (void)finishedGame;
}

bool App::_Aputuloslista_Action()
{
    // TODO(high scores): show the high-score window.
    return false;
}
