#pragma once
// Stand-ins for a running copy of the game that a later start cannot get an answer from.

#include "framework/SingleCopy.h"

#include <QByteArray>
#include <QDateTime>
#include <QFile>
#include <QLockFile>
#include <QString>

#include <gtest/gtest.h>

#include <cstring>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

/// Sets a file's or a socket's modification time, as the clock had it when the item was made.
inline void setModified(const QString& path, const QDateTime& when)
{
    const qint64 ms = when.toMSecsSinceEpoch();
    const timespec times[2] = {{0, UTIME_OMIT}, {static_cast<time_t>(ms / 1000), static_cast<long>(ms % 1000) * 1000000}};
    ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0), 0) << path.toStdString();
}

/// Makes a lock or a socket look as if its copy started a minute ago (long done starting up), so
/// that a later start does not wait for that copy to come up.
inline void ageLock(const QString& path)
{
    setModified(path, QDateTime::currentDateTime().addSecs(-60));
}

/// While it lives a later start waits only a moment for a running copy's answer.
class ShortAnswerTime {
public:
    ShortAnswerTime() { fw::testing::SetRunningCopyAnswerTime(1); }
    ~ShortAnswerTime() { fw::testing::SetRunningCopyAnswerTime(std::nullopt); }
    ShortAnswerTime(const ShortAnswerTime&) = delete;
    ShortAnswerTime& operator=(const ShortAnswerTime&) = delete;
};

/// A new socket of the given `type` flags and the address of `path` for it; -1 when the path
/// does not fit in an address or no socket can be made.
inline int socketFor(const QString& path, int type, sockaddr_un& address)
{
    const QByteArray name = QFile::encodeName(path);
    address = {};
    address.sun_family = AF_UNIX;
    if (static_cast<size_t>(name.size()) >= sizeof address.sun_path)
        return -1;
    std::memcpy(address.sun_path, name.constData(), static_cast<size_t>(name.size()));
    return ::socket(AF_UNIX, type | SOCK_CLOEXEC, 0);
}

/// A socket bound at `path` (which must be free), not listening yet; -1 when it cannot be made.
inline int boundSocket(const QString& path)
{
    sockaddr_un address;
    const int fd = socketFor(path, SOCK_STREAM, address);
    if (fd >= 0 && ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0)
        return fd;
    if (fd >= 0)
        ::close(fd);
    return -1;
}

/// A connection to the socket at `path` that sends nothing, as another program might leave it;
/// -1 when the socket's queue is full (or nothing listens).
inline int idleConnection(const QString& path)
{
    sockaddr_un address;
    const int fd = socketFor(path, SOCK_STREAM | SOCK_NONBLOCK, address);
    if (fd >= 0 && ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0)
        return fd;
    if (fd >= 0)
        ::close(fd);
    return -1;
}

/// Whether the other end has closed the connection `fd`.
inline bool closedByTheOtherEnd(int fd)
{
    char byte;
    return ::recv(fd, &byte, 1, MSG_DONTWAIT | MSG_PEEK) == 0;
}

/// Another start in the middle of taking a running copy's socket `serverName`: it holds the guard
/// beside the socket, and has bound the socket but does not listen on it yet.
class TakingTheName {
public:
    explicit TakingTheName(const QString& serverName)
    {
        guard_ = ::open(QFile::encodeName(serverName + QStringLiteral(".lock")).constData(), O_RDWR | O_CREAT | O_CLOEXEC,
                        S_IRUSR | S_IWUSR);
        held_ = guard_ >= 0 && ::flock(guard_, LOCK_EX | LOCK_NB) == 0;
        QFile::remove(serverName);
        socket_ = boundSocket(serverName);
    }
    ~TakingTheName()
    {
        if (socket_ >= 0)
            ::close(socket_);
        if (guard_ >= 0)
            ::close(guard_);
    }
    TakingTheName(const TakingTheName&) = delete;
    TakingTheName& operator=(const TakingTheName&) = delete;

    bool Ready() const { return held_ && socket_ >= 0; }

private:
    int guard_ = -1;
    int socket_ = -1;
    bool held_ = false;
};

/// A running copy that hangs (stopped, say): it holds the lock (unless it runs without one, on a
/// full disk), and its socket takes a later start's connection and request, as the kernel does
/// for a stopped process, but nothing ever answers. While it lives a later start waits only a
/// moment for the answer.
class HungCopy {
public:
    enum class Lock { Held, None };

    HungCopy(const QString& lockPath, const QString& serverName, Lock lock = Lock::Held)
        : lock_(lockPath), serverName_(serverName), withLock_(lock == Lock::Held)
    {
        lock_.setStaleLockTime(0);
        held_ = withLock_ && lock_.tryLock(0);
        if (held_)
            ageLock(lockPath);
        QFile::remove(serverName_);
        fd_ = boundSocket(serverName_);
        listening_ = fd_ >= 0 && ::listen(fd_, 8) == 0;
        // Its start long done (the mark CopySocket::MarkStarted sets), so that a later start does
        // not wait for it to come up.
        if (listening_)
            ::chmod(QFile::encodeName(serverName_).constData(), S_IRWXU);
    }
    ~HungCopy() { Close(); }
    HungCopy(const HungCopy&) = delete;
    HungCopy& operator=(const HungCopy&) = delete;

    /// It holds the lock (when it is to) and listens.
    bool Ready() const { return listening_ && held_ == withLock_; }

    /// Ends as a copy that quits does: the connections it never took are closed unanswered,
    /// then its socket goes, then its lock. A copy that crashed leaves its socket's file.
    void Close(bool leaveSocketFile = false)
    {
        if (fd_ >= 0)
            ::close(fd_);
        fd_ = -1;
        if (listening_ && !leaveSocketFile)
            QFile::remove(serverName_);
        listening_ = false;
        if (held_)
            lock_.unlock();
        held_ = false;
    }

private:
    ShortAnswerTime shortAnswers_;
    QLockFile lock_;
    QString serverName_;
    bool withLock_;
    int fd_ = -1;
    bool held_ = false;
    bool listening_ = false;
};
