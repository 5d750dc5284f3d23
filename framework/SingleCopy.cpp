#include "framework/SingleCopy.h"

#include "framework/Application.h"
#include "framework/CopySocket.h"
#include "framework/Log.h"
#include "framework/MessageBox.h"
#include "framework/QuitSignals.h"
#include "framework/Window.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDateTime>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QLocalSocket>
#include <QLockFile>
#include <QStandardPaths>
#include <QSysInfo>
#include <QWidget>

#include <cerrno>
#include <cstdlib>
#include <optional>

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// The one request a later start sends; nothing else read from the socket does anything.
const QByteArray kActivate = QByteArrayLiteral("activate\n");
// The running copy's answer, once its windows are in front. The kernel takes a connection and
// the request even from a copy that hangs, so only this shows that the copy is alive.
const QByteArray kActivated = QByteArrayLiteral("activated\n");
// A copy elsewhere that took its lock this recently may still be on its way to running.
constexpr qint64 kStartingMs = 2000;
// How long a listening copy's socket may take to take the connection and the request.
constexpr int kConnectMs = 1000;
// How often a later start looks whether a copy on its way has arrived: from then on the copy has
// its whole answer time.
constexpr int kLookMs = 250;
// How long a running copy, its start done, may take to answer; a later start waits no longer
// before it tells the player.
constexpr int kAnswerMs = 5000;
// How long a later start waits for a copy that is alive and on its way: still starting (a start
// can take many seconds on a loaded machine, or with a slow home folder), taking the socket's
// name, or quitting. Only a copy stopped or hung on its way keeps a later start waiting this long.
constexpr int kPatienceMs = 60000;
constexpr int kRetryMs = 50;
// A lock's content is written within a moment of its making. One that still cannot be read this
// long after its time (empty or garbled by a power cut right after it was made) never will be.
constexpr qint64 kUnreadableLockMs = 5000;

int& answerMs()
{
    static int ms = kAnswerMs;
    return ms;
}

int& patienceMs()
{
    static int ms = kPatienceMs;
    return ms;
}

/// What is left of the time a copy may take to start, for a lock made `ageMs` ago.
qint64 stillStarting(qint64 ageMs)
{
    return ageMs >= 0 && ageMs < kStartingMs ? kStartingMs - ageMs : 0;
}

/// Waits for the running copy's answer until `deadline`: true once it came, false once the
/// copy closed the connection unanswered, nothing when the time ran out. The answer comes in
/// through the events (and a copy in the same process answers through them).
std::optional<bool> awaitAnswer(QLocalSocket& socket, const QDeadlineTimer& deadline)
{
    fw::WaitWithEvents(deadline.remainingTime(), [&socket] {
        return socket.bytesAvailable() >= kActivated.size() || socket.state() != QLocalSocket::ConnectedState;
    });
    if (socket.bytesAvailable() >= kActivated.size())
        return socket.read(kActivated.size()) == kActivated;
    if (socket.state() != QLocalSocket::ConnectedState)
        return false;
    return std::nullopt;
}

/// Whether this copy is quitting; a quit signal that has come counts already: the quit runs in a
/// moment.
bool onItsWayOut()
{
    const fw::Application* app = fw::Application::Current();
    return (app && app->IsQuitting()) || fw::QuitSignals::Pending();
}

/// Whether the process `pid` is gone; a process that is there but not this user's is not.
bool processGone(qint64 pid)
{
    return pid > 0 && ::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH;
}

/// Whether a process holds the file at `path` open and locked (as a lock's holder does).
bool heldOpen(const QString& path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return true; // cannot tell: keep it
    const bool held = ::flock(fd, LOCK_EX | LOCK_NB) != 0;
    ::close(fd);
    return held;
}

/// Nothing listens on the socket: it is not there, or a copy that crashed left it.
bool nobodyListens(const QLocalSocket& socket)
{
    return socket.error() == QLocalSocket::ServerNotFoundError || socket.error() == QLocalSocket::ConnectionRefusedError;
}

/// The folder of the running copies' sockets: the user's runtime folder, which only the user can
/// reach. Without one, a folder of the user's own in the temporary folder, made so; nothing when
/// the one of that name is another user's, or open to others.
QString socketFolder(const QString& name)
{
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (!runtime.isEmpty())
        return runtime;
    const QString own = QDir(QDir::tempPath()).filePath(name + QLatin1Char('-') + QString::number(::getuid()));
    const QByteArray path = QFile::encodeName(own);
    ::mkdir(path.constData(), S_IRWXU);
    struct stat info {};
    if (::lstat(path.constData(), &info) != 0 || !S_ISDIR(info.st_mode) || info.st_uid != ::getuid()
        || (info.st_mode & (S_IRWXG | S_IRWXO)) != 0) {
        qCWarning(fw::lcZorvo).noquote() << "no folder of the user's own for the socket:" << own;
        return {};
    }
    return own;
}

