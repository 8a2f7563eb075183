#include "platform/clock.h"

#include <chrono>
#include <thread>

#ifdef __linux__
#include <sys/prctl.h>
#endif

namespace platform {

uint32_t tickCount()
{
    using namespace std::chrono;
    const auto ms = duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
    return static_cast<uint32_t>(ms);
}

void sleepMs(uint32_t ms)
{
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

void sleepUs(uint32_t us)
{
    std::this_thread::sleep_for(std::chrono::microseconds(us));
}

void preferPreciseSleeps()
{
#ifdef __linux__
    // The default slack of 50 us would stretch every 1 ms sleep by that much.
    ::prctl(PR_SET_TIMERSLACK, 1UL);
#endif
}

SystemClock& SystemClock::instance()
{
    static SystemClock clock;
    return clock;
}

} // namespace platform
