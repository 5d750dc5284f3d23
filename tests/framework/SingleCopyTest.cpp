#include "support/DefaultSignals.h"
#include "support/Files.h"
#include "support/FullDisk.h"
#include "support/HostWindow.h"
#include "support/Messages.h"
#include "support/RealMessageBoxes.h"
#include "support/RunningCopy.h"
#include "support/Text.h"

#include "framework/Application.h"
#include "framework/CopySocket.h"
#include "framework/MessageBox.h"
#include "framework/SingleCopy.h"
#include "framework/TestingWidgets.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalSocket>
#include <QLockFile>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <climits>
#include <csignal>
#include <functional>
#include <memory>
#include <optional>
#include <thread>
#include <vector>

#include <cstdio>

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace fw;
using fwtest::HostWindow;

namespace {

const QString kLock = QStringLiteral("settings.lock");

/// Socket traffic within one process arrives on the event loop's next passes (no sleeping).
bool drainUntil(const std::function<bool()>& done)
{
    for (int pass = 0; pass < 50 && !done(); ++pass)
        QCoreApplication::processEvents();
    return done();
}

/// Waits, within a minute, until `done` holds, for what a timer or another thread does.
bool waitFor(const std::function<bool()>& done)
{
    const QDeadlineTimer minute(60000);
    while (!done() && !minute.hasExpired())
        fw::WaitWithEvents(5);
    return done();
}

class SingleCopies : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }
    void TearDown() override
    {
        fw::testing::SetRunningCopyAnswerTime(std::nullopt);
        fw::testing::SetCopyPatience(std::nullopt);
        fw::testing::SetCopyConnectionTime(std::nullopt);
        fw::testing::DestroyAllWindows();
        for (const int fd : fds)
            ::close(fd);
    }

    std::unique_ptr<SingleCopy> copy() { return std::make_unique<SingleCopy>(folder, kLock, nullptr); }
    QString lockPath() const { return QDir(dir.path()).filePath(kLock); }

    /// A lock as a copy writes it, naming the process `pid` (and, when given, another computer).
    QByteArray lockNaming(qint64 pid, const QByteArray& otherComputer = {})
    {
        const QString sample = QDir(dir.path()).filePath(QStringLiteral("sample.lock"));
        QLockFile lock(sample);
        EXPECT_TRUE(lock.tryLock(0));
        QList<QByteArray> lines = readFile(sample).split('\n');
        EXPECT_GE(lines.size(), 4);
        lines[0] = QByteArray::number(pid);
        if (!otherComputer.isEmpty() && lines.size() >= 4) {
            lines[2] = otherComputer;
            lines[3] = QByteArray(32, 'f');
        }
        return lines.join('\n');
    }

    /// Opens `count` connections to the socket at `path` that send nothing, as another program
    /// might, letting the events run whenever the socket's queue is full.
    std::vector<int> idleConnections(const QString& path, int count)
    {
        std::vector<int> opened;
        for (int attempt = 0; static_cast<int>(opened.size()) < count && attempt < 100 * count; ++attempt) {
            const int fd = idleConnection(path);
            if (fd >= 0)
                opened.push_back(fd);
            else
                QCoreApplication::processEvents();
        }
        fds.insert(fds.end(), opened.begin(), opened.end());
        EXPECT_EQ(static_cast<int>(opened.size()), count);
        return opened;
    }

    /// Two visible windows: `front` has the focus, `behind` is newer and minimised.
    void twoWindows()
    {
        front = HostWindow::Create();
        behind = HostWindow::Create();
        behind->Show();
        fw::testing::FrameOf(*behind)->showMinimized();
        ASSERT_TRUE(fwtest::BringToFront(*front));
    }

    QTemporaryDir dir;
    FolderItem folder{dir.path()};
    HostWindow* front = nullptr;
    HostWindow* behind = nullptr;
    std::vector<int> fds;
};


