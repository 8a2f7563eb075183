#pragma once
#include "platform/clock.h"

namespace platform {

// The user's Cancel as a descriptor, so that a wait blocked in poll() on the
// line wakes up for it at once. Raised by the Cancel button, Ctrl-C or a
// closing window, from any thread or a signal handler; cleared by the worker
// when a transfer starts.
class CancelSignal {
public:
    CancelSignal();
    ~CancelSignal();
    CancelSignal(const CancelSignal&) = delete;
    CancelSignal& operator=(const CancelSignal&) = delete;

    void raise();
    void clear();
    bool raised() const;
    // Readable while raised.
    int fd() const { return m_readFd; }
    // Sleeps until the deadline; false when the signal was (or got) raised first.
    bool sleepUntil(Deadline deadline) const;

private:
    int m_readFd = -1;
    int m_writeFd = -1;
};

} // namespace platform
