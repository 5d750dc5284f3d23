/*
 * Maps item names to handlers; adding under a taken name replaces the earlier handler, and an
 * unknown name returns an empty function.
 */
#include "framework/MenuHandlers.h"

#include <utility>

namespace fw {

void MenuHandlers::AddMenuHandler(const QString& itemName, std::function<bool()> handler)
{
    handlers_[itemName] = std::move(handler);
}

std::function<bool()> MenuHandlers::MenuHandler(const QString& itemName) const
{
    const auto it = handlers_.find(itemName);
    return it == handlers_.end() ? std::function<bool()>() : it->second;
}

} // namespace fw
