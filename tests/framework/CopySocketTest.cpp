#include "support/RunningCopy.h"

#include "framework/CopySocket.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QLocalSocket>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <optional>
#include <vector>

#include <fcntl.h>
#include <sys/resource.h>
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

/// While it lives the process can open no more descriptors.
class NoMoreDescriptors {
public:
    NoMoreDescriptors()
    {
        ::getrlimit(RLIMIT_NOFILE, &saved_);
        // A new descriptor takes the lowest free number: none may be that high.
        const int lowestFree = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
        ::close(lowestFree);
        rlimit none = saved_;
        none.rlim_cur = static_cast<rlim_t>(lowestFree);
        held_ = lowestFree >= 0 && ::setrlimit(RLIMIT_NOFILE, &none) == 0;
    }
    ~NoMoreDescriptors() { ::setrlimit(RLIMIT_NOFILE, &saved_); }
    NoMoreDescriptors(const NoMoreDescriptors&) = delete;
    NoMoreDescriptors& operator=(const NoMoreDescriptors&) = delete;

    bool Held() const { return held_; }

private:
    rlimit saved_{};
    bool held_ = false;
};

class CopySockets : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }
    void TearDown() override
    {
        fw::testing::SetCopyConnectionTime(std::nullopt);
        for (const int fd : fds)
            ::close(fd);
    }

    /// A connection to the socket at the path that sends nothing; -1 when the queue is full.
    int idleConnection()
    {
        const int fd = ::idleConnection(path);
        if (fd >= 0)
            fds.push_back(fd);
        return fd;
    }
    /// Lets the events run until `done`, within a bound.
    static bool pumpUntil(const std::function<bool()>& done)
    {
        fw::WaitWithEvents(10000, done);
        return done();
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
        for (int i = 0; i < 16; ++i) {
            if (idleConnection() < 0)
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
    const QFile::Permissions others = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther
                                      | QFile::WriteOther | QFile::ExeOther;
    EXPECT_EQ(QFileInfo(path).permissions() & others, QFile::Permissions());
    // On its way until its holder says otherwise, in or out; a later start waits for it meanwhile.
    EXPECT_TRUE(CopySocket::OnItsWay(path));
    socket.MarkStarted();
    EXPECT_FALSE(CopySocket::OnItsWay(path));
    EXPECT_EQ(QFileInfo(path).permissions() & others, QFile::Permissions());
    socket.MarkQuitting();
    EXPECT_TRUE(CopySocket::OnItsWay(path));
    EXPECT_EQ(QFileInfo(path).permissions() & others, QFile::Permissions());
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

TEST_F(CopySockets, IdleConnectionsGoTheOldestFirstAndAfterAMoment)
{
    CopySocket socket(path, nullptr);
    ASSERT_EQ(socket.TakeName(QDeadlineTimer(0)), CopySocket::Take::Listening);
    socket.StartAccepting();
    // Nobody reads what comes: every connection stays idle.
    fw::testing::SetCopyConnectionTime(3600 * 1000);
    std::vector<int> idle;
    while (idle.size() < 20) {
        const int fd = idleConnection();
        if (fd >= 0)
            idle.push_back(fd);
        else
            fw::WaitWithEvents(0);
    }
    const auto oldest = [&idle] { return std::all_of(idle.begin(), idle.begin() + 12, closedByTheOtherEnd); };
    EXPECT_TRUE(pumpUntil(oldest)) << "the oldest were kept";
    EXPECT_TRUE(std::none_of(idle.begin() + 12, idle.end(), closedByTheOtherEnd)) << "the newest were dropped";

    fw::testing::SetCopyConnectionTime(1);
    const int late = idleConnection();
    ASSERT_GE(late, 0);
    EXPECT_TRUE(pumpUntil([late] { return closedByTheOtherEnd(late); })) << "an idle connection stays";
}

TEST_F(CopySockets, OutOfDescriptorsTakingConnectionsRestsInsteadOfSpinning)
{
#ifdef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "the sanitizers' own checks open descriptors, and fail without them";
#endif
    CopySocket socket(path, nullptr);
    ASSERT_EQ(socket.TakeName(QDeadlineTimer(0)), CopySocket::Take::Listening);
    int taken = 0;
    QObject::connect(&socket, &CopySocket::Connected, &socket, [&taken](QLocalSocket*) { ++taken; });
    socket.StartAccepting();
    ASSERT_GE(idleConnection(), 0);
    {
        const NoMoreDescriptors none;
        ASSERT_TRUE(none.Held());
        // A socket served again and again while it stays readable would never let the loop wait:
        // it would pass thousands of times where a resting one passes for its few timers.
        int passes = 0;
        fw::WaitWithEvents(300, [&passes] {
            ++passes;
            return false;
        });
        EXPECT_LT(passes, 50);
        EXPECT_EQ(taken, 0);
    }
    EXPECT_TRUE(pumpUntil([&taken] { return taken == 1; })) << "the connection waiting meanwhile was never taken";
}

} // namespace
