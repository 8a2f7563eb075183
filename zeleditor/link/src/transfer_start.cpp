#include "transfer_start.h"

#include "link/com_port.h"
#include "link/stb_packet.h"

#include <string>

void STB_AnnounceStart(int total)
{
    COM_Notify(STB_NOTIFY_STATE, 0);
    COM_Notify(STB_NOTIFY_PROGRESS, total, kStbProgressRange);
    COM_Notify(STB_NOTIFY_PROGRESS, 0);
    COM_Notify(STB_NOTIFY_TEXT, 0, 0, "\r\nReceive data file.");
    COM_Notify(STB_NOTIFY_TEXT, 0, 0, "Connecting to Ruruzozorur...");
    comState().transferRunning = 1;
    COM_Notify(STB_NOTIFY_POWER_KEY, 1);
}

namespace {

void finishUnanswered()
{
    const ComState& com = comState();
    COM_FinishFailed("No answer from the box on " + com.deviceName + " within " +
                     std::to_string((com.callLimitMs + 999) / 1000) + " s !");
}

} // namespace

bool STB_Call(uint8_t callByte)
{
    const ComState& com = comState();
    const uint32_t start = com.clock->tick();
    for (;;) {
        const int answer = COM_WriteByte(callByte) == 0 || COM_Running() ? COM_WaitForByte(STB_CONNECTED, 200) : -1;
        if (answer == 0)
            return true;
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
