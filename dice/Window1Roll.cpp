/*
 * Rolls the unheld dice. teearvonta raises the throw count in the game-state text, draws the new
 * faces at once and starts both timers. The spin timer redraws the unheld dice from Noppakuvat at
 * every step until the scheduler turns it off. faceIndexes maps each die's picture back to a face
 * number.
 */
#include "dice/Window1.h"

#include "app/App.h"
#include "app/Pictures.h"
#include "dice/GameStateText.h"
#include "dice/UndoStore.h"
#include "scorecard/tulos.h"

void Window1::teearvonta()
{
    Module1::peruperu();
    const QString state = status->Text();
    const qint64 throws = GameStateText::throwCount(state);

    tulos& card = tulos::instance();
    card.clearHints();

    // At counts 0 to 2 a roll is allowed. At 3 only a placement is left, so the button does
    // nothing, and at 4 it brings back the new-game button.
    if (throws < 3) {
        TimerNopanPyoritys->SetMode(fw::Timer::Mode::Multiple);
        TimerNoppapyorityksenAjoittaja->SetMode(fw::Timer::Mode::Single);
        arvonoppaHeti();
        status->SetText(GameStateText::afterRoll(state));
        // The first roll of a turn opens the holds; later rolls leave them as the person set them.
        if (!Lukko[0]->Enabled())
            for (fw::CheckBox* box : Lukko)
                box->SetEnabled(true);
    } else if (throws == GameStateText::kGameOver) {
        BevelButton3->SetVisible(true);
    }
}

std::array<int, 5> Window1::faceIndexes() const
{
    const App& app = App::instance();
    std::array<int, 5> faces;
    faces.fill(-1);
    for (int die = 0; die < 5; ++die)
        for (int face = 0; face < 6; ++face)
            if (noppa[die]->Icon() && noppa[die]->Icon() == app.noppaikonit[face])
                faces[die] = face;
    return faces;
}

void Window1::arvonoppaHeti()
{
    App& app = App::instance();
    for (int i = 0; i < 5; ++i) {
        if (Lukko[i]->Value())
            continue;
        noppa[i]->SetIcon(app.noppaikonit[app.Randomizer->InRange(0, 5)]);
        noppa[i]->Refresh();
    }
}

void Window1::spinStep()
{
    App& app = App::instance();
    for (int i = 0; i < 5; ++i) {
        if (Lukko[i]->Value())
            continue;
        const qint64 face = app.Randomizer->InRange(0, 5);
        if (face < static_cast<qint64>(Noppakuvat.size()))
            noppa[i]->SetIcon(Noppakuvat[face]);
    }
}

void Window1::TimerNopanPyoritys_Action(fw::Timer&)
{
    spinStep();
}

void Window1::TimerNoppapyorityksenAjoittaja_Action(fw::Timer&)
{
    TimerNopanPyoritys->SetMode(fw::Timer::Mode::Off);
}

void Window1::AlkuArvonta()
{
    spinStep();
}

void Window1::TeeNoppakuvat()
{
    for (const fw::PicturePtr& face : {nop1a(), nop2a(), nop3a(), nop4a(), nop5a(), nop6a()})
        Noppakuvat.push_back(face);
}

void Window1::BevelButton1_Action(fw::BevelButton&)
{
    teearvonta();
}

void Window1::BevelButton1_Open(fw::BevelButton& button)
{
    button.SetIcon(UsesFinnishPictures() ? painArvontaFi() : painArvontaEn());
}
