#pragma once

#include "framework/MenuItem.h"

#include <QObject>

#include <memory>
#include <vector>

class QMenuBar;
class QWidget;

namespace fw {

/// The menu bar: its menus are title entries whose children are the items. One bar serves
/// every window; each window shows it through a Qt menu bar of its own holding the same actions.
class MenuBar : public QObject {
    Q_OBJECT
public:
    MenuBar();
    ~MenuBar() override;

    void Append(std::unique_ptr<MenuItem> title);
    const std::vector<std::unique_ptr<MenuItem>>& Menus() const { return menus_; }
    /// The entry of that name anywhere in the bar, or nullptr.
    MenuItem* Find(const QString& name) const;
    /// The entry of that name anywhere in the bar. A name the bar does not hold is a mistake in
    /// the program: it is logged, and a stand-in entry that no menu shows is returned, so the
    /// mistake costs that command and not the game.
    MenuItem& Entry(const QString& name);
    /// Every entry, menus first-to-last, each title followed by its items.
    std::vector<MenuItem*> AllEntries() const;

    /// A Qt menu bar for the window; nullptr where the platform has one global bar instead.
    QMenuBar* CreateBarFor(QWidget* window);

private:
    void wire(MenuItem& item);
    QMenuBar* fill(QMenuBar* bar);

    std::vector<std::unique_ptr<MenuItem>> menus_;
    /// The stand-ins for names the bar does not hold, one per name.
    std::vector<std::unique_ptr<MenuItem>> strays_;
    QMenuBar* globalBar_ = nullptr;
};

} // namespace fw
