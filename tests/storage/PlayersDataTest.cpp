/*
 * Tests how the game reads, guards and writes its settings file ZorvonPrefTiedosto and its lock in
 * the preferences folder. The PlayersData fixture repeats main's start-up order, takes the lock as
 * a silent or hung running copy, and builds unreadable files. Each test then checks the recorded
 * message boxes, the windows, and the files on disk byte for byte. Cases cover ending signals and
 * the session's save request, a second start against a running or silent copy, moving unreadable
 * or non-UTF-8 files aside under numbered names, and saves that fail on a full disk. In each case
 * the previous file must be left intact.
 */
#include "support/DefaultSignals.h"
#include "support/Files.h"
#include "support/FullDisk.h"
#include "support/RealMessageBoxes.h"
#include "support/ProgramFixture.h"
#include "support/RunningCopy.h"

#include "app/App.h"
#include "app/Module1Texts.h"
#include "app/Startup.h"
#include "dice/Window1.h"
#include "framework/FolderItem.h"
#include "framework/Localization.h"
#include "framework/MessageBox.h"
#include "framework/SingleCopy.h"
#include "framework/TextUtil.h"
#include "framework/Window.h"
#include "scorecard/tulos.h"
#include "ui/Menu.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QMessageBox>
#include <QPointer>
#include <QRandomGenerator>
#include <QTimer>
#include <QWidget>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <ostream>
#include <utility>
#include <vector>


// Readable failure messages for the recorded message boxes.
inline void PrintTo(const QStringList& texts, std::ostream* out)
{
    *out << '[' << texts.join(QStringLiteral("] [")).toStdString() << ']';
}

namespace {

// Gives the system's text for an errno value, so expected messages match what the program shows
// for that error.
QString systemWords(int code)
{
    return QString::fromLocal8Bit(std::strerror(code));
}

/// Socket and signal traffic arrives on the event loop's next passes (no sleeping).
bool drainUntil(const std::function<bool()>& done)
{
    // Up to 50 passes. Callers that pass a lambda returning false use this just to run all 50
    // passes.
    for (int pass = 0; pass < 50 && !done(); ++pass)
        QCoreApplication::processEvents();
    return done();
}

/// While it lives, `action` runs whenever the program shows a message box, as if the player
/// (or the desktop) did something while the box was up.
class WhileABoxIsUp {
public:
    // Installs action as the hook that runs whenever a message box is shown.
    explicit WhileABoxIsUp(std::function<void(const QString&)> action)
    {
        fw::testing::WhileMessageBoxShown(std::move(action));
    }
    // Clears the hook with nullptr, so a later case does not run an action left over from an
    // earlier one. Copying is deleted so only one object clears it.
    ~WhileABoxIsUp() { fw::testing::WhileMessageBoxShown(nullptr); }
    WhileABoxIsUp(const WhileABoxIsUp&) = delete;
    WhileABoxIsUp& operator=(const WhileABoxIsUp&) = delete;
};

} // namespace

class PlayersData : public ProgramFixture {
protected:
    // Several tests end the game by a signal, as a logout or Ctrl+C would.
    const DefaultSignals signalsLive_;

    // The running-copy answer time set by holdAsASilentCopy is reset before the base teardown, so
    // later tests use the normal wait.
    void TearDown() override
    {
        fw::testing::SetRunningCopyAnswerTime(std::nullopt);
        ProgramFixture::TearDown();
    }

    QString settingsPath() const { return inPrefs(QStringLiteral("ZorvonPrefTiedosto")); }
    QString inPrefs(const QString& name) const { return QDir(prefsPath()).filePath(name); }
    /// The lock as the game names it: in the preferences folder with every link resolved.
    QString lockPath() const
    {
        // canonicalFilePath resolves links in the preferences path, so this path matches the
        // game's even when the folder is reached through a link.
        return QDir(QFileInfo(prefsPath()).canonicalFilePath()).filePath(QStringLiteral("ZorvonPrefTiedosto.lock"));
    }
    // The folder's names without "." and "..". Comparing two of these lists shows that nothing was
    // created, moved or removed.
    QStringList prefsEntries() const { return QDir(prefsPath()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot); }
    /// The order main follows: early start-up, the claim on the settings, the open event, the
    /// dice window. The exit status when this copy must end instead.
    std::optional<int> startAsTheProgramDoes()
    {
        // When _ClaimSettingsFolder returns a status, neither the open event nor the late start-up
        // runs, and that status is returned. nullopt means the game came up.
        _EarlyStartup();
        if (const std::optional<int> status = _ClaimSettingsFolder())
            return status;
        app().Event_Open();
        _LateStartup();
        return std::nullopt;
    }
    void quit() { app().Choose(Menu::Item(QStringLiteral("FileQuit"))); }
    /// Takes the settings folder's lock as a copy that runs but answers no later start (which
    /// waits only a moment for it).
    /// A running copy that takes a later start's request but never answers (stopped, say).
    std::shared_ptr<HungCopy> hungCopy(HungCopy::Lock lock)
    {
        // A SingleCopy for the same folder and lock name is built only to learn the server name
        // the game would use. The HungCopy listens under that name and takes the lock or not, as
        // lock says.
        const fw::SingleCopy names(fw::FolderItem(prefsPath()), QStringLiteral("ZorvonPrefTiedosto.lock"), nullptr);
        auto hung = std::make_shared<HungCopy>(lockPath(), names.ServerName(), lock);
        EXPECT_TRUE(hung->Ready());
        return hung;
    }
    static void holdAsASilentCopy(QLockFile& lock)
    {
        // The answer time is set first, so the later start gives up quickly on this copy.
        fw::testing::SetRunningCopyAnswerTime(1);
        lock.setStaleLockTime(0);
        // tryLock(0) tries once without waiting, and the assert stops the calling test if the lock
        // is already taken.
        ASSERT_TRUE(lock.tryLock(0));
        // Long started, so the later start does not wait for it to come up.
        QFile file(lock.fileName());
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        // The lock's modification time is set 60 seconds back.
        file.setFileTime(QDateTime::currentDateTime().addSecs(-60), QFileDevice::FileModificationTime);
    }
    /// A settings "file" that cannot be read: a folder holding `content`.
    void unreadableSettings(const QByteArray& content)
    {
        // Opening a folder as a file fails. The file inside carries content, so a later check can
        // show that the folder was moved aside whole.
        ASSERT_TRUE(QDir(prefsPath()).mkdir(QStringLiteral("ZorvonPrefTiedosto")));
        writeFile(settingsPath() + QStringLiteral("/inside"), content);
    }
};

