#include "app/Startup.h"

#include "app/App.h"
#include "dice/Window1.h"
#include "ui/Menu.h"

#include <QApplication>
#include <QIcon>

int _Main(int& argc, char** argv)
{
    // Pictures are drawn from vector sources at the screen's own scale, fractional ones too.
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
#ifndef Q_OS_MACOS
    // Each window carries its own menu bar; no desktop-wide menu service is asked for one.
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
#endif
    QApplication runtime(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Zorvo"));
    QGuiApplication::setDesktopFileName(QStringLiteral("zorvo"));
    QIcon icon;
    for (const int size : {16, 32, 48})
        icon.addFile(QStringLiteral(":/icons/zorvo-%1.png").arg(size), QSize(size, size));
    QGuiApplication::setWindowIcon(icon);

    _EarlyStartup();
    return App::instance().Run(_LateStartup);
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
    version.major = 1;
    version.minor = 7;
    version.bug = 0;
    version.stageCode = 3;
    version.nonReleaseVersion = 16;
    version.shortVersion = QStringLiteral("1.7");
    version.longVersion = QStringLiteral("Zorvo 1.7, a five-dice game. Copyright the Zorvo developers.");
    app->SetVersion(version);
    app->SetMenuBar(&Menu::instance());
}

void _LateStartup()
{
    _MakeDefaultView();
}

void _MakeDefaultView()
{
    Window1::instance();
}
