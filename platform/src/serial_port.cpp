/*
 * Drives a serial device through a non-blocking descriptor. open takes an exclusive advisory lock
 * and TIOCEXCL, then sets raw 8N1 without flow control at the requested baud rate. Reads and
 * writes loop over EINTR and EAGAIN and wait in pollUntil on the port and the optional
 * CancelSignal together. Each wait therefore ends at data, the deadline, cancellation or hang-up.
 * fail records errors in m_error and m_errno and must follow the failing call directly. close lets
 * pending output drain before it releases exclusive mode and closes the descriptor.
 */
#include "platform/serial_port.h"
#include "platform/cancel_signal.h"

#include "poll_until.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

namespace platform {
namespace {

// Longer than a full driver queue takes at 115200 baud.
constexpr uint32_t kCloseDrainMs = 1000;

// Unlisted rates fall back to B115200: 14400, for example, runs at 115200.
speed_t speedFor(uint32_t baud)
{
    switch (baud) {
    case 1200: return B1200;
    case 2400: return B2400;
    case 4800: return B4800;
    case 9600: return B9600;
    case 19200: return B19200;
    case 38400: return B38400;
    case 57600: return B57600;
    case 230400: return B230400;
    case 460800: return B460800;
    case 921600: return B921600;
    default: return B115200;
    }
}

} // namespace

SerialPort::~SerialPort()
{
    close();
}

bool SerialPort::fail(const std::string& what)
{
    // Reads errno as it stands, so it must come before any other system call.
    m_errno = errno;
    m_error = what + ": " + std::strerror(errno);
    return false;
}

bool SerialPort::open(const std::string& device, uint32_t baud)
{
    // Reopening first closes and drains any previous descriptor.
    close();
    m_error.clear();
    m_errno = 0;
    m_baud = baud;
    // O_NONBLOCK stays set, since every read and write below relies on EAGAIN.
    const int fd = ::open(device.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return fail(device);
    // TIOCEXCL does not stop root; the advisory lock keeps our own programs apart too.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // fail records errno before ::close can change it.
        fail(device + " is in use");
        ::close(fd);
        return false;
    }
    ::ioctl(fd, TIOCEXCL);
    m_fd = fd;
    // close() drains output and may record its own tcdrain failure, so configure's error is saved
    // and restored.
    if (!configure(baud)) {
        const std::string error = m_error;
        const int number = m_errno;
        close();
        m_error = error;
        m_errno = number;
        return false;
    }
    return true;
}

bool SerialPort::configure(uint32_t baud)
{
    termios tio{};
    if (::tcgetattr(m_fd, &tio) != 0)
        return fail("tcgetattr");
    ::cfmakeraw(&tio);
    // Gives 8 data bits, one stop bit, no parity and no hardware flow control. CLOCAL ignores the
    // modem status lines, and CREAD turns the receiver on.
    tio.c_cflag &= ~(CSTOPB | PARENB | CRTSCTS | CSIZE);
    tio.c_cflag |= CS8 | CREAD | CLOCAL;
    // With software flow control off, 0x11 and 0x13 pass through as data.
    tio.c_iflag &= ~static_cast<tcflag_t>(IXON | IXOFF | IXANY);
    tio.c_cc[VMIN] = 1; // with O_NONBLOCK: EAGAIN when empty, so 0 means hang-up
    tio.c_cc[VTIME] = 0;
    ::cfsetispeed(&tio, speedFor(baud));
    ::cfsetospeed(&tio, speedFor(baud));
    if (::tcsetattr(m_fd, TCSANOW, &tio) != 0)
        return fail("tcsetattr");
    return true;
}

void SerialPort::attach(int fd)
{
    close();
    m_fd = fd;
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags >= 0)
        ::fcntl(fd, F_SETFL, flags | O_NONBLOCK);
}

