#include "framework/Application.h"

#include "support/DefaultSignals.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <csignal>
#include <memory>

using namespace fw;

namespace {

class CountingApp : public Application {
public:
    void Event_Close() override { ++closes; }
    int closes = 0;
};

/// The signal's byte waits in a socket; the event loop's next passes deliver it (no sleeping).
void deliverSignals(const Application& app)
{
    for (int pass = 0; pass < 20 && !app.IsQuitting(); ++pass)
        QCoreApplication::processEvents();
}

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
        QCoreApplication::processEvents();
        EXPECT_EQ(app.closes, 1);
    }
}

TEST(QuitSignals, ASignalIgnoredAtStartStaysIgnored)
{
    struct sigaction before {};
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

} // namespace
