#include "framework/MenuBar.h"

#include "framework/Application.h"
#include "framework/Log.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace fw {

MenuBar::MenuBar() = default;

MenuBar::~MenuBar()
{
    // Only the parentless macOS bar is owned here; each per-window bar is parented to its window,
    // so Qt deletes it with that window.
    delete globalBar_;
}

void MenuBar::Append(std::unique_ptr<MenuItem> title)
{
    Q_ASSERT(title);
    menus_.push_back(std::move(title));
}

MenuItem* MenuBar::Find(const QString& name) const
{
    for (const auto& menu : menus_)
        if (MenuItem* found = menu->Find(name))
            return found;
    return nullptr;
}

MenuItem& MenuBar::Entry(const QString& name)
{
    if (MenuItem* found = Find(name))
        return *found;
    for (const auto& stray : strays_)
        if (stray->Name() == name)
            return *stray;
    qCCritical(lcZorvo).noquote() << "The menu bar has no item named" << name;
    // Made once per name: a second call with that name finds it in strays_ above, so each wrong
    // name is logged once.
    strays_.push_back(std::make_unique<MenuItem>(MenuItem::Kind::Item, name));
    return *strays_.back();
}

std::vector<MenuItem*> MenuBar::AllEntries() const
{
    std::vector<MenuItem*> entries;
    for (const auto& menu : menus_) {
        entries.push_back(menu.get());
        // Only one level below each title is listed, while Find searches the whole subtree.
        for (const auto& item : menu->Children())
            entries.push_back(item.get());
    }
    return entries;
}

void MenuBar::wire(MenuItem& item)
{
    QAction* action = item.Action();
    // One QAction sits in every window's bar, so connecting on each fill would run Choose once per
    // bar for a single click; the property keeps it to one connection.
    if (action->property("fwWired").toBool())
        return;
    action->setProperty("fwWired", true);
    MenuItem* chosen = &item;
    connect(action, &QAction::triggered, this, [chosen] {
        if (Application* app = Application::Current())
            app->Choose(*chosen);
    });
}

QMenuBar* MenuBar::fill(QMenuBar* bar)
{
    // Without an application menu the About entry goes where desktop programs keep it: last in
    // the last menu (Help), after a separator.
    std::vector<MenuItem*> applicationItems;
    QMenu* lastMenu = nullptr;
    for (const auto& title : menus_) {
        QMenu* menu = bar->addMenu(title->Text());
        menu->setObjectName(title->Name());
        lastMenu = menu;
        // Item states are recomputed just before a menu opens, so they are current whenever the
        // person sees them.
        connect(menu, &QMenu::aboutToShow, this, [] {
            if (Application* app = Application::Current())
                app->UpdateMenuItems();
        });
        for (const auto& item : title->Children()) {
            wire(*item);
#ifndef Q_OS_MACOS
            // Elsewhere these About-role items are held back and placed after all menus; on macOS
            // Qt moves them into the application menu itself.
            if (item->ItemKind() == MenuItem::Kind::ApplicationMenu) {
                applicationItems.push_back(item.get());
                continue;
            }
#endif
            menu->addAction(item->Action());
        }
    }
    // With menus File and Help and an About item under File, About ends up last in Help, after a
    // new separator.
    if (lastMenu && !applicationItems.empty()) {
        lastMenu->addSeparator();
        for (MenuItem* item : applicationItems)
            lastMenu->addAction(item->Action());
    }
    return bar;
}

QMenuBar* MenuBar::CreateBarFor(QWidget* window)
{
    Q_ASSERT(window);
#ifdef Q_OS_MACOS
    // One parentless bar is the screen's menu bar for every window of the program.
    (void)window;
    // Built once; later windows share the same bar, and the null result tells the caller to give
    // the window none.
    if (!globalBar_)
        globalBar_ = fill(new QMenuBar(nullptr));
    return nullptr;
#else
    return fill(new QMenuBar(window));
#endif
}

} // namespace fw
