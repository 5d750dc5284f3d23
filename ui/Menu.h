#pragma once

#include "framework/MenuBar.h"

/// The program's one menu bar: File, Edit, Extra and Help, shared by every window.
class Menu : public fw::MenuBar {
    Q_OBJECT
public:
    /// The single instance, built on first use.
    static Menu& instance();

    /// The item of that name, anywhere in the bar.
    static fw::MenuItem& Item(const QString& name);

private:
    Menu();
    void Untitled0();
    void Untitled1();
    void Untitled2();
    void Untitled3();
    /// Appends an entry to the menu whose title item has the name `menuName`.
    void add(const QString& menuName, fw::MenuItem::Kind kind, const QString& name,
             const QString& text, const QString& shortcut, bool autoEnabled);
    void addTitle(const QString& name, const QString& text, bool autoEnabled);
};

/// Binds the application's menu handlers by item name.
void _ApplicationAddMenuHandlers();
