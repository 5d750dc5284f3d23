#include "support/Files.h"
#include "support/FullDisk.h"
#include "support/ProgramFixture.h"

#include "app/App.h"
#include "app/Module1Texts.h"
#include "app/Startup.h"
#include "dice/Window1.h"
#include "framework/Localization.h"
#include "framework/MessageBox.h"
#include "framework/Window.h"
#include "scorecard/tulos.h"
#include "ui/Menu.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QWidget>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <functional>
#include <ostream>


// Readable failure messages for the recorded message boxes.
inline void PrintTo(const QStringList& texts, std::ostream* out)
{
    *out << '[' << texts.join(QStringLiteral("] [")).toStdString() << ']';
}

namespace {

QString systemWords(int code)
{
    return QString::fromLocal8Bit(std::strerror(code));
}

/// Socket and signal traffic arrives on the event loop's next passes (no sleeping).
bool drainUntil(const std::function<bool()>& done)
{
    for (int pass = 0; pass < 50 && !done(); ++pass)
        QCoreApplication::processEvents();
    return done();
}

} // namespace

class PlayersData : public ProgramFixture {
protected:
    QString settingsPath() const { return inPrefs(QStringLiteral("ZorvonPrefTiedosto")); }
    QString inPrefs(const QString& name) const { return QDir(prefsPath()).filePath(name); }
    /// The order main follows: early start-up, the claim on the settings, the open event, the
    /// dice window. The exit status when this copy must end instead.
    std::optional<int> startAsTheProgramDoes()
    {
        _EarlyStartup();
        if (const std::optional<int> status = _ClaimSettingsFolder())
            return status;
        app().Event_Open();
        _LateStartup();
        return std::nullopt;
    }
    void quit() { app().Choose(Menu::Item(QStringLiteral("FileQuit"))); }
    QString lockPath() const
    {
        return QDir(QFileInfo(prefsPath()).canonicalFilePath()).filePath(QStringLiteral("ZorvonPrefTiedosto.lock"));
    }
    /// Takes the settings folder's lock as a copy that runs but answers no later start.
    static void holdAsASilentCopy(QLockFile& lock)
    {
        lock.setStaleLockTime(0);
        ASSERT_TRUE(lock.tryLock(0));
        // Long started, so the later start does not wait for it to come up.
        QFile file(lock.fileName());
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        file.setFileTime(QDateTime::currentDateTime().addSecs(-60), QFileDevice::FileModificationTime);
    }
    /// A settings "file" that cannot be read: a folder holding `content`.
    void unreadableSettings(const QByteArray& content)
    {
        ASSERT_TRUE(QDir(prefsPath()).mkdir(QStringLiteral("ZorvonPrefTiedosto")));
        writeFile(settingsPath() + QStringLiteral("/inside"), content);
    }
};

TEST_F(PlayersData, EndingSignalsQuitThroughTheQuitRoadAndWriteTheSettingsOnce)
{
    const struct { const char* name; int signal; } cases[] = {
        {"SIGTERM", SIGTERM}, {"SIGHUP", SIGHUP}, {"SIGINT", SIGINT},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        StartProgram();
        card().vaihdanimi(QStringLiteral("Anna"), 0);
        app().lisaaTuloslistalle(QStringLiteral("240\tAnna\r"));
        ASSERT_EQ(std::raise(c.signal), 0);
        EXPECT_TRUE(drainUntil([this] { return app().IsQuitting(); }));
        EXPECT_FALSE(Window1::exists());
        EXPECT_FALSE(tulos::exists());
        const QByteArray written = readFile(settingsPath());
        EXPECT_TRUE(written.contains("\npel\nAnna\t\t\t\ntul\n240\tAnna\t")) << written.toStdString();

        // One quit, however many signals come.
        QFile::remove(settingsPath());
        ASSERT_EQ(std::raise(c.signal), 0);
        drainUntil([] { return false; });
        EXPECT_FALSE(QFile::exists(settingsPath()));
        EXPECT_TRUE(messages().isEmpty());
        TearDownProgram();
    }
}

TEST_F(PlayersData, TheSessionsCommitRequestSavesAndTheGameGoesOn)
{
    StartProgram();
    app().lisaaTuloslistalle(QStringLiteral("240\tAnna\r"));
    app().Event_CommitData();
    EXPECT_TRUE(readFile(settingsPath()).contains("\ntul\n240\tAnna\t"));
    EXPECT_FALSE(app().IsQuitting());
    EXPECT_TRUE(Window1::exists());

    app().lisaaTuloslistalle(QStringLiteral("300\tEero\r"));
    quit();
    const QByteArray written = readFile(settingsPath());
    EXPECT_TRUE(written.contains("\ntul\n300\tEero\t")) << written.toStdString();
    EXPECT_TRUE(written.contains("\n240\tAnna\t"));
    EXPECT_TRUE(messages().isEmpty());
}

