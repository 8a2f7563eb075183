#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

namespace platform {

enum class ReadStatus { Byte, Timeout, Error };

struct ReadResult {
    ReadStatus status = ReadStatus::Timeout;
    uint8_t byte = 0;
    bool gotByte() const { return status == ReadStatus::Byte; }
};

// A serial device over termios: raw 8N1, exclusive, no flow control.
// Waits block in poll() so that an idle transfer costs no processor time;
// a device that goes away (read error, hang-up) reports Error instead of
// looking like silence.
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

    // waitMs 0 is a zero-wait poll of what is already buffered.
    ReadResult readByte(int waitMs);
    // Up to n bytes; ends after totalMs, or intervalMs after the last byte.
    // Returns the count read, or -1 when the device failed.
    int read(uint8_t* buffer, size_t n, uint32_t intervalMs, uint32_t totalMs);
    // Hands all bytes to the driver unless timeoutMs (>= 0) runs out first.
    // Returns the count written, or -1 when the device failed.
    int write(const uint8_t* data, size_t n, int timeoutMs = -1);
    bool write(uint8_t byte) { return write(&byte, 1) == 1; }

    bool purge(bool input, bool output);
    bool setDtr(bool on);
    bool setRts(bool on);

private:
    bool configure(uint32_t baud);
    bool setModemLine(int line, bool on);
    bool fail(const std::string& what);

    int m_fd = -1;
    std::string m_error;
    int m_errno = 0;
};

} // namespace platform