TEST_F(SingleCopies, ALaterStartAsksTheRunningCopyToBringItsWindowsToTheFront)
{
    twoWindows();
    const auto running = copy();
    ASSERT_EQ(running->TryClaim(), SingleCopy::Claim::Taken);
    EXPECT_TRUE(QFileInfo::exists(lockPath()));

    const auto later = copy();
    EXPECT_EQ(later->TryClaim(), SingleCopy::Claim::OtherCopyAsked);
    EXPECT_TRUE(drainUntil([&] { return QApplication::activeWindow() == fw::testing::FrameOf(*behind); }));
    EXPECT_FALSE(fw::testing::FrameOf(*behind)->isMinimized());
    EXPECT_TRUE(front->Visible());
}

TEST_F(SingleCopies, OnlyTheOneRequestDoesAnything)
{
    twoWindows();
    const auto running = copy();
    ASSERT_EQ(running->TryClaim(), SingleCopy::Claim::Taken);
    for (const QByteArray& junk : {QByteArray("quit\n"), QByteArray("activate"), QByteArray("activate now\n"),
                                    QByteArray(100000, 'a')}) {
        SCOPED_TRACE(junk.left(20).toStdString());
        QLocalSocket socket;
        socket.connectToServer(running->ServerName());
        ASSERT_TRUE(socket.waitForConnected(1000));
        socket.write(junk);
        socket.waitForBytesWritten(1000);
        socket.disconnectFromServer();
        drainUntil([] { return false; });
        EXPECT_EQ(QApplication::activeWindow(), fw::testing::FrameOf(*front));
    }
    // Still listening after all that.
    EXPECT_EQ(copy()->TryClaim(), SingleCopy::Claim::OtherCopyAsked);
    EXPECT_TRUE(drainUntil([&] { return QApplication::activeWindow() == fw::testing::FrameOf(*behind); }));
}

TEST_F(SingleCopies, TheSocketIsTheUsersOwn)
{
    const auto running = copy();
    ASSERT_EQ(running->TryClaim(), SingleCopy::Claim::Taken);
    const QFileInfo socket(running->ServerName());
    ASSERT_TRUE(socket.exists()) << running->ServerName().toStdString();
    const QFile::Permissions others = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther
                                      | QFile::WriteOther | QFile::ExeOther;
    EXPECT_EQ(socket.permissions() & others, QFile::Permissions());
    EXPECT_EQ(socket.ownerId(), QFileInfo(dir.path()).ownerId());
}

TEST_F(SingleCopies, TheLockGoesWithTheCopyAndOneLeftByACrashIsTakenOver)
{
    QByteArray lockText;
    {
        const auto running = copy();
        ASSERT_EQ(running->TryClaim(), SingleCopy::Claim::Taken);
        QFile file(lockPath());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        lockText = file.readAll();
    }
    EXPECT_FALSE(QFileInfo::exists(lockPath()));

    // The same lock as a copy leaves it when it crashes, but of a process that is gone.
    QList<QByteArray> lines = lockText.split('\n');
    ASSERT_GE(lines.size(), 3);
    lines[0] = QByteArray::number(INT_MAX);
    QFile stale(lockPath());
    ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
    stale.write(lines.join('\n'));
    stale.close();
    // And its socket, on which nothing listens any more.
    const auto next = copy();
    {
        HungCopy crashed(QDir(dir.path()).filePath(QStringLiteral("other.lock")), next->ServerName(), HungCopy::Lock::None);
        ASSERT_TRUE(crashed.Ready());
        crashed.Close(true);
    }
    ASSERT_TRUE(QFileInfo::exists(next->ServerName()));
    EXPECT_EQ(next->TryClaim(), SingleCopy::Claim::Taken);
    EXPECT_EQ(copy()->TryClaim(), SingleCopy::Claim::OtherCopyAsked) << "it listens where the crashed copy did";
}

TEST_F(SingleCopies, AHolderThatDoesNotAnswerIsReportedAndKeepsItsLock)
{
    const ShortAnswerTime quickly;
    QLockFile held(lockPath());
    held.setStaleLockTime(0);
    ASSERT_TRUE(held.tryLock(0));
    ageLock(lockPath());
    const auto later = copy();
    EXPECT_EQ(later->TryClaim(), SingleCopy::Claim::LockedElsewhere);
    EXPECT_EQ(later->LockPath(), lockPath());
    EXPECT_TRUE(held.isLocked());
    EXPECT_FALSE(QFileInfo::exists(later->ServerName())) << "the later start let go of the socket";
    EXPECT_TRUE(QFileInfo::exists(lockPath()));
}

