/*
 * The struct's static members call each control's widget accessor, and the free inline functions
 * below forward to it so that a test calls, say, EditOf(field) without naming the struct.
 * TextField keeps Edit() private and opens it by friendship to WidgetAccess alone, so tests reach
 * its line edit only through this path.
 */
#pragma once
// The Qt widgets behind the framework's controls and windows, for tests and benchmarks that
// drive them as a person would. The program itself never reaches past the framework.

#include "framework/BevelButton.h"
#include "framework/BevelButtonWidget.h"
#include "framework/Control.h"
#include "framework/ListBox.h"
#include "framework/ListBoxView.h"
#include "framework/PopupMenu.h"
#include "framework/PushButton.h"
#include "framework/TextField.h"
#include "framework/Window.h"

namespace fw::testing {

// Only this one type is named as a friend in TextField, so every path from a test to that private
// accessor runs through here.
struct WidgetAccess {
    static QWidget* Widget(const Control& control) { return control.Widget(); }
    static BevelButtonWidget* Button(const BevelButton& button) { return button.Button(); }
    // Overloaded on the argument's type: a BevelButton gives its BevelButtonWidget, a PushButton
    // its QPushButton.
    static QPushButton* Button(const PushButton& button) { return button.Button(); }
    static ListBoxView* View(const ListBox& list) { return list.View(); }
    static QComboBox* Combo(const PopupMenu& popup) { return popup.Combo(); }
    static QLineEdit* Edit(const TextField& field) { return field.Edit(); }
    static QWidget* Frame(const Window& window) { return window.Frame(); }
    static QWidget* Content(const Window& window) { return window.Content(); }
};

inline QWidget* WidgetOf(const Control& control) { return WidgetAccess::Widget(control); }
inline BevelButtonWidget* ButtonOf(const BevelButton& button) { return WidgetAccess::Button(button); }
// Overload resolution picks between this and the BevelButton form by the control's static type,
// just as for WidgetAccess::Button.
inline QPushButton* ButtonOf(const PushButton& button) { return WidgetAccess::Button(button); }
inline ListBoxView* ViewOf(const ListBox& list) { return WidgetAccess::View(list); }
inline QComboBox* ComboOf(const PopupMenu& popup) { return WidgetAccess::Combo(popup); }
inline QLineEdit* EditOf(const TextField& field) { return WidgetAccess::Edit(field); }
inline QWidget* FrameOf(const Window& window) { return WidgetAccess::Frame(window); }
inline QWidget* ContentOf(const Window& window) { return WidgetAccess::Content(window); }

} // namespace fw::testing