/// The running copy's socket, named after the folder it keeps, so that copies keeping other
/// folders (and other users) never meet; nothing when there is no folder for it.
QString serverNameFor(const QString& lockPath)
{
    const QByteArray hash = QCryptographicHash::hash(QFile::encodeName(lockPath), QCryptographicHash::Sha256).toHex().left(16);
    QString name = QCoreApplication::applicationName().toLower();
    name.removeIf([](QChar c) { return !c.isLetterOrNumber(); });
    const QString folder = socketFolder(name);
    if (folder.isEmpty())
        return {};
    return QDir(folder).filePath(name + QLatin1Char('-') + QString::fromLatin1(hash));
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
    socket_ = new CopySocket(serverName_, this);
    connect(socket_, &CopySocket::Connected, this, &SingleCopy::answer);
    // A copy on its way out may be busy a while (saving its settings, slowly) before it goes: a
    // later start waits for it as for one on its way in.
    if (Application* app = Application::Current())
        connect(app, &Application::QuitBegun, socket_, &CopySocket::MarkQuitting);
}

SingleCopy::~SingleCopy()
{
    // The socket goes before the lock: a later start that takes the socket waits a moment for
    // the lock to go.
    socket_->Close();
    lock_.reset();
}

void SingleCopy::MarkStarted()
{
    // A copy whose quit has come while it started is on its way out already.
    if (onItsWayOut())
        return;
    socket_->MarkStarted();
}

SingleCopy::Claim SingleCopy::TryClaim()
{
    // A copy that is quitting closes the connection unanswered, and its socket goes a moment
    // before its lock: this start tries again until it has gone.
    const QDeadlineTimer patience(patienceMs());
    for (;;) {
        if (const std::optional<Claim> claim = claimOnce(patience))
            return *claim;
        if (patience.hasExpired())
            return Claim::OtherCopyUnreachable;
        WaitWithEvents(kRetryMs);
    }
}

std::optional<SingleCopy::Claim> SingleCopy::claimOnce(const QDeadlineTimer& patience)
{
    // Another start takes the socket's name for a moment only; one that holds it longer was
    // stopped on its way.
    switch (socket_->TakeName(patience)) {
    case CopySocket::Take::Listening:
    case CopySocket::Take::Unavailable:
        return claimLock();
    case CopySocket::Take::Busy:
        return Claim::OtherCopyUnreachable;
    case CopySocket::Take::Held:
        break;
    }
    switch (askRunningCopy(patience)) {
    case Reply::Answered:
        return Claim::OtherCopyAsked;
    case Reply::Silent:
        return Claim::OtherCopyUnreachable;
    case Reply::Closed:
    case Reply::Nobody:
        // On its way out: its socket goes in a moment.
        return std::nullopt;
    }
    return std::nullopt;
}