TEST_F(SingleCopies, AHolderThatTakesTheRequestButNeverAnswersIsReported)
{
    const HungCopy hung(lockPath(), copy()->ServerName());
    ASSERT_TRUE(hung.Ready());
    const auto later = copy();
    EXPECT_EQ(later->TryClaim(), SingleCopy::Claim::OtherCopyUnreachable);
    EXPECT_TRUE(QFileInfo::exists(lockPath()));
}

TEST_F(SingleCopies, ALockWhoseContentCannotBeReadIsTakenOverOnceItIsOld)
{
    // What a power cut right after the lock was made may leave, and how long ago it was made.
    const ShortAnswerTime quickly;
    std::optional<QLockFile> holder;
    const struct {
        const char* name;
        std::function<void()> leave;
        qint64 ageSeconds;
        bool takenOver;
    } cases[] = {
        {"empty, a minute old", [this] { writeFile(lockPath(), ""); }, 60, true},
        {"zero bytes, a minute old", [this] { writeFile(lockPath(), QByteArray(60, '\0')); }, 60, true},
        {"garbled, a minute old", [this] { writeFile(lockPath(), "\xff\x13garbled\nzorvo\n"); }, 60, true},
        {"empty, from a clock that was set back", [this] { writeFile(lockPath(), ""); }, -3600, true},
        {"empty, being written this moment", [this] { writeFile(lockPath(), ""); }, 3, false},
        {"emptied under a copy that still holds it",
         [&] {
             holder.emplace(lockPath());
             holder->setStaleLockTime(0);
             ASSERT_TRUE(holder->tryLock(0));
             writeFile(lockPath(), "");
         },
         60, false},
        {"a folder in its place", [this] { ASSERT_TRUE(QDir().mkdir(lockPath())); }, 60, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.leave();
        setModified(lockPath(), QDateTime::currentDateTime().addSecs(-c.ageSeconds));
        const bool folderInPlace = QFileInfo(lockPath()).isDir();
        auto next = copy();
        if (c.takenOver) {
            EXPECT_EQ(next->TryClaim(), SingleCopy::Claim::Taken);
            qint64 pid = 0;
            EXPECT_TRUE(QLockFile(lockPath()).getLockInfo(&pid, nullptr, nullptr));
            EXPECT_EQ(pid, QCoreApplication::applicationPid());
        } else {
            EXPECT_EQ(next->TryClaim(), SingleCopy::Claim::LockedElsewhere);
            EXPECT_TRUE(QFileInfo::exists(lockPath()));
            EXPECT_EQ(QFileInfo(lockPath()).isDir(), folderInPlace);
        }
        EXPECT_FALSE(QFileInfo::exists(lockPath() + QStringLiteral(".rmlock")));
        next.reset();
        holder.reset();
        if (QFileInfo(lockPath()).isDir())
            QDir(lockPath()).removeRecursively();
        else
            QFile::remove(lockPath());
        ASSERT_FALSE(QFileInfo::exists(lockPath()));
    }
}

TEST_F(SingleCopies, ACopyWithoutALockIsFoundByEveryLaterStart)
{
    std::unique_ptr<SingleCopy> running;
    {
        // A full disk: no file may grow beyond a few bytes, so no lock can be written.
        const FullDisk full;
        running = copy();
        ASSERT_EQ(running->TryClaim(), SingleCopy::Claim::NoLock);
        EXPECT_FALSE(QFileInfo::exists(lockPath()));
        EXPECT_EQ(copy()->TryClaim(), SingleCopy::Claim::OtherCopyAsked) << "a later start on the full disk";
    }
    EXPECT_EQ(copy()->TryClaim(), SingleCopy::Claim::OtherCopyAsked) << "a later start once the disk has room";
    EXPECT_FALSE(QFileInfo::exists(lockPath())) << "the later start let go of the lock it took";
    running.reset();
    EXPECT_EQ(copy()->TryClaim(), SingleCopy::Claim::Taken) << "the copy without a lock has ended";
}

TEST_F(SingleCopies, ALockReplacedUnderItsRunningCopyKeepsThatCopyTheOnlyOne)
{
    const auto running = copy();
    ASSERT_EQ(running->TryClaim(), SingleCopy::Claim::Taken);
    // An editor, a sync or a restore tool writes the file anew and renames it into place.
    const QString written = lockPath() + QStringLiteral(".new");
    writeFile(written, "\xff\x13garbled\n");
    setModified(written, QDateTime::currentDateTime().addSecs(-60));
    ASSERT_EQ(::rename(QFile::encodeName(written).constData(), QFile::encodeName(lockPath()).constData()), 0);

    EXPECT_EQ(copy()->TryClaim(), SingleCopy::Claim::OtherCopyAsked);
    EXPECT_EQ(readFile(lockPath()), QByteArray("\xff\x13garbled\n")) << "the lock was left as it is";
}

/// A running copy that is stopped (or too busy to answer) still takes a later start's connection:
/// it is alive, and no lock, or any lock put in place of its own, makes the later start run beside
/// it, or take its socket away.
TEST_F(SingleCopies, ACopyThatTakesTheConnectionButDoesNotAnswerIsNeverDoubled)
{
    const struct {
        const char* name;
        HungCopy::Lock lock;
        std::optional<QByteArray> replacedBy;
    } cases[] = {
        {"running without a lock on a full disk", HungCopy::Lock::None, std::nullopt},
        {"its lock replaced by an hour-old garbled file", HungCopy::Lock::Held, QByteArray("\xff\x13garbled\n")},
        {"its lock replaced by an empty file", HungCopy::Lock::Held, QByteArray()},
        {"its lock replaced by one of a process that has gone", HungCopy::Lock::Held, lockNaming(INT_MAX)},
        {"its lock replaced by one of another live program", HungCopy::Lock::Held, lockNaming(::getppid())},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        HungCopy stopped(lockPath(), copy()->ServerName(), c.lock);
        ASSERT_TRUE(stopped.Ready());
        if (c.replacedBy) {
            const QString written = lockPath() + QStringLiteral(".new");
            writeFile(written, *c.replacedBy);
            setModified(written, QDateTime::currentDateTime().addSecs(-3600));
            ASSERT_EQ(::rename(QFile::encodeName(written).constData(), QFile::encodeName(lockPath()).constData()), 0);
        }
        std::optional<FullDisk> full;
        if (c.lock == HungCopy::Lock::None)
            full.emplace();
        const auto later = copy();
        EXPECT_EQ(later->TryClaim(), SingleCopy::Claim::OtherCopyUnreachable);
        full.reset();
        EXPECT_TRUE(QFileInfo::exists(later->ServerName())) << "the stopped copy can still be reached";
        if (c.replacedBy && c.replacedBy->size() < 20) {
            EXPECT_EQ(readFile(lockPath()), *c.replacedBy) << "a lock that cannot be read is left as it is";
        }
        stopped.Close();
        QFile::remove(lockPath());
    }
}

/// A copy that quits while a later start asks it: the later start takes the folder once it has
/// gone. Stopped, it quits without having taken the connection; running, it closes the connection
/// unanswered, for it is quitting.
TEST_F(SingleCopies, ACopyThatQuitsWhileALaterStartAsksLeavesItTheFolder)
{
    {
        SCOPED_TRACE("a stopped copy");
        HungCopy stopped(lockPath(), copy()->ServerName());
        ASSERT_TRUE(stopped.Ready());
        // The later start gets no answer in its time but sees the copy go.
        fw::testing::SetRunningCopyAnswerTime(60000);
        QObject context;
        QTimer::singleShot(0, &context, [&] { stopped.Close(); });
        const auto later = copy();
        EXPECT_EQ(later->TryClaim(), SingleCopy::Claim::Taken);
    }
    {
        SCOPED_TRACE("a copy that is quitting");
        Application quitting;
        quitting.EndWithoutOpening();
        auto running = copy();
        ASSERT_EQ(running->TryClaim(), SingleCopy::Claim::Taken);
        ageLock(lockPath());
        fw::testing::SetRunningCopyAnswerTime(60000);
        QObject context;
        QTimer::singleShot(0, &context, [&] { running.reset(); });
        const auto later = copy();
        EXPECT_EQ(later->TryClaim(), SingleCopy::Claim::Taken);
    }
}

TEST_F(SingleCopies, AFolderThatCannotHoldALockIsNobodys)
{
    QFile plain(dir.filePath("plain"));
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.close();
    SingleCopy nowhere(FolderItem(dir.filePath("plain/below")), kLock, nullptr);
    EXPECT_EQ(nowhere.TryClaim(), SingleCopy::Claim::NoLock);
}


/// Two starts at once: the one that comes while the other is taking the socket's name (bound, not
/// yet listening) waits for it, and is then answered by the copy that runs, whatever lock there is:
/// none (a full disk), or one that cannot be read, which the running copy takes over.
TEST_F(SingleCopies, AStartThatComesWhileAnotherTakesTheSocketWaitsForTheCopyThatRuns)
{
    const struct {
        const char* name;
        std::optional<QByteArray> lock;
        SingleCopy::Claim running;
    } cases[] = {
        {"a full disk: no lock", std::nullopt, SingleCopy::Claim::NoLock},
        {"an hour-old garbled lock", QByteArray("\xff\x13garbled\n"), SingleCopy::Claim::Taken},
        {"an hour-old empty lock", QByteArray(), SingleCopy::Claim::Taken},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::optional<FullDisk> full;
        if (c.lock) {
            writeFile(lockPath(), *c.lock);
            setModified(lockPath(), QDateTime::currentDateTime().addSecs(-3600));
        } else {
            full.emplace();
        }
        auto later = copy();
        std::optional<TakingTheName> taking(std::in_place, later->ServerName());
        ASSERT_TRUE(taking->Ready());
        // The other start goes on once the later one waits: here a start in its place, from the
        // half-made socket on.
        std::unique_ptr<SingleCopy> running;
        std::optional<SingleCopy::Claim> runningClaim;
        QObject context;
        QTimer::singleShot(0, &context, [&] {
            taking.reset();
            running = copy();
            runningClaim = running->TryClaim();
        });
        EXPECT_EQ(later->TryClaim(), SingleCopy::Claim::OtherCopyAsked);
        EXPECT_EQ(runningClaim, c.running);
        later.reset();
        running.reset();
        full.reset();
        QFile::remove(lockPath());
    }
}

/// A copy that is quitting while a box of its quit waits for the person (a save that failed)
/// brings that box to the front when a later start asks, and the later start ends without a box
/// of its own over it.
TEST_F(SingleCopies, AQuittingCopyBringsTheBoxItWaitsOnToTheFront)
{
    twoWindows();
    Application quitting;
    const auto running = copy();
    ASSERT_EQ(running->TryClaim(), SingleCopy::Claim::Taken);
    quitting.EndWithoutOpening();
    std::optional<SingleCopy::Claim> later;
    bool boxInFront = false;
    {
        const testing_support::RealMessageBoxes boxes([&] {
            // The person went to another window meanwhile.
            ASSERT_TRUE(fwtest::BringToFront(*front));
            later = copy()->TryClaim();
            boxInFront = drainUntil([] { return qobject_cast<QMessageBox*>(QApplication::activeWindow()) != nullptr; });
        });
        MsgBox(QStringLiteral("Zorvo could not save its settings."));
        EXPECT_EQ(boxes.answered(), 1);
    }
    EXPECT_EQ(later, SingleCopy::Claim::OtherCopyAsked);
    EXPECT_TRUE(boxInFront);
}

/// A copy on its way through its start (a loaded machine, a slow home folder) answers once its
/// events run, however long after it took its socket: a later start waits for it, within a
/// bound for a copy stopped on its way.
TEST_F(SingleCopies, ALaterStartWaitsForACopyThatIsStillStarting)
{
    const ShortAnswerTime quickly;
    const struct {
        const char* name;
        bool answers;
        SingleCopy::Claim later;
    } cases[] = {
        {"its events run long after the answer time", true, SingleCopy::Claim::OtherCopyAsked},
        {"stopped on its way: it never answers", false, SingleCopy::Claim::OtherCopyUnreachable},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto later = copy();
        CopySocket starting(later->ServerName(), nullptr);
        ASSERT_EQ(starting.TakeName(QDeadlineTimer(0)), CopySocket::Take::Listening);
        // It took its socket a minute ago.
        ageLock(later->ServerName());
        QObject::connect(&starting, &CopySocket::Connected, &starting, [](QLocalSocket* asked) {
            QObject::connect(asked, &QLocalSocket::readyRead, asked, [asked] { asked->write("activated\n"); });
        });
        QObject context;
        if (c.answers)
            QTimer::singleShot(100, &context, [&starting] { starting.StartAccepting(); });
        else
            fw::testing::SetCopyPatience(100);
        EXPECT_EQ(later->TryClaim(), c.later);
        fw::testing::SetCopyPatience(std::nullopt);
    }
}

/// Another program of the user's that opens connections to the running copy and leaves them idle
/// costs the copy no more than a few of them, and keeps no later start out.
TEST_F(SingleCopies, IdleConnectionsKeepNoLaterStartOut)
{
    twoWindows();
    const auto running = copy();
    ASSERT_EQ(running->TryClaim(), SingleCopy::Claim::Taken);
    const std::vector<int> idle = idleConnections(running->ServerName(), 40);
    EXPECT_EQ(copy()->TryClaim(), SingleCopy::Claim::OtherCopyAsked);
    EXPECT_TRUE(drainUntil([&] { return QApplication::activeWindow() == fw::testing::FrameOf(*behind); }));
    const auto dropped = std::count_if(idle.begin(), idle.end(), closedByTheOtherEnd);
    EXPECT_GE(dropped, 30) << "the copy keeps the idle connections";
}

/// A lock that is plainly nobody's but cannot be taken over (a full disk has no room for the
/// guard of its removal) keeps no game out: the start that has the socket runs without a lock and
/// leaves the file as it is. A lock that may be a running copy's still keeps a later start out.
TEST_F(SingleCopies, AStaleLockThatCannotBeTakenOverKeepsNoGameOut)
{
    const ShortAnswerTime quickly;
    std::optional<QLockFile> holder;
    const struct {
        const char* name;
        std::function<QByteArray()> lock;
        SingleCopy::Claim claim;
    } cases[] = {
        {"this computer's, of a process that has gone", [this] { return lockNaming(INT_MAX); }, SingleCopy::Claim::NoLock},
        {"garbled", [] { return QByteArray("\xff\x13garbled\n"); }, SingleCopy::Claim::NoLock},
        {"empty", [] { return QByteArray(); }, SingleCopy::Claim::NoLock},
        {"another computer's", [this] { return lockNaming(INT_MAX, "elsewhere.example"); }, SingleCopy::Claim::LockedElsewhere},
        {"held open by a copy that runs without a socket",
         [&] {
             holder.emplace(lockPath());
             holder->setStaleLockTime(0);
             EXPECT_TRUE(holder->tryLock(0));
             return QByteArray();
         },
         SingleCopy::Claim::LockedElsewhere},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QByteArray content = c.lock();
        writeFile(lockPath(), content);
        setModified(lockPath(), QDateTime::currentDateTime().addSecs(-3600));
        {
            const FullDisk full;
            EXPECT_EQ(copy()->TryClaim(), c.claim);
        }
        EXPECT_EQ(readFile(lockPath()), content) << "the lock was left as it is";
        EXPECT_FALSE(QFileInfo::exists(lockPath() + QStringLiteral(".rmlock")));
        holder.reset();
        QFile::remove(lockPath());
    }
}

} // namespace

