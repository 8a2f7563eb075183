/*
 * A cancellation flag that can be polled alongside other descriptors. raise makes the read end
 * readable, clear drains it, and raised and sleepUntil poll it. On Linux a single non-blocking
 * eventfd serves as both ends; elsewhere a non-blocking pipe is used.
 */
#include "platform/cancel_signal.h"

#include "poll_until.h"

#include <cstdint>
#include <fcntl.h>
#include <unistd.h>

#ifdef __linux__
#include <sys/eventfd.h>
#endif

namespace platform {

CancelSignal::CancelSignal()
{
#ifdef __linux__
    // Both fields hold the same descriptor, or -1 if eventfd fails.
    m_readFd = m_writeFd = ::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
#else
    int fds[2];
    if (::pipe(fds) == 0) {
        for (int fd : fds) {
            ::fcntl(fd, F_SETFL, O_NONBLOCK);
            ::fcntl(fd, F_SETFD, FD_CLOEXEC);
        }
        m_readFd = fds[0];
        m_writeFd = fds[1];
    }
#endif
}

CancelSignal::~CancelSignal()
{
    // When the write end is the shared eventfd it is skipped here, so the descriptor is closed
    // only once.
    if (m_writeFd >= 0 && m_writeFd != m_readFd)
        ::close(m_writeFd);
    if (m_readFd >= 0)
        ::close(m_readFd);
}

void CancelSignal::raise()
{
    // Only write(): this runs in signal handlers too. A full counter or pipe
    // is already raised.
    const uint64_t one = 1;
    // An eventfd write must be 8 bytes; a pipe takes one byte.
    [[maybe_unused]] const ssize_t n = ::write(m_writeFd, &one, m_writeFd == m_readFd ? sizeof one : 1);
}

void CancelSignal::clear()
{
    uint64_t drained[8];
    // The descriptor is non-blocking, so the loop stops at EAGAIN once empty. A single read of an
    // eventfd resets its counter to zero.
    while (::read(m_readFd, drained, sizeof drained) > 0) {}
}

bool CancelSignal::raised() const
{
    // Deadline{} is the clock's epoch, long past, so the poll returns at once; a false result from
    // sleepUntil means the signal is raised.
    return !sleepUntil(Deadline{});
}

bool CancelSignal::sleepUntil(Deadline deadline) const
{
    pollfd p{m_readFd, POLLIN, 0};
    // True when the deadline passes with nothing raised. False when the signal is raised or poll
    // fails.
    return pollUntil(&p, 1, deadline) == 0;
}

} // namespace platform
