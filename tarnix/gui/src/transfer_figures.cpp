#include "tarnix/gui/transfer_figures.h"

namespace tarnix::gui {

uint32_t remainingMs(uint32_t imageSize, uint32_t bytesSent, uint32_t elapsedMs)
{
    // Counters read a moment apart may show more sent than the image holds.
    if (bytesSent < kMinBytesForForecast || bytesSent >= imageSize)
        return 0;
    const uint64_t product = uint64_t(imageSize - bytesSent) * elapsedMs;
    return static_cast<uint32_t>(product / bytesSent);
}

} // namespace tarnix::gui
