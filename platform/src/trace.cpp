/*
 * Keeps one process-wide trace sink behind a mutex and writes printf-style messages to it.
 * setTraceSink or initTraceFromEnv installs the sink, and an empty sink turns tracing off. tracef
 * and tracefLimited ask traceEnabled first, so nothing is formatted while tracing is off, then
 * build the text with vformat and pass it to traceText, which calls the sink under the same lock.
 */
#include "platform/trace.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace platform {
namespace {

std::mutex sinkMutex;
TraceSink currentSink;

// Marked as vprintf-like: the format it passes on is its caller's, checked there.
__attribute__((format(printf, 2, 0))) std::string vformat(size_t limit, const char* format, va_list args)
{
    // A limit of 0 starts at 1024 bytes and grows to fit; any other limit truncates, so a limit of
    // 64 keeps at most 63 characters.
    std::vector<char> buffer(limit == 0 ? 1024 : limit);
    va_list copy;
    // The first pass uses up the copy, which leaves args intact for a second pass.
    va_copy(copy, args);
    const int needed = std::vsnprintf(buffer.data(), buffer.size(), format, copy);
    va_end(copy);
    if (needed < 0)
        return {};
    // A 1500-character message returns 1500 here, so the buffer grows to 1501 and the text is
    // formatted again.
    if (limit == 0 && static_cast<size_t>(needed) >= buffer.size()) {
        buffer.resize(static_cast<size_t>(needed) + 1);
        std::vsnprintf(buffer.data(), buffer.size(), format, args);
    }
    return std::string(buffer.data());
}

} // namespace

void setTraceSink(TraceSink sink)
{
    std::lock_guard lock(sinkMutex);
    currentSink = std::move(sink);
}

void initTraceFromEnv(const char* variable)
{
    const char* value = std::getenv(variable);
    if (value == nullptr || *value == '\0') {
        setTraceSink({});
        return;
    }
    if (std::string_view(value) == "1") {
        setTraceSink([](std::string_view text) { std::fwrite(text.data(), 1, text.size(), stderr); });
        return;
    }
    // The file is opened for appending and shared, so every copy of the sink writes to one stream.
    auto file = std::make_shared<std::ofstream>(value, std::ios::app | std::ios::binary);
    if (!*file) {
        std::fprintf(stderr, "trace: cannot open %s\n", value);
        setTraceSink({});
        return;
    }
    setTraceSink([file](std::string_view text) {
        file->write(text.data(), static_cast<std::streamsize>(text.size()));
        file->flush();
    });
}

bool traceEnabled()
{
    std::lock_guard lock(sinkMutex);
    return static_cast<bool>(currentSink);
}

void traceText(std::string_view text)
{
    std::lock_guard lock(sinkMutex);
    // The sink is checked again under the lock, so a sink cleared after traceEnabled drops the
    // text.
    if (currentSink)
        currentSink(text);
}

void tracef(const char* format, ...)
{
    if (!traceEnabled())
        return;
    va_list args;
    va_start(args, format);
    const std::string text = vformat(0, format, args);
    va_end(args);
    traceText(text);
}

void tracefLimited(size_t limit, const char* format, ...)
{
    if (!traceEnabled())
        return;
    va_list args;
    va_start(args, format);
    const std::string text = vformat(limit, format, args);
    va_end(args);
    traceText(text);
}

} // namespace platform
