#include "framework/Runtime.h"

#include <QApplication>
#include <QIcon>
#include <QTimer>

namespace fw {

Runtime::Runtime(int& argc, char** argv, const ProgramIdentity& identity)
{
    // Pictures are drawn from vector sources at the screen's own scale, fractional ones too.
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
#ifndef Q_OS_MACOS
    // Each window carries its own menu bar; no desktop-wide menu service is asked for one.
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
#endif
    application_ = std::make_unique<QApplication>(argc, argv);
    QApplication::setApplicationName(identity.name);
    QGuiApplication::setDesktopFileName(identity.desktopEntry);
    // Decoding the icon loads image plugins: the first window need not wait for that, and the
    // desktop takes the icon as soon as it comes.
    QTimer::singleShot(0, application_.get(), [identity] {
        QIcon icon;
        for (const int size : identity.iconSizes)
            icon.addFile(identity.iconPattern.arg(size), QSize(size, size));
        QGuiApplication::setWindowIcon(icon);
    });
}

Runtime::~Runtime() = default;

} // namespace fw
