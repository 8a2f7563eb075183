#pragma once
#include <functional>
#include <string_view>

namespace platform {

using TraceSink = std::function<void(std::string_view)>;

// Replaces the sink; an empty function silences the trace.
void setTraceSink(TraceSink sink);

// Reads the named variable: "1" traces to stderr, any other non-empty value
// names a file to append to, unset or empty stays silent.
void initTraceFromEnv(const char* variable);

// Writes the text as it is: callers put in their own line ends.
void traceText(std::string_view text);

// printf-style; the text is cut at `limit - 1` characters like a fixed buffer.
void tracef(const char* format, ...) __attribute__((format(printf, 1, 2)));
void tracefLimited(size_t limit, const char* format, ...) __attribute__((format(printf, 2, 3)));

bool traceEnabled();

} // namespace platform
