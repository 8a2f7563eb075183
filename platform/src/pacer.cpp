/*
 * Keeps a minimum gap: awaitGap sleeps until one gap after the last mark, or after construction,
 * and mark starts the gap again from now.
 */
#include "platform/pacer.h"

namespace platform {

Pacer::Pacer(Clock& clock, std::chrono::microseconds gap) : m_clock(clock), m_gap(gap), m_due(clock.now() + gap)
{}

void Pacer::awaitGap()
{
    m_clock.sleepUntil(m_due);
}

void Pacer::mark()
{
    m_due = m_clock.now() + m_gap;
}

} // namespace platform
