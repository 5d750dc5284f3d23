#include "app/App.h"
#include "dice/UndoStore.h"
#include "dice/Window1.h"
#include "ui/Menu.h"

void _ApplicationAddMenuHandlers()
{
    App& app = App::instance();
    // TODO(about window): bind "AppleAbout" to App._AppleAbout_Action.
    app.AddMenuHandler(QStringLiteral("FileNew"), [&app] { return app._FileNew_Action(); });
    app.AddMenuHandler(QStringLiteral("EditUndo"), [&app] { return app._EditUndo_Action(); });
    app.AddMenuHandler(QStringLiteral("Aputuloslista"), [&app] { return app._Aputuloslista_Action(); });
    app.AddMenuHandler(QStringLiteral("Apuvihje"), [&app] { return app._Apuvihje_Action(); });
    // TODO(menu commands): bind "ApuLocks" to App._ApuLocks_Action.
    // TODO(help): bind "HelpMenuZorvonOhjeet" to App._HelpMenuZorvonOhjeet_Action.
    app.AddMenuHandler(QStringLiteral("ApuSijoitaSuositellusti"),
                       [&app] { return app._ApuSijoitaSuositellusti_Action(); });
}

void App::Event_EnableMenuItems()
{
    // Enabled once their commands exist: an item that would do nothing stays grey.
    for (const char* name : {"AppleAbout", "FileNew", "Aputuloslista", "Apuvihje"})
        Menu::Item(QString::fromLatin1(name)).SetEnabled(bool(MenuHandler(QString::fromLatin1(name))));
    Menu::Item(QStringLiteral("ApuLocks")).SetChecked(pikalukot);
    // Undo can be chosen exactly while there is a placement to take back.
    Menu::Item(QStringLiteral("EditUndo")).SetEnabled(Module1::peruminen[0] == 1);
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