namespace {

/// A copy on its way through its start that marks its start done just as a later start's answer
/// time runs out, and answers a moment later: the later start gives it its whole answer time
/// from the moment it arrived.
TEST_F(SingleCopies, ACopyWhoseStartEndsAsTheAnswerTimeRunsOutIsGivenItsWholeAnswerTime)
{
    constexpr int answerMs = 1000;
    fw::testing::SetRunningCopyAnswerTime(answerMs);
    const auto later = copy();
    CopySocket starting(later->ServerName(), nullptr);
    ASSERT_EQ(starting.TakeName(QDeadlineTimer(0)), CopySocket::Take::Listening);
    QObject::connect(&starting, &CopySocket::Connected, &starting, [](QLocalSocket* asked) {
        QObject::connect(asked, &QLocalSocket::readyRead, asked, [asked] { asked->write("activated\n"); });
    });
    // Set before the later start asks, its start ends before the later start's answer time does.
    QObject context;
    QTimer::singleShot(answerMs, Qt::PreciseTimer, &context, [&starting] { starting.MarkStarted(); });
    QTimer::singleShot(answerMs + answerMs / 5, Qt::PreciseTimer, &context, [&starting] { starting.StartAccepting(); });
    EXPECT_EQ(later->TryClaim(), SingleCopy::Claim::OtherCopyAsked);
}

/// A copy on its way out may be busy a while (a slow save) before it goes: its quit marks it so,
/// and a start whose quit signal came while it started never marks itself as running.
TEST_F(SingleCopies, ACopyOnItsWayOutIsMarkedAsOneOnItsWayIn)
{
    const DefaultSignals live;
    {
        SCOPED_TRACE("the quit begins once the copy runs");
        Application app;
        const auto running = copy();
        ASSERT_EQ(running->TryClaim(), SingleCopy::Claim::Taken);
        running->MarkStarted();
        ASSERT_FALSE(CopySocket::OnItsWay(running->ServerName()));
        app.Quit();
        EXPECT_TRUE(CopySocket::OnItsWay(running->ServerName()));
    }
    {
        SCOPED_TRACE("a quit signal comes while the copy starts");
        Application app;
        const auto running = copy();
        ASSERT_EQ(running->TryClaim(), SingleCopy::Claim::Taken);
        ASSERT_EQ(std::raise(SIGTERM), 0);
        running->MarkStarted();
        EXPECT_TRUE(CopySocket::OnItsWay(running->ServerName()));
        for (int pass = 0; pass < 20 && !app.IsQuitting(); ++pass)
            QCoreApplication::processEvents();
        EXPECT_TRUE(app.IsQuitting());
        EXPECT_TRUE(CopySocket::OnItsWay(running->ServerName()));
    }
}

/// A connection the copy drops as designed (idle too long, one too many, or waiting as the copy
/// ends) writes nothing: no warning of Qt's about reading a closed connection.
TEST_F(SingleCopies, AConnectionDroppedAsDesignedWritesNothing)
{
    auto running = copy();
    ASSERT_EQ(running->TryClaim(), SingleCopy::Claim::Taken);
    const CapturedMessages messages;
    const std::vector<int> idle = idleConnections(running->ServerName(), 20);
    fw::testing::SetCopyConnectionTime(1);
    EXPECT_TRUE(waitFor([&] { return std::all_of(idle.begin(), idle.end(), closedByTheOtherEnd); }));
    fw::testing::SetCopyConnectionTime(3600 * 1000);
    // Taken, its request not sent yet, as the copy ends.
    const std::vector<int> waiting = idleConnections(running->ServerName(), 2);
    drainUntil([] { return false; });
    running.reset();
    fw::testing::SetCopyConnectionTime(std::nullopt);
    EXPECT_TRUE(std::all_of(waiting.begin(), waiting.end(), closedByTheOtherEnd));
    EXPECT_EQ(messages.Texts(), QStringList());
}

/// Another program of the user's: it holds `count` connections to the socket at `path`, and opens
/// one anew at once whenever one is closed, until it goes (or a minute is over).
class Flood {
public:
    Flood(const QString& path, int count)
        : thread_([this, name = QFile::encodeName(path), count] { run(name, count); })
    {
    }
    ~Flood()
    {
        stop_ = true;
        thread_.join();
    }
    Flood(const Flood&) = delete;
    Flood& operator=(const Flood&) = delete;

