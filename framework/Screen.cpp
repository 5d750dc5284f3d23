#include "framework/Screen.h"

#include <QGuiApplication>
#include <QScreen>

namespace {
QSize& fixedSize()
{
    static QSize size;
    return size;
}
} // namespace

namespace fw {

QSize AvailableScreenSize()
{
    if (fixedSize().isValid())
        return fixedSize();
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry().size() : QSize(1024, 768);
}

} // namespace fw

namespace fw::testing {
void SetAvailableScreenSize(QSize size)
{
    fixedSize() = size;
}
} // namespace fw::testing