// Each signal gets a fresh program with a name in column 0 and one finished game. The signal must
// end the program and leave both sections in the written file.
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
        // The written file must have the "pel" section with "Anna" followed by three empty names,
        // then the "tul" section with the 240 entry.
        EXPECT_TRUE(written.contains("\npel\nAnna\t\t\t\ntul\n240\tAnna\t")) << written.toStdString();

        // One quit, however many signals come.
        QFile::remove(settingsPath());
        ASSERT_EQ(std::raise(c.signal), 0);
        // Nothing is waited for; all 50 passes run, so any second quit would have had the chance
        // to write the file again.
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
    // The session's save request writes the file but neither quits nor closes the dice window.
    app().Event_CommitData();
    EXPECT_TRUE(readFile(settingsPath()).contains("\ntul\n240\tAnna\t"));
    EXPECT_FALSE(app().IsQuitting());
    EXPECT_TRUE(Window1::exists());

    app().lisaaTuloslistalle(QStringLiteral("300\tEero\r"));
    quit();
    const QByteArray written = readFile(settingsPath());
    // The quit writes both entries; Eero's 300 is the one right after "tul".
    EXPECT_TRUE(written.contains("\ntul\n300\tEero\t")) << written.toStdString();
    EXPECT_TRUE(written.contains("\n240\tAnna\t"));
    EXPECT_TRUE(messages().isEmpty());
}

TEST_F(PlayersData, ASecondStartBringsTheRunningGameToTheFrontAndLeavesItsDataAlone)
{
    ASSERT_EQ(startAsTheProgramDoes(), std::nullopt);
    app().lisaaTuloslistalle(QStringLiteral("240\tAnna\r"));  // a game the running copy finished
    // Another window is made active first, so the running game coming forward can be seen.
    QWidget otherProgram;
    otherProgram.show();
    otherProgram.activateWindow();
    ASSERT_TRUE(drainUntil([&] { return QApplication::activeWindow() == &otherProgram; }));

    // A second start returns 0 and leaves the file alone; the running copy has not saved yet, so
    // the file does not exist at all.
    EXPECT_EQ(_ClaimSettingsFolder(), 0);
    EXPECT_FALSE(QFile::exists(settingsPath())) << "the second start wrote the settings";
    EXPECT_TRUE(drainUntil([] { return fw::Window::Front() != nullptr; }));
    EXPECT_TRUE(messages().isEmpty());

    quit();
    TearDownProgram();
    // After the first copy quits and is torn down, a new start gets the lock and reads the entry
    // the quit saved.
    ASSERT_EQ(startAsTheProgramDoes(), std::nullopt) << "the lock went with the first copy";
    ASSERT_EQ(app().tuloslista.size(), 1);
    EXPECT_TRUE(app().tuloslista.first().startsWith(QStringLiteral("240\tAnna\t")));
}

TEST_F(PlayersData, AGameRunningWithoutALockIsStillTheOnlyOne)
{
    const QByteArray saved = "Zorvo1.2pref\t3\t0000\tlukko0\ntikkuTL|60|20\npel\nA\tB\tC\t\ntul\n";
    writeFile(settingsPath(), saved);
    {
        // A full disk: no lock can be written.
        const FullDisk full;
        // The start succeeds on the full disk without writing a lock file.
        ASSERT_EQ(startAsTheProgramDoes(), std::nullopt);
        EXPECT_FALSE(QFile::exists(lockPath()));
        EXPECT_EQ(_ClaimSettingsFolder(), 0) << "a second start on the full disk";
    }
    // Even once the disk has room, the second start returns 0, and it too writes no lock.
    EXPECT_EQ(_ClaimSettingsFolder(), 0) << "a second start once the disk has room again";
    EXPECT_FALSE(QFile::exists(lockPath()));
    // Neither start touched the file, and no message box was shown.
    EXPECT_EQ(readFile(settingsPath()), saved);
    EXPECT_TRUE(messages().isEmpty());

    app().lisaaTuloslistalle(QStringLiteral("240\tAnna\r"));
    quit();
    EXPECT_TRUE(readFile(settingsPath()).contains("\ntul\n240\tAnna\t"));
}

