/*
 * Runs the real program inside a test and puts the process back afterwards. SetUp checks the
 * temporary preferences folder and sets the seams. TearDown and NextCase first forget the windows
 * and the application object, then clear the seams. NextCase also empties the folder and sets the
 * seams again, so each case in a table starts as a test of its own would.
 */
#include "support/ProgramFixture.h"

#include "app/App.h"
#include "app/Startup.h"
#include "dice/FaceCounts.h"
#include "dice/UndoStore.h"
#include "dice/Window1.h"
#include "framework/FolderItem.h"
#include "framework/Localization.h"
#include "framework/MessageBox.h"
#include "framework/Random.h"
#include "framework/Screen.h"
#include "framework/SystemInfo.h"
#include "framework/Timer.h"
#include "framework/Window.h"
#include "scorecard/tulos.h"

#include <QDir>
#include <QFileInfo>

void ProgramFixture::SetUp()
{
    // setSeams points the preferences at this folder, so a folder that could not be made fails the
    // test at once.
    ASSERT_TRUE(prefs_.isValid());
    setSeams();
}

void ProgramFixture::TearDown()
{
    TearDownProgram();
    clearSeams();
}

void ProgramFixture::NextCase()
{
    TearDownProgram();
    clearSeams();
    QDir folder(prefs_.path());
    // Hidden entries count too. Folders are removed recursively, and any entry that stays fails
    // the case, naming the entry.
    for (const QString& name : folder.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot)) {
        QFileInfo entry(folder.filePath(name));
        const bool removed = entry.isDir() ? QDir(entry.filePath()).removeRecursively() : folder.remove(name);
        ASSERT_TRUE(removed) << name.toStdString();
    }
    setSeams();
}

void ProgramFixture::setSeams()
{
    fw::testing::SetManualTimers(true);
    fw::testing::RecordMessageBoxes();
    // Recording is turned on and the list emptied, so messages() shows only boxes from this test
    // or case.
    fw::testing::RecordedMessageBoxes().clear();
    fw::testing::WhileMessageBoxShown({});
    fw::testing::SetPreferencesFolder(prefs_.path());
    fw::testing::SetUserLanguage(QStringLiteral("en"));
    fw::testing::SetAvailableScreenSize(QSize(1440, 875));
    fw::testing::ClearRandomScript();
    // These Module1 values would otherwise carry over from an earlier test or case in the same
    // process.
    Module1::peruminen = {};
    Module1::perukentat = {};
    Module1::perulukot = {};
    Module1::noppatulos = {};
}

void ProgramFixture::TearDownProgram()
{
    fw::testing::DestroyAllWindows();
    if (App::exists())
        delete &App::instance();
    // Only this one of the four is reset here; setSeams resets all four before the next start.
    Module1::peruminen = {};
}

void ProgramFixture::clearSeams()
{
    fw::testing::WhileMessageBoxShown({});
    fw::testing::ClearRandomScript();
    fw::testing::SetPreferencesFolder(QString());
    fw::testing::SetNoPreferencesFolder(false);
    fw::testing::SetUserLanguage(QString());
    fw::testing::SetAvailableScreenSize(QSize());
    fw::testing::ResetSystemVersion();
}

void ProgramFixture::StartProgram()
{
    // Start-up runs in the program's order: early start-up, the application's open event, then
    // late start-up.
    _EarlyStartup();
    App::instance().Event_Open();
    _LateStartup();
}

App& ProgramFixture::app()
{
    return App::instance();
}

Window1& ProgramFixture::dice()
{
    return Window1::instance();
}

tulos& ProgramFixture::card()
{
    return tulos::instance();
}

QString ProgramFixture::prefsPath() const
{
    return prefs_.path();
}

QStringList ProgramFixture::messages() const
{
    QStringList texts;
    for (const QString& text : fw::testing::RecordedMessageBoxes())
        texts << text;
    return texts;
}
