#include "app/App.h"

void App::luepreferenssit()
{
    // TODO(settings): read "ZorvonPrefTiedosto", or the older file through lueVanhatPreferenssit.
}

void App::lueVanhatPreferenssit()
{
    // TODO(settings): read the older settings file "ZorvonAsetusTiedosto".
}

void App::kirjoitaPreferenssit()
{
    // TODO(settings): write "ZorvonPrefTiedosto".
}
