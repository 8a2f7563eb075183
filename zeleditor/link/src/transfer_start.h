#pragma once
#include <cstdint>

// Busy, progress range 0..total at 0, the status texts, then the running flag
// and the power-key instruction.
void STB_AnnounceStart(int total);
// Sends the call byte every 200 ms until the box answers: true, or false when aborted.
bool STB_Call(uint8_t callByte);
