/*
 * Shows the high-score list in a resizable document window. CreateControls builds a four-column
 * list box and hooks up its open and cell-paint callbacks. ListBox1_Open sets the headings and
 * alignments, and Event_Open adds one row per entry of the application's tuloslista and places the
 * window. The paint callback turns rows with a high total red. The window closes when it is
 * deactivated or when the close-window menu item is chosen.
 */
#include "storage/tuloslistaikkuna.h"

#include "app/App.h"
#include "app/Module1Texts.h"
#include "framework/Screen.h"
#include "storage/HighScoreList.h"
#include "ui/Menu.h"

#include <QLocale>

void tuloslistaikkuna::Layout()
{
    SetTitle(Module1::kIkkunaTulokset());
    SetMenuBar(&Menu::instance());
    SetType(Type::Document);
    SetTitleBarButtons(true, true);
    SetResizable(true);
    SetMinimumSize(490, 277);
    SetWidth(490);
    SetHeight(277);
    AddMenuHandler(QStringLiteral("ArkistoSuljeIkkuna"), [this] { return _ArkistoSuljeIkkuna_Action(); });
}

void tuloslistaikkuna::CreateControls()
{
    ListBox1 = Add(std::make_unique<fw::ListBox>(this, QStringLiteral("ListBox1")));
    ListBox1->SetBounds(-1, 0, 492, 263);
    ListBox1->SetLocks(true, true, true, true);
    ListBox1->SetColumnCount(4);
    ListBox1->SetColumnWidths(QStringLiteral("6*,10*,20*,6*"));
    ListBox1->SetHasHeading(true);
    ListBox1->SetDefaultRowHeight(20);
    ListBox1->SetGridLinesHorizontal(fw::ListBox::Line::ThinSolid);
    ListBox1->SetGridLinesVertical(fw::ListBox::Line::ThinDotted);
    ListBox1->SetScrollBars(true, false);
    ListBox1->SetAllowResizableColumns(true);
    ListBox1->CellTextPaint = [this](fw::ListBox& l, fw::Graphics& g, int r, int c, int x, int y) {
        return ListBox1_CellTextPaint(l, g, r, c, x, y);
    };
    ListBox1->Open = [this](fw::ListBox& l) { ListBox1_Open(l); };
}

void tuloslistaikkuna::ListBox1_Open(fw::ListBox& list)
{
    list.SetHeading(0, Module1::kIkkunaTulokset());
    list.SetHeading(1, Module1::kTekstiPelaaja());
    list.SetHeading(2, Module1::kTekstiMilloinTulosKirjattu());
    list.SetHeading(3, QStringLiteral("% / max"));
    list.SetColumnAlignment(0, fw::ListBox::Align::Right);
    list.SetColumnAlignmentOffset(0, -5);
    list.SetColumnAlignment(1, fw::ListBox::Align::Centre);
    list.SetColumnAlignment(2, fw::ListBox::Align::Centre);
    list.SetColumnAlignment(3, fw::ListBox::Align::Right);
}

void tuloslistaikkuna::Event_Open()
{
    // The user's own decimal separator: 40,11 on a Finnish desktop, 40.11 on an English one.
    const QChar separator = QLocale::system().decimalPoint().at(0);
    for (const QString& entry : App::instance().tuloslista) {
        // Splitting the entry on TAB fills total, player and date. Column 3 then gets the
        // percentage: a total of 187 gives 100 × 187 / 374 = 50, shown as 50.00 or 50,00.
        ListBox1->AddRow(entry.split(QLatin1Char('\t')));
        ListBox1->SetCell(ListBox1->LastIndex(), 3, PercentageText(entry, separator));
    }
    const QSize screen = fw::AvailableScreenSize();
    SetLeft(static_cast<int>(screen.width() / 2.0 - Width() / 2.0));
    // The window is centred across and raised above the middle. On an 800-pixel-high screen the
    // 277-high window gets top 400 − 184.67, truncated to 215.
    SetTop(static_cast<int>(screen.height() / 2.0 - (Height() / 3.0) * 2.0));
}

void tuloslistaikkuna::Event_Deactivate()
{
    Close();
}

bool tuloslistaikkuna::_ArkistoSuljeIkkuna_Action()
{
    Close();
    return true;
}

// Column 0 of the row decides the colour for every cell in it, so the whole row turns red: a total
// of 330 is red, 329 is not.
bool tuloslistaikkuna::ListBox1_CellTextPaint(fw::ListBox& list, fw::Graphics& g, int row, int, int, int)
{
    if (IsRedTotal(list.Cell(row, 0)))
        g.SetForeColor(QColor(255, 0, 0));
    return false;
}
