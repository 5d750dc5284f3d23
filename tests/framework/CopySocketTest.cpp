#include "support/RunningCopy.h"

#include "framework/CopySocket.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QLocalSocket>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <optional>
#include <vector>

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

using fw::CopySocket;

namespace {

/// The file's identity: the same number while the same socket is there.
ino_t inodeOf(const QString& path)
{
    struct stat info {};
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_ino : 0;
}

class CopySockets : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }
    void TearDown() override
    {
        for (const int fd : fds)
            ::close(fd);
    }

    /// A socket of another process at the path: listening (with room for `queue` connections),
    /// or only bound.
    int otherSocket(std::optional<int> queue)
    {
        const int fd = boundSocket(path);
        EXPECT_GE(fd, 0);
        if (fd >= 0 && queue) {
            EXPECT_EQ(::listen(fd, *queue), 0);
        }
        fds.push_back(fd);
        return fd;
    }
    /// Connects to the socket at the path until its queue is full.
    void fillQueue()
    {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const QByteArray name = QFile::encodeName(path);
        std::memcpy(address.sun_path, name.constData(), static_cast<size_t>(name.size()));
        for (int i = 0; i < 16; ++i) {
            const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
            fds.push_back(fd);
            if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0)
                return;
        }
        ADD_FAILURE() << "the queue never filled";
    }

    QTemporaryDir dir;
    QString path = QDir(dir.path()).filePath(QStringLiteral("s"));
    std::vector<int> fds;
};

TEST_F(CopySockets, TheNameIsTakenOnlyFromNobody)
{
    const struct {
        const char* name;
        std::function<void()> before;
        CopySocket::Take take;
        /// The other process's socket stays.
        bool sameSocket;
    } cases[] = {
        {"nothing there", [] {}, CopySocket::Take::Listening, false},
        {"a process listens", [this] { otherSocket(8); }, CopySocket::Take::Held, true},
        {"a stopped process whose queue is full",
         [this] {
             otherSocket(0);
             fillQueue();
         },
         CopySocket::Take::Held, true},
        {"a socket left by a process that crashed", 
         [this] {
             ::close(otherSocket(8));
             fds.pop_back();
         },
         CopySocket::Take::Listening, false},
        {"another start holds the guard, its socket bound but not listening yet",
         [] {},
         CopySocket::Take::Busy, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::optional<TakingTheName> taking;
        if (c.take == CopySocket::Take::Busy) {
            taking.emplace(path);
            ASSERT_TRUE(taking->Ready());
        }
        c.before();
        const ino_t before = inodeOf(path);
        CopySocket socket(path, nullptr);
        EXPECT_EQ(socket.TakeName(QDeadlineTimer(20)), c.take);
        // A socket's file lives as long as the socket: its number is not given to another meanwhile.
        if (c.sameSocket) {
            EXPECT_EQ(inodeOf(path), before) << "the other's socket was replaced";
        }
        EXPECT_EQ(socket.IsListening(), c.take == CopySocket::Take::Listening);
        if (socket.IsListening()) {
            QLocalSocket asking;
            asking.connectToServer(path);
            EXPECT_TRUE(asking.waitForConnected(1000));
        }
        if (!taking) {
            EXPECT_FALSE(QFileInfo::exists(path + QStringLiteral(".lock"))) << "the guard's file is left behind";
        }

        socket.Close();
        EXPECT_EQ(QFileInfo::exists(path), c.take != CopySocket::Take::Listening);
        TearDown();
        fds.clear();
        taking.reset();
        QFile::remove(path);
        QFile::remove(path + QStringLiteral(".lock"));
    }
}

TEST_F(CopySockets, ConnectionsWaitUntilTakenAndTheSocketIsTheUsersAlone)
{
    CopySocket socket(path, nullptr);
    ASSERT_EQ(socket.TakeName(QDeadlineTimer(0)), CopySocket::Take::Listening);
    EXPECT_EQ(QFileInfo(path).permissions() & ~(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser),
              QFile::Permissions());
    int taken = 0;
    QObject::connect(&socket, &CopySocket::Connected, &socket, [&taken](QLocalSocket*) { ++taken; });
    QLocalSocket asking;
    asking.connectToServer(path);
    ASSERT_TRUE(asking.waitForConnected(1000));
    fw::WaitWithEvents(0);
    EXPECT_EQ(taken, 0) << "taken before StartAccepting";
    socket.StartAccepting();
    for (int pass = 0; pass < 50 && taken == 0; ++pass)
        fw::WaitWithEvents(0);
    EXPECT_EQ(taken, 1);
}

TEST_F(CopySockets, LettingGoLeavesASocketPutInItsPlace)
{
    CopySocket socket(path, nullptr);
    ASSERT_EQ(socket.TakeName(QDeadlineTimer(0)), CopySocket::Take::Listening);
    // Removed by hand, and another process has taken the name since.
    ASSERT_TRUE(QFile::remove(path));
    otherSocket(8);
    const ino_t others = inodeOf(path);
    socket.Close();
    EXPECT_EQ(inodeOf(path), others);
}

} // namespace