SingleCopy::Claim SingleCopy::claimLock()
{
    lock_ = std::make_unique<QLockFile>(lockPath_);
    // A running copy never gives up its lock for age; a lock whose process has gone is taken over.
    lock_->setStaleLockTime(0);
    // A copy here lets go of its lock a moment after its socket, and one elsewhere that took its
    // lock this recently may still be starting.
    const qint64 lockAge = QFileInfo(lockPath_).lastModified().msecsTo(QDateTime::currentDateTime());
    const QDeadlineTimer waiting(stillStarting(lockAge) + answerMs());
    std::optional<Claim> claim;
    while (!claim) {
        if (lock_->tryLock(0)) {
            claim = Claim::Taken;
        } else if (lock_->error() != QLockFile::LockFailedError) {
            lock_.reset();
            qCWarning(lcZorvo).noquote() << "cannot make the lock" << lockPath_ << "; running without it";
            claim = Claim::NoLock;
        } else if (lockIsUnreadableAndOld() && removeUnreadableLock() && lock_->tryLock(0)) {
            // QLockFile judges a lock by the process its content names, and keeps one it cannot
            // read for ever. No copy here holds it: this start has the socket.
            claim = Claim::Taken;
        } else if (socket_->IsListening() && lockIsStale()) {
            // Nobody's, but it could not be taken over: a full disk has no room for the guard of
            // its removal, nor a folder that cannot be written for a new lock. No copy on this
            // computer holds the folder (this start has the socket): the game runs without a lock,
            // as it does where none can be made.
            lock_.reset();
            qCWarning(lcZorvo).noquote() << "cannot take over the stale lock" << lockPath_ << "; running without it";
            claim = Claim::NoLock;
        } else if (waiting.hasExpired()) {
            lock_.reset();
            socket_->Close();
            return Claim::LockedElsewhere;
        } else {
            WaitWithEvents(kRetryMs);
        }
    }
    if (socket_->IsListening())
        socket_->StartAccepting();
    else
        qCWarning(lcZorvo) << "a later start cannot reach this copy";
    return *claim;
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

bool SingleCopy::lockIsStale() const
{
    const QFileInfo info(lockPath_);
    if (!info.isFile() || info.isSymLink() || heldOpen(lockPath_))
        return false;
    qint64 pid = 0;
    QString hostname;
    if (!lock_->getLockInfo(&pid, &hostname, nullptr))
        return lockIsUnreadableAndOld();
    // Another computer's copy is asked by nobody here: its lock stays its own.
    return hostname == QSysInfo::machineHostName() && processGone(pid);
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

SingleCopy::Reply SingleCopy::askRunningCopy(const QDeadlineTimer& patience)
{
    QLocalSocket socket;
    socket.connectToServer(serverName_);
    // While the copy's queue is full (another program floods it) the socket tries again with the
    // events, as places come free; a copy in this process takes connections meanwhile.
    WaitWithEvents(kConnectMs, [&socket] { return socket.state() != QLocalSocket::ConnectingState; });
    if (socket.state() != QLocalSocket::ConnectedState) {
        // A socket whose queue is full belongs to a copy that is alive but takes no connections.
        return nobodyListens(socket) ? Reply::Nobody : Reply::Silent;
    }
    socket.write(kActivate);
    while (socket.bytesToWrite() > 0 && socket.waitForBytesWritten(kConnectMs)) {
    }
    std::optional<bool> answered;
    if (socket.bytesToWrite() > 0) {
        if (socket.state() != QLocalSocket::ConnectedState)
            answered = false;
    } else {
        answered = awaitCopy(socket, patience);
    }
    socket.abort();
    if (!answered.has_value())
        return Reply::Silent;
    return *answered ? Reply::Answered : Reply::Closed;
}

std::optional<bool> SingleCopy::awaitCopy(QLocalSocket& socket, const QDeadlineTimer& patience) const
{
    // A copy on its way in or out answers (or goes) once its events run, however long that
    // takes; one that runs answers within its answer time, counted from the moment it was seen
    // to arrive, or it hangs.
    bool onItsWay = CopySocket::OnItsWay(serverName_);
    QDeadlineTimer answerBy(answerMs());
    for (;;) {
        const QDeadlineTimer& bound = onItsWay ? patience : answerBy;
        if (bound.hasExpired())
            return std::nullopt;
        const std::optional<bool> answered =
            awaitAnswer(socket, QDeadlineTimer(std::min<qint64>(kLookMs, bound.remainingTime())));
        if (answered)
            return answered;
        const bool stillOnItsWay = CopySocket::OnItsWay(serverName_);
        if (onItsWay && !stillOnItsWay)
            answerBy.setRemainingTime(answerMs());
        onItsWay = stillOnItsWay;
    }
}

void SingleCopy::answer(QLocalSocket* socket)
{
    socket->setReadBufferSize(kActivate.size());
    auto reply = [socket, done = std::make_shared<bool>(false)] {
        const bool closed = socket->state() != QLocalSocket::ConnectedState;
        if (*done || (socket->bytesAvailable() < kActivate.size() && !closed))
            return;
        *done = true;
        // Closed before its request came, or by this copy as it ends: nobody waits for an answer.
        if (closed) {
            socket->deleteLater();
            return;
        }
        const bool quitting = onItsWayOut();
        // A copy that is quitting leaves the folder to the later start: it closes unanswered, and
        // the later start tries again once this copy has gone. But while a box of its quit waits
        // for the person (a save that failed), that box comes to the front and the later start
        // ends: the person answers the box first.
        if (socket->read(kActivate.size()) != kActivate || (quitting && !MessageBoxShown())) {
            socket->abort();
            socket->deleteLater();
            return;
        }
        if (quitting)
            BringMessageBoxesToFront();
        else
            BringWindowsToFront();
        // The later start waits for this; the socket goes once the answer is out.
        socket->write(kActivated);
        socket->disconnectFromServer();
    };
    connect(socket, &QLocalSocket::readyRead, socket, reply);
    connect(socket, &QLocalSocket::disconnected, socket, reply);
    connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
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

void SetCopyPatience(std::optional<int> milliseconds)
{
    patienceMs() = milliseconds.value_or(kPatienceMs);
}
} // namespace fw::testing
