/*
 * Answers key handlers' questions about the keyboard. While an EventScope lives, CommandKeyDown
 * reads the modifiers it was given; otherwise it asks the system for the current state. Scopes
 * nest, and each one restores what was there before it.
 */
#include "framework/Keyboard.h"

#include <QGuiApplication>
#include <QKeyEvent>

#include <optional>

namespace fw {

namespace {
std::optional<Qt::KeyboardModifiers>& eventModifiers()
{
    static std::optional<Qt::KeyboardModifiers> modifiers;
    return modifiers;
}
} // namespace

bool Keyboard::CommandKeyDown()
{
    // Qt names the command key Control on every platform.
    const Qt::KeyboardModifiers modifiers =
        eventModifiers() ? *eventModifiers() : QGuiApplication::queryKeyboardModifiers();
    return modifiers.testFlag(Qt::ControlModifier);
}

QString Keyboard::KeyText(const QKeyEvent& event)
{
    const int key = event.key();
    // Digits and letters are taken from the key code, so Ctrl+1 gives "1" rather than whatever
    // text the event carries with modifiers held.
    if ((key >= Qt::Key_0 && key <= Qt::Key_9) || (key >= Qt::Key_A && key <= Qt::Key_Z))
        return QString(QChar(key)).toLower();
    return event.text();
}

Keyboard::EventScope::EventScope(Qt::KeyboardModifiers modifiers)
    : hadModifiers_(eventModifiers().has_value()),
      previous_(eventModifiers().value_or(Qt::NoModifier))
{
    eventModifiers() = modifiers;
}

Keyboard::EventScope::~EventScope()
{
    if (hadModifiers_)
        eventModifiers() = previous_;
    else
        eventModifiers().reset();
}

} // namespace fw
