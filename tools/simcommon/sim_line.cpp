#include "sim_line.h"

#include <algorithm>
#include <chrono>

SimLine::SimLine(const SimLineOptions& options)
    : m_options(options)
    , m_random(options.seed)
{
}

bool SimLine::open()
{
    if (!m_options.device.empty()) {
        if (!m_port.open(m_options.device, m_options.baud ? m_options.baud : 115200)) {
            m_error = m_port.errorText();
            return false;
        }
        return true;
    }
    m_pty = std::make_unique<platform::PseudoTerminal>();
    if (!m_pty->create() || (!m_options.link.empty() && !m_pty->linkAt(m_options.link))) {
        m_error = m_pty->errorText();
        return false;
    }
    m_port.attach(m_pty->releaseMaster());
    return true;
}

std::string SimLine::clientPath() const
{
    if (!m_options.device.empty())
        return m_options.device;
    if (!m_options.link.empty())
        return m_options.link;
    return m_pty ? m_pty->slavePath() : std::string();
}

platform::ReadResult SimLine::readByte(int waitMs)
{
    const platform::ReadResult r = m_port.readByte(waitMs);
    if (r.gotByte() && m_options.baud != 0) {
        // A byte cannot arrive sooner than the line carries it.
        const auto now = std::chrono::steady_clock::now();
        m_rxDue = std::max(m_rxDue, now) + std::chrono::microseconds(lineTimeUs(1));
        platform::sleepUntil(m_rxDue);
    }
    return r;
}

int SimLine::read(uint8_t* buffer, size_t n, uint32_t intervalMs)
{
    if (n == 0)
        return 0;
    const platform::ReadResult first = m_port.readByte(static_cast<int>(intervalMs));
    if (!first.gotByte())
        return first.status == platform::ReadStatus::Error ? -1 : 0;
    const auto arrived = std::chrono::steady_clock::now();
    buffer[0] = first.byte;
    // A client that writes the rest at the line rate needs less than 1 ms a byte.
    const int rest = n > 1 ? m_port.read(buffer + 1, n - 1, intervalMs, static_cast<uint32_t>(intervalMs + n)) : 0;
    const size_t got = 1 + static_cast<size_t>(std::max(rest, 0));
    if (m_options.baud != 0) {
        // One sleep for the whole run of bytes: fewer wake-ups, less drift.
        m_rxDue = std::max(m_rxDue, arrived) + std::chrono::microseconds(lineTimeUs(got));
        platform::sleepUntil(m_rxDue);
    }
    return static_cast<int>(got);
}

uint32_t SimLine::lineTimeUs(size_t n) const
{
    if (m_options.baud == 0)
        return 0;
    return static_cast<uint32_t>(n * 10ull * 1000000ull / m_options.baud);
}

bool SimLine::send(const uint8_t* data, size_t n)
{
    using clock = std::chrono::steady_clock;
    std::uniform_real_distribution<double> chance(0.0, 1.0);
    std::uniform_int_distribution<int> bit(0, 7);
    auto due = clock::now();
    for (size_t i = 0; i < n; ++i) {
        uint8_t byte = data[i];
        if (m_options.dropRate > 0 && chance(m_random) < m_options.dropRate)
            continue;
        if (m_options.bitFlipRate > 0 && chance(m_random) < m_options.bitFlipRate)
            byte ^= static_cast<uint8_t>(1u << bit(m_random));
        if (m_options.baud != 0) {
            due += std::chrono::microseconds(lineTimeUs(1));
            platform::sleepUntil(due);
        }
        if (m_port.write(&byte, 1) != 1) {
            m_error = m_port.errorText();
            return false;
        }
    }
    return true;
}
