#include "scorecard/tulos.h"

#include "app/App.h"
#include "app/Module1Texts.h"
#include "framework/SystemInfo.h"
#include "ui/Menu.h"
#include "ui/Window2.h"

#include <QColor>

namespace {
constexpr int kCardFontPixels = 11;
using Line = fw::ListBox::Line;

QString rowTitle(int row)
{
    switch (row) {
    case 0: return Module1::kOtsiYkkoset();
    case 1: return Module1::kOtsiKakkoset();
    case 2: return Module1::kOtsiKolmoset();
    case 3: return Module1::kOtsiNeloset();
    case 4: return Module1::kOtsiViitoset();
    case 5: return Module1::kOtsiKuutoset();
    case 6: return Module1::kOtsiBonus();
    case 7: return Module1::kOtsiYlakerta();
    case 8: return Module1::kOtsiPari();
    case 9: return Module1::kOtsi2Paria();
    case 10: return Module1::kOtsiKolmiluku();
    case 11: return Module1::kOtsiNeliluku();
    case 12: return Module1::kOtsiPSuora();
    case 13: return Module1::kOtsiSSuora();
    case 14: return Module1::kOtsiMokki();
    case 15: return Module1::kOtsiSattuma();
    case 16: return Module1::kOtsiZorvo();
    default: return Module1::kOtsiYhteensa();
    }
}

// The names the list is designed with; the open handler replaces them at once.
const char* const kDesignedRowNames[18] = {
    "ones", "twos", "threes", "fours", "fives", "sixes", "bonus", "upper", "pair",
    "two pairs", "three of a kind", "four of a kind", "small straight", "large straight",
    "house", "chance", "zorvo", "total"};
} // namespace

void tulos::Layout()
{
    SetTitle(Module1::kIkkunaTulokset());
    SetMenuBar(&Menu::instance());
    SetType(Type::Document);
    SetTitleBarButtons(true, true); // the zoom button only asks; Event_Resizing keeps the size
    SetResizable(false);
    SetWidth(432);
    SetHeight(398);
    SetBackgroundColor(QColor(149, 3, 6));
}

void tulos::CreateControls()
{
    using std::make_unique;
    ListBox1 = Add(make_unique<fw::ListBox>(this, QStringLiteral("ListBox1")));
    ListBox1->SetBounds(13, 45, 255, 326);
    ListBox1->SetScrollBars(false, false);
    ListBox1->SetAllowResizableColumns(false);
    ListBox1->SetFontPixelSize(kCardFontPixels);
    ListBox1->SetDefaultRowHeight(18);
    // The cells paint their own light backgrounds, so the list's text is dark in every theme.
    ListBox1->SetColors(QColor(255, 255, 255), QColor(0, 0, 0));
    for (int row = 0; row < 18; ++row) {
        const bool total = row == 6 || row == 7 || row == 17;
        const QString value = total ? QStringLiteral("0") : QStringLiteral("—");
        ListBox1->AddRow({QString::fromLatin1(kDesignedRowNames[row]), value, value, value, value});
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

    for (int i = 0; i < 4; ++i) {
        BBpelaaja[i] = Add(make_unique<fw::BevelButton>(this, QStringLiteral("BBpelaaja"), i));
        BBpelaaja[i]->SetBounds(113 + 70 * i, 27, 70, 18);
        BBpelaaja[i]->SetCaption(Module1::kTekstiPelaaja());
        BBpelaaja[i]->SetFontPixelSize(kCardFontPixels);
        BBpelaaja[i]->Open = [this](fw::BevelButton& b) { BBpelaaja_Open(b); };
        BBpelaaja[i]->Action = [this](fw::BevelButton& b) { BBpelaaja_Action(b); };
    }

    PushButton1 = Add(make_unique<fw::PushButton>(this, QStringLiteral("PushButton1")));
    PushButton1->SetBounds(0, -55, 80, 20);
    PushButton1->SetCaption(QStringLiteral("Untitled"));
    PushButton1->Action = [this](fw::PushButton& b) { PushButton1_Action(b); };
}

void tulos::ListBox1_Open(fw::ListBox& list)
{
    list.SetWidth(380);
    list.SetColumnCount(5);
    list.SetColumnWidths(QStringLiteral("100,70,70,70,70"));
    list.SetColumnAlignment(0, fw::ListBox::Align::Left);
    for (int column = 1; column <= 4; ++column)
        list.SetColumnAlignment(column, fw::ListBox::Align::Right);
    for (const int row : {6, 7, 17})
        for (int column = 0; column <= 4; ++column)
            list.SetCellBold(row, column, true);
    for (int row = 0; row < 18; ++row)
        list.SetCell(row, 0, rowTitle(row));
    list.SetGridLinesVertical(Line::ThinSolid);
    for (int column = 0; column <= 4; ++column) {
        list.SetCellBorderBottom(5, column, Line::ThinSolid);
        list.SetCellBorderBottom(6, column, Line::ThinDotted);
        list.SetCellBorderBottom(7, column, Line::ThinSolid);
        list.SetCellBorderBottom(16, column, Line::DoubleThinSolid);
        list.SetCellBorderBottom(17, column, Line::ThinSolid);
    }
}

void tulos::BBpelaaja_Open(fw::BevelButton& button)
{
    const int i = button.Index();
    const QString& saved = App::instance().pelaajanimet[i];
    button.SetCaption(!saved.isEmpty() ? saved
                                       : Module1::kTekstiPelaaja() + QLatin1Char(' ') + QString::number(i + 1));
    BBpelaaja[0]->SetValue(true);
}

void tulos::BBpelaaja_Action(fw::BevelButton& button)
{
    Window2& dialog = Window2::instance();
    dialog.kukavaihdetaan = button.Caption();
    dialog.kukanumerona = button.Index();
    dialog.ShowInFront();
}

void tulos::Event_Open()
{
    Korkeus = 398;
}

void tulos::Event_Close()
{
    App::instance().Quit(0);
}

void tulos::Event_Moved()
{
    App& app = App::instance();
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
    if (i < 0 || i > 3)
        return;
    BBpelaaja[i]->SetCaption(name);
    App::instance().pelaajanimet[i] = name;
}

bool tulos::ListBox1_CellBackgroundPaint(fw::ListBox&, fw::Graphics& g, int row, int column)
{
    const qint64 current = App::instance().mikapalsta;
    g.SetForeColor(column == current ? QColor(190, 190, 190) : QColor(255, 255, 255));
    g.FillRect(0, 0, 100, 20);
    g.SetForeColor(QColor(255, 255, 129));
    if (column == current && row >= 0 && row < 18 && varitettavatpohjat[row])
        g.FillRect(0, 0, 100, 20);
    return false;
}

bool tulos::ListBox1_CellTextPaint(fw::ListBox&, fw::Graphics& g, int, int column, int, int)
{
    if (column == 0)
        g.SetForeColor(fw::IsDarkMode() ? QColor(180, 180, 180) : QColor(10, 10, 10));
    return false;
}
