#include "app/Startup.h"

#include "BuildConfig.h"

#include "app/App.h"
#include "app/Module1Texts.h"
#include "dice/Window1.h"
#include "framework/FolderItem.h"
#include "framework/MessageBox.h"
#include "framework/Runtime.h"
#include "framework/SingleCopy.h"
#include "ui/Menu.h"

#include <QFileInfo>
#include <QPointer>
#include <QTimer>

namespace {
QPointer<fw::SingleCopy>& claim()
{
    static QPointer<fw::SingleCopy> held;
    return held;
}
} // namespace

int _Main(int& argc, char** argv)
{
    // The window icon comes in the small sizes title bars and task switchers use, rendered at
    // build time; the installed desktop icon serves the large ones.
    const fw::Runtime runtime(argc, argv,
                              {QStringLiteral("Zorvo"), QStringLiteral("zorvo"),
                               QStringLiteral(":/icons/zorvo-%1.png"), {16, 32, 48}});

    _EarlyStartup();
    if (const std::optional<int> status = _ClaimSettingsFolder())
        return *status;
    const int status = App::instance().Run([] {
        _LateStartup();
        _SettingsFolderStarted();
    });
    _ReleaseSettingsFolder();
    return status;
}

void _EarlyStartup()
{
    // High-resolution drawing is always on in Qt 6, and the windows follow the desktop's light or
    // dark palette by themselves.
    _InitFileTypes();
    _NewAppInstance();
    _ApplicationAddMenuHandlers();
}

void _InitFileTypes()
{
    // The game opens no documents of its own.
}

void _NewAppInstance()
{
    App* app = new App;
    app->Constructor();
    fw::VersionData version;
    version.major = BuildConfig::kVersionMajor;
    version.minor = BuildConfig::kVersionMinor;
    version.bug = BuildConfig::kVersionPatch;
    version.stageCode = 3;
    version.nonReleaseVersion = 16;
    version.shortVersion = QStringLiteral("%1.%2").arg(version.major).arg(version.minor);
    version.longVersion =
        QStringLiteral("Zorvo %1, a five-dice game. Copyright the Zorvo developers.").arg(version.shortVersion);
    app->SetVersion(version);
    app->SetMenuBar(&Menu::instance());
}

std::optional<int> _ClaimSettingsFolder()
{
    const std::optional<fw::FolderItem> folder = fw::FolderItem::PreferencesFolder();
    if (!folder)
        return std::nullopt;
    // Owned by the application object, so that a program torn down in the tests lets go too.
    auto* copy = new fw::SingleCopy(*folder, App::settingsFileName() + QStringLiteral(".lock"), &App::instance());
    const fw::SingleCopy::Claim outcome = copy->TryClaim();
    switch (outcome) {
    case fw::SingleCopy::Claim::Taken:
    case fw::SingleCopy::Claim::NoLock:
        // Without a lock (a full disk, a folder that cannot be written) the game runs all the same,
        // and a later start still finds it.
        claim() = copy;
        return std::nullopt;
    case fw::SingleCopy::Claim::OtherCopyAsked:
        delete copy;
        return 0;
    case fw::SingleCopy::Claim::OtherCopyUnreachable:
    case fw::SingleCopy::Claim::LockedElsewhere:
        break;
    }
    // The settings stay the running copy's, whatever ends this one while the player reads the
    // box: OK, a logout's signal or the session's request to save.
    App::instance().EndWithoutOpening();
    // The lock is named only where it is what keeps this start out, and is there to be removed.
    const QString lock = copy->LockPath();
    if (outcome == fw::SingleCopy::Claim::LockedElsewhere && QFileInfo::exists(lock))
        fw::MsgBox(Module1::kTekstiZorvoJoKaynnissa().arg(lock), {lock});
    else
        fw::MsgBox(Module1::kTekstiZorvoEiVastaa());
    delete copy;
    return 1;
}

void _SettingsFolderStarted()
{
    // The windows are up; once the event loop runs, a later start is answered at once.
    if (fw::SingleCopy* copy = claim())
        QTimer::singleShot(0, copy, &fw::SingleCopy::MarkStarted);
}

void _ReleaseSettingsFolder()
{
    delete claim().data();
}

void _LateStartup()
{
    _MakeDefaultView();
}

void _MakeDefaultView()
{
    Window1::instance();
}
