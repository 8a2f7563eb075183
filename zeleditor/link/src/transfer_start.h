#pragma once
#include <cstdint>

// Busy, progress range 0..total at 0, the status texts, then the running flag
// and the power-key instruction.
void STB_AnnounceStart(int total);

enum class StbCallResult { Connected, Aborted, NoAnswer };
// Sends the call byte every 200 ms until the box answers, the user cancels,
// or comState().callLimitMs (when set) has passed.
[[nodiscard]] StbCallResult STB_Call(uint8_t callByte);
// Ends a transfer whose call went unanswered for the set time.
void STB_FinishUnanswered();
