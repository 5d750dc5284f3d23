/*
 * Reacts to every change of the hidden game-state text. At game over it builds the result
 * announcement, files the game and drops the undo snapshot. It then follows the current player
 * into app.mikapalsta, redrawing the card when the player changes, and writes the prompt to both
 * layered labels.
 */
#include "dice/Window1.h"

#include "app/App.h"
#include "app/Module1Texts.h"
#include "dice/GameStateText.h"
#include "dice/ResultAnnouncement.h"
#include "dice/TurnPrompt.h"
#include "dice/UndoStore.h"
#include "framework/TextUtil.h"
#include "scorecard/tulos.h"

namespace {
TurnPrompt::Texts promptTexts()
{
    return {Module1::kTekstiHeitto1(), Module1::kTekstiHeitto2(), Module1::kTekstiHeitto3(),
            Module1::kTekstiValitsePidettavat(), Module1::kTekstiValitseMihinSijoitat()};
}

std::array<QString, CardRows::kPlayerColumns> playerCaptions()
{
    return tulos::instance().playerNames();
}
} // namespace

QString Window1::gameState() const
{
    return status->Text();
}

void Window1::setGameState(const QString& state)
{
    status->SetText(state);
}

qint64 Window1::playerCount() const
{
    return fw::ValInt(pelaajaluku->Text());
}

void Window1::writePrompt(const QString& text)
{
    // Both labels get the same text; they differ only in colour and a one-pixel offset.
    naytto[0]->SetText(text);
    naytto[1]->SetText(text);
}

void Window1::status_TextChange(fw::TextArea& area)
{
    const QString state = area.Text();
    // Stays empty unless the game is over, and TurnPrompt::line uses it only in that case.
    QString announcement;
    if (GameStateText::throwCount(state) == GameStateText::kGameOver) {
        tulos& card = tulos::instance();
        std::array<QString, CardRows::kPlayerColumns> totals;
        for (int player = 1; player <= CardRows::kPlayerColumns; ++player)
            totals[player - 1] = card.grandTotal(player);
        announcement = ResultAnnouncement::build(
            totals, playerCaptions(),
            {Module1::kTekstiPeliLoppui(), Module1::kTekstiVoitti(), Module1::kTekstiTasapeli(),
             Module1::kTekstiOnnittelut()});
        card.lisaapelitlistalle();
        // The finished game's entries are final: its last placement can no longer be taken
        // back, or finishing the game again would enter every player twice.
        Module1::peruperu();
    }
    // An unreadable player digit leaves mikapalsta as it was.
    if (const std::optional<qint64> column = GameStateText::currentColumn(state)) {
        App& app = App::instance();
        // The card paints the current column grey: a new current column redraws it.
        if (app.mikapalsta != *column && tulos::exists())
            tulos::instance().redrawCard();
        app.mikapalsta = *column;
    }
    writePrompt(TurnPrompt::line(state, promptTexts(), playerCaptions(), announcement));
}

void Window1::naytto_Open(fw::Label& label)
{
    label.SetBold(App::instance().IsMacOSX());
    // Before any state change the labels show the new game's prompt, player 1 before the first
    // roll, with no announcement.
    label.SetText(TurnPrompt::line(GameStateText::newGame(), promptTexts(), playerCaptions(), QString()));
}
