#include "sim_line.h"

#include <algorithm>
#include <chrono>

SimLine::SimLine(const SimLineOptions& options)
    : m_options(options), m_random(options.seed), m_sentSinceFlip(options.bitFlipSpacing)
{}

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

platform::Deadline SimLine::afterLine(uint32_t ms) const
{
    return std::max(m_rxDue, platform::Deadline::clock::now()) + std::chrono::milliseconds(ms);
}

platform::ReadResult SimLine::take(platform::Deadline deadline)
{
    if (m_rxNext == m_rxCount) {
        // All that is here in one read, stamped at once: bytes read one at a
        // time would be stamped late whenever the simulator lost the processor
        // in between, and the line would seem slower than it is.
        m_rxNext = m_rxCount = 0;
        const platform::ReadStatus status = m_port.readAvailable(m_rx.data(), m_rx.size(), m_rxCount, deadline);
        if (status != platform::ReadStatus::Byte)
            return {status, 0};
        m_rxArrived = platform::Deadline::clock::now();
    }
    // No sooner than it was read, nor than the line carried it after the one before.
    m_rxDue = std::max(m_rxDue, m_rxArrived) + byteTime();
    return {platform::ReadStatus::Byte, m_rx[m_rxNext++]};
}

platform::ReadResult SimLine::readByte(int waitMs)
{
    return take(afterLine(static_cast<uint32_t>(std::max(waitMs, 0))));
}

int SimLine::read(uint8_t* buffer, size_t n, uint32_t intervalMs)
{
    // A client that writes the rest at the line rate needs less than 1 ms a byte.
    const platform::Deadline end = afterLine(static_cast<uint32_t>(intervalMs + n));
    size_t got = 0;
    while (got < n) {
        const platform::ReadResult r = take(std::min(end, afterLine(intervalMs)));
        if (r.status == platform::ReadStatus::Error)
            return got > 0 ? static_cast<int>(got) : -1;
        if (!r.gotByte())
            break;
        buffer[got++] = r.byte;
    }
    return static_cast<int>(got);
}

std::chrono::nanoseconds SimLine::byteTime() const
{
    if (m_options.baud == 0)
        return {};
    // Nanoseconds: a byte's 86.8 us rounded down would run the line 1 % fast.
    return std::chrono::nanoseconds(10'000'000'000ull / m_options.baud);
}

bool SimLine::send(const uint8_t* data, size_t n)
{
    using clock = std::chrono::steady_clock;
    std::uniform_real_distribution<double> chance(0.0, 1.0);
    std::uniform_int_distribution<int> bit(0, 7);
    // An answer starts no sooner than the line has carried what it answers.
    auto due = std::max(m_rxDue, clock::now());
    for (size_t i = 0; i < n; ++i) {
        uint8_t byte = data[i];
        if (m_options.dropRate > 0 && chance(m_random) < m_options.dropRate)
            continue;
        ++m_sentSinceFlip;
        if (m_options.bitFlipRate > 0 && m_sentSinceFlip > m_options.bitFlipSpacing &&
            chance(m_random) < m_options.bitFlipRate) {
            byte ^= static_cast<uint8_t>(1u << bit(m_random));
            m_sentSinceFlip = 0;
        }
        if (m_options.baud != 0) {
            due += byteTime();
            platform::sleepUntil(due);
        }
        if (m_port.write(&byte, 1) != 1) {
            m_error = m_port.errorText();
            return false;
        }
    }
    return true;
}
