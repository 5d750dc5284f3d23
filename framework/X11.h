#pragma once
// The program's connection to the X server, for the little that Qt does not say (who holds the
// focus, a window's urgency), and the xcb types of the events a native event filter reads.
// Included only where ZORVO_HAS_XCB is set.

#include <QGuiApplication>

#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>

namespace fw::x11 {

/// A reply of the X server, freed with it.
template <class T> using Reply = std::unique_ptr<T, decltype(&std::free)>;
template <class T> Reply<T> Owned(T* reply)
{
    return Reply<T>(reply, &std::free);
}

/// The connection Qt's X11 platform uses, or nullptr on another platform (offscreen, say).
inline xcb_connection_t* Connection()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return nullptr;
    const auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

} // namespace fw::x11
