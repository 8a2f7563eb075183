#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

namespace tarnix {

// The updater's view of its serial line, so that tests can stand in for the
// target. All calls come from the worker thread.
class TargetPort {
public:
    virtual ~TargetPort() = default;
    // `device` is a device path (already mapped from "COMn").
    virtual bool open(const std::string& device) = 0;
    // 115200 baud 8N1, binary, no flow control of any kind, DTR and RTS on.
    virtual bool configure() = 0;
    // Reads end 10 ms after the last byte or after 1 ms per byte + constantMs;
    // writes may take 1 ms per byte + constantMs.
    virtual bool setTimeouts(uint32_t constantMs) = 0;
    // Count written before the write time-out ran out, or -1 when the device failed.
    virtual int write(const uint8_t* data, size_t n) = 0;
    // Count read (0: time-out), or -1 when the device failed or went away.
    virtual int read(uint8_t* buffer, size_t n) = 0;
    // Drops what has arrived and not been read, without waiting for more.
    virtual void discardInput() = 0;
    // False when closing failed; the port is closed either way.
    virtual bool close() = 0;
    virtual bool isOpen() const = 0;
    // Why the last open() failed, in a few words a user can act on
    // ("permission denied"); empty when there is nothing to add.
    virtual std::string openFailure() const { return {}; }
    // Why the last read or write failed ("device hung up"); empty when
    // there is nothing to add.
    virtual std::string lineFailure() const { return {}; }
};

} // namespace tarnix
