#pragma once
#include <chrono>

// The process's processor time (user and system) with the wall clock beside
// it, so that two samples give the share of the wall time the process used.
struct CpuSample {
    std::chrono::steady_clock::time_point wall;
    double cpuSeconds;
};

CpuSample cpuSample();
double wallSeconds(const CpuSample& from, const CpuSample& to);
// Processor time over wall time between the samples; 0 when no time passed.
double cpuShare(const CpuSample& from, const CpuSample& to);
