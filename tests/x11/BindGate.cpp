// Preloaded into a program by the X11 tests: holds it in its first bind() of a Unix socket under
// the folder BIND_GATE_DIR until the test lets it go, so that another start comes at a moment the
// test chooses. Before it waits it makes the file BIND_GATE_ENTERED; the test lets it go by
// writing a line into the FIFO BIND_GATE_FIFO, which blocks the wait until then.
#include <cerrno>
#include <cstdlib>
#include <cstring>

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {
bool gated(const sockaddr* address)
{
    static bool done = false;
    const char* dir = std::getenv("BIND_GATE_DIR");
    if (done || !dir || !address || address->sa_family != AF_UNIX)
        return false;
    const char* path = reinterpret_cast<const sockaddr_un*>(address)->sun_path;
    if (std::strncmp(path, dir, std::strlen(dir)) != 0)
        return false;
    done = true;
    return true;
}

void waitAtTheGate()
{
    const char* entered = std::getenv("BIND_GATE_ENTERED");
    const char* fifo = std::getenv("BIND_GATE_FIFO");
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
} // namespace

extern "C" int bind(int fd, const sockaddr* address, socklen_t length)
{
    using Bind = int (*)(int, const sockaddr*, socklen_t);
    static const Bind real = reinterpret_cast<Bind>(::dlsym(RTLD_NEXT, "bind"));
    if (gated(address))
        waitAtTheGate();
    return real(fd, address, length);
}
