#include "dice/Window1.h"

#include "app/App.h"
#include "app/Pictures.h"
#include "dice/GameStateText.h"
#include "framework/TextUtil.h"
#include "scorecard/Scoring.h"
#include "scorecard/tulos.h"

namespace {
struct CardLayout {
    const char* columnWidths;
    int listWidth;
};
constexpr CardLayout kLayouts[] = {
    {"100,70,0,0,0", 172}, {"100,70,70,0,0", 242}, {"100,70,70,70,0", 312}, {"100,70,70,70,70", 382}};
} // namespace

void Window1::pelaajaluku_Open(fw::PopupMenu& popup)
{
    // A saved count the menu has no row for is taken as no saved count at all: two players.
    const qint64 saved = App::instance().pelaajaluku;
    popup.SetListIndex(saved >= 1 && saved <= 4 ? static_cast<int>(saved - 1) : 1);
}

void Window1::pelaajaluku_Change(fw::PopupMenu& popup)
{
    const qint64 n = fw::ValInt(popup.Text());
    if (n < 1 || n > 4)
        return;
    const CardLayout& layout = kLayouts[n - 1];
    tulos& card = tulos::instance();
    for (int i = 0; i < 4; ++i)
        card.BBpelaaja[i]->SetVisible(i <= n - 1);
    card.ListBox1->SetColumnCount(static_cast<int>(n) + 1);
    card.ListBox1->SetColumnWidths(QString::fromLatin1(layout.columnWidths));
    card.ListBox1->SetWidth(layout.listWidth);
    card.SetWidth(layout.listWidth + 30);
    card.Leveys = layout.listWidth + 30;
    App& app = App::instance();
    app.tyhjennatuloskentat();
    BevelButton3->SetVisible(false);
    app.pelaajaluku = n;
    // TODO(computer player): App.autopeliPaalle checks for a game of computer players only.
    card.ListBox1->Refresh();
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
    for (int column = 1; column <= 4; ++column)
        for (int row = 0; row <= 17; ++row)
            card.ListBox1->SetCell(row, column,
                                   row == 6 || row == 7 || row == 17 ? QStringLiteral("0")
                                                                     : Scoring::freeCellMarker());
    Window1& dice = Window1::instance();
    dice.status->SetText(GameStateText::newGame());
    for (fw::CheckBox* box : dice.Lukko) {
        box->SetValue(false);
        box->SetEnabled(false);
    }
    card.BBpelaaja[0]->SetValue(true);
    for (int i = 1; i < 4; ++i)
        card.BBpelaaja[i]->SetValue(false);
}
