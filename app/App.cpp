#include "app/App.h"

#include "app/Pictures.h"
#include "dice/Window1.h"
#include "framework/SystemInfo.h"
#include "scorecard/tulos.h"
#include "ui/Window2.h"

App::App() = default;

App::~App() = default;

App& App::instance()
{
    App* app = qobject_cast<App*>(fw::Application::Current());
    Q_ASSERT(app);
    return *app;
}

bool App::exists()
{
    return qobject_cast<App*>(fw::Application::Current()) != nullptr;
}

void App::Event_Close()
{
    kirjoitaPreferenssit();
}

void App::Event_CommitData()
{
    // The session may end without a quit: what the players did so far is kept now.
    kirjoitaPreferenssitHiljaa();
}

void App::Event_Open()
{
    luepreferenssit();
    noppaikonit = {nop1a(), nop2a(), nop3a(), nop4a(), nop5a(), nop6a()};
    Randomizer = std::make_unique<fw::Random>();
}

void App::Event_Deactivate()
{
    if (tulos::exists())
        tulos::instance().Hide();
}

void App::Event_Activate()
{
    // A message box at start (an unreadable settings file, a copy already running) activates
    // the program before the game has a window: the card comes only with the dice window.
    if (!Window1::exists())
        return;
    tulos::instance().Show();
    if (ikkuna2OnAuki)
        Window2::instance().ShowInFront();
}

fw::Window* App::MainWindow()
{
    if (ikkuna2OnAuki && Window2::exists())
        return &Window2::instance();
    if (Window1::exists())
        return &Window1::instance();
    return nullptr;
}

bool App::IsMacOSX() const
{
    const std::optional<qint64> version = fw::SystemVersion();
    return version.value_or(0) >= 0x1000;
}
