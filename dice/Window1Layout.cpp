/*
 * Gives the dice window its fixed frame, then creates its controls, placing each by pixel bounds
 * and connecting its handlers. The labels come in pairs: a black copy, and a white copy one pixel
 * higher, for a shadowed look.
 */
#include "dice/Window1.h"

#include "app/Module1Texts.h"
#include "ui/Menu.h"

#include <QColor>

namespace {
const QColor kDarkRed(149, 3, 6);
constexpr int kLabelFontPixels = 12;

// front picks the white top copy; both copies share size and weight so their text lines up.
void styleShadowLabel(fw::Label& label, bool front)
{
    label.SetFontPixelSize(kLabelFontPixels);
    label.SetBold(true);
    label.SetTextColor(front ? Qt::white : Qt::black);
}
} // namespace

void Window1::Layout()
{
    SetMenuBar(&Menu::instance());
    SetType(Type::Floating);
    SetTitleBarButtons(false, false);
    SetResizable(false);
    SetWidth(kWidth);
    SetHeight(kHeight);
    SetTitle(QStringLiteral("Zorvo"));
    SetBackgroundColor(kDarkRed);
}

void Window1::CreateControls()
{
    using std::make_unique;
    for (int i = 0; i < 5; ++i) {
        noppa[i] = Add(make_unique<fw::BevelButton>(this, QStringLiteral("noppa"), i));
        // The dice stand in a column 50 pixels apart: die i's top is 88 + 50 * i, so die 4 sits at
        // y 288.
        noppa[i]->SetBounds(20, 88 + 50 * i, 36, 36);
        noppa[i]->Action = [this](fw::BevelButton& b) { noppa_Action(b); };
    }

    BevelButton1 = Add(make_unique<fw::BevelButton>(this, QStringLiteral("BevelButton1")));
    BevelButton1->SetBounds(20, 44, 74, 26);
    BevelButton1->SetPictureAlign(fw::BevelButton::PictureAlign::Top);
    BevelButton1->SetFillColor(QColor(255, 255, 255));
    BevelButton1->Action = [this](fw::BevelButton& b) { BevelButton1_Action(b); };
    BevelButton1->Open = [this](fw::BevelButton& b) { BevelButton1_Open(b); };

    for (int i = 0; i < 5; ++i) {
        Lukko[i] = Add(make_unique<fw::CheckBox>(this, QStringLiteral("Lukko"), i));
        // Each hold box sits right of its die and 8 pixels below the die's top; box 2, for
        // example, is at (70, 196).
        Lukko[i]->SetBounds(70, 96 + 50 * i, 20, 20);
        // The boxes start disabled; the first roll of a turn enables them.
        Lukko[i]->SetEnabled(false);
        // The dice window is played with the mouse, or from the card's shortcuts (Ctrl+1 to 5,
        // Ctrl+0): none of its controls takes the keyboard, so a click on a hold leaves no focus
        // frame on it and a stray Space does not toggle it.
        Lukko[i]->SetTabStop(false);
        Lukko[i]->Action = [this](fw::CheckBox& b) { Lukko_Action(b); };
    }

    status = Add(make_unique<fw::TextArea>(this, QStringLiteral("status")));
    // Negative bounds and no visibility keep the game-state text off screen. It serves only as
    // storage whose changes drive status_TextChange.
    status->SetBounds(-95, -51, 234, 21);
    status->SetVisible(false);
    status->SetEnabled(false);
    status->SetReadOnly(true);
    status->SetText(QStringLiteral("«0»«1»")); // before the handler is connected: runs nothing
    // Connected after the first text is set, so the first prompt comes from naytto_Open rather
    // than from this handler.
    status->TextChange = [this](fw::TextArea& t) { status_TextChange(t); };

    pelaajaluku = Add(make_unique<fw::PopupMenu>(this, QStringLiteral("pelaajaluku")));
    pelaajaluku->SetBounds(151, 10, 48, 20);
    pelaajaluku->SetSmallFont();
    // The rows are the numbers themselves, so playerCount and pelaajaluku_Change get the count by
    // parsing the chosen row's text.
    pelaajaluku->AddRows({QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4")});
    pelaajaluku->Open = [this](fw::PopupMenu& p) { pelaajaluku_Open(p); };
    pelaajaluku->Change = [this](fw::PopupMenu& p) { pelaajaluku_Change(p); };

    pelaajamaaraotsi[0] = Add(make_unique<fw::Label>(this, QStringLiteral("pelaajamaaraotsi"), 0));
    pelaajamaaraotsi[0]->SetText(Module1::kTekstiPelaajamaara());
    pelaajamaaraotsi[0]->SetBounds(20, 12, 119, 16);
    styleShadowLabel(*pelaajamaaraotsi[0], false);
    pelaajamaaraotsi[0]->Open = [this](fw::Label& l) { pelaajamaaraotsi_Open(l); };

    Timer1 = Add(make_unique<fw::Timer>(this, QStringLiteral("Timer1")));
    Timer1->SetPeriod(1000);
    Timer1->Action = [this](fw::Timer& t) { Timer1_Action(t); };
    Timer1->SetMode(fw::Timer::Mode::Multiple);

    BevelButton2 = Add(make_unique<fw::BevelButton>(this, QStringLiteral("BevelButton2")));
    BevelButton2->SetBounds(178, 44, 74, 26);
    BevelButton2->SetVisible(false);
    BevelButton2->SetPictureAlign(fw::BevelButton::PictureAlign::Top);
    BevelButton2->Action = [this](fw::BevelButton& b) { BevelButton2_Action(b); };
    BevelButton2->Open = [this](fw::BevelButton& b) { BevelButton2_Open(b); };

    BevelButton3 = Add(make_unique<fw::BevelButton>(this, QStringLiteral("BevelButton3")));
    BevelButton3->SetBounds(99, 44, 74, 26);
    // Stays hidden until teearvonta shows it after the game is over; BevelButton3_Action and
    // pelaajaluku_Change hide it again.
    BevelButton3->SetVisible(false);
    BevelButton3->SetPictureAlign(fw::BevelButton::PictureAlign::Top);
    BevelButton3->Action = [this](fw::BevelButton& b) { BevelButton3_Action(b); };
    BevelButton3->Open = [this](fw::BevelButton& b) { BevelButton3_Open(b); };

    // Same text as label 0, but white and one pixel higher, for the shadowed title.
    pelaajamaaraotsi[1] = Add(make_unique<fw::Label>(this, QStringLiteral("pelaajamaaraotsi"), 1));
    pelaajamaaraotsi[1]->SetText(Module1::kTekstiPelaajamaara());
    pelaajamaaraotsi[1]->SetBounds(20, 11, 119, 16);
    styleShadowLabel(*pelaajamaaraotsi[1], true);
    pelaajamaaraotsi[1]->Open = [this](fw::Label& l) { pelaajamaaraotsi_Open(l); };

    for (int k = 0; k < 2; ++k) {
        naytto[k] = Add(make_unique<fw::Label>(this, QStringLiteral("naytto"), k));
        // Prompt label 1, the white one, sits one pixel higher than label 0.
        naytto[k]->SetBounds(11, 344 - k, 243, 46);
        styleShadowLabel(*naytto[k], k == 1);
        naytto[k]->SetAlignment(Qt::AlignHCenter | Qt::AlignTop);
        naytto[k]->SetMultiline(true);
        naytto[k]->Open = [this](fw::Label& l) { naytto_Open(l); };
    }

    for (int k = 0; k < 10; ++k) {
        // Labels k and k + 5 both belong to die k % 5.
        const int die = k % 5;
        Lukkoteksti[k] = Add(make_unique<fw::Label>(this, QStringLiteral("Lukkoteksti"), k));
        // Back copies (k < 5) sit at y 97 + 50 * die and front copies one pixel higher, at x 94
        // beside the hold box.
        Lukkoteksti[k]->SetBounds(94, (k < 5 ? 97 : 96) + 50 * die, 100, 20);
        // Placeholder only: Lukkoteksti_Open clears it.
        Lukkoteksti[k]->SetText(QStringLiteral("Label:"));
        styleShadowLabel(*Lukkoteksti[k], k >= 5);
        Lukkoteksti[k]->Open = [this](fw::Label& l) { Lukkoteksti_Open(l); };
        Lukkoteksti[k]->MouseDown = [this](fw::Label& l, int x, int y) { return Lukkoteksti_MouseDown(l, x, y); };
        Lukkoteksti[k]->MouseUp = [this](fw::Label& l, int x, int y) { Lukkoteksti_MouseUp(l, x, y); };
    }

    TimerNopanPyoritys = Add(make_unique<fw::Timer>(this, QStringLiteral("TimerNopanPyoritys"), fw::Timer::Accuracy::Precise));
    TimerNopanPyoritys->SetPeriod(150);
    TimerNopanPyoritys->Action = [this](fw::Timer& t) { TimerNopanPyoritys_Action(t); };

    TimerNoppapyorityksenAjoittaja = Add(make_unique<fw::Timer>(this, QStringLiteral("TimerNoppapyorityksenAjoittaja"), fw::Timer::Accuracy::Precise));
    // The scheduler fires once after 1700 ms and turns the 150 ms spin off, so a roll shows about
    // eleven spin steps (1700 / 150).
    TimerNoppapyorityksenAjoittaja->SetPeriod(1700);
    TimerNoppapyorityksenAjoittaja->Action = [this](fw::Timer& t) { TimerNoppapyorityksenAjoittaja_Action(t); };
}
