#pragma once
#include <cstdint>

struct ComState;

// Busy, progress range 0..total at 0, the status texts, then the running flag
// and the power-key instruction.
void STB_AnnounceStart(ComState& com, int total);

// Sends the call byte every 200 ms until the box answers: true. False once
// the transfer has ended instead, aborted or unanswered for
// com.callLimitMs (when set).
[[nodiscard]] bool STB_Call(ComState& com, uint8_t callByte);
