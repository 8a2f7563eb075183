/*
 * Samples the process's summed user and system time from getrusage with the steady clock beside
 * it; two samples give elapsed wall seconds and the processor share between them.
 */
#include "cpu_sample.h"

#include <sys/resource.h>

CpuSample cpuSample()
{
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& t) {
        return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6;
    };
    return {std::chrono::steady_clock::now(), seconds(usage.ru_utime) + seconds(usage.ru_stime)};
}

double wallSeconds(const CpuSample& from, const CpuSample& to)
{
    return std::chrono::duration<double>(to.wall - from.wall).count();
}

double cpuShare(const CpuSample& from, const CpuSample& to)
{
    const double wall = wallSeconds(from, to);
    // A zero or backward interval yields 0 rather than dividing.
    return wall > 0 ? (to.cpuSeconds - from.cpuSeconds) / wall : 0;
}
