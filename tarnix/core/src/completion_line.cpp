/*
 * Collects the target's bytes into a line buffer and judges each line at its LF; reset empties the
 * buffer.
 */
#include "tarnix/completion_line.h"
#include "tarnix/xmodem.h"

#include <string_view>

namespace tarnix {

void CompletionLineParser::reset()
{
    m_line.fill(0);
    m_length = 0;
}

CompletionLineParser::Outcome CompletionLineParser::feed(uint8_t byte)
{
    if (byte == ctl::LF) {
        const std::string_view line(m_line.data(), m_length);
        if (line == "Done")
            return Outcome::Done;
        if (line == "Abort")
            return Outcome::Abort;
        reset();
        return Outcome::Pending;
    }
    // CR is skipped, so "Done" followed by LF alone or by CR LF matches the same way.
    if (byte == ctl::CR)
        return Outcome::Pending;
    if (m_length == 0 && byte == ctl::Prompt)
        return Outcome::Done;
    m_line[m_length] = static_cast<char>(byte);
    // The 99th character fills index 98, and then the line is dropped.
    if (m_length >= kDropAt)
        reset();
    else
        ++m_length;
    return Outcome::Pending;
}

} // namespace tarnix
