/*
 * Gives the framework's machine name only for a known system version of at least 0x1000, otherwise
 * empty.
 */
#include "app/MachineName.h"

#include "framework/SystemInfo.h"

namespace Module1 {

QString MachineName()
{
    const std::optional<qint64> version = fw::SystemVersion();
    if (!version || *version < 0x1000)
        return {};
    return fw::MachineName();
}

} // namespace Module1
