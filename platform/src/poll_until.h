#pragma once
#include "platform/clock.h"

#include <poll.h>

namespace platform {

// poll() up to an absolute deadline (Deadline::max(): no time-out), resumed
// after signals. Returns poll's count: 0 at the deadline, -1 on failure.
int pollUntil(pollfd* fds, nfds_t count, Deadline deadline);

} // namespace platform
