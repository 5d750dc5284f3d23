#include "framework/CopySocket.h"

#include "framework/Log.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QLocalSocket>
#include <QSocketNotifier>
#include <QTimer>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <limits>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {
constexpr int kBacklog = 16;
// Another start holds the guard for a moment only: between binding and listening.
constexpr int kGuardRetryMs = 10;
// A later start sends its one request as it connects; a copy needs no more connections than a
// handful of starts made at once.
constexpr int kMaxConnections = 8;
// One pass takes no more than this many connections before the events go on: another program
// that opens a connection anew whenever one is dropped would otherwise keep the pass going.
constexpr int kConnectionsPerPass = kMaxConnections;
// After a pass that took as many as it may, taking connections rests this long: a flood costs the
// process a little of a processor, and a later start in the queue is still taken within moments.
constexpr int kFloodRestMs = 20;
// How long a connection may stay before its request has come (and been answered).
constexpr int kConnectionMs = 2000;
// How long taking connections rests when the process is out of descriptors (or memory): asked
// again at once, the socket would still be readable and accept would fail again, round and round.
constexpr int kAcceptRestMs = 100;
// A socket whose owner may execute it belongs to a process that runs its events and answers at
// once (MarkStarted); without, to one on its way in or out (starting, or quitting).
constexpr mode_t kOnItsWayMode = S_IRUSR | S_IWUSR;
constexpr mode_t kStartedMode = S_IRWXU;

int& connectionMs()
{
    static int ms = kConnectionMs;
    return ms;
}

/// The socket's address; nothing when the path does not fit in one.
std::optional<sockaddr_un> addressOf(const QByteArray& path)
{
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (path.isEmpty() || static_cast<size_t>(path.size()) >= sizeof address.sun_path)
        return std::nullopt;
    std::memcpy(address.sun_path, path.constData(), static_cast<size_t>(path.size()));
    return address;
}

const sockaddr* asAddress(const sockaddr_un& address)
{
    return reinterpret_cast<const sockaddr*>(&address);
}

// Where the system can, a descriptor is closed on exec from its first moment: no program another
// thread starts meanwhile inherits it.
int newSocket(bool nonBlocking)
{
#ifdef SOCK_CLOEXEC
    return ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | (nonBlocking ? SOCK_NONBLOCK : 0), 0);
#else
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    if (fd < 0)
        return -1;
    ::fcntl(fd, F_SETFD, FD_CLOEXEC);
    if (nonBlocking)
        ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK);
    return fd;
#endif
}

int acceptConnection(int listening)
{
#if defined(__linux__)
    return ::accept4(listening, nullptr, nullptr, SOCK_CLOEXEC);
#else
    const int fd = ::accept(listening, nullptr, nullptr);
    if (fd >= 0)
        ::fcntl(fd, F_SETFD, FD_CLOEXEC);
    return fd;
#endif
}

/// Closes a connection now, as designed: nothing that handles it hears of it (it would read a
/// closed connection). The object goes once the events in hand are done.
void drop(QLocalSocket* connection)
{
    connection->disconnect();
    connection->abort();
    connection->deleteLater();
}

/// Whether the connection's request (or anything) has come: read already, or waiting to be.
bool requestCame(QLocalSocket* connection)
{
    if (connection->bytesAvailable() > 0)
        return true;
    char byte;
    const auto fd = static_cast<int>(connection->socketDescriptor());
    return fd >= 0 && ::recv(fd, &byte, 1, MSG_PEEK | MSG_DONTWAIT) > 0;
}

