/*
 * Exercises FolderItem against a fresh temporary directory per test: name checks for children,
 * whole-file replacement and how it reports failure, size-limited reading, launching a document
 * through a fake launcher, and the seams that redirect the preferences and resource folders. The
 * fixture builds one FolderItem on the temporary directory. TearDown resets the four seams the
 * tests change, so no test sees another's overrides. The launch tests run the Qt event loop until
 * a callback gives a verdict, because the answer never arrives during the Launch call itself.
 */
#include "support/FakeLauncher.h"
#include "support/Files.h"
#include "support/Text.h"

#include "framework/FolderItem.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <memory>
#include <optional>
#include <vector>

using namespace fw;

namespace {

// dir is declared before folder, so it is constructed first and its path is ready when folder is
// initialised from it.
class FolderItems : public ::testing::Test {
protected:
    // Without a valid temporary directory every path below would be meaningless, so the test stops
    // here.
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }
    // These seams are set through free functions rather than held by the fixture, so they must be
    // undone explicitly after each test.
    void TearDown() override
    {
        fw::testing::SetPreferencesFolder({});
        fw::testing::SetNoPreferencesFolder(false);
        fw::testing::SetResourceFolder({});
        fw::testing::SetDocumentLauncher(QString());
    }

    // Lists hidden and system entries too, but not . and .., so a test can prove that no leftover
    // or temporary file sits beside its target.
    QStringList entries(const QString& path) const
    {
        return QDir(path).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    }

    QTemporaryDir dir;
    FolderItem folder{dir.path()};
};

