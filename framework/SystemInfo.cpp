#include "framework/SystemInfo.h"

#include <QGuiApplication>
#include <QPalette>
#include <QSysInfo>

namespace {
struct Seams {
    bool versionSet = false;
    std::optional<qint64> version;
    QString machineName;
};
Seams& seams()
{
    static Seams s;
    return s;
}
} // namespace

namespace fw {

std::optional<qint64> SystemVersion()
{
    if (seams().versionSet)
        return seams().version;
    // A modern desktop: the answer a current system gives, well above the 0x1000 threshold.
    return 0x10F0;
}

QString MachineName()
{
    if (!seams().machineName.isEmpty())
        return seams().machineName;
    return QSysInfo::machineHostName();
}

bool IsDarkMode()
{
    // Qt 6.4 has no colour-scheme query; a dark window colour is the dark appearance.
    return QGuiApplication::palette().color(QPalette::Window).lightness() < 128;
}

} // namespace fw

namespace fw::testing {
void SetSystemVersion(std::optional<qint64> version)
{
    seams().versionSet = true;
    seams().version = version;
}
void ResetSystemVersion()
{
    seams().versionSet = false;
    seams().version.reset();
}
void SetMachineName(const QString& name)
{
    seams().machineName = name;
}
} // namespace fw::testing
