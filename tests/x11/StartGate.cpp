// Preloaded into a program by the X11 tests: holds it at moments of its start or its end until the
// test lets it go, so that another start comes at a moment the test chooses. Each moment is held
// once, the first time it comes, and only when its variable is set:
// - bind: the first bind() of a Unix socket under the folder GATE_BIND_DIR (while it takes the
//   socket's name);
// - access: the first access() of the path GATE_ACCESS_PATH (once it has its socket, before it
//   reads its settings);
// - mark: just after the first chmod() that gives the owner of a socket under the folder
//   GATE_MARK_DIR the execute bit (its start is done, its events have not run yet);
// - save: the first rename() or linkat() onto the path GATE_SAVE_PATH (a save of its settings puts
//   the file written in place so, the first save with linkat()).
// Before it waits it makes the file GATE_ENTERED-<moment>; the test lets it go by writing a line
// into the FIFO GATE_FIFO, which blocks the wait until then.
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {
/// Whether this call is the gated one: the first that `matches` the variable `name` names.
bool gated(bool& passed, const char* name, bool (*matches)(const char* wanted, const char* given), const char* given)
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

void waitAtTheGate(const char* moment)
{
    const char* entered = std::getenv("GATE_ENTERED");
    const char* fifo = std::getenv("GATE_FIFO");
    if (!entered || !fifo)
        return;
    char marked[4096];
    std::snprintf(marked, sizeof marked, "%s-%s", entered, moment);
    const int marker = ::open(marked, O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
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
    static bool passed = false;
    if (gated(passed, "GATE_BIND_DIR", under, path))
        waitAtTheGate("bind");
    return next(fd, address, length);
}

extern "C" int access(const char* path, int mode)
{
    using Access = int (*)(const char*, int);
    static const Access next = real<Access>("access");
    static bool passed = false;
    if (gated(passed, "GATE_ACCESS_PATH", same, path))
        waitAtTheGate("access");
    return next(path, mode);
}

extern "C" int chmod(const char* path, mode_t mode)
{
    using Chmod = int (*)(const char*, mode_t);
    static const Chmod next = real<Chmod>("chmod");
    const int result = next(path, mode);
    struct stat info {};
    static bool passed = false;
    if ((mode & S_IXUSR) != 0 && ::lstat(path, &info) == 0 && S_ISSOCK(info.st_mode)
        && gated(passed, "GATE_MARK_DIR", under, path))
        waitAtTheGate("mark");
    return result;
}

namespace {
bool saving(const char* path)
{
    static bool passed = false;
    return gated(passed, "GATE_SAVE_PATH", same, path);
}
} // namespace

extern "C" int rename(const char* from, const char* to)
{
    using Rename = int (*)(const char*, const char*);
    static const Rename next = real<Rename>("rename");
    if (saving(to))
        waitAtTheGate("save");
    return next(from, to);
}

extern "C" int linkat(int fromFolder, const char* from, int toFolder, const char* to, int flags)
{
    using Linkat = int (*)(int, const char*, int, const char*, int);
    static const Linkat next = real<Linkat>("linkat");
    if (saving(to))
        waitAtTheGate("save");
    return next(fromFolder, from, toFolder, to, flags);
}
