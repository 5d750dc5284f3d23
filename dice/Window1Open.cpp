#include "dice/Window1.h"

#include "app/App.h"
#include "scorecard/tulos.h"

void Window1::Event_Open()
{
    App& app = App::instance();
    tulos& card = tulos::instance();
    // Read both saved values first: moving a window reports the move at once.
    const qint64 top = app.dorviW1top;
    const qint64 left = app.dorviW1left;
    const int placedTop = top < 50 ? 50 : static_cast<int>(top);
    SetTop(placedTop);
    card.SetTop(placedTop);
    if (left < 10) {
        SetLeft(10);
        card.SetLeft(290);
    } else {
        SetLeft(static_cast<int>(left));
        card.SetLeft(static_cast<int>(left) + 280);
    }
    // The dice window comes first on screen: the card beside it need not hold it back.
    Show();
    card.Show();
    app.autopeliPaalle();
    TeeNoppakuvat();
    AlkuArvonta();
}

void Window1::Event_Moved()
{
    App& app = App::instance();
    app.dorviW1left = Left();
    app.dorviW1top = Top();
}

void Window1::Event_Close()
{
    App::instance().Quit(0);
}
