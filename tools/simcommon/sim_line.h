#pragma once
#include "platform/cancel_signal.h"
#include "platform/pseudo_terminal.h"
#include "platform/serial_port.h"

#include <array>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <random>
#include <string>

// The device end of a simulated serial cable: a pseudo-terminal (or a real
// device) with optional pacing at a baud rate and seeded line faults on what
// the device sends.
struct SimLineOptions {
    std::string device; // open this device instead of a pseudo-terminal
    std::string link; // symlink to the pseudo-terminal's slave
    uint32_t baud = 0; // 0: no pacing
    double bitFlipRate = 0; // chance per sent byte of one flipped bit
    // Sent bytes at least between two flipped bits: a byte sum misses two
    // flips that cancel, so a line that must be caught spaces them a packet apart.
    size_t bitFlipSpacing = 0;
    double dropRate = 0; // chance per sent byte of losing it
    uint32_t seed = 1;
};

class SimLine {
public:
    explicit SimLine(const SimLineOptions& options);
    bool open();
    const std::string& errorText() const { return m_error; }
    // The path a client opens.
    std::string clientPath() const;
    // Every wait on the line ends when the signal is raised.
    void stopOn(const platform::CancelSignal& stop) { m_port.watchCancel(&stop); }

    // Reads take bytes as soon as they are here and keep the time the line
    // has carried them by. What the other side can see of the device, its
    // answers and its time-outs, counts from that time: an answer waits for
    // it in send's one sleep, a time-out runs from it. So a block and its
    // answer cost one wake-up's lateness, not one for every read and send.
    //
    // A byte, waiting up to waitMs after the line carried the last one.
    platform::ReadResult readByte(int waitMs);
    // Up to n bytes: waits intervalMs for the first, then ends intervalMs
    // after the last. -1 when the line failed.
    int read(uint8_t* buffer, size_t n, uint32_t intervalMs);
    // Sends with pacing and faults, starting once the line has carried what
    // was read; false when the line failed.
    bool send(const uint8_t* data, size_t n);
    bool send(uint8_t byte) { return send(&byte, 1); }

private:
    // ms after the line has carried what was read, or after now if later.
    platform::Deadline afterLine(uint32_t ms) const;
    // The next byte read, up to the deadline.
    platform::ReadResult take(platform::Deadline deadline);
    // Time on the line of one byte (10 bits) at the paced rate.
    std::chrono::nanoseconds byteTime() const;

    SimLineOptions m_options;
    std::unique_ptr<platform::PseudoTerminal> m_pty;
    platform::SerialPort m_port;
    std::mt19937 m_random;
    size_t m_sentSinceFlip; // bytes sent since the last flipped bit
    // What was read and not yet taken, and when it was read.
    std::array<uint8_t, 4096> m_rx{};
    size_t m_rxNext = 0;
    size_t m_rxCount = 0;
    platform::Deadline m_rxArrived{};
    // When the line has carried the last byte taken.
    platform::Deadline m_rxDue{};
    std::string m_error;
};
