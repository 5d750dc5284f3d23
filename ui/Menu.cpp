/*
 * Builds the single shared menu bar. The constructor runs four builders in order. Each builder
 * appends a title item through addTitle, then its entries through add, which finds the title by
 * name with Entry. Item returns any entry by name from the one instance, for the handlers and the
 * enabling code in MenuCommands. Titles and entries must keep distinct names, because every lookup
 * goes by name.
 */
#include "ui/Menu.h"

#include "app/Module1Texts.h"

using Kind = fw::MenuItem::Kind;

Menu& Menu::instance()
{
    // Allocated on the first call and never deleted, so the returned reference stays valid until
    // the program ends.
    static Menu* menu = new Menu;
    return *menu;
}

fw::MenuItem& Menu::Item(const QString& name)
{
    // Goes through instance(), so the first Item call also builds the whole bar.
    return instance().Entry(name);
}

Menu::Menu()
{
    // The call order sets the menus' order on the bar: File, Edit, ApuMenu, then HelpMenu.
    Untitled0();
    Untitled1();
    Untitled2();
    Untitled3();
}

void Menu::addTitle(const QString& name, const QString& text, bool autoEnabled)
{
    auto title = std::make_unique<fw::MenuItem>(Kind::Title, name);
    title->SetAutoEnabled(autoEnabled);
    title->SetText(text);
    title->SetVisible(true);
    Append(std::move(title));
}

void Menu::add(const QString& menuName, Kind kind, const QString& name, const QString& text,
               const QString& shortcut, bool autoEnabled)
{
    auto item = std::make_unique<fw::MenuItem>(kind, name);
    item->SetAutoEnabled(autoEnabled);
    item->SetText(text);
    item->SetVisible(true);
    // Separators never take a shortcut, even when one is passed.
    if (kind != Kind::Separator)
        item->SetShortcut(shortcut);
    // Entry(menuName) must find a title appended earlier by addTitle, so each builder calls
    // addTitle before any add for that menu.
    Entry(menuName).Append(std::move(item));
}

void Menu::Untitled0()
{
    addTitle(QStringLiteral("File"), Module1::kMenuFile(), false);
    add(QStringLiteral("File"), Kind::Item, QStringLiteral("FileNew"), Module1::kMenuUusiPeli(), QStringLiteral("Cmd+N"), false);
    add(QStringLiteral("File"), Kind::Item, QStringLiteral("ArkistoSuljeIkkuna"), Module1::kMenuSuljeIkkuna(), QStringLiteral("Cmd+W"), true);
    add(QStringLiteral("File"), Kind::Quit, QStringLiteral("FileQuit"), Module1::kMenuLopeta(), QStringLiteral("Cmd+Q"), true);
}

void Menu::Untitled1()
{
    addTitle(QStringLiteral("Edit"), Module1::kMenuEdit(), false);
    add(QStringLiteral("Edit"), Kind::Item, QStringLiteral("EditUndo"), Module1::kMenuPeru(), QStringLiteral("Cmd+Z"), false);
    // Separators carry names too. This one differs from ApuMenu's separator name, so both can be
    // found by name.
    add(QStringLiteral("Edit"), Kind::Separator, QStringLiteral("UntitledMenu0"), QStringLiteral("-"), {}, false);
    add(QStringLiteral("Edit"), Kind::Item, QStringLiteral("EditCut"), Module1::kMenuLeikkaa(), QStringLiteral("Cmd+X"), false);
    add(QStringLiteral("Edit"), Kind::Item, QStringLiteral("EditCopy"), Module1::kMenuKopioi(), QStringLiteral("Cmd+C"), false);
    add(QStringLiteral("Edit"), Kind::Item, QStringLiteral("EditPaste"), Module1::kMenuSijoita(), QStringLiteral("Cmd+V"), false);
    add(QStringLiteral("Edit"), Kind::Item, QStringLiteral("EditClear"), Module1::kMenuPoista(), QString(), false);
}

void Menu::Untitled2()
{
    addTitle(QStringLiteral("ApuMenu"), Module1::kMenuApuValikko(), false);
    add(QStringLiteral("ApuMenu"), Kind::Item, QStringLiteral("Apuvihje"), Module1::kMenuAnnaVihje(), QStringLiteral("Cmd+Y"), true);
    add(QStringLiteral("ApuMenu"), Kind::Item, QStringLiteral("ApuSijoitaSuositellusti"), Module1::kMenuSijoitaSuosituksenMukaan(), QStringLiteral("Cmd+Shift+Y"), true);
    add(QStringLiteral("ApuMenu"), Kind::Separator, QStringLiteral("UntitledSeparator"), QStringLiteral("-"), {}, true);
    add(QStringLiteral("ApuMenu"), Kind::Item, QStringLiteral("Aputuloslista"), Module1::kMenuNaytaTuloslista(), QStringLiteral("Cmd+L"), true);
    add(QStringLiteral("ApuMenu"), Kind::Item, QStringLiteral("ApuLocks"), Module1::kTekstiNoppienLukkojenNappainoikotiet(), QString(), true);
    // The About entry is added to ApuMenu but is of Kind::ApplicationMenu. Its name, AppleAbout,
    // is the name MenuCommands binds and enables.
    add(QStringLiteral("ApuMenu"), Kind::ApplicationMenu, QStringLiteral("AppleAbout"), Module1::kMenuAbout(), QString(), false);
}

void Menu::Untitled3()
{
    // Unlike the other titles, this one has fixed English text rather than text from Module1, and
    // it is auto-enabled.
    addTitle(QStringLiteral("HelpMenu"), QStringLiteral("Help"), true);
    add(QStringLiteral("HelpMenu"), Kind::Item, QStringLiteral("HelpMenuZorvonOhjeet"), Module1::kMenuZorvonOhjeet(), QString(), true);
}
