#include "dice/Window1.h"

#include "app/App.h"
#include "app/Pictures.h"
#include "dice/GameStateText.h"
#include "dice/UndoStore.h"
#include "framework/TextUtil.h"
#include "scorecard/tulos.h"

void Window1::pelaajaluku_Open(fw::PopupMenu& popup)
{
    // A saved count the menu has no row for is taken as no saved count at all: two players.
    const qint64 saved = App::instance().pelaajaluku;
    popup.SetListIndex(saved >= 1 && saved <= CardRows::kPlayerColumns ? static_cast<int>(saved - 1) : 1);
}

void Window1::pelaajaluku_Change(fw::PopupMenu& popup)
{
    const qint64 n = fw::ValInt(popup.Text());
    if (n < 1 || n > CardRows::kPlayerColumns)
        return;
    tulos& card = tulos::instance();
    card.showPlayers(static_cast<int>(n));
    App& app = App::instance();
    app.tyhjennatuloskentat();
    BevelButton3->SetVisible(false);
    app.pelaajaluku = n;
    app.autopeliPaalle();
    card.redrawCard();
}

void Window1::pelaajamaaraotsi_Open(fw::Label& label)
{
    label.SetBold(App::instance().IsMacOSX());
}

void Window1::BevelButton3_Open(fw::BevelButton& button)
{
    button.SetIcon(UsesFinnishPictures() ? painUusipeliFi() : painUusipeliEn());
}

void Window1::BevelButton3_Action(fw::BevelButton& button)
{
    App::instance().tyhjennatuloskentat();
    button.SetVisible(false);
}

void App::tyhjennatuloskentat()
{
    tulos& card = tulos::instance();
    card.clearScores();
    Window1& dice = Window1::instance();
    dice.status->SetText(GameStateText::newGame());
    for (fw::CheckBox* box : dice.Lukko) {
        box->SetValue(false);
        box->SetEnabled(false);
    }
    card.markCurrentPlayer(1);
    // A snapshot belongs to the game it was taken in: Undo must not write the old game's column
    // and turn into the new one.
    Module1::peruperu();
}
