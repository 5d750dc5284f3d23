#pragma once

#include "framework/BevelButton.h"
#include "framework/CheckBox.h"
#include "framework/Label.h"
#include "framework/PopupMenu.h"
#include "framework/TextArea.h"
#include "framework/Timer.h"
#include "framework/Window.h"

#include <array>
#include <vector>

/// The dice window, the program's main window: five dice with their holds, the roll, new-game
/// and pause buttons, the player count, the prompt and the hidden game-state text.
/// noppa = die, Lukko = lock (hold), Lukkoteksti = hold label, naytto = display (prompt),
/// pelaajaluku = number of players, pelaajamaaraotsi = player-count title.
class Window1 : public fw::SingleWindow<Window1> {
    Q_OBJECT
public:
    // Designed controls, in the order the window creates them.
    std::array<fw::BevelButton*, 5> noppa{};
    fw::BevelButton* BevelButton1 = nullptr;
    std::array<fw::CheckBox*, 5> Lukko{};
    fw::TextArea* status = nullptr;
    fw::PopupMenu* pelaajaluku = nullptr;
    std::array<fw::Label*, 2> pelaajamaaraotsi{};
    fw::Timer* Timer1 = nullptr;
    fw::BevelButton* BevelButton2 = nullptr;
    fw::BevelButton* BevelButton3 = nullptr;
    std::array<fw::Label*, 2> naytto{};
    std::array<fw::Label*, 10> Lukkoteksti{};
    fw::Timer* TimerNopanPyoritys = nullptr;
    fw::Timer* TimerNoppapyorityksenAjoittaja = nullptr;

    /// The window's fixed size.
    static constexpr int kWidth = 265;
    static constexpr int kHeight = 398;

    // Own properties.
    bool autopeliOn = false;
    bool autopeliPause = false;
    /// The six face pictures in face order, the same objects as App.noppaikonit.
    std::vector<fw::PicturePtr> Noppakuvat;

    /// One roll of the unheld dice (teearvonta = make a draw).
    void teearvonta();
    void TeeNoppakuvat();
    void arvonoppaHeti();
    void AlkuArvonta();

    void Event_Close() override;
    void Event_Open() override;
    void Event_Moved() override;

    // What the other windows and the computer player use of the dice window.
    /// The game-state text, "«throws»«player»".
    QString gameState() const;
    void setGameState(const QString& state);
    /// The chosen number of players.
    qint64 playerCount() const;
    /// Whether the current player has rolled in this turn: the holds are open.
    bool turnRolled() const;
    /// The face index (0 to 5) each die shows; -1 for a die without a face.
    std::array<int, 5> faceIndexes() const;
    bool held(int die) const;
    /// Holds or releases a die as its box does; the die's look stays as it is.
    void setHold(int die, bool hold);
    /// After a placement: every hold released and closed until the next roll.
    void closeHolds();
    /// Shows the pause button of a game the computer plays alone, with `picture` when there is one.
    void offerPause(const fw::PicturePtr& picture);
    /// Hides the pause button: a person takes part in the game.
    void withdrawPause();

protected:
    void Layout() override;
    void CreateControls() override;

private:
    void noppa_Action(fw::BevelButton& die);
    void BevelButton1_Action(fw::BevelButton& button);
    void BevelButton1_Open(fw::BevelButton& button);
    void Lukko_Action(fw::CheckBox& box);
    void status_TextChange(fw::TextArea& area);
    void pelaajaluku_Open(fw::PopupMenu& popup);
    void pelaajaluku_Change(fw::PopupMenu& popup);
    void pelaajamaaraotsi_Open(fw::Label& label);
    void Timer1_Action(fw::Timer& timer);
    void BevelButton2_Open(fw::BevelButton& button);
    void BevelButton2_Action(fw::BevelButton& button);
    void BevelButton3_Action(fw::BevelButton& button);
    void BevelButton3_Open(fw::BevelButton& button);
    void naytto_Open(fw::Label& label);
    void Lukkoteksti_Open(fw::Label& label);
    bool Lukkoteksti_MouseDown(fw::Label& label, int x, int y);
    void Lukkoteksti_MouseUp(fw::Label& label, int x, int y);
    void TimerNopanPyoritys_Action(fw::Timer& timer);
    void TimerNoppapyorityksenAjoittaja_Action(fw::Timer& timer);

    /// The text both prompt labels get, from the game-state text.
    void writePrompt(const QString& text);
    /// Sets the hold labels of die i from its box.
    void showHold(int i);
    /// One spin step's draws from Noppakuvat for the unheld dice.
    void spinStep();
};
