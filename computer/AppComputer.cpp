/*
 * Runs the computer's side of play on the score card. arvioipeli recounts the dice and shows the
 * hint for the column of the player in the game state; the two help actions either just show that
 * hint or also write the roll into the hinted row. sijoitaTaiArvo collects the dice window and
 * score card into a Situation, has ComputerPlayer::decide choose, and writes its holds before its
 * placement. autopeliPaalle shows the pause button only when every player is a computer.
 */
#include "app/App.h"

#include "app/Module1Texts.h"
#include "computer/ComputerPlayer.h"
#include "computer/Hint.h"
#include "dice/FaceCounts.h"
#include "dice/GameStateText.h"
#include "dice/Window1.h"
#include "framework/FolderItem.h"
#include "scorecard/tulos.h"

void App::arvioipeli()
{
    tulos& card = tulos::instance();
    Module1::laskenoppatulos();
    // The player digit from the game state picks the column whose cells the hint is judged
    // against.
    const qint64 player = GameStateText::playerDigit(Window1::instance().gameState());
    card.showHint(Hint::hintedRow(Module1::noppatulos, card.columnTexts(static_cast<int>(player))));
}

bool App::_Apuvihje_Action()
{
    arvioipeli();
    tulos::instance().sweepSelection(-1);
    return false;
}

bool App::_ApuSijoitaSuositellusti_Action()
{
    arvioipeli();
    tulos& card = tulos::instance();
    if (const std::optional<int> row = card.hintedRow()) {
        card.sijoitatulos(*row);
        // The person placed from whichever window was in front: the card takes the keyboard, so
        // that its shortcuts work at once, as after a double-click on it. The computer's own
        // placements only focus the card inside it and never take the front.
        if (IsActive())
            card.BringToFront();
    }
    return true;
}

bool App::sijoitaTaiArvo()
{
    Window1& dice = Window1::instance();
    tulos& card = tulos::instance();
    ComputerPlayer::Situation situation;
    // The throw count is read before arvioipeli, and the Situation then takes the counts and hint
    // that arvioipeli has just refreshed.
    situation.throwCount = GameStateText::throwCount(dice.gameState());
    // The decision is made on mikapalsta's column, while arvioipeli shows its hint for the player
    // digit's column.
    const qint64 column = mikapalsta;
    arvioipeli();
    situation.counts = Module1::noppatulos;
    situation.cells = card.columnTexts(static_cast<int>(column));
    situation.hint = card.hintedRow();
    situation.faces = dice.faceIndexes();
    for (int die = 0; die < ComputerPlayer::kDice; ++die)
        situation.holds[die] = dice.held(die);

    const ComputerPlayer::Move move = ComputerPlayer::decide(situation);
    // The holds are set before any placement.
    if (move.holds)
        for (int die = 0; die < ComputerPlayer::kDice; ++die)
            dice.setHold(die, (*move.holds)[die]);
    if (move.placeRow)
        card.sijoitatulos(*move.placeRow);
    return move.applied;
}

void App::autopeliPaalle()
{
    Window1& dice = Window1::instance();
    const qint64 last = dice.playerCount() - 1;
    bool everyPlayerComputer = true;
    // A player index with no konepelaaja entry counts as a person.
    for (qint64 i = 0; i <= last && everyPlayerComputer; ++i)
        everyPlayerComputer = i < static_cast<qint64>(konepelaaja.size()) && konepelaaja[i];
    if (!everyPlayerComputer) {
        dice.withdrawPause();
        return;
    }
    fw::PicturePtr picture;
    // With no resource folder or file, the picture stays null and offerPause keeps the button's
    // current icon.
    if (const std::optional<fw::FolderItem> folder = fw::FolderItem::ResourceFolder())
        if (const std::optional<fw::FolderItem> file = folder->Child(Module1::kpainKeskeyta()); file && file->Exists())
            picture = fw::Picture::FromFile(file->NativePath());
    dice.offerPause(picture);
}
