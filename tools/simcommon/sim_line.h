#pragma once
#include "platform/cancel_signal.h"
#include "platform/pseudo_terminal.h"
#include "platform/serial_port.h"

#include <chrono>
#include <cstdint>
#include <memory>
#include <random>
#include <string>

// The device end of a simulated serial cable: a pseudo-terminal (or a real
// device) with optional pacing at a baud rate and seeded line faults on what
// the device sends.
struct SimLineOptions {
    std::string device;      // open this device instead of a pseudo-terminal
    std::string link;        // symlink to the pseudo-terminal's slave
    uint32_t baud = 0;       // 0: no pacing
    double bitFlipRate = 0;  // chance per sent byte of one flipped bit
    double dropRate = 0;     // chance per sent byte of losing it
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

    // Paced like send: a byte is handed over no sooner than the line carries it.
    platform::ReadResult readByte(int waitMs);
    // Up to n bytes: waits intervalMs for the first, then ends intervalMs
    // after the last. Paced as a whole, so long blocks keep the line rate
    // even where one sleep per byte would overshoot. -1 when the line failed.
    int read(uint8_t* buffer, size_t n, uint32_t intervalMs);
    // Sends with pacing and faults; false when the line failed.
    bool send(const uint8_t* data, size_t n);
    bool send(uint8_t byte) { return send(&byte, 1); }
    // Time on the line for n bytes at the paced rate (10 bits a byte).
    uint32_t lineTimeUs(size_t n) const;

private:
    SimLineOptions m_options;
    std::unique_ptr<platform::PseudoTerminal> m_pty;
    platform::SerialPort m_port;
    std::mt19937 m_random;
    platform::Deadline m_rxDue{};
    std::string m_error;
};
