// Starts one program on the X display in $DISPLAY and times its window from the outside: from
// the program's exec to the moment its window (the first top-level with the given title) is
// viewable, and to its first drawn frame (the first damage on that window; Qt makes its windows
// with background None, so nothing is drawn into one before Qt paints it). Then, a moment later,
// the program's memory, and its CPU over a few idle seconds; then it ends the program and prints
// one line:
//   RUN <name> start_ms=<x> first_paint_ms=<x> rss_kb=<k> pss_kb=<k> idle_cpu_ms=<x> idle_s=<s>
//       idle_paints=<k>
// A figure that could not be taken is "-". Follows windows that a window manager reparents into
// its frames: the window is viewable once it and its frame are mapped.
//
// Usage: zorvo_window_watch [options] -- PROGRAM [ARGUMENTS...]
//   --title TITLE     the window's title (_NET_WM_NAME, else WM_NAME), matched whole (required)
//   --name NAME       the name on the RUN line (default: the program's file name)
//   --timeout S       how long to wait for the window (default 30)
//   --settle MS       the wait after the first paint before memory is read (default 500)
//   --idle S          the idle seconds over which CPU is counted (default 5; 0 skips it)
//   --log FILE        where the program's output goes (default /dev/null)
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xdamage.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

double nowMs()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

struct Options {
    std::string title;
    std::string name;
    double timeoutS = 30;
    double settleMs = 500;
    double idleS = 5;
    std::string log = "/dev/null";
    std::vector<char*> command;
};

[[noreturn]] void usage(const char* why)
{
    std::fprintf(stderr, "zorvo_window_watch: %s\n"
                         "usage: zorvo_window_watch --title TITLE [--name NAME] [--timeout S] "
                         "[--settle MS] [--idle S] [--log FILE] -- PROGRAM [ARGUMENTS...]\n",
                 why);
    std::exit(2);
}

Options parse(int argc, char** argv)
{
    Options options;
    int i = 1;
    auto value = [&](const char* flag) -> std::string {
        if (i + 1 >= argc)
            usage((std::string(flag) + " needs a value").c_str());
        return argv[++i];
    };
    auto number = [&](const char* flag) {
        const std::string text = value(flag);
        char* end = nullptr;
        const double result = std::strtod(text.c_str(), &end);
        if (end == text.c_str() || *end != '\0' || result < 0)
            usage((std::string(flag) + " needs a number, not " + text).c_str());
        return result;
    };
    for (; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--") {
            ++i;
            break;
        }
        if (arg == "--title")
            options.title = value("--title");
        else if (arg == "--name")
            options.name = value("--name");
        else if (arg == "--timeout")
            options.timeoutS = number("--timeout");
        else if (arg == "--settle")
            options.settleMs = number("--settle");
        else if (arg == "--idle")
            options.idleS = number("--idle");
        else if (arg == "--log")
            options.log = value("--log");
        else
            usage(("unknown argument " + arg).c_str());
    }
    for (; i < argc; ++i)
        options.command.push_back(argv[i]);
    if (options.command.empty())
        usage("no program given");
    if (options.title.empty())
        usage("--title is required");
    if (options.name.empty()) {
        const std::string program = options.command.front();
        options.name = program.substr(program.find_last_of('/') + 1);
    }
    options.command.push_back(nullptr);
    return options;
}

// Windows vanish while they are looked at; such errors are expected and harmless.
int ignoreErrors(Display*, XErrorEvent*)
{
    return 0;
}

std::optional<std::string> textProperty(Display* display, Window window, Atom property, Atom type)
{
    Atom actualType = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(display, window, property, 0, 1024, False, type, &actualType, &format,
                           &count, &after, &data) != Success)
        return std::nullopt;
    std::optional<std::string> text;
    if (data && actualType != None && format == 8)
        text = std::string(reinterpret_cast<char*>(data), count);
    if (data)
        XFree(data);
    return text;
}

/// What the program started: its pid, the time of its exec, and whether the exec worked.
struct Started {
    pid_t pid = -1;
    double execMs = 0;
};

