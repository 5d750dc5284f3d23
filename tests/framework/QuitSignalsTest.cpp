/*
 * Checks how an Application turns SIGTERM, SIGHUP and SIGINT into a single close. The handler only
 * wakes the event loop, and the loop later calls Event_Close once and marks the application as
 * quitting. Other tests check that a signal ignored beforehand stays ignored, and that the earlier
 * handler returns when the last Application ends, even when applications end out of order. On
 * Linux, a further test checks that signals held for the main thread stay pending until its event
 * loop reads them, and that a launched program starts with them unblocked.
 */
#include "framework/Application.h"
#include "framework/FolderItem.h"
#include "framework/QuitSignals.h"

#include "support/DefaultSignals.h"
#include "support/FakeLauncher.h"
#include "support/Files.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <memory>
#include <optional>
#include <thread>

#include <pthread.h>

using namespace fw;

namespace {

class CountingApp : public Application {
public:
    // Counts closes, so a test can see that repeated signals close only once.
    void Event_Close() override { ++closes; }
    int closes = 0;
};

/// The signal's byte waits in a socket; the event loop's next passes deliver it (no sleeping).
void deliverSignals(const Application& app)
{
    // Up to 20 passes, stopping as soon as the application is quitting.
    for (int pass = 0; pass < 20 && !app.IsQuitting(); ++pass)
        QCoreApplication::processEvents();
}

// An empty handler that the tests identify only by its address.
void countingHandler(int) {}

TEST(QuitSignals, EachEndingSignalQuitsThroughTheApplicationOnce)
{
    const struct { const char* name; int signal; int times; } cases[] = {
        {"SIGTERM", SIGTERM, 1}, {"SIGHUP", SIGHUP, 1}, {"SIGINT", SIGINT, 1}, {"SIGTERM twice", SIGTERM, 2},
    };
    const DefaultSignals live;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CountingApp app;
        for (int i = 0; i < c.times; ++i)
            ASSERT_EQ(std::raise(c.signal), 0);
        EXPECT_EQ(app.closes, 0) << "the handler itself only wakes the event loop";
        deliverSignals(app);
        EXPECT_TRUE(app.IsQuitting());
        EXPECT_EQ(app.closes, 1);
        // An extra pass of the event loop must not deliver the signal a second time.
        QCoreApplication::processEvents();
        EXPECT_EQ(app.closes, 1);
    }
}

TEST(QuitSignals, ASignalIgnoredAtStartStaysIgnored)
{
    struct sigaction before {};
    // The old disposition is saved first so the test can put it back afterwards.
    ASSERT_EQ(::sigaction(SIGHUP, nullptr, &before), 0);
    std::signal(SIGHUP, SIG_IGN);  // as nohup starts a program
    {
        CountingApp app;
        ASSERT_EQ(std::raise(SIGHUP), 0);
        deliverSignals(app);
        EXPECT_FALSE(app.IsQuitting());
        EXPECT_EQ(app.closes, 0);
    }
    ::sigaction(SIGHUP, &before, nullptr);
}

TEST(QuitSignals, TheEarlierHandlersComeBackWithTheApplicationsEnd)
{
    struct sigaction before {};
    ASSERT_EQ(::sigaction(SIGTERM, nullptr, &before), 0);
    std::signal(SIGTERM, countingHandler);
    {
        CountingApp app;
        struct sigaction during {};
        ::sigaction(SIGTERM, nullptr, &during);
        // While an application exists, its own handler replaces the earlier one.
        EXPECT_NE(during.sa_handler, &countingHandler);
    }
    struct sigaction after {};
    ::sigaction(SIGTERM, nullptr, &after);
    EXPECT_EQ(after.sa_handler, &countingHandler);
    ::sigaction(SIGTERM, &before, nullptr);
}

