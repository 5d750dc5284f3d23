#include "app/App.h"
#include "dice/UndoStore.h"
#include "dice/Window1.h"
#include "ui/AboutIkkuna.h"
#include "ui/Menu.h"

void _ApplicationAddMenuHandlers()
{
    App& app = App::instance();
    app.AddMenuHandler(QStringLiteral("AppleAbout"), [&app] { return app._AppleAbout_Action(); });
    app.AddMenuHandler(QStringLiteral("FileNew"), [&app] { return app._FileNew_Action(); });
    app.AddMenuHandler(QStringLiteral("EditUndo"), [&app] { return app._EditUndo_Action(); });
    app.AddMenuHandler(QStringLiteral("Aputuloslista"), [&app] { return app._Aputuloslista_Action(); });
    app.AddMenuHandler(QStringLiteral("Apuvihje"), [&app] { return app._Apuvihje_Action(); });
    app.AddMenuHandler(QStringLiteral("ApuLocks"), [&app] { return app._ApuLocks_Action(); });
    app.AddMenuHandler(QStringLiteral("HelpMenuZorvonOhjeet"), [&app] { return app._HelpMenuZorvonOhjeet_Action(); });
    app.AddMenuHandler(QStringLiteral("ApuSijoitaSuositellusti"),
                       [&app] { return app._ApuSijoitaSuositellusti_Action(); });
}

void App::Event_EnableMenuItems()
{
    Menu::Item(QStringLiteral("AppleAbout")).SetEnabled(true);
    Menu::Item(QStringLiteral("FileNew")).SetEnabled(true);
    Menu::Item(QStringLiteral("Aputuloslista")).SetEnabled(true);
    // Hint is usable once its command is there: an item that would do nothing stays grey.
    Menu::Item(QStringLiteral("Apuvihje")).SetEnabled(bool(MenuHandler(QStringLiteral("Apuvihje"))));
    Menu::Item(QStringLiteral("ApuLocks")).SetChecked(pikalukot);
    // Undo can be chosen exactly while there is a placement to take back: one of the game in
    // progress (a new game and a game's end drop the snapshot).
    Menu::Item(QStringLiteral("EditUndo")).SetEnabled(Module1::peruminen[0] == 1);
}

bool App::_AppleAbout_Action()
{
    AboutIkkuna& window = AboutIkkuna::instance();
    window.Show();
    // The window closes on a press in it or on Close Window: it has to be in front for both.
    window.BringToFront();
    return false;
}

bool App::_FileNew_Action()
{
    tyhjennatuloskentat();
    Window1::instance().BevelButton3->SetVisible(false);
    return false;
}

bool App::_EditUndo_Action()
{
    Module1::palautavarasto();
    Module1::peruperu();
    return false;
}

bool App::_ApuLocks_Action()
{
    fw::MenuItem& item = Menu::Item(QStringLiteral("ApuLocks"));
    if (pikalukot) {
        pikalukot = false;
        item.SetChecked(false);
    } else {
        pikalukot = true;
        item.SetChecked(true);
    }
    return false;
}
