/*
 * Answers questions about screen space, from a fixed test size when one is set, otherwise from
 * Qt's screens. A fixed size stands for a single screen at the origin.
 */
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
    // Without a primary screen, a 1024x768 area is assumed.
    return screen ? screen->availableGeometry().size() : QSize(1024, 768);
}

} // namespace fw

namespace fw::testing {
void SetAvailableScreenSize(QSize size)
{
    fixedSize() = size;
}
} // namespace fw::testing

namespace fw {

bool IsOnSomeScreen(const QRect& area)
{
    if (fixedSize().isValid())
        return QRect(QPoint(0, 0), fixedSize()).intersects(area);
    const QList<QScreen*> screens = QGuiApplication::screens();
    // With no screens known, any area counts as visible rather than being moved.
    if (screens.isEmpty())
        return true;
    for (const QScreen* screen : screens)
        if (screen->availableGeometry().intersects(area))
            return true;
    return false;
}

} // namespace fw
