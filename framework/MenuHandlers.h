#pragma once

#include <QString>

#include <functional>
#include <map>

namespace fw {

/// Menu handlers bound by item name, as the application and each window hold them. A handler
/// returns whether it handled the command.
class MenuHandlers {
public:
    void AddMenuHandler(const QString& itemName, std::function<bool()> handler);
    /// The handler for a menu item, or nothing.
    std::function<bool()> MenuHandler(const QString& itemName) const;

private:
    std::map<QString, std::function<bool()>> handlers_;
};

} // namespace fw
