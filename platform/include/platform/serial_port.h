#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/clock.h"

namespace platform {

class CancelSignal;

enum class ReadStatus { Byte, Timeout, Error, Cancelled };
// How a wait that delivers nothing ended.
enum class WaitStatus { Done, Timeout, Error, Cancelled };

struct ReadResult {
    ReadStatus status = ReadStatus::Timeout;
    uint8_t byte = 0;
    bool gotByte() const { return status == ReadStatus::Byte; }
};

// A serial device over termios: raw 8N1, exclusive, no flow control.
// Every wait blocks in one poll() on the device and on the watched cancel
// signal, up to its deadline, so an idle transfer costs no processor time
// and a Cancel ends it at once. A device that goes away (read error,
// hang-up) reports Error instead of looking like silence.
class SerialPort {
public:
    SerialPort() = default;
    ~SerialPort();
    SerialPort(const SerialPort&) = delete;
    SerialPort& operator=(const SerialPort&) = delete;

    bool open(const std::string& device, uint32_t baud = 115200);
    // Takes ownership of an already open descriptor (a pseudo-terminal master).
    void attach(int fd);
    void close();
    bool isOpen() const { return m_fd >= 0; }
    int fd() const { return m_fd; }
    const std::string& errorText() const { return m_error; }
    // The errno of the last failure (0 for a hang-up).
    int errorNumber() const { return m_errno; }
    // Time on the line of one byte (10 bits) at the configured rate.
    uint32_t byteTimeUs() const;

    // Waits end with Cancelled while the signal is raised (nullptr: none).
    // A buffered byte is still taken first, and writes that need no wait
    // still go out, so that a protocol can say goodbye after a Cancel.
    void watchCancel(const CancelSignal* signal) { m_cancel = signal; }

    // A byte, or the deadline (already passed: only what is buffered).
    ReadResult readByte(Deadline deadline);
    // waitMs 0 is a zero-wait poll of what is already buffered.
    ReadResult readByte(int waitMs);
    // What has arrived, up to n bytes, in one read: Byte with got > 0, or the
    // deadline, a cancel or a failure with got 0.
    ReadStatus readAvailable(uint8_t* buffer, size_t n, size_t& got, Deadline deadline);
    // Up to n bytes; ends after totalMs, or intervalMs after the last byte,
    // or at a cancel. Returns the count read, or -1 when the device failed.
    int read(uint8_t* buffer, size_t n, uint32_t intervalMs, uint32_t totalMs);
    // Hands all bytes to the driver unless timeoutMs (>= 0) runs out or a
    // cancel comes first. Returns the count written, or -1 when the device failed.
    int write(const uint8_t* data, size_t n, int timeoutMs = -1);
    bool write(uint8_t byte) { return write(&byte, 1) == 1; }
    // Waits until the driver has put every written byte on the line, sleeping
    // for the line time of what is still queued. A Cancel does not cut it
    // short: what was written is meant to go. Closing drains too.
    WaitStatus drainOutput(Deadline deadline);
    // Reads and drops input until the line has been quiet for quietUs; Done,
    // or Timeout when bytes still come at the deadline.
    WaitStatus discardInput(uint32_t quietUs, Deadline deadline);

    bool purge(bool input, bool output);
    bool setDtr(bool on);
    bool setRts(bool on);

private:
    bool configure(uint32_t baud);
    bool setModemLine(int line, bool on);
    bool fail(const std::string& what);
    WaitStatus waitFor(short events, Deadline deadline);

    int m_fd = -1;
    uint32_t m_baud = 115200;
    const CancelSignal* m_cancel = nullptr;
    std::string m_error;
    int m_errno = 0;
};

} // namespace platform