bool sameFile(const struct stat& a, const struct stat& b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

enum class Probe {
    /// A process listens there (one whose queue is full too: alive, but stopped or busy).
    Alive,
    /// Nothing accepts there: a socket nobody listens on, or something that is no socket.
    Refused,
    /// Nothing is there any more.
    Gone,
};

Probe probe(const sockaddr_un& address)
{
    const int fd = newSocket(true);
    if (fd < 0)
        return Probe::Alive; // cannot tell, so never take the name on a guess
    const int result = ::connect(fd, asAddress(address), sizeof address);
    const int error = errno;
    ::close(fd);
    if (result == 0)
        return Probe::Alive;
    switch (error) {
    case ECONNREFUSED:
        return Probe::Refused;
    case ENOENT:
        return Probe::Gone;
    default:
        return Probe::Alive;
    }
}

/// The guard over taking the socket's name: a lock on the file at `path`, held while this lives,
/// which the system lets go of should the process end. The file goes when the guard is let go; a
/// lock got on a file that went meanwhile is got anew on the file now there, so that two
/// processes never both hold the guard.
class Guard {
public:
    Guard(const QString& path, const QDeadlineTimer& deadline)
        : path_(QFile::encodeName(path))
    {
        for (;;) {
            if (fd_ < 0) {
                fd_ = ::open(path_.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, S_IRUSR | S_IWUSR);
                if (fd_ < 0) {
                    error_ = errno;
                    return;
                }
            }
            if (::flock(fd_, LOCK_EX | LOCK_NB) == 0) {
                if (stillNamed()) {
                    held_ = true;
                    return;
                }
                ::close(fd_);
                fd_ = -1;
            } else if (errno != EWOULDBLOCK && errno != EINTR) {
                error_ = errno;
                return;
            }
            if (deadline.hasExpired())
                return;
            if (fd_ >= 0)
                fw::WaitWithEvents(kGuardRetryMs);
        }
    }
    ~Guard()
    {
        if (held_)
            ::unlink(path_.constData());
        if (fd_ >= 0)
            ::close(fd_);
    }
    Guard(const Guard&) = delete;
    Guard& operator=(const Guard&) = delete;

    bool Held() const { return held_; }
    /// Why the guard's file could not be made or locked at all; 0 when it was only held by another.
    int Error() const { return error_; }

private:
    bool stillNamed() const
    {
        struct stat opened {};
        struct stat named {};
        return ::fstat(fd_, &opened) == 0 && ::lstat(path_.constData(), &named) == 0 && sameFile(opened, named);
    }

    QByteArray path_;
    int fd_ = -1;
    bool held_ = false;
    int error_ = 0;
};
} // namespace

namespace fw {

CopySocket::CopySocket(const QString& path, QObject* parent)
    : QObject(parent)
    , path_(path)
{
}

CopySocket::~CopySocket()
{
    Close();
}

CopySocket::Take CopySocket::TakeName(const QDeadlineTimer& deadline)
{
    if (fd_ >= 0)
        return Take::Listening;
    const QByteArray name = QFile::encodeName(path_);
    const std::optional<sockaddr_un> address = addressOf(name);
    if (!address) {
        qCWarning(lcZorvo).noquote() << "cannot make a socket at" << path_;
        return Take::Unavailable;
    }
    const Guard guard(path_ + QStringLiteral(".lock"), deadline);
    if (!guard.Held()) {
        if (guard.Error() == 0)
            return Take::Busy;
        qCWarning(lcZorvo).noquote() << "cannot guard the socket" << path_ << ":" << std::strerror(guard.Error());
        return Take::Unavailable;
    }
    int error = 0;
    // Once more when the socket there went meanwhile, or was a crashed process's and was removed.
    for (int attempt = 0; attempt < 3; ++attempt) {
        const int fd = newSocket(false);
        if (fd < 0) {
            error = errno;
            break;
        }
        if (::bind(fd, asAddress(*address), sizeof *address) == 0) {
            struct stat info {};
            if (::listen(fd, kBacklog) == 0 && ::lstat(name.constData(), &info) == 0) {
                // The folder keeps other users out already; the socket does too.
                ::chmod(name.constData(), kOnItsWayMode);
                ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK);
                fd_ = fd;
                device_ = info.st_dev;
                inode_ = info.st_ino;
                return Take::Listening;
            }
            error = errno;
            ::unlink(name.constData());
            ::close(fd);
            break;
        }
        error = errno;
        ::close(fd);
        if (error != EADDRINUSE)
            break;
        switch (probe(*address)) {
        case Probe::Alive:
            return Take::Held;
        case Probe::Refused:
            // Under the guard nobody is between binding and listening: a process that crashed
            // left this socket.
            ::unlink(name.constData());
            break;
        case Probe::Gone:
            break;
        }
    }
    qCWarning(lcZorvo).noquote() << "cannot listen on" << path_ << ":" << std::strerror(error);
    return Take::Unavailable;
}

