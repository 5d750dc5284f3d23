/*
 * Checks the framework's platform seams: message boxes are recorded rather than shown, the random
 * source can be scripted and seeded, and the screen size, clock, system version and machine name
 * can be overridden. Each override is set, read back through the ordinary function, then cleared
 * with an empty value so that the real source answers again. Dark mode is checked by changing the
 * application palette's window colour.
 */
#include "support/Text.h"

#include "framework/Clock.h"
#include "framework/MessageBox.h"
#include "framework/Random.h"
#include "framework/Screen.h"
#include "framework/SystemInfo.h"

#include <QApplication>
#include <QGuiApplication>
#include <QLocale>
#include <QMessageBox>
#include <QPalette>
#include <QScreen>
#include <QSysInfo>
#include <QTimer>

#include <gtest/gtest.h>

#include <set>

using namespace fw;

namespace {

TEST(MessageBoxes, AreRecordedInsteadOfShown)
{
    fw::testing::RecordMessageBoxes();
    // The list may still hold boxes from earlier tests; clearing it makes the expected list exact.
    fw::testing::RecordedMessageBoxes().clear();
    // A box that is shown runs its own event loop until it is dismissed. A watcher that runs in
    // that loop notes the box and dismisses it, so a broken recorder fails the test instead of
    // hanging it. Recorded boxes return at once: no event loop runs, the watcher never does.
    std::vector<QString> shown;
    QTimer watcher;
    // A zero-interval timer fires on each pass of whatever event loop is running, including a
    // box's own.
    watcher.setInterval(0);
    QObject::connect(&watcher, &QTimer::timeout, &watcher, [&shown] {
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (auto* box = qobject_cast<QMessageBox*>(widget); box && box->isVisible()) {
                shown.push_back(box->text());
                // done closes the box and ends its event loop, so MsgBox returns.
                box->done(QMessageBox::Ok);
            }
    });
    watcher.start();
    MsgBox("Game over");
    MsgBox(QString());
    watcher.stop();
    EXPECT_EQ(shown, std::vector<QString>{});
    // An empty text is recorded as an empty string, in the order the boxes were asked for.
    EXPECT_EQ(fw::testing::RecordedMessageBoxes(), (std::vector<QString>{"Game over", ""}));
    fw::testing::RecordedMessageBoxes().clear();
}

class Randoms : public ::testing::Test {
protected:
    void TearDown() override
    {
        // Clearing the script and reseeding keep this test's values out of later tests.
        fw::testing::ClearRandomScript();
        fw::testing::SeedRandom(0);
    }
};

TEST_F(Randoms, ScriptedValuesComeFirstClampedIntoTheRange)
{
    // The script is shared by every Random. First gets 3, then 99 clamped to 6. Second gets -5
    // clamped to 1, then 6 clamped into 10..20 as 10.
    fw::testing::ScriptRandom({3, 99, -5, 6});
    Random first;
    Random second;
    EXPECT_EQ(first.InRange(1, 6), 3);
    EXPECT_EQ(first.InRange(1, 6), 6);
    EXPECT_EQ(second.InRange(1, 6), 1);
    EXPECT_EQ(second.InRange(10, 20), 10);
    // Then the real source again.
    const qint64 drawn = first.InRange(1, 6);
    EXPECT_GE(drawn, 1);
    EXPECT_LE(drawn, 6);
}

TEST_F(Randoms, DrawsStayInTheClosedRangeAndReachBothEnds)
{
    const struct { qint64 low; qint64 high; } cases[] = {{1, 6}, {-3, 3}, {0, 1}, {7, 7}};
    Random random;
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.low << ".." << c.high);
        std::set<qint64> seen;
        // With 5000 draws every value should appear. For -3..3 the set must end with 7 members;
        // for 7..7, with one.
        for (int draw = 0; draw < 5000; ++draw) {
            const qint64 value = random.InRange(c.low, c.high);
            ASSERT_GE(value, c.low);
            ASSERT_LE(value, c.high);
            seen.insert(value);
        }
        EXPECT_EQ(static_cast<qint64>(seen.size()), c.high - c.low + 1);
    }
}

TEST_F(Randoms, ASeedRepeatsTheSequence)
{
    // Two objects made after the same seed draw the same 20 values.
    fw::testing::SeedRandom(1234);
    Random a;
    Random b;
    for (int draw = 0; draw < 20; ++draw)
        EXPECT_EQ(a.InRange(1, 1000000), b.InRange(1, 1000000));
}

TEST(Seams, ScreenSize)
{
    fw::testing::SetAvailableScreenSize(QSize(1024, 600));
    EXPECT_EQ(AvailableScreenSize(), QSize(1024, 600));
    fw::testing::SetAvailableScreenSize(QSize());
    ASSERT_NE(QGuiApplication::primaryScreen(), nullptr);
    EXPECT_EQ(AvailableScreenSize(), QGuiApplication::primaryScreen()->availableGeometry().size());
}

TEST(Seams, ClockAndItsShortTexts)
{
    const QDateTime moment(QDate(2024, 3, 9), QTime(14, 5, 7));
    fw::testing::SetNow(moment);
    EXPECT_EQ(Now(), moment);
    EXPECT_EQ(ShortDate(Now()), QLocale::system().toString(QDate(2024, 3, 9), QLocale::ShortFormat));
    EXPECT_EQ(ShortTime(Now()), QLocale::system().toString(QTime(14, 5, 7), QLocale::ShortFormat));
    // Differing texts show that the date and the time are formatted separately.
    EXPECT_NE(ShortDate(moment), ShortTime(moment));

    fw::testing::SetNow(QDateTime());
    // Once the clock is cleared, Now is back to real time, allowing 60 seconds for a slow run.
    EXPECT_LE(std::abs(Now().secsTo(QDateTime::currentDateTime())), 60);
}

TEST(Seams, SystemVersion)
{
    // One value either side of 0x1000, and nullopt for a version that cannot be found.
    const std::optional<qint64> answers[] = {0x1000, 0x0FFF, std::nullopt};
    for (const auto& answer : answers) {
        SCOPED_TRACE(answer ? *answer : -1);
        fw::testing::SetSystemVersion(answer);
        EXPECT_EQ(SystemVersion(), answer);
    }
    fw::testing::ResetSystemVersion();
    ASSERT_TRUE(SystemVersion().has_value());
    EXPECT_GE(*SystemVersion(), 0x1000);
}

TEST(Seams, MachineName)
{
    fw::testing::SetMachineName("Pelikone");
    EXPECT_EQ(MachineName(), QStringLiteral("Pelikone"));
    // An empty name falls back to the host name Qt reports.
    fw::testing::SetMachineName({});
    EXPECT_EQ(MachineName(), QSysInfo::machineHostName());
}

TEST(Seams, DarkModeFollowsTheWindowColour)
{
    const QPalette saved = QGuiApplication::palette();
    // A dark window colour should count as dark mode and a light one should not.
    const struct { QColor window; bool dark; } cases[] = {{QColor(30, 30, 30), true}, {QColor(240, 240, 240), false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.window.name().toStdString());
        QPalette palette = saved;
        palette.setColor(QPalette::Window, c.window);
        QGuiApplication::setPalette(palette);
        EXPECT_EQ(IsDarkMode(), c.dark);
    }
    // Restores the palette so later tests see the original colours.
    QGuiApplication::setPalette(saved);
}

} // namespace
