#pragma once

// The program's start-up steps, in the order _Main runs them.

#include <optional>

/// Runs the whole program: prepares the framework, early start-up, the application's open
/// event, the dice window, and the event loop until quit. Returns the exit status.
int _Main(int& argc, char** argv);
/// The steps before the framework runs the application's events: the application object with
/// its version data and menu bar, and the menu handlers.
void _EarlyStartup();
void _InitFileTypes();
void _NewAppInstance();
/// Keeps the settings to one running copy of the game on an account: nothing when this copy
/// may go on; otherwise another copy has them (it came to the front when asked, or the player
/// was told it did not answer) and this copy ends with the status given, without reading or
/// writing the settings, whatever ends it.
std::optional<int> _ClaimSettingsFolder();
/// The start is done once the event loop runs: from then on a later start that asks is
/// answered at once, where before it waits, however long this copy's start takes.
void _SettingsFolderStarted();
/// Lets the next start have the settings (after the close event wrote them).
void _ReleaseSettingsFolder();
/// The step after the application's open event: the default window.
void _LateStartup();
void _MakeDefaultView();
