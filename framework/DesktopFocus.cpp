#include "framework/DesktopFocus.h"

#include <QGuiApplication>
#include <QSet>
#include <QWindow>

#ifdef ZORVO_HAS_XCB
#include "framework/X11.h"

#include <cstring>
#endif

namespace {
std::optional<fw::FocusHolder>& holderSetByTest()
{
    static std::optional<fw::FocusHolder> holder;
    return holder;
}

#ifdef ZORVO_HAS_XCB
using fw::x11::Owned;

xcb_atom_t atomNamed(xcb_connection_t* connection, const char* name)
{
    const auto reply = Owned(xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 1, static_cast<uint16_t>(std::strlen(name)), name), nullptr));
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

/// An atom of the X server, asked for once per connection. None while no client has made it
/// (the window manager's atoms before one has run): asked for again then.
class KnownAtom {
public:
    explicit KnownAtom(const char* name) : name_(name) {}
    xcb_atom_t In(xcb_connection_t* connection)
    {
        if (connection != connection_ || atom_ == XCB_ATOM_NONE) {
            connection_ = connection;
            atom_ = atomNamed(connection, name_);
        }
        return atom_;
    }

private:
    const char* name_;
    xcb_connection_t* connection_ = nullptr;
    xcb_atom_t atom_ = XCB_ATOM_NONE;
};

/// The window a property of type WINDOW names; nothing when the window or the property is not
/// there.
std::optional<xcb_window_t> windowProperty(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t property)
{
    if (property == XCB_ATOM_NONE)
        return std::nullopt;
    const auto reply = Owned(xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, window, property, XCB_ATOM_WINDOW, 0, 1), nullptr));
    if (!reply || reply->type != XCB_ATOM_WINDOW || reply->format != 32 || reply->value_len != 1)
        return std::nullopt;
    return *static_cast<const xcb_window_t*>(xcb_get_property_value(reply.get()));
}

/// The window that a window manager names active (None when it gives the focus to no window),
/// or nothing when no window manager that names one runs: its check window must name itself.
std::optional<xcb_window_t> activeWindowByTheWindowManager(xcb_connection_t* connection, xcb_window_t root)
{
    static KnownAtom supportingWmCheck("_NET_SUPPORTING_WM_CHECK");
    static KnownAtom activeWindow("_NET_ACTIVE_WINDOW");
    const xcb_atom_t check = supportingWmCheck.In(connection);
    const std::optional<xcb_window_t> wm = windowProperty(connection, root, check);
    if (!wm || windowProperty(connection, *wm, check) != wm)
        return std::nullopt;
    return windowProperty(connection, root, activeWindow.In(connection));
}

/// The native windows of the program.
QSet<xcb_window_t> windowsOfTheProgram()
{
    QSet<xcb_window_t> ids;
    for (const QWindow* window : QGuiApplication::allWindows())
        if (window->handle()) // winId() would make a native window for one that has none
            ids.insert(static_cast<xcb_window_t>(window->winId()));
    return ids;
}

fw::FocusHolder holderOf(xcb_connection_t* connection, xcb_window_t root, xcb_window_t focus)
{
    if (focus == XCB_NONE || focus == XCB_INPUT_FOCUS_POINTER_ROOT || focus == root)
        return fw::FocusHolder::Nobody;
    const QSet<xcb_window_t> ours = windowsOfTheProgram();
    // The focus may sit on a window inside one of ours; a window manager's frame holds ours
    // inside it, so walking up from the frame never finds ours.
    for (xcb_window_t window = focus; window != XCB_NONE && window != root;) {
        if (ours.contains(window))
            return fw::FocusHolder::ThisProgram;
        const auto tree = Owned(xcb_query_tree_reply(connection, xcb_query_tree(connection, window), nullptr));
        if (!tree)
            return fw::FocusHolder::Nobody; // gone meanwhile
        window = tree->parent;
    }
    return fw::FocusHolder::AnotherProgram;
}

std::optional<fw::FocusHolder> x11FocusHolder()
{
    xcb_connection_t* connection = fw::x11::Connection();
    if (!connection)
        return std::nullopt;
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    if (!screen)
        return std::nullopt;
    const xcb_window_t root = screen->root;
    if (const std::optional<xcb_window_t> active = activeWindowByTheWindowManager(connection, root))
        return holderOf(connection, root, *active);
    const auto focus = Owned(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
    if (!focus)
        return std::nullopt;
    return holderOf(connection, root, focus->focus);
}
#endif
} // namespace

namespace fw {

std::optional<FocusHolder> DesktopFocusHolder()
{
    if (holderSetByTest())
        return holderSetByTest();
#ifdef ZORVO_HAS_XCB
    return x11FocusHolder();
#else
    return std::nullopt;
#endif
}

} // namespace fw

namespace fw::testing {
void SetDesktopFocusHolder(std::optional<FocusHolder> holder)
{
    holderSetByTest() = holder;
}
} // namespace fw::testing