    int Reopened() const { return reopened_; }
    bool Ended() const { return ended_; }

private:
    /// A connection as a simple program makes it: waiting while the queue is full.
    static int connectTo(const QByteArray& path)
    {
        sockaddr_un address;
        const int fd = socketFor(QFile::decodeName(path), SOCK_STREAM, address);
        const timeval bound{0, 100 * 1000};
        if (fd >= 0 && ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &bound, sizeof bound) == 0
            && ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0)
            return fd;
        if (fd >= 0)
            ::close(fd);
        return -1;
    }

    void run(const QByteArray& path, int count)
    {
        const QDeadlineTimer minute(60000);
        std::vector<pollfd> open;
        while (!stop_ && !minute.hasExpired()) {
            while (static_cast<int>(open.size()) < count && !stop_) {
                const int fd = connectTo(path);
                if (fd < 0)
                    break;
                open.push_back({fd, POLLIN, 0});
            }
            ::poll(open.data(), open.size(), 10);
            const auto closed = std::remove_if(open.begin(), open.end(), [this](const pollfd& connection) {
                char byte;
                if (connection.revents == 0 || ::recv(connection.fd, &byte, 1, MSG_DONTWAIT) != 0)
                    return false;
                ::close(connection.fd);
                ++reopened_;
                return true;
            });
            open.erase(closed, open.end());
        }
        for (const pollfd& connection : open)
            ::close(connection.fd);
        ended_ = true;
    }

