/*
 * Builds and runs the About window. Layout sets the window's frame and binds Close Window.
 * CreateControls places three labels and the icon canvas at fixed spots. Each label's Open
 * callback then sets its boldness by platform, and for the last label its version text. The window
 * closes on a mouse press or on Close Window.
 */
#include "ui/AboutIkkuna.h"

#include "app/App.h"
#include "app/Pictures.h"
#include "framework/Screen.h"
#include "ui/Menu.h"

#include <QColor>

namespace {
// The window's own colours, so the labels read the same in light and dark desktops.
const QColor kDarkRed(149, 3, 6);
const QColor kWhite(255, 255, 255);
const QColor kYellow(255, 234, 0);

// Turns bold on at build time, but each label's Open callback sets bold again from App::IsMacOSX,
// which overrides this.
void styleLabel(fw::Label& label, int pixels, const QColor& color, bool multiline)
{
    label.SetFontPixelSize(pixels);
    label.SetBold(true);
    label.SetTextColor(color);
    label.SetAlignment(Qt::AlignHCenter | Qt::AlignTop);
    label.SetMultiline(multiline);
}
} // namespace

void AboutIkkuna::Layout()
{
    SetTitle(QString());
    SetMenuBar(&Menu::instance());
    SetType(Type::Document);
    SetTitleBarButtons(false, false);
    SetResizable(false);
    SetWidth(222);
    SetHeight(224);
    SetBackgroundColor(kDarkRed);
    // Close Window is handled by the window itself. Its action closes the window and returns true,
    // whereas a mouse press closes it and returns false.
    AddMenuHandler(QStringLiteral("ArkistoSuljeIkkuna"), [this] { return _ArkistoSuljeIkkuna_Action(); });
}

void AboutIkkuna::CreateControls()
{
    using std::make_unique;
    StaticText2 = Add(make_unique<fw::Label>(this, QStringLiteral("StaticText2")));
    StaticText2->SetBounds(61, 111, 100, 52);
    StaticText2->SetText(QStringLiteral("Zorvo"));
    styleLabel(*StaticText2, 30, kWhite, false);
    StaticText2->Open = [this](fw::Label& l) { StaticText2_Open(l); };

    StaticText3 = Add(make_unique<fw::Label>(this, QStringLiteral("StaticText3")));
    StaticText3->SetBounds(20, 174, 182, 20);
    StaticText3->SetText(QStringLiteral("© The Zorvo developers"));
    styleLabel(*StaticText3, 12, kWhite, false);
    StaticText3->Open = [this](fw::Label& l) { StaticText3_Open(l); };

    // No text is set here. StaticText4 gets its text, "vers.  " followed by the short version,
    // only when it opens.
    StaticText4 = Add(make_unique<fw::Label>(this, QStringLiteral("StaticText4")));
    StaticText4->SetBounds(32, 193, 158, 16);
    styleLabel(*StaticText4, 10, kYellow, true);
    StaticText4->Open = [this](fw::Label& l) { StaticText4_Open(l); };

    Canvas1 = Add(make_unique<fw::Canvas>(this, QStringLiteral("Canvas1")));
    Canvas1->SetBounds(79, 34, 64, 64);
    Canvas1->SetBackdrop(PikkuIkoni());
}

void AboutIkkuna::StaticText2_Open(fw::Label& label)
{
    label.SetBold(App::instance().IsMacOSX());
}

void AboutIkkuna::StaticText3_Open(fw::Label& label)
{
    label.SetBold(App::instance().IsMacOSX());
}

void AboutIkkuna::StaticText4_Open(fw::Label& label)
{
    App& app = App::instance();
    label.SetBold(app.IsMacOSX());
    // Needs multiline from styleLabel, since the 158-pixel-wide box may not hold a long version on
    // one line.
    label.SetText(QStringLiteral("vers.  ") + app.ShortVersion());
}

void AboutIkkuna::Event_Open()
{
    // The usable area's origin is left out on purpose: the window sits by the screen's size alone.
    const QSize screen = fw::AvailableScreenSize();
    // Centres horizontally. For example, a 1920-pixel-wide screen gives 960 - 111 = 849.
    SetLeft(static_cast<int>(screen.width() / 2.0 - Width() / 2.0));
    // Places the window higher than centre: half the screen height minus two thirds of the window
    // height. A 1080-pixel-high screen gives 540 - 149.33, truncated to 390.
    SetTop(static_cast<int>(screen.height() / 2.0 - (Height() / 3.0) * 2.0));
}

bool AboutIkkuna::Event_MouseDown(int, int)
{
    Close();
    return false;
}

bool AboutIkkuna::_ArkistoSuljeIkkuna_Action()
{
    Close();
    return true;
}