TEST(QuitSignals, WhenApplicationsOverlapTheNewestQuitsAndTheLastRestores)
{
    struct sigaction before {};
    ASSERT_EQ(::sigaction(SIGTERM, nullptr, &before), 0);
    std::signal(SIGTERM, countingHandler);
    {
        auto older = std::make_unique<CountingApp>();
        CountingApp newer;
        // The older application ends first, yet the signal still reaches the newer one, and the
        // handler from before both comes back only once both have gone.
        older.reset();  // not in the order they were made
        ASSERT_EQ(std::raise(SIGTERM), 0);
        deliverSignals(newer);
        EXPECT_EQ(newer.closes, 1);
    }
    struct sigaction after {};
    ::sigaction(SIGTERM, nullptr, &after);
    EXPECT_EQ(after.sa_handler, &countingHandler);
    ::sigaction(SIGTERM, &before, nullptr);
}

#ifdef __linux__
/// As the program holds them before its first thread starts: a signal waits, pending, until the
/// main thread's event loop reads it, whatever thread is running meanwhile, and until then the
/// program knows that one has come. A program it starts gets the signals back.
TEST(QuitSignals, HeldForTheMainThreadASignalWaitsForItsEventLoop)
{
    const DefaultSignals live;
    // Blocks the quit signals so that threads started later inherit the block.
    QuitSignals::KeepForTheMainThread();
    {
        CountingApp app;
        bool heldInAThreadStartedLater = false;
        // The new thread reads its own inherited mask, without changing it.
        std::thread([&heldInAThreadStartedLater] {
            sigset_t mask;
            ::pthread_sigmask(SIG_BLOCK, nullptr, &mask);
            heldInAThreadStartedLater = sigismember(&mask, SIGTERM) == 1;
        }).join();
        EXPECT_TRUE(heldInAThreadStartedLater);

        EXPECT_FALSE(QuitSignals::Pending());
        // The signal is blocked, so it stays pending rather than running a handler, and Pending
        // reports it.
        ASSERT_EQ(::pthread_kill(::pthread_self(), SIGTERM), 0);
        EXPECT_TRUE(QuitSignals::Pending());
        EXPECT_EQ(app.closes, 0);
        deliverSignals(app);
        EXPECT_EQ(app.closes, 1);
        EXPECT_FALSE(QuitSignals::Pending());

        // A viewer that is no shell script (sh itself may unblock every signal as it starts).
        const QTemporaryDir dir;
        const QString viewer = dir.filePath(QStringLiteral("viewer"));
        // The Perl script copies the SigBlk line of its own /proc status into a file named after
        // its argument with ".mask" added.
        writeFile(viewer, "#!/usr/bin/perl\nopen(my $in, '<', '/proc/self/status');\n"
                          "open(my $out, '>', \"$ARGV[0].mask\");\nprint $out grep(/^SigBlk/, <$in>);\n");
        ASSERT_TRUE(QFile::setPermissions(viewer, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        fw::testing::SetDocumentLauncher(viewer);
        QObject context;
        std::optional<bool> opened;
        const QString document = dir.filePath(QStringLiteral("document"));
        fw::FolderItem(document).Launch(&context, [&opened](bool done) { opened = done; });
        // Waits until the launch callback has reported whether the viewer opened.
        ASSERT_TRUE(testing_support::RunEventsUntil([&opened] { return opened.has_value(); }));
        fw::testing::SetDocumentLauncher(QString());
        const QByteArray mask = readFile(document + QStringLiteral(".mask"));
        ASSERT_TRUE(mask.startsWith("SigBlk:")) << mask.toStdString();
        // SigBlk is a hexadecimal mask in which the bit for signal n is 1 shifted left by n-1.
        const qulonglong blocked = mask.mid(7).trimmed().toULongLong(nullptr, 16);
        EXPECT_EQ(blocked & (1ULL << (SIGTERM - 1)), 0ULL) << "the viewer started with SIGTERM blocked";
    }
    // The rest of the tests take the signals through the handlers again.
    sigset_t held;
    // Unblocks the three signals again so that later tests in this process receive them through
    // their handlers.
    sigemptyset(&held);
    for (const int signal : {SIGTERM, SIGHUP, SIGINT})
        sigaddset(&held, signal);
    ::pthread_sigmask(SIG_UNBLOCK, &held, nullptr);
}
#endif

} // namespace