TEST_F(PlayersData, ASecondStartBringsTheRunningGameToTheFrontAndLeavesItsDataAlone)
{
    ASSERT_EQ(startAsTheProgramDoes(), std::nullopt);
    app().lisaaTuloslistalle(QStringLiteral("240\tAnna\r"));  // a game the running copy finished
    QWidget otherProgram;
    otherProgram.show();
    otherProgram.activateWindow();
    ASSERT_TRUE(drainUntil([&] { return QApplication::activeWindow() == &otherProgram; }));

    EXPECT_EQ(_ClaimSettingsFolder(), 0);
    EXPECT_FALSE(QFile::exists(settingsPath())) << "the second start wrote the settings";
    EXPECT_TRUE(drainUntil([] { return fw::Window::Front() != nullptr; }));
    EXPECT_TRUE(messages().isEmpty());

    quit();
    TearDownProgram();
    ASSERT_EQ(startAsTheProgramDoes(), std::nullopt) << "the lock went with the first copy";
    ASSERT_EQ(app().tuloslista.size(), 1);
    EXPECT_TRUE(app().tuloslista.first().startsWith(QStringLiteral("240\tAnna\t")));
}

TEST_F(PlayersData, ASecondStartThatGetsNoAnswerTellsThePlayerAndTouchesNothing)
{
    const QByteArray saved = "Zorvo1.2pref\t3\t0000\tlukko0\ntikkuTL|60|20\npel\nA\tB\tC\t\ntul\n300\tA\t1.1.2026 12.00\n";
    writeFile(settingsPath(), saved);
    const QString lockPath = this->lockPath();
    QLockFile running(lockPath);
    holdAsASilentCopy(running);

    EXPECT_EQ(startAsTheProgramDoes(), 1);
    EXPECT_EQ(messages(), QStringList{Module1::kTekstiZorvoJoKaynnissa().arg(lockPath)});
    EXPECT_FALSE(Window1::exists());
    EXPECT_EQ(readFile(settingsPath()), saved);
    EXPECT_TRUE(running.isLocked());
}