TEST_F(PlayersData, ASecondStartThatGetsNoAnswerTellsThePlayerAndTouchesNothing)
{
    const QByteArray saved = "Zorvo1.2pref\t3\t0000\tlukko0\ntikkuTL|60|20\npel\nA\tB\tC\t\ntul\n300\tA\t1.1.2026 12.00\n";
    writeFile(settingsPath(), saved);
    const QString lockPath = this->lockPath();
    QLockFile running(lockPath);
    holdAsASilentCopy(running);

    // The silent copy answers nothing, so the start ends with status 1 and a message naming the
    // lock's path. No window is made, the file is untouched, and the lock stays with running.
    EXPECT_EQ(startAsTheProgramDoes(), 1);
    EXPECT_EQ(messages(), QStringList{Module1::kTekstiZorvoJoKaynnissa().arg(lockPath)});
    EXPECT_FALSE(Window1::exists());
    EXPECT_EQ(readFile(settingsPath()), saved);
    EXPECT_TRUE(running.isLocked());
}

TEST_F(PlayersData, ALockLeftEmptyOrGarbledByAPowerCutLocksNobodyOut)
{
    const QByteArray saved = "Zorvo1.2pref\t3\t0000\tlukko0\ntikkuTL|60|20\npel\nA\tB\tC\t\ntul\n";
    // Each left content is written as the lock and aged before the start. Percent-encoding makes
    // the bytes readable in the trace.
    for (const QByteArray& left : {QByteArray(), QByteArray(64, '\0'), QByteArray("\x01\x02?\n")}) {
        SCOPED_TRACE(left.toPercentEncoding().toStdString());
        NextCase();
        writeFile(settingsPath(), saved);
        writeFile(lockPath(), left);
        ageLock(lockPath());
        ASSERT_EQ(startAsTheProgramDoes(), std::nullopt);
        EXPECT_TRUE(messages().isEmpty());
        // The settings were read normally, showing 3 players.
        EXPECT_EQ(dice().pelaajaluku->Text(), QStringLiteral("3"));
        // The start replaced the left lock with one that begins with this process's id and a
        // newline.
        EXPECT_TRUE(readFile(lockPath()).startsWith(QByteArray::number(QCoreApplication::applicationPid()) + '\n'));
        quit();
        EXPECT_EQ(readFile(settingsPath()), saved);
    }
}

TEST_F(PlayersData, AMessageBoxAtStartComesWithNoWindowOfTheGameBehindIt)
{
    // Declared outside the loop so that the lock taken in the second case is held for that whole
    // case.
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
        // While the box is up, the program is activated, every fw::Window's title is recorded, and
        // the program is deactivated again. The list must stay empty, so no game window was behind
        // the box.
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
            // When the start goes on after the box, the card appears 280 pixels to the right of
            // the dice window.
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
             // One byte over 16 MiB must give EFBIG.
             ASSERT_TRUE(big.open(QIODevice::WriteOnly) && big.resize(16 * 1024 * 1024 + 1));
         },
         EFBIG, "ZorvonPrefTiedosto.unreadable-2"},
        {"a folder again", [this] { unreadableSettings("third"); }, EISDIR, "ZorvonPrefTiedosto.unreadable-3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fw::testing::RecordedMessageBoxes().clear();
        // Removes the file that the previous case's quit wrote, so spoil starts from an empty
        // place.
        QFile::remove(settingsPath());
        c.spoil();
        ASSERT_EQ(startAsTheProgramDoes(), std::nullopt);
        const QString kept = inPrefs(QString::fromLatin1(c.keptAs));
        // The message gives the system's reason and the path the file was kept under.
        EXPECT_EQ(messages(), QStringList{Module1::kTekstiAsetuksetSivuun().arg(systemWords(c.reason), kept)});
        EXPECT_TRUE(QFileInfo::exists(kept));
        // The game goes on with defaults (2 players), and the quit writes a new file with them.
        EXPECT_EQ(dice().pelaajaluku->Text(), QStringLiteral("2"));
        quit();
        EXPECT_TRUE(readFile(settingsPath()).startsWith("Zorvo1.2pref\t2\t"));
        EXPECT_EQ(messages().size(), 1);
        TearDownProgram();
    }
    // After all cases, each kept item still has what it held: the folders their inside file and
    // the large file its full size.
    EXPECT_EQ(readFile(inPrefs(QStringLiteral("ZorvonPrefTiedosto.unreadable/inside"))), QByteArray("first"));
    EXPECT_EQ(QFileInfo(inPrefs(QStringLiteral("ZorvonPrefTiedosto.unreadable-2"))).size(), 16 * 1024 * 1024 + 1);
    EXPECT_EQ(readFile(inPrefs(QStringLiteral("ZorvonPrefTiedosto.unreadable-3/inside"))), QByteArray("third"));
}

