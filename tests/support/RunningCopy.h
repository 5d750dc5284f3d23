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

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

/// Makes a lock look as if its copy started a minute ago (long done starting up), so that a
/// later start does not wait for that copy to come up.
inline void ageLock(const QString& path)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.setFileTime(QDateTime::currentDateTime().addSecs(-60), QFileDevice::FileModificationTime));
}

/// While it lives a later start waits only a moment for a running copy's answer.
class ShortAnswerTime {
public:
    ShortAnswerTime() { fw::testing::SetRunningCopyAnswerTime(1); }
    ~ShortAnswerTime() { fw::testing::SetRunningCopyAnswerTime(std::nullopt); }
    ShortAnswerTime(const ShortAnswerTime&) = delete;
    ShortAnswerTime& operator=(const ShortAnswerTime&) = delete;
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
        const QByteArray path = QFile::encodeName(serverName_);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        fd_ = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (fd_ >= 0 && static_cast<size_t>(path.size()) < sizeof address.sun_path) {
            std::memcpy(address.sun_path, path.constData(), static_cast<size_t>(path.size()));
            listening_ = ::bind(fd_, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0
                         && ::listen(fd_, 8) == 0;
        }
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