TEST_F(PlayersData, AMessageBoxAtStartComesWithNoWindowOfTheGameBehindIt)
{
    QLockFile silentCopy(lockPath());
    const struct {
        const char* name;
        std::function<void()> arrange;
        std::optional<int> status;
    } cases[] = {
        {"an unreadable settings file", [this] { unreadableSettings("kept"); }, std::nullopt},
        {"a running copy that does not answer", [&] { holdAsASilentCopy(silentCopy); }, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.arrange();
        // The box comes to the front, which activates the program while the box waits.
        std::vector<QString> windowsBehindTheBox;
        fw::testing::WhileMessageBoxShown([&](const QString&) {
            app().SetActive(true);
            for (fw::Window* window : fw::Window::All())
                windowsBehindTheBox.push_back(window->Title());
            app().SetActive(false);
        });
        EXPECT_EQ(startAsTheProgramDoes(), c.status);
        EXPECT_EQ(messages().size(), 1);
        EXPECT_EQ(windowsBehindTheBox, std::vector<QString>{});
        if (!c.status) {
            EXPECT_TRUE(card().Visible()) << "the card comes with the dice window";
            EXPECT_EQ(card().Left(), dice().Left() + 280);
        }
        NextCase();
    }
}

TEST_F(PlayersData, EveryUnreadableFileIsKeptAsideUnderANameOfItsOwn)
{
    const struct {
        const char* name;
        std::function<void()> spoil;
        int reason;
        const char* keptAs;
    } cases[] = {
        {"a folder in its place", [this] { unreadableSettings("first"); }, EISDIR, "ZorvonPrefTiedosto.unreadable"},
        {"far too large",
         [this] {
             QFile big(settingsPath());
             ASSERT_TRUE(big.open(QIODevice::WriteOnly) && big.resize(16 * 1024 * 1024 + 1));
         },
         EFBIG, "ZorvonPrefTiedosto.unreadable-2"},
        {"a folder again", [this] { unreadableSettings("third"); }, EISDIR, "ZorvonPrefTiedosto.unreadable-3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fw::testing::RecordedMessageBoxes().clear();
        QFile::remove(settingsPath());
        c.spoil();
        ASSERT_EQ(startAsTheProgramDoes(), std::nullopt);
        const QString kept = inPrefs(QString::fromLatin1(c.keptAs));
        EXPECT_EQ(messages(), QStringList{Module1::kTekstiAsetuksetSivuun().arg(systemWords(c.reason), kept)});
        EXPECT_TRUE(QFileInfo::exists(kept));
        EXPECT_EQ(dice().pelaajaluku->Text(), QStringLiteral("2"));
        quit();
        EXPECT_TRUE(readFile(settingsPath()).startsWith("Zorvo1.2pref\t2\t"));
        EXPECT_EQ(messages().size(), 1);
        TearDownProgram();
    }
    EXPECT_EQ(readFile(inPrefs(QStringLiteral("ZorvonPrefTiedosto.unreadable/inside"))), QByteArray("first"));
    EXPECT_EQ(QFileInfo(inPrefs(QStringLiteral("ZorvonPrefTiedosto.unreadable-2"))).size(), 16 * 1024 * 1024 + 1);
    EXPECT_EQ(readFile(inPrefs(QStringLiteral("ZorvonPrefTiedosto.unreadable-3/inside"))), QByteArray("third"));
}

TEST_F(PlayersData, AnUnreadableFileThatCannotBeMovedAsideIsNeverWrittenOver)
{
    for (const bool wayClearsBeforeQuit : {false, true}) {
        SCOPED_TRACE(wayClearsBeforeQuit ? "a name comes free before the quit" : "every name stays taken");
        fw::testing::RecordedMessageBoxes().clear();
        ASSERT_TRUE(QDir(prefsPath()).removeRecursively() && QDir().mkpath(prefsPath()));
        unreadableSettings("precious");
        writeFile(inPrefs(QStringLiteral("ZorvonPrefTiedosto.unreadable")), "taken");
        for (int n = 2; n <= 1000; ++n)
            writeFile(inPrefs(QStringLiteral("ZorvonPrefTiedosto.unreadable-%1").arg(n)), "taken");

        ASSERT_EQ(startAsTheProgramDoes(), std::nullopt);
        EXPECT_EQ(messages(), QStringList{Module1::kTekstiAsetuksetEiSivuun().arg(settingsPath(), systemWords(EISDIR),
                                                                                   systemWords(EEXIST))});
        app().Event_CommitData();
        EXPECT_EQ(readFile(settingsPath() + QStringLiteral("/inside")), QByteArray("precious"));

        if (wayClearsBeforeQuit)
            QFile::remove(inPrefs(QStringLiteral("ZorvonPrefTiedosto.unreadable-7")));
        quit();
        EXPECT_TRUE(app().IsQuitting());
        EXPECT_FALSE(Window1::exists());
        if (wayClearsBeforeQuit) {
            EXPECT_EQ(messages().size(), 1);
            EXPECT_EQ(readFile(inPrefs(QStringLiteral("ZorvonPrefTiedosto.unreadable-7/inside"))), QByteArray("precious"));
            EXPECT_TRUE(readFile(settingsPath()).startsWith("Zorvo1.2pref\t"));
        } else {
            ASSERT_EQ(messages().size(), 2);
            EXPECT_EQ(messages()[1], Module1::kTekstiAsetuksetTiella().arg(settingsPath(), systemWords(EEXIST)));
            EXPECT_EQ(readFile(settingsPath() + QStringLiteral("/inside")), QByteArray("precious"));
        }
        TearDownProgram();
    }
}

TEST_F(PlayersData, ASaveThatFailsAtQuitIsToldInThePlayersLanguage)
{
    const QByteArray previous = "Zorvo1.2pref\t3\t0000\tlukko0\ntikkuTL|60|20\npel\nA\tB\tC\t\ntul\n";
    for (const char* language : {"en", "fi"}) {
        SCOPED_TRACE(language);
        fw::testing::RecordedMessageBoxes().clear();
        fw::testing::SetUserLanguage(QString::fromLatin1(language));
        writeFile(settingsPath(), previous);
        StartProgram();
        app().tuloslista = QStringList(200, QStringLiteral("100\tSomebody with a long name\t1.1.2026 12.00"));

        {
            // A full disk: no file may grow beyond a few bytes while the settings are written.
            const FullDisk full;
            quit();
        }

        EXPECT_EQ(messages(), QStringList{Module1::kTekstiAsetuksetEiTallennettu(QString::fromLatin1(language))
                                              .arg(settingsPath(), systemWords(EFBIG))});
        EXPECT_TRUE(app().IsQuitting());
        EXPECT_FALSE(Window1::exists());
        EXPECT_EQ(readFile(settingsPath()), previous);
        TearDownProgram();
    }
}