void SerialPort::close()
{
    if (m_fd >= 0) {
        // Some adapters drop what they still hold when closed, such as the
        // last answer or a CAN CAN after a Cancel: let it go out first.
        drainOutput(deadlineAfterMs(kCloseDrainMs));
        // A pseudo-terminal's slave stays open in its simulator, so the
        // exclusive mode would outlive us and refuse the next open.
        ::ioctl(m_fd, TIOCNXCL);
        ::close(m_fd);
    }
    m_fd = -1;
}

uint32_t SerialPort::byteTimeUs() const
{
    // Ten bit times per byte (start, 8 data, stop) in microseconds, rounded up: 115200 baud gives
    // 87.
    return (10'000'000 + m_baud - 1) / m_baud;
}

WaitStatus SerialPort::waitFor(short events, Deadline deadline)
{
    // Without a CancelSignal the second entry has fd -1, which poll ignores.
    pollfd fds[2] = {{m_fd, events, 0}, {m_cancel ? m_cancel->fd() : -1, POLLIN, 0}};
    const int n = pollUntil(fds, 2, deadline);
    if (n < 0) {
        fail("poll");
        return WaitStatus::Error;
    }
    // Cancellation is checked first, so it wins even when data also arrived.
    if (fds[1].revents & POLLIN)
        return WaitStatus::Cancelled;
    if (fds[0].revents & events)
        return WaitStatus::Done;
    // Only reached when none of the requested events are set, so data that arrives together with
    // POLLHUP still counts as Done.
    if (fds[0].revents) {
        // POLLHUP/POLLERR/POLLNVAL without data
        m_error = "device hung up";
        return WaitStatus::Error;
    }
    return WaitStatus::Timeout;
}

// Returns after the first successful read with 1 to n bytes in got; a wait happens only while the
// line is empty.
ReadStatus SerialPort::readAvailable(uint8_t* buffer, size_t n, size_t& got, Deadline deadline)
{
    got = 0;
    if (m_fd < 0)
        return ReadStatus::Error;
    for (;;) {
        const ssize_t r = ::read(m_fd, buffer, n);
        if (r > 0) {
            got = static_cast<size_t>(r);
            return ReadStatus::Byte;
        }
        if (r < 0 && errno == EINTR)
            continue;
        // Non-blocking: an empty line is EAGAIN, so 0 (end of file) is a hang-up.
        if (r == 0) {
            m_error = "device hung up";
            return ReadStatus::Error;
        }
        if (errno != EAGAIN) {
            fail("read");
            return ReadStatus::Error;
        }
        // After Done the read is retried with the same deadline.
        switch (waitFor(POLLIN, deadline)) {
        case WaitStatus::Done: continue;
        case WaitStatus::Timeout: return ReadStatus::Timeout;
        case WaitStatus::Cancelled: return ReadStatus::Cancelled;
        case WaitStatus::Error: return ReadStatus::Error;
        }
    }
}

ReadResult SerialPort::readByte(Deadline deadline)
{
    uint8_t byte = 0;
    size_t got = 0;
    const ReadStatus status = readAvailable(&byte, 1, got, deadline);
    return {status, byte};
}

ReadResult SerialPort::readByte(int waitMs)
{
    // A waitMs of zero or less gives a past deadline, so only data already waiting is read.
    return readByte(waitMs > 0 ? deadlineAfterMs(static_cast<uint32_t>(waitMs)) : Deadline{});
}

int SerialPort::read(uint8_t* buffer, size_t n, uint32_t intervalMs, uint32_t totalMs)
{
    const Deadline end = deadlineAfterMs(totalMs);
    size_t got = 0;
    while (got < n) {
        // The first byte may take the whole total; each later one gets the shorter of intervalMs
        // and the time left. Example: with total 1000 and interval 50, reading stops 50 ms after
        // the line goes quiet.
        const ReadResult r = readByte(got > 0 ? std::min(end, deadlineAfterMs(intervalMs)) : end);
        if (r.status == ReadStatus::Error)
            return got > 0 ? static_cast<int>(got) : -1;
        // A timeout or cancellation ends the read with what has arrived.
        if (!r.gotByte())
            break;
        buffer[got++] = r.byte;
    }
    return static_cast<int>(got);
}

