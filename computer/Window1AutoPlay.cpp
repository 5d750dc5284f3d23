/*
 * Drives automatic play. A timer plays the current player's turn when that player is a computer,
 * play is not paused and no message box is open. The pause button switches autopeliOn and
 * autopeliPause together and swaps its icon. App::autopeliPaalle calls offerPause or withdrawPause
 * to show or hide that button.
 */
#include "dice/Window1.h"

#include "app/App.h"
#include "app/Pictures.h"
#include "dice/GameStateText.h"
#include "framework/MessageBox.h"

#include <algorithm>

namespace {
fw::PicturePtr pausePicture()
{
    return UsesFinnishPictures() ? painKeskeytaFi() : painKeskeytaEn();
}

fw::PicturePtr continuePicture()
{
    return UsesFinnishPictures() ? painJatkaFi() : painJatkaEn();
}
} // namespace

void Window1::Timer1_Action(fw::Timer&)
{
    App& app = App::instance();
    const qint64 player = GameStateText::playerDigit(gameState());
    // playerDigit counts from 1 and konepelaaja from 0, so player 2 reads konepelaaja[1]; a digit
    // out of range counts as a person.
    const bool computerPlays = player >= 1 && player <= static_cast<qint64>(app.konepelaaja.size())
                               && app.konepelaaja[player - 1];
    // A message box runs its own event loop: a turn played meanwhile would pass the turn under
    // the handler that showed the box, which goes on with the player it started with.
    if (!computerPlays || autopeliPause || fw::MessageBoxShown())
        return;
    // The roll comes first, so sijoitaTaiArvo decides on the fresh dice.
    teearvonta();
    app.sijoitaTaiArvo();
}

void Window1::BevelButton2_Open(fw::BevelButton& button)
{
    button.SetIcon(pausePicture());
    const auto& computer = App::instance().konepelaaja;
    // When all players are computers, the game opens paused with the button shown. An empty
    // konepelaaja also passes this test.
    if (std::all_of(computer.begin(), computer.end(), [](bool flag) { return flag; })) {
        autopeliOn = true;
        autopeliPause = true;
        button.SetVisible(true);
    }
}

void Window1::BevelButton2_Action(fw::BevelButton& button)
{
    if (!autopeliOn) {
        autopeliOn = true;
        button.SetIcon(pausePicture());
        autopeliPause = false;
    } else {
        button.SetIcon(continuePicture());
        autopeliOn = false;
        autopeliPause = true;
    }
}

void Window1::offerPause(const fw::PicturePtr& picture)
{
    if (picture)
        BevelButton2->SetIcon(picture);
    autopeliOn = true;
    BevelButton2->SetVisible(true);
}

void Window1::withdrawPause()
{
    autopeliOn = false;
    BevelButton2->SetVisible(false);
}
