#pragma once

#include "framework/Application.h"
#include "framework/Picture.h"
#include "framework/Random.h"
#include "scorecard/CardRows.h"

#include <QString>
#include <QStringList>

#include <array>
#include <memory>

/// The application object: the game's shared values that no control holds, the settings,
/// and the application's events and menu commands.
class App : public fw::Application {
    Q_OBJECT
public:
    App();
    ~App() override;

    /// The one application object; exists from early start-up to the end of the process.
    static App& instance();
    static bool exists();

    // Properties. Finnish names gloss: mika palsta = which column, tuloslista = score list,
    // pelaajanimet = player names, pelaajaluku = number of players, konepelaaja = computer player,
    // pikalukot = quick locks (hold shortcuts), noppaikonit = die icons.
    qint64 mikapalsta = 0;
    QStringList tuloslista;
    std::array<QString, CardRows::kPlayerColumns> pelaajanimet;
    qint64 pelaajaluku = 0;
    bool ikkuna2OnAuki = false;
    std::array<fw::PicturePtr, 6> noppaikonit;
    std::array<bool, CardRows::kPlayerColumns> konepelaaja{};
    bool pikalukot = false;
    qint64 dorviW1top = 0;
    qint64 dorviW1left = 0;
    qint64 tulosTop = 0;
    qint64 tulosLeft = 0;
    std::unique_ptr<fw::Random> Randomizer;

    // Application events.
    void Event_Close() override;
    void Event_Open() override;
    void Event_Deactivate() override;
    void Event_Activate() override;
    void Event_EnableMenuItems() override;
    void Event_CommitData() override;
    /// The dice window, or the rename dialog while it stands in for it.
    fw::Window* MainWindow() override;

    // Menu commands; each returns whether it handled the command.
    bool _AppleAbout_Action();
    bool _ApuLocks_Action();
    bool _HelpMenuZorvonOhjeet_Action();
    bool _FileNew_Action();
    bool _EditUndo_Action();
    bool _Aputuloslista_Action();

    /// New game: empty score card, first player's first roll, holds cleared.
    void tyhjennatuloskentat();
    /// Enters a finished game ("total TAB name CR" per player) into the high-score list.
    void lisaaTuloslistalle(const QString& finishedGame);
    void kirjoitaPreferenssit();
    /// Hiljaa: quietly. Writes the settings as kirjoitaPreferenssit does but shows no message:
    /// a failure goes to the log and is told by the write at quit.
    void kirjoitaPreferenssitHiljaa();
    void luepreferenssit();
    void lueVanhatPreferenssit();
    /// The settings file's name in the preferences folder; its lock and the copies set aside
    /// are named after it.
    static QString settingsFileName();
    // The computer player and hints (arvioi peli = judge the game, sijoita tai arvo = place or
    // roll, autopeli päälle = auto-play on, vihje = hint, sijoita suositellusti = place as hinted).
    /// Flags the hinted row of the current roll in the current column and shows it.
    void arvioipeli();
    /// The computer's move after its roll: a placement, new holds, or nothing (false).
    bool sijoitaTaiArvo();
    /// Offers the pause button exactly while every player of the game is the computer.
    void autopeliPaalle();
    bool _Apuvihje_Action();
    bool _ApuSijoitaSuositellusti_Action();

    /// The system-version test: a modern system, which shows bold labels.
    bool IsMacOSX() const;
    void Constructor() {}

private:
    /// This copy has read the settings (its open event ran). Only then does it write them: a
    /// later start that ends before reading (another copy holds the settings) leaves the file
    /// alone, whatever ends it.
    bool settingsRead_ = false;
};