int SerialPort::write(const uint8_t* data, size_t n, int timeoutMs)
{
    if (m_fd < 0)
        return -1;
    // A negative timeout waits without a limit.
    const Deadline end = timeoutMs >= 0 ? deadlineAfterMs(static_cast<uint32_t>(timeoutMs)) : Deadline::max();
    size_t done = 0;
    while (done < n) {
        const ssize_t w = ::write(m_fd, data + done, n - done);
        if (w > 0) {
            done += static_cast<size_t>(w);
            continue;
        }
        if (w < 0 && errno == EINTR)
            continue;
        // A write returning 0 is treated like EAGAIN and waits for POLLOUT.
        if (w < 0 && errno != EAGAIN) {
            fail("write");
            return -1;
        }
        const WaitStatus ready = waitFor(POLLOUT, end);
        if (ready == WaitStatus::Error)
            return -1;
        // On a timeout or cancellation the partial count is returned.
        if (ready != WaitStatus::Done)
            break;
    }
    return static_cast<int>(done);
}

WaitStatus SerialPort::drainOutput(Deadline deadline)
{
    if (m_fd < 0)
        return WaitStatus::Error;
    int queued = 0;
    // TIOCOUTQ reports the bytes still in the driver's queue. If the ioctl fails, this loop ends
    // and tcdrain follows.
    while (::ioctl(m_fd, TIOCOUTQ, &queued) == 0 && queued > 0) {
        if (std::chrono::steady_clock::now() >= deadline)
            return WaitStatus::Timeout;
        // Nothing to read or write meanwhile: sleep for the queue's line time.
        sleepUntil(std::min(deadline, deadlineAfterUs(static_cast<uint32_t>(queued) * byteTimeUs())));
    }
    // The count leaves out the few bytes in the UART's own FIFO.
    while (::tcdrain(m_fd) != 0) {
        if (errno != EINTR) {
            fail("tcdrain");
            return WaitStatus::Error;
        }
    }
    return WaitStatus::Done;
}

WaitStatus SerialPort::discardInput(uint32_t quietUs, Deadline deadline)
{
    if (m_fd < 0)
        return WaitStatus::Error;
    for (;;) {
        uint8_t dropped[256];
        const ssize_t n = ::read(m_fd, dropped, sizeof dropped);
        // Keeps reading while data keeps coming.
        if (n > 0 || (n < 0 && errno == EINTR))
            continue;
        if (n == 0) {
            m_error = "device hung up";
            return WaitStatus::Error;
        }
        if (errno != EAGAIN) {
            fail("read");
            return WaitStatus::Error;
        }
        // The quiet window restarts after each burst, so Done requires quietUs with nothing
        // arriving.
        const Deadline quietEnd = deadlineAfterUs(quietUs);
        const WaitStatus ready = waitFor(POLLIN, std::min(quietEnd, deadline));
        if (ready == WaitStatus::Timeout)
            return quietEnd <= deadline ? WaitStatus::Done : WaitStatus::Timeout;
        if (ready != WaitStatus::Done)
            return ready;
    }
}

bool SerialPort::purge(bool input, bool output)
{
    if (m_fd < 0 || (!input && !output))
        return false;
    const int which = input && output ? TCIOFLUSH : (input ? TCIFLUSH : TCOFLUSH);
    return ::tcflush(m_fd, which) == 0;
}

bool SerialPort::setModemLine(int line, bool on)
{
    if (m_fd < 0)
        return false;
    // TIOCMBIS sets and TIOCMBIC clears the bits given in line.
    return ::ioctl(m_fd, on ? TIOCMBIS : TIOCMBIC, &line) == 0;
}

bool SerialPort::setDtr(bool on)
{
    return setModemLine(TIOCM_DTR, on);
}

bool SerialPort::setRts(bool on)
{
    return setModemLine(TIOCM_RTS, on);
}

} // namespace platform