void CopySocket::StartAccepting()
{
    if (fd_ < 0 || notifier_)
        return;
    notifier_ = new QSocketNotifier(fd_, QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &CopySocket::acceptPending);
}

void CopySocket::MarkStarted()
{
    setMode(kStartedMode);
}

void CopySocket::MarkQuitting()
{
    setMode(kOnItsWayMode);
}

void CopySocket::setMode(mode_t mode)
{
    if (namesThisSocket())
        ::chmod(QFile::encodeName(path_).constData(), mode);
}

void CopySocket::Close()
{
    delete notifier_;
    notifier_ = nullptr;
    if (fd_ < 0)
        return;
    if (namesThisSocket())
        ::unlink(QFile::encodeName(path_).constData());
    ::close(fd_);
    fd_ = -1;
}

bool CopySocket::namesThisSocket() const
{
    // Nobody takes the path of a socket that listens: it is still this one's, unless somebody
    // removed it by hand.
    struct stat info {};
    return fd_ >= 0 && ::lstat(QFile::encodeName(path_).constData(), &info) == 0 && info.st_dev == device_
           && info.st_ino == inode_;
}

bool CopySocket::OnItsWay(const QString& path)
{
    struct stat info {};
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0 && S_ISSOCK(info.st_mode)
           && (info.st_mode & S_IXUSR) == 0;
}

void CopySocket::acceptPending()
{
    for (int taken = 0; taken < kConnectionsPerPass;) {
        const int fd = acceptConnection(fd_);
        if (fd < 0) {
            if (errno == EINTR || errno == ECONNABORTED)
                continue;
            if (errno != EAGAIN && errno != EWOULDBLOCK) {
                // Out of descriptors or memory: the connection waits in the queue meanwhile.
                qCWarning(lcZorvo).noquote() << "cannot take a connection on" << path_ << ":" << std::strerror(errno);
                rest(kAcceptRestMs);
            }
            return;
        }
        ++taken;
        auto* socket = new QLocalSocket(this);
        if (!socket->setSocketDescriptor(fd)) {
            ::close(fd);
            delete socket;
            continue;
        }
        if (keep(socket))
            Q_EMIT Connected(socket);
    }
    // More may wait: they are taken after a moment's rest, the events in hand done meanwhile.
    rest(kFloodRestMs);
}

void CopySocket::rest(int ms)
{
    notifier_->setEnabled(false);
    QTimer::singleShot(ms, notifier_, [notifier = notifier_] { notifier->setEnabled(true); });
}

bool CopySocket::keep(QLocalSocket* connection)
{
    connections_.removeIf([](const QPointer<QLocalSocket>& kept) { return kept.isNull(); });
    if (connections_.size() >= kMaxConnections) {
        // An idle one makes room, the oldest first; one whose request has come is answered in a
        // moment. When all have theirs, the newest goes unless it has its own.
        const auto idle = std::find_if(connections_.begin(), connections_.end(),
                                       [](const QPointer<QLocalSocket>& kept) { return !requestCame(kept); });
        if (idle != connections_.end()) {
            drop(*idle);
            connections_.erase(idle);
        } else if (!requestCame(connection)) {
            drop(connection);
            return false;
        }
    }
    connections_.append(connection);
    QTimer::singleShot(connectionMs(), connection, [connection] { drop(connection); });
    return true;
}

void WaitWithEvents(qint64 ms, const std::function<bool()>& until)
{
    // The loop waits for events, so the end of the wait must be one: the timer's own.
    bool done = false;
    QTimer end;
    end.setSingleShot(true);
    end.setTimerType(Qt::PreciseTimer);
    QObject::connect(&end, &QTimer::timeout, &end, [&done] { done = true; });
    end.start(static_cast<int>(std::clamp<qint64>(ms, 0, std::numeric_limits<int>::max())));
    while (!done && !(until && until()))
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

} // namespace fw

namespace fw::testing {
void SetCopyConnectionTime(std::optional<int> milliseconds)
{
    connectionMs() = milliseconds.value_or(kConnectionMs);
}
} // namespace fw::testing
