/*
 * Monotonic time helpers built on steady_clock: a wrapping millisecond tick, plain sleeps and
 * sleeps to a deadline. SystemClock sleeps stop early when a CancelSignal is raised. On Linux,
 * sleeps to a deadline use clock_nanosleep on CLOCK_MONOTONIC with an absolute time, so retrying
 * after a signal does not stretch the wait.
 */
#include "platform/clock.h"
#include "platform/cancel_signal.h"

#include <chrono>
#include <thread>

#ifdef __linux__
#include <cerrno>
#include <sys/prctl.h>
#include <time.h>
#endif

namespace platform {

uint32_t tickCount()
{
    using namespace std::chrono;
    const auto ms = duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
    // Truncated to 32 bits, so the count wraps about every 49.7 days.
    return static_cast<uint32_t>(ms);
}

void sleepMs(uint32_t ms)
{
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

void preferPreciseSleeps()
{
#ifdef __linux__
    // The default slack of 50 us would stretch every 1 ms sleep by that much.
    ::prctl(PR_SET_TIMERSLACK, 1UL);
#endif
}

Deadline deadlineAfterMs(uint32_t ms)
{
    return std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
}

Deadline deadlineAfterUs(uint32_t us)
{
    return std::chrono::steady_clock::now() + std::chrono::microseconds(us);
}

void sleepUntil(Deadline deadline)
{
#ifdef __linux__
    // steady_clock counts CLOCK_MONOTONIC here.
    using namespace std::chrono;
    const auto since = deadline.time_since_epoch();
    timespec at{};
    at.tv_sec = duration_cast<seconds>(since).count();
    // Example: 2.5 s since the epoch gives tv_sec 2 and tv_nsec 500000000.
    at.tv_nsec = duration_cast<nanoseconds>(since % seconds(1)).count();
    // clock_nanosleep returns the error number instead of setting errno. With an absolute time,
    // the same timespec can be reused after EINTR.
    while (::clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &at, nullptr) == EINTR) {}
#else
    std::this_thread::sleep_until(deadline);
#endif
}

bool SystemClock::sleep(uint32_t ms, const CancelSignal& cancel)
{
    // True after the full time has passed; false when cancelled or when poll fails.
    return cancel.sleepUntil(deadlineAfterMs(ms));
}

SystemClock& SystemClock::instance()
{
    // A function-local static, built on the first call and shared by every caller.
    static SystemClock clock;
    return clock;
}

} // namespace platform
