#include "transfer_start.h"

#include "link/com_port.h"
#include "link/stb_packet.h"
#include "platform/wait_limit.h"

#include <algorithm>
#include <string>

void STB_AnnounceStart(int total)
{
    COM_Notify(STB_NOTIFY_STATE, 0);
    COM_Notify(STB_NOTIFY_PROGRESS, total, kStbProgressRange);
    COM_Notify(STB_NOTIFY_PROGRESS, 0);
    COM_Notify(STB_NOTIFY_TEXT, 0, 0, "\r\nReceive data file.");
    COM_Notify(STB_NOTIFY_TEXT, 0, 0, "Connecting to the set-top box...");
    comState().transferRunning = 1;
    COM_Notify(STB_NOTIFY_POWER_KEY, 1);
}

namespace {

constexpr uint32_t kCallEveryMs = 200;

void finishUnanswered()
{
    const ComState& com = comState();
    COM_FinishFailed("No answer from the box on " + com.deviceName + " within " +
                     platform::secondsText(com.callLimitMs) + " s !");
}

// Each call waits its 200 ms, or what is left of the limit when that is less.
uint32_t callWaitMs(uint32_t start)
{
    ComState& com = comState();
    if (com.callLimitMs == 0)
        return kCallEveryMs;
    const uint32_t elapsed = com.clock->tick() - start;
    return elapsed < com.callLimitMs ? std::min(kCallEveryMs, com.callLimitMs - elapsed) : 0;
}

void connected()
{
    ComState& com = comState();
    COM_RestartSilence();
    com.connected = true;
}

} // namespace

bool STB_Call(uint8_t callByte)
{
    const ComState& com = comState();
    const uint32_t start = com.clock->tick();
    for (;;) {
        const int answer =
            COM_WriteByte(callByte) == 0 || COM_Running() ? COM_WaitForByte(STB_CONNECTED, callWaitMs(start)) : -1;
        if (answer == 0) {
            connected();
            return true;
        }
        if (answer < 0) {
            COM_FinishAborted();
            return false;
        }
        if (com.callLimitMs != 0 && com.clock->tick() - start >= com.callLimitMs) {
            finishUnanswered();
            return false;
        }
    }
}
