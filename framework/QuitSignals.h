#pragma once

#include <QObject>

class QSocketNotifier;

namespace fw {

class Application;

/// Turns SIGTERM, SIGHUP and SIGINT (a desktop logout, a system shutdown, Ctrl+C in a terminal)
/// into the application's own quit, so that the close event runs once, as for the Quit command.
/// The signal handler only writes a byte to a socket pair; the quit itself runs from the event
/// loop. A second signal ends the program at once, even while the quit shows a message box (a
/// save that failed). A signal that was ignored when the handlers were installed (nohup) stays
/// ignored. While several exist (tests), the newest one's application quits; when the last
/// goes, the handlers that were there before come back.
///
/// A signal sent to a process goes to any of its threads that does not block it, and a stopped
/// process that is continued runs them all at once: the main thread could serve an event (answer
/// a later start, say) before another thread had run the handler. So the program blocks the
/// signals before its first thread starts (KeepForTheMainThread): every thread inherits that, and
/// on Linux the signals wait, pending, until the main thread reads them from its event loop
/// (signalfd). Pending says so meanwhile. A program started from here gets them unblocked
/// (ForAnotherProgram).
class QuitSignals : public QObject {
    Q_OBJECT
public:
    explicit QuitSignals(Application* application);
    ~QuitSignals() override;

    /// A quit signal has come and its quit has not run yet: the program is on its way out,
    /// though it does not know it yet.
    static bool Pending();
    /// Blocks the quit signals (but those ignored at start) in the calling thread, and so in every
    /// thread it starts: called by the main thread before the program starts any thread. Where
    /// they cannot be read in the event loop (outside Linux) nothing is blocked.
    static void KeepForTheMainThread();
    /// In a child process before it runs another program: the signals are that program's again.
    static void ForAnotherProgram();

private:
    void quit();
    void setReading(bool reading);

    Application* application_;
    QSocketNotifier* notifier_ = nullptr;
    QSocketNotifier* heldNotifier_ = nullptr;
};

} // namespace fw
