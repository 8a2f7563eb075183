/*
 * Formats one progress line: bytes and percent always, rate and time left only once bytes and time
 * exist.
 */
#include "progress_line.h"

#include <cstdio>

std::string ProgressLine(uint32_t sent, uint32_t size, uint32_t elapsedMs, bool finished)
{
    char text[128];
    // A size of 0 shows 100 %. The 64-bit product keeps sent*100 from overflowing.
    const unsigned percent = size ? static_cast<unsigned>(uint64_t{sent} * 100 / size) : 100;
    int n = std::snprintf(text, sizeof text, "%u / %u bytes (%u %%)", sent, size, percent);
    if (sent == 0 || elapsedMs == 0 || n <= 0)
        return text;
    const double rate = sent * 1000.0 / elapsedMs;
    n += std::snprintf(text + n, sizeof text - static_cast<size_t>(n), "  %.1f KiB/s", rate / 1024.0);
    if (!finished && sent < size) {
        // For 123904 of 262144 bytes in 10700 ms: about 11.3 KiB/s, with 138240*10700/123904 =
        // 11938 ms left, which shows as 11 s.
        const uint64_t leftMs = uint64_t{size - sent} * elapsedMs / sent;
        std::snprintf(text + n, sizeof text - static_cast<size_t>(n), "  %u s left",
                      static_cast<unsigned>(leftMs / 1000));
    }
    return text;
}
