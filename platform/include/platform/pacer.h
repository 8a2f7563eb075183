#pragma once
#include "platform/clock.h"

#include <chrono>

namespace platform {

// Keeps the bytes a protocol sends at least a gap apart, and no further
// apart than waking up takes: each sleep runs to an absolute deadline one
// gap after the last byte went or came. Call preferPreciseSleeps() on the
// sending thread first.
class Pacer {
public:
    // The first gap counts from now.
    Pacer(Clock& clock, std::chrono::microseconds gap);
    // Before a byte goes: sleeps until the gap since the last mark is over.
    void awaitGap();
    // A byte went, or the other side's answer came, just now.
    void mark();

private:
    Clock& m_clock;
    std::chrono::microseconds m_gap;
    Deadline m_due;
};

} // namespace platform
