/*
 * Checks menu commands whose effect depends on state outside the menu. These are the ApuLocks
 * check mark, tied to app().pikalukot and to the stored settings; items that do nothing while
 * disabled; and Help, which opens a PDF from the resource folder through an outside launcher
 * process. Tests change the resource folder, launcher, language and text tables through
 * fw::testing, and TearDown restores them so later tests start clean. HelpCommandTest reads each
 * outcome from the paths a FakeLauncher records and from the fixture's messages() list.
 */
#include "support/FakeLauncher.h"
#include "support/ProgramFixture.h"

#include "app/App.h"
#include "dice/Window1.h"
#include "framework/FolderItem.h"
#include "framework/Localization.h"
#include "framework/MessageBox.h"
#include "framework/TestingWidgets.h"
#include "ui/Menu.h"

#include <QDir>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QTemporaryDir>

#include <memory>

class MenuCommandsTest : public ProgramFixture {
protected:
    void TearDown() override
    {
        // Each reset here undoes a setting some test in this file changes. ResetTextTables, called
        // after tables are enabled again, drops any table a test put in.
        fw::testing::SetResourceFolder(QString());
        fw::testing::SetDocumentLauncher(QString());
        fw::testing::SetTextTablesAvailable(true);
        fw::testing::ResetTextTables();
        ProgramFixture::TearDown();
    }
    void writeSettings(const QByteArray& text)
    {
        // The file goes into the fixture's prefsPath, so it must be written before StartProgram
        // reads the settings.
        QFile file(QDir(prefsPath()).filePath(QStringLiteral("ZorvonPrefTiedosto")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }
    /// Opens the dice window's Extra menu as a click on its title would.
    void openExtraMenu()
    {
        const QMenuBar* bar = fw::testing::FrameOf(dice())->findChild<QMenuBar*>();
        ASSERT_TRUE(bar);
        ASSERT_GE(bar->actions().size(), 3);
        QMenu* extra = bar->actions()[2]->menu();
        ASSERT_TRUE(extra);
        // Emitting aboutToShow runs what opening the menu runs, without a visible popup. The tests
        // expect the check mark to be correct after it.
        Q_EMIT extra->aboutToShow();
    }
};

TEST_F(MenuCommandsTest, HoldShortcutsSwitchWithTheirCheckMark)
{
    StartProgram();
    fw::MenuItem& locks = Menu::Item(QStringLiteral("ApuLocks"));
    openExtraMenu();
    ASSERT_FALSE(locks.Checked());
    // Choosing the item flips pikalukot and the check mark together, and opening the menu again
    // must not undo either.
    app().Choose(locks);
    EXPECT_TRUE(app().pikalukot);
    EXPECT_TRUE(locks.Checked());
    openExtraMenu();
    EXPECT_TRUE(locks.Checked());
    app().Choose(locks);
    EXPECT_FALSE(app().pikalukot);
    EXPECT_FALSE(locks.Checked());
}

TEST_F(MenuCommandsTest, HoldShortcutsStoredAsOnShowTheirCheckMarkTheFirstTimeTheMenuOpens)
{
    // These stored settings turn the hold shortcuts on once StartProgram reads them, as the assert
    // below confirms.
    writeSettings("Zorvo1.2pref\t2\t0000\tlukko1\ntikkuTL|50|10\npel\n\t\t\t\ntul\n");
    StartProgram();
    ASSERT_TRUE(app().pikalukot);
    openExtraMenu();
    EXPECT_TRUE(Menu::Item(QStringLiteral("ApuLocks")).Checked());
}

TEST_F(MenuCommandsTest, AnItemThatIsNotEnabledDoesNothing)
{
    StartProgram();
    // A status moved away from its start shows whether a disabled item changed anything.
    dice().status->SetText(QStringLiteral("«2»«1»"));
    // Nothing handles these in the dice window: choosing them changes nothing and closes nothing.
    for (const char* name : {"ArkistoSuljeIkkuna", "EditCut", "EditClear"}) {
        SCOPED_TRACE(name);
        app().Choose(Menu::Item(QString::fromLatin1(name)));
        EXPECT_FALSE(Menu::Item(QString::fromLatin1(name)).Enabled());
        EXPECT_EQ(dice().status->Text(), QStringLiteral("«2»«1»"));
        // The count stays at the two windows the program starts with, so nothing opened or closed.
        EXPECT_EQ(fw::Window::All().size(), 2u);
    }
}

using testing_support::FakeLauncher;
using testing_support::RunEventsUntil;

class HelpCommandTest : public MenuCommandsTest {
protected:
    void SetUp() override
    {
        MenuCommandsTest::SetUp();
        ASSERT_TRUE(resources_.isValid());
        // The folder is set before StartProgram, so the program starts with it already in place.
        fw::testing::SetResourceFolder(resources_.path());
        StartProgram();
    }
    void putDocument(const QString& name)
    {
        QFile file(QDir(resources_.path()).filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // Only a PDF header line is written, since these tests check that the document is opened,
        // not what it holds.
        file.write("%PDF-1.4\n");
    }
    bool chooseHelp()
    {
        // UpdateMenuItems runs first so the enabled check reflects the current state. The handler
        // is then called directly, and its handled flag is returned.
        app().UpdateMenuItems();
        EXPECT_TRUE(Menu::Item(QStringLiteral("HelpMenuZorvonOhjeet")).Enabled());
        return app()._HelpMenuZorvonOhjeet_Action();
    }
    /// Whether a launcher started by Help is still running.
    bool launcherRuns() { return !app().findChildren<QProcess*>().isEmpty(); }

    QTemporaryDir resources_;
};

TEST_F(HelpCommandTest, OpensTheDocumentOfTheUsersLanguageWithTheDesktopsViewer)
{
    const struct {
        const char* language;
        const char* document;
    } cases[] = {{"en", "Help.pdf"}, {"fi", "Ohje.pdf"}};
    putDocument(QStringLiteral("Help.pdf"));
    putDocument(QStringLiteral("Ohje.pdf"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        FakeLauncher launcher{QStringLiteral("exit 0")};
        fw::testing::SetUserLanguage(QString::fromLatin1(c.language));
        EXPECT_TRUE(chooseHelp());
        // Waiting for the launcher to end lets any failure message appear before messages() is
        // checked.
        ASSERT_TRUE(RunEventsUntil([&] { return !launcherRuns(); }));
        // Exactly one launch is expected, given the full path of the document for that language.
        EXPECT_EQ(launcher.launched(), QStringList{QDir(resources_.path()).filePath(QString::fromLatin1(c.document))});
        EXPECT_EQ(messages(), QStringList());
    }
}

TEST_F(HelpCommandTest, TellsWhyTheDocumentCannotBeOpenedByNumber)
{
    enum class Case { NoResourceFolder, NameIsNoFileName, NoDocument, NoLauncher, NoViewer, ViewerFails };
    const struct {
        Case situation;
        const char* message;
    } cases[] = {
        {Case::NoResourceFolder, "The help document is not available [1]"},
        {Case::NameIsNoFileName, "The help document is not available [2]"},
        {Case::NoDocument, "The help document is not available [3]"},
        {Case::NoLauncher, "The help document is not available [4]"},
        {Case::NoViewer, "The help document is not available [4]"},    // xdg-open ends with 3
        {Case::ViewerFails, "The help document is not available [4]"}, // xdg-open ends with 4
    };
    // Each pass clears the recorded boxes, resets the folder and text tables, and removes
    // Help.pdf, so only the case's own change decides the number.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        fw::testing::RecordedMessageBoxes().clear();
        fw::testing::SetResourceFolder(resources_.path());
        fw::testing::ResetTextTables();
        QFile::remove(QDir(resources_.path()).filePath(QStringLiteral("Help.pdf")));
        std::unique_ptr<FakeLauncher> launcher;
        switch (c.situation) {
        case Case::NoResourceFolder:
            // A folder that does not exist gives [1].
            fw::testing::SetResourceFolder(resources_.path() + QStringLiteral("/missing"));
            break;
        case Case::NameIsNoFileName:
            // A table whose document name holds a path part, ../Help.pdf, gives [2]. The second
            // row keeps the message text the same as in the other cases.
            fw::testing::SetTextTable(QStringLiteral("en"),
                                      "Module1.kOhjeTiedostonNimi\t../Help.pdf\n"
                                      "Module1.kOhjetiedostoEiKaytettavissa\tThe help document is not available\n");
            break;
        case Case::NoDocument:
            // No change is made: with Help.pdf removed above, the result is [3].
            break;
        case Case::NoLauncher:
            putDocument(QStringLiteral("Help.pdf"));
            // A launcher path with no program behind it gives [4], the same number as a launcher
            // that runs and fails.
            fw::testing::SetDocumentLauncher(resources_.path() + QStringLiteral("/no-such-launcher"));
            break;
        case Case::NoViewer:
        case Case::ViewerFails:
            putDocument(QStringLiteral("Help.pdf"));
            launcher = std::make_unique<FakeLauncher>(c.situation == Case::NoViewer ? QStringLiteral("exit 3")
                                                                                   : QStringLiteral("exit 4"));
            break;
        }
        EXPECT_TRUE(chooseHelp()) << "the command counts as handled";
        // The wait's result is not checked. A timeout shows up as a wrong list in the comparison
        // below.
        RunEventsUntil([&] { return !launcherRuns() && !messages().isEmpty(); });
        EXPECT_EQ(messages(), QStringList{QString::fromUtf8(c.message)});
    }
}

TEST_F(HelpCommandTest, TheGameGoesOnWhileTheLauncherRunsAndItsFailureIsToldWhenItEnds)
{
    putDocument(QStringLiteral("Help.pdf"));
    // The launcher waits until the test opens its gate, then ends as xdg-open does without a
    // viewer for the document.
    FakeLauncher launcher{FakeLauncher::WaitAtTheGate() + QStringLiteral("; exit 3")};
    // The gate is made before Help starts the script that waits on it.
    ASSERT_TRUE(launcher.MakeGate());

    EXPECT_TRUE(chooseHelp());
    // A nonzero pid means the launcher has started and is being held at the gate.
    ASSERT_TRUE(RunEventsUntil([&] { return launcher.pid() != 0; }));
    EXPECT_TRUE(launcherRuns());
    EXPECT_EQ(messages(), QStringList()) << "nothing is told while the launcher may still open it";
    // Clicking while the launcher waits shows the event loop is not blocked: the status moves to
    // «1»«1».
    fw::testing::ButtonOf(*dice().BevelButton1)->click();
    EXPECT_EQ(dice().status->Text(), QStringLiteral("«1»«1»")) << "the game goes on meanwhile";

    // Once the gate opens, the script exits with 3, which is told as [4].
    ASSERT_TRUE(launcher.OpenGate());
    ASSERT_TRUE(RunEventsUntil([&] { return !messages().isEmpty(); }));
    EXPECT_EQ(messages(), QStringList{QStringLiteral("The help document is not available [4]")});
}

#ifndef Q_OS_MACOS
TEST_F(HelpCommandTest, XdgOpenOnThePathThatFindsNoViewerIsTold)
{
    // The desktop's own launcher, as a player has it: xdg-open found on the PATH, here one that
    // ends as xdg-open does when no application opens PDF documents.
    putDocument(QStringLiteral("Help.pdf"));
    QTemporaryDir bin;
    ASSERT_TRUE(bin.isValid());
    // The script, first on PATH, saves its first argument to a .given file beside itself and exits
    // with 3.
    QFile xdgOpen(QDir(bin.path()).filePath(QStringLiteral("xdg-open")));
    ASSERT_TRUE(xdgOpen.open(QIODevice::WriteOnly));
    xdgOpen.write("#!/bin/sh\nprintf '%s' \"$1\" > \"$0.given\"\n"
                  "echo \"xdg-open: no method available for opening '$1'\" >&2\nexit 3\n");
    xdgOpen.close();
    xdgOpen.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const QByteArray path = qgetenv("PATH");
    // QFile::encodeName gives the directory in the local file encoding, which is joined to the old
    // PATH with a colon.
    qputenv("PATH", QFile::encodeName(bin.path()) + ':' + path);

    EXPECT_TRUE(chooseHelp());
    RunEventsUntil([&] { return !messages().isEmpty(); });
    // PATH is restored right after the wait, before any check below.
    qputenv("PATH", path);
    EXPECT_EQ(messages(), QStringList{QStringLiteral("The help document is not available [4]")});
    QFile given(xdgOpen.fileName() + QStringLiteral(".given"));
    ASSERT_TRUE(given.open(QIODevice::ReadOnly)) << "xdg-open was asked";
    // The saved argument shows xdg-open was given the document's full path.
    EXPECT_EQ(QString::fromUtf8(given.readAll()), QDir(resources_.path()).filePath(QStringLiteral("Help.pdf")));
}
#endif

TEST_F(HelpCommandTest, WithoutTextTablesTheMessageIsTheStoredDefault)
{
    // With no text tables and no document in the folder, Help fails with [3] and shows the message
    // text built into the program.
    fw::testing::SetTextTablesAvailable(false);
    EXPECT_TRUE(chooseHelp());
    // The stored default text, one blank, the number in brackets and nothing after it.
    EXPECT_EQ(messages(), QStringList{QStringLiteral("Ohjetiedostoa ei ole käytettävissä [3]")});
}
