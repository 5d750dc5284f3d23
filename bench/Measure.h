#pragma once

// What the roll benchmarks share: the process's CPU clock, running the event loop for a while,
// and the figure lines they print.

#include <QEventLoop>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <vector>

namespace bench {

/// The CPU time of the whole process (every thread) so far.
inline double cpuMilliseconds()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

inline void runEventsFor(int milliseconds)
{
    QEventLoop loop;
    QTimer::singleShot(milliseconds, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
}

/// "<figure> min <x> median <x> max <x> (n=<k>)  # <note>"
inline void report(const char* figure, std::vector<double> values, const char* note)
{
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    const double median = n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
    std::printf("%-16s min %.2f median %.2f max %.2f (n=%zu)  # %s\n", figure, values.front(), median,
                values.back(), n, note);
}

} // namespace bench
