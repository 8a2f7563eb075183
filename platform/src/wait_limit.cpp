/*
 * Turns a user's seconds text into whole milliseconds for a wait limit, and puts a message in
 * problem when the text is refused; secondsText turns milliseconds back into seconds text.
 */
#include "platform/wait_limit.h"

#include <cmath>
#include <cstdlib>

namespace platform {

std::optional<uint32_t> parseWaitLimitMs(std::string_view text, std::string& problem)
{
    const std::string owned(text);
    char* end = nullptr;
    const double seconds = std::strtod(owned.c_str(), &end);
    const std::string range = "from 0.001 to " + std::to_string(kMaxWaitLimitSeconds);
    // For an empty text, strtod leaves end at the start, which is also its end, hence the empty
    // test; "inf" and "nan" parse but are not finite.
    if (owned.empty() || end != owned.c_str() + owned.size() || !std::isfinite(seconds)) {
        problem = "\"" + owned + "\" is not a number of seconds (" + range + ")";
        return std::nullopt;
    }
    if (seconds <= 0 || seconds > kMaxWaitLimitSeconds) {
        problem = owned + " seconds is out of range: give " + range + ", or leave the option out to wait until Ctrl-C";
        return std::nullopt;
    }
    // Less a hair, so that 0.001 stays 1 ms whatever its binary form.
    return static_cast<uint32_t>(std::ceil(seconds * 1000 - 1e-6));
}

std::string secondsText(uint32_t ms)
{
    std::string text = std::to_string(ms / 1000);
    if (const uint32_t rest = ms % 1000; rest != 0) {
        // The rest is padded to three digits before the trailing zeros go: 2050 gives "050", then
        // "05", so "2.05".
        std::string fraction = std::to_string(1000 + rest).substr(1);
        fraction.erase(fraction.find_last_not_of('0') + 1);
        text += "." + fraction;
    }
    return text;
}

} // namespace platform
