#include "ui/Window2.h"

#include "app/App.h"
#include "app/MachineName.h"
#include "app/Module1Texts.h"
#include "dice/Window1.h"
#include "framework/TextUtil.h"
#include "scorecard/CardRows.h"
#include "scorecard/tulos.h"
#include "ui/Menu.h"

namespace {
constexpr int kFontPixels = 12;
constexpr QChar kRightQuote(0x201D);
} // namespace

void Window2::Layout()
{
    SetMenuBar(&Menu::instance());
    SetType(Type::Sheet);
    SetTitle(QStringLiteral("Muuta pelaajan nimi"));
    // No minimise box: the dialog stands in for the hidden dice window, and minimised it would
    // leave the program nothing on screen once the card hides with the program.
    SetTitleBarButtons(false, true);
    SetResizable(true);
    SetMinimumSize(64, 64);
    SetWidth(285);
    SetHeight(161);
}

void Window2::CreateControls()
{
    using std::make_unique;
    EditField1 = Add(make_unique<fw::TextField>(this, QStringLiteral("EditField1")));
    EditField1->SetBounds(20, 41, 241, 22);
    EditField1->SetFontPixelSize(kFontPixels);
    EditField1->TextChange = [this](fw::TextField& f) { EditField1_TextChange(f); };

    muutos[0] = Add(make_unique<fw::PushButton>(this, QStringLiteral("muutos"), 0));
    muutos[0]->SetBounds(175, 118, 86, 20);
    muutos[0]->SetCaption(QStringLiteral("Ok"));
    muutos[0]->SetFontPixelSize(kFontPixels);
    muutos[0]->SetDefault(true);
    muutos[0]->SetEnabled(false);
    muutos[0]->Action = [this](fw::PushButton& b) { muutos_Action(b); };

    muutos[1] = Add(make_unique<fw::PushButton>(this, QStringLiteral("muutos"), 1));
    muutos[1]->SetBounds(78, 118, 85, 20);
    muutos[1]->SetCaption(Module1::kCaptionCancel());
    muutos[1]->SetFontPixelSize(kFontPixels);
    muutos[1]->SetCancel(true);
    muutos[1]->Action = [this](fw::PushButton& b) { muutos_Action(b); };

    StaticText1 = Add(make_unique<fw::Label>(this, QStringLiteral("StaticText1")));
    StaticText1->SetBounds(20, 12, 259, 20);
    StaticText1->SetFontPixelSize(kFontPixels);
    StaticText1->SetAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    StaticText1->SetText(Module1::kAnnaPelaajalleNimi());

    CheckBox1 = Add(make_unique<fw::CheckBox>(this, QStringLiteral("CheckBox1")));
    CheckBox1->SetBounds(20, 75, 211, 20);
    CheckBox1->SetFontPixelSize(kFontPixels);
    CheckBox1->SetCaption(Module1::kTekstiMacintoshpelaa());
    CheckBox1->Action = [this](fw::CheckBox& b) { CheckBox1_Action(b); };

    // Tab follows the dialog as it is shown, top to bottom and left to right: a name typed, Tab
    // and Space reach the box, never Cancel.
    SetTabOrder({EditField1, CheckBox1, muutos[1], muutos[0]});
}

void Window2::Event_Open()
{
    App::instance().ikkuna2OnAuki = true;
    if (Window1::exists())
        Window1::instance().Hide();
}

void Window2::ShowInFront()
{
    Show();
    BringToFront();
    EditField1->SetFocus();
}

void Window2::Event_Activate()
{
    if (kukavaihdetaan.isEmpty())
        return;
    StaticText1->SetText(Module1::kTekstiAnnapelaajalle() + kRightQuote + kukavaihdetaan + kRightQuote
                         + Module1::kTekstiUusiNimi());
}

void Window2::Event_Deactivate()
{
    // The dialog stays on screen whatever comes to the front. As a sheet it floats above the
    // score card, the About and high-score windows while the program is in front, so a click on
    // the card (another player button) leaves it in front; when the whole program goes to the
    // background it is the program's one window on screen, since the dice window is hidden
    // meanwhile and the card hides with the program.
}

void Window2::Event_Close()
{
    // A close by the title bar's close box ends the dialog as Cancel does, so that the next
    // activation does not bring up an empty one.
    App::instance().ikkuna2OnAuki = false;
    if (Window1::exists())
        Window1::instance().Show();
}

void Window2::EditField1_TextChange(fw::TextField& field)
{
    muutos[0]->SetEnabled(!field.Text().isEmpty());
}

void Window2::CheckBox1_Action(fw::CheckBox& box)
{
    const QString machine = Module1::MachineName();
    if (box.Value()) {
        EditField1->SetEnabled(false);
        EditField1->SetText(machine + QLatin1Char('-') + QString::number(kukanumerona + 1));
    } else {
        EditField1->SetEnabled(true);
        EditField1->SetText(QString());
    }
}

void Window2::muutos_Action(fw::PushButton& button)
{
    App& app = App::instance();
    if (button.Index() == 1) {
        Close();
        app.ikkuna2OnAuki = false;
    } else if (button.Index() == 0) {
        // A pasted name may hold line ends and TABs, at which the finished game's hand-over and
        // the settings file split their lines and fields: the name is taken on one line.
        tulos::instance().vaihdanimi(fw::OneLine(EditField1->Text()), static_cast<int>(kukanumerona));
        if (kukanumerona >= 0 && kukanumerona < CardRows::kPlayerColumns)
            app.konepelaaja[kukanumerona] = CheckBox1->Value();
        app.autopeliPaalle();
        Close();
        app.ikkuna2OnAuki = false;
    }
}