TEST_F(FolderItems, ChildIsOnlyAPlainNameInsideTheFolder)
{
    // Empty names, the two dot entries and anything holding a forward or back slash are refused,
    // so Child cannot reach outside the folder or into a subfolder.
    for (const char* bad : {"", ".", "..", "a/b", "../x", "a\\b"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(folder.Child(QString::fromLatin1(bad)).has_value());
    }
    const auto child = folder.Child("Zorvo Preferences");
    ASSERT_TRUE(child.has_value());
    EXPECT_EQ(child->NativePath(), dir.filePath("Zorvo Preferences"));
    EXPECT_EQ(child->Name(), QStringLiteral("Zorvo Preferences"));
    // Child only builds the path; the entry is not created.
    EXPECT_FALSE(child->Exists());
}

TEST_F(FolderItems, ReplaceWithPutsTheWholeNewContentAndLeavesNothingElse)
{
    const FolderItem file = *folder.Child("settings");
    // The old content is 28 bytes, so a result of length 3 proves the file was truncated rather
    // than overwritten in place.
    writeFile(file.NativePath(), "old contents that are longer");

    QString error;
    ASSERT_TRUE(file.ReplaceWith("new", &error)) << error.toStdString();
    EXPECT_EQ(readFile(file.NativePath()), QByteArray("new"));
    // Only settings remains in the directory, so the replacement left no temporary file behind.
    EXPECT_EQ(entries(dir.path()), QStringList{"settings"});
    EXPECT_EQ(file.Length(), 3);
}

TEST_F(FolderItems, ReplaceWithCreatesAMissingFolder)
{
    // Two missing folder levels lie between dir and the file; ReplaceWith must create both before
    // writing.
    const FolderItem file(dir.filePath("Zorvo/deeper/settings"));
    ASSERT_TRUE(file.ReplaceWith("data"));
    EXPECT_EQ(readFile(file.NativePath()), QByteArray("data"));
    EXPECT_TRUE(FolderItem(dir.filePath("Zorvo")).IsFolder());
}

TEST_F(FolderItems, ReplaceWithFailsWithAReasonWhereNothingCanBeWritten)
{
    writeFile(dir.filePath("plain"), "keep");
    QDir(dir.path()).mkdir("taken");
    // Two ways to fail: the parent is a regular file, or the target itself is a folder.
    const struct { const char* name; QString path; } cases[] = {
        {"under a regular file", dir.filePath("plain/settings")},
        {"a folder in the way", dir.filePath("taken")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QString error;
        EXPECT_FALSE(FolderItem(c.path).ReplaceWith("data", &error));
        EXPECT_FALSE(error.isEmpty());
        EXPECT_FALSE(FolderItem(c.path).ReplaceWith("data"));  // no reason asked for: no crash
    }
    // A failed replacement leaves existing content untouched and creates nothing new.
    EXPECT_EQ(readFile(dir.filePath("plain")), QByteArray("keep"));
    EXPECT_TRUE(entries(dir.filePath("taken")).isEmpty());
    EXPECT_EQ(entries(dir.path()), (QStringList{"plain", "taken"}));
}

TEST_F(FolderItems, ReadAllRefusesMissingAndOversizedFiles)
{
    writeFile(dir.filePath("ten"), "0123456789");
    writeFile(dir.filePath("empty"), "");
    // The limit is inclusive: a 10-byte file reads with a limit of 10 but not 9. An empty file
    // under a limit of 0 gives an empty array, which differs from the nullopt of a missing file.
    const struct { const char* name; qint64 maxBytes; std::optional<QByteArray> expected; } cases[] = {
        {"ten", 10, QByteArray("0123456789")},
        {"ten", 100, QByteArray("0123456789")},
        {"ten", 9, std::nullopt},
        {"empty", 0, QByteArray()},
        {"missing", 100, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.name << " max " << c.maxBytes);
        EXPECT_EQ(folder.Child(c.name)->ReadAll(c.maxBytes), c.expected);
    }
    // The folder itself cannot be read as a file, so ReadAll on it gives nullopt.
    EXPECT_EQ(folder.ReadAll(100), std::nullopt);
}

TEST_F(FolderItems, LaunchTellsByTheLaunchersEndWhetherTheDocumentOpened)
{
    using testing_support::FakeLauncher;
    // Script runs the fake launcher with the shell step in then; Missing points the launcher seam
    // at a path that does not exist; NotExecutable points it at a directory.
    enum class Program { Script, Missing, NotExecutable };
    const struct {
        const char* what;
        Program program;
        const char* then;
        bool opened;
    } cases[] = {
        {"the launcher ends well", Program::Script, "exit 0", true},
        {"no viewer for the document (xdg-open's status 3)", Program::Script, "exit 3", false},
        {"the viewer failed (status 4)", Program::Script, "exit 4", false},
        {"the launcher is killed", Program::Script, "kill -KILL $$", false},
        {"no launcher", Program::Missing, "", false},
        {"a launcher that is no program", Program::NotExecutable, "", false},
    };
    const FolderItem help = *folder.Child("help.pdf");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        FakeLauncher launcher{QString::fromUtf8(c.then)};
        if (c.program == Program::Missing)
            fw::testing::SetDocumentLauncher(launcher.inFolder(QStringLiteral("nothing-here")));
        if (c.program == Program::NotExecutable)
            fw::testing::SetDocumentLauncher(dir.path());
        // Anything the launch keeps under owner must be gone once the run ends, which the checks
        // at the end of each pass verify.
        QObject owner;
        std::optional<bool> verdict;
        help.Launch(&owner, [&](bool opened) { verdict = opened; });
        EXPECT_EQ(verdict, std::nullopt) << "the answer comes from the event loop, never at once";

        // A false result means the verdict never arrived while events were being run.
        ASSERT_TRUE(testing_support::RunEventsUntil([&] { return verdict.has_value(); }));
        EXPECT_EQ(verdict, c.opened);
        // The fake records the document path only when a script really ran; a missing or
        // non-executable launcher never starts.
        EXPECT_EQ(launcher.launched(),
                  c.program == Program::Script ? QStringList{help.NativePath()} : QStringList{});
        // Clean-up may come after the verdict, so events keep running until owner has no children;
        // the next expectation catches the case where that never happens.
        testing_support::RunEventsUntil([&] { return owner.children().isEmpty(); });
        EXPECT_TRUE(owner.children().isEmpty()) << "a run that ended is gone";
    }
}

TEST_F(FolderItems, ALaunchWhoseOwnerIsGoneStopsTheLauncherAndTellsNothing)
{
    // The launcher waits at a gate, so it is still running when the owner is destroyed.
    testing_support::FakeLauncher launcher{testing_support::FakeLauncher::WaitAtTheGate()};
    ASSERT_TRUE(launcher.MakeGate());
    auto owner = std::make_unique<QObject>();
    bool told = false;
    folder.Child("help.pdf")->Launch(owner.get(), [&](bool) { told = true; });
    // Waits until the launcher process has started and its pid is known.
    ASSERT_TRUE(testing_support::RunEventsUntil([&] { return launcher.pid() != 0; }));
    const pid_t pid = static_cast<pid_t>(launcher.pid());

    // Destroying the owner must end and reap the process at once: kill with signal 0 only probes
    // whether the process exists, and ESRCH means it no longer does.
    owner.reset();
    const int signalled = ::kill(pid, 0);
    // errno is read straight away, before any later call can overwrite it.
    const int reason = errno;
    EXPECT_EQ(signalled, -1) << "the launcher was stopped and reaped";
    EXPECT_EQ(reason, ESRCH);
    // A few event passes give any queued callback the chance to run, so told staying false shows
    // that none was posted.
    for (int pass = 0; pass < 10; ++pass)
        QCoreApplication::processEvents();
    EXPECT_FALSE(told);
}

TEST_F(FolderItems, PreferencesFolderSeams)
{
    // The overriding path comes back unchanged; the no-preferences flag then takes priority over
    // it and empties the result.
    fw::testing::SetPreferencesFolder(dir.path());
    ASSERT_TRUE(FolderItem::PreferencesFolder().has_value());
    EXPECT_EQ(FolderItem::PreferencesFolder()->NativePath(), dir.path());

    fw::testing::SetNoPreferencesFolder(true);
    EXPECT_FALSE(FolderItem::PreferencesFolder().has_value());
    fw::testing::SetNoPreferencesFolder(false);

    // Without the seam the desktop's configuration folder counts.
    fw::testing::SetPreferencesFolder({});
    // The variable is saved so it can be restored exactly, unset again if it was absent, and later
    // tests see the process environment as it was.
    const QByteArray saved = qgetenv("XDG_CONFIG_HOME");
    const bool hadValue = qEnvironmentVariableIsSet("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", dir.path().toLocal8Bit());
    const auto real = FolderItem::PreferencesFolder();
    if (hadValue)
        qputenv("XDG_CONFIG_HOME", saved);
    else
        qunsetenv("XDG_CONFIG_HOME");
    // The environment is restored before asserting, because a failing ASSERT returns from the test
    // and would skip the restore.
    ASSERT_TRUE(real.has_value());
    EXPECT_EQ(real->NativePath(), dir.path());
}

TEST_F(FolderItems, ResourceFolderSeam)
{
    QDir(dir.path()).mkdir("share");
    fw::testing::SetResourceFolder(dir.filePath("share"));
    ASSERT_TRUE(FolderItem::ResourceFolder().has_value());
    EXPECT_EQ(FolderItem::ResourceFolder()->NativePath(), dir.filePath("share"));
    EXPECT_TRUE(FolderItem::ResourceFolder()->IsFolder());

    // A resource folder that does not exist gives nullopt rather than an item for a missing path.
    fw::testing::SetResourceFolder(dir.filePath("missing"));
    EXPECT_FALSE(FolderItem::ResourceFolder().has_value());
}

} // namespace