TEST_F(PlayersData, AnUnreadableFileThatCannotBeMovedAsideIsNeverWrittenOver)
{
    for (const bool wayClearsBeforeQuit : {false, true}) {
        SCOPED_TRACE(wayClearsBeforeQuit ? "a name comes free before the quit" : "every name stays taken");
        fw::testing::RecordedMessageBoxes().clear();
        // The folder is emptied and made again for each case, because the previous case may have
        // moved the settings folder or written a file.
        ASSERT_TRUE(QDir(prefsPath()).removeRecursively() && QDir().mkpath(prefsPath()));
        unreadableSettings("precious");
        writeFile(inPrefs(QStringLiteral("ZorvonPrefTiedosto.unreadable")), "taken");
        // .unreadable and -2 to -1000 are all taken, so no name is left for moving the folder
        // aside.
        for (int n = 2; n <= 1000; ++n)
            writeFile(inPrefs(QStringLiteral("ZorvonPrefTiedosto.unreadable-%1").arg(n)), "taken");

        ASSERT_EQ(startAsTheProgramDoes(), std::nullopt);
        // The message gives the settings path, the reason it could not be read (EISDIR) and the
        // reason it could not be moved (EEXIST).
        EXPECT_EQ(messages(), QStringList{Module1::kTekstiAsetuksetEiSivuun().arg(settingsPath(), systemWords(EISDIR),
                                                                                   systemWords(EEXIST))});
        app().Event_CommitData();
        // A save request while the way is blocked leaves the folder and its content in place.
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
            // With every name still taken, the quit shows a second box and leaves the folder where
            // it is.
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
        // 200 long entries make the file far larger than the full disk lets any file grow.
        app().tuloslista = QStringList(200, QStringLiteral("100\tSomebody with a long name\t1.1.2026 12.00"));

        {
            // A full disk: no file may grow beyond a few bytes while the settings are written.
            const FullDisk full;
            quit();
        }

        // The message comes in the language given for the player, with the path and EFBIG.
        EXPECT_EQ(messages(), QStringList{Module1::kTekstiAsetuksetEiTallennettu(QString::fromLatin1(language))
                                              .arg(settingsPath(), systemWords(EFBIG))});
        EXPECT_TRUE(app().IsQuitting());
        EXPECT_FALSE(Window1::exists());
        // The failed save leaves the previous file byte for byte, and the quit still ends the
        // game.
        EXPECT_EQ(readFile(settingsPath()), previous);
        TearDownProgram();
    }
}

TEST_F(PlayersData, ASecondCopyThatGetsNoAnswerLeavesTheSettingsAloneWhateverEndsIt)
{
    const QByteArray saved = "Zorvo1.2pref\t3\t0000\tlukko0\ntikkuTL|60|20\npel\nA\tB\tC\t\ntul\n300\tA\t1.1.2026 12.00\n";
    // What the box says: where the lock keeps the later start out, the lock, to remove should no
    // copy run; where a copy here does not answer, to wait or end it (there may be no lock at all).
    const QString lockedOut = Module1::kTekstiZorvoJoKaynnissa().arg(lockPath());
    const QString silent = Module1::kTekstiZorvoEiVastaa();
    const struct {
        const char* name;
        // Each holder returns whatever must stay alive to keep the folder held; the shared pointer
        // keeps it until the end of the case.
        std::function<std::shared_ptr<void>()> start;
        // A reference to lockedOut or silent, both of which outlive the array.
        const QString& message;
    } holders[] = {
        {"a lock taken on another machine sharing the folder",
         [this]() -> std::shared_ptr<void> {
             // A lock whose content is given as another machine's, aged, with a short answer time
             // kept alive alongside it.
             writeFile(lockPath(), "4242\nzorvo\nanother-host.example\n");
             ageLock(lockPath());
             return std::make_shared<ShortAnswerTime>();
         },
         lockedOut},
        {"a running copy listening where this one cannot reach it",
         [this]() -> std::shared_ptr<void> {
             auto lock = std::make_shared<QLockFile>(lockPath());
             holdAsASilentCopy(*lock);
             return lock;
         },
         lockedOut},
        {"a running copy that hangs",
         [this]() -> std::shared_ptr<void> { return hungCopy(HungCopy::Lock::Held); }, silent},
        {"a running copy that hangs, without a lock (a full disk)",
         [this]() -> std::shared_ptr<void> { return hungCopy(HungCopy::Lock::None); }, silent},
    };
    const struct {
        const char* name;
        std::function<void()> whileTheBoxIsUp;
    } roadsOut[] = {
        {"OK", [] {}},
        {"SIGTERM",
         [] {
             ASSERT_EQ(std::raise(SIGTERM), 0);
             drainUntil([] { return false; });
         }},
        {"SIGHUP",
         [] {
             ASSERT_EQ(std::raise(SIGHUP), 0);
             drainUntil([] { return false; });
         }},
        {"the session's request to save", [this] { app().Event_CommitData(); }},
        {"the box comes to the front", [this] { app().SetActive(true); }},
    };
    for (const auto& holder : holders) {
        for (const auto& road : roadsOut) {
            SCOPED_TRACE(std::string(holder.name) + ", then " + road.name);
            NextCase();
            writeFile(settingsPath(), saved);
            const std::shared_ptr<void> running = holder.start();
            // The lock's bytes, empty when the holder wrote none, and the folder's names are taken
            // before the start and compared after it.
            const QByteArray lock = readFile(lockPath());
            const QStringList entries = prefsEntries();

            std::optional<int> status;
            {
                // The box hook lives only for the start, so the checks and the teardown run
                // without it.
                const WhileABoxIsUp box([&](const QString&) { road.whileTheBoxIsUp(); });
                status = startAsTheProgramDoes();
            }
            // Every holder and every way out gives status 1 with just the holder's message. The
            // settings, lock and folder must all be exactly as before.
            EXPECT_EQ(status, 1);
            EXPECT_EQ(messages(), QStringList{holder.message});
            EXPECT_FALSE(Window1::exists());
            EXPECT_FALSE(tulos::exists());
            EXPECT_EQ(readFile(settingsPath()), saved);
            EXPECT_EQ(readFile(lockPath()), lock);
            EXPECT_EQ(prefsEntries(), entries);
            TearDownProgram();
        }
    }
}

