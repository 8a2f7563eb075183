/*
 * Announces a transfer through COM_Notify and calls the box. The call byte is written again after
 * each unanswered wait until the connected byte comes, the call limit passes, or the wait reports
 * a failure.
 */
#include "transfer_start.h"

#include "link/com_port.h"
#include "link/stb_packet.h"
#include "platform/wait_limit.h"

#include <algorithm>
#include <string>

void STB_AnnounceStart(ComState& com, int total)
{
    COM_Notify(com, STB_NOTIFY_STATE, 0);
    COM_Notify(com, STB_NOTIFY_PROGRESS, total, kStbProgressRange);
    COM_Notify(com, STB_NOTIFY_PROGRESS, 0);
    COM_Notify(com, STB_NOTIFY_TEXT, 0, 0, {QT_TRANSLATE_NOOP("CoreMessage", "\r\nReceive data file.")});
    COM_Notify(com, STB_NOTIFY_TEXT, 0, 0, {QT_TRANSLATE_NOOP("CoreMessage", "Connecting to the set-top box...")});
    com.transferRunning = 1;
    COM_Notify(com, STB_NOTIFY_POWER_KEY, 1);
}

namespace {

constexpr uint32_t kCallEveryMs = 200;

void finishUnanswered(ComState& com)
{
    COM_FinishFailed(com, {QT_TRANSLATE_NOOP("CoreMessage", "No answer from the box on %1 within %2 s !"),
                           {com.deviceName, platform::secondsText(com.callLimitMs)}});
}

// Each call waits its 200 ms, or what is left of the limit when that is less.
uint32_t callWaitMs(const ComState& com, uint32_t start)
{
    // A call limit of 0 means there is no limit. With a 1000 ms limit and 900 ms gone, the wait is
    // min(200, 100) = 100 ms; at 1000 ms or more it is 0.
    if (com.callLimitMs == 0)
        return kCallEveryMs;
    const uint32_t elapsed = com.clock->tick() - start;
    return elapsed < com.callLimitMs ? std::min(kCallEveryMs, com.callLimitMs - elapsed) : 0;
}

void connected(ComState& com)
{
    // The silence limit counts from the moment the box answered.
    COM_RestartSilence(com);
    com.connected = true;
}

} // namespace

bool STB_Call(ComState& com, uint8_t callByte)
{
    const uint32_t start = com.clock->tick();
    for (;;) {
        // A failed write still leads to a wait while the transfer runs, so one lost call byte does
        // not end the call.
        const int answer = COM_WriteByte(com, callByte) == 0 || COM_Running(com)
                               ? COM_WaitForByte(com, STB_CONNECTED, callWaitMs(com, start))
                               : -1;
        if (answer == 0) {
            connected(com);
            return true;
        }
        if (answer < 0) {
            COM_FinishAborted(com);
            return false;
        }
        if (com.callLimitMs != 0 && com.clock->tick() - start >= com.callLimitMs) {
            finishUnanswered(com);
            return false;
        }
    }
}
