#pragma once

// The program's start-up steps, in the order _Main runs them.

/// Runs the whole program: prepares the framework, early start-up, the application's open
/// event, the dice window, and the event loop until quit. Returns the exit status.
int _Main(int& argc, char** argv);
/// The steps before the framework runs the application's events: the application object with
/// its version data and menu bar, and the menu handlers.
void _EarlyStartup();
void _InitFileTypes();
void _NewAppInstance();
/// The step after the application's open event: the default window.
void _LateStartup();
void _MakeDefaultView();
