#pragma once
// How long a command-line tool waits for its peer, as the user gives it:
// seconds, kept in whole milliseconds on the tick clock.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// The most a 32-bit millisecond tick can count.
inline constexpr uint32_t kMaxWaitLimitSeconds = UINT32_MAX / 1000;

// SECONDS above 0 and up to kMaxWaitLimitSeconds, rounded up to whole
// milliseconds so that a tiny value still limits. Nothing, and the reason in
// `problem`, for anything else.
std::optional<uint32_t> parseWaitLimitMs(std::string_view text, std::string& problem);

// Milliseconds as seconds the way a user wrote them: "5", "0.25", "0.001".
std::string secondsText(uint32_t ms);

} // namespace platform
