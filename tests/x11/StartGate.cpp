// Preloaded into a program by the X11 tests: holds it at one moment of its start until the test
// lets it go, so that another start comes at a moment the test chooses. The moment is the first
// bind() of a Unix socket under the folder GATE_BIND_DIR (while it takes the socket's name), or
// the first access() of the path GATE_ACCESS_PATH (once it has its socket, before it reads its
// settings). Before it waits it makes the file GATE_ENTERED; the test lets it go by writing a line
// into the FIFO GATE_FIFO, which blocks the wait until then.
#include <cerrno>
#include <cstdlib>
#include <cstring>

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {
bool passed = false;

/// Whether this call is the gated one: the first that `matches` the variable `name` names.
bool gated(const char* name, bool (*matches)(const char* wanted, const char* given), const char* given)
{
    const char* wanted = std::getenv(name);
    if (passed || !wanted || !given || !matches(wanted, given))
        return false;
    passed = true;
    return true;
}

bool under(const char* folder, const char* path)
{
    return std::strncmp(path, folder, std::strlen(folder)) == 0;
}

bool same(const char* wanted, const char* path)
{
    return std::strcmp(wanted, path) == 0;
}

void waitAtTheGate()
{
    const char* entered = std::getenv("GATE_ENTERED");
    const char* fifo = std::getenv("GATE_FIFO");
    if (!entered || !fifo)
        return;
    const int marker = ::open(entered, O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
    if (marker >= 0)
        ::close(marker);
    int gate;
    while ((gate = ::open(fifo, O_RDONLY | O_CLOEXEC)) < 0 && errno == EINTR) {
    }
    if (gate < 0)
        return;
    char line;
    while (::read(gate, &line, 1) < 0 && errno == EINTR) {
    }
    ::close(gate);
}

template <typename Function>
Function real(const char* name)
{
    return reinterpret_cast<Function>(::dlsym(RTLD_NEXT, name));
}
} // namespace

extern "C" int bind(int fd, const sockaddr* address, socklen_t length)
{
    using Bind = int (*)(int, const sockaddr*, socklen_t);
    static const Bind next = real<Bind>("bind");
    const char* path = address && address->sa_family == AF_UNIX
                           ? reinterpret_cast<const sockaddr_un*>(address)->sun_path
                           : nullptr;
    if (gated("GATE_BIND_DIR", under, path))
        waitAtTheGate();
    return next(fd, address, length);
}

extern "C" int access(const char* path, int mode)
{
    using Access = int (*)(const char*, int);
    static const Access next = real<Access>("access");
    if (gated("GATE_ACCESS_PATH", same, path))
        waitAtTheGate();
    return next(path, mode);
}
