/*
 * Builds the score card window and its grid and buttons, wires their events to the tulos handlers,
 * and paints the cells. Layout sets up the window, and CreateControls adds one grid row per card
 * row with fresh texts in the four player columns. ListBox1_Open then sets the columns, alignment,
 * bold totals, row titles and borders. The paint handlers read App::mikapalsta to shade the
 * current player's column and varitettavatpohjat to paint a hint over it. Event_Resizing holds the
 * window at Leveys by Korkeus, and closing the card quits the program.
 */
#include "scorecard/tulos.h"

#include "app/App.h"
#include "app/Module1Texts.h"
#include "framework/SystemInfo.h"
#include "ui/Menu.h"
#include "ui/Window2.h"

#include <QColor>

namespace {
constexpr int kCardFontPixels = 11;
constexpr int kRowHeight = 18;
// The same height is set in Layout and stored as Korkeus on open, so the resize guard restores
// exactly this height.
constexpr int kCardHeight = 398;
using Line = fw::ListBox::Line;

// The card's colours: the window behind it, the cells, the current player's column, the hinted
// cell, and the row titles in light and dark themes.
const QColor kCardBackdrop(149, 3, 6);
const QColor kCellColour(255, 255, 255);
const QColor kCellTextColour(0, 0, 0);
const QColor kCurrentColumnColour(190, 190, 190);
const QColor kHintColour(255, 255, 129);
const QColor kTitleTextColour(10, 10, 10);
const QColor kTitleTextColourDark(180, 180, 180);
} // namespace

void tulos::Layout()
{
    SetTitle(Module1::kIkkunaTulokset());
    SetMenuBar(&Menu::instance());
    SetType(Type::Document);
    SetTitleBarButtons(true, true); // the zoom button only asks; Event_Resizing keeps the size
    SetResizable(false);
    SetWidth(432);
    SetHeight(kCardHeight);
    SetBackgroundColor(kCardBackdrop);
    // The dice window's open handler places the card beside it and shows it: shown any earlier it
    // would flash up in the wrong place, and hold back the dice window's first appearance.
    SetShownWhenOpened(false);
}

void tulos::CreateControls()
{
    using std::make_unique;
    ListBox1 = Add(make_unique<fw::ListBox>(this, QStringLiteral("ListBox1")));
    ListBox1->SetBounds(13, 45, 255, 326);
    ListBox1->SetScrollBars(false, false);
    ListBox1->SetAllowResizableColumns(false);
    ListBox1->SetFontPixelSize(kCardFontPixels);
    ListBox1->SetDefaultRowHeight(kRowHeight);
    // The cells paint their own light backgrounds, so the list's text is dark in every theme.
    ListBox1->SetColors(kCellColour, kCellTextColour);
    for (int row = 0; row < CardRows::kRowCount; ++row) {
        const QString value = CardRows::freshText(row);
        // Column 0 starts with designedName, which ListBox1_Open later replaces with title(row).
        // Each player column starts with the row's fresh text.
        ListBox1->AddRow({CardRows::designedName(row), value, value, value, value});
    }
    ListBox1->CellBackgroundPaint = [this](fw::ListBox& l, fw::Graphics& g, int r, int c) {
        return ListBox1_CellBackgroundPaint(l, g, r, c);
    };
    ListBox1->DoubleClick = [this](fw::ListBox& l) { ListBox1_DoubleClick(l); };
    ListBox1->Open = [this](fw::ListBox& l) { ListBox1_Open(l); };
    ListBox1->CellTextPaint = [this](fw::ListBox& l, fw::Graphics& g, int r, int c, int x, int y) {
        return ListBox1_CellTextPaint(l, g, r, c, x, y);
    };

    BevelButton1 = Add(make_unique<fw::BevelButton>(this, QStringLiteral("BevelButton1")));
    BevelButton1->SetBounds(13, 27, 100, 18);
    BevelButton1->SetCaption(Module1::kTekstiPelit());
    BevelButton1->SetFontPixelSize(kCardFontPixels);

    for (int i = 0; i < CardRows::kPlayerColumns; ++i) {
        // The index passed here is what button.Index() returns in the handlers, and it selects the
        // player.
        BBpelaaja[i] = Add(make_unique<fw::BevelButton>(this, QStringLiteral("BBpelaaja"), i));
        // The button x positions line up over the player columns: the list's left edge 13 plus the
        // 100-pixel title column gives 113, then 70 pixels per player.
        BBpelaaja[i]->SetBounds(113 + 70 * i, 27, 70, 18);
        BBpelaaja[i]->SetCaption(Module1::kTekstiPelaaja());
        BBpelaaja[i]->SetFontPixelSize(kCardFontPixels);
        BBpelaaja[i]->Open = [this](fw::BevelButton& b) { BBpelaaja_Open(b); };
        BBpelaaja[i]->Action = [this](fw::BevelButton& b) { BBpelaaja_Action(b); };
    }

    PushButton1 = Add(make_unique<fw::PushButton>(this, QStringLiteral("PushButton1")));
    // The negative top places this button above the window's content.
    PushButton1->SetBounds(0, -55, 80, 20);
    PushButton1->SetCaption(QStringLiteral("Untitled"));
    PushButton1->Action = [this](fw::PushButton& b) { PushButton1_Action(b); };
}