TEST_F(PlayersData, AFurtherSignalEndsAQuitThatWaitsOnAFailedSave)
{
    const QByteArray previous = "Zorvo1.2pref\t3\t0000\tlukko0\ntikkuTL|60|20\npel\nA\tB\tC\t\ntul\n";
    // How a message box's event loop ends when nothing but OK would end it.
    constexpr int kStillWaiting = 99;
    const struct {
        const char* name;
        std::vector<int> quitBy;
        int whileTheBoxIsUp;
    } cases[] = {
        {"SIGTERM, then SIGTERM while the box is up", {SIGTERM}, SIGTERM},
        {"SIGTERM, then SIGHUP while the box is up", {SIGTERM}, SIGHUP},
        {"SIGHUP and SIGTERM at once", {SIGHUP, SIGTERM}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        NextCase();
        writeFile(settingsPath(), previous);
        StartProgram();
        app().tuloslista = QStringList(200, QStringLiteral("100\tSomebody with a long name\t1.1.2026 12.00"));

        QObject context;
        // No loop runs for ever: after this many passes every event loop is told to end.
        int passes = 0;
        QTimer giveUp;
        giveUp.setInterval(0);
        // The timer has interval 0, so it fires once per event-loop pass; on the 1000th pass it
        // exits with kStillWaiting.
        QObject::connect(&giveUp, &QTimer::timeout, &context, [&] {
            if (++passes == 1000)
                QCoreApplication::exit(kStillWaiting);
        });
        giveUp.start();
        int boxEnded = kStillWaiting;
        const WhileABoxIsUp box([&](const QString&) {
            // A value of 0 means no signal is raised while the box is up.
            if (c.whileTheBoxIsUp) {
                ASSERT_EQ(std::raise(c.whileTheBoxIsUp), 0);
            }
            // The box's own event loop, which only OK or the program's end would leave.
            QEventLoop loop;
            // boxEnded keeps the nested loop's exit code. Anything but kStillWaiting shows that
            // something other than the give-up timer ended it.
            boxEnded = loop.exec();
        });
        int status = -1;
        {
            // A full disk: no file may grow beyond a few bytes while the settings are written.
            const FullDisk full;
            // The signals are raised from inside QApplication::exec, so the quit and its failed
            // save run on the main loop.
            QTimer::singleShot(0, &context, [&] {
                for (const int signal : c.quitBy)
                    std::raise(signal);
            });
            status = QApplication::exec();
        }

        EXPECT_NE(boxEnded, kStillWaiting) << "the box waited for OK";
        // The main loop ends with status 0; only the one save message was shown, and the previous
        // file is unchanged.
        EXPECT_EQ(status, 0);
        EXPECT_EQ(messages(), QStringList{Module1::kTekstiAsetuksetEiTallennettu().arg(settingsPath(), systemWords(EFBIG))});
        EXPECT_TRUE(app().IsQuitting());
        EXPECT_FALSE(Window1::exists());
        EXPECT_EQ(readFile(settingsPath()), previous);
        TearDownProgram();
    }
}

TEST_F(PlayersData, AQuitSignalOverAPlacementsBoxWithASaveThatFailsLeavesTheCardToThePlacement)
{
    const QByteArray previous = "Zorvo1.2pref\t3\t0000\tlukko0\ntikkuTL|60|20\npel\nA\tB\tC\t\ntul\n";
    const struct {
        const char* name;
        std::function<void()> place;
    } placements[] = {
        {"Place Where Hinted", [this] { app().Choose(Menu::Item(QStringLiteral("ApuSijoitaSuositellusti"))); }},
        {"a double-click on a cell", [this] { card().ListBox1->DoubleClick(*card().ListBox1); }},
    };
    for (const auto& placement : placements) {
        for (const int signal : {SIGTERM, SIGHUP}) {
            SCOPED_TRACE(std::string(placement.name) + ", then signal " + std::to_string(signal));
            NextCase();
            writeFile(settingsPath(), previous);
            StartProgram();
            // The QPointer turns null if the card is deleted, which is how the test sees whether
            // the card survived.
            const QPointer<tulos> theCard = &card();
            bool cardStood = true;
            QStringList saveBox;
            {
                // Kept empty until the placement's box is up, so only the save runs on a full
                // disk; it ends with this scope.
                std::optional<FullDisk> full;
                // The box of the failed save, answered from its own loop once the deletions asked
                // for by then have run (the placement's box is answered by `boxes`).
                QTimer answerTheSaveBox;
                // Fires on each pass until the active modal widget is a message box other than the
                // placement's own.
                QObject::connect(&answerTheSaveBox, &QTimer::timeout, &answerTheSaveBox, [&] {
                    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                    if (!box || box->text() == Module1::kTekstiHeitaEnsin())
                        return;
                    answerTheSaveBox.stop();
                    // Runs queued deferred deletes before checking the card, so a deletion asked
                    // for by then has already happened.
                    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
                    cardStood = cardStood && theCard;
                    saveBox << fw::AllowLineBreaks(box->text());
                    // The text is recorded and OK is clicked, which lets the quit go on.
                    box->button(QMessageBox::Ok)->click();
                });
                testing_support::RealMessageBoxes boxes([&] {
                    // While the placement's box waits, the disk fills and a logout's signal comes.
                    full.emplace();
                    answerTheSaveBox.start(0);
                    ASSERT_EQ(std::raise(signal), 0);
                    drainUntil([this] { return app().IsQuitting(); });
                });
                placement.place();
                cardStood = cardStood && theCard;
                // The only real box the placement showed is the one with kTekstiHeitaEnsin.
                EXPECT_EQ(boxes.texts(), QStringList{Module1::kTekstiHeitaEnsin()});
            }
            // The card must still exist both when the save box is answered and after the placement
            // returns.
            EXPECT_TRUE(cardStood) << "the card was deleted under the placement";
            EXPECT_EQ(saveBox, QStringList{Module1::kTekstiAsetuksetEiTallennettu().arg(settingsPath(), systemWords(EFBIG))});
            EXPECT_TRUE(app().IsQuitting());
            EXPECT_EQ(readFile(settingsPath()), previous);
            TearDownProgram();
        }
    }
}

TEST_F(PlayersData, AFileWithNoSettingInItIsKeptAsideLikeAnUnreadableOne)
{
    QByteArray randomBytes(4096, '\0');
    // A fixed seed makes the bytes the same every run.
    QRandomGenerator bytes(15);  // the same bytes every run
    for (char& byte : randomBytes)
        byte = static_cast<char>(bytes.bounded(256));
    const QString settings = QStringLiteral("Zorvo1.2pref\t3\t0000\tlukko0\ntikkuTL|60|20\npel\nA\tB\tC\t\ntul\n");
    // The text's UTF-16 code units as stored in memory, behind a byte-order mark.
    const QByteArray inUtf16 = QByteArray("\xff\xfe")
        + QByteArray(reinterpret_cast<const char*>(settings.utf16()), settings.size() * 2);
    const struct {
        const char* name;
        QByteArray content;
        const char* keptAs;
    } cases[] = {
        {"random bytes", randomBytes, "ZorvonPrefTiedosto.unreadable"},
        {"the settings saved by an editor as UTF-16", inUtf16, "ZorvonPrefTiedosto.unreadable-2"},
        {"another program's settings", "[General]\nwindow=1\n", "ZorvonPrefTiedosto.unreadable-3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fw::testing::RecordedMessageBoxes().clear();
        writeFile(settingsPath(), c.content);
        ASSERT_EQ(startAsTheProgramDoes(), std::nullopt);
        const QString kept = inPrefs(QString::fromLatin1(c.keptAs));
        // The reason given is kTekstiAsetuksetTuntematon, and the kept copy is byte for byte the
        // file that was there.
        EXPECT_EQ(messages(), QStringList{Module1::kTekstiAsetuksetSivuun().arg(Module1::kTekstiAsetuksetTuntematon(), kept)});
        EXPECT_EQ(readFile(kept), c.content);
        // Nothing from the file is used: 2 players and an empty high score list.
        EXPECT_EQ(dice().pelaajaluku->Text(), QStringLiteral("2"));
        EXPECT_TRUE(app().tuloslista.isEmpty());
        quit();
        EXPECT_TRUE(readFile(settingsPath()).startsWith("Zorvo1.2pref\t2\t"));
        EXPECT_EQ(messages().size(), 1);
        TearDownProgram();
    }
}

TEST_F(PlayersData, TextNotInUtf8IsReadAndACopyOfTheFileAsItWasIsKept)
{
    // "Äijä" in Latin-1, as an editor or an older system may have saved it.
    const struct {
        const char* name;
        QByteArray content;
        const char* firstName;
        const char* keptAs;
    } cases[] = {
        {"a name and its high score",
         "Zorvo1.2pref\t3\t0000\tlukko0\ntikkuTL|60|20\npel\n\xc4ij\xe4\tBo\t\t\ntul\n300\t\xc4ij\xe4\t1.1.2026 12.00\n",
         "\xef\xbf\xbdij\xef\xbf\xbd", "ZorvonPrefTiedosto.not-utf8"},
        {"only a high score",
         "Zorvo1.2pref\t3\t0000\tlukko0\ntikkuTL|60|20\npel\nAnna\tBo\t\t\ntul\n300\t\xc4ij\xe4\t1.1.2026 12.00\n",
         "Anna", "ZorvonPrefTiedosto.not-utf8-2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fw::testing::RecordedMessageBoxes().clear();
        writeFile(settingsPath(), c.content);
        ASSERT_EQ(startAsTheProgramDoes(), std::nullopt);
        const QString copy = inPrefs(QString::fromLatin1(c.keptAs));
        EXPECT_EQ(messages(), QStringList{Module1::kTekstiAsetuksetMerkisto().arg(settingsPath(), copy)});
        // The copy is made at start-up, while the settings file itself is still the original
        // bytes.
        EXPECT_EQ(readFile(copy), c.content);
        EXPECT_EQ(readFile(settingsPath()), c.content) << "the file itself waits for the quit";
        // The game goes on with what could be read.
        EXPECT_EQ(dice().pelaajaluku->Text(), QStringLiteral("3"));
        // Each byte that is not valid UTF-8 reads as the replacement character U+FFFD, here the
        // two bytes around "ij".
        EXPECT_EQ(card().BBpelaaja[0]->Caption(), QString::fromUtf8(c.firstName));
        EXPECT_EQ(card().BBpelaaja[1]->Caption(), QStringLiteral("Bo"));
        EXPECT_EQ(app().tuloslista, QStringList{QString::fromUtf8("300\t\xef\xbf\xbdij\xef\xbf\xbd\t1.1.2026 12.00")});

        // One copy of one file in one run, however often it is read or saved.
        const QStringList entries = prefsEntries();
        app().luepreferenssit();
        app().Event_CommitData();
        quit();
        EXPECT_EQ(prefsEntries(), entries);
        EXPECT_EQ(messages().size(), 1);
        EXPECT_EQ(readFile(copy), c.content);
        // The quit writes the text as it was read, with replacement characters.
        EXPECT_TRUE(readFile(settingsPath()).contains("\ntul\n300\t\xef\xbf\xbdij\xef\xbf\xbd\t"));
        TearDownProgram();
    }
    // The first case's copy still holds the original Latin-1 name.
    EXPECT_TRUE(readFile(inPrefs(QStringLiteral("ZorvonPrefTiedosto.not-utf8"))).contains("\npel\n\xc4ij\xe4\t"));
}

TEST_F(PlayersData, WhatEndsTheGameDuringTheBoxAboutTextNotInUtf8SavesWhatWasRead)
{
    const QByteArray latin1 = "Zorvo1.2pref\t3\t0000\tlukko0\ntikkuTL|60|20\npel\n\xc4ij\xe4\tBo\tCid\t\ntul\n"
                              "300\t\xc4ij\xe4\t1.1.2026 12.00\n250\tBo\t2.1.2026 12.00\n200\tCid\t3.1.2026 12.00\n";
    const struct {
        const char* name;
        std::function<void()> whileTheBoxIsUp;
    } roads[] = {
        {"SIGTERM", [] { ASSERT_EQ(std::raise(SIGTERM), 0); drainUntil([] { return false; }); }},
        {"SIGHUP", [] { ASSERT_EQ(std::raise(SIGHUP), 0); drainUntil([] { return false; }); }},
        {"SIGINT", [] { ASSERT_EQ(std::raise(SIGINT), 0); drainUntil([] { return false; }); }},
        {"the session's request to save", [this] { app().Event_CommitData(); }},
    };
    for (const auto& road : roads) {
        SCOPED_TRACE(road.name);
        NextCase();
        writeFile(settingsPath(), latin1);
        {
            const WhileABoxIsUp box([&](const QString&) { road.whileTheBoxIsUp(); });
            // _LateStartup is left out; the box about the text shows during these steps, and road
            // runs while it is up.
            _EarlyStartup();
            ASSERT_EQ(_ClaimSettingsFolder(), std::nullopt);
            app().Event_Open();
        }
        ASSERT_EQ(messages().size(), 1);
        const QByteArray written = readFile(settingsPath());
        // Whatever ended the game, the file written holds what was read: the player count, the
        // position line, the three names and all three entries.
        EXPECT_TRUE(written.startsWith("Zorvo1.2pref\t3\t")) << written.toStdString();
        EXPECT_TRUE(written.contains("\ntikkuTL|60|20\n")) << written.toStdString();
        EXPECT_TRUE(written.contains("\npel\n\xef\xbf\xbdij\xef\xbf\xbd\tBo\tCid\t")) << written.toStdString();
        EXPECT_TRUE(written.contains("\ntul\n300\t\xef\xbf\xbdij\xef\xbf\xbd\t1.1.2026 12.00\n"));
        EXPECT_TRUE(written.contains("\n250\tBo\t2.1.2026 12.00\n"));
        EXPECT_TRUE(written.contains("\n200\tCid\t3.1.2026 12.00\n"));
        // The copy is the original Latin-1 bytes.
        EXPECT_EQ(readFile(inPrefs(QStringLiteral("ZorvonPrefTiedosto.not-utf8"))), latin1);
        TearDownProgram();
    }
}

TEST_F(PlayersData, TextNotInUtf8ThatCannotBeCopiedIsNeverSavedOver)
{
    const QByteArray latin1 =
        "Zorvo1.2pref\t3\t0000\tlukko0\ntikkuTL|60|20\npel\n\xc4ij\xe4\t\t\t\ntul\n300\t\xc4ij\xe4\t1.1.2026 12.00\n";
    const QString copy = inPrefs(QStringLiteral("ZorvonPrefTiedosto.not-utf8"));
    for (const bool roomBeforeQuit : {false, true}) {
        SCOPED_TRACE(roomBeforeQuit ? "the disk has room again at the quit" : "the disk stays full");
        NextCase();
        writeFile(settingsPath(), latin1);
        {
            // A full disk: no file may grow beyond a few bytes.
            const FullDisk full;
            // On the full disk no copy can be made, so the start warns with EFBIG and reads on
            // with 3 players.
            StartProgram();
            EXPECT_EQ(messages(), QStringList{Module1::kTekstiAsetuksetMerkistoEiKopiota().arg(settingsPath(),
                                                                                               systemWords(EFBIG))});
            EXPECT_EQ(dice().pelaajaluku->Text(), QStringLiteral("3"));
            app().Event_CommitData();
            // Without a copy, the save request leaves the file as it was.
            EXPECT_EQ(readFile(settingsPath()), latin1);
            if (!roomBeforeQuit)
                quit();
        }
        if (roomBeforeQuit) {
            quit();
            EXPECT_EQ(messages().size(), 1);
            EXPECT_EQ(readFile(copy), latin1);
            EXPECT_TRUE(readFile(settingsPath()).contains("\ntul\n300\t\xef\xbf\xbdij\xef\xbf\xbd\t"));
        } else {
            // With the disk still full, the quit shows a second box and leaves the file alone.
            ASSERT_EQ(messages().size(), 2);
            EXPECT_EQ(messages()[1], Module1::kTekstiAsetuksetKopioPuuttuu().arg(settingsPath(), systemWords(EFBIG)));
            EXPECT_EQ(readFile(settingsPath()), latin1);
            // Only the settings file remains: neither a lock nor a partial copy is left.
            EXPECT_EQ(prefsEntries(), QStringList{QStringLiteral("ZorvonPrefTiedosto")});
        }
        EXPECT_TRUE(app().IsQuitting());
    }
}

TEST_F(PlayersData, TextNotInUtf8GetsNoSecondCopyWhenARunEndedWithoutSaving)
{
    const QByteArray latin1 =
        "Zorvo1.2pref\t3\t0000\tlukko0\ntikkuTL|60|20\npel\n\xc4ij\xe4\t\t\t\ntul\n300\t\xc4ij\xe4\t1.1.2026 12.00\n";
    const QString copy = inPrefs(QStringLiteral("ZorvonPrefTiedosto.not-utf8"));
    const struct {
        const char* road;
        std::function<void()> end;
    } roads[] = {
        {"a crash or a kill", [] {}},
        {"a save that fails",
         [this] {
             const FullDisk full; // the settings file cannot be written
             quit();
         }},
    };
    for (const auto& road : roads) {
        SCOPED_TRACE(road.road);
        NextCase();
        writeFile(settingsPath(), latin1);
        StartProgram();
        ASSERT_EQ(messages(), QStringList{Module1::kTekstiAsetuksetMerkisto().arg(settingsPath(), copy)});
        // The run ends without a successful save, either by teardown alone or by a quit that fails
        // to write.
        road.end();
        TearDownProgram();
        ASSERT_EQ(readFile(settingsPath()), latin1) << "nothing was saved";
        const QStringList entries = prefsEntries();

        fw::testing::RecordedMessageBoxes().clear();
        StartProgram();
        // The second start finds the copy kept by the first run, adds no other, and names that
        // copy in its message.
        EXPECT_EQ(prefsEntries(), entries) << "no second copy";
        EXPECT_EQ(messages(), QStringList{Module1::kTekstiAsetuksetMerkisto().arg(settingsPath(), copy)})
            << "the player is told where the copy kept before is";
        EXPECT_EQ(card().BBpelaaja[0]->Caption(), QString::fromUtf8("\xef\xbf\xbdij\xef\xbf\xbd"));
        quit();
        EXPECT_EQ(messages().size(), 1);
        EXPECT_EQ(readFile(copy), latin1);
        // Once the quit succeeds, the file is saved over in UTF-8 and the copy keeps the original
        // bytes.
        EXPECT_TRUE(readFile(settingsPath()).contains("\ntul\n300\t\xef\xbf\xbdij\xef\xbf\xbd\t")) << "saved over";
        TearDownProgram();
    }
}

TEST_F(PlayersData, TextNotInUtf8GetsANewCopyBesideOlderCopiesOfOtherBytes)
{
    const QByteArray latin1 =
        "Zorvo1.2pref\t3\t0000\tlukko0\ntikkuTL|60|20\npel\n\xc4ij\xe4\t\t\t\ntul\n300\t\xc4ij\xe4\t1.1.2026 12.00\n";
    QByteArray sameSize = latin1;
    // One byte is swapped, so the file keeps its length but not its content.
    sameSize[sameSize.indexOf('\xc4')] = '\xd6'; // another name of the same length
    writeFile(settingsPath(), latin1);
    writeFile(inPrefs(QStringLiteral("ZorvonPrefTiedosto.not-utf8")), sameSize);
    // Neither one byte more nor one byte less counts as the same bytes.
    writeFile(inPrefs(QStringLiteral("ZorvonPrefTiedosto.not-utf8-2")), latin1 + "more");
    writeFile(inPrefs(QStringLiteral("ZorvonPrefTiedosto.not-utf8-3")), latin1.left(latin1.size() - 1));
    // Not a name a copy is kept under.
    writeFile(inPrefs(QStringLiteral("ZorvonPrefTiedosto.not-utf8-04")), latin1);

    StartProgram();
    const QString copy = inPrefs(QStringLiteral("ZorvonPrefTiedosto.not-utf8-4"));
    // No existing copy holds these exact bytes, so a new copy is kept as -4.
    EXPECT_EQ(messages(), QStringList{Module1::kTekstiAsetuksetMerkisto().arg(settingsPath(), copy)});
    EXPECT_EQ(readFile(copy), latin1);
    EXPECT_EQ(readFile(inPrefs(QStringLiteral("ZorvonPrefTiedosto.not-utf8"))), sameSize);
    // The settings file, the four files written before the start and the new copy.
    EXPECT_EQ(prefsEntries().size(), 6);
}

TEST_F(PlayersData, EveryFileTheGameWritesOrOnceWroteIsReadNotSetAside)
{
    const struct {
        const char* name;
        QByteArray content;
        const char* players;
    } cases[] = {
        {"the defaults", "Zorvo1.2pref\t0\t0000\tlukko0\ntikkuTL|0|0\npel\n\t\t\t\ntul\n", "2"},
        {"the older layout: CR line ends, no position", "Zorvo1.2pref\t3\t0000\tlukko0\rpel\rA\tB\tC\t\rtul\r", "3"},
        {"CR LF line ends", "Zorvo1.2pref\t4\t0000\tlukko0\r\ntikkuTL|60|20\r\npel\r\n\t\t\t\r\ntul\r\n", "4"},
        {"cut short in the first line", "Zorvo1.2pref\t3", "3"},
        {"cut short after the position line", "Zorvo1.2pref\t1\t0000\tlukko0\ntikkuTL|60|20\n", "1"},
        {"empty", "", "2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        NextCase();
        writeFile(settingsPath(), c.content);
        ASSERT_EQ(startAsTheProgramDoes(), std::nullopt);
        EXPECT_TRUE(messages().isEmpty());
        EXPECT_EQ(dice().pelaajaluku->Text(), QString::fromLatin1(c.players));
        // Only the settings file and the lock remain, so nothing was set aside.
        EXPECT_EQ(prefsEntries(), (QStringList{QStringLiteral("ZorvonPrefTiedosto"), QStringLiteral("ZorvonPrefTiedosto.lock")}));
        TearDownProgram();
    }
}