    std::atomic<bool> stop_{false};
    std::atomic<bool> ended_{false};
    std::atomic<int> reopened_{0};
    std::thread thread_;
};

/// A running copy's socket in a thread of its own, as in a process of its own, answering every
/// request; it counts the passes of its events and the most connections it had at one.
class CopyInAThread {
public:
    explicit CopyInAThread(const QString& path)
        : socket_(new CopySocket(path, nullptr))
    {
        listening_ = socket_->TakeName(QDeadlineTimer(0)) == CopySocket::Take::Listening;
        socket_->MarkStarted();
        QObject::connect(socket_, &CopySocket::Connected, socket_, [](QLocalSocket* asked) {
            QObject::connect(asked, &QLocalSocket::readyRead, asked, [asked] {
                if (asked->read(9) == "activate\n")
                    asked->write("activated\n");
            });
        });
        socket_->moveToThread(&thread_);
        thread_.start();
        QMetaObject::invokeMethod(
            socket_,
            [this] {
                socket_->StartAccepting();
                auto* look = new QTimer(socket_);
                QObject::connect(look, &QTimer::timeout, socket_, [this] {
                    ++passes_;
                    const auto connections = static_cast<int>(socket_->findChildren<QLocalSocket*>().size());
                    mostConnections_ = std::max(mostConnections_.load(), connections);
                });
                look->start(5);
            },
            Qt::BlockingQueuedConnection);
    }
    ~CopyInAThread()
    {
        QMetaObject::invokeMethod(socket_, [this] { delete socket_; }, Qt::BlockingQueuedConnection);
        thread_.quit();
        thread_.wait();
    }
    CopyInAThread(const CopyInAThread&) = delete;
    CopyInAThread& operator=(const CopyInAThread&) = delete;

