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
class QuitSignals : public QObject {
    Q_OBJECT
public:
    explicit QuitSignals(Application* application);
    ~QuitSignals() override;

private:
    void quit();

    Application* application_;
    QSocketNotifier* notifier_ = nullptr;
};

} // namespace fw
