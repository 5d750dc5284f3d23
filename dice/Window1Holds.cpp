/*
 * Keeps each die's hold box, its pair of layered hold labels and the die button's pressed look in
 * step. A click on a die or on either of its labels flips the die's box.
 */
#include "dice/Window1.h"

#include "app/App.h"
#include "app/Module1Texts.h"

void Window1::showHold(int i)
{
    const QString text = Lukko[i]->Value() ? Module1::kTekstiPidossa() : QString();
    Lukkoteksti[i]->SetText(text);
    Lukkoteksti[i + 5]->SetText(text);
}

bool Window1::held(int die) const
{
    return Lukko[die]->Value();
}

void Window1::setHold(int die, bool hold)
{
    Lukko[die]->SetValue(hold);
}

bool Window1::turnRolled() const
{
    // The holds are enabled together by a turn's first roll and disabled together by closeHolds or
    // a new game, so box 0 stands for all five.
    return Lukko[0]->Enabled();
}

void Window1::closeHolds()
{
    for (fw::CheckBox* box : Lukko) {
        box->SetValue(false);
        box->SetEnabled(false);
        box->SetCaption(QStringLiteral(" "));
    }
}

void Window1::noppa_Action(fw::BevelButton& die)
{
    const int i = die.Index();
    fw::CheckBox& box = *Lukko[i];
    // Before the turn's first roll the holds are closed, and a click on a die does nothing.
    if (!box.Enabled())
        return;
    const bool hold = !box.Value();
    box.SetValue(hold);
    die.SetValue(hold);
    showHold(i);
}

void Window1::Lukko_Action(fw::CheckBox& box)
{
    showHold(box.Index());
}

void Window1::Lukkoteksti_Open(fw::Label& label)
{
    label.SetBold(App::instance().IsMacOSX());
    label.SetText(QString());
}

bool Window1::Lukkoteksti_MouseDown(fw::Label&, int, int)
{
    return true;
}

void Window1::Lukkoteksti_MouseUp(fw::Label& label, int, int)
{
    const int k = label.Index();
    // Labels 0 to 4 and 5 to 9 are the two layers for dice 0 to 4, so label 7 flips die 2's box.
    fw::CheckBox& box = *Lukko[k < 5 ? k : k - 5];
    box.SetValue(!box.Value());
}
