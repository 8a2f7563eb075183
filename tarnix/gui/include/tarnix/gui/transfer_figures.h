#pragma once
#include <cstdint>

namespace tarnix::gui {

// Below this many bytes sent the rate is too uncertain to forecast from.
inline constexpr uint32_t kMinBytesForForecast = 10240;

// Milliseconds the rest of the image will take at the rate seen so far;
// 0 below kMinBytesForForecast bytes sent, so it never divides by zero.
uint32_t remainingMs(uint32_t imageSize, uint32_t bytesSent, uint32_t elapsedMs);

} // namespace tarnix::gui
