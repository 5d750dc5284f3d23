#include "support/HostWindow.h"
#include "support/RunningCopy.h"
#include "support/Text.h"

#include "framework/SingleCopy.h"
#include "framework/TestingWidgets.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalSocket>
#include <QLockFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <climits>
#include <memory>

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

class SingleCopies : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }
    void TearDown() override { fw::testing::DestroyAllWindows(); }

    std::unique_ptr<SingleCopy> copy() { return std::make_unique<SingleCopy>(folder, kLock, nullptr); }
    QString lockPath() const { return QDir(dir.path()).filePath(kLock); }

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
    const auto next = copy();
    EXPECT_EQ(next->TryClaim(), SingleCopy::Claim::Taken);
}

TEST_F(SingleCopies, AHolderThatDoesNotAnswerIsReportedAndKeepsItsLock)
{
    QLockFile held(lockPath());
    held.setStaleLockTime(0);
    ASSERT_TRUE(held.tryLock(0));
    ageLock(lockPath());
    const auto later = copy();
    EXPECT_EQ(later->TryClaim(), SingleCopy::Claim::OtherCopyUnreachable);
    EXPECT_EQ(later->LockPath(), lockPath());
    EXPECT_TRUE(held.isLocked());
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

TEST_F(SingleCopies, AFolderThatCannotHoldALockIsNobodys)
{
    QFile plain(dir.filePath("plain"));
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.close();
    SingleCopy nowhere(FolderItem(dir.filePath("plain/below")), kLock, nullptr);
    EXPECT_EQ(nowhere.TryClaim(), SingleCopy::Claim::NoLock);
}

} // namespace
