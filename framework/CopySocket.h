#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <optional>

#include <sys/types.h>

class QDeadlineTimer;
class QLocalSocket;
class QSocketNotifier;

namespace fw {

/// A listening socket at a path (in a folder only its user can reach) that one process at a time
/// holds: its name is taken by binding it, which fails while the socket is there, so no process
/// ever takes the socket of one that is alive. A socket that a process which crashed left behind
/// (nothing accepts on it) is taken over.
///
/// Binding and then listening are two steps, and a socket between them refuses connections just
/// as a crashed process's does. So both happen under a guard, a lock on a file beside the socket
/// that the system lets go of with its process, and a socket is taken over only under the guard:
/// one that refuses connections then is nobody's.
///
/// The socket keeps a few connections at a time, each for a moment only: the process that asks
/// sends its request as it connects, so a connection that is still idle then is dropped, and the
/// oldest idle one goes when one more comes; one whose request has come stays to be answered.
/// Each pass takes a few connections and goes back to the events. Connections left idle by
/// another program (a flood of them, opened anew as fast as they are dropped) never cost the
/// holder its descriptors or its memory, never keep its events waiting, nor a later start out.
class CopySocket : public QObject {
    Q_OBJECT
public:
    enum class Take {
        /// This process has the name and listens on it.
        Listening,
        /// Another process listens on the name (alive, though perhaps stopped or busy).
        Held,
        /// Another process held the guard all the while: a start stopped while taking the name.
        Busy,
        /// No socket can be made there (a path too long, a folder that cannot be written).
        Unavailable,
    };

    CopySocket(const QString& path, QObject* parent);
    ~CopySocket() override;
    CopySocket(const CopySocket&) = delete;
    CopySocket& operator=(const CopySocket&) = delete;

    /// Takes the name unless another process listens on it; waits for the guard until `deadline`.
    /// Connections wait in the socket's queue until StartAccepting.
    Take TakeName(const QDeadlineTimer& deadline);
    /// From now on every connection is taken and handed on by `Connected`.
    void StartAccepting();
    /// Tells later starts that this process's start is done: from now on it runs its events and
    /// answers at once. Until then a later start gives it longer (OnItsWay).
    void MarkStarted();
    /// Tells later starts that this process is quitting: it may be busy a while (saving), then
    /// goes; a later start gives it longer again (OnItsWay).
    void MarkQuitting();
    /// Lets go of the name: the socket leaves its path while it still listens (so nobody takes
    /// the path meanwhile), then stops listening; connections it never took are closed unanswered.
    void Close();
    bool IsListening() const { return fd_ >= 0; }

    /// Whether the process that listens on the socket at `path` is on its way in or out: still
    /// starting (it has not called MarkStarted yet), or quitting (MarkQuitting).
    static bool OnItsWay(const QString& path);

Q_SIGNALS:
    /// A connection taken; its socket is this object's child.
    void Connected(QLocalSocket* socket);

private:
    void acceptPending();
    void setMode(mode_t mode);
    /// Whether the path still names this process's socket.
    bool namesThisSocket() const;
    /// Keeps a connection just taken, letting go of the oldest idle one when there are too many;
    /// false when it is the one let go.
    bool keep(QLocalSocket* connection);
    /// Takes no connections for `ms` milliseconds.
    void rest(int ms);

    QString path_;
    int fd_ = -1;
    dev_t device_ = 0;
    ino_t inode_ = 0;
    QSocketNotifier* notifier_ = nullptr;
    QList<QPointer<QLocalSocket>> connections_;
};

/// Waits `ms` milliseconds, or until `until` holds, while the events go on, as they would in a
/// message box: a copy in the same process answers through them, and a quit signal is taken.
void WaitWithEvents(qint64 ms, const std::function<bool()>& until = {});

} // namespace fw

namespace fw::testing {
/// How long a connection may stay before its request comes (nothing: the program's own time).
void SetCopyConnectionTime(std::optional<int> milliseconds);
} // namespace fw::testing
