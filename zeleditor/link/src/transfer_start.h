#pragma once
#include <cstdint>

// Busy, progress range 0..total at 0, the status texts, then the running flag
// and the power-key instruction.
void STB_AnnounceStart(int total);

// Sends the call byte every 200 ms until the box answers: true. False once
// the transfer has ended instead, aborted or unanswered for
// comState().callLimitMs (when set).
[[nodiscard]] bool STB_Call(uint8_t callByte);

// SCAFFOLD until the link takes its database explicitly.
#include "db/database.h"
inline DbState& dbState()
{
    static DbState state;
    return state;
}