void tulos::ListBox1_Open(fw::ListBox& list)
{
    // This starts the grid with all four player columns; showPlayers later sets the column count,
    // widths and width for the actual number of players.
    list.SetWidth(380);
    list.SetColumnCount(5);
    list.SetColumnWidths(QStringLiteral("100,70,70,70,70"));
    list.SetColumnAlignment(0, fw::ListBox::Align::Left);
    for (int column = 1; column <= CardRows::kPlayerColumns; ++column)
        list.SetColumnAlignment(column, fw::ListBox::Align::Right);
    for (int row = 0; row < CardRows::kRowCount; ++row)
        if (CardRows::isTotal(row))
            for (int column = 0; column <= CardRows::kPlayerColumns; ++column)
                list.SetCellBold(row, column, true);
    for (int row = 0; row < CardRows::kRowCount; ++row)
        list.SetCell(row, 0, CardRows::title(row));
    list.SetGridLinesVertical(Line::ThinSolid);
    // Lines under the upper categories, the bonus, the upper total, the lower categories and the
    // grand total.
    for (int column = 0; column <= CardRows::kPlayerColumns; ++column) {
        list.SetCellBorderBottom(CardRows::kSixes, column, Line::ThinSolid);
        list.SetCellBorderBottom(CardRows::kBonus, column, Line::ThinDotted);
        list.SetCellBorderBottom(CardRows::kUpperTotal, column, Line::ThinSolid);
        list.SetCellBorderBottom(CardRows::kLastCategory, column, Line::DoubleThinSolid);
        list.SetCellBorderBottom(CardRows::kGrandTotal, column, Line::ThinSolid);
    }
}

void tulos::BBpelaaja_Open(fw::BevelButton& button)
{
    const int i = button.Index();
    const QString& saved = App::instance().pelaajanimet[i];
    // An empty saved name falls back to the player text, a space and the 1-based number: index 0
    // gives "… 1".
    button.SetCaption(!saved.isEmpty() ? saved
                                       : Module1::kTekstiPelaaja() + QLatin1Char(' ') + QString::number(i + 1));
    // Each button's open handler presses button 0, so player 1 starts marked.
    BBpelaaja[0]->SetValue(true);
}

void tulos::BBpelaaja_Action(fw::BevelButton& button)
{
    Window2& dialog = Window2::instance();
    // The dialog gets the current caption and the 0-based index; vaihdanimi accepts exactly 0 to
    // 3.
    dialog.kukavaihdetaan = button.Caption();
    dialog.kukanumerona = button.Index();
    dialog.ShowInFront();
}

void tulos::Event_Open()
{
    // Until this runs, Korkeus is 0 and Event_Resizing does nothing.
    Korkeus = kCardHeight;
}

void tulos::Event_Close()
{
    App::instance().Quit(0);
}

void tulos::Event_Moved()
{
    App& app = App::instance();
    // The card's position is recorded in App on every move.
    app.tulosTop = Top();
    app.tulosLeft = Left();
}

void tulos::Event_Resizing()
{
    // The card keeps its size whatever the window manager or the zoom button asks for.
    if (resizing_ || Leveys <= 0 || Korkeus <= 0)
        return;
    resizing_ = true;
    SetWidth(static_cast<int>(Leveys));
    SetHeight(static_cast<int>(Korkeus));
    resizing_ = false;
}

void tulos::vaihdanimi(const QString& name, int i)
{
    // Any index outside the four buttons is ignored.
    if (i < 0 || i > 3)
        return;
    BBpelaaja[i]->SetCaption(name);
    App::instance().pelaajanimet[i] = name;
}

bool tulos::ListBox1_CellBackgroundPaint(fw::ListBox&, fw::Graphics& g, int row, int column)
{
    const qint64 current = App::instance().mikapalsta;
    // Every cell is first filled grey in the current column or white elsewhere. The hint colour
    // then goes over it only in the current column, so a flag is never visible in another column.
    g.SetForeColor(column == current ? kCurrentColumnColour : kCellColour);
    g.FillRect(0, 0, 100, 20);
    g.SetForeColor(kHintColour);
    if (column == current && row >= 0 && row < CardRows::kRowCount && varitettavatpohjat[row])
        g.FillRect(0, 0, 100, 20);
    return false;
}

bool tulos::ListBox1_CellTextPaint(fw::ListBox&, fw::Graphics& g, int, int column, int, int)
{
    if (column == 0)
        g.SetForeColor(fw::IsDarkMode() ? kTitleTextColourDark : kTitleTextColour);
    return false;
}
