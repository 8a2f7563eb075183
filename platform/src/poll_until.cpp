#include "poll_until.h"

#include <cerrno>
#include <chrono>

namespace platform {

int pollUntil(pollfd* fds, nfds_t count, Deadline deadline)
{
    using namespace std::chrono;
    for (;;) {
        const bool forever = deadline == Deadline::max();
        const auto rest = forever ? nanoseconds(0) : std::max(nanoseconds(0), deadline - steady_clock::now());
#ifdef __linux__
        // Nanoseconds, so that a wait for a few bytes' line time is not
        // rounded up to the next millisecond.
        timespec timeout{};
        timeout.tv_sec = duration_cast<seconds>(rest).count();
        timeout.tv_nsec = (rest % seconds(1)).count();
        const int n = ::ppoll(fds, count, forever ? nullptr : &timeout, nullptr);
#else
        const int n = ::poll(fds, count, forever ? -1 : static_cast<int>(ceil<milliseconds>(rest).count()));
#endif
        if (n < 0 && errno == EINTR)
            continue;
        return n;
    }
}

} // namespace platform
