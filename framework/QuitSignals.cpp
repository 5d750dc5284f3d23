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
#include <pthread.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {
constexpr std::array<int, 3> kEndingSignals = {SIGTERM, SIGHUP, SIGINT};

// The socket pair lives as long as the process, so the handler never writes to a closed or
// reused descriptor.
int wakeFds[2] = {-1, -1};
volatile sig_atomic_t wakeFd = -1;
volatile sig_atomic_t signalPending = 0;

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

/// Blocks or unblocks the ending signals in the calling thread.
void maskEndingSignals(int how)
{
    sigset_t set;
    sigemptyset(&set);
    for (const int signal : kEndingSignals)
        sigaddset(&set, signal);
    ::pthread_sigmask(how, &set, nullptr);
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
    // A signal that came while they were blocked is taken once they are not: by the handler, or
    // without one as the system would have.
    const struct Unblock {
        ~Unblock() { maskEndingSignals(SIG_UNBLOCK); }
    } unblock;
    if (!makeWakePair()) {
        qCWarning(lcZorvo) << "no quit on signals:" << std::strerror(errno);
        return;
    }
    // One reader of the pair at a time: the newest application's.
    if (!live().empty())
        live().back()->notifier_->setEnabled(false);
    notifier_ = new QSocketNotifier(wakeFds[1], QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &QuitSignals::quit);
    live().push_back(this);
    if (live().size() == 1)
        installHandlers();
}

QuitSignals::~QuitSignals()
{
    if (!notifier_)
        return;
    delete notifier_;
    live().erase(std::remove(live().begin(), live().end(), this), live().end());
    if (live().empty())
        restoreHandlers();
    else
        live().back()->notifier_->setEnabled(true);
}

void QuitSignals::KeepForTheMainThread()
{
    maskEndingSignals(SIG_BLOCK);
}

bool QuitSignals::Pending()
{
    return signalPending != 0;
}

void QuitSignals::quit()
{
    signalPending = 0;
    char bytes[64];
    ssize_t signals = 0;
    for (ssize_t n; (n = ::read(wakeFds[1], bytes, sizeof bytes)) > 0;)
        signals += n;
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
