#include "framework/SingleCopy.h"

#include "framework/Application.h"
#include "framework/Log.h"
#include "framework/MessageBox.h"
#include "framework/Window.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDateTime>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QStandardPaths>
#include <QThread>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <cstdlib>
#include <optional>

#include <unistd.h>

namespace {
// The one request a later start sends; nothing else read from the socket does anything.
const QByteArray kActivate = QByteArrayLiteral("activate\n");
// The running copy's answer, once its windows are in front. The kernel takes a connection and
// the request even from a copy that hangs, so only this shows that the copy is alive.
const QByteArray kActivated = QByteArrayLiteral("activated\n");
// A copy that took its lock this recently may still be on its way to listening and answering.
constexpr qint64 kStartingMs = 2000;
// How long a listening copy's socket may take to take the connection and the request.
constexpr int kConnectMs = 1000;
// How long a running copy may take to answer; a later start waits no longer before it tells
// the player.
constexpr int kAnswerMs = 2000;
constexpr int kRetryMs = 50;
// A lock's content is written within a moment of its making. One that still cannot be read this
// long after its time (empty or garbled by a power cut right after it was made) never will be.
constexpr qint64 kUnreadableLockMs = 5000;

int& answerMs()
{
    static int ms = kAnswerMs;
    return ms;
}

/// Waits for the running copy's answer until `deadline`: true once it came, false once the
/// copy closed the connection unanswered, nothing when the time ran out. Events go on meanwhile,
/// as they would in a message box: the answer comes in through them (and a copy in the same
/// process answers through them).
std::optional<bool> awaitAnswer(QLocalSocket& socket, const QDeadlineTimer& deadline)
{
    // The loop waits for events, so the end of the wait must be one: the timer's own.
    bool late = deadline.hasExpired();
    QTimer giveUp;
    giveUp.setSingleShot(true);
    giveUp.setTimerType(Qt::PreciseTimer);
    QObject::connect(&giveUp, &QTimer::timeout, &giveUp, [&late] { late = true; });
    giveUp.start(static_cast<int>(std::max<qint64>(deadline.remainingTime(), 0)));
    while (!late && socket.bytesAvailable() < kActivated.size() && socket.state() == QLocalSocket::ConnectedState)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    if (socket.bytesAvailable() >= kActivated.size())
        return socket.read(kActivated.size()) == kActivated;
    if (socket.state() != QLocalSocket::ConnectedState)
        return false;
    return std::nullopt;
}

/// Nothing listens on the socket: it is not there, or a copy that crashed left it.
bool nobodyListens(const QLocalSocket& socket)
{
    return socket.error() == QLocalSocket::ServerNotFoundError || socket.error() == QLocalSocket::ConnectionRefusedError;
}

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
    // A copy that is quitting closes the connection unanswered, and its socket goes a moment
    // before its lock: this start tries again, for as long as a copy may take to answer.
    const QDeadlineTimer giveUp(kStartingMs + answerMs());
    for (;;) {
        if (const std::optional<Claim> claim = claimOnce())
            return *claim;
        if (giveUp.hasExpired())
            return Claim::OtherCopyUnreachable;
        QThread::msleep(kRetryMs);
    }
}

std::optional<SingleCopy::Claim> SingleCopy::claimOnce()
{
    // What a copy's reply means, whatever lock it holds.
    const auto claimFor = [](Reply reply) -> std::optional<Claim> {
        switch (reply) {
        case Reply::Answered:
            return Claim::OtherCopyAsked;
        case Reply::Closed:
            return std::nullopt;
        case Reply::Silent:
        case Reply::Nobody:
            break;
        }
        return Claim::OtherCopyUnreachable;
    };
    lock_ = std::make_unique<QLockFile>(lockPath_);
    // A running copy never gives up its lock for age; a lock whose process has gone is taken over.
    lock_->setStaleLockTime(0);
    bool taken = lock_->tryLock(0);
    // QLockFile judges a lock by the process its content names: one it cannot read it keeps for ever.
    // Such a lock may still be a running copy's, replaced under it by an editor, a sync or a
    // restore tool (they write a file anew and rename it into place).
    const bool unreadable = !taken && lock_->error() == QLockFile::LockFailedError && lockIsUnreadableAndOld();
    if (taken || unreadable) {
        // That copy, or one that had to run without a lock (a full disk) and listens all the
        // same, is asked first. One that takes the connection is alive, even when it does not
        // answer (stopped, or busy): its lock was replaced or taken from under it.
        if (const Reply reply = askRunningCopy(0); reply != Reply::Nobody) {
            lock_.reset();
            return claimFor(reply);
        }
        if (unreadable)
            taken = removeUnreadableLock() && lock_->tryLock(0);
    }
    if (taken) {
        listen();
        return Claim::Taken;
    }
    const QLockFile::LockError error = lock_->error();
    lock_.reset();
    if (error != QLockFile::LockFailedError) {
        // No lock can be made (a full disk, a folder that cannot be written): a copy that runs
        // without one is asked as a later start asks a lock's holder, and this one listens in
        // its turn.
        if (const Reply reply = askRunningCopy(0); reply != Reply::Nobody)
            return claimFor(reply);
        qCWarning(lcZorvo).noquote() << "cannot make the lock" << lockPath_ << "; running without it";
        listen();
        return Claim::NoLock;
    }
    // A copy that took its lock this recently may still be on its way to listening.
    const qint64 lockAge = QFileInfo(lockPath_).lastModified().msecsTo(QDateTime::currentDateTime());
    const qint64 starting = lockAge >= 0 && lockAge < kStartingMs ? kStartingMs - lockAge : 0;
    const QDeadlineTimer answering(starting + answerMs());
    const Reply reply = askRunningCopy(starting);
    if (reply == Reply::Answered || reply == Reply::Closed)
        return claimFor(reply);
    // A copy on its way out no longer listens (or never got to answer) but may still hold its
    // lock for a moment.
    if (lockGoesBy(answering))
        return std::nullopt;
    return Claim::OtherCopyUnreachable;
}

