#include "framework/Runtime.h"

#include "framework/QuitSignals.h"

#include <QApplication>
#include <QEvent>
#include <QIcon>
#include <QTimer>

#include <functional>
#include <utility>

namespace fw {

namespace {
/// Runs a task once, right after the program's first window has been drawn.
class AfterFirstPaint : public QObject {
public:
    AfterFirstPaint(QObject* parent, std::function<void()> task) : QObject(parent), task_(std::move(task))
    {
        QCoreApplication::instance()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && task_) {
            QCoreApplication::instance()->removeEventFilter(this);
            // Queued: the rest of that window's paint goes first.
            QTimer::singleShot(0, this, [this] {
                task_();
                task_ = nullptr;
                deleteLater();
            });
        }
        return false;
    }

private:
    std::function<void()> task_;
};
} // namespace

Runtime::Runtime(int& argc, char** argv, const ProgramIdentity& identity)
{
    // Pictures are drawn from vector sources at the screen's own scale, fractional ones too.
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
#ifndef Q_OS_MACOS
    // Each window carries its own menu bar; no desktop-wide menu service is asked for one.
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
#endif
    // The threads Qt starts leave the quit signals to the main thread.
    QuitSignals::KeepForTheMainThread();
    application_ = std::make_unique<QApplication>(argc, argv);
    QApplication::setApplicationName(identity.name);
    QGuiApplication::setDesktopFileName(identity.desktopEntry);
    // Decoding the icon loads image plugins: the first window need not wait for that, and the
    // desktop takes the icon as soon as it comes.
    new AfterFirstPaint(application_.get(), [identity] {
        QIcon icon;
        for (const int size : identity.iconSizes)
            icon.addFile(identity.iconPattern.arg(size), QSize(size, size));
        QGuiApplication::setWindowIcon(icon);
    });
}

Runtime::~Runtime() = default;

} // namespace fw
