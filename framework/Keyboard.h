#pragma once

#include <QString>
#include <Qt>

class QKeyEvent;

namespace fw {

/// The state of the keyboard as the program's key handlers see it.
class Keyboard {
public:
    /// The platform's command key (Ctrl on Linux, Command on macOS) is down.
    static bool CommandKeyDown();
    /// The text of a key as key handlers receive it: "1" for the 1 key also with Ctrl held.
    static QString KeyText(const QKeyEvent& event);

    /// While a key event is delivered, the modifiers come from that event.
    class EventScope {
    public:
        explicit EventScope(Qt::KeyboardModifiers modifiers);
        ~EventScope();
        EventScope(const EventScope&) = delete;
        EventScope& operator=(const EventScope&) = delete;

    private:
        bool hadModifiers_;
        Qt::KeyboardModifiers previous_;
    };
};

} // namespace fw
