#include "framework/QuitSignals.h"

#include "framework/Application.h"
#include "framework/Log.h"

#include <QSocketNotifier>

#include <algorithm>
#include <array>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <pthread.h>
#include <sys/socket.h>
#include <unistd.h>
#ifdef __linux__
#include <sys/signalfd.h>
#endif

namespace {
constexpr std::array<int, 3> kEndingSignals = {SIGTERM, SIGHUP, SIGINT};

// The socket pair lives as long as the process, so the handler never writes to a closed or
// reused descriptor.
int wakeFds[2] = {-1, -1};
volatile sig_atomic_t wakeFd = -1;
volatile sig_atomic_t signalPending = 0;

// The signals the program blocked before its first thread started (KeepForTheMainThread), and the
// descriptor through which its main thread reads them; -1 while there is none.
sigset_t heldSignals;
bool signalsHeld = false;
int heldFd = -1;

struct Installed {
    int signal;
    struct sigaction before;
};
std::vector<Installed>& installed()
{
    static std::vector<Installed> handlers;
    return handlers;
}

std::vector<fw::QuitSignals*>& live()
{
    static std::vector<fw::QuitSignals*> oldestFirst;
    return oldestFirst;
}

void onSignal(int)
{
    // Only async-signal-safe calls here; errno belongs to whatever the signal interrupted.
    const int savedErrno = errno;
    signalPending = 1;
    const char byte = 1;
    if (wakeFd >= 0 && ::write(wakeFd, &byte, 1) < 0) {
        // The pair is full: a quit is on its way already.
    }
    errno = savedErrno;
}

bool makeNonBlocking(int fd)
{
    const int flags = ::fcntl(fd, F_GETFL);
    return flags != -1 && ::fcntl(fd, F_SETFL, flags | O_NONBLOCK) != -1;
}

bool makeWakePair()
{
    if (wakeFds[0] >= 0)
        return true;
    int fds[2];
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, fds) != 0)
        return false;
    if (!makeNonBlocking(fds[0]) || !makeNonBlocking(fds[1])) {
        ::close(fds[0]);
        ::close(fds[1]);
        return false;
    }
    wakeFds[0] = fds[0];
    wakeFds[1] = fds[1];
    wakeFd = fds[0];
    return true;
}

void installHandlers()
{
    struct sigaction action {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int signal : kEndingSignals) {
        struct sigaction before {};
        if (::sigaction(signal, nullptr, &before) != 0 || before.sa_handler == SIG_IGN)
            continue;
        if (::sigaction(signal, &action, nullptr) == 0)
            installed().push_back({signal, before});
    }
}

/// The descriptor from which the held signals are read, made once; -1 where there is none.
int heldSignalsFd()
{
#ifdef __linux__
    if (signalsHeld && heldFd < 0) {
        heldFd = ::signalfd(-1, &heldSignals, SFD_NONBLOCK | SFD_CLOEXEC);
        if (heldFd < 0) {
            // Taken by the handlers after all, as where nothing is held.
            qCWarning(fw::lcZorvo) << "cannot read the quit signals in the main thread:" << std::strerror(errno);
            ::pthread_sigmask(SIG_UNBLOCK, &heldSignals, nullptr);
            signalsHeld = false;
        }
    }
#endif
    return heldFd;
}

/// How many signals came through the descriptor `fd`, each `size` bytes, emptying it.
ssize_t drain(int fd, size_t size)
{
    if (fd < 0)
        return 0;
    char bytes[512];
    ssize_t read = 0;
    for (ssize_t n; (n = ::read(fd, bytes, sizeof bytes - sizeof bytes % size)) > 0;)
        read += n;
    return read / static_cast<ssize_t>(size);
}

void restoreHandlers()
{
    for (const Installed& handler : installed())
        ::sigaction(handler.signal, &handler.before, nullptr);
    installed().clear();
}
} // namespace

namespace fw {

QuitSignals::QuitSignals(Application* application)
    : QObject(application), application_(application)
{
    if (!makeWakePair()) {
        qCWarning(lcZorvo) << "no quit on signals:" << std::strerror(errno);
        return;
    }
    // One reader at a time: the newest application's.
    if (!live().empty())
        live().back()->setReading(false);
    notifier_ = new QSocketNotifier(wakeFds[1], QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &QuitSignals::quit);
    if (const int fd = heldSignalsFd(); fd >= 0) {
        heldNotifier_ = new QSocketNotifier(fd, QSocketNotifier::Read, this);
        connect(heldNotifier_, &QSocketNotifier::activated, this, &QuitSignals::quit);
    }
    live().push_back(this);
    // Any thread that does not hold the signals back (in tests, every thread) takes them here.
    if (live().size() == 1)
        installHandlers();
}

QuitSignals::~QuitSignals()
{
    if (!notifier_)
        return;
    delete notifier_;
    delete heldNotifier_;
    live().erase(std::remove(live().begin(), live().end(), this), live().end());
    if (live().empty())
        restoreHandlers();
    else
        live().back()->setReading(true);
}

void QuitSignals::setReading(bool reading)
{
    notifier_->setEnabled(reading);
    if (heldNotifier_)
        heldNotifier_->setEnabled(reading);
}

void QuitSignals::KeepForTheMainThread()
{
#ifdef __linux__
    // A signal ignored at start stays so: blocked, it would wait to be read instead of going.
    sigemptyset(&heldSignals);
    for (const int signal : kEndingSignals) {
        struct sigaction before {};
        if (::sigaction(signal, nullptr, &before) == 0 && before.sa_handler != SIG_IGN)
            sigaddset(&heldSignals, signal);
    }
    signalsHeld = ::pthread_sigmask(SIG_BLOCK, &heldSignals, nullptr) == 0;
#endif
}

void QuitSignals::ForAnotherProgram()
{
    // Only async-signal-safe calls: this runs in a child process between fork and exec.
    if (signalsHeld)
        ::pthread_sigmask(SIG_UNBLOCK, &heldSignals, nullptr);
}

bool QuitSignals::Pending()
{
    if (signalPending != 0)
        return true;
    pollfd held{heldFd, POLLIN, 0};
    return heldFd >= 0 && ::poll(&held, 1, 0) > 0;
}

void QuitSignals::quit()
{
    signalPending = 0;
    ssize_t signals = drain(wakeFds[1], 1);
#ifdef __linux__
    signals += drain(heldFd, sizeof(signalfd_siginfo));
#endif
    // The first signal quits as the Quit command does: the settings are saved, and a failure is
    // told in a message box. A further one (a logout that will not wait) ends the program at
    // once, box or no box; the settings file is whole either way, since it is only ever replaced
    // whole.
    if (signals > 1 || application_->IsQuitting())
        application_->QuitNow(0);
    else
        application_->Quit(0);
}

} // namespace fw