    bool Listening() const { return listening_; }
    int Passes() const { return passes_; }
    int MostConnections() const { return mostConnections_; }

private:
    QThread thread_;
    CopySocket* socket_;
    bool listening_ = false;
    std::atomic<int> passes_{0};
    std::atomic<int> mostConnections_{0};
};

/// Another program of the user's holds many connections to the running copy and opens one anew
/// at once whenever one is dropped. The copy's events still run, its memory stays flat, and a
/// later start gets through in its answer time.
TEST_F(SingleCopies, ACopyFloodedWithConnectionsStillRunsAndAnswersALaterStart)
{
    const auto later = copy();
    const CopyInAThread running(later->ServerName());
    ASSERT_TRUE(running.Listening());
    const Flood flood(later->ServerName(), 200);
    ASSERT_TRUE(waitFor([&] { return flood.Reopened() >= 300 || flood.Ended(); }));
    const int before = running.Passes();
    ASSERT_TRUE(waitFor([&] { return running.Passes() >= before + 20 || flood.Ended(); }));
    EXPECT_FALSE(flood.Ended()) << "the copy's events did not run while the flood went on";
    EXPECT_LE(running.MostConnections(), 32) << "dropped connections pile up";
    EXPECT_EQ(later->TryClaim(), SingleCopy::Claim::OtherCopyAsked);
    EXPECT_FALSE(flood.Ended());
}

} // namespace
