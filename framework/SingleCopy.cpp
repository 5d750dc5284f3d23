#include "framework/SingleCopy.h"

#include "framework/Application.h"
#include "framework/Log.h"
#include "framework/Window.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QStandardPaths>
#include <QThread>
#include <QWidget>

#include <unistd.h>

namespace {
// The one request a later start sends; nothing else read from the socket does anything.
const QByteArray kActivate = QByteArrayLiteral("activate\n");
// A copy that took its lock this recently may still be on its way to listening.
constexpr qint64 kStartingMs = 2000;
// How long a copy that listens may take to accept the request.
constexpr int kAnswerMs = 1000;
constexpr int kRetryMs = 50;

/// The running copy's socket: in the user's own runtime folder, named after the folder it
/// keeps, so that copies keeping other folders (and other users) never meet.
QString serverNameFor(const QString& lockPath)
{
    const QByteArray hash = QCryptographicHash::hash(QFile::encodeName(lockPath), QCryptographicHash::Sha256).toHex().left(16);
    QString name = QCoreApplication::applicationName().toLower();
    name.removeIf([](QChar c) { return !c.isLetterOrNumber(); });
    name += QLatin1Char('-') + QString::fromLatin1(hash);
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (!runtime.isEmpty())
        return QDir(runtime).filePath(name);
    // Without a runtime folder Qt puts the socket in the shared temporary folder.
    return name + QLatin1Char('-') + QString::number(::getuid());
}
} // namespace

namespace fw {

SingleCopy::SingleCopy(const FolderItem& folder, const QString& lockName, QObject* parent)
    : QObject(parent)
{
    QDir().mkpath(folder.NativePath());
    const QFileInfo info(folder.NativePath());
    const QString canonical = info.canonicalFilePath().isEmpty() ? info.absoluteFilePath() : info.canonicalFilePath();
    lockPath_ = QDir(canonical).filePath(lockName);
    serverName_ = serverNameFor(lockPath_);
}

SingleCopy::~SingleCopy()
{
    // The socket goes before the lock, so that whoever takes the lock next can listen.
    if (server_)
        server_->close();
    lock_.reset();
}

SingleCopy::Claim SingleCopy::TryClaim()
{
    lock_ = std::make_unique<QLockFile>(lockPath_);
    // A running copy never gives up its lock for age; a lock whose process has gone is taken over.
    lock_->setStaleLockTime(0);
    if (lock_->tryLock(0)) {
        listen();
        return Claim::Taken;
    }
    const QLockFile::LockError error = lock_->error();
    lock_.reset();
    if (error != QLockFile::LockFailedError) {
        qCWarning(lcZorvo).noquote() << "cannot make the lock" << lockPath_ << "; running without it";
        return Claim::NoLock;
    }
    return askRunningCopy() ? Claim::OtherCopyAsked : Claim::OtherCopyUnreachable;
}

bool SingleCopy::askRunningCopy()
{
    const qint64 lockAge = QFileInfo(lockPath_).lastModified().msecsTo(QDateTime::currentDateTime());
    const qint64 patience = lockAge >= 0 && lockAge < kStartingMs ? kStartingMs - lockAge : 0;
    QElapsedTimer waited;
    waited.start();
    for (;;) {
        QLocalSocket socket;
        socket.connectToServer(serverName_, QIODevice::WriteOnly);
        if (socket.waitForConnected(kAnswerMs)) {
            socket.write(kActivate);
            while (socket.bytesToWrite() > 0 && socket.waitForBytesWritten(kAnswerMs)) {
            }
            const bool sent = socket.bytesToWrite() == 0;
            socket.disconnectFromServer();
            return sent;
        }
        if (waited.elapsed() >= patience)
            return false;
        QThread::msleep(kRetryMs);
    }
}

void SingleCopy::listen()
{
    server_ = new QLocalServer(this);
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    // Only the lock holder gets here, so a socket already there was left by a copy that crashed.
    QLocalServer::removeServer(serverName_);
    if (!server_->listen(serverName_)) {
        qCWarning(lcZorvo).noquote() << "a later start cannot reach this copy:" << server_->errorString();
        return;
    }
    connect(server_, &QLocalServer::newConnection, this, &SingleCopy::acceptRequests);
}

void SingleCopy::acceptRequests()
{
    while (QLocalSocket* socket = server_->nextPendingConnection()) {
        socket->setReadBufferSize(kActivate.size());
        auto answer = [socket, done = std::make_shared<bool>(false)] {
            const bool closed = socket->state() != QLocalSocket::ConnectedState;
            if (*done || (socket->bytesAvailable() < kActivate.size() && !closed))
                return;
            *done = true;
            const bool activate = socket->read(kActivate.size()) == kActivate;
            socket->abort();
            socket->deleteLater();
            if (activate)
                BringWindowsToFront();
        };
        connect(socket, &QLocalSocket::readyRead, socket, answer);
        connect(socket, &QLocalSocket::disconnected, socket, answer);
    }
}

void BringWindowsToFront()
{
    // The application's main window comes back even when it was hidden, and takes the focus;
    // without one the newest window does.
    Application* app = Application::Current();
    Window* main = app ? app->MainWindow() : nullptr;
    if (main)
        main->Restore();
    QWidget* front = nullptr;
    for (Window* window : Window::All()) {
        if (!window->Visible())
            continue;
        window->Restore();
        window->Frame()->raise();
        front = window->Frame();
    }
    if (main && main->Visible())
        front = main->Frame();
    if (front) {
        front->raise();
        front->activateWindow();
    }
}

} // namespace fw
