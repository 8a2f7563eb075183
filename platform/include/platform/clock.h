#pragma once
#include <chrono>
#include <cstdint>

namespace platform {

class CancelSignal;

// Millisecond tick since an arbitrary start; wraps like a 32-bit counter, so
// callers take differences in unsigned arithmetic.
uint32_t tickCount();
void sleepMs(uint32_t ms);
// Lets the calling thread's sleeps end as close to their time as the system
// allows, for protocols that pace bytes with millisecond sleeps.
void preferPreciseSleeps();

// A point in time that waits run up to; Deadline::max() never comes and
// Deadline{} has always passed.
using Deadline = std::chrono::steady_clock::time_point;
Deadline deadlineAfterMs(uint32_t ms);
Deadline deadlineAfterUs(uint32_t us);
// Sleeps to the deadline itself, so that a paced loop loses no time to
// working out how long is left.
void sleepUntil(Deadline deadline);

// Time as protocol code sees it, so that tests can drive it.
class Clock {
public:
    virtual ~Clock() = default;
    virtual uint32_t tick() = 0;
    // Sleeps ms unless the cancel is raised first; false when it was.
    virtual bool sleep(uint32_t ms, const CancelSignal& cancel) = 0;
    // Pacing works on points in time, so that what a loop does between its
    // sleeps is not added to them.
    virtual Deadline now() { return std::chrono::steady_clock::now(); }
    virtual void sleepUntil(Deadline deadline) { platform::sleepUntil(deadline); }
};

class SystemClock final : public Clock {
public:
    uint32_t tick() override { return tickCount(); }
    bool sleep(uint32_t ms, const CancelSignal& cancel) override;
    static SystemClock& instance();
};

} // namespace platform
