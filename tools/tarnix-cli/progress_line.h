#pragma once
#include <cstdint>
#include <string>

// "123904 / 262144 bytes (47 %)  11.3 KiB/s  12 s left" for the transfer so
// far; the rate and time are left out until there is something to go by.
// A finished transfer, however it ended, has no time left.
std::string ProgressLine(uint32_t sent, uint32_t size, uint32_t elapsedMs, bool finished);