bool SingleCopy::lockGoesBy(const QDeadlineTimer& deadline) const
{
    for (;;) {
        QLockFile probe(lockPath_);
        probe.setStaleLockTime(0);
        if (probe.tryLock(0))
            return true; // let go at once: the next try takes it for good
        if (probe.error() != QLockFile::LockFailedError || deadline.hasExpired())
            return false;
        QThread::msleep(kRetryMs);
    }
}

bool SingleCopy::lockIsUnreadableAndOld() const
{
    // Only a plain file is a lock a power cut can spoil; anything else there keeps its message.
    const QFileInfo info(lockPath_);
    if (!info.isFile() || info.isSymLink() || lock_->getLockInfo(nullptr, nullptr, nullptr))
        return false;
    // Either way: a clock set back after the cut dates the lock in the future.
    const qint64 age = info.lastModified().msecsTo(QDateTime::currentDateTime());
    return std::abs(age) >= kUnreadableLockMs;
}

bool SingleCopy::removeUnreadableLock()
{
    if (!lockIsUnreadableAndOld())
        return false;
    // Two starts at once must not both remove it: the later removal would take the lock the other
    // one has just made. This is the guard QLockFile itself takes before removing a stale lock.
    QLockFile removing(lockPath_ + QStringLiteral(".rmlock"));
    if (!removing.tryLock(0) || !lockIsUnreadableAndOld())
        return false;
    // Fails while a copy still holds the file open and locked, whatever the file now says.
    if (!lock_->removeStaleLockFile())
        return false;
    qCWarning(lcZorvo).noquote() << "took over the lock" << lockPath_ << "whose content could not be read";
    return true;
}

SingleCopy::Reply SingleCopy::askRunningCopy(qint64 startingMs)
{
    const QDeadlineTimer listening(startingMs);
    // A copy still starting answers once its event loop runs: its answer may take that long too.
    const QDeadlineTimer answering(startingMs + answerMs());
    for (;;) {
        QLocalSocket socket;
        socket.connectToServer(serverName_);
        if (socket.waitForConnected(kConnectMs)) {
            socket.write(kActivate);
            while (socket.bytesToWrite() > 0 && socket.waitForBytesWritten(kConnectMs)) {
            }
            std::optional<bool> answered;
            if (socket.bytesToWrite() == 0)
                answered = awaitAnswer(socket, answering);
            else if (socket.state() != QLocalSocket::ConnectedState)
                answered = false;
            socket.abort();
            if (!answered.has_value())
                return Reply::Silent;
            return *answered ? Reply::Answered : Reply::Closed;
        }
        // A socket whose queue is full belongs to a copy that is alive but takes no connections.
        if (!nobodyListens(socket))
            return Reply::Silent;
        if (listening.hasExpired())
            return Reply::Nobody;
        QThread::msleep(kRetryMs);
    }
}

void SingleCopy::listen()
{
    server_ = new QLocalServer(this);
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    bool listening = server_->listen(serverName_);
    if (!listening && server_->serverError() == QAbstractSocket::AddressInUseError) {
        // A socket already there that nothing accepts on was left by a copy that crashed. One that
        // takes connections is a running copy's, and stays.
        QLocalSocket probe;
        probe.connectToServer(serverName_);
        if (!probe.waitForConnected(kConnectMs) && nobodyListens(probe)) {
            QLocalServer::removeServer(serverName_);
            listening = server_->listen(serverName_);
        }
        probe.abort();
    }
    if (!listening) {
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
            // A copy that is quitting leaves the folder to the later start: it closes unanswered,
            // and the later start tries again once this copy has gone.
            const Application* app = Application::Current();
            if (socket->read(kActivate.size()) != kActivate || (app && app->IsQuitting())) {
                socket->abort();
                socket->deleteLater();
                return;
            }
            BringWindowsToFront();
            // The later start waits for this; the socket goes once the answer is out.
            socket->write(kActivated);
            socket->disconnectFromServer();
        };
        connect(socket, &QLocalSocket::readyRead, socket, answer);
        connect(socket, &QLocalSocket::disconnected, socket, answer);
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    }
}

void BringWindowsToFront()
{
    // The application's main window comes back even when it was hidden, and takes the focus;
    // without one the newest window does. A box that waits for an answer comes in front of
    // them all, with the focus.
    Application* app = Application::Current();
    Window* main = app ? app->MainWindow() : nullptr;
    if (main)
        main->Restore();
    QWidget* front = nullptr;
    for (Window* window : Window::All()) {
        if (!window->Visible()) {
            // Hidden by the program meanwhile (the score card while another program was in
            // front): it comes back restored with the program.
            window->forgetMinimised();
            continue;
        }
        window->Restore();
        window->Frame()->raise();
        front = window->Frame();
    }
    if (main && main->Visible())
        front = main->Frame();
    if (BringMessageBoxesToFront())
        return;
    if (front) {
        front->raise();
        front->activateWindow();
    }
}

} // namespace fw

namespace fw::testing {
void SetRunningCopyAnswerTime(std::optional<int> milliseconds)
{
    answerMs() = milliseconds.value_or(kAnswerMs);
}
} // namespace fw::testing