Started start(const Options& options)
{
    int pipeFds[2];
    if (pipe2(pipeFds, O_CLOEXEC) != 0) {
        std::perror("zorvo_window_watch: pipe");
        std::exit(2);
    }
    const pid_t parent = getpid();
    const pid_t pid = fork();
    if (pid < 0) {
        std::perror("zorvo_window_watch: fork");
        std::exit(2);
    }
    if (pid == 0) {
        // The program dies with the watcher, and in a group of its own so that it ends whole.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        if (getppid() != parent)
            _exit(127);
        setpgid(0, 0);
        const int log = open(options.log.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
        if (log >= 0) {
            dup2(log, STDOUT_FILENO);
            dup2(log, STDERR_FILENO);
            close(log);
        }
        const int null = open("/dev/null", O_RDONLY);
        if (null >= 0) {
            dup2(null, STDIN_FILENO);
            close(null);
        }
        const double execMs = nowMs();
        (void)!write(pipeFds[1], &execMs, sizeof execMs);
        execvp(options.command[0], options.command.data());
        const int error = errno;
        (void)!write(pipeFds[1], &error, sizeof error);
        _exit(127);
    }
    close(pipeFds[1]);
    Started started;
    started.pid = pid;
    int error = 0;
    const bool stamped = read(pipeFds[0], &started.execMs, sizeof started.execMs)
                         == static_cast<ssize_t>(sizeof started.execMs);
    const bool failed = read(pipeFds[0], &error, sizeof error) == static_cast<ssize_t>(sizeof error);
    close(pipeFds[0]);
    if (!stamped || failed) {
        std::fprintf(stderr, "zorvo_window_watch: cannot start %s: %s\n", options.command[0],
                     failed ? std::strerror(error) : "the child ended at once");
        waitpid(pid, nullptr, 0);
        std::exit(1);
    }
    return started;
}

/// The process's CPU time (user and system, every thread) in milliseconds, from /proc/PID/stat.
std::optional<double> cpuMs(pid_t pid)
{
    std::ifstream file("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    if (!std::getline(file, line))
        return std::nullopt;
    // The command name is in parentheses and may hold spaces: count the fields after its end.
    const auto close = line.rfind(')');
    if (close == std::string::npos)
        return std::nullopt;
    std::istringstream fields(line.substr(close + 2));
    std::string field;
    unsigned long long utime = 0;
    unsigned long long stime = 0;
    // Fields 3 to 13 come before utime (14) and stime (15).
    for (int number = 3; number <= 15 && fields >> field; ++number) {
        if (number == 14)
            utime = std::stoull(field);
        else if (number == 15)
            stime = std::stoull(field);
    }
    return (utime + stime) * 1e3 / sysconf(_SC_CLK_TCK);
}

/// A "Key:   <n> kB" line of a /proc file.
std::optional<long> kilobytes(const std::string& path, const std::string& key)
{
    std::ifstream file(path);
    std::string line;
    while (std::getline(file, line)) {
        if (line.rfind(key + ":", 0) == 0)
            return std::stol(line.substr(key.size() + 1));
    }
    return std::nullopt;
}

std::string figure(std::optional<double> value)
{
    if (!value)
        return "-";
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", *value);
    return text;
}

std::string figure(std::optional<long> value)
{
    return value ? std::to_string(*value) : "-";
}

class Watch {
public:
    Watch(Display* display, const Options& options) : display_(display), options_(options)
    {
        root_ = DefaultRootWindow(display_);
        netWmName_ = XInternAtom(display_, "_NET_WM_NAME", False);
        utf8String_ = XInternAtom(display_, "UTF8_STRING", False);
        int error = 0;
        haveDamage_ = XDamageQueryExtension(display_, &damageEvent_, &error);
        if (haveDamage_) {
            int major = 1;
            int minor = 1;
            XDamageQueryVersion(display_, &major, &minor);
        } else {
            std::fprintf(stderr, "zorvo_window_watch: the X server has no DAMAGE extension; "
                                 "no first-paint figure\n");
        }
        XSelectInput(display_, root_, SubstructureNotifyMask);
        XSync(display_, False);
    }

    /// Handles the events until `until` returns true, the deadline passes or the program ends.
    /// Returns false when the program ended.
    template<typename Until>
    bool runUntil(pid_t pid, double deadlineMs, Until until)
    {
        const int fd = ConnectionNumber(display_);
        while (!until()) {
            if (XPending(display_) == 0) {
                if (ended(pid))
                    return false;
                const double left = deadlineMs - nowMs();
                if (left <= 0)
                    return true;
                pollfd wait{fd, POLLIN, 0};
                poll(&wait, 1, left < 50 ? static_cast<int>(left) + 1 : 50);
                continue;
            }
            XEvent event;
            XNextEvent(display_, &event);
            handle(event, nowMs());
        }
        return true;
    }

    bool ended(pid_t pid)
    {
        if (status_)
            return true;
        int status = 0;
        if (waitpid(pid, &status, WNOHANG) == pid)
            status_ = status;
        return status_.has_value();
    }
    std::optional<int> status() const { return status_; }

    std::optional<double> viewableMs() const { return viewableMs_; }
    std::optional<double> paintMs() const
    {
        if (!target_ || late_.count(*target_))
            return std::nullopt;
        const auto found = firstDamageMs_.find(*target_);
        if (found == firstDamageMs_.end())
            return std::nullopt;
        return found->second;
    }
    /// Whether a first paint can still come.
    bool paintPossible() const { return haveDamage_ && target_ && !late_.count(*target_); }

    /// Counts the window's frames from now on.
    void countPaints()
    {
        counting_ = true;
        paints_ = 0;
        if (target_ && damages_.count(*target_))
            XDamageSubtract(display_, damages_[*target_], None, None);
    }
    int paints() const { return paints_; }

private:
    void handle(const XEvent& event, double atMs)
    {
        if (haveDamage_ && event.type == damageEvent_ + XDamageNotify) {
            const auto& damage = reinterpret_cast<const XDamageNotifyEvent&>(event);
            firstDamageMs_.emplace(damage.drawable, atMs);
            if (counting_ && target_ && damage.drawable == *target_) {
                ++paints_;
                XDamageSubtract(display_, damage.damage, None, None);
            }
            return;
        }
        switch (event.type) {
        case CreateNotify:
            created(event.xcreatewindow);
            break;
        case MapNotify:
            mapped(event.xmap.window, atMs);
            break;
        default:
            break;
        }
    }

    void created(const XCreateWindowEvent& event)
    {
        if (!watched_.insert(event.window).second)
            return;
        // Follows the window's own map and whatever it holds: a window manager's frame holds the
        // program's window after a reparent, and may hold it in a window of its own.
        XSelectInput(display_, event.window, StructureNotifyMask | SubstructureNotifyMask);
        if (event.parent != root_)
            return;
        candidates_.insert(event.window);
        if (haveDamage_)
            damages_[event.window] = XDamageCreate(display_, event.window, XDamageReportNonEmpty);
        // A window mapped before its damage object existed may have been drawn unseen.
        XWindowAttributes attributes;
        if (XGetWindowAttributes(display_, event.window, &attributes)
            && attributes.map_state != IsUnmapped)
            late_.insert(event.window);
    }

    void mapped(Window window, double atMs)
    {
        if (viewableMs_)
            return;
        if (!target_ && candidates_.count(window) && titleOf(window) == options_.title)
            target_ = window;
        if (!target_)
            return;
        // The window is viewable once every window holding it is mapped too: this map may be the
        // program's window inside a frame not yet shown, or the frame that shows it.
        XWindowAttributes attributes;
        if (XGetWindowAttributes(display_, *target_, &attributes)
            && attributes.map_state == IsViewable) {
            viewableMs_ = atMs;
            if (late_.count(*target_))
                std::fprintf(stderr, "zorvo_window_watch: the window was mapped before its "
                                     "damage was watched; no first-paint figure\n");
        }
    }

    std::string titleOf(Window window)
    {
        if (auto title = textProperty(display_, window, netWmName_, utf8String_))
            return *title;
        return textProperty(display_, window, XA_WM_NAME, AnyPropertyType).value_or("");
    }

    Display* display_;
    const Options& options_;
    Window root_ = None;
    Atom netWmName_ = None;
    Atom utf8String_ = None;
    bool haveDamage_ = false;
    int damageEvent_ = 0;
    std::set<Window> watched_;
    std::set<Window> candidates_;
    std::set<Window> late_;
    std::map<Window, Damage> damages_;
    std::map<Window, double> firstDamageMs_;
    std::optional<Window> target_;
    std::optional<double> viewableMs_;
    std::optional<int> status_;
    bool counting_ = false;
    int paints_ = 0;
};

void stop(pid_t pid, Watch& watch)
{
    if (watch.ended(pid))
        return;
    kill(-pid, SIGTERM);
    const double deadline = nowMs() + 3000;
    while (!watch.ended(pid) && nowMs() < deadline)
        usleep(10'000);
    if (!watch.ended(pid)) {
        kill(-pid, SIGKILL);
        waitpid(pid, nullptr, 0);
    }
}

} // namespace

int main(int argc, char** argv)
{
    const Options options = parse(argc, argv);
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "zorvo_window_watch: cannot open display %s\n",
                     std::getenv("DISPLAY") ? std::getenv("DISPLAY") : "(DISPLAY is not set)");
        return 2;
    }
    XSetErrorHandler(ignoreErrors);
    fcntl(ConnectionNumber(display), F_SETFD, FD_CLOEXEC);
    Watch watch(display, options);

    const Started started = start(options);
    const pid_t pid = started.pid;
    const double deadline = started.execMs + options.timeoutS * 1e3;
    bool alive = watch.runUntil(pid, deadline, [&] { return watch.viewableMs().has_value(); });
    if (!watch.viewableMs()) {
        if (alive)
            std::fprintf(stderr, "zorvo_window_watch: no window titled \"%s\" within %g s\n",
                         options.title.c_str(), options.timeoutS);
        else
            std::fprintf(stderr, "zorvo_window_watch: %s ended (status %d) before its window showed\n",
                         options.name.c_str(), watch.status().value_or(-1));
        stop(pid, watch);
        XCloseDisplay(display);
        return 1;
    }
    // The first frame follows the map at once; allow a slow machine some seconds for it.
    alive = watch.runUntil(pid, nowMs() + 10'000,
                           [&] { return watch.paintMs() || !watch.paintPossible(); });
    if (alive)
        alive = watch.runUntil(pid, nowMs() + options.settleMs, [] { return false; });

    std::optional<long> rss;
    std::optional<long> pss;
    std::optional<double> idleCpu;
    std::optional<int> idlePaints;
    if (alive) {
        rss = kilobytes("/proc/" + std::to_string(pid) + "/status", "VmRSS");
        pss = kilobytes("/proc/" + std::to_string(pid) + "/smaps_rollup", "Pss");
    }
    if (alive && options.idleS > 0) {
        const std::optional<double> before = cpuMs(pid);
        watch.countPaints();
        alive = watch.runUntil(pid, nowMs() + options.idleS * 1e3, [] { return false; });
        const std::optional<double> after = cpuMs(pid);
        if (alive && before && after) {
            idleCpu = *after - *before;
            idlePaints = watch.paints();
        }
    }
    if (!alive)
        std::fprintf(stderr, "zorvo_window_watch: %s ended (status %d) while it was measured\n",
                     options.name.c_str(), watch.status().value_or(-1));
    stop(pid, watch);
    XCloseDisplay(display);

    auto since = [&](std::optional<double> at) -> std::optional<double> {
        if (!at)
            return std::nullopt;
        return *at - started.execMs;
    };
    std::printf("RUN %s start_ms=%s first_paint_ms=%s rss_kb=%s pss_kb=%s idle_cpu_ms=%s "
                "idle_s=%g idle_paints=%s\n",
                options.name.c_str(), figure(since(watch.viewableMs())).c_str(),
                figure(since(watch.paintMs())).c_str(), figure(rss).c_str(), figure(pss).c_str(),
                figure(idleCpu).c_str(), options.idleS,
                idlePaints ? std::to_string(*idlePaints).c_str() : "-");
    return alive ? 0 : 1;
}
