#pragma once
// A stand-in for the desktop's launcher (xdg-open): a small shell script that notes the path it
// is given and then ends as the test says. The program hears of its end through the event loop.

#include "framework/FolderItem.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <QTimer>

#include <functional>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace testing_support {

/// Runs the event loop until `done` holds or `ms` milliseconds have passed, for what the end of
/// another process brings. Nothing is slept on: the loop waits for its next event.
inline bool RunEventsUntil(const std::function<bool()>& done, int ms = 30000)
{
    QElapsedTimer clock;
    clock.start();
    QTimer wake; // lets the loop look at the clock now and then
    wake.start(50);
    while (!done() && clock.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    return done();
}

class FakeLauncher {
public:
    /// `then`: shell commands run once the path has been noted ("exit 3", "kill -KILL $$").
    explicit FakeLauncher(const QString& then)
    {
        QFile script(program());
        if (script.open(QIODevice::WriteOnly)) {
            script.write(QStringLiteral("#!/bin/sh\nprintf '%s\\n' \"$1\" >> '%1'\necho $$ > '%2'\n%3\n")
                             .arg(inFolder(QStringLiteral("launched")), inFolder(QStringLiteral("pid")), then)
                             .toUtf8());
            script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        }
        fw::testing::SetDocumentLauncher(program());
    }
    ~FakeLauncher() { fw::testing::SetDocumentLauncher(QString()); }
    FakeLauncher(const FakeLauncher&) = delete;
    FakeLauncher& operator=(const FakeLauncher&) = delete;

    QString program() const { return inFolder(QStringLiteral("fake-xdg-open")); }
    QString inFolder(const QString& name) const { return QDir(dir_.path()).filePath(name); }

    /// The paths the launcher was started with, in order.
    QStringList launched() const
    {
        QFile notes(inFolder(QStringLiteral("launched")));
        if (!notes.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(notes.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

    /// Shell words that wait until the test opens the gate: a launcher still running.
    static QString WaitAtTheGate() { return QStringLiteral("read -r line < \"$0.gate\""); }
    /// Makes the gate that WaitAtTheGate waits at.
    bool MakeGate() const { return ::mkfifo(gate().constData(), 0600) == 0; }
    /// Lets the launcher waiting at the gate go on; false when it did not get there in time.
    bool OpenGate() const
    {
        int writer = -1;
        if (!RunEventsUntil([&] { return (writer = ::open(gate().constData(), O_WRONLY | O_NONBLOCK)) >= 0; }))
            return false;
        const bool written = ::write(writer, "\n", 1) == 1;
        ::close(writer);
        return written;
    }

    /// The process id of the launcher's last run; 0 before it noted it.
    qint64 pid() const
    {
        QFile note(inFolder(QStringLiteral("pid")));
        return note.open(QIODevice::ReadOnly) ? note.readAll().trimmed().toLongLong() : 0;
    }

private:
    QByteArray gate() const { return QFile::encodeName(program() + QStringLiteral(".gate")); }

    QTemporaryDir dir_;
};

} // namespace testing_support
